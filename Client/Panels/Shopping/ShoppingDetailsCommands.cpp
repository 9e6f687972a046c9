// The shopping list editor's commands: save, combine, the lines and recipes, the perishables,
// printing, reconcile, export, e-mail, the schedule, the template and a new category typed in
// the category box (new, delete and save as are the kit's).
#include "ShoppingDetails.h"

#include "basShopping.h"

#include <Application.h>
#include <Category.h>
#include <Component.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Recipe.h>
#include <RecordMode.h>
#include <Scheduler.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <ShoppingListRecipe.h>
#include <ShoppingListRecipes.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <TemplateChooser.h>
#include <TypeAheadCombo.h>
#include <Variant.h>
#include <VbControls.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::ShoppingList;

namespace {

// SaveList hands this to saveEdits as its notSaved status. It travels through the same return
// value as the result of Save(), so it must never be 0, which the callers here read as success.
constexpr qint32 kShopNotSaved = -100002;
constexpr qint32 kShopNoName = -50;
constexpr qint32 kShopNoLines = -51;
constexpr qint32 kShopSaveFailedText = 8133;
constexpr qint32 kShopCategoryKind = 7;
constexpr qint32 kShopNoTemplateText = 47750;
constexpr qint32 kShopChooseTemplateText = 47756;
constexpr qint32 kShopNotBuiltText = 46623;
constexpr int kShopPrintToScreen = 4;

} // namespace

namespace pnlShopping {

// ---- Saving
// --------------------------------------------------------------------------------------

qint32 ShoppingDetails::SaveList(bool stay)
{
    // Saving can show messages and open the coupon dialogs, and the panel may be gone when they
    // close. The guard is asked before any member is used again.
    const Platform::LifeGuard guard(this);
    Panels::DetailsPanel::SaveSteps steps;
    // saveEdits drives the save through these callbacks. Those that need the list ask
    // shoppingList() afresh instead of capturing a pointer, so they work on whichever list the
    // panel holds when they run.
    steps.bound = [this] { return shoppingList() != nullptr; };
    steps.showAgain = [this] { showList(*shoppingList()); };
    steps.store = [this] {
        // The fields are written into the list before Save(), otherwise the store would get the
        // values from before the edits. The status of Save() becomes the result of this step.
        m_fields.write(*shoppingList());
        return shoppingList()->Save();
    };
    steps.refused = [this](qint32 status) { showSaveRefusal(status); };
    steps.saved = [this] {
        // The title comes from the list and not from the name box, because the name field writes
        // the text back trimmed and the box may still show spaces around it.
        m_form.chrome.lnkTitle->setText(shoppingList()->Name());
        EnableCommands();
        // This step can raise dialogs, and it clears and refills OwnParameters(). A method that
        // saves and then passes something in that bag must fill it after SaveList, not before.
        ShowCouponAdvisor();
    };
    steps.notSaved = kShopNotSaved;
    const qint32 status = saveEdits(stay, steps);
    // The status is a local value and can still be returned when the panel is gone. A zero status
    // therefore doesn't prove that the panel is alive, and callers check their own guard as well.
    if (!guard.alive())
        return status;
    // A list counts as stored once its ID is above 0, and only then can it be deleted. The task
    // item is tested too, since the bar may not have it.
    if (ExplorerBarItem* remove = taskItem("barCommon", "itmDelete"))
        remove->setEnabled(shoppingList() && shoppingList()->ID() > 0);
    return status;
}

void ShoppingDetails::showSaveRefusal(qint32 status)
{
    // Two refusals get a message of their own, no lines and no name; every other status ends in
    // the general text for a failed save.
    if (status == kShopNoLines)
        services().tell(8103, MessageRequest::Icon::Information);
    else if (status == kShopNoName)
        services().tell(8107, MessageRequest::Icon::Information);
    else
        services().tell(kShopSaveFailedText, MessageRequest::Icon::Warning);
}

void ShoppingDetails::CombineLines()
{
    ShoppingList* bound = shoppingList();
    // While m_combineBusy is set a further request is dropped without a message. This method only
    // reads the flag.
    if (m_combineBusy || !bound)
        return;
    // Combining takes at least two lines; with none or one the user gets a message and the list is
    // left as it is.
    if (bound->Ingredients()->Count() < 2) {
        services().tell(8152, MessageRequest::Icon::Information);
        return;
    }
    bound->Combine();
}

// ---- Lines and recipes
// -----------------------------------------------------------------------------

// Asks about the grid's chosen rows, one by its name, more with `manyQuestion`; on Yes each
// leaves the list through `remove` and the grid, the last first. False when none was removed.
bool ShoppingDetails::removeChosenRows(vbalGrid* grid, const QString& nameColumn,
                                       qint32 manyQuestion, const std::function<void(int)>& remove)
{
    // Grid rows count from 1. They are gathered upwards, so the list is in ascending order, which
    // the backward walk below relies on.
    QList<int> chosen;
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (grid->CellSelected(row, 1))
            chosen << row;
    }
    if (chosen.isEmpty())
        return false;
    // The panel can be closed while the question is open, so the answer counts only if the guard
    // still finds it alive; the grid belongs to the panel and must not be touched otherwise.
    const Platform::LifeGuard guard(this);
    const MessageAnswer answer =
        chosen.size() == 1
            ? services().ask(8127, MessageRequest::Buttons::YesNo, MessageRequest::Icon::Question,
                             Vb::CStr(grid->CellText(chosen.first(), nameColumn)))
            : services().ask(manyQuestion, MessageRequest::Buttons::YesNo);
    if (!guard.alive() || answer != MessageAnswer::Yes)
        return false;
    grid->setRedraw(false);
    // Going from the last row to the first keeps the remaining numbers valid. With rows 2 and 5
    // chosen, 5 goes first and 2 stays where it is; the other way round, the old row 5 would have
    // become row 4.
    for (auto row = chosen.crbegin(); row != chosen.crend(); ++row) {
        // The callback comes before RemoveRow because it finds the list's entry through a key read
        // from this very grid row.
        remove(*row);
        grid->RemoveRow(*row);
    }
    grid->setRedraw(true);
    return true;
}

