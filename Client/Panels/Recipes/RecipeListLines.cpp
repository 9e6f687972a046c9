// The recipe list's commands on the selected line of the preview: open the ingredient or the
// sub-recipe, show the sub-recipe's lines, go to one of the ingredient's suppliers, book the
// ingredient into the pantry or onto a supplier's list.
#include "RecipeList.h"
#include "RecipeListPreview.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "Swallowed.h"
#include "basPanels.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <LifeGuard.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Results.h>
#include <Search.h>
#include <Supplier.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <twEnums.h>

#include <QDateTime>
#include <QTableWidget>
#include <memory>

// Sets the ingredient or the sub-recipe that the preview commands work on. Both are cleared first,
// so at most one is set afterwards; a row of -1, a missing recipe or a line of another kind leaves
// both null.
void RecipeList::previewLineSelected(int row)
{
    m_lineIngredient = nullptr;
    m_lineRecipe = nullptr;
    TW3Lib::Recipe* recipe = selectedRecipe();
    // The preview knows the key of the line behind each row, and the recipe's items are looked up
    // by that key rather than by row number.
    auto* line =
        row >= 0 && recipe
            ? qobject_cast<TW3Lib::RecipeItem*>(recipe->Items()->Item(m_preview->lineKey(row)))
            : nullptr;
    const qint32 kind = line ? m_preview->lineKind(row) : 0;
    if (kind == TW3Lib::twRecipeIngredient)
        m_lineIngredient = line->Item();
    else if (kind == TW3Lib::twRecipeRecipe)
        m_lineRecipe = line->Item();
    // For a sub-recipe or no line this passes null, which ends the watch on the former ingredient.
    watchLineIngredient(m_lineIngredient);
    enableCommands();
}

void RecipeList::watchLineIngredient(QObject* ingredient)
{
    // Dropping the old connection first keeps one watch at a time; otherwise an ingredient
    // selected earlier would go on refilling whichever row is current now.
    disconnect(m_lineIngredientWatch);
    if (auto* watched = qobject_cast<TW3Lib::Ingredient*>(ingredient))
        m_lineIngredientWatch = connect(watched, &TW3Lib::Ingredient::PropertyChange, this,
                                        &RecipeList::previewIngredientChanged);
}

// Whatever changed, the selected row shows the ingredient's marks, quantity and text anew.
void RecipeList::previewIngredientChanged()
{
    // The row and the recipe are read when the signal arrives, as both may have changed since the
    // watch began.
    const int row = m_grdIngredients->currentRow();
    TW3Lib::Recipe* recipe = selectedRecipe();
    if (row < 0 || !recipe)
        return;
    // The refill runs as a guarded step, so a failure leaves the row as it was instead of
    // spreading through the signal.
    Platform::guardLoadStep(
        "fill an ingredient row of the preview", "the row keeps what it showed", [&] {
            auto* line =
                qobject_cast<TW3Lib::RecipeItem*>(recipe->Items()->Item(m_preview->lineKey(row)));
            if (line)
                m_preview->fillIngredientRow(row, *line);
        });
}

bool RecipeList::previewLineChosen() const
{
    return m_grdIngredients->currentRow() >= 0;
}

void RecipeList::OpenPreviewLine()
{
    // The bag is emptied before the checks, so nothing from an earlier command remains in it even
    // when no line is chosen.
    Parameters* bag = OwnParameters();
    bag->Clear();
    if (!previewLineChosen())
        return;
    if (m_lineIngredient) {
        bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(m_lineIngredient));
        Q_EMIT Task(QStringLiteral("TaskIngredientDetails"), bag);
        return;
    }
    if (!m_lineRecipe)
        return;
    // The recipe's type decides which task opens it; a type without a task opens nothing.
    const QString task =
        Panels::basPanels::RecipeTask(m_lineRecipe->property("RecipeType").toInt());
    if (task.isEmpty())
        return;
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(m_lineRecipe));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(task, bag);
}

void RecipeList::ViewSubRecipeIngredients()
{
    // Unlike the neighbouring commands, this one tells the user when the selected line is not a
    // sub-recipe.
    if (!previewLineChosen() || !m_lineRecipe) {
        services().tell(7592);
        return;
    }
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"),
                                 QVariant::fromValue<QObject*>(m_lineRecipe));
    raiseForm(QStringLiteral("FormViewIngredients"), 0);
}

