// The cooking planner's commands: the target, the blocks (edit, move, done, take off, delete),
// the recipes of the plan (add, take off, open) and the enabling of the popup commands.
#include "LibraryContext.h"
#include "Parameters.h"
#include "PlannerTiming.h"
#include "RecipeCook.h"
#include "RecipeLineLink.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Nutrients.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Results.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

namespace {

constexpr qint32 kPlanPlannerTitle = 7623;
constexpr qint32 kPlanQuestionIcon = 32514;
constexpr qint32 kPlanSaveFailed = 7134;
constexpr qint32 kPlanConflicts = 7597;
// The value does not fit a positive qint32, so the cast makes it negative. MarkItemCompleted casts
// it back to quint32 for the block's colours, which restores the same bits.
constexpr qint32 kPlanButtonFace = qint32(0x8000000F);
constexpr qint32 kPlanApplicationWorkspace = qint32(0x8000000C);
constexpr int kPlanRecipeKind = 3;

// Turns a dialog value into the byte a recipe line stores, for days as well as minutes. Halves
// round to the even number, so 2.5 gives 2 and 3.5 gives 4, and the result is held to 0 to 255, so
// 300 gives 255 and -5 gives 0.
quint8 storedPlannerMinutes(const QVariant& value)
{
    const double rounded = Vb::roundHalfEven(Vb::Val(Vb::CStr(value)));
    // The limits must be applied before the cast: converting a double outside the range of quint8
    // is undefined in C++.
    return static_cast<quint8>(qBound(0.0, rounded, 255.0));
}

} // namespace

// ---- The selection ----------------------------------------------------------------------------

DayGroup* RecipeCook::selectedGroup()
{
    // A selected column wins; otherwise the column of the selected block is taken. The result is
    // null when neither is selected, so callers must test it.
    DayView* view = m_form.dvwPlan;
    if (DayGroup* group = view->SelectedGroup())
        return group;
    DayItem* block = view->SelectedItem();
    return block ? block->Group() : nullptr;
}

// Loads a fresh copy of the recipe whose id is held in the column's key. Without a column it falls
// back to the bound recipe, and it returns null when there is none either. The caller owns the
// copy, and changes to it reach the store only through Save.
std::unique_ptr<TW3Lib::Recipe> RecipeCook::recipeOf(DayGroup* group) const
{
    if (group)
        return loadRecipe(CookingPlan::recipeIdOf(group->Key()));
    return m_recipe ? loadRecipe(m_recipe->ID()) : nullptr;
}

// Searches the lines whose storing was declined. The list holds QPointers, which turn null when a
// line is destroyed, so each entry is tested before its key is read.
TW3Lib::RecipeItem* RecipeCook::unsavedLine(const QString& key) const
{
    for (const QPointer<TW3Lib::RecipeItem>& line : m_unsavedItems) {
        if (line && line->Key() == key)
            return line;
    }
    return nullptr;
}

// Resolves the selected block to the recipe line behind it. Callers test only the line: when it is
// set, the block and the column are set too, because the early return leaves all of them
// unresolved together.
RecipeCook::SelectedLine RecipeCook::selectedLine()
{
    SelectedLine selected;
    selected.block = m_form.dvwPlan->SelectedItem();
    selected.group = selectedGroup();
    if (!selected.block || !selected.group)
        return selected;
    selected.recipe = recipeOf(selected.group);
    // The line found here belongs to the copy in selected.recipe, so it stays valid only as long
    // as the SelectedLine that carries both.
    if (selected.recipe)
        selected.line = CookingPlan::lineOfTag(*selected.recipe, selected.block->Tag());
    // A line added here and not stored is missing from the fresh copy, so it is looked up by the
    // block's key instead. It belongs to one of m_unsavedRecipes, not to selected.recipe, and the
    // unsaved flag keeps callers from saving that copy for it.
    if (!selected.line) {
        selected.line = unsavedLine(selected.block->Key());
        selected.unsaved = selected.line != nullptr;
    }
    // A block standing for a whole sub-recipe has no timing to edit here, so it is reported
    // without a line, and editing or moving it does nothing.
    if (selected.line && selected.line->ItemType() == TW3Lib::twRecipeRecipe)
        selected.line = nullptr;
    return selected;
}

