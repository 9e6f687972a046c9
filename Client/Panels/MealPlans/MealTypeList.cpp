/*
 * Builds the list of meal types almost wholly from data: a declaration with two columns, texts,
 * menus and help topics, and a second set of values that tells MealCatalogueList where the records
 * come from and which dialog edits them. The base class does the rest, so a change of behaviour
 * here is mostly a change of a declared value.
 */
#include "MealTypeList.h"

#include <Application.h>
#include <Component.h>
#include <Variant.h>
#include <twEnums.h>

PANTRIO_COMPONENT("pnlMealPlans.MealTypeList", MealTypeList);

namespace {

// The default mark reads "True" or "False", and the quick find finds those words.
Panels::ListColumn mealTypeDefaultColumn()
{
    // "Default" is the column's key, "default_yn" the field it reads and 9143 its heading text.
    Panels::ListColumn column = Panels::ListColumns::text("Default", "default_yn", 9143);
    column.text = [](const QVariant& value) {
        return Vb::CBool(value) ? QStringLiteral("True") : QStringLiteral("False");
    };
    // Both 1 and -1 are listed because CBool takes either for true: a row holding 1 and a row
    // holding -1 both read "True", and 0 reads "False".
    column.namedValues = {0, 1, -1};
    return column;
}

Panels::ListPanel::Declaration mealTypeListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("MealTypeList");
    declaration.columns = {Panels::ListColumns::text("MealType", "Name", 9141),
                           mealTypeDefaultColumn()};
    // Names the first column by its key, not by its field "Name"; a renamed key must be changed
    // here too.
    declaration.defaultSortBy = QStringLiteral("MealType");
    declaration.emptyTextId = 2430;
    declaration.rowMenu = QStringLiteral("popMealType");
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::MealType;
    declaration.titleId = 4344;
    declaration.titleMenu = QStringLiteral("popMealTypeListTitle");
    declaration.helpContext = 2014;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

} // namespace

// The lambda fetches the collection when it is called, so building the panel needs no application
// yet. The component name repeats the one registered above, and the item type repeats the
// declaration's.
MealTypeList::MealTypeList(QWidget* parent)
    : MealCatalogueList(mealTypeListDeclaration(),
                        {[](TW3Lib::Application& application) { return application.MealTypes(); },
                         QStringLiteral("pnlMealPlans.MealTypeList"),
                         {9136, 9139, 9137, 9138, 9135}},
                        {QStringLiteral("MealType"), TW3Lib::twItemType::MealType,
                         QStringLiteral("FormAddMealType"), 7, true},
                        parent)
{
}
