/*
 * Carries out the menu and task pane commands on the recipe being edited, from nutrition, cost and
 * price to scaling, pictures and jumps to other records. run finds a key in a table and calls the
 * method for it. The methods fill the one bag of m_requests, emit Help or Task or raise a dialog,
 * and read the answers from the same bag, so a nested question overwrites what was put there
 * before. Signals and dialogs can end the panel or the recipe, hence the checks before members are
 * used again. Favourites arrive as a sequence of start, items and end, and the grid does not draw
 * in between.
 */
#include "RecipeTasks.h"

#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecipeDetailsSettings.h"
#include "RecipeEditing.h"
#include "RecipeLineEditor.h"
#include "RecipeListEditor.h"
#include "RecipeRequests.h"
#include "Swallowed.h"

#include <Application.h>
#include <Component.h>
#include <Conversion.h>
#include <File.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <Libraries.h>
#include <LifeGuard.h>
#include <Nutrients.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <RecipeTechnique.h>
#include <ScrollBox.h>
#include <Technique.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <exception>
#include <functional>
#include <memory>

using Icon = Platform::MessageRequest::Icon;

namespace {

const QString kTaskLibrary = QStringLiteral("pnlRecipes");
const QString kTaskNutrition = QStringLiteral("NutritionInfo");
const QString kTaskGenericList = QStringLiteral("GenericList");
constexpr qint32 kQuestionIcon = 32514;
constexpr qint16 kTaskNoIcon = -1;
// Pending edits are saved first when the user agrees.
constexpr qint32 kTasksSaveFirst = 7586;
constexpr int kScaleWizard = 11;

// Stores the pointer as a plain QObject*, whatever the object's class, so that receivers can read
// all entries the same way. The bag does not own the object.
QVariant taskObjectValue(QObject* object)
{
    return QVariant::fromValue<QObject*>(object);
}

// An empty picture box answers an empty pixmap.
bool holdsPicture(const QVariant& picture)
{
    // A pixmap or an image can be a valid value and still be empty, so these two types are asked
    // themselves. Any other value counts as a picture when it is valid, which an empty QVariant is
    // not.
    if (picture.metaType() == QMetaType::fromType<QPixmap>())
        return !picture.value<QPixmap>().isNull();
    if (picture.metaType() == QMetaType::fromType<QImage>())
        return !picture.value<QImage>().isNull();
    return picture.isValid();
}

// Symbol and number format come from the program's default locale.
QString taskCurrencyText(double amount)
{
    return QLocale().toCurrencyString(amount);
}

} // namespace

// Only references are kept: the editing object, its panel, the line editor and the requests must
// outlive this object.
RecipeTasks::RecipeTasks(RecipeEditing& editing, RecipeRequests& requests, RecipeLineEditor& editor)
    : m_editing(editing), m_panel(editing.panel()), m_editor(editor), m_requests(requests)
{
}

