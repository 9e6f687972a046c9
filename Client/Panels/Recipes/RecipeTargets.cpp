/*
 * Adds a stored recipe to other records and tells the user how it went. Each command first gets
 * the recipe from m_requests; the menu, list and plan commands then let pickTarget raise a dialog
 * and load the chosen record, which the command owns until it ends. A helper adds the lines and
 * saves, turning a refusal or an exception into -1, and reportSaved turns that status into a
 * status line or a warning. Dialog answers travel in the one bag of m_requests, so they must be
 * read before it is cleared again. The cookbook command picks no record and hands the recipe to a
 * wizard that outlives the call.
 */
#include "RecipeTargets.h"

#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecipeDetailsSteps.h"
#include "RecipeEditing.h"
#include "RecipeRequests.h"

#include <Aisle.h>
#include <Application.h>
#include <BarMenu.h>
#include <BarMenuItems.h>
#include <Component.h>
#include <Conversion.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <KeyedActions.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <Recipe.h>
#include <RecipeIngredient.h>
#include <RecipeIngredients.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>
#include <ShoppingListRecipes.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QPointer>

using Icon = Platform::MessageRequest::Icon;
using Platform::Component;

namespace {

// Text numbers. kTargetsNotStored goes to storedRecipe together with one of the two save-first
// texts, the second of them for the shopping list.
constexpr qint32 kTargetsNotStored = 7104;
constexpr qint32 kTargetsSaveFirst = 7586;
constexpr qint32 kTargetsSaveFirstForList = 7296;
constexpr qint32 kTargetsAddFailed = 7132;
constexpr qint32 kTargetsOnMenu = 7140;
constexpr qint32 kTargetsAlreadyOnMenu = 7142;
constexpr qint32 kTargetsOnMealPlan = 7141;
constexpr qint32 kTargetsOnList = 7295;
constexpr qint32 kTargetsListFailed = 8197;
constexpr qint32 kTargetsServing = 9212;
constexpr qint32 kTargetsNoWizard = 9297;
constexpr qint32 kTargetsWizardFailed = 31515;
constexpr qint16 kTargetsSavedIcon = 64;
constexpr int kDetailsFirst = 0;
constexpr int kDetailsCheapest = 1;

} // namespace

// Only references are kept, so the editing object, its panel and the requests must all outlive
// this object.
RecipeTargets::RecipeTargets(RecipeEditing& editing, RecipeRequests& requests)
    : m_editing(editing), m_panel(editing.panel()), m_requests(requests)
{
}

// The table is built on every call because its actions capture this object.
bool RecipeTargets::run(const QString& key)
{
    return Panels::runKeyed(
        key, {
                 {"popRecipeDetailsWork_AddMenu", [this] { AddRecipeToBarMenu(); }},
                 {"popRecipeDetailsWork_AddShopList", [this] { AddRecipeToShoppingList(); }},
                 {"popRecipeDetailsWork_AddMealPlan", [this] { AddRecipeToMealPlan(); }},
                 {"popRecipeDetailsWork_AddCookbook", [this] { AddRecipeToCookbook(); }},
             });
}

// Stop ends the command without a message. Missing means an id was confirmed but no record came
// back; the commands let it run on, their cast of the null pointer fails, and the resulting -1
// shows the failure text.
RecipeTargets::Pick RecipeTargets::pickTarget(const QString& form, int kind, const char* idName,
                                              std::unique_ptr<QObject>& target)
{
    // Cleared before the dialog opens, since an id left from an earlier dialog would otherwise
    // pass for this one's answer.
    m_requests.clearedBag();
    // Any answer but Confirmed stops here, before the panel or the bag is used again.
    if (m_requests.ask(form) != RecipeRequests::Answer::Confirmed)
        return Pick::Stop;
    // A dialog that answered nothing (its library is missing) counts as cancelled.
    const QVariant id = m_requests.bag()->valueOr(QLatin1String(idName));
    // An id the dialog did not return reads as an invalid value, which is told apart from a
    // returned id of 0.
    if (!id.isValid())
        return Pick::Stop;
    TW3Lib::Application* application = m_panel.library().application();
    if (application)
        target.reset(application->GetItem(kind, Vb::CLng(id)));
    return target ? Pick::Chosen : Pick::Missing;
}

