#include "basShopping.h"

#include "LibraryContext.h"

namespace basShopping {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlShopping"), QStringLiteral("Shopping"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basShopping
