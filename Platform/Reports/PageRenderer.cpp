/*
 * Draws page items with a painter scaled so that item coordinates can be used unchanged. toImage()
 * prepares a white picture and hands it to paint(), which clips to the page and passes the items
 * in list order to paintItem(), so later items cover earlier ones. The painter's state is saved
 * and restored around a page, which lets one painter serve many pages.
 */
#include "PageRenderer.h"
#include "ReportPage.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace Reports {

void PageRenderer::paint(QPainter& painter, const ReportPage& page, double dotsPerInch)
{
    painter.save();
    // At 1200 dots per inch the scale is 0.8333, so 1440 twips cover 1200 dots.
    const double scale = dotsPerInch / kTwipsPerInch;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set after scaling, so the rectangle is in twips too.
    painter.setClipRect(QRect(QPoint(0, 0), page.size()));
    for (const PageItem& item : page.items())
        paintItem(painter, item);
    painter.restore();
}

QImage PageRenderer::toImage(const ReportPage& page, int dotsPerInch, QImage::Format format)
{
    const double scale = double(dotsPerInch) / kTwipsPerInch;
    // At 96 dots per inch, 12240 twips become 816 pixels. At least one pixel is kept each way,
    // since an image of zero size is null and cannot be painted on.
    const QSize pixels(std::max(1, int(std::lround(page.size().width() * scale))),
                       std::max(1, int(std::lround(page.size().height() * scale))));
    QImage image(pixels, format);
    // Dots per metre from dots per inch: 96 / 0.0254 rounds to 3780.
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, page, dotsPerInch);
    return image;
}

QFont PageRenderer::fontOf(const PageItem& item)
{
    QFont font(item.fontName.isEmpty() ? QStringLiteral("Arial") : item.fontName);
    // One pixel is one twip under the painter's scale, so 200 gives 10 points. A point size would
    // be converted by the device's resolution and then scaled again. Qt refuses sizes below 1.
    font.setPixelSize(std::max(1, item.fontSize));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setUnderline(item.underline);
    // Hinting fits glyphs to the pixel grid and would make text widths differ between resolutions.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PageRenderer::paintItem(QPainter& painter, const PageItem& item)
{
    switch (item.kind) {
    case PageItem::Kind::Text:
        paintText(painter, item);
        break;
    case PageItem::Kind::Line:
        // A pen of width 0 is cosmetic in Qt, one device pixel whatever the scale, hence the
        // minimum of one twip.
        painter.setPen(QPen(item.foreColor, std::max(1, item.lineWidth)));
        painter.drawLine(item.line);
        break;
    case PageItem::Kind::Shape:
        paintShape(painter, item);
        break;
    case PageItem::Kind::Picture:
        paintPicture(painter, item);
        break;
    }
}

void PageRenderer::paintText(QPainter& painter, const PageItem& item)
{
    if (item.backColor.isValid())
        painter.fillRect(item.rect, item.backColor);
    painter.setFont(fontOf(item));
    painter.setPen(item.foreColor);
    int flags = item.alignment ? item.alignment : int(Qt::AlignLeft | Qt::AlignTop);
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(item.rect, flags, item.text);
}

void PageRenderer::paintShape(QPainter& painter, const PageItem& item)
{
    painter.setPen(QPen(item.foreColor, std::max(1, item.lineWidth)));
    painter.setBrush(item.backColor.isValid() ? QBrush(item.backColor) : QBrush(Qt::NoBrush));
    switch (item.shape) {
    case PageItem::ShapeKind::Rectangle:
        painter.drawRect(item.rect);
        break;
    case PageItem::ShapeKind::Ellipse:
        painter.drawEllipse(item.rect);
        break;
    case PageItem::ShapeKind::RoundRectangle:
        // The radii are 15 percent of half the width and half the height, so corners grow with the
        // shape.
        painter.drawRoundedRect(item.rect, 15, 15, Qt::RelativeSize);
        break;
    }
    painter.setBrush(Qt::NoBrush);
}

void PageRenderer::paintPicture(QPainter& painter, const PageItem& item)
{
    // Filled before the null check, so a picture without an image still shows its background.
    if (item.backColor.isValid())
        painter.fillRect(item.rect, item.backColor);
    if (item.image.isNull())
        return;
    switch (item.sizing) {
    case PageItem::PictureSizing::Stretch:
        painter.drawImage(item.rect, item.image);
        break;
    case PageItem::PictureSizing::Zoom: {
        // An image of 200 by 100 in a square of 1000 becomes 1000 by 500 and is centred, leaving
        // bands of background above and below.
        const QSize fitted = item.image.size().scaled(item.rect.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(item.rect.center());
        painter.drawImage(target, item.image);
        break;
    }
    case PageItem::PictureSizing::Clip: {
        // Unscaled: the picture's own resolution decides its size on the page.
        const double dotsPerInch =
            item.image.dotsPerMeterX() > 0 ? item.image.dotsPerMeterX() * 0.0254 : 96.0;
        // At 96 dots per inch a dot is 15 twips, so an image 100 dots wide covers 1500. The
        // horizontal resolution serves both directions.
        const double twipsPerDot = kTwipsPerInch / dotsPerInch;
        const QRectF natural(item.rect.topLeft(), QSizeF(item.image.size()) * twipsPerDot);
        painter.save();
        // Intersecting keeps the page's own clip in force.
        painter.setClipRect(item.rect, Qt::IntersectClip);
        painter.drawImage(natural, item.image);
        painter.restore();
        break;
    }
    }
}

} // namespace Reports