// ---- Storing after a question -----------------------------------------------------------------

bool RecipeCook::confirm(bool& warning, qint32 title, qint32 checkText)
{
    // A question already switched off counts as a yes, so callers go on to store without a dialog.
    if (!warning)
        return true;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Caption"), text(kPlanPlannerTitle));
    bag->Add(QStringLiteral("Title"), text(title));
    bag->Add(QStringLiteral("Return"), text(checkText));
    bag->Add(QStringLiteral("Value"), QVariant::fromValue<qint32>(1));
    bag->Add(QStringLiteral("Icon"), QVariant::fromValue<qint32>(kPlanQuestionIcon));
    // The panel can be destroyed while the form is open. The warning reference points into the
    // panel, so it must not be written until the guard has confirmed that the panel is still
    // there.
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormMsgBoxCheck"));
    if (!guard.alive() || !answered)
        return false;
    // An answer of 1 switches the question off for later calls, while 0 or a missing value keeps
    // it on. A cancelled form returns earlier and leaves the setting as it was.
    warning = Vb::CLng(OwnParameters()->valueOr(QStringLiteral("Value"), 0)) == 0;
    return true;
}

// A refused save is told: the block stays where the cook put it, the recipe as it was.
void RecipeCook::storeRecipe(TW3Lib::Recipe& recipe)
{
    if (recipe.Save() != TW3Lib::twRecordSuccess)
        services().tell(kPlanSaveFailed, Panels::PanelServices::Icon::Warning);
}

// ---- The target -------------------------------------------------------------------------------

void RecipeCook::ChangeDateRange()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield() || !m_recipe)
        return;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Date"), m_plan.target());
    bag->Add(QStringLiteral("Time"), m_plan.target().toString(QStringLiteral("HH:mm")));
    const bool answered = raiseForm(QStringLiteral("FormDateRange"), 0);
    if (!guard.alive() || !answered)
        return;
    bag = OwnParameters();
    // The target is worked out before the bag is cleared below, because the same bag carries the
    // form's answer and then the parameters for Refresh.
    const QDateTime target = PlannerTiming::targetOf(bag->valueOr(QStringLiteral("Date")).toDate(),
                                                     Vb::CStr(bag->valueOr("Time")));
    // The column keys are collected while the day view still shows the old plan, so that Refresh
    // can plan the same recipes again for the new target.
    QStringList keys;
    for (DayGroup* group : *m_form.dvwPlan->Groups())
        keys.append(group->Key());
    // The panel gives up ownership first, because Refresh binds a new recipe to m_recipe while it
    // still reads this one from the bag. Left in m_recipe, the object would be destroyed as soon
    // as it was replaced.
    auto* recipe = m_recipe.release();
    bag->Clear();
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe));
    bag->Add(QStringLiteral("Recipes"), keys);
    bag->Add(QStringLiteral("Target"), target);
    Refresh(bag);
    delete recipe; // Refresh bound a fresh copy of it
}

// ---- Editing, moving and completing blocks ----------------------------------------------------

void RecipeCook::replaceBlock(SelectedLine& selected)
{
    // Draws a changed line anew by removing its block and planning the line again in the same
    // column. The removal comes first so the column does not hold two blocks for one line, and the
    // block pointer is cleared because it must not be used afterwards. The caller makes sure that
    // line and column are set.
    DayView* view = m_form.dvwPlan;
    view->setRedraw(false);
    DayGroup* group = selected.group;
    group->Items()->Remove(selected.block->Key());
    selected.block = nullptr;
    m_plan.addLine(*selected.line, group);
    view->setRedraw(true);
}

