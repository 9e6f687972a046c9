/*
 * Holds a 32-bit image and loads, paints, blends, resamples, randomises and saves it. Create or a
 * CreateFrom call has to allocate the pixels first; without them the loading and painting calls do
 * nothing. QImage keeps its rows top-down, while scanLine and constScanLine number them bottom-up,
 * and saving, randomising and resampling go through that numbering. Many operations run their body
 * in trap(), which decides whether an exception reaches the caller or becomes a message box.
 */
#include "pcAlphaDibSection.h"

#include "KvError.h"
#include "MessageSink.h"

#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QTime>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <random>

namespace kvcmctl1 {

namespace {

// Premultiplied means the colour bytes are already scaled by alpha, so code that writes pixels
// must keep each colour at or below its alpha for blending to come out right.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kFileHeaderSize = 14;
constexpr int kInfoRecordSize = 44; // the 40-byte header and one colour entry
constexpr int kPixelOffset = kFileHeaderSize + kInfoRecordSize;

// The listed codes combine source and destination bit by bit; any other code, SRCCOPY among them,
// falls to a plain copy that replaces the destination.
QPainter::CompositionMode compositionFor(quint32 rop)
{
    switch (rop) {
    case pcAlphaDibSection::SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case pcAlphaDibSection::SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case pcAlphaDibSection::SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case pcAlphaDibSection::NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    default:
        return QPainter::CompositionMode_Source;
    }
}

// Gets the pixels by the device's reported type, which makes the casts valid. A widget is rendered
// by grab(), which is not const, hence the const_cast. A null or other device gives a null image,
// on which LoadPictureBlt returns.
QImage imageOf(const QPaintDevice* source)
{
    if (!source)
        return {};
    switch (source->devType()) {
    case QInternal::Image:
        return *static_cast<const QImage*>(source);
    case QInternal::Pixmap:
        return static_cast<const QPixmap*>(source)->toImage();
    case QInternal::Widget:
        return const_cast<QWidget*>(static_cast<const QWidget*>(source))->grab().toImage();
    default:
        return {};
    }
}

void putLittleEndian32(char* target, quint32 value)
{
    qToLittleEndian<quint32>(value, target);
}

void putLittleEndian16(char* target, quint16 value)
{
    qToLittleEndian<quint16>(value, target);
}

// Builds the 58 bytes before the pixels; fields not written stay zero, which for the compression
// field means uncompressed. Rows of four-byte pixels need no padding, so a 2 by 3 image has 24
// pixel bytes and a file size of 82.
QByteArray bitmapHeaders(qint32 width, qint32 height)
{
    const quint32 imageSize = quint32(width) * 4u * quint32(height);
    QByteArray bytes(kPixelOffset, '\0');
    char* data = bytes.data();
    data[0] = 'B';
    data[1] = 'M';
    putLittleEndian32(data + 2, imageSize + kPixelOffset);
    putLittleEndian32(data + 10, kPixelOffset);
    char* info = data + kFileHeaderSize;
    putLittleEndian32(info, 40);
    putLittleEndian32(info + 4, quint32(width));
    // A positive height declares the rows as stored bottom-up, the order in which SavePicture
    // writes them.
    putLittleEndian32(info + 8, quint32(height));
    putLittleEndian16(info + 12, 1);
    putLittleEndian16(info + 14, 32);
    putLittleEndian32(info + 20, imageSize);
    return bytes;
}

// The same bytes with every alpha byte set, read as opaque pixels.
QImage opaqueCopy(QImage pixels)
{
    // The parameter is a by-value QImage, and scanLine detaches it from shared data, so the
    // caller's alpha bytes stay unchanged.
    for (int row = 0; row < pixels.height(); ++row) {
        uchar* pixel = pixels.scanLine(row);
        for (int column = 0; column < pixels.width(); ++column, pixel += 4)
            pixel[3] = 0xFF;
    }
    // Only the format label changes, not the bytes; Format_RGB32 expects the alpha byte to be
    // 0xFF, which the loop has just ensured.
    return pixels.reinterpretAsFormat(QImage::Format_RGB32) ? pixels : QImage();
}

int roundedByte(float value)
{
    // Halves go to the even neighbour in the default rounding mode, so 2.5 becomes 2; the clamp
    // keeps the later cast to uchar from wrapping.
    return std::clamp(int(std::nearbyint(value)), 0, 255);
}

} // namespace

pcAlphaDibSection::pcAlphaDibSection() = default;

pcAlphaDibSection::~pcAlphaDibSection()
{
    ClearUp();
}

void pcAlphaDibSection::setErrorBoxes(const QString& library, const QString& className)
{
    m_library = library;
    m_boxClass = className;
}

// Returns true when the body ended without an exception, not when it achieved its aim, so callers
// keep a result flag of their own. With boxes off, exceptions pass to the caller. With boxes on,
// they are shown and give false, and an enclosing trap sees a normal return.
bool pcAlphaDibSection::trap(const char* routine, const std::function<void()>& body)
{
    if (!showsErrorBoxes()) {
        body();
        return true;
    }
    QString description;
    try {
        body();
        return true;
    } catch (const KvError& error) {
        description = error.description();
    } catch (const std::exception& error) {
        description = QString::fromLocal8Bit(error.what());
    }
    Platform::MessageRequest request;
    request.text = m_library + '.' + m_boxClass + '.' + QLatin1String(routine) + description;
    request.icon = Platform::MessageRequest::Icon::Critical;
    Platform::MessageSink::show(request);
    return false;
}

void pcAlphaDibSection::setUseDrawDib(bool on)
{
    trap("UseDrawDib_Let():", [&] { m_useDrawDib = on; });
}

bool pcAlphaDibSection::CreateDIB(qint32 width, qint32 height, QImage& dib)
{
    bool created = false;
    trap("CreateDIB():", [&] {
        // The size is recorded before it is checked, so it also changes when the call fails; a
        // null m_image, not the size, marks an empty section.
        m_width = width;
        m_height = height;
        if (width <= 0 || height <= 0)
            return;
        QImage image(width, height, kFormat);
        if (image.isNull())
            return;
        image.fill(0); // a new section is all zero bytes
        dib = std::move(image);
        created = true;
    });
    return created;
}

bool pcAlphaDibSection::Create(qint32 width, qint32 height)
{
    bool created = false;
    trap("Create():", [&] {
        // ClearUp resets this flag, so it is saved here and put back once the new pixels exist.
        const bool drawDib = m_useDrawDib;
        ClearUp();
        QImage dib;
        if (!CreateDIB(width, height, dib))
            return;
        m_image = std::move(dib);
        m_bits = m_image.bits();
        m_useDrawDib = drawDib;
        created = true;
    });
    return created;
}

void pcAlphaDibSection::CreateFromPicture(const QPixmap& picture)
{
    CreateFromHBitmap(picture.toImage());
}

void pcAlphaDibSection::CreateFromHBitmap(const QImage& bitmap)
{
    trap("CreateFromHBitmap():", [&] {
        // Create discards the former pixels first, so a null or empty bitmap leaves the section
        // empty.
        if (!Create(bitmap.width(), bitmap.height()))
            return;
        LoadPictureBlt(&bitmap, 0, 0, bitmap.width(), bitmap.height(), SRCCOPY);
    });
}

void pcAlphaDibSection::LoadPictureBlt(const QPaintDevice* source, qint32 srcLeft, qint32 srcTop,
                                       qint32 srcWidth, qint32 srcHeight, quint32 rop)
{
    if (m_image.isNull())
        return;
    const QImage sourceImage = imageOf(source).convertToFormat(kFormat);
    if (sourceImage.isNull())
        return;
    // A negative width or height stands for this section's size, not the source's. Drawing starts
    // at the top-left corner without scaling, and what exceeds the section is cut off.
    const QRect sourceRect(srcLeft, srcTop, srcWidth < 0 ? m_width : srcWidth,
                           srcHeight < 0 ? m_height : srcHeight);
    QPainter painter(&m_image);
    painter.setCompositionMode(compositionFor(rop));
    painter.drawImage(QPoint(0, 0), sourceImage, sourceRect);
}

void pcAlphaDibSection::LoadPictureBlt(const pcAlphaDibSection& source, qint32 srcLeft,
                                       qint32 srcTop, qint32 srcWidth, qint32 srcHeight,
                                       quint32 rop)
{
    LoadPictureBlt(source.hDib(), srcLeft, srcTop, srcWidth, srcHeight, rop);
}

bool pcAlphaDibSection::SavePicture(const QString& fileName)
{
    bool written = false;
    trap("SaveToBitmap():", [&] {
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so
        // leaving early keeps an existing file intact.
        QSaveFile file(fileName);
        // Failing to open throws, so with boxes off the caller gets a KvError; a failed write
        // further down only gives false.
        if (!file.open(QIODevice::WriteOnly))
            throw KvError(17, m_library + QStringLiteral(".cDIBSection"), file.errorString());
        if (m_image.isNull())
            return; // nothing to write from: the file is left as it was
        bool ok = file.write(bitmapHeaders(m_width, m_height)) == kPixelOffset;
        // Memory row 0 is the bottom row of the picture, as the header's positive height requires.
        // The first short write ends the loop and prevents the commit.
        for (qint32 row = 0; ok && row < m_height; ++row) {
            const char* line = reinterpret_cast<const char*>(constScanLine(row));
            ok = file.write(line, BytesPerScanLine()) == BytesPerScanLine();
        }
        written = ok && file.commit();
    });
    return written;
}

void pcAlphaDibSection::PaintPicture(QPainter& destination, qint32 destLeft, qint32 destTop,
                                     qint32 destWidth, qint32 destHeight, qint32 srcLeft,
                                     qint32 srcTop, quint32 rop)
{
    if (m_image.isNull())
        return;
    // The same size serves source and destination, so nothing is stretched. Where the source area
    // reaches past the section, copy() supplies zero pixels, which a plain copy paints black.
    const int width = destWidth < 0 ? m_width : destWidth;
    const int height = destHeight < 0 ? m_height : destHeight;
    // A block transfer copies the colour bytes as they are and never blends: the pixels go
    // without their alpha.
    const QImage opaque = opaqueCopy(m_image.copy(srcLeft, srcTop, width, height));
    destination.save();
    destination.setCompositionMode(compositionFor(rop));
    destination.drawImage(QPoint(destLeft, destTop), opaque);
    destination.restore();
}

void pcAlphaDibSection::AlphaPaintPicture(QPainter& destination, qint32 destLeft, qint32 destTop,
                                          qint32 destWidth, qint32 destHeight, qint32 srcLeft,
                                          qint32 srcTop, qint32 constantAlpha)
{
    trap("AlphaPaintPicture():", [&] {
        if (m_image.isNull())
            return;
        int width = destWidth < 0 ? m_width : destWidth;
        int height = destHeight < 0 ? m_height : destHeight;
        // Limits the area to what lies right of and below the source corner: a 100 pixel wide
        // section read from srcLeft 30 paints 70 pixels at most.
        width = std::min(width, m_width - srcLeft);
        height = std::min(height, m_height - srcTop);
        if (width <= 0 || height <= 0)
            return;
        destination.save();
        destination.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Only the low byte counts, and it multiplies each pixel's own alpha: 255 leaves that as
        // it is, 0 paints nothing.
        destination.setOpacity((constantAlpha & 0xFF) / 255.0);
        destination.drawImage(QRect(destLeft, destTop, width, height), m_image,
                              QRect(srcLeft, srcTop, width, height));
        destination.restore();
    });
}

uchar* pcAlphaDibSection::DIBSectionBitsPtr()
{
    // bits() detaches a shared image and so may move the pixels; the remembered address is renewed
    // on each call.
    if (!m_image.isNull())
        m_bits = m_image.bits();
    return m_bits;
}

uchar* pcAlphaDibSection::scanLine(qint32 memoryRow)
{
    if (m_image.isNull() || memoryRow < 0 || memoryRow >= m_image.height())
        return nullptr;
    // Flips the row number: in a section 10 high, memory row 0 is image row 9. The non-const
    // scanLine also detaches shared data, so writing leaves other copies of the image alone.
    return m_image.scanLine(m_image.height() - 1 - memoryRow);
}

const uchar* pcAlphaDibSection::constScanLine(qint32 memoryRow) const
{
    if (m_image.isNull() || memoryRow < 0 || memoryRow >= m_image.height())
        return nullptr;
    return m_image.constScanLine(m_image.height() - 1 - memoryRow);
}

void pcAlphaDibSection::RandomiseBits(bool gray)
{
    trap("RandomiseBits():", [&] {
        if (m_image.isNull())
            return;
        // Seeded with the milliseconds since midnight, so two calls within the same millisecond
        // produce the same pattern.
        std::mt19937 generator(quint32(QTime::currentTime().msecsSinceStartOfDay()));
        std::uniform_real_distribution<float> random(0.0f, 1.0f);
        const auto randomByte = [&] { return roundedByte(random(generator) * 255.0f); };
        for (qint32 row = 0; row < m_height; ++row) {
            uchar* pixel = scanLine(row);
            for (qint32 column = 0; column < m_width; ++column, pixel += 4) {
                if (gray) {
                    const int grey = randomByte();
                    const int alpha = randomByte();
                    pixel[3] = uchar(alpha);
                    // Scaled by alpha to stay premultiplied: alpha 128 and grey 200 store 100 in
                    // all three channels.
                    pixel[0] = pixel[1] = pixel[2] = uchar(roundedByte(alpha * grey / 255.0f));
                } else {
                    const int alpha = randomByte();
                    pixel[3] = uchar(alpha);
                    for (int channel = 0; channel < 3; ++channel)
                        pixel[channel] =
                            uchar(roundedByte(random(generator) * 255.0f * alpha / 255.0f));
                }
            }
        }
    });
}

std::unique_ptr<pcAlphaDibSection> pcAlphaDibSection::Resample(qint32 newHeight, qint32 newWidth)
{
    std::unique_ptr<pcAlphaDibSection> resampled;
    trap("Resample():", [&] {
        auto target = std::make_unique<pcAlphaDibSection>();
        // The new section reports errors under the same names as this one.
        target->m_library = m_library;
        target->m_boxClass = m_boxClass;
        // Create takes the width first, the reverse of this method's parameters.
        if (!target->Create(newWidth, newHeight))
            return;
        // An equal size is copied outright, alpha included; interpolating would use a step below 1
        // and mix neighbouring pixels.
        if (newWidth == m_width && newHeight == m_height)
            target->LoadPictureBlt(*this, 0, 0, m_width, m_height, SRCCOPY);
        else if (!trap("ResampleDib():", [&] { resampleInto(*target); }))
            return;
        resampled = std::move(target);
    });
    return resampled;
}

void pcAlphaDibSection::resampleInto(pcAlphaDibSection& target) const
{
    if (m_image.isNull())
        return;
    // Going from 5 columns to 10 gives a step of 0.4, so target column 9 reads position 3.6:
    // column 3 with weight 0.4 and column 4 with 0.6.
    const float stepX = float(m_width - 1) / float(target.m_width);
    const float stepY = float(m_height - 1) / float(target.m_height);
    for (qint32 y = 0; y < target.m_height; ++y) {
        const float fy = y * stepY;
        const int row = int(std::floor(fy));
        const float weightY = fy - row;
        const uchar* lower = constScanLine(row);
        // Without the limit, a source one row high would ask for row 1 and get a null pointer; the
        // right column is limited likewise.
        const uchar* upper = constScanLine(std::min(row + 1, m_height - 1));
        uchar* out = target.scanLine(y);
        for (qint32 x = 0; x < target.m_width; ++x) {
            const float fx = x * stepX;
            const int column = int(std::floor(fx));
            const float weightX = fx - column;
            const int left = column * 4;
            const int right = std::min(column + 1, m_width - 1) * 4;
            // Covers blue, green and red; alpha keeps the zero that Create put there.
            for (int channel = 0; channel < 3; ++channel) {
                // Blends vertically first and rounds before the horizontal blend: 10 and 20 at
                // weight 0.25 give 12.5, stored as 12. Dropping this inner rounding would shift
                // some results by one.
                const float leftValue = std::nearbyint((1 - weightY) * lower[left + channel] +
                                                       weightY * upper[left + channel]);
                const float rightValue = std::nearbyint((1 - weightY) * lower[right + channel] +
                                                        weightY * upper[right + channel]);
                out[x * 4 + channel] =
                    uchar(roundedByte((1 - weightX) * leftValue + weightX * rightValue));
            }
        }
    }
}

QImage pcAlphaDibSection::ExtractDib()
{
    // Pixels are handed over, not copied: the section becomes empty but keeps its size, and m_bits
    // goes on pointing into the image the caller now owns.
    if (!m_image.isNull())
        m_bits = m_image.bits();
    QImage dib = std::move(m_image);
    m_image = QImage();
    return dib;
}

QPixmap pcAlphaDibSection::Picture()
{
    if (m_image.isNull())
        return {};
    // ExtractDib empties the section it is called on, so a temporary copy gives up its pixels and
    // this one keeps its own.
    pcAlphaDibSection copy;
    if (!copy.Create(m_width, m_height))
        return {};
    copy.LoadPictureBlt(*this, 0, 0, m_width, m_height, SRCCOPY);
    return QPixmap::fromImage(copy.ExtractDib());
}

void pcAlphaDibSection::ClearUp()
{
    // Width and height are not reset, while m_useDrawDib is, which is why Create saves it
    // beforehand.
    m_image = QImage();
    m_bits = nullptr;
    m_useDrawDib = false;
}

} // namespace kvcmctl1
