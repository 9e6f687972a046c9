/*
 * Maps the calendar library's form names to functions that create their windows. The constructor
 * hands that table to PanelDialog with the shared library context, and formNames reads its names
 * from the same table.
 */
#include "Dialog.h"

#include "Component.h"
#include "basCalendar.h"
#include "frmAddCalendar.h"

PANTRIO_COMPONENT("pnlCalendar.Dialog", pnlCalendar::Dialog);

namespace {

// One maker per window type; the context is not used, and the caller receives a new window.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window says it is not installed.
std::vector<Panels::PanelDialog::Form> calendarForms()
{
    return {{QStringLiteral("ViewCalendar"), nullptr},
            {QStringLiteral("AddCalendar"), make<pnlCalendar::frmAddCalendar>},
            {QStringLiteral("AddReminder"), nullptr},
            {QStringLiteral("SkipOccurrence"), nullptr},
            {QStringLiteral("OptionsCalendar"), nullptr},
            {QStringLiteral("ViewReminder"), nullptr}};
}

} // namespace

pnlCalendar::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basCalendar::Library(), calendarForms(), parent)
{
}

// Includes names whose window is null.
QStringList pnlCalendar::Dialog::formNames()
{
    QStringList names;
    for (const Panels::PanelDialog::Form& form : calendarForms())
        names << form.name;
    return names;
}
