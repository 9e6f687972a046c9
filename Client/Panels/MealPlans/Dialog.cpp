#include "Dialog.h"

#include "Component.h"
#include "basMealPlans.h"
#include "frmAddEquipment.h"
#include "frmAddTechniqueStep.h"

PANTRIO_COMPONENT("pnlMealPlans.Dialog", pnlMealPlans::Dialog);

namespace {

template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. The windows join this table as they are built.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    if (name == QLatin1String("AddTechnique"))
        return make<frmAddTechniqueStep>;
    if (name == QLatin1String("AddEquipment"))
        return make<frmAddEquipment>;
    return nullptr;
}

std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlMealPlans::Dialog::formNames())
        table.push_back({name, windowOf(name)});
    return table;
}

} // namespace

pnlMealPlans::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basMealPlans::Library(), forms(), parent)
{
}

QStringList pnlMealPlans::Dialog::formNames()
{
    return {QStringLiteral("AddTechnique"), QStringLiteral("AddEquipment")};
}
