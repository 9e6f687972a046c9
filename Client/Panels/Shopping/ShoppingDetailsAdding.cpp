// The shopping list editor's ways of putting things on the list: a line from the line dialog,
// the ingredients of recipes (found, favourite or dropped from the favourites pane) and
// favourite ingredients. The list merges each line into one of the same ingredient or appends
// it, and its IngredientAdded event writes the row.
#include "ShoppingDetails.h"

#include "basShopping.h"

#include <Aisle.h>
#include <Application.h>
#include <Category.h>
#include <Conversion.h>
#include <GridSortObject.h>
#include <Ingredient.h>
#include <IngredientMeasure.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Recipe.h>
#include <RecipeIngredient.h>
#include <RecipeIngredients.h>
#include <RecordMode.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <ShoppingListRecipe.h>
#include <ShoppingListRecipes.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QCheckBox>

using TW3Lib::ShoppingList;

namespace {

// FavoritesAddStarted, FavoritesItemAdded and FavoritesAddEnded compare their ItemType with this
// value; any other number takes the recipe way.
constexpr qint32 kFavoriteIngredientKind = 12;
constexpr qint32 kAddingIngredientsText = 8153;
constexpr qint32 kIngredientsAddedText = 8154;
constexpr qint32 kAddingRecipesText = 8155;
constexpr qint32 kRecipesAddedText = 8156;
constexpr qint32 kAddingFoundRecipesText = 47853;
constexpr qint32 kFoundRecipesAddedText = 47854;
constexpr int kLineDecimals = 2;
constexpr int kRecipeFigureFlags = 0x8026; // one line, right-aligned, cut with an ellipsis

// The parameter bag carries records as QObject pointers. The cast gives null for an empty value or
// a record of another type, so callers test the result instead of checking the value first.
template <class Record> Record* recordOf(const QVariant& value)
{
    return qobject_cast<Record*>(value.value<QObject*>());
}

} // namespace

namespace pnlShopping {

// ---- The line dialog -------------------------------------------------------------------------

// Adds a line (mode 1) or changes the selected one (2) with the line dialog's answers; a
// dialog that answers no supplier or aisle adds nothing.
void ShoppingDetails::EditIngredient(int mode)
{
    ShoppingList* bound = shoppingList();
    TW3Lib::Application* application = library().application();
    if (!bound || !application)
        return;
    const bool editing = mode == basShopping::kRecordEdit;
    const int row = m_form.grdIngredients->SelectedRow();
    // The row's key finds the line in the list. The selected ingredient must be known as well,
    // because fillLineQuestion hands it to the dialog.
    TW3Lib::ShoppingListIngredient* line = editing && row > 0 && m_ingredient
                                               ? bound->Ingredients()->item(m_lines.keyOfRow(row))
                                               : nullptr;
    // An edit without a line ends here; going on would leave the key empty and add a new line
    // instead.
    if (editing && !line)
        return;
    const QString key = line ? line->Key() : QString();
    // The key and amounts are copied before the dialog opens, so nothing after it reads the line
    // pointer again. When adding, the amounts are zero and the quantity is null.
    const LineAnswer shown =
        line ? LineAnswer{line->Cost(), line->Quantity(), line->UnitID(), line->Coupon()}
             : LineAnswer{};
    fillLineQuestion(line, application);
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAddIngredient"), mode);
    // The guard is asked before anything else, since the panel can be destroyed while the dialog
    // is open and OwnParameters belongs to the panel. An empty bag counts as no answer.
    if (!guard.alive() || !answered || OwnParameters()->Count() == 0 || !guard.yield())
        return;
    const Panels::basPanels::BusyPointer busy;
    addAnsweredLine(shown, editing ? row : 0, key);
}

// The line dialog's question: the ingredients to choose from, or the line to change.
void ShoppingDetails::fillLineQuestion(TW3Lib::ShoppingListIngredient* line,
                                       TW3Lib::Application* application)
{
    // The same bag carries the question out and the answer back, so it is emptied first to keep
    // values of an earlier dialog from passing as answers.
    Parameters* bag = OwnParameters();
    bag->Clear();
    if (line) {
        bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(m_ingredient.data()));
    } else {
        bag->Add(QStringLiteral("Ingredients"),
                 QVariant::fromValue<QObject*>(application->Ingredients()));
    }
    bag->Add(QStringLiteral("MeasureSystem"), basShopping::measureSystem());
    bag->Add(QStringLiteral("CustomMeasures"), m_customMeasures);
    bag->Add(QStringLiteral("OverrideInventory"), m_overrideInventory);
    if (line) {
        bag->Add(QStringLiteral("IngredientID"), line->IngredientID());
        bag->Add(QStringLiteral("SupplierID"), line->SupplierID());
        bag->Add(QStringLiteral("AisleID"), line->AisleID());
        bag->Add(QStringLiteral("Coupon"), line->Coupon());
        bag->Add(QStringLiteral("Cost"), line->Cost());
        bag->Add(QStringLiteral("Quantity"), line->Quantity());
        bag->Add(QStringLiteral("Total"), line->Total());
        bag->Add(QStringLiteral("UnitID"), line->UnitID());
    }
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(this));
}

