#pragma once

#include "ExportFilter.h"
#include "ReportPage.h"

namespace Reports {

// Writes the pages as one HTML file that shows each page as laid out: texts and pictures
// placed on the page (pictures embedded), lines and shapes drawn beneath. The file is
// FileNamePrefix, inside HTMLOutputPath when that is not empty (else FileName).
class HtmlExport : public ExportFilter
{
    Q_OBJECT
    Q_PROPERTY(QString FileNamePrefix MEMBER m_fileNamePrefix)
    Q_PROPERTY(QString HTMLOutputPath MEMBER m_outputPath)

public:
    explicit HtmlExport(QObject* parent = nullptr);

protected:
    QString targetPath() const override;
    bool write(const ReportPages& pages, const QString& path) override;

private:
    static QString pageHtml(const ReportPage& page);
    static QString drawingsSvg(const ReportPage& page);
    static QString textHtml(const PageItem& item);
    static QString pictureHtml(const PageItem& item);

    QString m_fileNamePrefix;
    QString m_outputPath;
};

} // namespace Reports
