/*
 * Gives the calendar library one shared context and wraps it in services on request.
 */
#include "basCalendar.h"

#include "LibraryContext.h"

namespace basCalendar {

Panels::LibraryContext& Library()
{
    // Built on the first call.
    static Panels::LibraryContext library(QStringLiteral("pnlCalendar"), QStringLiteral("Calendar"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

} // namespace basCalendar
