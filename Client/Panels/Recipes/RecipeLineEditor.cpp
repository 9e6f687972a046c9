/*
 * Carries out the commands on a recipe's ingredient list: adding, editing, converting, removing
 * and moving its lines. A menu key or a button click leads to a method that, for adding and
 * editing, fills the bag of m_requests, asks for a dialog and reads the answer from the bag into a
 * RecipeLineValues. SaveRecipeItem turns those values into a new line or an update of the current
 * one, then marks the recipe changed and shows the pane view. After an answer of Gone a command
 * returns at once and leaves its members alone. Keys that are not for ingredient lines pass on to
 * the list, task and target helpers.
 */
#include "RecipeLineEditor.h"

#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecipeDetailsSettings.h"
#include "RecipeEditing.h"
#include "RecipeGrids.h"
#include "RecipeLineLink.h"
#include "RecipeListEditor.h"
#include "RecipeTargets.h"
#include "RecipeTasks.h"
#include "Swallowed.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <Conversion.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <KeyedActions.h>
#include <Nutrients.h>
#include <Preparation.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <Results.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QGuiApplication>
#include <exception>

using TW3Lib::RecipeItem;

namespace {

const QString kLineNutritionView = QStringLiteral("NutritionInfo");
const QString kLineLibraryName = QStringLiteral("pnlRecipes");
// The unit of servings, in which favourite and found recipes are added.
constexpr qint32 kLineServingsUnit = 118;
// Adding and editing share the dialogs FormAddRecipeIngredient and FormHeaderText; this mode and
// the contents of the bag are what tell the two uses apart.
constexpr qint32 kLineRecordAdd = 0;
constexpr qint32 kLineRecordEdit = 1;
// Goes to the recipe search in the argument where other dialogs get the add or edit mode.
constexpr qint32 kLineReturnSubset = 10;
constexpr qint16 kLineNoStatusIcon = -1;
// "The unit measure could not be stored with the ingredient."
constexpr qint32 kMeasureNotSaved = 7595;

// The variant is stored under the plain QObject* type, so a reader can take it out with
// value<QObject*>() without knowing the panel's class. It holds a bare pointer and owns nothing.
QVariant linePanelValue(QObject* panel)
{
    return QVariant::fromValue<QObject*>(panel);
}

// A number of the dialog's answer; a missing one is 0.
qint32 lineWholeOf(const Parameters& answer, const char* name)
{
    const QVariant value = answer.valueOr(QString::fromLatin1(name));
    // The blank test comes first, so a missing entry never reaches the conversion.
    return Vb::isBlank(value) ? 0 : Vb::CLng(value);
}

// Follows the same rule as the whole numbers: a cost the answer leaves out is read as 0.
double lineDoubleOf(const Parameters& answer, const char* name)
{
    const QVariant value = answer.valueOr(QString::fromLatin1(name));
    return Vb::isBlank(value) ? 0 : Vb::CDbl(value);
}

// A missing flag counts as off; the && keeps a blank value away from the conversion.
bool lineFlagOf(const Parameters& answer, const char* name)
{
    const QVariant value = answer.valueOr(QString::fromLatin1(name));
    return !Vb::isBlank(value) && Vb::CBool(value);
}

// A missing text becomes an empty string, so notes or a start time left out of the answer end up
// empty on the line.
QString lineTextOf(const Parameters& answer, const char* name)
{
    const QVariant value = answer.valueOr(QString::fromLatin1(name));
    return Vb::isBlank(value) ? QString() : Vb::CStr(value);
}

// The cooking planner's part of a line, as the line and text dialogs show it.
void addLineTiming(Parameters& bag, RecipeItem& line)
{
    TW3Lib::Preparation* preparation = line.Preparation();
    // An id of 0 stands for no preparation; updateLine and writeLineDetails treat each id below 1
    // that way when the answer comes back.
    bag.Add(QStringLiteral("PreparationID"), preparation ? preparation->ID() : 0);
    bag.Add(QStringLiteral("Days"), line.PreparationDays());
    bag.Add(QStringLiteral("Time"), line.PreparationTime());
    bag.Add(QStringLiteral("Ready"), line.ReadyInTime());
    bag.Add(QStringLiteral("StartType"), line.StartTimeType());
    bag.Add(QStringLiteral("StartTime"), line.StartTime());
    bag.Add(QStringLiteral("HasReminder"), line.HasReminder());
    bag.Add(QStringLiteral("Reminder"), line.ReminderTime());
    bag.Add(QStringLiteral("Color"), line.CalendarColor());
    bag.Add(QStringLiteral("ShowInCookingPlanner"), line.ShowInCookingPlanner());
}

// The counterpart of addLineTiming. The ten names must match on both sides: a name that differs
// reads as missing and quietly becomes 0, false or an empty text. Minutes are taken as they come,
// because writeLineDetails clamps them later.
void readLineTiming(const Parameters& answer, RecipeLineValues& values)
{
    values.preparationId = lineWholeOf(answer, "PreparationID");
    values.days = lineWholeOf(answer, "Days");
    values.time = lineWholeOf(answer, "Time");
    values.ready = lineWholeOf(answer, "Ready");
    values.startType = lineWholeOf(answer, "StartType");
    values.startTime = lineTextOf(answer, "StartTime");
    values.hasReminder = lineFlagOf(answer, "HasReminder");
    values.reminder = lineWholeOf(answer, "Reminder");
    values.color = lineWholeOf(answer, "Color");
    values.showInCookingPlanner = lineFlagOf(answer, "ShowInCookingPlanner");
}

} // namespace