// A value the dialog does not answer keeps the shown line's.
void ShoppingDetails::addAnsweredLine(const LineAnswer& shown, int editRow, const QString& key)
{
    Parameters* bag = OwnParameters();
    auto* ingredient = recordOf<TW3Lib::Ingredient>(bag->valueOr(QStringLiteral("Ingredient")));
    // The question holds SupplierID and AisleID but never Supplier or Aisle, so finding these two
    // means the dialog put them there. Their presence is what counts: a null supplier or aisle
    // still passes.
    if (!ingredient || !bag->contains(QStringLiteral("Supplier")) ||
        !bag->contains(QStringLiteral("Aisle")))
        return;
    // Both choices are kept in the panel, so the next line question starts from them.
    m_customMeasures = Vb::CBool(bag->valueOr(QStringLiteral("CustomMeasures"), m_customMeasures));
    m_overrideInventory =
        Vb::CBool(bag->valueOr(QStringLiteral("OverrideInventory"), m_overrideInventory));
    // The row holds for the AddIngredientLine call below and goes back to 0 after it, so that a
    // later add is not taken for a change of this row.
    m_editRow = editRow;
    vbalGrid* grid = m_form.grdIngredients;
    // The returns for an incomplete answer lie above this line, so drawing that is switched off
    // here is switched on again below.
    grid->setRedraw(false);
    NewLine answer;
    // With a shown cost of 2.0, an answered 2.5 gives 2.5 and a missing answer gives 2.0. Weight
    // and ActualUnitID are not part of the shown amounts and fall back to 0.
    answer.cost = Vb::CDbl(bag->valueOr(QStringLiteral("Cost"), shown.cost));
    answer.quantity = bag->valueOr(QStringLiteral("Quantity"), shown.quantity);
    answer.weight = Vb::CDbl(bag->valueOr(QStringLiteral("Weight"), 0));
    answer.unitId = Vb::CLng(bag->valueOr(QStringLiteral("UnitID"), shown.unitId));
    answer.actualUnitId = Vb::CLng(bag->valueOr(QStringLiteral("ActualUnitID"), 0));
    answer.coupon = Vb::CStr(bag->valueOr(QStringLiteral("Coupon"), shown.coupon));
    answer.supplier = bag->valueOr(QStringLiteral("Supplier")).value<QObject*>();
    answer.aisle = bag->valueOr(QStringLiteral("Aisle")).value<QObject*>();
    // An edit passes replace together with the old line's key, so the list builds that line
    // afresh; an added line has row 0, hence no replace and an empty key.
    answer.replace = editRow > 0;
    answer.key = key;
    AddIngredientLine(ingredient, answer);
    m_editRow = 0;
    SortIngredients(m_lines.sortBy(), m_lines.sortOrder());
    m_lines.filter(m_lines.filterName(), false);
    grid->setRedraw(true);
    m_lines.updateTotals();
    EnableCommands();
}

// Pantry items stay off while the exclusion is ticked; an empty quantity is one, and one typed
// as a fraction ("1 1/2") is read as its value. The list's IngredientAdded event writes the
// row and marks the panel changed.
void ShoppingDetails::AddIngredientLine(TW3Lib::Ingredient* ingredient, const NewLine& line)
{
    ShoppingList* bound = shoppingList();
    TW3Lib::Application* application = library().application();
    if (!bound || !ingredient || !application)
        return;
    if (m_form.chkExclude->isChecked() && ingredient->IsInCabinet())
        return;
    // Null and the empty string count as empty and become 1. A numeric 0 does not, and goes
    // through the conversion like any other value; "1 1/2" becomes 1.5.
    const bool emptyQuantity =
        line.quantity.isNull() ||
        (line.quantity.typeId() == QMetaType::QString && line.quantity.toString().isEmpty());
    const double quantity =
        emptyQuantity ? 1.0 : application->ConvertToDecimal(line.quantity, kLineDecimals);
    // Add takes the key by pointer, so it gets a local copy and the caller's line stays untouched.
    // An empty key is passed as a null pointer, meaning no particular line.
    QString key = line.key;
    bound->Ingredients()->Add(ingredient, line.cost, quantity, line.unitId, line.supplier,
                              line.aisle, line.coupon, line.weight, line.actualUnitId,
                              m_overrideInventory, line.replace, key.isEmpty() ? nullptr : &key);
}

