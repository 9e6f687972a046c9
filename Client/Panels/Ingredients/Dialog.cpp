/*
 * Connects the form names of this library to the dialog windows that serve them. formNames() lists
 * the names, windowOf() finds the function that makes the window for one name, and forms() joins
 * the two into the table the constructor hands to PanelDialog. A further form therefore needs an
 * entry in both lists, with the same spelling.
 */
#include "Dialog.h"

#include "Component.h"
#include "basIngredients.h"
#include "frmAddAisle.h"
#include "frmAddCategory.h"
#include "frmAddConversion.h"
#include "frmAddCustomMeasure.h"
#include "frmAddGlass.h"
#include "frmAddIngredient.h"
#include "frmAddMultiple.h"
#include "frmAddNutrient.h"
#include "frmAddToShoppingList.h"
#include "frmAddToSupplier.h"
#include "frmChangeDV.h"
#include "frmFindIngredient.h"
#include "frmSelectAlternative.h"
#include "frmSelectGlossaryIngredient.h"
#include "frmSelectSupplier.h"
#include "frmSelectUSDAIngredient.h"

PANTRIO_COMPONENT("pnlIngredients.Dialog", pnlIngredients::Dialog);

namespace {

// Gives each window type a function of one common signature, so that different types fit in one
// table. The library context is not used, and the window is made with new and without arguments,
// so whoever calls this must take charge of it.
template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. The windows join this table as they are built.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    // Names stand here without the "Form" that panels put in front when they raise one, as in
    // "FormAddAisle" for "AddAisle".
    return Panels::PanelDialog::windowNamed(
        name, {
                  {"AddCustomMeasure", make<frmAddCustomMeasure>},
                  {"SelectAlternative", make<frmSelectAlternative>},
                  {"AddMultiple", make<frmAddMultiple>},
                  {"AddIngredient", make<pnlIngredients::frmAddIngredient>},
                  {"SelectGlossaryIngredient", make<frmSelectGlossaryIngredient>},
                  {"AddToSupplier", make<frmAddToSupplier>},
                  {"AddToShoppingList", make<frmAddToShoppingList>},
                  {"SelectSupplier", make<frmSelectSupplier>},
                  {"FindIngredients", make<frmFindIngredient>},
                  {"AddCategory", make<frmAddCategory>},
                  {"AddGlass", make<frmAddGlass>},
                  {"AddAisle", make<frmAddAisle>},
                  {"ChangeDV", make<frmChangeDV>},
                  {"AddNutrient", make<frmAddNutrient>},
                  {"SelectUSDAIngredient", make<frmSelectUSDAIngredient>},
                  {"AddConversion", make<frmAddConversion>},
              });
}

std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    // Driven by formNames(), so a window entered only in windowOf() would not reach the table.
    for (const QString& name : pnlIngredients::Dialog::formNames())
        table.push_back({name, windowOf(name)});
    return table;
}

} // namespace

// forms() runs before this object exists, which works because it is a free function and
// formNames() is static.
pnlIngredients::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basIngredients::Library(), forms(), parent)
{
}

QStringList pnlIngredients::Dialog::formNames()
{
    // The order differs from that of the window table without harm, since the two are matched by
    // name.
    return {QStringLiteral("SelectSupplier"),
            QStringLiteral("SelectUSDAIngredient"),
            QStringLiteral("SelectAlternative"),
            QStringLiteral("AddCustomMeasure"),
            QStringLiteral("AddMultiple"),
            QStringLiteral("AddConversion"),
            QStringLiteral("AddIngredient"),
            QStringLiteral("AddCategory"),
            QStringLiteral("AddGlass"),
            QStringLiteral("AddAisle"),
            QStringLiteral("ChangeDV"),
            QStringLiteral("AddToSupplier"),
            QStringLiteral("AddToShoppingList"),
            QStringLiteral("AddNutrient"),
            QStringLiteral("SelectGlossaryIngredient"),
            QStringLiteral("FindIngredients")};
}
