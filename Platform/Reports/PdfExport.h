#pragma once

#include "ExportFilter.h"

namespace Reports {

// Writes the pages as a PDF file, one PDF page per report page at the report's page size.
class PdfExport : public ExportFilter
{
    Q_OBJECT

public:
    explicit PdfExport(QObject* parent = nullptr);

protected:
    bool write(const ReportPages& pages, const QString& path) override;
};

} // namespace Reports
