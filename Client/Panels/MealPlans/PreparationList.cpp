/*
 * Declares the one-column list of preparations and passes it to MealCatalogueList with the
 * collection to read and the dialog that edits an entry. No behaviour is coded here; loading,
 * menus and editing follow from the declared values.
 */
#include "PreparationList.h"

#include <Application.h>
#include <Component.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlMealPlans.PreparationList", PreparationList);

namespace {

Panels::ListPanel::Declaration preparationListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("PreparationList");
    declaration.columns = {Panels::ListColumns::text("Preparation", "Name", 9121)};
    // The sort key is the column's key "Preparation", which has to stay equal to the first
    // argument of the column above.
    declaration.defaultSortBy = QStringLiteral("Preparation");
    declaration.emptyTextId = 2431;
    declaration.rowMenu = QStringLiteral("popPreparation");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Preparation;
    declaration.titleId = 4342;
    declaration.titleMenu = QStringLiteral("popPreparationListTitle");
    declaration.helpContext = 2019;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

} // namespace

// The application's collection is asked for only when the lambda runs. The name string matches the
// registered component, and the item type given to the dialog matches the one in the declaration.
PreparationList::PreparationList(QWidget* parent)
    : MealCatalogueList(
          preparationListDeclaration(),
          {[](TW3Lib::Application& application) { return application.Preparations(); },
           QStringLiteral("pnlMealPlans.PreparationList"),
           {9115, 9118, 9116, 9117, 9114}},
          {QStringLiteral("Preparation"), TW3Lib::twItemType::Preparation,
           QStringLiteral("FormAddPreparation"), 1, false, true},
          parent)
{
}