// ---- Recipes ------------------------------------------------------------------------------

// The recipe's ingredients in the measures the ingredients know for their units, from their
// cheapest supplier, then the recipe itself (a recipe already listed counts once more).
void ShoppingDetails::AddRecipe(TW3Lib::Recipe* recipe)
{
    ShoppingList* bound = shoppingList();
    TW3Lib::Application* application = library().application();
    if (!bound || !recipe || !application)
        return;
    TW3Lib::RecipeIngredients* parts = recipe->Ingredients();
    // Positions count from 1. The test of parts in the loop condition also covers a recipe without
    // an ingredient collection, which then adds just its own line.
    for (int position = 1; parts && position <= parts->Count(); ++position) {
        if (TW3Lib::RecipeIngredient* part = parts->Item(position))
            addRecipeIngredient(*part, *application);
    }
    TW3Lib::ShoppingListRecipe* listed = bound->Recipes()->Add(recipe->ID(), 1);
    if (!listed)
        return;
    vbalGrid* grid = m_form.grdRecipes;
    int row = 0;
    // Looks for the recipe's ID in the item data that writeRecipeRow stores. A recipe already
    // shown gets its row rewritten with the new count; if row stays 0, a new row is added.
    for (int each = 1; each <= grid->Rows() && row == 0; ++each) {
        if (grid->CellItemData(each, QStringLiteral("Recipe")) == recipe->ID())
            row = each;
    }
    writeRecipeRow(row > 0 ? row : grid->AddRow(), *listed, recipe);
    // Recipe rows are written here directly and not through the IngredientAdded event, so the
    // change has to be marked here, even when no ingredient was added.
    setIsChanged(true);
}

// Turns one recipe ingredient into a line: amounts from the measure of its unit, supplier and
// aisle from the ingredient's suppliers, then AddIngredientLine. It leaves m_overrideInventory
// off; addRecipes and FavoritesAddEnded put the earlier value back after their whole batch.
void ShoppingDetails::addRecipeIngredient(TW3Lib::RecipeIngredient& part,
                                          TW3Lib::Application& application)
{
    TW3Lib::Ingredient* ingredient = part.Ingredient();
    if (!ingredient || ingredient->ID() <= 0)
        return;
    // AddIngredientLine makes the same test. Making it here first skips the supplier lookup and
    // leaves m_overrideInventory as it was for pantry items.
    if (m_form.chkExclude->isChecked() && ingredient->IsInCabinet())
        return;
    // Lines from recipes never take the place of the pantry's purchase definition.
    m_overrideInventory = false;
    NewLine line;
    // The -1 values stay when the ingredient has no measure for the recipe's unit; the line then
    // keeps that unit and a cost of 0.
    line.weight = -1;
    line.actualUnitId = -1;
    line.unitId = part.UnitID();
    if (TW3Lib::IngredientMeasure* measure = ingredient->Measures()->ItemByUnitID(part.UnitID())) {
        line.weight = measure->Weight();
        line.actualUnitId = measure->ActualUnitID();
        line.cost = measure->Cost();
    }
    // A recipe quantity that converts to 0 is listed as 1, while 0.25 stays 0.25.
    const double quantity = application.ConvertToDecimal(part.Quantity(), kLineDecimals);
    line.quantity = quantity == 0 ? 1.0 : quantity;
    // The supplier read here is owned by this function, and the line carries plain pointers to it,
    // so it must live until AddIngredientLine has returned. Without a cheapest supplier the first
    // one is taken.
    std::unique_ptr<QObject> supplier(ingredient->GetSupplier(TW3Lib::twDetailsCheapest));
    if (!supplier)
        supplier.reset(ingredient->GetSupplier(TW3Lib::twDetailsFirst));
    auto* found = qobject_cast<TW3Lib::Supplier*>(supplier.get());
    // The aisle comes from the supplier's own entry for this ingredient. Without a supplier or an
    // entry it stays null, and the line is added all the same.
    TW3Lib::SupplierIngredient* entry =
        found ? found->Ingredients()->ItemByIngredientID(ingredient->ID()) : nullptr;
    line.supplier = found;
    line.aisle = entry ? entry->Aisle() : nullptr;
    AddIngredientLine(ingredient, line);
}