// The list, task and target helpers all get a reference to the same m_requests, so they work with
// one set of requests. Members are built in the order of their declaration, not of this list, so
// m_requests should stay declared ahead of the helpers. m_tasks also receives this editor while it
// is still being built, so its constructor must not call back into it.
RecipeLineEditor::RecipeLineEditor(RecipeEditing& editing)
    : m_editing(editing), m_panel(editing.panel()), m_requests(editing),
      m_lists(std::make_unique<RecipeListEditor>(editing, m_requests)),
      m_tasks(std::make_unique<RecipeTasks>(editing, m_requests, *this)),
      m_targets(std::make_unique<RecipeTargets>(editing, m_requests))
{
    connectButtons();
}

// Defined here, where the helpers' headers are included, because a unique_ptr needs the complete
// type to delete its object.
RecipeLineEditor::~RecipeLineEditor() = default;

void RecipeLineEditor::connectButtons()
{
    // The lambdas below hold on to this pane by reference, so it has to outlive the connections.
    // Passing `this` as the context object ends the connections when the editor is destroyed.
    const RecipeDetailsForm::ListPane& items = m_editing.controls().items;
    connect(items.add, &kvcmctl1::FlatButton::Click, this,
            [this, &items] { showPopup(items, items.add, QStringLiteral("popRecipeDetailsAdd")); });
    connect(items.insert, &kvcmctl1::FlatButton::Click, this, [this, &items] {
        showPopup(items, items.insert, QStringLiteral("popRecipeDetailsInsert"));
    });
    connect(items.edit, &kvcmctl1::FlatButton::Click, this, &RecipeLineEditor::EditIngredientLine);
    connect(items.moveUp, &kvcmctl1::FlatButton::Click, this,
            [this, &items] { MoveGridRow(items.grid, -1); });
    connect(items.moveDown, &kvcmctl1::FlatButton::Click, this,
            [this, &items] { MoveGridRow(items.grid, +1); });
    connect(items.remove, &kvcmctl1::FlatButton::Click, this,
            &RecipeLineEditor::RemoveIngredientLines);
    connect(items.removeAll, &kvcmctl1::FlatButton::Click, this,
            &RecipeLineEditor::RemoveAllIngredientLines);
    m_lists->connectButtons(*this);
}

// A drop-down button's menu opens under the button.
void RecipeLineEditor::showPopup(const RecipeDetailsForm::ListPane& pane, const QObject* button,
                                 const QString& menu)
{
    // The position of a button counts from its parent widget, which is why the pane goes along
    // with the point. A button at y 100 that is 24 high opens its menu at y 124. An object that is
    // not a widget has no position and opens nothing.
    const auto* widget = qobject_cast<const QWidget*>(button);
    vbalCommandBar* bar = m_panel.services().hostMenu();
    if (!widget || !bar)
        return;
    Panels::basMenu::ShowPopupAt(pane.pane, bar, widget->x(), widget->y() + widget->height(), menu);
}

void RecipeLineEditor::bindRecipe(TW3Lib::Recipe* recipe)
{
    // Only the other lists need to be told: the ingredient commands fetch the recipe from
    // m_editing each time they run.
    m_lists->bindRecipe(recipe);
}

void RecipeLineEditor::EnableCommands()
{
    // The state of the ingredient buttons depends on there being a current line, so this has to
    // run again after lines are added, removed or converted.
    RecipeLineList::EnableSection(m_editing.controls().items, currentLine() != nullptr);
    m_lists->EnableCommands();
}

// ---- Keys ------------------------------------------------------------------------------------

bool RecipeLineEditor::run(const QString& key)
{
    try {
        // The || tries the handlers in order and stops at the first that takes the key, so later
        // ones are not asked. An exception also counts as taken: passing the key on after a
        // command has half run could start a second one.
        return runIngredientKey(key) || m_lists->run(key) || m_tasks->run(key) ||
               m_targets->run(key);
    } catch (const std::exception&) {
        // a command ends quietly at its first error
        return true;
    }
}