// Hands the line's timing to a form, writes the answer back into the line and replaces its block.
// The line usually sits in a fresh copy of the recipe, so a change the cook declines to store
// shows on the day view but leaves the stored recipe untouched.
void RecipeCook::EditPlannerItem()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    SelectedLine selected = selectedLine();
    if (selected.line) {
        TW3Lib::RecipeItem& line = *selected.line;
        Parameters* bag = OwnParameters();
        bag->Clear();
        bag->Add(QStringLiteral("Item"), QVariant::fromValue<QObject*>(&line));
        bag->Add(QStringLiteral("PreparationID"), line.PreparationID());
        bag->Add(QStringLiteral("Days"), int(line.PreparationDays()));
        bag->Add(QStringLiteral("Time"), int(line.PreparationTime()));
        bag->Add(QStringLiteral("Ready"), int(line.ReadyInTime()));
        bag->Add(QStringLiteral("StartType"), line.StartTimeType());
        bag->Add(QStringLiteral("StartTime"), line.StartTime());
        bag->Add(QStringLiteral("HasReminder"), line.HasReminder());
        bag->Add(QStringLiteral("Reminder"), int(line.ReminderTime()));
        bag->Add(QStringLiteral("Color"), line.CalendarColor());
        const bool answered = raiseForm(QStringLiteral("FormCookingPlannerItem"), 1);
        if (!guard.alive())
            return;
        if (answered) {
            // Notes are left out here because this form is not given them; writing them would
            // replace the line's notes with an empty text.
            writePlannerValues(line, *OwnParameters(), false);
            replaceBlock(selected);
            // An unsaved line is neither asked about nor stored; its new values stay in the recipe
            // kept in memory. For the others confirm returns false both on a refusal and when the
            // panel is gone, hence the separate guard test that follows.
            if (!selected.unsaved && confirm(m_warnings.change, 7606, 7607) && guard.alive())
                storeRecipe(*selected.recipe);
            if (!guard.alive())
                return;
            // The question may just have been switched off, so the settings are written after it,
            // whether or not the change was stored.
            saveSettings();
        }
    }
    EnableCommands();
}

// Copies a form's answer into a line for the edit, ingredient and text commands. Values missing
// from the answer are replaced by defaults instead of leaving the line as it was, except for
// ShowInCookingPlanner and the notes.
void RecipeCook::writePlannerValues(TW3Lib::RecipeItem& line, Parameters& answer, bool withNotes)
{
    // Days count only for a line that has a preparation: with PreparationID 0, an answer of 3 days
    // is stored as 0. The id is read from the line, not from the answer, so it must be set before
    // this call.
    line.setPreparationDays(
        line.PreparationID() < 1 ? 0 : storedPlannerMinutes(answer.valueOr("Days")));
    line.setPreparationTime(storedPlannerMinutes(answer.valueOr("Time")));
    line.setReadyInTime(storedPlannerMinutes(answer.valueOr("Ready")));
    line.setStartTimeType(Vb::CLng(answer.valueOr(QStringLiteral("StartType"), 0)));
    line.setStartTime(answer.valueOr(QStringLiteral("StartTime"), QString()));
    line.setHasReminder(Vb::CBool(answer.valueOr(QStringLiteral("HasReminder"), false)));
    line.setReminderTime(Vb::CInt(answer.valueOr(QStringLiteral("Reminder"), 0)));
    line.setCalendarColor(
        Vb::CLng(answer.valueOr(QStringLiteral("Color"), PlannerTiming::kDefaultColour)));
    // Written only when the form returned it, because a default of false would take an edited line
    // off the plan.
    if (answer.contains(QStringLiteral("ShowInCookingPlanner")))
        line.setShowInCookingPlanner(Vb::CBool(answer.valueOr("ShowInCookingPlanner")));
    if (withNotes)
        line.setNotes(Vb::CStr(answer.valueOr(QStringLiteral("Notes"), QString())));
}

void RecipeCook::MovePlannerItem()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    SelectedLine selected = selectedLine();
    if (selected.line) {
        Parameters* bag = OwnParameters();
        bag->ClearAndAdd(QStringLiteral("Item"), QVariant::fromValue<QObject*>(selected.line));
        const bool answered = raiseForm(QStringLiteral("FormCookingPlannerMoveItem"), 1);
        if (!guard.alive())
            return;
        if (answered) {
            // A moved line starts at the hour the cook gave, whatever start type it had before.
            // Both values are set before replaceBlock, which places the new block from them.
            selected.line->setStartTimeType(PlannerTiming::FixedHour);
            selected.line->setStartTime(Vb::CStr(OwnParameters()->valueOr("Time", QString())));
            replaceBlock(selected);
            if (!selected.unsaved && confirm(m_warnings.change, 7606, 7607) && guard.alive())
                storeRecipe(*selected.recipe);
            if (!guard.alive())
                return;
            saveSettings();
        }
    }
    EnableCommands();
}