// One supplier opens at once; several are offered for a choice first.
void RecipeList::GoToIngredientSupplier()
{
    if (!previewLineChosen() || !m_lineIngredient)
        return;
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(m_lineIngredient.data());
    TW3Lib::Application* application = library().application();
    if (!ingredient || !application)
        return;
    // The search belongs to this method and is released on every way out.
    std::unique_ptr<TW3Lib::Search> search(ingredient->GetDetails(TW3Lib::twItemType::Supplier, 0));
    if (!search)
        return;
    search->StartSearch(true, true);
    // The results are loaded after the search has been started, and their count decides what
    // follows: none leaves the supplier null and ends the command, one is fetched directly, more
    // open the dialog.
    TW3Lib::ListRows found;
    found.load(search->Results());
    const qint32 count = found.count();
    QObject* supplier = nullptr;
    if (count == 1) {
        const QVariant id = found.row(0).value(QStringLiteral("Supplier_ID"));
        // The task receives a plain pointer, so the fetched supplier is kept in a member and lives
        // on after this method returns, until the next one takes its place.
        if (id.isValid())
            m_taskSupplier.reset(application->GetItem(TW3Lib::twItemType::Supplier, id.toInt()));
        supplier = m_taskSupplier.get();
    } else if (count > 1) {
        OwnParameters()->ClearAndAdd(QStringLiteral("Ingredient"),
                                     QVariant::fromValue<QObject*>(ingredient));
        const Platform::LifeGuard guard(this);
        const bool chosen = raiseForm(QStringLiteral("FormSelectSupplier"), 0);
        // The guard is tested before the answer is used, because the bag read next belongs to the
        // panel.
        if (!guard.alive() || !chosen)
            return;
        supplier = OwnParameters()->valueOr(QStringLiteral("Supplier")).value<QObject*>();
    }
    search.reset();
    if (!supplier)
        return;
    // The supplier was taken out of the bag beforehand, so emptying the bag here does not lose it.
    OwnParameters()->ClearAndAdd(QStringLiteral("Supplier"), QVariant::fromValue(supplier));
    Q_EMIT Task(QStringLiteral("TaskSupplierChange"), OwnParameters());
}

namespace {

// The weight of the unit bought and its unit, when the dialog gave both (0 otherwise).
std::pair<double, qint32> boughtWeight(const Parameters& bag)
{
    const double weight = bag.valueOr(QStringLiteral("Weight"), 0).toDouble();
    const qint32 unit = bag.valueOr(QStringLiteral("ActualUnitID"), 0).toInt();
    return {weight, unit};
}

} // namespace

