#include "Dialog.h"

#include "Component.h"
#include "basReports.h"

PANTRIO_COMPONENT("pnlReports.Dialog", pnlReports::Dialog);

namespace {

// The window each form name opens; a name without a window says it is not installed.
std::vector<Panels::PanelDialog::Form> reportForms()
{
    return {};
}

} // namespace

pnlReports::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basReports::Library(), reportForms(), parent)
{
}

bool pnlReports::Dialog::Show(const QString& FormName, ::Parameters* Parameters)
{
    if (FormName == QLatin1String("PrintProgress"))
        return false;
    return Panels::PanelDialog::Show(FormName, Parameters);
}

QStringList pnlReports::Dialog::formNames()
{
    QStringList names;
    for (const Panels::PanelDialog::Form& form : reportForms())
        names << form.name;
    return names;
}