// Greys the block and clears its reminder so it no longer calls the cook. Nothing is written to
// the recipe line: the mark lives in this block alone and is not carried over when the block is
// replaced.
void RecipeCook::MarkItemCompleted()
{
    DayItem* block = m_form.dvwPlan->SelectedItem();
    if (!block)
        return;
    m_form.dvwPlan->setRedraw(false);
    block->setBackColor(quint32(kPlanButtonFace));
    block->setHoverColor(quint32(kPlanButtonFace));
    block->setForeColor(quint32(kPlanApplicationWorkspace));
    block->ClearReminder();
    m_form.dvwPlan->setRedraw(true);
}

// ---- Taking lines and recipes off the plan ----------------------------------------------------

void RecipeCook::RemovePlannerItem(bool deleteLine)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    DayItem* block = m_form.dvwPlan->SelectedItem();
    DayGroup* group = block ? block->Group() : nullptr;
    if (!block || !group) {
        EnableCommands();
        return;
    }
    // Unsaved lines are not searched here. A block without a line in the stored recipe therefore
    // goes without a question and without a save.
    std::unique_ptr<TW3Lib::Recipe> recipe = recipeOf(group);
    TW3Lib::RecipeItem* line = recipe ? CookingPlan::lineOfTag(*recipe, block->Tag()) : nullptr;
    // The keys are copied before the question is raised. Once the form has closed, the column and
    // block are looked up again by key, because the pointers may no longer be good.
    const QString groupKey = group->Key();
    const QString blockKey = block->Key();
    bool takeOff = true;
    if (line) {
        // The question comes first: a cancel leaves the block and the recipe as they were.
        const bool confirmed = deleteLine ? confirm(m_warnings.deleteLine, 7604, 7605)
                                          : confirm(m_warnings.remove, 7602, 7603);
        if (!guard.alive())
            return;
        // From here on the block goes only if the cook agreed and the save succeeded. A refusal or
        // a failed save keeps it, so the plan does not lose a line the recipe still has.
        takeOff = confirmed;
        if (confirmed) {
            // Deleting removes the line from the recipe itself, whereas taking it off clears its
            // planner flag and leaves it in the recipe.
            if (deleteLine)
                recipe->Items()->Remove(line->Key());
            else
                line->setShowInCookingPlanner(false);
            takeOff = recipe->Save() == TW3Lib::twRecordSuccess;
            if (!takeOff)
                services().tell(kPlanSaveFailed, Panels::PanelServices::Icon::Warning);
        }
        saveSettings();
    }
    if (takeOff) {
        DayView* view = m_form.dvwPlan;
        view->setRedraw(false);
        Platform::guardCommand("take the block off the plan", "it stays", [&] {
            view->Groups()->Item(QVariant(groupKey))->Items()->Remove(blockKey);
        });
        view->setRedraw(true);
    }
    EnableCommands();
}

void RecipeCook::RemovePlannerRecipe()
{
    // The last column cannot be taken off, so the plan keeps at least one recipe. Only the view
    // changes; the recipe itself is not touched, which is why no question is asked.
    DayView* view = m_form.dvwPlan;
    if (DayGroup* group = view->SelectedGroup(); group && view->Groups()->Count() > 1) {
        view->setRedraw(false);
        view->Groups()->Remove(QVariant(group->Key()));
        view->setRedraw(true);
    }
    EnableCommands();
}

// ---- Adding recipes ---------------------------------------------------------------------------

void RecipeCook::addRecipes(const std::vector<std::unique_ptr<TW3Lib::Recipe>>& recipes,
                            const QString& start)
{
    // Conflicts are gathered over the whole run and told in one message after drawing is back on,
    // one per line. An empty text from addRecipe means there was none.
    QStringList conflicts;
    DayView* view = m_form.dvwPlan;
    view->setRedraw(false);
    for (const std::unique_ptr<TW3Lib::Recipe>& recipe : recipes) {
        // Each recipe is guarded by itself, so that one that cannot be planned does not keep the
        // others off.
        Platform::guardCommand("add a recipe to the plan", "it stays off the plan", [&] {
            const QString conflict = m_plan.addRecipe(*recipe, PlannerTiming::FixedHour, start);
            if (!conflict.isEmpty())
                conflicts.append(conflict);
        });
    }
    view->setRedraw(true);
    if (!conflicts.isEmpty())
        services().tellText(text(kPlanConflicts) + QStringLiteral("\r\n\r\n") +
                            conflicts.join(QStringLiteral("\r\n")));
}

