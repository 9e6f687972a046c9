/*
 * Turns laid-out pages into one HTML document held in memory and then saved in a single call. Each
 * page becomes a positioned box: first an SVG with its lines and shapes, then its texts and
 * pictures in item order. Item positions are twips; the CSS uses points, while the SVG keeps twips
 * through its viewBox. The helpers return markup strings and share no state, so the order in which
 * their results are joined decides what is painted on top.
 */
#include "HtmlExport.h"
#include "Component.h"
#include "Paths.h"
#include "ReportPages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

PANTRIO_COMPONENT("ActiveReportsHTMLExport.HTMLExport", Reports::HtmlExport);

namespace Reports {

namespace {

// Page positions in points: a twip is a twentieth of a point.
QString points(int twips)
{
    // For example, 250 twips give "12.50pt".
    return QString::number(twips / 20.0, 'f', 2) + QStringLiteral("pt");
}

QString boxStyle(const QRect& rect)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(points(rect.left()), points(rect.top()), points(rect.width()), points(rect.height()));
}

// An invalid colour stands for "no colour": SVG paints nothing for a fill or stroke of "none".
QString colorText(const QColor& color)
{
    return color.isValid() ? color.name() : QStringLiteral("none");
}

} // namespace

HtmlExport::HtmlExport(QObject* parent) : ExportFilter(parent) {}

// Export calls this before its folder checks, so those checks apply to the path chosen here. With
// an output folder set, the prefix keeps just its last part: folder "out" and prefix "a/b.html"
// give "out/b.html".
QString HtmlExport::targetPath() const
{
    const QString prefix = Platform::Paths::toInternal(m_fileNamePrefix.trimmed());
    if (prefix.isEmpty())
        return ExportFilter::targetPath();
    const QString folder = Platform::Paths::toInternal(m_outputPath.trimmed());
    if (folder.isEmpty())
        return prefix;
    return QDir(folder).filePath(QFileInfo(prefix).fileName());
}

bool HtmlExport::write(const ReportPages& pages, const QString& path)
{
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<style>\n"
                       "body { background: #808080; margin: 0; padding: 12pt; }\n"
                       ".page { position: relative; background: white; margin: 0 auto 12pt auto; "
                       "overflow: hidden; }\n"
                       ".page > div, .page > img, .page > svg { position: absolute; }\n"
                       ".page > div { overflow: hidden; line-height: 1.15; }\n"
                       "</style>\n</head>\n<body>\n");
    for (const ReportPage& page : pages.pages())
        html += pageHtml(page);
    html += QStringLiteral("</body>\n</html>\n");
    // The encoding must match the charset declared in the head.
    return writeFile(path, html.toUtf8());
}

// The "page" class is position: relative, which makes the absolute offsets of the children count
// from the page's corner. Pictures without an image are left out.
QString HtmlExport::pageHtml(const ReportPage& page)
{
    QString html = QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2;\">\n")
                       .arg(points(page.size().width()), points(page.size().height()));
    // Positioned elements without a z-index paint in document order, so the drawings must come
    // first to lie beneath the texts and pictures.
    html += drawingsSvg(page);
    for (const PageItem& item : page.items()) {
        if (item.kind == PageItem::Kind::Text)
            html += textHtml(item);
        else if (item.kind == PageItem::Kind::Picture && !item.image.isNull())
            html += pictureHtml(item);
    }
    return html + QStringLiteral("</div>\n");
}