void ShoppingDetails::RemoveLines()
{
    ShoppingList* bound = shoppingList();
    const Platform::LifeGuard guard(this);
    if (!bound || !guard.yield())
        return;
    // The shared helper asks and walks the rows; the callback only translates a grid row into the
    // key of its line and takes that line off the list.
    const bool removed =
        removeChosenRows(m_form.grdIngredients, QStringLiteral("Ingredient"), 8131,
                         [&](int row) { bound->Ingredients()->Remove(m_lines.keyOfRow(row)); });
    if (!guard.alive())
        return;
    if (removed) {
        setIsChanged(true);
        // Rows start at 1, so 0 stands for no row. The selected line may be among those removed,
        // and the panel must not go on referring to it.
        ingredientSelected(0);
    }
    m_lines.updateTotals();
    EnableCommands();
}

// The lines a removed recipe brought stay on the list.
void ShoppingDetails::RemoveRecipes()
{
    ShoppingList* bound = shoppingList();
    vbalGrid* grid = m_form.grdRecipes;
    const Platform::LifeGuard guard(this);
    if (!bound || !guard.yield())
        return;
    const bool removed = removeChosenRows(grid, QStringLiteral("Recipe"), 8146, [&](int row) {
        // The recipe is addressed by the text in the row's Key column, not by its row number.
        bound->Recipes()->Remove(Vb::CStr(grid->CellText(row, QStringLiteral("Key"))));
    });
    if (!guard.alive() || !removed)
        return;
    setIsChanged(true);
    recipeSelected(0);
}

// Both pages share this command, and it empties the lines and the recipes together, in the list
// and in both grids. The argument only picks the question and which page's selection is reset.
void ShoppingDetails::RemoveAll(bool recipesPage)
{
    ShoppingList* bound = shoppingList();
    const Platform::LifeGuard guard(this);
    if (!bound)
        return;
    // The guard is evaluated after the question has been answered, since the panel can be closed
    // while it is open. Swapping the two tests would check too early.
    if (services().ask(recipesPage ? 8147 : 8128, MessageRequest::Buttons::YesNo) ==
            MessageAnswer::Yes &&
        guard.alive()) {
        bound->Ingredients()->Clear();
        bound->Recipes()->Clear();
        for (vbalGrid* grid : {m_form.grdIngredients, m_form.grdRecipes}) {
            grid->setRedraw(false);
            grid->Clear();
            grid->setRedraw(true);
        }
        if (recipesPage)
            recipeSelected(0);
        else
            ingredientSelected(0);
        setIsChanged(true);
    }
    if (guard.alive())
        m_lines.updateTotals();
}