void RecipeCook::AddFavoriteRecipes()
{
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectFavorite"));
    if (!guard.alive())
        return;
    if (answered) {
        // Two rows make an hour, so row 27 gives 13. Rows 0 and 1 both give 0, which is taken as
        // no choice and replaced by the hour of the target: a target of 18:30 gives 18.
        int hour = m_form.dvwPlan->SelectedDay() / 2;
        if (hour == 0)
            hour = m_plan.target().time().hour();
        std::vector<std::unique_ptr<TW3Lib::Recipe>> recipes;
        for (const Parameter& chosen : *OwnParameters()) {
            // Entries of the answer that hold no recipe are skipped by the cast. A chosen
            // favourite serves only for its id; what gets planned is a copy loaded anew.
            if (auto* favourite = qobject_cast<TW3Lib::Recipe*>(chosen.Value().value<QObject*>()))
                if (std::unique_ptr<TW3Lib::Recipe> recipe = loadRecipe(favourite->ID()))
                    recipes.push_back(std::move(recipe));
        }
        // The hour is padded to two digits, so 9 becomes 09:00:00.
        addRecipes(recipes, QStringLiteral("%1:00:00").arg(hour, 2, 10, QLatin1Char('0')));
    }
    EnableCommands();
}

void RecipeCook::AddOtherRecipes()
{
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormFindRecipes"), 10);
    if (!guard.alive())
        return;
    if (answered) {
        // The ids of the chosen rows are read at once, then each recipe once.
        std::vector<std::unique_ptr<TW3Lib::Recipe>> recipes;
        for (qint32 id : Panels::basPanels::ChosenSearchIds(OwnParameters()))
            if (std::unique_ptr<TW3Lib::Recipe> recipe = loadRecipe(id))
                recipes.push_back(std::move(recipe));
        // These recipes start at the exact time of the target, minutes included, while favourites
        // start on a full hour.
        addRecipes(recipes, m_plan.target().toString(QStringLiteral("HH:mm:ss")));
    }
    EnableCommands();
}

// ---- Adding lines -----------------------------------------------------------------------------

void RecipeCook::keepUnsaved(std::unique_ptr<TW3Lib::Recipe> recipe, TW3Lib::RecipeItem* line)
{
    // The line belongs to the recipe, so the recipe must be kept for the line to stay alive.
    // Moving the unique_ptr does not move the recipe, and the line pointer stays valid. Each
    // declined line has its own copy of the recipe, so several for one recipe do not see each
    // other.
    m_unsavedItems.append(line);
    m_unsavedRecipes.push_back(std::move(recipe));
}

