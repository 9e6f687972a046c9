#include "basMealPlans.h"

#include "LibraryContext.h"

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

} // namespace basMealPlans
