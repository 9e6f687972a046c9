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

template <typename Window> Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window;
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. The windows join this table as they are built.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    if (name == QLatin1String("AddCustomMeasure"))
        return make<frmAddCustomMeasure>;
    if (name == QLatin1String("SelectAlternative"))
        return make<frmSelectAlternative>;
    if (name == QLatin1String("AddMultiple"))
        return make<frmAddMultiple>;
    if (name == QLatin1String("AddIngredient"))
        return make<pnlIngredients::frmAddIngredient>;
    if (name == QLatin1String("SelectGlossaryIngredient"))
        return make<frmSelectGlossaryIngredient>;
    if (name == QLatin1String("AddToSupplier"))
        return make<frmAddToSupplier>;
    if (name == QLatin1String("AddToShoppingList"))
        return make<frmAddToShoppingList>;
    if (name == QLatin1String("SelectSupplier"))
        return make<frmSelectSupplier>;
    if (name == QLatin1String("FindIngredients"))
        return make<frmFindIngredient>;
    if (name == QLatin1String("AddCategory"))
        return make<frmAddCategory>;
    if (name == QLatin1String("AddGlass"))
        return make<frmAddGlass>;
    if (name == QLatin1String("AddAisle"))
        return make<frmAddAisle>;
    if (name == QLatin1String("ChangeDV"))
        return make<frmChangeDV>;
    if (name == QLatin1String("AddNutrient"))
        return make<frmAddNutrient>;
    if (name == QLatin1String("SelectUSDAIngredient"))
        return make<frmSelectUSDAIngredient>;
    if (name == QLatin1String("AddConversion"))
        return make<frmAddConversion>;
    return nullptr;
}

std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlIngredients::Dialog::formNames())
        table.push_back({name, windowOf(name)});
    return table;
}

} // namespace

pnlIngredients::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basIngredients::Library(), forms(), parent)
{
}

QStringList pnlIngredients::Dialog::formNames()
{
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
