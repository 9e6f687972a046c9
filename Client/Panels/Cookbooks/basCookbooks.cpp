/*
 * Builds the library's one LibraryContext on the first call and hands out that same object from
 * then on.
 */
#include "basCookbooks.h"

#include "LibraryContext.h"

namespace basCookbooks {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlCookbooks"),
                                          QStringLiteral("Cookbooks"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basCookbooks