bool RecipeTasks::run(const QString& key)
{
    using Task = std::function<void(RecipeTasks&)>;
    // The table is made once and shared by all instances, so its actions take the object as an
    // argument instead of capturing it. Methods without parameters are entered directly; the
    // others are wrapped to fix their arguments.
    static const QHash<QString, Task> tasks{
        {QStringLiteral("popRecipeDetailsTitle_Switch"),
         [](RecipeTasks& each) { each.ShowPaneView(1, false); }},
        {QStringLiteral("popRecipeDetailsTitle_Conversion"),
         [](RecipeTasks& each) { each.ShowPaneView(2, false); }},
        {QStringLiteral("popRecipeDetailsTitle_Nutrition"),
         [](RecipeTasks& each) { each.ShowPaneView(3, true); }},
        {QStringLiteral("popRecipeDetailsPicture_Library"), &RecipeTasks::SelectLibraryPicture},
        {QStringLiteral("popRecipeDetailsMoreTasks_Scale"), &RecipeTasks::ScaleRecipe},
        {QStringLiteral("popRecipeDetailsMoreTasks_CalcCost"), &RecipeTasks::CalculateRecipeCost},
        {QStringLiteral("popRecipeDetailsMoreTasks_CalcProfit"),
         &RecipeTasks::CalculateRecipePrice},
        {QStringLiteral("popRecipeDetailsTechnique_Details"), &RecipeTasks::OpenTechnique},
        {QStringLiteral("popRecipeDetailsItem_Details"), &RecipeTasks::OpenItemDetails},
        {QStringLiteral("popRecipeDetailsItem_Ingredients"),
         &RecipeTasks::ViewSubRecipeIngredients},
        {QStringLiteral("itmNutrients"), [](RecipeTasks& each) { each.ShowNutrients(false); }},
        {QStringLiteral("itmProperties"), &RecipeTasks::ShowProperties},
        {QStringLiteral("itmLinks"), &RecipeTasks::ShowLinks},
        {QStringLiteral("itmGallery"), &RecipeTasks::OpenIngredientGallery}};
    const auto task = tasks.constFind(key);
    if (task == tasks.constEnd())
        return false;
    // The true that follows says that the key is known, not that the task succeeded: a task may
    // have stopped early.
    task.value()(*this);
    return true;
}

// The panel name put under "Previous" in the bags handed to other panels.
QVariant RecipeTasks::previous() const
{
    return QStringLiteral("pnlRecipes_RecipeDetails");
}

// ---- Nutrition, properties and links -------------------------------------------------------

void RecipeTasks::OpenIngredientGallery()
{
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!recipe) {
        m_requests.message(7592, Icon::Information);
        return;
    }
    Parameters& bag = m_requests.clearedBag();
    bag.Add(QStringLiteral("Recipe"), taskObjectValue(recipe));
    bag.Add(QStringLiteral("Previous"), previous());
    emit m_panel.Help(QStringLiteral("IngredientGallery"), -1, &bag, kTaskLibrary);
}

// Answers true when the nutrients were shown and an invalid value when it stopped early. The ready
// flag is cleared first and set only at the very end, so each early return leaves it off.
QVariant RecipeTasks::ShowNutrients(bool calculate)
{
    m_editing.setNutrientsReady(false);
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!recipe)
        return QVariant();
    try {
        recipe->setName(m_editing.controls().name->text().trimmed());
        recipe->setServes(Vb::Val(m_editing.controls().serves->text()));
        // Without a request to calculate and without changed items the present figures are shown
        // as they are.
        if (calculate || recipe->Items()->IsChanged()) {
            bool recalculate = true;
            RecipeDetailsSettings& settings = m_editing.settings();
            // The user is asked only before custom figures are lost: the origin must be custom,
            // the warning switched on and the figures not all zero. Custom figures that are all
            // zero are replaced without a question.
            if (recipe->NutrientOrigin() == TW3Lib::twOriginCustom &&
                settings.isOn(RecipeDetailsSettings::NutrientsWarning) &&
                !recipe->Nutrients()->IsZero()) {
                bool ticked = false;
                const Prompt prompt = askWithCheckBox(7271, 7272, 7273, 1, false, ticked);
                // The panel went away during the question, so nothing of it may be used from here
                // on.
                if (prompt == Prompt::Gone)
                    return QVariant();
                // Cancelling keeps the custom figures but does not end the method: they are still
                // shown below.
                recalculate = prompt == Prompt::Confirmed;
                // A ticked box switches the warning off for later calls.
                if (recalculate)
                    settings.setOn(RecipeDetailsSettings::NutrientsWarning, !ticked);
            }
            if (recalculate) {
                recipe->Nutrients()->setIsSilent(true);
                // The figures stop counting as custom before the calculation replaces them.
                recipe->setNutrientOrigin(TW3Lib::twOriginNone);
                recipe->CalculateNutrients();
                recipe->Nutrients()->setIsSilent(false);
                m_editing.markChanged();
            }
        }
        // Filled only now, because the question above uses the same bag and would have cleared
        // these entries.
        Parameters& bag = m_requests.clearedBag();
        bag.Add(QStringLiteral("Parent"), taskObjectValue(recipe));
        bag.Add(QStringLiteral("ParentCtl"), taskObjectValue(&m_panel));
        bag.Add(QStringLiteral("Previous"), previous());
        bag.Add(QStringLiteral("View"), 4);
        // Both signals can end the panel, so the guard is asked after each of them before the bag
        // or the ready flag is used.
        const Platform::LifeGuard guard(&m_panel);
        emit m_panel.Help(kTaskNutrition, -1, recipe->Nutrients(), kTaskLibrary);
        if (!guard.alive())
            return QVariant();
        emit m_panel.Task(QStringLiteral("TaskNutrientList"), m_requests.bag());
        if (!guard.alive())
            return QVariant();
    } catch (const std::exception&) {
        // An exception ends like any other early stop, with the ready flag still off.
        return QVariant();
    }
    m_editing.setNutrientsReady(true);
    return true;
}