// The viewBox spans the page in twips while width and height give the same size in points, so item
// coordinates go in unconverted. A page 12240 wide is shown at 612.00pt.
QString HtmlExport::drawingsSvg(const ReportPage& page)
{
    QString svg = QStringLiteral("<svg style=\"left:0;top:0;\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %3 %4\">\n")
                      .arg(points(page.size().width()), points(page.size().height()))
                      .arg(page.size().width())
                      .arg(page.size().height());
    for (const PageItem& item : page.items()) {
        // SVG draws nothing for a stroke width of 0, hence the minimum of one twip.
        const QString stroke = QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"")
                                   .arg(colorText(item.foreColor))
                                   .arg(std::max(1, item.lineWidth));
        if (item.kind == PageItem::Kind::Line) {
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>\n")
                       .arg(item.line.x1())
                       .arg(item.line.y1())
                       .arg(item.line.x2())
                       .arg(item.line.y2())
                       .arg(stroke);
        } else if (item.kind == PageItem::Kind::Shape) {
            const QRect& r = item.rect;
            const QString fill = QStringLiteral("fill=\"%1\"").arg(colorText(item.backColor));
            // Ellipse radii are half the sides in whole twips. The corner radius of a round
            // rectangle is 7.5% of its shorter side: 1000 by 400 gives 400 * 15 / 200 = 30. A
            // plain rectangle gets 0, which means square corners.
            if (item.shape == PageItem::ShapeKind::Ellipse)
                svg += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" %5 %6/>\n")
                           .arg(r.center().x())
                           .arg(r.center().y())
                           .arg(r.width() / 2)
                           .arg(r.height() / 2)
                           .arg(stroke, fill);
            else
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                      "rx=\"%5\" %6 %7/>\n")
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(item.shape == PageItem::ShapeKind::RoundRectangle
                                    ? std::min(r.width(), r.height()) * 15 / 200
                                    : 0)
                           .arg(stroke, fill);
        }
    }
    return svg + QStringLiteral("</svg>\n");
}

QString HtmlExport::textHtml(const PageItem& item)
{
    const Qt::Alignment alignment(item.alignment);
    // The alignment is a set of Qt flags, so it is tested bit by bit; without a right or centre
    // flag the text goes left.
    const QString textAlign = alignment & Qt::AlignRight     ? QStringLiteral("right")
                              : alignment & Qt::AlignHCenter ? QStringLiteral("center")
                                                             : QStringLiteral("left");
    QString style = boxStyle(item.rect) +
                    QStringLiteral("font-family:'%1';font-size:%2;color:%3;text-align:%4;")
                        .arg(item.fontName.toHtmlEscaped(), points(item.fontSize),
                             item.foreColor.name(), textAlign);
    if (item.bold)
        style += QStringLiteral("font-weight:bold;");
    if (item.italic)
        style += QStringLiteral("font-style:italic;");
    if (item.underline)
        style += QStringLiteral("text-decoration:underline;");
    // Without a background the box stays transparent and drawings beneath it show through.
    if (item.backColor.isValid())
        style += QStringLiteral("background:%1;").arg(item.backColor.name());
    // Both modes keep spaces and line breaks; pre-wrap also breaks long lines at the box width,
    // while with pre the overflow is cut off by the style sheet.
    style += item.wordWrap ? QStringLiteral("white-space:pre-wrap;")
                           : QStringLiteral("white-space:pre;");
    // Both values go into one arg call, so a "%1" within the report text is not taken for a
    // placeholder.
    return QStringLiteral("<div style=\"%1\">%2</div>\n").arg(style, item.text.toHtmlEscaped());
}

// The image is encoded as PNG in memory and embedded as base64, so the page needs no separate
// picture files. Stretch distorts it to fill the box, Zoom keeps its proportions, and other modes
// show it at its own size, cut at the box; the latter two start at the top left.
QString HtmlExport::pictureHtml(const PageItem& item)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    item.image.save(&buffer, "PNG");
    const QString fit = item.sizing == PageItem::PictureSizing::Stretch ? QStringLiteral("fill")
                        : item.sizing == PageItem::PictureSizing::Zoom  ? QStringLiteral("contain")
                                                                        : QStringLiteral("none");
    return QStringLiteral("<img style=\"%1object-fit:%2;object-position:left top;\" "
                          "src=\"data:image/png;base64,%3\" alt=\"\">\n")
        .arg(boxStyle(item.rect), fit, QString::fromLatin1(png.toBase64()));
}

} // namespace Reports
