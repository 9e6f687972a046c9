#include "DIBSection.h"

#include "KvError.h"
#include "WindowServices.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

namespace TW3Lib {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoSize = 44;
constexpr int kPixelOffset = kFileHeaderSize + kInfoSize;
constexpr int kThumbnailWidth = 64;
constexpr int kThumbnailHeight = 72;

template <class T> void put(QByteArray& block, int offset, T value)
{
    qToLittleEndian(value, block.data() + offset);
}

QPainter::CompositionMode compositionOf(quint32 operation)
{
    switch (operation) {
    case DIBSection::SRCPAINT:
        return QPainter::RasterOp_SourceOrDestination;
    case DIBSection::SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    case DIBSection::SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case DIBSection::NOTSRCCOPY:
        return QPainter::RasterOp_NotSource;
    default:
        return QPainter::CompositionMode_Source;
    }
}

} // namespace

DIBSection::DIBSection() = default;

DIBSection::~DIBSection()
{
    ClearUp();
}

QImage DIBSection::Picture() const
{
    return m_section ? m_section->copy() : QImage();
}

bool DIBSection::CreateDIB(qint32 lWidth, qint32 lHeight)
{
    if (lWidth <= 0 || lHeight <= 0)
        return false;
    QImage section(lWidth, lHeight, QImage::Format_RGB32);
    if (section.isNull())
        return false;
    section.fill(Qt::black);
    m_section = std::make_unique<QImage>(std::move(section));
    return true;
}

bool DIBSection::Create(qint32 lWidth, qint32 lHeight)
{
    const bool drawing = m_useDrawDib;
    ClearUp();
    if (!CreateDIB(lWidth, lHeight))
        return false;
    m_useDrawDib = drawing;
    return true;
}

void DIBSection::CreateFromPicture(const QImage& picThis)
{
    CreateFromHBitmap(picThis);
}

void DIBSection::CreateFromHBitmap(const QImage& hBmp)
{
    if (!Create(hBmp.width(), hBmp.height()))
        return;
    LoadPictureBlt(hBmp, 0, 0, -1, -1, SRCCOPY);
}

void DIBSection::CreateFromDC(qint64 windowHandle)
{
    if (!windowHandle)
        return;
    const QImage client = Platform::WindowServices::current().captureWindow(windowHandle);
    if (client.isNull()) {
        ClearUp();
        return;
    }
    CreateFromHBitmap(client.scaled(kThumbnailWidth, kThumbnailHeight, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation));
}

qint32 DIBSection::Width() const
{
    return m_section ? m_section->width() : 0;
}

qint32 DIBSection::Height() const
{
    return m_section ? m_section->height() : 0;
}

void DIBSection::LoadPictureBlt(const QImage& source, qint32 lSrcLeft, qint32 lSrcTop,
                                qint32 lSrcWidth, qint32 lSrcHeight, quint32 eRop)
{
    if (!m_section || source.isNull())
        return;
    const int width = lSrcWidth < 0 ? Width() : lSrcWidth;
    const int height = lSrcHeight < 0 ? Height() : lSrcHeight;
    if (width == 0 || height == 0)
        return;
    QPainter painter(m_section.get());
    painter.setCompositionMode(compositionOf(eRop));
    painter.drawImage(QPoint(0, 0), source.convertToFormat(QImage::Format_RGB32),
                      QRect(lSrcLeft, lSrcTop, width, height));
}

QByteArray DIBSection::bitmapInfo() const
{
    QByteArray info(kInfoSize, '\0');
    put<quint32>(info, 0, 40);
    put<qint32>(info, 4, Width());
    put<qint32>(info, 8, Height()); // positive: rows are stored bottom-up
    put<quint16>(info, 12, 1);
    put<quint16>(info, 14, 32);
    put<quint32>(info, 16, 0);
    put<quint32>(info, 20, static_cast<quint32>(BytesPerScanLine() * Height()));
    return info;
}

bool DIBSection::SavePicture(const QString& sFileName) const
{
    QSaveFile file(sFileName);
    if (!file.open(QIODevice::WriteOnly))
        throw KvError(17, QStringLiteral("TW4LIB.cDIBSection"), file.errorString());
    const quint32 imageSize = static_cast<quint32>(BytesPerScanLine() * Height());
    QByteArray header(kFileHeaderSize, '\0');
    header[0] = 'B';
    header[1] = 'M';
    put<quint32>(header, 2, imageSize + kPixelOffset);
    put<quint32>(header, 10, kPixelOffset);

    QByteArray pixels;
    pixels.reserve(static_cast<int>(imageSize));
    for (int y = Height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_section->constScanLine(y));
        for (int x = 0; x < Width(); ++x) {
            const QRgb pixel = line[x];
            pixels.append(static_cast<char>(qBlue(pixel)));
            pixels.append(static_cast<char>(qGreen(pixel)));
            pixels.append(static_cast<char>(qRed(pixel)));
            pixels.append('\0');
        }
    }
    // Each write must go through whole; after a failed one the rest are skipped.
    const bool written = file.write(header) == header.size() &&
                         file.write(bitmapInfo()) == kInfoSize &&
                         file.write(pixels) == pixels.size();
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

quintptr DIBSection::hDC() const
{
    return reinterpret_cast<quintptr>(m_section.get());
}

quintptr DIBSection::hDib() const
{
    return m_section ? reinterpret_cast<quintptr>(m_section->constBits()) : 0;
}

QImage DIBSection::ExtractDib()
{
    QImage section = m_section ? std::move(*m_section) : QImage();
    m_section.reset();
    return section;
}

uchar* DIBSection::DIBSectionBitsPtr()
{
    return m_section ? m_section->bits() : nullptr;
}

void DIBSection::ClearUp()
{
    m_section.reset();
    m_useDrawDib = false;
}

} // namespace TW3Lib