void RecipeTasks::ShowProperties()
{
    showRecordTask(QStringLiteral("TaskProperties"));
}

void RecipeTasks::ShowLinks()
{
    showRecordTask(QStringLiteral("TaskLinks"));
}

// The user properties and links panels take the recipe with the name typed so far.
void RecipeTasks::showRecordTask(const QString& task)
{
    TW3Lib::Recipe* recipe = m_editing.recipe();
    if (!recipe)
        return;
    recipe->setName(m_editing.controls().name->text().trimmed());
    Parameters& bag = m_requests.clearedBag();
    bag.Add(QStringLiteral("Object"), taskObjectValue(recipe));
    bag.Add(QStringLiteral("Caller"), static_cast<int>(TW3Lib::twItemType::Recipe));
    bag.Add(QStringLiteral("Previous"), previous());
    bag.Add(QStringLiteral("Parent"), taskObjectValue(&m_panel));
    // Last step of the method, so nothing is used after the signal and no guard is needed.
    emit m_panel.Task(task, &bag);
}

// Raises the message dialog with a check box; caption, title and checkBox are text numbers and
// startValue is the box's first state. ticked is written only when the answer is Confirmed, so
// callers give it a value beforehand.
RecipeTasks::Prompt RecipeTasks::askWithCheckBox(qint32 caption, qint32 title, qint32 checkBox,
                                                 qint32 startValue, bool hideCancel, bool& ticked)
{
    // Clears the shared bag: a caller must not keep entries there across this question.
    Parameters& bag = m_requests.clearedBag();
    bag.Add(QStringLiteral("Caption"), m_requests.text(caption));
    bag.Add(QStringLiteral("Title"), m_requests.text(title));
    bag.Add(QStringLiteral("Return"), m_requests.text(checkBox));
    bag.Add(QStringLiteral("Value"), startValue);
    bag.Add(QStringLiteral("Icon"), kQuestionIcon);
    if (hideCancel)
        bag.Add(QStringLiteral("HideCancel"), true);
    const RecipeRequests::Answer answer = m_requests.ask(QStringLiteral("FormMsgBoxCheck"));
    // Returned before the bag is read, as it may be gone with the panel.
    if (answer == RecipeRequests::Answer::Gone)
        return Prompt::Gone;
    if (answer == RecipeRequests::Answer::Cancelled)
        return Prompt::Cancelled;
    const QVariant value = m_requests.bag()->valueOr(QStringLiteral("Value"));
    // A missing or blank value counts as not ticked; any number but 0, such as 1 or -1, counts as
    // ticked.
    ticked = !Vb::isBlank(value) && Vb::CLng(value) != 0;
    return Prompt::Confirmed;
}

