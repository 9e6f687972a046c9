/*
 * Builds an RTF document as one string and writes it to a file. The work goes from document
 * through pages, rows and runs, and each run registers its font and colour and refers to them by
 * index. The font and colour tables stand before the text in the file but are built after it, once
 * both lists are complete. Text beyond ASCII is turned into number escapes, so the final
 * conversion to Latin-1 loses nothing.
 */
#include "RtfExport.h"
#include "Component.h"
#include "ReportPages.h"

#include <QBuffer>

PANTRIO_COMPONENT("ActiveReportsRTFExport.ARExportRTF", Reports::RtfExport);

namespace Reports {

RtfExport::RtfExport(QObject* parent) : ExportFilter(parent) {}

bool RtfExport::write(const ReportPages& pages, const QString& path)
{
    // Both lists start anew, so entries of an earlier export do not reach this one's tables.
    m_fonts = QStringList{QStringLiteral("Arial")}; // the default font \f0
    m_colors.clear();
    return writeFile(path, document(pages).toLatin1());
}

QString RtfExport::document(const ReportPages& pages)
{
    // The page's left edge of print becomes the document's margin.
    int left = pages.page(0).size().width();
    int top = pages.page(0).size().height();
    for (const ReportPage& page : pages.pages()) {
        for (const PageItem& item : page.items()) {
            left = std::min(left, item.rect.left());
            top = std::min(top, item.rect.top());
        }
    }
    // An item may stick out over the page edge; a leftmost position of -100 gives a margin of 0.
    left = std::max(0, left);
    top = std::max(0, top);
    QString body;
    for (int index = 0; index < pages.Count(); ++index) {
        if (index > 0)
            body += QStringLiteral("\\page\n");
        body += pageBody(pages.page(index), left);
    }
    QString fontTable = QStringLiteral("{\\fonttbl");
    for (int index = 0; index < m_fonts.size(); ++index)
        fontTable += QStringLiteral("{\\f%1\\fswiss %2;}").arg(index).arg(escaped(m_fonts[index]));
    fontTable += QStringLiteral("}\n");
    // The semicolon right after the keyword is the empty entry 0, so m_colors[0] becomes entry 1,
    // as colorIndex counts.
    QString colorTable = QStringLiteral("{\\colortbl;");
    for (const QColor& color : m_colors)
        colorTable += QStringLiteral("\\red%1\\green%2\\blue%3;")
                          .arg(color.red())
                          .arg(color.green())
                          .arg(color.blue());
    colorTable += QStringLiteral("}\n");
    const QSize paper = pages.page(0).size();
    // RTF takes these sizes in twips, and the page's numbers go in unscaled. The left margin also
    // serves as the right one, the top as the bottom.
    const QString setup =
        QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%4\\margb%4\n")
            .arg(paper.width())
            .arg(paper.height())
            .arg(left)
            .arg(top);
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\n") + fontTable + colorTable + setup +
           body + QStringLiteral("}\n");
}

QString RtfExport::pageBody(const ReportPage& page, int pageLeft)
{
    QString body;
    for (const QList<PageItem>& row : page.textRows())
        body += paragraph(row, pageLeft);
    // Pictures follow all the texts of the page, each in a paragraph of its own, whatever their
    // place among the rows.
    for (const PageItem& item : page.items()) {
        if (item.kind == PageItem::Kind::Picture && !item.image.isNull())
            body += QStringLiteral("\\pard\\plain ") + picture(item) + QStringLiteral("\\par\n");
    }
    return body;
}

QString RtfExport::paragraph(const QList<PageItem>& row, int pageLeft)
{
    QString tabs;
    QString runs;
    for (int index = 0; index < row.size(); ++index) {
        const PageItem& item = row[index];
        const Qt::Alignment alignment(item.alignment);
        // Each text sits at a tab stop that keeps its alignment on the page.
        if (index == 0 && !(alignment & (Qt::AlignRight | Qt::AlignHCenter))) {
            // A first text aligned left needs no tab stop, only an indent: at 2000 with pageLeft
            // 1440 it gets \li560.
            if (item.rect.left() > pageLeft)
                tabs += QStringLiteral("\\li%1").arg(item.rect.left() - pageLeft);
        } else {
            // QRect::right() is left + width - 1, hence the + 1. A text at 1000 with width 500
            // ends at 1500, so with pageLeft 400 its stop is 1100.
            if (alignment & Qt::AlignRight)
                tabs += QStringLiteral("\\tqr\\tx%1").arg(item.rect.right() + 1 - pageLeft);
            else if (alignment & Qt::AlignHCenter)
                tabs += QStringLiteral("\\tqc\\tx%1").arg(item.rect.center().x() - pageLeft);
            else
                tabs += QStringLiteral("\\tx%1").arg(item.rect.left() - pageLeft);
            // Each stop added to tabs needs one \tab in runs, in the same order, or the texts
            // after it land on the wrong stops.
            runs += QStringLiteral("\\tab ");
        }
        runs += run(item);
    }
    return QStringLiteral("\\pard\\plain") + tabs + QLatin1Char(' ') + runs +
           QStringLiteral("\\par\n");
}

QString RtfExport::run(const PageItem& item)
{
    // Font sizes are in twentieths of a point: 240 gives \fs24, which is 12 points. The lower
    // limit keeps a tiny or zero size from becoming \fs0.
    QString controls = QStringLiteral("\\f%1\\fs%2\\cf%3")
                           .arg(fontIndex(item.fontName))
                           .arg(std::max(1, item.fontSize / 10)) // half points
                           .arg(colorIndex(item.foreColor));
    if (item.bold)
        controls += QStringLiteral("\\b");
    if (item.italic)
        controls += QStringLiteral("\\i");
    if (item.underline)
        controls += QStringLiteral("\\ul");
    // The space ends the last control word, and the braces keep bold, italic and underline from
    // reaching the next run.
    return QLatin1Char('{') + controls + QLatin1Char(' ') + escaped(item.text) + QLatin1Char('}');
}

QString RtfExport::picture(const PageItem& item) const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    item.image.save(&buffer, "PNG");
    // The first two numbers are the image's pixels, the goal sizes its extent on the page. The
    // newline ends the last number, which the hex digits would otherwise run into.
    return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n%5}")
        .arg(item.image.width())
        .arg(item.image.height())
        .arg(item.rect.width())
        .arg(item.rect.height())
        .arg(QString::fromLatin1(png.toHex()));
}

// Runs already written hold these positions, so during an export the list may only grow at its
// end.
int RtfExport::fontIndex(const QString& name)
{
    const QString font = name.isEmpty() ? QStringLiteral("Arial") : name;
    int index = int(m_fonts.indexOf(font));
    if (index < 0) {
        m_fonts.append(font);
        index = int(m_fonts.size()) - 1;
    }
    return index;
}

int RtfExport::colorIndex(const QColor& color)
{
    int index = int(m_colors.indexOf(color));
    if (index < 0) {
        m_colors.append(color);
        index = int(m_colors.size()) - 1;
    }
    return index + 1; // entry 0 is the automatic colour
}

QString RtfExport::escaped(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}')
            result += QLatin1Char('\\') + c;
        else if (c == u'\n')
            result += QStringLiteral("\\line ");
        else if (code < 0x20)
            continue;
        else if (code < 0x80)
            result += c;
        else // RTF keeps Unicode as signed 16-bit numbers, with "?" for older readers
            result += QStringLiteral("\\u%1?").arg(qint16(code));
    }
    return result;
}

} // namespace Reports