void ShoppingDetails::RemovePerishables()
{
    ShoppingList* bound = shoppingList();
    vbalGrid* grid = m_form.grdIngredients;
    const Platform::LifeGuard guard(this);
    if (!bound || !guard.yield())
        return;
    if (services().ask(8102, MessageRequest::Buttons::YesNo) == MessageAnswer::Yes &&
        guard.alive()) {
        grid->setRedraw(false);
        // Rows are removed from the bottom up, so that a removal shifts only rows that have
        // already been looked at.
        for (int row = grid->Rows(); row >= 1; --row) {
            if (!m_lines.isPerishableRow(row))
                continue;
            // The line leaves the list first, because its key is read from the grid row that the
            // next statement removes.
            bound->Ingredients()->Remove(m_lines.keyOfRow(row));
            grid->RemoveRow(row);
        }
        grid->setRedraw(true);
        setIsChanged(true);
        ingredientSelected(0);
    }
    if (guard.alive()) {
        m_lines.updateTotals();
        EnableCommands();
    }
}

// A new list of the perishable lines and of the recipes that use them; the panel shows it.
void ShoppingDetails::SavePerishables()
{
    ShoppingList* bound = shoppingList();
    const Platform::LifeGuard guard(this);
    if (!bound || !guard.yield())
        return;
    if (!bound->HasPerishable()) {
        services().tell(8101, MessageRequest::Icon::Information);
        return;
    }
    // The order matters: the user agrees, then the current list is saved, and only a status of 0
    // with the panel still alive goes on. The copy made below therefore starts from a list that
    // holds the edits on screen.
    if (services().ask(8100, MessageRequest::Buttons::YesNo) != MessageAnswer::Yes ||
        !guard.alive() || SaveList(true) != 0 || !guard.alive())
        return;
    // The bag is emptied here and not earlier, because the coupon step within the save uses it
    // too. The name for the new list is read back from it after the dialog.
    OwnParameters()->Clear();
    if (!raiseForm(QStringLiteral("FormCreateShoppingList")) || !guard.alive())
        return;
    // The copy is owned here, so every early return below frees it. The list is asked for again
    // because bound was read before the save and the dialogs.
    std::unique_ptr<ShoppingList> copy(shoppingList()->Clone());
    if (!copy)
        return;
    copy->setName(Vb::CStr(OwnParameters()->valueOr(QStringLiteral("Name"))));
    copy->setResults(qobject_cast<TW3Lib::Results*>(listResults()));
    TW3Lib::ShoppingListIngredients* lines = copy->Ingredients();
    // The ids of the ingredients that stay; the recipes are judged against them further down, so
    // the lines have to be handled first.
    QList<qint32> kept;
    // Lines are removed by position, hence the walk from the end: a removal moves only positions
    // already visited. A line without an ingredient counts as not perishable and goes too.
    for (int position = lines->Count(); position >= 1; --position) {
        TW3Lib::Ingredient* ingredient = lines->item(position)->Ingredient();
        if (ingredient && ingredient->IsPerishable())
            kept << ingredient->ID();
        else
            lines->Remove(position);
    }
    TW3Lib::ShoppingListRecipes* recipes = copy->Recipes();
    for (int position = recipes->Count(); position >= 1; --position) {
        TW3Lib::Recipe* recipe = recipes->item(position)->Recipe();
        // One kept ingredient is enough for a recipe to stay. With 12 and 30 kept, a recipe that
        // has 30 stays and one that has neither goes. An entry without a recipe goes as well, and
        // with nothing kept any_of is false for all.
        const bool uses = recipe && std::any_of(kept.cbegin(), kept.cend(), [recipe](qint32 id) {
                              return recipe->HasIngredient(id);
                          });
        if (!uses)
            recipes->Remove(position);
    }
    const qint32 status = copy->Save();
    if (!guard.alive())
        return;
    if (status != 0) {
        services().tell(kShopSaveFailedText, MessageRequest::Icon::Warning);
        return;
    }
    // The panel gets a record read anew by the copy's ID, and ownership moves to showOwnRecord.
    // The copy itself ends with this method and must not be shown.
    TW3Lib::Application* application = library().application();
    std::unique_ptr<ShoppingList> stored(application
                                             ? qobject_cast<ShoppingList*>(application->GetItem(
                                                   TW3Lib::twItemType::ShoppingList, copy->ID()))
                                             : nullptr);
    if (stored)
        showOwnRecord(std::move(stored));
}