// ---- Favourites from the help pane ---------------------------------------------------------

void RecipeTasks::FavoritesAddStarted(qint32 itemType, bool*)
{
    emit m_panel.Stat(m_requests.text(itemType == TW3Lib::twIngredient ? 8153 : 8155), kTaskNoIcon);
    // Drawing stays off until FavoritesAddEnded, so a start must be followed by its end or the
    // grid is left not drawing.
    m_editing.controls().items.grid->setRedraw(false);
}

void RecipeTasks::FavoritesItemAdded(qint32 itemType, qint32 itemId)
{
    Platform::guardLoadStep("add a favourite",
                            "only this favourite is lost; the list goes on with the next", [&] {
                                // Each favourite has its own guarded step, so a failure does not
                                // keep FavoritesAddEnded from switching the drawing on again.
                                if (itemType == TW3Lib::twIngredient)
                                    addFavoriteIngredient(itemId);
                                else if (itemType == TW3Lib::twRecipe)
                                    addFavoriteRecipe(itemId);
                                // other kinds give no line
                            });
}

// An ingredient comes in its default measure (else its first one) with that measure's cost.
void RecipeTasks::addFavoriteIngredient(qint32 itemId)
{
    TW3Lib::Application* application = m_panel.library().application();
    // The ingredient is loaded for this call and freed on return. A missing record or one of
    // another type adds no line.
    std::unique_ptr<QObject> record(
        application ? application->GetItem(TW3Lib::twItemType::Ingredient, itemId) : nullptr);
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(record.get());
    if (!ingredient)
        return;
    RecipeLineValues values;
    values.itemType = TW3Lib::twRecipeIngredient;
    values.item = ingredient;
    values.quantity = 1;
    // Stays -1, and the cost keeps its initial value, when the ingredient has no measures.
    values.unitId = -1;
    TW3Lib::IngredientMeasures* measures = ingredient->Measures();
    if (measures && measures->Count() > 0) {
        // Measures count from 1, and the Count test above makes sure that item 1 can be asked for
        // when no default is set.
        TW3Lib::IngredientMeasure* measure = measures->Default();
        if (!measure)
            measure = measures->item(1);
        if (measure) {
            values.unitId = measure->Unit() ? measure->Unit()->ID() : -1;
            values.cost = measure->Cost();
        }
    }
    values.nutrientLink = ingredient->NutrientNo();
    values.showInCookingPlanner = true;
    m_editor.SaveRecipeItem(values);
}

void RecipeTasks::addFavoriteRecipe(qint32 itemId)
{
    TW3Lib::Application* application = m_panel.library().application();
    std::unique_ptr<QObject> record(
        application ? application->GetItem(TW3Lib::twItemType::Recipe, itemId) : nullptr);
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(record.get());
    if (!recipe)
        return;
    // The sub-recipe's values come from the line editor's own helper; only the planner flag is set
    // here.
    RecipeLineValues values = RecipeLineEditor::subRecipeLine(*recipe);
    values.showInCookingPlanner = true; // a dropped favourite shows in the cooking planner
    m_editor.SaveRecipeItem(values);
}

void RecipeTasks::FavoritesAddEnded(qint32 itemType)
{
    // The grid is refreshed while its drawing is still off and then switched on, after the whole
    // batch is in.
    vbalGrid* grid = m_editing.controls().items.grid;
    grid->Refresh();
    grid->setRedraw(true);
    emit m_panel.Stat(m_requests.text(itemType == TW3Lib::twIngredient ? 8154 : 8156), kTaskNoIcon);
    // Marked once for the batch, whether or not a favourite was really added.
    m_editing.markChanged();
}

// ---- Cost and price --------------------------------------------------------------------------

