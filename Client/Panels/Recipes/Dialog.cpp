#include "Dialog.h"

#include "Component.h"
#include "basRecipes.h"
#include "frmAddIngredient.h"
#include "frmAddProcedure.h"
#include "frmAddResource.h"
#include "frmAddTechnique.h"
#include "frmCookingPlannerItem.h"
#include "frmCookingPlannerMoveItem.h"
#include "frmDateRange.h"
#include "frmEditRecipe.h"
#include "frmFind.h"
#include "frmFindRandom.h"
#include "frmHeader.h"
#include "frmLibrary.h"
#include "frmRecipeEmail.h"
#include "frmRecipeProfit.h"
#include "frmRenameItem.h"
#include "frmSaveAsItem.h"
#include "frmSelectCategory.h"
#include "frmViewIngredients.h"

PANTRIO_COMPONENT("pnlRecipes.Dialog", pnlRecipes::Dialog);

namespace {

template <typename Window> [[maybe_unused]] Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window();
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. One line per window.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    if (name == QLatin1String("AddRecipeIngredient"))
        return make<frmAddIngredient>;
    if (name == QLatin1String("EditRecipe"))
        return make<frmEditRecipe>;
    if (name == QLatin1String("DateRange"))
        return make<frmDateRange>;
    if (name == QLatin1String("CookingPlannerItem"))
        return make<frmCookingPlannerItem>;
    if (name == QLatin1String("CookingPlannerMoveItem"))
        return make<frmCookingPlannerMoveItem>;
    if (name == QLatin1String("RecipeLibrary"))
        return make<frmLibrary>;
    if (name == QLatin1String("EmailRecipe"))
        return make<frmRecipeEmail>;
    if (name == QLatin1String("RecipeProfit"))
        return make<frmRecipeProfit>;
    if (name == QLatin1String("HeaderText"))
        return make<frmHeader>;
    if (name == QLatin1String("AddRecipeResource"))
        return make<frmAddResource>;
    if (name == QLatin1String("SelectCategory"))
        return make<frmSelectCategory>;
    if (name == QLatin1String("AddRecipeTechnique"))
        return make<frmAddTechnique>;
    if (name == QLatin1String("AddProcedure"))
        return make<frmAddProcedure>;
    if (name == QLatin1String("FindRecipes"))
        return make<frmFind>;
    if (name == QLatin1String("FindRandomRecipes"))
        return make<frmFindRandom>;
    if (name == QLatin1String("ViewIngredients"))
        return make<frmViewIngredients>;
    if (name == QLatin1String("RenameItem"))
        return make<frmRenameItem>;
    if (name == QLatin1String("SaveAsItem"))
        return make<frmSaveAsItem>;
    return nullptr;
}

std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    for (const QString& name : pnlRecipes::Dialog::formNames())
        table.push_back({name, windowOf(name)});
    return table;
}

} // namespace

pnlRecipes::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basRecipes::Library(), forms(), parent)
{
}

QStringList pnlRecipes::Dialog::formNames()
{
    return {QStringLiteral("FindRecipes"),        QStringLiteral("FindRandomRecipes"),
            QStringLiteral("SelectCategory"),     QStringLiteral("AddRecipeIngredient"),
            QStringLiteral("HeaderText"),         QStringLiteral("EditRecipe"),
            QStringLiteral("AddRecipeResource"),  QStringLiteral("AddRecipeTechnique"),
            QStringLiteral("AddProcedure"),       QStringLiteral("RecipeLibrary"),
            QStringLiteral("ViewIngredients"),    QStringLiteral("EmailRecipe"),
            QStringLiteral("RenameItem"),         QStringLiteral("RecipeProfit"),
            QStringLiteral("SaveAsItem"),         QStringLiteral("DateRange"),
            QStringLiteral("CookingPlannerItem"), QStringLiteral("CookingPlannerMoveItem")};
}