// The selected line's supplier ("TaskSupplierChange") or its coupons ("TaskCouponList").
void ShoppingDetails::openLineSupplier(const QString& task)
{
    ShoppingList* bound = shoppingList();
    TW3Lib::ShoppingListIngredient* line =
        bound ? bound->Ingredients()->item(m_lines.keyOfRow(m_form.grdIngredients->SelectedRow()))
              : nullptr;
    if (!line || !m_ingredient)
        return;
    // A line without a supplier hands none on (its supplier is an empty record).
    TW3Lib::Supplier* supplier = line->SupplierID() > 0 ? line->Supplier() : nullptr;
    // For a line without a supplier the bag still has the Supplier entry, but with a null object
    // in it, so whoever handles the task must test for that.
    OwnParameters()->ClearAndAdd(QStringLiteral("Supplier"),
                                 QVariant::fromValue<QObject*>(supplier));
    emit Task(task, OwnParameters());
}

// The recipe's own editor, by its kind (standard, simple, scanned).
void ShoppingDetails::ShowRecipeDetails()
{
    // qobject_cast gives null both for no recipe and for an object of another type, so the one
    // test below covers both.
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(m_recipe.data());
    if (m_form.grdRecipes->SelectedRow() <= 0 || !recipe)
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe));
    // A kind of recipe for which RecipeTask returns an empty name opens nothing.
    const QString task = Panels::basPanels::RecipeTask(recipe->RecipeType());
    if (!task.isEmpty())
        emit Task(task, OwnParameters());
}

void ShoppingDetails::excludeClicked()
{
    ShoppingList* bound = shoppingList();
    // The question is put only when the box has just been ticked by the user and the list has
    // something to remove; m_refreshing keeps out clicks caused by the panel filling its own
    // controls. On No the box stays ticked and the lines stay too.
    if (m_refreshing || !bound || !m_form.chkExclude->isChecked() || !bound->HasInCabinet())
        return;
    const Platform::LifeGuard guard(this);
    if (services().ask(8116, MessageRequest::Buttons::YesNo) == MessageAnswer::Yes && guard.alive())
        removePantryLines();
}

// Every line whose ingredient the pantry holds leaves the list and the grid.
void ShoppingDetails::removePantryLines()
{
    ShoppingList* bound = shoppingList();
    if (!bound)
        return;
    vbalGrid* grid = m_form.grdIngredients;
    grid->setRedraw(false);
    // The walk runs from the bottom so that removed rows don't shift those still to come. Rows
    // whose line or ingredient can't be found are left alone.
    for (int row = grid->Rows(); row >= 1; --row) {
        TW3Lib::ShoppingListIngredient* line = bound->Ingredients()->item(m_lines.keyOfRow(row));
        TW3Lib::Ingredient* ingredient = line ? line->Ingredient() : nullptr;
        if (!ingredient || !ingredient->IsInCabinet())
            continue;
        bound->Ingredients()->Remove(m_lines.keyOfRow(row));
        grid->RemoveRow(row);
    }
    grid->setRedraw(true);
    setIsChanged(true);
    ingredientSelected(0);
    m_lines.updateTotals();
}

// The recipes of the list that use the selected line's ingredient, by name.
void ShoppingDetails::ShowLineRecipes()
{
    TW3Lib::Application* application = library().application();
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(m_ingredient.data());
    if (m_form.grdIngredients->SelectedRow() <= 0 || !ingredient || !application)
        return;
    Parameters* bag = OwnParameters();
    bag->Clear();
    vbalGrid* grid = m_form.grdRecipes;
    for (int row = 1; row <= grid->Rows(); ++row) {
        // Each recipe is read by the id kept as item data in its cell and freed at the end of its
        // turn. Only the name goes into the bag, so nothing there points to a freed record.
        std::unique_ptr<QObject> read(application->GetItem(
            TW3Lib::twItemType::Recipe, grid->CellItemData(row, QStringLiteral("Recipe"))));
        auto* recipe = qobject_cast<TW3Lib::Recipe*>(read.get());
        if (recipe && recipe->HasIngredient(ingredient->ID()))
            bag->Add(QStringLiteral("Recipe%1").arg(row), recipe->Name());
    }
    raiseForm(QStringLiteral("FormViewRecipes"));
}

// ---- Printing, reconcile, export, e-mail and the schedule ------------------------------------