void RecipeTasks::CalculateRecipeCost()
{
    // Without a stored recipe the command ends here; the two numbers are the texts storedRecipe
    // uses to say so and to offer saving first.
    TW3Lib::Recipe* recipe = m_requests.storedRecipe(7588, kTasksSaveFirst);
    if (!recipe)
        return;
    recipe->setCost(recipe->CalculateCost());
    m_editing.controls().cost->setText(taskCurrencyText(recipe->Cost()));
    RecipeDetailsSettings& settings = m_editing.settings();
    bool ticked = false;
    // The cost decides what follows. A cost other than 0 leads to the question about the price and
    // perhaps to the price dialog; a cost of 0 leads to a notice that can be switched off.
    if (recipe->Cost() != 0) {
        if (settings.isOn(RecipeDetailsSettings::CalcPriceWarning)) {
            const Prompt prompt = askWithCheckBox(7013, 7283, 7284, 0, false, ticked);
            if (prompt == Prompt::Gone)
                return;
            // Cancelling switches CalcPriceShow off and leaves the warning as it was.
            if (prompt == Prompt::Cancelled) {
                settings.setOn(RecipeDetailsSettings::CalcPriceShow, false);
                return;
            }
            // With the box ticked, the next calculation skips the question and goes by
            // CalcPriceShow alone.
            settings.setOn(RecipeDetailsSettings::CalcPriceWarning, !ticked);
        }
        if (settings.isOn(RecipeDetailsSettings::CalcPriceShow))
            CalculateRecipePrice();
        return;
    }
    if (!settings.isOn(RecipeDetailsSettings::CalcCostsWarning))
        return;
    // The dialog comes without a Cancel button here. The setting is touched only after a confirmed
    // answer, so a panel that is gone is left alone.
    if (askWithCheckBox(7012, 7276, 7277, 0, true, ticked) == Prompt::Confirmed)
        settings.setOn(RecipeDetailsSettings::CalcCostsWarning, !ticked);
}

void RecipeTasks::CalculateRecipePrice()
{
    TW3Lib::Recipe* recipe = m_requests.storedRecipe(7589, kTasksSaveFirst);
    if (!recipe)
        return;
    // The dialog may outlast the recipe; the pointer then turns null and no price is written.
    QPointer<TW3Lib::Recipe> priced = recipe;
    m_requests.clearedBag().Add(QStringLiteral("Cost"), recipe->Cost());
    // The dialog runs first and the recipe is tested after it, so the order of the two conditions
    // matters.
    if (m_requests.ask(QStringLiteral("FormRecipeProfit"), 0) !=
            RecipeRequests::Answer::Confirmed ||
        !priced)
        return;
    const QVariant profit = m_requests.bag()->valueOr(QStringLiteral("Profit"));
    if (Vb::isBlank(profit))
        return;
    // The value returned as "Profit" is the price itself and is not added to the cost: with a cost
    // of 4 and an answer of 10 the price is 10.
    priced->setPrice(Vb::CDbl(profit));
    m_editing.controls().price->setText(taskCurrencyText(priced->Price()));
}

// ---- Go-to tasks -------------------------------------------------------------------------

void RecipeTasks::OpenTechnique()
{
    Parameters& bag = m_requests.clearedBag();
    RecipeLineList& techniques = m_editor.lists().list(RecipeLineList::Techniques);
    auto* line = qobject_cast<TW3Lib::RecipeTechnique*>(techniques.currentLine());
    // A current line alone is not enough: a row must be selected too, otherwise the command does
    // nothing.
    if (techniques.grid()->SelectedRow() < 1 || !line)
        return;
    bag.Add(QStringLiteral("Technique"), taskObjectValue(line->Technique()));
    emit m_panel.Task(QStringLiteral("TaskTechniqueChange"), &bag);
}

