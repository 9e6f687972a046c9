/*
 * Ties each form name of the supplier library to the window it opens and hands that table to the
 * shared PanelDialog base at construction. formNames supplies the names, supplierForms pairs each
 * one with a factory from supplierWindowOf, and opening and answering are left to the base.
 */
#include "Dialog.h"

#include "Component.h"
#include "basSuppliers.h"
#include "frmAddCoupon.h"
#include "frmAddIngredient.h"
#include "frmAddSupplier.h"
#include "frmSelectAisle.h"

PANTRIO_COMPONENT("pnlSuppliers.Dialog", pnlSuppliers::Dialog);

namespace {

// Each call makes a fresh window and passes it no parent; the context is there for the factory
// signature and is not used.
template <typename Window> Panels::DialogWindow* makeSupplierWindow(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window says it is not installed and
// answers "cancelled".
Panels::PanelDialog::WindowFactory supplierWindowOf(const QString& name)
{
    using namespace pnlSuppliers;
    // These keys must match formNames letter for letter, or a listed name gets a row without its
    // window.
    return Panels::PanelDialog::windowNamed(
        name, {
                  {"AddIngredient", makeSupplierWindow<frmAddIngredient>},
                  {"AddCoupon", makeSupplierWindow<frmAddCoupon>},
                  {"AddSupplier", makeSupplierWindow<frmAddSupplier>},
                  {"SelectAisle", makeSupplierWindow<frmSelectAisle>},
              });
}

std::vector<Panels::PanelDialog::Form> supplierForms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlSuppliers::Dialog::formNames())
        table.push_back({name, supplierWindowOf(name)});
    return table;
}

} // namespace

pnlSuppliers::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basSuppliers::Library(), supplierForms(), parent)
{
}

QStringList pnlSuppliers::Dialog::formNames()
{
    return {QStringLiteral("AddIngredient"), QStringLiteral("AddCoupon"),
            QStringLiteral("AddSupplier"), QStringLiteral("SelectAisle")};
}