// The add and insert menus offer the same five commands, so the prefix is cut off and only sets
// the insert flag. For example, popRecipeDetailsInsert_Header leaves "Header" with insert true and
// calls EditHeaderText(true, true, true).
bool RecipeLineEditor::runIngredientKey(const QString& key)
{
    static const QString addPrefix = QStringLiteral("popRecipeDetailsAdd_");
    static const QString insertPrefix = QStringLiteral("popRecipeDetailsInsert_");
    const bool insert = key.startsWith(insertPrefix);
    if (insert || key.startsWith(addPrefix)) {
        return Panels::runKeyed(
            key.mid((insert ? insertPrefix : addPrefix).size()),
            {
                {"Ingredient", [this, insert] { AddIngredientLine(insert); }},
                {"Favorite", [this, insert] { AddFavoriteLines(insert); }},
                {"Other", [this, insert] { AddOtherRecipeLines(insert); }},
                {"Header", [this, insert] { EditHeaderText(true, true, insert); }},
                {"Text", [this, insert] { EditHeaderText(false, true, insert); }},
            });
    }
    // The item menu's keys are matched whole. The result tells run whether to offer the key to the
    // next helper.
    return Panels::runKeyed(
        key,
        {
            {"popRecipeDetailsItem_Edit", [this] { EditIngredientLine(); }},
            {"popRecipeDetailsItem_Remove", [this] { RemoveIngredientLines(); }},
            {"popRecipeDetailsItemConvert_Text", [this] { ConvertTo(TW3Lib::twRecipeText); }},
            {"popRecipeDetailsItemConvert_Header", [this] { ConvertTo(TW3Lib::twRecipeHeader); }},
        });
}

// ---- Adding lines ----------------------------------------------------------------------------

void RecipeLineEditor::AddIngredientLine(bool insert)
{
    // Requests share one bag, so it is emptied first; otherwise entries of an earlier dialog would
    // travel along with this one.
    Parameters& bag = m_requests.clearedBag();
    TW3Lib::Application* application = m_panel.library().application();
    bag.Add(QStringLiteral("Ingredients"),
            QVariant::fromValue<QObject*>(application ? application->Ingredients() : nullptr));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Recipe"));
    bag.Add(QStringLiteral("MeasureSystem"), m_editing.settings().measureSystem());
    bag.Add(QStringLiteral("CustomMeasures"), m_editing.settings().customMeasures());
    bag.Add(QStringLiteral("Parent"), linePanelValue(&m_panel));
    const RecipeRequests::Answer answer =
        m_requests.ask(QStringLiteral("FormAddRecipeIngredient"), kLineRecordAdd);
    // Gone is tested first, and the || then skips yield, so nothing more is asked of m_requests in
    // that case. A false from yield ends the command in the same way.
    if (answer == RecipeRequests::Answer::Gone || !m_requests.yield())
        return;
    // The answer comes back through the bag, so it is fetched anew after the dialog instead of
    // using the earlier reference, and it can be null.
    Parameters* returned = m_requests.bag();
    if (answer == RecipeRequests::Answer::Cancelled || !returned) {
        redrawLines();
        return;
    }
    // An entry that is missing or is no Ingredient gives null here, and then no line is written.
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(
        returned->valueOr(QStringLiteral("Ingredient")).value<QObject*>());
    if (ingredient) {
        RecipeLineValues values;
        values.itemType = TW3Lib::twRecipeIngredient;
        values.item = ingredient;
        values.insert = insert;
        readIngredientAnswer(*returned, values);
        // Learnt first: the line is weighed by its ingredient's measures as it is written.
        learnMeasure(*returned, ingredient);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        vbalGrid* grid = m_editing.controls().items.grid;
        // Drawing stays off while the line is written, and Refresh comes before it is turned on
        // again, so the half-written state is not painted.
        grid->setRedraw(false);
        SaveRecipeItem(values);
        grid->Refresh();
        grid->setRedraw(true);
        QGuiApplication::restoreOverrideCursor();
        // The choice made in the dialog is kept in the settings, which pass it to the next
        // ingredient dialog as its CustomMeasures entry.
        m_editing.settings().setCustomMeasures(lineFlagOf(*returned, "CustomMeasures"));
        // SaveRecipeItem has made the new line the current one, so the nutrition view shows the
        // line just added.
        showNutrientsOf(currentLine());
    }
    m_editing.markChanged();
    EnableCommands();
}

// Shared by adding and editing an ingredient line. The quantity is passed on as the dialog gave
// it, without lineDoubleOf, so a blank one is not turned into 0 here. The item, its type and the
// add and insert flags are left to the caller.
void RecipeLineEditor::readIngredientAnswer(Parameters& answer, RecipeLineValues& values) const
{
    readLineTiming(answer, values);
    values.quantity = answer.valueOr(QStringLiteral("Quantity"));
    values.unitId = lineWholeOf(answer, "UnitID");
    values.nutrientLink = lineTextOf(answer, "NDBNo");
    values.notes = lineTextOf(answer, "Notes");
    values.cost = lineDoubleOf(answer, "Cost");
}