// The success text goes to the status line and does not interrupt the user; the failure text is
// shown as a warning message.
void RecipeTargets::reportSaved(qint32 status, qint32 savedText, qint32 failedText)
{
    if (status == TW3Lib::twRecordSuccess)
        emit m_panel.Stat(m_requests.text(savedText), kTargetsSavedIcon);
    else
        m_requests.message(failedText, Icon::Warning);
}

// ---- Bar menu --------------------------------------------------------------------------------

void RecipeTargets::AddRecipeToBarMenu()
{
    // A return inside the lambda leaves the whole command, as nothing follows the guard.
    Platform::guardCommand("AddRecipeToBarMenu", "the command ends where it failed", [&] {
        TW3Lib::Recipe* recipe = m_requests.storedRecipe(kTargetsNotStored, kTargetsSaveFirst);
        if (!recipe)
            return;
        // The menu needs only the number, so it is copied before the dialog and the recipe object
        // is not used after it.
        const qint32 recipeId = recipe->ID();
        std::unique_ptr<QObject> menu;
        const Pick pick = pickTarget(QStringLiteral("FormSelectBarMenu"),
                                     TW3Lib::twItemType::BarMenu, "BarMenuID", menu);
        if (pick == Pick::Stop)
            return;
        bool alreadyListed = false;
        // The cast gives null for a missing record and for one of another type, and both become
        // status -1.
        auto* barMenu = qobject_cast<TW3Lib::BarMenu*>(menu.get());
        const qint32 status = barMenu ? addToBarMenu(*barMenu, recipeId, alreadyListed) : -1;
        // Tested before the status: addToBarMenu also answers success for a recipe that was
        // already there, and the user should not read that it was added.
        if (alreadyListed)
            emit m_panel.Stat(m_requests.text(kTargetsAlreadyOnMenu), kTargetsSavedIcon);
        else
            reportSaved(status, kTargetsOnMenu, kTargetsAddFailed);
    });
}

// A recipe the menu lists already keeps its line: adding it again would reset the line's
// price and servings.
qint32 RecipeTargets::addToBarMenu(TW3Lib::BarMenu& menu, qint32 recipeId, bool& alreadyListed)
{
    try {
        TW3Lib::BarMenuItems* lines = menu.Items();
        // Exists answers the position of the line, which item() takes; 0 or less means the menu
        // has no such line.
        const qint32 listed = lines->Exists(TW3Lib::twBarMenuRecipe, recipeId);
        // A line marked for deletion does not count as listed, so the recipe is added again
        // instead of being reported as present.
        if (listed > 0 && !lines->item(listed)->ToDelete()) {
            alreadyListed = true;
            return TW3Lib::twRecordSuccess;
        }
        if (!lines->Add(TW3Lib::twBarMenuRecipe, QString(), recipeId, 0, 0, 0, QString()))
            return -1;
        return menu.Save();
    } catch (const std::exception&) {
        // A menu that cannot take the line is a failed save.
        return -1;
    }
}

// ---- Shopping list ---------------------------------------------------------------------------

void RecipeTargets::AddRecipeToShoppingList()
{
    Platform::guardCommand("AddRecipeToShoppingList", "the command ends where it failed", [&] {
        TW3Lib::Recipe* recipe =
            m_requests.storedRecipe(kTargetsNotStored, kTargetsSaveFirstForList);
        if (!recipe)
            return;
        // The list needs the recipe's ingredients and not only its id, so the object must survive
        // the dialog. The QPointer turns null if the recipe is destroyed meanwhile, and the
        // command then stops silently.
        const QPointer<TW3Lib::Recipe> shown(recipe);
        std::unique_ptr<QObject> list;
        const Pick pick = pickTarget(QStringLiteral("FormSelectShoppingList"),
                                     TW3Lib::twItemType::ShoppingList, "ShoppingListID", list);
        if (pick == Pick::Stop || !shown)
            return;
        auto* shoppingList = qobject_cast<TW3Lib::ShoppingList*>(list.get());
        const qint32 status = shoppingList ? addToShoppingList(*shoppingList, *shown) : -1;
        reportSaved(status, kTargetsOnList, kTargetsListFailed);
    });
}

