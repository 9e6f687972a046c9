#include "basReports.h"

#include "LibraryContext.h"

namespace basReports {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlReports"), QStringLiteral("Reports"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basReports
