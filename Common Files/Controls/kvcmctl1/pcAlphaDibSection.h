#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QPixmap;

namespace kvcmctl1 {

// A 32-bit bitmap with per-pixel alpha whose pixels callers reach directly: a QImage in
// premultiplied ARGB, whose bytes are blue, green, red, alpha. Rows are addressed bottom-up
// ("memory rows"), as the bitmap files and the pixel routines count them: memory row 0 is the
// bottom row of the picture.
//
// The image is the bitmap and its own drawing surface: hDC() and hDib() both give it while the
// object holds a bitmap and null otherwise. Width and Height keep their last values after
// ClearUp.
//
// Failures reach the caller as KvError, unless error boxes are switched on with
// setErrorBoxes(): then the trapping routines show a critical box
// "<library>.<class>.<routine>():<description>" and return false or nothing.
class pcAlphaDibSection
{
public:
    // Raster operations of the block transfers.
    enum RasterOperation : quint32 {
        SRCCOPY = 0x00CC0020,
        SRCPAINT = 0x00EE0086,
        SRCAND = 0x008800C6,
        SRCINVERT = 0x00660046,
        NOTSRCCOPY = 0x00330008,
    };

    pcAlphaDibSection();
    ~pcAlphaDibSection();
    pcAlphaDibSection(const pcAlphaDibSection&) = delete;
    pcAlphaDibSection& operator=(const pcAlphaDibSection&) = delete;

    // Shows caught failures in boxes; className is the label inside the text, for example
    // setErrorBoxes("kvsclpbx", "clsAlphaDIBSection"). The library also names the source of
    // raised errors ("<library>.cDIBSection").
    void setErrorBoxes(const QString& library, const QString& className);
    bool showsErrorBoxes() const { return !m_boxClass.isEmpty(); }

    // Only a flag here: drawing is the same either way. ClearUp turns it off; Create keeps it.
    bool UseDrawDib() const { return m_useDrawDib; }
    void setUseDrawDib(bool on);

    // A cleared bitmap of the size into dib; false for an empty or impossible size.
    bool CreateDIB(qint32 width, qint32 height, QImage& dib);
    // From a picture or bitmap; a null one (no bitmap) leaves the object empty.
    void CreateFromPicture(const QPixmap& picture);
    void CreateFromHBitmap(const QImage& bitmap);
    bool Create(qint32 width, qint32 height);

    qint32 BytesPerScanLine() const { return m_width * 4; }
    qint32 Width() const { return m_width; }
    qint32 Height() const { return m_height; }

    // Copies srcWidth x srcHeight pixels at (srcLeft, srcTop) of the source (an image, pixmap
    // or widget) to (0, 0) of this bitmap; a negative size means this bitmap's own.
    void LoadPictureBlt(const QPaintDevice* source, qint32 srcLeft = 0, qint32 srcTop = 0,
                        qint32 srcWidth = -1, qint32 srcHeight = -1, quint32 rop = SRCCOPY);
    void LoadPictureBlt(const pcAlphaDibSection& source, qint32 srcLeft = 0, qint32 srcTop = 0,
                        qint32 srcWidth = -1, qint32 srcHeight = -1, quint32 rop = SRCCOPY);

    // Writes a bitmap file (pixels at offset 58, after the header and one colour entry);
    // true when every byte was written. The file is replaced whole or not at all.
    bool SavePicture(const QString& fileName);

    // Plain copy to the painter's device without stretching; the alpha bytes are ignored.
    void PaintPicture(QPainter& destination, qint32 destLeft = 0, qint32 destTop = 0,
                      qint32 destWidth = -1, qint32 destHeight = -1, qint32 srcLeft = 0,
                      qint32 srcTop = 0, quint32 rop = SRCCOPY);
    // Per-pixel alpha blend (source over) with a constant alpha (low 8 bits) on top; the size
    // is limited to what the bitmap holds from (srcLeft, srcTop).
    void AlphaPaintPicture(QPainter& destination, qint32 destLeft = 0, qint32 destTop = 0,
                           qint32 destWidth = -1, qint32 destHeight = -1, qint32 srcLeft = 0,
                           qint32 srcTop = 0, qint32 constantAlpha = 255);

    QImage* hDC() { return m_image.isNull() ? nullptr : &m_image; }
    const QImage* hDib() const { return m_image.isNull() ? nullptr : &m_image; }
    // The first byte of the pixel memory (the top image row); null without a bitmap. It stays
    // valid after ExtractDib for as long as the caller keeps the extracted image.
    uchar* DIBSectionBitsPtr();
    // The bytes of memory row r (0 = bottom row); null without a bitmap or out of range.
    uchar* scanLine(qint32 memoryRow);
    const uchar* constScanLine(qint32 memoryRow) const;

    // Fills every pixel with random premultiplied colours (grey levels with bGray).
    void RandomiseBits(bool gray = false);
    // A bilinear copy at the new size (height first), or null when it cannot be made.
    std::unique_ptr<pcAlphaDibSection> Resample(qint32 newHeight, qint32 newWidth);

    // Hands the bitmap to the caller: the object no longer holds it (hDC and hDib are null),
    // Width, Height and DIBSectionBitsPtr stay.
    QImage ExtractDib();
    // A copy of the bitmap as a picture; a null pixmap when there is none.
    QPixmap Picture();

    void ClearUp();

private:
    bool trap(const char* routine, const std::function<void()>& body);
    void resampleInto(pcAlphaDibSection& target) const;

    QImage m_image;
    uchar* m_bits = nullptr;
    qint32 m_width = 0;
    qint32 m_height = 0;
    bool m_useDrawDib = false;
    QString m_library = QStringLiteral("kvcmctl1");
    QString m_boxClass;
};

} // namespace kvcmctl1
