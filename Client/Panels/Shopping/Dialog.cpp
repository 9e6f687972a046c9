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
    return new Window;
}

Panels::PanelDialog::WindowFactory shoppingWindowOf(const QString& name)
{
    using namespace pnlShopping;
    if (name == QLatin1String("AddIngredient"))
        return makeShoppingWindow<frmAddIngredient>;
    if (name == QLatin1String("AskPrintType"))
        return makeShoppingWindow<frmShoplistAskPrint>;
    if (name == QLatin1String("AdvancedReconcile"))
        return makeShoppingWindow<frmReconcileAdvanced>;
    if (name == QLatin1String("QuickReconcile"))
        return makeShoppingWindow<frmReconcileQuick>;
    if (name == QLatin1String("Scheduler"))
        return makeShoppingWindow<frmScheduler>;
    if (name == QLatin1String("ShopListExport"))
        return makeShoppingWindow<frmShopListExport>;
    if (name == QLatin1String("ViewRecipes"))
        return makeShoppingWindow<frmViewRecipes>;
    if (name == QLatin1String("EmailShoppingList"))
        return makeShoppingWindow<frmShopListEmail>;
    if (name == QLatin1String("CreateShoppingList"))
        return makeShoppingWindow<frmShoplistName>;
    if (name == QLatin1String("SelectShoppingList"))
        return makeShoppingWindow<frmSelectShoppingList>;
    if (name == QLatin1String("OptionsShopping"))
        return makeShoppingWindow<frmOptionsShopping>;
    if (name == QLatin1String("AddCoupon"))
        return makeShoppingWindow<frmAddCoupon>;
    return nullptr;
}

std::vector<Panels::PanelDialog::Form> shoppingForms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlShopping::Dialog::formNames())
        table.push_back({name, shoppingWindowOf(name)});
    return table;
}

} // namespace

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