// What the user said one of the chosen unit weighs becomes a measure of the ingredient, stored
// at once; true when it was. Each step skips its own errors; a failed store is told in the
// status bar.
bool RecipeLineEditor::learnMeasure(Parameters& answer, TW3Lib::Ingredient* ingredient)
{
    if (!ingredient)
        return false;
    // Separates two kinds of false: with `tried` still false there was no measure to store and
    // nothing is said, while with `tried` true the store failed and the status bar tells so.
    bool tried = false;
    try {
        if (RecipeLineLink::learnMeasure(answer, *ingredient, tried))
            return true;
    } catch (const std::exception&) {
        // An exception means an attempt was under way, so it is reported like a failed store
        // instead of ending the command; the line itself is still saved.
        tried = true;
    }
    if (tried)
        emit m_panel.Stat(m_requests.text(kMeasureNotSaved), kLineNoStatusIcon);
    return false;
}

void RecipeLineEditor::AddFavoriteLines(bool insert)
{
    if (!m_requests.yield())
        return;
    m_requests.clearedBag();
    const RecipeRequests::Answer answer = m_requests.ask(QStringLiteral("FormSelectFavorite"));
    if (answer == RecipeRequests::Answer::Gone)
        return;
    Parameters* returned = m_requests.bag();
    if (answer == RecipeRequests::Answer::Cancelled || !returned) {
        redrawLines();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    vbalGrid* grid = m_editing.controls().items.grid;
    grid->setRedraw(false);
    // The bag is the panel's: each line added may not change it, so the recipes are taken first.
    QList<QObject*> recipes;
    // Positions in the bag count from 1, so the loop includes Count() itself.
    for (int position = 1; position <= returned->Count(); ++position)
        recipes << returned->Item(position).Value().value<QObject*>();
    // Each save makes its new line the current one, so after the loop the last recipe added is
    // current.
    for (QObject* recipe : recipes)
        addSubRecipeLine(recipe, insert);
    grid->Refresh();
    grid->setRedraw(true);
    QGuiApplication::restoreOverrideCursor();
    m_editing.markChanged();
    EnableCommands();
}

void RecipeLineEditor::AddOtherRecipeLines(bool insert)
{
    if (!m_requests.yield())
        return;
    m_requests.clearedBag();
    const RecipeRequests::Answer answer =
        m_requests.ask(QStringLiteral("FormFindRecipes"), kLineReturnSubset);
    if (answer == RecipeRequests::Answer::Gone)
        return;
    Parameters* returned = m_requests.bag();
    if (answer == RecipeRequests::Answer::Cancelled || !returned) {
        redrawLines();
        return;
    }
    // The search hands back ids rather than objects, so each recipe has to be loaded before a line
    // can be made from it.
    const QList<qint32> ids = Panels::basPanels::ChosenSearchIds(returned);
    TW3Lib::Application* application = m_panel.library().application();
    if (!ids.isEmpty() && application) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        vbalGrid* grid = m_editing.controls().items.grid;
        grid->setRedraw(false);
        for (qint32 id : ids) {
            // The loaded recipe is owned by this loop and freed at the end of each turn. That
            // works because SaveRecipeItem gives a new line only the record's id, not the pointer.
            // An id that loads nothing is skipped, and the others still come in.
            std::unique_ptr<QObject> recipe(application->GetItem(TW3Lib::twItemType::Recipe, id));
            if (recipe)
                addSubRecipeLine(recipe.get(), insert);
        }
        grid->Refresh();
        grid->setRedraw(true);
        QGuiApplication::restoreOverrideCursor();
    }
    m_editing.markChanged();
    EnableCommands();
}

// Builds the line for one serving of the recipe. The recipe's preparation time becomes the line's
// time and its cooking time the line's ready-in time, both in minutes. The values keep a bare
// pointer to the recipe, so it must live until they are saved.
RecipeLineValues RecipeLineEditor::subRecipeLine(TW3Lib::Recipe& recipe)
{
    RecipeLineValues values;
    values.itemType = TW3Lib::twRecipeRecipe;
    values.item = &recipe;
    values.quantity = 1;
    values.unitId = kLineServingsUnit;
    values.time = RecipeRequests::minutesOf(recipe.PreparationTime());
    values.ready = RecipeRequests::minutesOf(recipe.CookingTime());
    return values;
}

