#pragma once

#include "ExportFilter.h"

namespace Reports {

// Writes the text of the pages: one line per band, the band's texts joined by TextDelimiter,
// and PageDelimiter on a line of its own between pages. Unicode writes UTF-16 (with a byte
// order mark when ByteOrderMark is set); otherwise Latin-1, where a character outside it
// becomes "?". Lines end in CR LF.
class TextExport : public ExportFilter
{
    Q_OBJECT
    Q_PROPERTY(bool ByteOrderMark MEMBER m_byteOrderMark)
    Q_PROPERTY(QString PageDelimiter MEMBER m_pageDelimiter)
    Q_PROPERTY(QString TextDelimiter MEMBER m_textDelimiter)
    Q_PROPERTY(bool Unicode MEMBER m_unicode)
    Q_PROPERTY(bool SuppressEmptyLines MEMBER m_suppressEmptyLines)

public:
    explicit TextExport(QObject* parent = nullptr);

protected:
    bool write(const ReportPages& pages, const QString& path) override;

private:
    QString text(const ReportPages& pages) const;
    QByteArray encoded(const QString& text) const;

    bool m_byteOrderMark = false;
    QString m_pageDelimiter;
    QString m_textDelimiter = QStringLiteral("\t");
    bool m_unicode = false;
    bool m_suppressEmptyLines = false;
};

} // namespace Reports