// Books the selected ingredient into the pantry: the bag is filled with defaults, the dialog
// changes them, and the same bag is read back to make the item.
void RecipeList::AddPreviewIngredientToCabinet()
{
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(m_lineIngredient.data());
    TW3Lib::Application* application = library().application();
    auto* cabinet = application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
    if (!ingredient || !cabinet)
        return;
    // One moment serves both dates, so a perishable ingredient with a life of 7 expires exactly
    // seven days after purchase. Any other gets an empty expiry date.
    const QDateTime now = QDateTime::currentDateTime();
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    bag->Add(QStringLiteral("Fluid"), ingredient->IsFluid());
    bag->Add(QStringLiteral("LocationID"), ingredient->LocationID());
    bag->Add(QStringLiteral("DatePurchased"), now);
    bag->Add(QStringLiteral("DateExpires"),
             ingredient->IsPerishable() ? QVariant(now.addDays(ingredient->Life())) : QVariant());
    bag->Add(QStringLiteral("CustomMeasures"), application->Options()->CustomMeasures());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    const Platform::LifeGuard guard(this);
    const bool booked = raiseForm(QStringLiteral("FormAddToCabinet"), 0);
    // The line is checked again after the dialog, since the selection may have been cleared or the
    // ingredient deleted meanwhile, and the pointer taken before would no longer be good.
    if (!guard.alive() || !booked || !m_lineIngredient)
        return;
    TW3Lib::CabinetItem* item = cabinet->Add(
        ingredient->ID(), bag->valueOr(QStringLiteral("Cost"), 0).toDouble(),
        bag->valueOr(QStringLiteral("Quantity")), bag->valueOr(QStringLiteral("UnitID"), 0).toInt(),
        bag->valueOr(QStringLiteral("DatePurchased")), bag->valueOr(QStringLiteral("DateExpires")),
        bag->valueOr(QStringLiteral("LocationID"), 0).toInt());
    if (!item)
        return;
    const auto [weight, actualUnit] = boughtWeight(*bag);
    // Weight and unit count as a pair; if either is 0, no measure is added and the ingredient is
    // not saved.
    const bool weighed = weight != 0 && actualUnit != 0;
    if (weighed) {
        // The quantity is turned into a number before calculating. An item costing 10 for a
        // quantity of 4, with a weight of 500 per unit, gives a unit cost of 2.5 and an actual
        // quantity of 2000.
        const double quantity = application->ConvertToDecimal(item->Quantity(), 2);
        // A quantity that reads as nothing gives no cost per unit.
        const QVariant unitCost = quantity != 0 ? QVariant(item->Cost() / quantity) : QVariant();
        ingredient->Measures()->Add(item->UnitID(), weight, actualUnit, unitCost);
        item->setActualQuantity(weight * quantity);
        item->setActualUnitID(actualUnit);
    }
    // The pantry is saved before the ingredient. A result other than 0 ends the command, so the
    // ingredient is not saved and the preview is not refilled.
    if (cabinet->Save(0) != 0)
        return;
    if (weighed)
        ingredient->Save();
    // The recipe is asked for again rather than kept across the dialog, and may be null by now.
    if (TW3Lib::Recipe* recipe = selectedRecipe())
        m_preview->fillIngredients(*recipe->Items());
}

// Puts the selected ingredient on the list of a supplier chosen in the dialog, passing everything
// through the panel's bag as the pantry command does.
void RecipeList::AddPreviewIngredientToSupplier()
{
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(m_lineIngredient.data());
    TW3Lib::Application* application = library().application();
    if (!ingredient || !application)
        return;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    bag->Add(QStringLiteral("Fluid"), ingredient->IsFluid());
    bag->Add(QStringLiteral("CustomMeasures"), application->Options()->CustomMeasures());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    const Platform::LifeGuard guard(this);
    const bool chosen = raiseForm(QStringLiteral("FormAddToSupplier"), 0);
    // As with the pantry, the panel, the answer and the ingredient must all have survived the
    // dialog before the bag is read.
    if (!guard.alive() || !chosen || !m_lineIngredient)
        return;
    auto* supplier =
        qobject_cast<TW3Lib::Supplier*>(bag->valueOr(QStringLiteral("Supplier")).value<QObject*>());
    if (!supplier)
        return;
    const qint32 aisle = bag->valueOr(QStringLiteral("AisleID"), 0).toInt();
    TW3Lib::SupplierIngredient* line = supplier->Ingredients()->Add(
        ingredient->ID(), aisle, bag->valueOr(QStringLiteral("Cost"), 0).toDouble(),
        bag->valueOr(QStringLiteral("Quantity")),
        bag->valueOr(QStringLiteral("UnitID"), 0).toInt());
    // The supplier is saved first; if there is no line or the save does not return 0, the
    // ingredient is left untouched.
    if (!line || supplier->Save() != 0)
        return;
    // An ingredient without an aisle takes over the one chosen here; an aisle it already has is
    // kept.
    if (ingredient->AisleID() == 0)
        ingredient->setAisleID(aisle);
    const auto [weight, actualUnit] = boughtWeight(*bag);
    // The cost is passed on as it stands on the line, while the pantry command divides it by the
    // quantity.
    if (weight != 0 && actualUnit != 0)
        ingredient->Measures()->Add(line->UnitID(), weight, actualUnit, line->Cost());
    // Saved with or without a weight, because the aisle may have been set as well.
    ingredient->Save();
    if (TW3Lib::Recipe* recipe = selectedRecipe())
        m_preview->fillIngredients(*recipe->Items());
}