// Fills a row of the recipe grid, new or existing. The recipe ID goes into the Recipe cell's item
// data, where AddRecipe searches for it; a null recipe writes empty names and ID 0.
void ShoppingDetails::writeRecipeRow(int row, TW3Lib::ShoppingListRecipe& line,
                                     TW3Lib::Recipe* recipe)
{
    vbalGrid* grid = m_form.grdRecipes;
    // The image list's index is lowered by one for the grid, so index 1 becomes icon 0; without an
    // image list the cell gets -1.
    const int icon = m_icons ? m_icons->ItemIndex(QStringLiteral("standarditem")) - 1 : -1;
    grid->setCellText(row, QStringLiteral("Recipe"), recipe ? recipe->Name() : QString());
    grid->setCellIcon(row, QStringLiteral("Recipe"), icon);
    grid->setCellItemData(row, QStringLiteral("Recipe"), recipe ? recipe->ID() : 0);
    TW3Lib::Category* category = recipe ? recipe->Category() : nullptr;
    grid->setCellText(row, QStringLiteral("Category"), category ? category->Name() : QString());
    grid->setCellText(row, QStringLiteral("Qty"), line.Quantity());
    grid->setCellText(row, QStringLiteral("Servings"), line.Servings());
    for (const char* figure : {"Qty", "Servings"})
        grid->setCellTextAlign(row, QLatin1String(figure), kRecipeFigureFlags);
    grid->setCellText(row, QStringLiteral("Key"), line.Key());
}

// Sorts by recipe name, then by category among equal names, each ascending and with the sort type
// its column declares.
void ShoppingDetails::SortRecipes()
{
    vbalGrid* grid = m_form.grdRecipes;
    GridSortObject* keys = grid->SortObject();
    keys->Clear();
    int position = 0;
    for (const char* name : {"Recipe", "Category"}) {
        const int column = grid->ColumnIndex(QLatin1String(name));
        // A missing column is skipped before the position is raised, so the keys stay gapless:
        // without Recipe, Category becomes key 1.
        if (column <= 0)
            continue;
        keys->setSortColumn(++position, column);
        keys->setSortOrder(position, GridSortObject::SortAscending);
        keys->setSortType(position, grid->ColumnSortType(column));
    }
    grid->Sort();
}

// The dialog answers with recipe records in the bag; values that are not recipes are passed over,
// and the rest are added as one batch.
void ShoppingDetails::AddFavoriteRecipes()
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormSelectFavorite"));
    if (!guard.alive())
        return;
    if (answered && guard.yield()) {
        QList<TW3Lib::Recipe*> recipes;
        for (const Parameter& each : *OwnParameters()) {
            if (auto* recipe = recordOf<TW3Lib::Recipe>(each.Value()))
                recipes << recipe;
        }
        addRecipes(recipes, true);
    }
    // Asked again because the yield and the adding came in between, and EnableCommands needs a
    // living panel.
    if (guard.alive())
        EnableCommands();
}

// Recipes found with the recipe find dialog; only its one "SearchResultsSubset" is an answer.
void ShoppingDetails::AddFoundRecipes()
{
    TW3Lib::Application* application = library().application();
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool answered =
        raiseForm(QStringLiteral("FormFindRecipes"), int(Panels::ListFindReturnSubset));
    if (!guard.alive())
        return;
    const QList<qint32> ids = answered && application
                                  ? Panels::basPanels::ChosenSearchIds(OwnParameters())
                                  : QList<qint32>();
    if (!ids.isEmpty() && guard.yield()) {
        // Owns the recipes read by ID, while the list beside it holds plain pointers. Both must
        // last until addRecipes returns. An ID that gives no recipe is left out of the list.
        std::vector<std::unique_ptr<QObject>> read;
        QList<TW3Lib::Recipe*> recipes;
        for (qint32 id : ids) {
            read.emplace_back(application->GetItem(TW3Lib::twItemType::Recipe, id));
            if (auto* recipe = qobject_cast<TW3Lib::Recipe*>(read.back().get()))
                recipes << recipe;
        }
        // The recipes found stay at the end of their grid, in the order found.
        addRecipes(recipes, false);
    }
    if (guard.alive())
        EnableCommands();
}

