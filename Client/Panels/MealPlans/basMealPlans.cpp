#include "basMealPlans.h"

#include "LibraryContext.h"

#include <basServer.h>

namespace basMealPlans {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlMealPlans"),
                                          QStringLiteral("Meal Plans"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

QVariant FormatSQLDate(const QVariant& value)
{
    return TW3Lib::basServer::SqlDate(value);
}

} // namespace basMealPlans
