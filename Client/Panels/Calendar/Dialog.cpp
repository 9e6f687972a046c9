#include "Dialog.h"

#include "Component.h"
#include "basCalendar.h"
#include "frmAddCalendar.h"
#include "frmAddReminder.h"
#include "frmOptionsCalendar.h"
#include "frmSkipOccurrence.h"
#include "frmViewCalendar.h"
#include "frmViewReminder.h"

PANTRIO_COMPONENT("pnlCalendar.Dialog", pnlCalendar::Dialog);

namespace {

template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens.
std::vector<Panels::PanelDialog::Form> calendarForms()
{
    return {{QStringLiteral("ViewCalendar"), make<pnlCalendar::frmViewCalendar>},
            {QStringLiteral("AddCalendar"), make<pnlCalendar::frmAddCalendar>},
            {QStringLiteral("AddReminder"), make<pnlCalendar::frmAddReminder>},
            {QStringLiteral("SkipOccurrence"), make<pnlCalendar::frmSkipOccurrence>},
            {QStringLiteral("OptionsCalendar"), make<pnlCalendar::frmOptionsCalendar>},
            {QStringLiteral("ViewReminder"), make<pnlCalendar::frmViewReminder>}};
}

} // namespace

pnlCalendar::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basCalendar::Library(), calendarForms(), parent)
{
}

QStringList pnlCalendar::Dialog::formNames()
{
    QStringList names;
    for (const Panels::PanelDialog::Form& form : calendarForms())
        names << form.name;
    return names;
}
