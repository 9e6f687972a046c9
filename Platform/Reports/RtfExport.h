#pragma once

#include "ExportFilter.h"
#include "ReportPage.h"

#include <QStringList>

namespace Reports {

// Writes the pages as a Rich Text document: one paragraph per band, the band's texts placed
// at tab stops where they stand on the page, with their fonts; pictures as PNG pictures; a
// page break between pages. Lines and shapes are left out.
class RtfExport : public ExportFilter
{
    Q_OBJECT

public:
    explicit RtfExport(QObject* parent = nullptr);

protected:
    bool write(const ReportPages& pages, const QString& path) override;

private:
    QString document(const ReportPages& pages);
    QString pageBody(const ReportPage& page, int pageLeft);
    QString paragraph(const QList<PageItem>& row, int pageLeft);
    QString run(const PageItem& item);
    QString picture(const PageItem& item) const;
    int fontIndex(const QString& name);
    int colorIndex(const QColor& color);
    static QString escaped(const QString& text);

    QStringList m_fonts;
    QList<QColor> m_colors;
};

} // namespace Reports