// Both grids draw once at the end; the pantry override the recipes switched off comes back.
// Favourites sort the recipe grid; recipes found stay at its end. The status bar names which
// of the two were added.
void ShoppingDetails::addRecipes(const QList<TW3Lib::Recipe*>& recipes, bool favourites)
{
    const Panels::basPanels::BusyPointer busy;
    emit Stat(services().text(favourites ? kAddingRecipesText : kAddingFoundRecipesText), -1);
    m_form.grdIngredients->setRedraw(false);
    m_form.grdRecipes->setRedraw(false);
    const bool override = m_overrideInventory;
    for (TW3Lib::Recipe* recipe : recipes)
        AddRecipe(recipe);
    m_overrideInventory = override;
    SortIngredients(m_lines.sortBy(), m_lines.sortOrder());
    m_lines.filter(m_lines.filterName(), false);
    if (favourites)
        SortRecipes();
    m_form.grdIngredients->setRedraw(true);
    m_form.grdRecipes->setRedraw(true);
    m_lines.updateTotals();
    emit Stat(services().text(favourites ? kRecipesAddedText : kFoundRecipesAddedText), -1);
}

// ---- Favourites added from outside ---------------------------------------------------------

void ShoppingDetails::FavoritesAddStarted(qint32 ItemType, bool*)
{
    // Opens a batch that FavoritesAddEnded must close: until then the wait cursor is shown and
    // both grids do not draw. If the yield fails, nothing has been changed yet.
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Remembers that this panel pushed a cursor. Qt keeps override cursors on a stack, so an end
    // without a start must not pop somebody else's.
    m_favoritesPointer = true;
    emit Stat(services().text(ItemType == kFavoriteIngredientKind ? kAddingIngredientsText
                                                                  : kAddingRecipesText),
              -1);
    m_form.grdIngredients->setRedraw(false);
    m_form.grdRecipes->setRedraw(false);
    // Kept for the whole batch, because each recipe's ingredients switch the override off.
    m_favoritesOverride = m_overrideInventory;
}

void ShoppingDetails::FavoritesItemAdded(qint32 ItemType, qint32 ItemID)
{
    TW3Lib::Application* application = library().application();
    if (!shoppingList() || !application)
        return;
    if (ItemType != kFavoriteIngredientKind) {
        // The record read is freed on return, so AddRecipe has to finish with it within this call.
        // A record without a positive ID adds nothing.
        std::unique_ptr<QObject> read(application->GetItem(TW3Lib::twItemType::Recipe, ItemID));
        auto* recipe = qobject_cast<TW3Lib::Recipe*>(read.get());
        if (recipe && recipe->ID() > 0)
            AddRecipe(recipe);
        return;
    }
    std::unique_ptr<QObject> read(application->GetItem(TW3Lib::twItemType::Ingredient, ItemID));
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get());
    if (!ingredient || ingredient->ID() <= 0)
        return;
    // Without any measure the line goes in with quantity 1, unit and weight -1 and cost 0. Unlike
    // recipe ingredients, favourites are given no supplier or aisle here.
    NewLine line;
    line.unitId = -1;
    line.weight = -1;
    line.quantity = 1.0;
    if (TW3Lib::IngredientMeasure* measure = defaultMeasure(*ingredient)) {
        line.weight = measure->Weight();
        line.unitId = measure->UnitID();
        line.actualUnitId = measure->ActualUnitID();
        line.cost = measure->Cost();
    }
    AddIngredientLine(ingredient, line);
}

// The measure marked default, else the first; none without measures.
TW3Lib::IngredientMeasure* ShoppingDetails::defaultMeasure(TW3Lib::Ingredient& ingredient)
{
    TW3Lib::IngredientMeasures* measures = ingredient.Measures();
    TW3Lib::IngredientMeasure* chosen = nullptr;
    // With measures A, B and C where B is the default, the loop returns B at position 2; with no
    // default it runs to the end and A, kept from position 1, is returned.
    for (int position = 1; measures && position <= measures->Count(); ++position) {
        TW3Lib::IngredientMeasure* measure = measures->item(position);
        if (measure->IsDefault())
            return measure;
        if (!chosen)
            chosen = measure;
    }
    return chosen;
}

// Undoes what FavoritesAddStarted set up, sorting and filtering the lines while the grids are
// still not drawing, so that the batch appears in one step. The recipe grid is not sorted here.
void ShoppingDetails::FavoritesAddEnded(qint32 ItemType)
{
    m_lines.updateTotals();
    m_overrideInventory = m_favoritesOverride;
    SortIngredients(m_lines.sortBy(), m_lines.sortOrder());
    m_lines.filter(m_lines.filterName(), false);
    m_form.grdRecipes->setRedraw(true);
    m_form.grdIngredients->setRedraw(true);
    emit Stat(services().text(ItemType == kFavoriteIngredientKind ? kIngredientsAddedText
                                                                  : kRecipesAddedText),
              -1);
    if (m_favoritesPointer)
        QApplication::restoreOverrideCursor();
    m_favoritesPointer = false;
    EnableCommands();
}

} // namespace pnlShopping
