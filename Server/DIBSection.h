#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QImage;

namespace TW3Lib {

// One 32-bit bitmap section the library can fill from a window, a picture or another bitmap,
// and write as a Windows BMP file: a 14-byte file header, a 44-byte information block (the
// 40-byte header and one zero colour entry) and the pixels bottom-up from byte 58, four bytes
// each (blue, green, red, a zero byte). The library uses it for window thumbnails.
//
// The device context and section handles of the graphics interface have no equivalent here:
// the section is a QImage, hDC and hDib are non-zero while it exists, and the "device context"
// of a window is its handle, whose picture comes from the installed window services.
class DIBSection
{
public:
    // Raster operations of LoadPictureBlt.
    enum RasterOperation : quint32 {
        SRCCOPY = 0x00CC0020,
        SRCPAINT = 0x00EE0086,
        SRCAND = 0x008800C6,
        SRCINVERT = 0x00660046,
        NOTSRCCOPY = 0x00330008,
    };

    DIBSection();
    ~DIBSection();
    DIBSection(const DIBSection&) = delete;
    DIBSection& operator=(const DIBSection&) = delete;

    // A flag only: there is no separate drawing library to open.
    bool UseDrawDib() const { return m_useDrawDib; }
    void setUseDrawDib(bool bState) { m_useDrawDib = bState; }

    // A copy of the section; a null image when there is none.
    QImage Picture() const;
    // Fills the information block and makes a new black section of that size; false (and no
    // section) for a size that gives no bitmap.
    bool CreateDIB(qint32 lWidth, qint32 lHeight);
    void CreateFromPicture(const QImage& picThis);
    // The section becomes a copy of the bitmap at its size; empty for a null bitmap.
    void CreateFromHBitmap(const QImage& hBmp);
    // The section becomes a 64 × 72 thumbnail of the window's client area, squeezed without
    // keeping the proportions and scaled with an averaging filter; empty when the program has
    // no such window, unchanged for handle 0.
    void CreateFromDC(qint64 windowHandle);
    // Replaces the section by a new, empty one of that size.
    bool Create(qint32 lWidth, qint32 lHeight);

    qint32 BytesPerScanLine() const { return Width() * 4; }
    qint32 Width() const;
    qint32 Height() const;

    // Copies the source rectangle into the section at (0, 0); a negative width or height
    // stands for the section's.
    void LoadPictureBlt(const QImage& source, qint32 lSrcLeft, qint32 lSrcTop, qint32 lSrcWidth,
                        qint32 lSrcHeight, quint32 eRop = SRCCOPY);

    // Writes the section as a BMP file (replacing any file of that name); false when a write
    // failed, nothing is left half-written. Raises KvError 17 when the file cannot be created.
    bool SavePicture(const QString& sFileName) const;

    quintptr hDC() const;
    quintptr hDib() const;
    // Hands the section to the caller; the object is empty afterwards.
    QImage ExtractDib();
    // The pixel memory of the section (rows top-down, as the image keeps them).
    uchar* DIBSectionBitsPtr();
    // Releases the section.
    void ClearUp();

    // The 44-byte information block as it is written into files.
    QByteArray bitmapInfo() const;

private:
    std::unique_ptr<QImage> m_section;
    bool m_useDrawDib = false;
};

} // namespace TW3Lib