// Found and favourite recipes come in as sub-recipe lines that the cooking planner leaves out.
void RecipeLineEditor::addSubRecipeLine(QObject* recipe, bool insert)
{
    // The cast also gives null for an object that is not a recipe, so such an entry of the answer
    // is passed over.
    auto* subRecipe = qobject_cast<TW3Lib::Recipe*>(recipe);
    if (!subRecipe)
        return;
    RecipeLineValues values = subRecipeLine(*subRecipe);
    values.insert = insert;
    SaveRecipeItem(values);
}

// For the menu commands, which have nothing left to do afterwards. EditIngredientLine uses the
// form with a result, because it goes on working once the dialog has closed.
void RecipeLineEditor::EditHeaderText(bool header, bool add, bool insert)
{
    (void)editHeaderText(header, add, insert);
}

// Returns false only when yield fails or the answer is Gone, and the caller must then stop. A
// cancelled dialog returns true, since the caller can safely carry on.
bool RecipeLineEditor::editHeaderText(bool header, bool add, bool insert)
{
    if (!m_requests.yield())
        return false;
    Parameters& bag = m_requests.clearedBag();
    bag.Add(QStringLiteral("Header"), header);
    bag.Add(QStringLiteral("Parent"), linePanelValue(&m_panel));
    RecipeItem* line = currentLine();
    // The old text goes along only for an edit; a new header or text line is sent without one,
    // even when another line is selected.
    if (line && !add)
        bag.Add(QStringLiteral("Text"), line->Text());
    // A new text line starts from the timing of the selected one.
    if (line && line->ItemType() == TW3Lib::twRecipeText)
        addLineTiming(bag, *line);
    const RecipeRequests::Answer answer =
        m_requests.ask(QStringLiteral("FormHeaderText"), add ? kLineRecordAdd : kLineRecordEdit);
    if (answer == RecipeRequests::Answer::Gone)
        return false;
    Parameters* returned = m_requests.bag();
    if (answer == RecipeRequests::Answer::Cancelled || !returned)
        return true;
    RecipeLineValues values;
    // With add false, SaveRecipeItem changes the current line instead of creating one.
    values.add = add;
    values.itemType = header ? TW3Lib::twRecipeHeader : TW3Lib::twRecipeText;
    values.quantity = 1;
    values.text = lineTextOf(*returned, "Text");
    values.insert = insert;
    // The timing of the answer is read for text lines only; a header keeps the values that a new
    // RecipeLineValues starts with.
    if (!header)
        readLineTiming(*returned, values);
    vbalGrid* grid = m_editing.controls().items.grid;
    grid->setRedraw(false);
    SaveRecipeItem(values);
    grid->setRedraw(true);
    m_editing.markChanged();
    EnableCommands();
    return true;
}

// ---- Storing a line --------------------------------------------------------------------------

void RecipeLineEditor::SaveRecipeItem(const RecipeLineValues& values)
{
    // The common end of the commands that add or edit a line. Without a recipe or its items there
    // is nowhere to store the line, and the values are dropped.
    TW3Lib::Recipe* recipe = m_editing.recipe();
    IngredientLinesGrid* lines = m_editing.ingredientLines();
    if (!recipe || !recipe->Items())
        return;
    RecipeItem* line = currentLine();
    // An edit that finds no current line becomes an add, so the values the user entered are not
    // lost.
    if (values.add || !line) {
        auto* record = qobject_cast<TW3Lib::Record*>(values.item);
        // The flag is raised just for the call of Add, so that it applies to this line alone; left
        // on, it would also count for lines added later.
        lines->setInsertPending(values.insert);
        // Text and header lines carry no record, so they are added with the id 0.
        line = recipe->Items()->Add(values.itemType, record ? record->ID() : 0, values.quantity,
                                    values.unitId, values.preparationId, values.text);
        lines->setInsertPending(false);
        lines->setCurrentLine(line);
    } else {
        updateLine(*line, values);
    }
    // Add may return no line, and then there is nothing to write the details to.
    if (line)
        writeLineDetails(*line, values);
    m_editing.markChanged();
    // Comes after the details are written, so the pane view is shown from the complete line.
    m_tasks->ShowPaneView(m_editing.paneView(), false);
}

// The line keeps its kind; an ingredient or sub-recipe line keeps its name as its text.
void RecipeLineEditor::updateLine(RecipeItem& line, const RecipeLineValues& values)
{
    TW3Lib::Application* application = m_panel.library().application();
    // Opens a change that writeLineDetails closes with setStartChange(false). SaveRecipeItem calls
    // the two one after the other; calling this method alone would leave the change open.
    line.setStartChange(true);
    if (line.IsEdible()) {
        // The line owns the record it names: giving it that same record back would let the
        // line drop it while reading it.
        if (values.item && values.item != line.Item())
            line.setItem(values.item);
        line.setQuantity(values.quantity);
        // The unit fetched here belongs to this block and is freed at its end, so setUnit has to
        // take what it needs during the call. An id that finds nothing gives the line a null unit.
        std::unique_ptr<QObject> unit(
            application ? application->GetItem(TW3Lib::twItemType::Conversion, values.unitId)
                        : nullptr);
        line.setUnit(qobject_cast<TW3Lib::Conversion*>(unit.get()));
    } else {
        line.setText(values.text);
    }
    // Headers have no preparation, so only their text is updated.
    if (line.ItemType() == TW3Lib::twRecipeHeader)
        return;
    // An id below 1 means no preparation. With 0 nothing is looked up and null goes to the line,
    // which removes the preparation it had before.
    std::unique_ptr<QObject> preparation(
        values.preparationId >= 1 && application
            ? application->GetItem(TW3Lib::twItemType::Preparation, values.preparationId)
            : nullptr);
    line.setPreparation(qobject_cast<TW3Lib::Preparation*>(preparation.get()));
}

