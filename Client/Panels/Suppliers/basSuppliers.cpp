#include "basSuppliers.h"

#include "LibraryContext.h"

namespace basSuppliers {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlSuppliers"),
                                          QStringLiteral("Suppliers"), QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basSuppliers
