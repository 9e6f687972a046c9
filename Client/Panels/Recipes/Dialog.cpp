/*
 * Supplies the recipe panel's dialog component with its table of forms. The constructor hands the
 * base class the recipe library and the table that forms() builds by walking formNames() and
 * asking windowOf() for each name's factory. A window is created only when its factory is called,
 * not when the table is built. A new form therefore needs an entry in both lists: a name in
 * windowOf() alone is never reached.
 */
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

// Each window type gives its own function of one common signature, which is what lets them stand
// side by side in the list of windowOf(). The context is not passed on, so a window used here
// needs a default constructor.
template <typename Window> [[maybe_unused]] Panels::DialogWindow* make(Panels::LibraryContext&)
{
    return new Window();
}

// The window each form name opens; a name without a window answers "cancelled" as an unknown
// name does. One line per window.
Panels::PanelDialog::WindowFactory windowOf(const QString& name)
{
    return Panels::PanelDialog::windowNamed(
        name, {
                  {"AddRecipeIngredient", make<frmAddIngredient>},
                  {"EditRecipe", make<frmEditRecipe>},
                  {"DateRange", make<frmDateRange>},
                  {"CookingPlannerItem", make<frmCookingPlannerItem>},
                  {"CookingPlannerMoveItem", make<frmCookingPlannerMoveItem>},
                  {"RecipeLibrary", make<frmLibrary>},
                  {"EmailRecipe", make<frmRecipeEmail>},
                  {"RecipeProfit", make<frmRecipeProfit>},
                  {"HeaderText", make<frmHeader>},
                  {"AddRecipeResource", make<frmAddResource>},
                  {"SelectCategory", make<frmSelectCategory>},
                  {"AddRecipeTechnique", make<frmAddTechnique>},
                  {"AddProcedure", make<frmAddProcedure>},
                  {"FindRecipes", make<frmFind>},
                  {"FindRandomRecipes", make<frmFindRandom>},
                  {"ViewIngredients", make<frmViewIngredients>},
                  {"RenameItem", make<frmRenameItem>},
                  {"SaveAsItem", make<frmSaveAsItem>},
              });
}

std::vector<Panels::PanelDialog::Form> forms()
{
    std::vector<Panels::PanelDialog::Form> table;
    // The table keeps the order of formNames(), with one entry per name.
    for (const QString& name : pnlRecipes::Dialog::formNames())
        table.push_back({name, windowOf(name)});
    return table;
}

} // namespace

// Both arguments are worked out before the base class is constructed, so the table has to come
// from code that needs no Dialog object; formNames() is static for that reason.
pnlRecipes::Dialog::Dialog(QObject* parent)
    : Panels::PanelDialog(basRecipes::Library(), forms(), parent)
{
}

QStringList pnlRecipes::Dialog::formNames()
{
    // The spelling must match the keys in windowOf() exactly, as the two lists are joined by name
    // alone.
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