// The printout reads the stored lines: a list that is not saved as it shows prints nothing.
QObject* ShoppingDetails::PrintTo(const QVariant&)
{
    // Each early return below leaves this null, so the caller gets the list only when template,
    // save and ID have all passed.
    QObject* printed = nullptr;
    Platform::guardCommand("printing the shopping list", "nothing is printed", [&] {
        const Platform::LifeGuard guard(this);
        if (m_form.txtTemplate->text().trimmed().isEmpty()) {
            if (services().ask(kShopChooseTemplateText, MessageRequest::Buttons::YesNo) !=
                    MessageAnswer::Yes ||
                !guard.alive())
                return;
            chooseTemplate();
            if (!guard.alive())
                return;
        }
        const Panels::basPanels::BusyPointer busy;
        // The box is read again because the chooser may have been cancelled, which leaves it
        // empty. The busy pointer starts only after the chooser has closed.
        const QString chosen = m_form.txtTemplate->text().trimmed();
        if (chosen.isEmpty()) {
            services().tell(kShopNoTemplateText, MessageRequest::Icon::Information);
            return;
        }
        // An index of -1 means no layout is chosen; the first one is taken, so that setPrintType
        // gets 0 or more.
        if (m_form.cboPrinting->currentIndex() < 0)
            m_form.cboPrinting->setCurrentIndex(0);
        if (SaveList(true) != 0 || !guard.alive() || !shoppingList())
            return;
        if (shoppingList()->ID() <= 0) {
            // Nothing changed on a list never stored: it has nothing to print yet.
            services().tell(8103, MessageRequest::Icon::Information);
            return;
        }
        // Layout and template are set after the save, on the list the panel holds by then.
        shoppingList()->setPrintType(m_form.cboPrinting->currentIndex());
        shoppingList()->setTemplate(chosen);
        printed = shoppingList();
        emit Info(Panels::twPrinted);
    });
    return printed;
}

void ShoppingDetails::PrintPerishables()
{
    if (ShoppingList* bound = shoppingList()) {
        // The flag is set before the signal, so that a directly connected receiver already finds
        // it on the list.
        bound->setPrintPerishable(true);
        emit Prnt(kShopPrintToScreen);
    }
}

void ShoppingDetails::ReconcileList(bool quick)
{
    ShoppingList* bound = shoppingList();
    if (!bound)
        return;
    const Platform::LifeGuard guard(this);
    // A list with ID 0 has never been stored, so it needs saving even when no control has changed.
    // On No, or when the save fails, reconciling stops.
    if (Panels::basPanels::IsDataChanged(VbControls::controls(this)) || bound->ID() == 0) {
        const MessageAnswer answer = services().askText(
            services().text(8110) + QStringLiteral("\r\n") + services().text(8111),
            MessageRequest::Buttons::YesNo);
        if (!guard.alive() || answer != MessageAnswer::Yes || SaveList(true) != 0 || !guard.alive())
            return;
    }
    bound = shoppingList();
    if (!bound)
        return;
    if (bound->Ingredients()->Count() == 0) {
        services().tell(8103, MessageRequest::Icon::Information);
        return;
    }
    // The bag is filled only now because the coupon step of the save above clears it.
    OwnParameters()->ClearAndAdd(QStringLiteral("ShoppingList"),
                                 QVariant::fromValue<QObject*>(bound));
    if (quick)
        raiseForm(QStringLiteral("FormQuickReconcile"));
    else
        emit Task(QStringLiteral("TaskShoppingReconcile"), OwnParameters());
}

void ShoppingDetails::ExportList()
{
    ShoppingList* bound = shoppingList();
    // The export works on a stored list only. Nothing is saved here; a list with ID 0 just brings
    // a message.
    if (!bound || bound->ID() == 0) {
        services().tell(8192, MessageRequest::Icon::Information);
        return;
    }
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Caller"), QStringLiteral("ShoppingDetails"));
    bag->Add(QStringLiteral("ShopList"), QVariant::fromValue<QObject*>(bound));
    raiseForm(QStringLiteral("FormShopListExport"));
}

void ShoppingDetails::EmailList()
{
    ShoppingList* bound = shoppingList();
    if (!bound || bound->ID() <= 0) {
        services().tell(8234, MessageRequest::Icon::Information);
        return;
    }
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    bag->Add(QStringLiteral("List"), QVariant::fromValue<QObject*>(bound));
    raiseForm(QStringLiteral("FormEmailShoppingList"));
}

void ShoppingDetails::EventRaise(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
                                 QVariant* RecordMode)
{
    // Passes the request on unchanged. Cancel and RecordMode are pointers, so what a receiver
    // writes through them reaches the original caller.
    emit Form(FormName, Parameters, Cancel, RecordMode);
}

