/*
 * Keeps one table that pairs form names with functions creating the pantry library's windows. The
 * constructor hands the table to the shared panel dialog, and formNames reads the same table, so a
 * form added there appears in both without a second list to keep in step.
 */
#include "Dialog.h"

#include "Component.h"
#include "basCabinet.h"
#include "frmAddIngredient.h"
#include "frmAddInventory.h"
#include "frmAddLocation.h"
#include "frmCabinetHistory.h"

PANTRIO_COMPONENT("pnlCabinet.Dialog", pnlCabinet::Dialog);

namespace {

// The context argument goes unused, but it gives each window type the same function signature.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window says it is not installed.
std::vector<Panels::PanelDialog::Form> forms()
{
    return {{QStringLiteral("AddIngredient"), make<pnlCabinet::frmAddIngredient>},
            {QStringLiteral("AddInventory"), make<pnlCabinet::frmAddInventory>},
            {QStringLiteral("AddLocation"), make<pnlCabinet::frmAddLocation>},
            {QStringLiteral("CabinetHistory"), make<pnlCabinet::frmCabinetHistory>}};
}

} // namespace

pnlCabinet::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basCabinet::Library(), forms(), parent)
{
}

QStringList pnlCabinet::Dialog::formNames()
{
    QStringList names;
    for (const Panels::PanelDialog::Form& form : forms())
        names << form.name;
    return names;
}
