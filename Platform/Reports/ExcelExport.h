#pragma once

#include "ExportFilter.h"

#include <QList>
#include <QStringList>

namespace Reports {

// Writes the pages as a spreadsheet (Office Open XML): one row per band, one cell per text
// from left to right; texts that read as plain numbers become number cells.
class ExcelExport : public ExportFilter
{
    Q_OBJECT

public:
    explicit ExcelExport(QObject* parent = nullptr);

    static QString columnName(int index);

protected:
    bool write(const ReportPages& pages, const QString& path) override;

private:
    static QByteArray sheetXml(const QList<QStringList>& rows);
    static QString cellXml(const QString& reference, const QString& text);
    bool writePackage(const QString& path, const QList<QPair<QString, QByteArray>>& parts);
};

} // namespace Reports
