/*
 * Keeps one library context, created at the first call to Library, and builds the panel services
 * on it.
 */
#include "basSuppliers.h"

#include "LibraryContext.h"

namespace basSuppliers {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlSuppliers"),
                                          QStringLiteral("Suppliers"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basSuppliers