// Writes what new and updated lines have in common, so a field added to RecipeLineValues for both
// cases belongs here.
void RecipeLineEditor::writeLineDetails(RecipeItem& line, const RecipeLineValues& values)
{
    if (line.ItemType() == TW3Lib::twRecipeIngredient) {
        // Guarded on its own, so an error in the link cannot keep the times, notes and cost below
        // from being stored.
        Platform::guardCommand(
            "link the line to its nutrients", "the rest of the line is written without the link",
            [&] { RecipeLineLink::writeNutrientLink(line, values.nutrientLink); });
    }
    // Days count only together with a preparation: an answer with 3 days but preparation id 0
    // stores 0 days.
    line.setPreparationDays(values.preparationId < 1 ? 0 : static_cast<quint8>(values.days));
    line.setPreparationTime(RecipeRequests::clampedMinutes(values.time, "a preparation time"));
    line.setReadyInTime(RecipeRequests::clampedMinutes(values.ready, "a ready-in time"));
    line.setStartTimeType(values.startType);
    line.setStartTime(values.startTime);
    line.setHasReminder(values.hasReminder);
    line.setReminderTime(static_cast<qint16>(values.reminder));
    line.setCalendarColor(values.color);
    line.setShowInCookingPlanner(values.showInCookingPlanner);
    line.setNotes(values.notes);
    line.setCost(values.cost);
    // Has to stay last, so that all the setters above fall within the change that updateLine
    // opened.
    line.setStartChange(false);
}

// ---- Editing and removing ingredient lines -----------------------------------------------

void RecipeLineEditor::EditIngredientLine()
{
    RecipeItem* line = currentLine();
    // A current line alone is not enough: a row must be selected too, and rows count from 1. The
    // kind of the line then decides which dialog opens.
    if (line && m_editing.controls().items.grid->SelectedRow() >= 1) {
        bool alive = true;
        switch (line->ItemType()) {
        case TW3Lib::twRecipeRecipe:
            alive = editSubRecipeLine(*line);
            break;
        case TW3Lib::twRecipeIngredient:
            alive = editIngredientLine(*line);
            break;
        default:
            alive = editHeaderText(line->ItemType() == TW3Lib::twRecipeHeader, false, false);
            break;
        }
        // False means that nothing of the panel may be used any more, so the pane view and the
        // closing yield are both skipped.
        if (!alive)
            return;
        // A cancelled dialog gets here too, because the edit methods answer true for it.
        m_tasks->ShowPaneView(m_editing.paneView(), false);
    }
    (void)m_requests.yield();
}

bool RecipeLineEditor::editSubRecipeLine(RecipeItem& line)
{
    Parameters& bag = m_requests.clearedBag();
    TW3Lib::Conversion* unit = line.Unit();
    TW3Lib::Preparation* preparation = line.Preparation();
    // The name is sent but not read back, as a sub-recipe line keeps its name when it is updated.
    bag.Add(QStringLiteral("Name"), line.Text());
    bag.Add(QStringLiteral("Quantity"), line.Quantity());
    bag.Add(QStringLiteral("UnitID"), unit ? unit->ID() : 0);
    bag.Add(QStringLiteral("Notes"), line.Notes());
    bag.Add(QStringLiteral("PreparationID"), preparation ? preparation->ID() : 0);
    addLineTiming(bag, line);
    bag.Remove(QStringLiteral("PreparationID")); // sent once, before the timing
    bag.Add(QStringLiteral("Parent"), linePanelValue(&m_panel));
    // The line may be deleted while the dialog is open; the QPointer then turns null, and the
    // answer is dropped instead of being written to a dead object.
    QPointer<RecipeItem> edited = &line;
    const RecipeRequests::Answer outcome =
        m_requests.ask(QStringLiteral("FormEditRecipe"), kLineRecordEdit);
    // A cancelled dialog or a deleted line returns true, so the caller goes on; only Gone returns
    // false.
    if (outcome != RecipeRequests::Answer::Confirmed || !edited)
        return outcome != RecipeRequests::Answer::Gone;
    Parameters& answer = *m_requests.bag();
    RecipeLineValues values;
    values.add = false;
    values.itemType = TW3Lib::twRecipeRecipe;
    // The line's own record goes back in unchanged. updateLine sees the same pointer and leaves
    // the item alone, so only the quantity, the unit and the details change.
    values.item = edited->Item();
    readLineTiming(answer, values);
    values.quantity = answer.valueOr(QStringLiteral("Quantity"));
    values.unitId = lineWholeOf(answer, "UnitID");
    values.notes = lineTextOf(answer, "Notes");
    SaveRecipeItem(values);
    showNutrientsOf(edited);
    return true;
}