void RecipeCook::AddPlannerIngredient()
{
    // The ingredient line dialog of the recipe editor is asked for its answer; it hands back
    // the line's ingredient, amount and timing.
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    // With no column selected the line goes to the bound recipe, and no block is drawn for it
    // further down.
    DayGroup* group = m_form.dvwPlan->SelectedGroup();
    std::unique_ptr<TW3Lib::Recipe> recipe = recipeOf(group);
    if (!recipe) {
        services().tell(7592);
        return;
    }
    TW3Lib::Application* application = library().application();
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Ingredients"),
             QVariant::fromValue<QObject*>(application ? application->Ingredients() : nullptr));
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Recipe"));
    bag->Add(QStringLiteral("MeasureSystem"),
             application ? application->Options()->MeasureSystem() : 0);
    bag->Add(QStringLiteral("CustomMeasures"),
             application && application->Options()->CustomMeasures());
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    // Preset so that a line added from the planner is meant to appear on it; the form's answer can
    // still change it.
    bag->Add(QStringLiteral("ShowInCookingPlanner"), true);
    const bool answered = raiseForm(QStringLiteral("FormAddRecipeIngredient"), 0);
    if (!guard.alive())
        return;
    Parameters* answer = OwnParameters();
    QObject* ingredient = answered ? answer->valueOr("Ingredient").value<QObject*>() : nullptr;
    if (ingredient) {
        // The preparation is passed in here, before writePlannerValues runs, because that method
        // drops the days of a line without one.
        TW3Lib::RecipeItem* line = recipe->Items()->Add(
            TW3Lib::twRecipeIngredient, Vb::CLng(ingredient->property("ID")),
            answer->valueOr("Quantity"), Vb::CLng(answer->valueOr("UnitID", 0)),
            Vb::CLng(answer->valueOr("PreparationID", 0)));
        if (line) {
            line->setStartChange(true);
            // A failure to link the nutrients is kept to this step, so the line still gets its
            // timing, cost and block.
            Platform::guardCommand("link the line to its nutrients", "the line keeps its link",
                                   [&] {
                                       RecipeLineLink::writeNutrientLink(
                                           *line, Vb::CStr(answer->valueOr("NDBNo", QString())));
                                   });
            writePlannerValues(*line, *answer, true);
            line->setCost(Vb::Val(Vb::CStr(answer->valueOr("Cost", 0))));
            line->setStartChange(false);
            if (auto* food = qobject_cast<TW3Lib::Ingredient*>(ingredient)) {
                bool tried = false;
                Platform::guardCommand(
                    "learn the unit's measure", "the ingredient keeps its own",
                    [&] { RecipeLineLink::learnMeasure(*answer, *food, tried); });
            }
            if (application)
                application->Options()->setCustomMeasures(
                    Vb::CBool(answer->valueOr("CustomMeasures", false)));
            // The block is drawn before the question, so it stays on the plan whichever way the
            // cook answers. The answer decides only where the line lives on: in the stored recipe
            // or among the unsaved lines.
            m_form.dvwPlan->setRedraw(false);
            if (group)
                m_plan.addLine(*line, group);
            m_form.dvwPlan->setRedraw(true);
            const bool store = confirm(m_warnings.add, 7598, 7599);
            if (!guard.alive())
                return;
            if (store)
                storeRecipe(*recipe);
            else
                keepUnsaved(std::move(recipe), line);
            saveSettings();
        }
    }
    EnableCommands();
}

void RecipeCook::AddPlannerText()
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    DayGroup* group = m_form.dvwPlan->SelectedGroup();
    std::unique_ptr<TW3Lib::Recipe> recipe = recipeOf(group);
    if (!recipe) {
        services().tell(7592);
        return;
    }
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Header"), false);
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    bag->Add(QStringLiteral("ShowInCookingPlanner"), true);
    const bool answered = raiseForm(QStringLiteral("FormHeaderText"), 0);
    if (!guard.alive())
        return;
    if (answered) {
        Parameters* answer = OwnParameters();
        // A text line has no ingredient, quantity or unit, so these are passed as 0 or empty. The
        // preparation is given at once because the days written below depend on it.
        TW3Lib::RecipeItem* line = recipe->Items()->Add(
            TW3Lib::twRecipeText, 0, QVariant(), 0, Vb::CLng(answer->valueOr("PreparationID", 0)),
            Vb::CStr(answer->valueOr("Text", QString())));
        if (line) {
            line->setStartChange(true);
            writePlannerValues(*line, *answer, false);
            line->setStartChange(false);
            m_form.dvwPlan->setRedraw(false);
            if (group)
                m_plan.addLine(*line, group);
            m_form.dvwPlan->setRedraw(true);
            // Shares its switch with the question for ingredients: turning either off silences
            // both.
            const bool store = confirm(m_warnings.add, 7600, 7601);
            if (!guard.alive())
                return;
            if (store)
                storeRecipe(*recipe);
            else
                keepUnsaved(std::move(recipe), line);
            saveSettings();
        }
    }
    EnableCommands();
}

// ---- Leading to other panels ------------------------------------------------------------------

QObject* RecipeCook::handOver(std::unique_ptr<TW3Lib::Recipe> recipe)
{
    // The panel that is handed the recipe binds it; the planner keeps it alive for it.
    TW3Lib::Recipe* kept = recipe.release();
    // As a child of the panel the recipe is deleted by Qt along with it. It must have left its
    // unique_ptr before that, or it would have two owners and be deleted twice.
    if (kept)
        kept->setParent(this);
    return kept;
}

