#include "basCalendar.h"

#include "LibraryContext.h"

#include <QPointer>
#include <QWidget>

namespace basCalendar {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlCalendar"), QStringLiteral("Calendar"),
                                          QStringLiteral("3.0.1"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

namespace {

QPointer<QWidget>& currentFormSlot()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

QWidget* CurrentForm()
{
    return currentFormSlot();
}

void setCurrentForm(QWidget* window)
{
    currentFormSlot() = window;
}

void releaseCurrentForm(QWidget* window)
{
    if (currentFormSlot() == window)
        currentFormSlot() = nullptr;
}

} // namespace basCalendar