bool RecipeLineEditor::editIngredientLine(RecipeItem& line)
{
    Parameters& bag = m_requests.clearedBag();
    // Null when the line's item is no Ingredient; the Fluid entry below is then false.
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(line.Item());
    TW3Lib::Conversion* unit = line.Unit();
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    bag.Add(QStringLiteral("Item"), QVariant::fromValue<QObject*>(&line));
    addLineTiming(bag, line);
    bag.Add(QStringLiteral("Quantity"), line.Quantity());
    bag.Add(QStringLiteral("UnitID"), unit ? unit->ID() : 0);
    bag.Add(QStringLiteral("Cost"), line.Cost());
    bag.Add(QStringLiteral("Notes"), line.Notes());
    bag.Add(QStringLiteral("Fluid"), ingredient ? ingredient->IsFluid() : false);
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Recipe"));
    bag.Add(QStringLiteral("MeasureSystem"), m_editing.settings().measureSystem());
    bag.Add(QStringLiteral("CustomMeasures"), m_editing.settings().customMeasures());
    bag.Add(QStringLiteral("Parent"), linePanelValue(&m_panel));
    QPointer<RecipeItem> edited = &line;
    const RecipeRequests::Answer outcome =
        m_requests.ask(QStringLiteral("FormAddRecipeIngredient"), kLineRecordEdit);
    if (outcome != RecipeRequests::Answer::Confirmed || !edited)
        return outcome != RecipeRequests::Answer::Gone;
    Parameters& answer = *m_requests.bag();
    // The user may have picked another ingredient than the line had; updateLine then gives the
    // line the new one.
    auto* chosen = qobject_cast<TW3Lib::Ingredient*>(
        answer.valueOr(QStringLiteral("Ingredient")).value<QObject*>());
    RecipeLineValues values;
    values.add = false;
    values.itemType = TW3Lib::twRecipeIngredient;
    values.item = chosen;
    readIngredientAnswer(answer, values);
    // The result is kept because the line has to be told of a new measure, which can only happen
    // after it has been saved below.
    const bool learnt = learnMeasure(answer, chosen);
    SaveRecipeItem(values);
    // The pointer is tested again because SaveRecipeItem has run since the last test.
    if (learnt && edited) {
        // A weight learnt for the unit the line had already leaves the line as it was.
        edited->measuresChanged();
        m_editing.ingredientLines()->WriteLine(false, edited);
    }
    m_editing.settings().setCustomMeasures(lineFlagOf(answer, "CustomMeasures"));
    showNutrientsOf(edited);
    return true;
}

void RecipeLineEditor::RemoveIngredientLines()
{
    vbalGrid* grid = m_editing.controls().items.grid;
    RecipeItem* line = currentLine();
    const int selected = grid->SelectionCount();
    bool confirmed = false;
    // A single line is named in the question. With several, the message depends on how many rows
    // there are: 2 of 3 selected asks 7194, while 3 of 3 asks 7195, the same question as removing
    // all lines.
    if (selected == 1 && line)
        confirmed = m_requests.confirm(7193, line->Text());
    else
        confirmed = m_requests.confirm(selected == grid->Rows() ? 7195 : 7194);
    // Read after the question has been answered, so the lines are taken from the recipe that is
    // open at that moment.
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!confirmed || !recipe)
        return;
    RecipeLineList::RemoveSelectedRows(grid, recipe->Items());
    // Rows count from 1, so 0 stands for no row. This comes before EnableCommands, which looks at
    // the current line and should not find one that has just been removed.
    m_editing.ingredientLines()->SelectionChange(0, 0);
    m_editing.markChanged();
    m_tasks->ShowPaneView(m_editing.paneView(), false);
    EnableCommands();
}

void RecipeLineEditor::RemoveAllIngredientLines()
{
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!m_requests.confirm(7195) || !recipe)
        return;
    // Takes the whole list whatever is selected, and then goes through the same closing steps as
    // removing the selected lines.
    RecipeLineList::RemoveAllRows(m_editing.controls().items.grid, recipe->Items());
    m_editing.ingredientLines()->SelectionChange(0, 0);
    m_editing.markChanged();
    m_tasks->ShowPaneView(m_editing.paneView(), false);
    EnableCommands();
}

