#include "basCabinet.h"

#include "LibraryContext.h"
#include "Parameters.h"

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

QVariant Answer(Parameters& bag, const char* name)
{
    return bag.valueOr(QLatin1String(name));
}

} // namespace basCabinet