void RecipeCook::raiseRecipeTask(const QString& taskName)
{
    // Without a selected column the task is raised for the bound recipe, and nothing happens when
    // there is none.
    std::unique_ptr<TW3Lib::Recipe> recipe = recipeOf(m_form.dvwPlan->SelectedGroup());
    if (!recipe)
        return;
    QObject* shown = handOver(std::move(recipe));
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Object"), QVariant::fromValue<QObject*>(shown));
    bag->Add(QStringLiteral("Caller"), QVariant::fromValue<qint32>(kPlanRecipeKind));
    bag->Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeCook"));
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    emit Task(taskName, bag);
}

void RecipeCook::OpenPlannedRecipe()
{
    std::unique_ptr<TW3Lib::Recipe> recipe = recipeOf(m_form.dvwPlan->SelectedGroup());
    if (!recipe)
        return;
    // The task is looked up while the recipe is still held by the unique_ptr. A recipe type
    // without a task then returns early and the copy is freed, instead of staying with the panel.
    const QString task = Panels::basPanels::RecipeTask(recipe->RecipeType());
    if (task.isEmpty())
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"),
                                 QVariant::fromValue<QObject*>(handOver(std::move(recipe))));
    emit Task(task, OwnParameters());
}

void RecipeCook::ShowNutrients()
{
    std::unique_ptr<TW3Lib::Recipe> loaded = recipeOf(m_form.dvwPlan->SelectedGroup());
    if (!loaded)
        return;
    // The cast holds because handOver returns the very recipe it was given, and null was ruled out
    // above.
    auto* recipe = static_cast<TW3Lib::Recipe*>(handOver(std::move(loaded)));
    Parameters* bag = OwnParameters();
    bag->Clear();
    // In this task Parent is the recipe and the panel goes under ParentCtl, unlike
    // raiseRecipeTask, where Parent is the panel and the recipe goes under Object.
    bag->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(recipe));
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
    bag->Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeCook"));
    bag->Add(QStringLiteral("View"), QVariant::fromValue<qint16>(4));
    emit Help(QStringLiteral("NutritionInfo"), -1, recipe->Nutrients(), library().product());
    emit Task(QStringLiteral("TaskNutrientList"), bag);
}

void RecipeCook::ShowProperties()
{
    raiseRecipeTask(QStringLiteral("TaskProperties"));
}

void RecipeCook::ShowLinks()
{
    raiseRecipeTask(QStringLiteral("TaskLinks"));
}

// ---- Enabling ---------------------------------------------------------------------------------

void RecipeCook::EnableCommands()
{
    // Called at the end of the commands that change the plan, since blocks and columns may have
    // gone or lost their selection. Without a host menu there is nothing to enable.
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    DayView* view = m_form.dvwPlan;
    const bool block = view->SelectedItem() != nullptr;
    // A selected block also counts as a choice of its column, so the recipe commands are enabled
    // with it.
    const bool group = selectedGroup() != nullptr;
    const bool several = view->Groups()->Count() > 1;
    // With one column and one of its blocks selected, everything is enabled except
    // popRecipeCookRecipe_Remove, which needs a second column just as RemovePlannerRecipe does.
    const std::pair<const char*, bool> buttons[] = {
        {"popRecipeCookItem_Goto", block},
        {"popRecipeCookItem_Completed", block},
        {"popRecipeCookItem_Move", block},
        {"popRecipeCookItem_Remove", block},
        {"popRecipeCookItem_Delete", block},
        {"popRecipeCookRecipe_Goto", group},
        {"popRecipeCookRecipe_Nutrients", group},
        {"popRecipeCookRecipe_Properties", group},
        {"popRecipeCookRecipe_Links", group},
        {"popRecipeCookRecipe_AddItem", group},
        {"popRecipeCookRecipe_Remove", group && several},
    };
    for (const auto& [key, enabled] : buttons) {
        // A key the menu does not know is skipped, so a host menu may carry just some of these
        // buttons.
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(enabled);
    }
}