void RecipeLineEditor::ConvertTo(qint32 itemType)
{
    RecipeItem* line = currentLine();
    if (!line || m_editing.controls().items.grid->SelectedRow() < 1)
        return;
    // A refused conversion leaves before the recipe is marked changed, and the user is told with a
    // warning.
    if (!line->ConvertTo(itemType)) {
        (void)m_requests.tell(7562, Platform::MessageRequest::Icon::Warning);
        return;
    }
    // The grid holds its own copy of what a line shows, so the row is written again after the line
    // changes its kind.
    m_editing.ingredientLines()->WriteLine(false, line);
    m_editing.markChanged();
    EnableCommands();
}

// ---- Moving rows -------------------------------------------------------------------------

// Every step goes on after an error of the one before: the rows and the lines end up in the
// same order whatever failed.
void RecipeLineEditor::MoveGridRow(vbalGrid* grid, int direction)
{
    const int row = grid->SelectedRow();
    const int target = row + direction;
    // Stops when no row is selected or the row is already at the edge. In a grid of 5 rows, moving
    // row 1 up gives the target 0 and moving row 5 down gives 6, and neither changes anything.
    if (row <= 0 || target < 1 || target > grid->Rows())
        return;
    // Each step is guarded separately, so an error in one still lets the code reach
    // setRedraw(true) and the renumbering.
    const auto step = [](const char* what, auto&& work) {
        Platform::guardCommand(what, "the next step of the move goes on", work);
    };
    grid->setRedraw(false);
    step("swap the rows' cells", [&] {
        // Swaps the text, the item data, the icon and the font of each cell. The values of the
        // moved row are saved before they are overwritten, and both fonts are copied into locals
        // because setCellFont takes a pointer.
        for (int column = 1; column <= grid->ColumnCount(); ++column) {
            const QVariant text = grid->CellText(row, column);
            const qint32 data = grid->CellItemData(row, column);
            const int icon = grid->CellIcon(row, column);
            const QFont font = grid->CellFont(row, column);
            const QFont targetFont = grid->CellFont(target, column);
            grid->setCellText(row, column, grid->CellText(target, column));
            grid->setCellItemData(row, column, grid->CellItemData(target, column));
            grid->setCellIcon(row, column, grid->CellIcon(target, column));
            grid->setCellFont(row, column, &targetFont);
            grid->setCellText(target, column, text);
            grid->setCellItemData(target, column, data);
            grid->setCellIcon(target, column, icon);
            grid->setCellFont(target, column, &font);
        }
    });
    // The swap moved the contents but not the row heights, so both rows are measured again.
    step("size the swapped rows", [&] {
        RecipeGrids::SizeGridRow(grid, row);
        RecipeGrids::SizeGridRow(grid, target);
    });
    grid->setRedraw(true);
    // Until here only cells have changed places; this step carries the new order over to the
    // recipe's lines, so it has to follow the swap.
    step("renumber the lines", [&] { RecipeGrids::RenumberItems(linesOfGrid(grid), grid); });
    // The selection follows the moved line, so repeated clicks keep moving it: row 3 goes to 2,
    // and the next click takes it to 1.
    grid->ClearSelection();
    grid->setSelectedRow(target);
    m_editing.markChanged();
    step("show the pane view", [&] { m_tasks->ShowPaneView(m_editing.paneView(), false); });
    EnableCommands();
}

// Finds the collection behind a grid by comparing pointers. MoveGridRow takes the grid as a
// parameter, so one that is not the ingredient grid is looked up by the list helper.
TW3Lib::RecordCollectionBase* RecipeLineEditor::linesOfGrid(vbalGrid* grid) const
{
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!recipe)
        return nullptr;
    if (grid == m_editing.controls().items.grid)
        return recipe->Items();
    return m_lists->linesOfGrid(grid);
}

// ---- Helpers -----------------------------------------------------------------------------

void RecipeLineEditor::redrawLines()
{
    // Used after a cancelled dialog, when no line has changed and the grid only needs painting
    // again.
    vbalGrid* grid = m_editing.controls().items.grid;
    grid->setRedraw(false);
    grid->Refresh();
    grid->setRedraw(true);
}

// An open nutrition view of the help pane follows the line.
void RecipeLineEditor::showNutrientsOf(RecipeItem* line)
{
    // Without a line no signal goes out, so the view keeps what it shows.
    if (line)
        emit m_panel.Help(kLineNutritionView, -1, line->Nutrients(), kLineLibraryName);
}

// The ingredient grid keeps the current line, and no copy is held here. It can be null, and saving
// a new line changes it, so callers should ask again rather than hold on to an earlier result.
RecipeItem* RecipeLineEditor::currentLine() const
{
    return m_editing.ingredientLines()->currentLine();
}
