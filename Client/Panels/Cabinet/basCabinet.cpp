#include "basCabinet.h"

#include "LibraryContext.h"

namespace basCabinet {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlCabinet"), QStringLiteral("Cabinet"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basCabinet