void RecipeTasks::OpenItemDetails()
{
    Parameters& bag = m_requests.clearedBag();
    TW3Lib::RecipeItem* line = m_editing.ingredientLines()->currentLine();
    if (m_editing.controls().items.grid->SelectedRow() < 1 || !line)
        return;
    // A sub-recipe opens in this same panel, an ingredient in its own task; a line of any other
    // type does nothing.
    if (line->ItemType() == TW3Lib::twRecipeRecipe) {
        // Showing the sub-recipe replaces the recipe being edited, so the user is asked first when
        // there are pending edits. Without any the question is skipped.
        if (m_editing.pendingEdits() && !m_requests.confirm(7196, line->Text()))
            return;
        auto* subRecipe = qobject_cast<TW3Lib::Record*>(line->Item());
        if (subRecipe)
            showRecipe(subRecipe->ID());
    } else if (line->ItemType() == TW3Lib::twRecipeIngredient) {
        bag.Add(QStringLiteral("Ingredient"), taskObjectValue(line->Item()));
        emit m_panel.Task(QStringLiteral("TaskIngredientDetails"), &bag);
    }
}

// The recipe is read afresh and kept here while the panel shows it: the line or wizard that
// named it may go with the recipe shown before.
void RecipeTasks::showRecipe(qint32 recipeId)
{
    TW3Lib::Application* application = m_panel.library().application();
    std::unique_ptr<QObject> next(
        application ? application->GetItem(TW3Lib::twItemType::Recipe, recipeId) : nullptr);
    // When the recipe cannot be loaded the panel keeps the one it shows.
    if (!next)
        return;
    // A bag of its own, so the shared one is left as it is.
    Parameters shown;
    shown.Add(QStringLiteral("Recipe"), taskObjectValue(next.get()));
    const Platform::LifeGuard guard(&m_panel);
    m_panel.Refresh(&shown);
    // The member is replaced only after Refresh, because until then the panel may still use the
    // recipe held there, and replacing it frees the old one. If the panel has gone, the member is
    // not touched and the new recipe is freed on return.
    if (guard.alive())
        m_shownRecipe = std::move(next);
}

void RecipeTasks::ViewSubRecipeIngredients()
{
    m_requests.clearedBag();
    TW3Lib::RecipeItem* line = m_editing.ingredientLines()->currentLine();
    // Only a selected sub-recipe line has ingredients to list; for any other line the dialog is
    // not raised.
    if (m_editing.controls().items.grid->SelectedRow() < 1 || !line ||
        line->ItemType() != TW3Lib::twRecipeRecipe)
        return;
    m_requests.bag()->Add(QStringLiteral("Recipe"), taskObjectValue(line->Item()));
    (void)m_requests.ask(QStringLiteral("FormViewIngredients"));
}

void RecipeTasks::ShowPaneView(int view, bool toggle)
{
    TW3Lib::RecipeItem* line = m_editing.ingredientLines()->currentLine();
    // Both the selected row and its line are needed, because the nutrition view reads from the
    // line.
    const bool lineSelected = m_editing.controls().items.grid->SelectedRow() > 0 && line;
    // Remembered before the help pane is told, and also for a number that has no case below.
    m_editing.setPaneView(view);
    switch (view) {
    case 1:
        emit m_panel.Help(kTaskGenericList, -1, m_editing.controls().items.grid, kTaskLibrary);
        break;
    case 2:
        emit m_panel.Help(kTaskGenericList, -1, line, kTaskLibrary);
        break;
    case 3: {
        TW3Lib::Recipe* recipe = m_editing.recipe();
        // The selected line's nutrients come first, then those of the whole recipe; without a
        // recipe the pane is given null.
        QObject* nutrients =
            lineSelected ? line->Nutrients() : (recipe ? recipe->Nutrients() : nullptr);
        // The toggle changes only the second argument, -2 instead of -1; the menu command for this
        // view asks for it.
        emit m_panel.Help(kTaskNutrition, toggle ? -2 : -1, nutrients, kTaskLibrary);
        break;
    }
    default:
        break;
    }
}

