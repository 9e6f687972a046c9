/*
 * Registers pnlShopping::Dialog under the name "pnlShopping.Dialog" and supplies the forms it can
 * open. The constructor hands the base class PanelDialog the shopping library and a table that
 * shoppingForms builds by walking formNames and asking shoppingWindowOf for each name's window
 * factory. The form names therefore stand in two places, the list in formNames and the map in
 * shoppingWindowOf, and the two have to agree.
 */
#include "Dialog.h"

#include "Component.h"
#include "basShopping.h"
#include "frmAddCoupon.h"
#include "frmAddIngredient.h"
#include "frmOptionsShopping.h"
#include "frmReconcileAdvanced.h"
#include "frmReconcileQuick.h"
#include "frmScheduler.h"
#include "frmSelectShoppingList.h"
#include "frmShopListEmail.h"
#include "frmShopListExport.h"
#include "frmShoplistAskPrint.h"
#include "frmShoplistName.h"
#include "frmViewRecipes.h"

PANTRIO_COMPONENT("pnlShopping.Dialog", pnlShopping::Dialog);

namespace {

// The window each form name opens; a name without a window says it is not installed and
// answers "cancelled". The windows join this table as they are built.
template <typename Window> Panels::DialogWindow* makeShoppingWindow(Panels::LibraryContext&)
{
    // The library context is not passed on; the parameter is there to fit the factory type.
    // Nothing here keeps the new window, so whoever calls the factory takes it over.
    return new Window;
}

Panels::PanelDialog::WindowFactory shoppingWindowOf(const QString& name)
{
    using namespace pnlShopping;
    // The keys are form names, not class names: "AskPrintType" opens frmShoplistAskPrint.
    return Panels::PanelDialog::windowNamed(
        name, {
                  {"AddIngredient", makeShoppingWindow<frmAddIngredient>},
                  {"AskPrintType", makeShoppingWindow<frmShoplistAskPrint>},
                  {"AdvancedReconcile", makeShoppingWindow<frmReconcileAdvanced>},
                  {"QuickReconcile", makeShoppingWindow<frmReconcileQuick>},
                  {"Scheduler", makeShoppingWindow<frmScheduler>},
                  {"ShopListExport", makeShoppingWindow<frmShopListExport>},
                  {"ViewRecipes", makeShoppingWindow<frmViewRecipes>},
                  {"EmailShoppingList", makeShoppingWindow<frmShopListEmail>},
                  {"CreateShoppingList", makeShoppingWindow<frmShoplistName>},
                  {"SelectShoppingList", makeShoppingWindow<frmSelectShoppingList>},
                  {"OptionsShopping", makeShoppingWindow<frmOptionsShopping>},
                  {"AddCoupon", makeShoppingWindow<frmAddCoupon>},
              });
}

// A name left out of formNames gets no row here, even if the map above has a window for it.
std::vector<Panels::PanelDialog::Form> shoppingForms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlShopping::Dialog::formNames())
        table.push_back({name, shoppingWindowOf(name)});
    return table;
}

} // namespace

// The table is built before the base class exists, which works because formNames is static.
pnlShopping::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basShopping::Library(), shoppingForms(), parent)
{
}

QStringList pnlShopping::Dialog::formNames()
{
    return {QStringLiteral("Scheduler"),         QStringLiteral("CreateShoppingList"),
            QStringLiteral("AddIngredient"),     QStringLiteral("ViewRecipes"),
            QStringLiteral("QuickReconcile"),    QStringLiteral("AdvancedReconcile"),
            QStringLiteral("AskPrintType"),      QStringLiteral("ShopListExport"),
            QStringLiteral("AddCoupon"),         QStringLiteral("SelectShoppingList"),
            QStringLiteral("EmailShoppingList"), QStringLiteral("OptionsShopping")};
}
