#pragma once

#include <QString>

class QPrinter;

namespace Reports {

class ReportPages;

// Prints rendered pages on a printer at their own paper size, edge to edge.
class PagePrinter
{
public:
    // False with a description when there is nothing to print or the printer fails.
    static bool print(const ReportPages& pages, QPrinter& printer, const QString& documentName,
                      QString& error);
};

} // namespace Reports