// Enters the recipe itself, then a line for each of its ingredients, and saves once at the end. A
// refusal or an exception on the way skips Save, and the caller drops its list object with
// whatever was added to it.
qint32 RecipeTargets::addToShoppingList(TW3Lib::ShoppingList& list, TW3Lib::Recipe& recipe)
{
    // Made outside the try block, so it lasts until the method returns, on the failure paths too.
    const RecipeDetailsSteps::BusyPointer busy;
    try {
        if (!list.Recipes()->Add(recipe.ID(), 1, QString()))
            return -1;
        TW3Lib::RecipeIngredients* ingredients = recipe.Ingredients();
        // The collection counts from 1: with a Count of 3 the loop reads items 1, 2 and 3. Items
        // that are not recipe ingredients are passed over.
        for (int index = 1; ingredients && index <= ingredients->Count(); ++index)
            if (auto* line = qobject_cast<TW3Lib::RecipeIngredient*>(ingredients->Item(index)))
                addShoppingLine(*list.Ingredients(), *line);
        return list.Save();
    } catch (const std::exception&) {
        return -1;
    }
}

// One shopping line per recipe ingredient, with the measure of the line's unit and the aisle
// of the ingredient's supplier when these exist.
void RecipeTargets::addShoppingLine(TW3Lib::ShoppingListIngredients& lines,
                                    TW3Lib::RecipeIngredient& line)
{
    // A line that has no ingredient gives no shopping line, and the loop in addToShoppingList goes
    // on with the next.
    TW3Lib::Ingredient* ingredient = line.Ingredient();
    if (!ingredient)
        return;
    // A line without a unit uses 0, both to look for a measure and in the shopping line.
    const qint32 unitId = line.Unit() ? line.Unit()->ID() : 0;
    // These values are passed on unchanged when the ingredient has no measure for the unit: weight
    // and actual unit -1, cost 0.
    double weight = -1.0;
    qint32 actualUnit = -1;
    double cost = 0;
    if (TW3Lib::IngredientMeasure* measure = ingredient->Measures()->ItemByUnitID(unitId)) {
        weight = measure->Weight();
        actualUnit = measure->ActualUnit() ? measure->ActualUnit()->ID() : -1;
        cost = measure->Cost();
    }
    TW3Lib::Application* application = m_panel.library().application();
    double quantity = application ? application->ConvertToDecimal(line.Quantity(), 2) : 0;
    // A quantity that converts to 0, or cannot be converted because there is no application, is
    // entered as 1, while 2.5 stays 2.5.
    if (quantity == 0)
        quantity = 1;
    // The supplier is asked for with kDetailsCheapest, and with kDetailsFirst only when that gives
    // none. Without either the line is still added, with a null supplier and aisle.
    auto* supplier = qobject_cast<TW3Lib::Supplier*>(ingredient->GetSupplier(kDetailsCheapest));
    if (!supplier)
        supplier = qobject_cast<TW3Lib::Supplier*>(ingredient->GetSupplier(kDetailsFirst));
    TW3Lib::Aisle* aisle = nullptr;
    if (supplier) {
        // The aisle is kept in the supplier's entry for this ingredient, so a supplier without
        // such an entry leaves it null.
        if (TW3Lib::SupplierIngredient* entry =
                supplier->Ingredients()->ItemByIngredientID(ingredient->ID()))
            aisle = entry->Aisle();
    }
    // Cost and quantity are passed side by side, not multiplied: a measure cost of 2 and a
    // quantity of 3 go in as 2 and 3, not as 6.
    lines.Add(ingredient, cost, quantity, unitId, supplier, aisle, QVariant(), weight, actualUnit,
              false, false);
}