// A schedule dialog that was not answered keeps an earlier change mark (removed lines), so
// that leaving still asks to save them.
void ShoppingDetails::EditSchedule()
{
    ShoppingList* bound = shoppingList();
    if (!bound)
        return;
    Parameters* bag = OwnParameters();
    // The dialog is given the list's own scheduler object and not a copy, so nothing has to be
    // copied back after it closes.
    bag->ClearAndAdd(QStringLiteral("Scheduler"),
                     QVariant::fromValue<QObject*>(bound->Scheduler()));
    bag->Add(QStringLiteral("Caller"), QStringLiteral("ShoppingList"));
    bag->Add(QStringLiteral("Date"), QDateTime::currentDateTime());
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormScheduler"));
    if (guard.alive() && answered)
        setIsChanged(true);
}

void ShoppingDetails::StartShoppingWizard()
{
    const QString wizardClass = QStringLiteral("kvtwwshp.Wizard");
    std::unique_ptr<QObject> wizard;
    // The wizard is created at run time by its class name. If that yields no object, the method
    // ends before anything is saved.
    Platform::guardLoadStep("start the shopping wizard", "the task does nothing",
                            [&] { wizard.reset(Platform::Component::create(wizardClass)); });
    if (!wizard)
        return;
    const Platform::LifeGuard guard(this);
    // The wizard reads the list from the database: what is on screen is saved first.
    SaveList(true);
    if (!guard.alive())
        return;
    Platform::guardCommand("run the shopping wizard", "the list stays as shown", [&] {
        // The wizard gets its application and language objects before LoadMe, which is the call
        // that starts it.
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                         QVariant::fromValue<QObject*>(library().application()));
        Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                         QVariant::fromValue<QObject*>(library().helper()));
        Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"), {});
    });
    if (!guard.alive())
        return;
    ShoppingList* bound = shoppingList();
    const qint32 made = Vb::CLng(wizard->property("ID"));
    // Only a finished run on the very list shown leads to a reload. With list 42 open, an ID of 42
    // reloads it, while 0, 43 or a cancelled run leaves the panel as it is.
    if (!bound || made <= 0 || wizard->property("Canceled").toBool() || made != bound->ID())
        return;
    TW3Lib::Application* application = library().application();
    // The list is read again from the store, since the one in memory dates from before the wizard
    // ran.
    std::unique_ptr<ShoppingList> stored(application
                                             ? qobject_cast<ShoppingList*>(application->GetItem(
                                                   TW3Lib::twItemType::ShoppingList, made))
                                             : nullptr);
    if (stored)
        showOwnRecord(std::move(stored));
}

// ---- The template and the category -----------------------------------------------------------

void ShoppingDetails::chooseTemplate()
{
    Platform::guardCommand(
        "choosing a shopping list template", "the template stays as it was", [&] {
            const Panels::TemplateChooser chooser{
                services().text(8142), QStringLiteral("Microsoft Word Templates (*.dot)"),
                QStringLiteral("*.dot")};
            // The result has to arrive in txtTemplate: PrintTo calls this method and then reads
            // that box to see whether a template was chosen.
            chooser.choose(this, m_form.txtTemplate, m_templateFolder);
        });
}

// A typed name that matches no shopping list category becomes one through the category
// dialog; a number is compared with the categories' ids. False keeps the focus in the box.
bool ShoppingDetails::validateCategory()
{
    TypeAheadCombo* box = m_form.cboCategories;
    const QString typed = box->currentText().trimmed();
    // An empty box is valid and means no category; a shown index of 0 or more means the text
    // already names an entry.
    if (typed.isEmpty() || box->shownIndex() >= 0)
        return true;
    bool numeric = false;
    const int id = typed.toInt(&numeric);
    // Typing 12 looks for the category whose id is 12, not for one named 12. Other text is
    // compared as a whole without regard to case, so soups finds Soups. A number that matches no
    // id goes on as a new name.
    const int exact = numeric ? box->findData(id) : box->findText(typed, Qt::MatchFixedString);
    if (exact >= 0) {
        box->setCurrentIndex(exact);
        return true;
    }
    return addTypedCategory(box, typed, kShopCategoryKind, m_form.cmdRemoveCategory);
}

// The commands whose windows other parts of the program bring.
void ShoppingDetails::answerNotBuilt(const QString&)
{
    // The argument is ignored, so each command routed here gets the same message.
    services().tell(kShopNotBuiltText, MessageRequest::Icon::Information);
}

} // namespace pnlShopping