void RecipeTasks::SelectLibraryPicture()
{
    m_requests.clearedBag();
    const RecipeRequests::Answer answer = m_requests.ask(QStringLiteral("FormRecipeLibrary"));
    if (answer == RecipeRequests::Answer::Gone)
        return;
    ScrollBox* picture = m_editing.controls().picture;
    // After a cancelled dialog the picture stays as it was, and only the hint below is set again.
    if (answer == RecipeRequests::Answer::Confirmed) {
        const Parameters& returned = *m_requests.bag();
        // The two parts are joined as they are: "Pictures/" and "a" give "Pictures/a", so the
        // Library part must bring its own separator.
        const QString file = Vb::CStr(returned.valueOr(QStringLiteral("Library"), QString())) +
                             Vb::CStr(returned.valueOr(QStringLiteral("File"), QString()));
        const qint32 index = Vb::CLng(returned.valueOr(QStringLiteral("Index"), 0));
        // File name and index stay with the picture box, so it can later be told where the picture
        // came from.
        picture->setTag(file);
        picture->setItemData(index);
        TW3Lib::Application* application = m_panel.library().application();
        // Without an application, its libraries or the file, the box gets an empty picture and the
        // hint appears.
        TW3Lib::File* library = application && application->Libraries()
                                    ? application->Libraries()->File(file)
                                    : nullptr;
        // The picture is read from the library file; its temporary copy goes at once.
        picture->setPicture(library ? library->GetPicture(index, true) : QVariant());
        picture->setInfo(Vb::CStr(returned.valueOr(QStringLiteral("Name"), QString())));
    }
    // The hint shows exactly when the box holds no picture.
    m_editing.controls().pictureHint->setVisible(!holdsPicture(picture->Picture()));
}

void RecipeTasks::ScaleRecipe()
{
    TW3Lib::Recipe* recipe = m_requests.storedRecipe(7587, kTasksSaveFirst);
    TW3Lib::Application* application = m_panel.library().application();
    if (!recipe || !application)
        return;
    m_editing.setNutrientsReady(false);
    // Servings and yield are taken from the fields as typed, before the wizard reads the recipe.
    recipe->setServes(Vb::Val(m_editing.controls().serves->text()));
    recipe->setYield(m_editing.controls().yield->text());
    if (!application->HasWizard(kScaleWizard)) {
        // Without the wizard nothing was scaled, so the ready flag is set again, but only when
        // tell answers true.
        if (m_requests.tell(4361, Icon::Information))
            m_editing.setNutrientsReady(true);
        return;
    }
    const Platform::LifeGuard guard(&m_panel);
    QPointer<TW3Lib::Recipe> scaled = recipe;
    qint32 shownId = 0;
    {
        // This wizard belongs to the block and is freed at its end, unlike the cookbook wizard.
        // Its ItemID is therefore read inside the block, straight after LoadMe returns.
        std::unique_ptr<QObject> wizard(
            Platform::Component::create(QStringLiteral("kvtwsitm.Wizard")));
        if (wizard) {
            wizard->setProperty("Application", taskObjectValue(application));
            wizard->setProperty("Language", taskObjectValue(m_panel.library().helper()));
            wizard->setProperty("Item", taskObjectValue(recipe));
            QMetaObject::invokeMethod(wizard.get(), "LoadMe");
            shownId = wizard->property("ItemID").toInt();
        }
    }
    // The wizard may have ended the panel or the recipe, so both are checked before the fields are
    // written.
    if (!guard.alive() || !scaled)
        return;
    // An id below 1 means that there is no other recipe to show, so the items and servings of this
    // one are read again; that also happens when the wizard could not be made. With an ItemID of
    // 57, recipe 57 is loaded and shown instead.
    if (shownId < 1) {
        scaled->Refresh(TW3Lib::twRecipeItems);
        m_editing.controls().serves->setText(Vb::numberText(scaled->Serves()));
    } else {
        showRecipe(shownId);
    }
    m_editing.setNutrientsReady(true);
}