// ---- Meal plan -------------------------------------------------------------------------------

void RecipeTargets::AddRecipeToMealPlan()
{
    Platform::guardCommand("AddRecipeToMealPlan", "the command ends where it failed", [&] {
        TW3Lib::Recipe* recipe = m_requests.storedRecipe(kTargetsNotStored, kTargetsSaveFirst);
        if (!recipe)
            return;
        // As with the bar menu, the number is all that is needed once the dialog has closed.
        const qint32 recipeId = recipe->ID();
        std::unique_ptr<QObject> plan;
        const Pick pick = pickTarget(QStringLiteral("FormSelectCourse"),
                                     TW3Lib::twItemType::MealPlan, "MealPlanID", plan);
        if (pick == Pick::Stop)
            return;
        auto* mealPlan = qobject_cast<TW3Lib::MealPlan*>(plan.get());
        const qint32 status = mealPlan ? addToMealPlan(*mealPlan, recipeId) : -1;
        reportSaved(status, kTargetsOnMealPlan, kTargetsAddFailed);
    });
}

// The item takes the plan's own servings, not the recipe's.
qint32 RecipeTargets::addToMealPlan(TW3Lib::MealPlan& plan, qint32 recipeId)
{
    try {
        // This is the bag the course dialog filled: beside the plan's id, which pickTarget used,
        // it may hold the meal type and course. Nothing between the two methods clears it, and
        // that must stay so. A missing id is taken as 0.
        const Parameters& picked = *m_requests.bag();
        if (!plan.Items()->Add(Vb::CLng(picked.valueOr(QStringLiteral("MealTypeID"), 0)),
                               Vb::CLng(picked.valueOr(QStringLiteral("CourseID"), 0)),
                               TW3Lib::twMealPlanRecipe, recipeId, plan.Servings(), 0,
                               QStringLiteral("1 ") + m_requests.text(kTargetsServing), QString(),
                               0))
            return -1;
        return plan.Save();
    } catch (const std::exception&) {
        return -1;
    }
}

// ---- Cookbook --------------------------------------------------------------------------------

void RecipeTargets::AddRecipeToCookbook()
{
    // Has its own try block instead of guardCommand, so that an exception ends in a message about
    // the wizard.
    try {
        // The answer serves only as a test here; the wizard is given the recipe that m_editing
        // holds.
        if (!m_requests.storedRecipe(kTargetsNotStored, kTargetsSaveFirst))
            return;
        if (!Component::canCreate(QStringLiteral("kvptwcbk.Wizard"))) {
            m_requests.message(kTargetsWizardFailed, Icon::Warning);
            return;
        }
        // The wizard runs on its own, past this call: the program keeps it.
        QObject* wizard =
            Component::create(QStringLiteral("kvptwcbk.Wizard"), QCoreApplication::instance());
        // Creation can still give null after canCreate agreed, and that case has its own text.
        if (!wizard) {
            m_requests.message(kTargetsNoWizard, Icon::Information);
            return;
        }
        // Application, language and recipe are set before LoadMe, so they are in place when the
        // wizard starts.
        Component::setProperty(wizard, QStringLiteral("Application"),
                               QVariant::fromValue<QObject*>(m_panel.library().application()));
        Component::setProperty(wizard, QStringLiteral("Language"),
                               QVariant::fromValue<QObject*>(m_panel.library().helper()));
        Component::setProperty(wizard, QStringLiteral("Item"),
                               QVariant::fromValue<QObject*>(m_editing.recipe()));
        Component::call(wizard, QStringLiteral("LoadMe"));
    } catch (const std::exception&) {
        m_requests.message(kTargetsWizardFailed, Icon::Warning);
    }
}
