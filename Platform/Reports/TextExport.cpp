/*
 * Flattens report pages into lines of text and writes them to a file. The text is first put
 * together in full, then encoded, and the options are read from the members on the way.
 */
#include "TextExport.h"
#include "Component.h"
#include "ReportPages.h"

#include <QStringEncoder>

PANTRIO_COMPONENT("ActiveReportsTextExport.ARExportText", Reports::TextExport);

namespace Reports {

TextExport::TextExport(QObject* parent) : ExportFilter(parent) {}

QString TextExport::text(const ReportPages& pages) const
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString result;
    for (int index = 0; index < pages.Count(); ++index) {
        if (index > 0)
            result += m_pageDelimiter + lineEnd;
        for (const QList<PageItem>& row : pages.page(index).textRows()) {
            QStringList texts;
            // A line break inside a text becomes a space, so each row stays on one line.
            for (const PageItem& item : row)
                texts.append(QString(item.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            const QString line = texts.join(m_textDelimiter);
            // The texts are tested, not the joined line: two empty texts with a tab between them
            // still count as empty and give a bare line end.
            const bool empty = std::all_of(texts.cbegin(), texts.cend(),
                                           [](const QString& text) { return text.isEmpty(); });
            if (empty && m_suppressEmptyLines)
                continue;
            result += (empty ? QString() : line) + lineEnd;
        }
    }
    return result;
}

QByteArray TextExport::encoded(const QString& text) const
{
    // The byte order mark setting has no effect on this branch.
    if (!m_unicode)
        return text.toLatin1();
    QStringEncoder encoder(QStringEncoder::Utf16LE, m_byteOrderMark
                                                        ? QStringConverter::Flag::WriteBom
                                                        : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

bool TextExport::write(const ReportPages& pages, const QString& path)
{
    return writeFile(path, encoded(text(pages)));
}

} // namespace Reports
