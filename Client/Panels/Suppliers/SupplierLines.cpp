/*
 * Shows a supplier's ingredient and aisle lines in two grids and carries the user's edits back
 * into the supplier's collections. A hidden-purpose Key column ties each row to its line, so rows
 * can be sorted, moved or skipped without losing the line they stand for. Adding and editing fill
 * the panel's parameter bag, raise a dialog and read the answer from the same bag. A change goes
 * to the collection and the grid together and is then reported through markChanged(), mostly
 * followed by EnableCommands(). addColumns() must run before fill(), since the cells are addressed
 * by column name.
 */
#include "SupplierLines.h"

#include "SupplierEditing.h"

#include <Aisle.h>
#include <Application.h>
#include <Conversion.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <Nutrients.h>
#include <Options.h>
#include <PanelControl.h>
#include <Parameters.h>
#include <RecordMode.h>
#include <Results.h>
#include <Supplier.h>
#include <SupplierAisle.h>
#include <SupplierAisles.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basMenu.h>
#include <vbalGrid.h>

#include <QPointer>
#include <algorithm>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::SupplierAisle;
using TW3Lib::SupplierIngredient;

namespace {

constexpr int kTextSortType = 102;
constexpr int kOrderSortType = 800;
constexpr int kOrderFormat = 0x40020;
constexpr int kHeaderRight = 1;
constexpr qint32 kDuplicateIngredientText = 11068;
constexpr qint32 kRemoveIngredientQuestion = 11062;
constexpr qint32 kRemoveAllIngredientsQuestion = 11063;
constexpr qint32 kRemoveAisleQuestion = 11073;
constexpr qint32 kRemoveAislesQuestion = 11074;
constexpr qint32 kRemoveAllAislesQuestion = 11075;
// The highest order an aisle gets. Rows beyond it share it: row 300 is stored as 255, and fill()
// then keeps such lines in the collection's order.
constexpr int kLastOrder = 255;

} // namespace

// The ingredient grid becomes the QObject parent and deletes this object with itself. m_editing is
// kept as a reference, so the editor must outlive this object.
SupplierLines::SupplierLines(SupplierEditing& editing, const Grids& grids)
    : QObject(grids.ingredients), m_editing(editing), m_grids(grids)
{
    // ingredientChosen() ends in EnableCommands() itself; the aisle grid has nothing else to
    // follow and calls it directly below.
    connect(m_grids.ingredients, &vbalGrid::SelectionChange, this,
            [this](int, int) { ingredientChosen(); });
    connect(m_grids.aisles, &vbalGrid::SelectionChange, this,
            [this](int, int) { m_editing.EnableCommands(); });
    connect(m_grids.ingredients, &vbalGrid::DblClick, this, [this](int, int) { EditIngredient(); });
    connect(m_grids.ingredients, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) {
                // The menu's name is also the prefix of the command names registered in
                // declareCommands(), so the two have to be renamed together.
                if (button == Qt::RightButton)
                    Panels::basMenu::ShowPopupAt(m_grids.ingredients,
                                                 m_editing.panel().services().hostMenu(), x, y,
                                                 QStringLiteral("popSupplierIngredient"));
            });
    connect(m_grids.aisles, &vbalGrid::MouseDown, this,
            [this](int button, int, int x, int y, bool*) {
                if (button == Qt::RightButton)
                    Panels::basMenu::ShowPopupAt(m_grids.aisles,
                                                 m_editing.panel().services().hostMenu(), x, y,
                                                 QStringLiteral("popSupplierAisle"));
            });
}

void SupplierLines::addColumns(Resource::Helper* helper)
{
    // Without a helper the captions stay empty, but the columns are still created, so the grids
    // can be filled.
    const auto text = [helper](qint32 id) { return helper ? helper->Translate(id) : QString(); };
    vbalGrid* lines = m_grids.ingredients;
    // Clear(true) starts the columns afresh. clear() and sortIngredients() call Clear() without
    // the argument, because they go on to write into the existing columns.
    lines->Clear(true);
    lines->AddColumn(QStringLiteral("Ingredient"), text(1016), 0, -1, -1, true, false, QString(),
                     true, QString(), false, kTextSortType);
    lines->AddColumn(QStringLiteral("Aisle"), text(2601), 0, -1, -1, true, false, QString(), true,
                     QString(), false, kTextSortType);
    lines->AddColumn(QStringLiteral("Capacity"), text(7100));
    lines->AddColumn(QStringLiteral("Cost"), text(1017), kHeaderRight, -1, -1, true, false,
                     QString(), true, QStringLiteral("Currency"));
    lines->AddColumn(QStringLiteral("Quantity"), QString(), 0, -1, -1, false);
    lines->AddColumn(QStringLiteral("UnitID"), QString(), 0, -1, -1, false);
    // Key has no caption and is there for the code: currentIngredient(), sortIngredients() and
    // RemoveIngredients() find the line through it.
    lines->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
    vbalGrid* aisles = m_grids.aisles;
    aisles->Clear(true);
    aisles->AddColumn(QStringLiteral("Aisle"), text(2601));
    aisles->AddColumn(QStringLiteral("Order"), QString(), 0, -1, -1, false, false, QString(), true,
                      QString(), false, kOrderSortType);
    aisles->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
    aisles->setStretchLastColumnToFit(true);
}

// The name takes two fifths, aisle, capacity and cost one each.
void SupplierLines::layOutColumns()
{
    vbalGrid* lines = m_grids.ingredients;
    // At a width of 500 the unit is 100, and the columns get 200, 100, 100 and 82, which leaves 18
    // pixels free. A width of 2 rounds to a unit of 0 and leaves the columns as they are.
    const int unit = qRound(lines->width() / 5.0);
    if (unit <= 0)
        return;
    lines->setColumnWidth(QStringLiteral("Ingredient"), 2 * unit);
    lines->setColumnWidth(QStringLiteral("Aisle"), unit);
    lines->setColumnWidth(QStringLiteral("Capacity"), unit);
    // The lower bound matters on narrow grids: at a unit of 10 the subtraction gives -8, and the
    // column gets 20.
    lines->setColumnWidth(QStringLiteral("Cost"), qMax(20, unit - 18));
}

void SupplierLines::clear()
{
    m_grids.ingredients->Clear();
    m_grids.aisles->Clear();
}

// Rebuilds both grids from the supplier shown. They are emptied before the supplier is looked up,
// so without one they stay empty instead of showing the last supplier's lines.
void SupplierLines::fill()
{
    clear();
    TW3Lib::Supplier* shown = m_editing.supplier();
    if (!shown)
        return;
    if (TW3Lib::SupplierIngredients* lines = shown->Ingredients()) {
        for (SupplierIngredient* line : *lines) {
            // A line marked for deletion can still be in the collection. It gets no row, so row
            // numbers and positions in the collection may differ.
            if (line && !line->ToDelete())
                writeIngredientRow(m_grids.ingredients->AddRow(), *line);
        }
        sortIngredients();
    }
    if (TW3Lib::SupplierAisles* aisles = shown->Aisles()) {
        QList<SupplierAisle*> ordered;
        for (SupplierAisle* line : *aisles) {
            if (line && !line->ToDelete())
                ordered << line;
        }
        // Sorted before the rows are written, since the row's position is what MoveAisle() and
        // renumberAisles() work from. The stable sort keeps lines of equal order as the collection
        // has them. The orders themselves are not changed here, so gaps stay until the next edit.
        std::stable_sort(ordered.begin(), ordered.end(), [](SupplierAisle* a, SupplierAisle* b) {
            return a->Order() < b->Order();
        });
        for (SupplierAisle* line : ordered)
            writeAisleRow(m_grids.aisles->AddRow(), *line);
    }
}

// Writes the whole row, so it serves for new rows as well as for changed ones. A line whose
// ingredient, aisle or unit can't be found gets an empty name or a unit of 0.
void SupplierLines::writeIngredientRow(int row, SupplierIngredient& line)
{
    vbalGrid* grid = m_grids.ingredients;
    TW3Lib::Ingredient* ingredient = line.Ingredient();
    TW3Lib::Aisle* aisle = line.Aisle();
    TW3Lib::Conversion* unit = line.Unit();
    grid->setCellText(row, QStringLiteral("Ingredient"),
                      ingredient ? ingredient->Name() : QString());
    // The id goes behind the name as item data; ingredientRowOf() searches by it, so a row written
    // without it would escape the check for duplicates.
    grid->setCellItemData(row, QStringLiteral("Ingredient"), line.IngredientID());
    grid->setCellText(row, QStringLiteral("Aisle"), aisle ? aisle->Name() : QString());
    grid->setCellItemData(row, QStringLiteral("Aisle"), line.AisleID());
    grid->setCellText(row, QStringLiteral("Capacity"), line.Capacity());
    grid->setCellText(row, QStringLiteral("Cost"), line.Cost());
    grid->setCellTextAlign(row, QStringLiteral("Cost"), Qt::AlignRight | Qt::AlignVCenter);
    grid->setCellText(row, QStringLiteral("Quantity"), line.Quantity());
    grid->setCellText(row, QStringLiteral("UnitID"), unit ? unit->ID() : 0);
    grid->setCellText(row, QStringLiteral("Key"), line.Key());
}

void SupplierLines::writeAisleRow(int row, SupplierAisle& line)
{
    vbalGrid* grid = m_grids.aisles;
    TW3Lib::Aisle* aisle = line.Aisle();
    grid->setCellText(row, QStringLiteral("Aisle"), aisle ? aisle->Name() : QString());
    grid->setCellItemData(row, QStringLiteral("Aisle"), line.AisleID());
    grid->setCellText(row, QStringLiteral("Order"), line.Order());
    // The order is kept both as text and as item data; renumberAisles() updates the pair in the
    // same way.
    grid->setCellItemData(row, QStringLiteral("Order"), line.Order());
    grid->setCellTextAlign(row, QStringLiteral("Order"), kOrderFormat);
    grid->setCellText(row, QStringLiteral("Key"), line.Key());
}

// By name: the rows are read and written back in order, so each keeps its key.
void SupplierLines::sortIngredients()
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierIngredients* lines = shown ? shown->Ingredients() : nullptr;
    vbalGrid* grid = m_grids.ingredients;
    if (!lines || grid->Rows() < 2)
        return;
    QList<QPair<QString, SupplierIngredient*>> rows;
    for (int row = 1; row <= grid->Rows(); ++row) {
        // The line is collected through its key before the grid is cleared. A row whose key finds
        // no line is not written back.
        if (SupplierIngredient* line =
                lines->item(grid->CellText(row, QStringLiteral("Key")).toString()))
            rows.append({grid->CellText(row, QStringLiteral("Ingredient")).toString(), line});
    }
    // Case is ignored, so "apple" comes before "Banana", and equal names keep their present
    // sequence.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    // Redrawing is off while the rows are replaced and has to be switched on again at the end.
    grid->setRedraw(false);
    grid->Clear();
    for (const auto& entry : rows)
        writeIngredientRow(grid->AddRow(), *entry.second);
    grid->setRedraw(true);
}

// Goes from the selected row to the line by key, not by row number, because the rows are sorted by
// name. Gives null without a supplier, without a selection or when the key finds nothing.
SupplierIngredient* SupplierLines::currentIngredient() const
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierIngredients* lines = shown ? shown->Ingredients() : nullptr;
    const int row = m_grids.ingredients->SelectedRow();
    if (!lines || row <= 0)
        return nullptr;
    return lines->item(m_grids.ingredients->CellText(row, QStringLiteral("Key")).toString());
}

SupplierAisle* SupplierLines::currentAisle() const
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierAisles* aisles = shown ? shown->Aisles() : nullptr;
    const int row = m_grids.aisles->SelectedRow();
    if (!aisles || row <= 0)
        return nullptr;
    return aisles->item(m_grids.aisles->CellText(row, QStringLiteral("Key")).toString());
}

int SupplierLines::ingredientRows() const
{
    return m_grids.ingredients->Rows();
}

int SupplierLines::aisleRows() const
{
    return m_grids.aisles->Rows();
}

int SupplierLines::chosenAisleRow() const
{
    return m_grids.aisles->SelectedRow();
}

// Rows count from 1, so 0 can stand for "not listed"; callers test for a result above 0.
int SupplierLines::ingredientRowOf(qint32 ingredientId) const
{
    for (int row = 1; row <= m_grids.ingredients->Rows(); ++row) {
        if (m_grids.ingredients->CellItemData(row, QStringLiteral("Ingredient")) == ingredientId)
            return row;
    }
    return 0;
}

int SupplierLines::aisleRowOf(qint32 aisleId) const
{
    for (int row = 1; row <= m_grids.aisles->Rows(); ++row) {
        if (m_grids.aisles->CellItemData(row, QStringLiteral("Aisle")) == aisleId)
            return row;
    }
    return 0;
}

// ---- Ingredients ------------------------------------------------------------------------------

// The dialog's entries in the order it reads them: what the mode edits comes first.
void SupplierLines::AddIngredient()
{
    Panels::PanelControl& panel = m_editing.panel();
    TW3Lib::Application* application = panel.library().application();
    if (!m_editing.supplier() || !application)
        return;
    // The panel's bag is shared by its dialogs, so it is emptied first: an entry left from an
    // earlier dialog would otherwise be read as part of this one.
    Parameters* bag = panel.OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Ingredients"),
             QVariant::fromValue<QObject*>(application->Ingredients()));
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Supplier"));
    addMeasureChoices(*bag);
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(&panel));
    // The panel may be destroyed while the dialog is open. The guard is a local variable, so it
    // can be asked afterwards without touching this object or the panel.
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(QStringLiteral("FormAddIngredient"), Panels::RecordAdd);
    if (!guard.alive() || !answered)
        return;
    takeIngredientAnswer(true);
    // Runs whether or not the answer led to a new line, as the result of takeIngredientAnswer() is
    // not used.
    m_editing.EnableCommands();
}

void SupplierLines::EditIngredient()
{
    SupplierIngredient* line = currentIngredient();
    Panels::PanelControl& panel = m_editing.panel();
    TW3Lib::Ingredient* ingredient = line ? line->Ingredient() : nullptr;
    if (!ingredient)
        return;
    Parameters* bag = panel.OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient));
    bag->Add(QStringLiteral("Fluid"), ingredient->IsFluid());
    addMeasureChoices(*bag);
    bag->Add(QStringLiteral("AisleID"), line->AisleID());
    bag->Add(QStringLiteral("Cost"), line->Cost());
    bag->Add(QStringLiteral("Quantity"), line->Quantity());
    bag->Add(QStringLiteral("UnitID"), line->UnitID());
    bag->Add(QStringLiteral("Caller"), QStringLiteral("Supplier"));
    bag->Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(&panel));
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(QStringLiteral("FormAddIngredient"), Panels::RecordEdit);
    if (!guard.alive() || !answered)
        return;
    // The line is not passed on: changeLine() looks up the current selection again after the
    // dialog, so that selection decides which line is changed.
    takeIngredientAnswer(false);
    m_editing.EnableCommands();
}

void SupplierLines::addMeasureChoices(Parameters& bag) const
{
    TW3Lib::Application* application = m_editing.panel().library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    // A measure system below 1 is raised to 1, so a stored 0 is handed over as 1. Without options
    // the dialog gets 1 and custom measures switched on.
    bag.Add(QStringLiteral("MeasureSystem"), options ? qMax(1, options->MeasureSystem()) : 1);
    bag.Add(QStringLiteral("CustomMeasures"), options ? options->CustomMeasures() : true);
}

// The dialog's answer as a line: a new one (an ingredient the supplier sells already is
// refused) or the chosen one changed. Its aisle joins the shop's aisles.
bool SupplierLines::takeIngredientAnswer(bool adding)
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierIngredients* lines = shown ? shown->Ingredients() : nullptr;
    Parameters* bag = m_editing.panel().OwnParameters();
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(
        bag->valueOr(QStringLiteral("Ingredient")).value<QObject*>());
    // Only adding needs the ingredient from the bag. An edit takes it from the chosen line, so the
    // dialog can't exchange it.
    if (!lines || (adding && !ingredient))
        return false;
    Pack pack;
    pack.aisleId = Vb::CLng(bag->valueOr(QStringLiteral("AisleID"), 0));
    pack.cost = Vb::CDbl(bag->valueOr(QStringLiteral("Cost"), 0.0));
    pack.quantity = bag->valueOr(QStringLiteral("Quantity"));
    // A line without a measure has no unit: 0, never a unit id that names none.
    pack.unitId = qMax(0, Vb::CLng(bag->valueOr(QStringLiteral("UnitID"), 0)));
    pack.weight = Vb::CDbl(bag->valueOr(QStringLiteral("Weight"), 0.0));
    pack.weightUnitId = Vb::CLng(bag->valueOr(QStringLiteral("ActualUnitID"), 0));
    // Both ways return null when nothing was done, and the supplier is then neither given the
    // aisle nor marked as changed.
    SupplierIngredient* line = adding ? addLine(*lines, *ingredient, pack) : changeLine(pack);
    if (!line)
        return false;
    if (pack.aisleId > 0)
        bringAisleIn(pack.aisleId);
    m_editing.markChanged();
    return true;
}

// Adds a line without a dialog. The row stays at the end of the grid, as sorting is switched off,
// and EnableCommands() is left to the caller. A duplicate is still reported to the user.
void SupplierLines::AddIngredientLine(TW3Lib::Ingredient& ingredient, const Pack& pack)
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierIngredients* lines = shown ? shown->Ingredients() : nullptr;
    if (!lines || !addLine(*lines, ingredient, pack, false))
        return;
    if (pack.aisleId > 0)
        bringAisleIn(pack.aisleId);
    m_editing.markChanged();
}

SupplierIngredient* SupplierLines::addLine(TW3Lib::SupplierIngredients& lines,
                                           TW3Lib::Ingredient& ingredient, const Pack& pack,
                                           bool sorted)
{
    // The check goes by the rows shown. A line marked for deletion has no row, so its ingredient
    // can be added again.
    if (ingredientRowOf(ingredient.ID()) > 0) {
        m_editing.panel().services().tell(kDuplicateIngredientText,
                                          MessageRequest::Icon::Information, ingredient.Name());
        return nullptr;
    }
    SupplierIngredient* line =
        lines.Add(ingredient.ID(), pack.aisleId, pack.cost, pack.quantity, pack.unitId);
    if (!line)
        return nullptr;
    // Comes after the line was created, so a refused or failed line teaches the ingredient
    // nothing.
    teachIngredient(ingredient, pack, true);
    writeIngredientRow(m_grids.ingredients->AddRow(), *line);
    if (sorted)
        sortIngredients();
    return line;
}

// Writes the pack to the chosen line and refreshes its row. No sorting is needed, since the
// ingredient and so its name stay the same.
SupplierIngredient* SupplierLines::changeLine(const Pack& pack)
{
    SupplierIngredient* line = currentIngredient();
    if (!line)
        return nullptr;
    line->setAisleID(pack.aisleId);
    line->setCost(pack.cost);
    line->setQuantity(pack.quantity);
    line->setUnitID(pack.unitId);
    if (TW3Lib::Ingredient* ingredient = line->Ingredient())
        teachIngredient(*ingredient, pack, false);
    // addLine() refuses an ingredient that is listed already, so the id is enough to find the row.
    if (const int row = ingredientRowOf(line->IngredientID()); row > 0)
        writeIngredientRow(row, *line);
    return line;
}

// What a pack tells of the ingredient itself is stored at once, whether or not the supplier
// is saved: the weight of its unit (a new line keeps a measure the ingredient has already),
// and for a new line the stock levels in that unit when the ingredient has none.
void SupplierLines::teachIngredient(TW3Lib::Ingredient& ingredient, const Pack& pack, bool adding)
{
    bool changed = false;
    // A weight needs its own unit and a pack unit to mean anything, so one missing value skips the
    // step. If the ingredient has a measure for unit 7 already, a new line in unit 7 leaves it
    // alone, while an edited line passes its weight on.
    if (pack.unitId > 0 && pack.weight != 0 && pack.weightUnitId != 0 &&
        (!adding || !ingredient.HasCustomMeasure(pack.unitId)))
        changed = ingredient.Measures()->Add(pack.unitId, pack.weight, pack.weightUnitId, pack.cost,
                                             false) != nullptr;
    // Stands after the measure step so that a measure added just now can count. A new pack of 2 in
    // unit 7 then sets both the reorder and the minimum level to 2 of unit 7.
    if (adding && !ingredient.IsInInventory() && ingredient.HasCustomMeasure(pack.unitId)) {
        TW3Lib::Application* application = m_editing.panel().library().application();
        // The looked-up item is owned here and deleted at the end of the block. It only shows that
        // the unit exists as a conversion; the ingredient stores the id.
        const std::unique_ptr<QObject> unit(
            application ? application->GetItem(TW3Lib::twItemType::Conversion, pack.unitId)
                        : nullptr);
        if (qobject_cast<TW3Lib::Conversion*>(unit.get())) {
            ingredient.setReorderUnitID(pack.unitId);
            ingredient.setMinimumUnitID(pack.unitId);
            ingredient.setReorderQuantity(pack.quantity);
            ingredient.setMinimumQuantity(pack.quantity);
            changed = true;
        }
    }
    // A failed save is not told: the supplier's line stands either way.
    if (changed)
        ingredient.Save();
}

// Removes the chosen line, or the whole list after a different question. Removing all needs at
// least two rows; a single row goes by way of the selection. Aisles that the lines brought in stay
// in the aisle list.
void SupplierLines::RemoveIngredients(bool all)
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierIngredients* lines = shown ? shown->Ingredients() : nullptr;
    vbalGrid* grid = m_grids.ingredients;
    if (!lines || grid->Rows() == 0 || (all && grid->Rows() < 2) ||
        (!all && grid->SelectedRow() <= 0))
        return;
    if (m_editing.panel().services().ask(all ? kRemoveAllIngredientsQuestion
                                             : kRemoveIngredientQuestion,
                                         MessageRequest::Buttons::YesNo) != MessageAnswer::Yes)
        return;
    // From the bottom up, because removing a row moves up the ones below it, which have been
    // visited by then. The key must be read before its row goes.
    for (int row = grid->Rows(); row >= 1; --row) {
        if (!all && row != grid->SelectedRow())
            continue;
        lines->Remove(grid->CellText(row, QStringLiteral("Key")).toString());
        grid->RemoveRow(row);
    }
    m_editing.markChanged();
    m_editing.EnableCommands();
}

// The help pane's nutrition view follows the chosen line's ingredient.
void SupplierLines::ingredientChosen()
{
    SupplierIngredient* line = currentIngredient();
    TW3Lib::Ingredient* ingredient = line ? line->Ingredient() : nullptr;
    // Without an ingredient no help is sent, but the commands are still updated, as losing the
    // selection affects them too.
    if (ingredient)
        emit m_editing.panel().Help(QStringLiteral("NutritionInfo"), -1, ingredient->Nutrients(),
                                    QStringLiteral("pnlSuppliers"));
    m_editing.EnableCommands();
}

void SupplierLines::GoToIngredient()
{
    SupplierIngredient* line = currentIngredient();
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    // Emptied before the line is checked, so the bag holds nothing old even when no task is sent.
    bag->Clear();
    if (!line || !line->Ingredient())
        return;
    bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(line->Ingredient()));
    emit panel.Task(QStringLiteral("TaskIngredientDetails"), bag);
}

// ---- Aisles -----------------------------------------------------------------------------------

// An aisle an ingredient line names goes last in the walk when the shop does not list it yet.
void SupplierLines::bringAisleIn(qint32 aisleId)
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierAisles* aisles = shown ? shown->Aisles() : nullptr;
    // The check makes repeated calls harmless: a second ingredient in the same aisle adds no
    // second row.
    if (!aisles || aisleRowOf(aisleId) > 0)
        return;
    // With four aisles listed the new one gets order 5, which matches its row, so no renumbering
    // is needed. Marking the supplier as changed is left to the callers.
    if (SupplierAisle* line = aisles->Add(aisleId, qMin(kLastOrder, aisleRows() + 1)))
        writeAisleRow(m_grids.aisles->AddRow(), *line);
}

// Makes the rows' sequence the stored order: rows holding 1, 4 and 2 become 1, 2 and 3, in the
// cells and in the supplier's lines. Whatever inserts, swaps or removes rows must call it
// afterwards, or fill() would bring back the old sequence.
void SupplierLines::renumberAisles()
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierAisles* aisles = shown ? shown->Aisles() : nullptr;
    vbalGrid* grid = m_grids.aisles;
    for (int row = 1; row <= grid->Rows(); ++row) {
        const int order = qMin(row, kLastOrder);
        grid->setCellText(row, QStringLiteral("Order"), order);
        grid->setCellItemData(row, QStringLiteral("Order"), order);
        if (SupplierAisle* line =
                aisles ? aisles->item(grid->CellText(row, QStringLiteral("Key")).toString())
                       : nullptr)
            line->setOrder(order);
    }
}

// One answer per aisle chosen (its name, its id); aisles listed already are passed over.
// Inserted ones each go below the chosen row, so a batch lands in reverse order.
void SupplierLines::AddAisles(bool insert)
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierAisles* aisles = shown ? shown->Aisles() : nullptr;
    if (!aisles)
        return;
    Panels::PanelControl& panel = m_editing.panel();
    Parameters* bag = panel.OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Caller"), QStringLiteral("Supplier"));
    const Platform::LifeGuard guard(&panel);
    const bool answered = panel.raiseForm(QStringLiteral("FormSelectAisle"));
    if (!guard.alive() || !answered)
        return;
    vbalGrid* grid = m_grids.aisles;
    // Read once, before the loop, so each inserted aisle aims at the same place. With row 2 of 5
    // chosen, A goes to row 3; then B goes to row 3 and pushes A to row 4.
    const int chosen = grid->SelectedRow();
    bool added = false;
    for (int index = 1; index <= bag->Count(); ++index) {
        const qint32 aisleId = Vb::CLng(bag->Item(index).Value());
        // The rows are searched again for each entry, so an id that the dialog returns twice is
        // added once.
        if (aisleId <= 0 || aisleRowOf(aisleId) > 0)
            continue;
        // This order is provisional: an aisle inserted at row 3 of a list of five is created with
        // 6, and renumberAisles() sets it right after the loop.
        SupplierAisle* line = aisles->Add(aisleId, qMin(kLastOrder, grid->Rows() + 1));
        if (!line)
            continue;
        const int row = insert && chosen > 0 && chosen < grid->Rows() ? grid->AddRow(chosen + 1)
                                                                      : grid->AddRow();
        writeAisleRow(row, *line);
        added = true;
    }
    if (!added)
        return;
    renumberAisles();
    m_editing.markChanged();
    m_editing.EnableCommands();
}

// Swaps the selected aisle with the one `direction` rows away, -1 being up and 1 down. A target
// outside the list, such as row 0 from row 1, does nothing.
void SupplierLines::MoveAisle(int direction)
{
    vbalGrid* grid = m_grids.aisles;
    const int from = grid->SelectedRow();
    const int to = from + direction;
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierAisles* aisles = shown ? shown->Aisles() : nullptr;
    if (!aisles || from <= 0 || to < 1 || to > grid->Rows())
        return;
    SupplierAisle* moving = aisles->item(grid->CellText(from, QStringLiteral("Key")).toString());
    SupplierAisle* other = aisles->item(grid->CellText(to, QStringLiteral("Key")).toString());
    if (!moving || !other)
        return;
    // Both lines were fetched before this, since the first write replaces the key in row `from`.
    // The rows now carry their old orders; renumberAisles() gives them those of their new places.
    writeAisleRow(from, *other);
    writeAisleRow(to, *moving);
    renumberAisles();
    // The aisle grid allows several marked rows, so the old marks are cleared before the moved
    // aisle is selected. The selection goes along with it, and the next move acts on the same
    // aisle.
    grid->ClearSelection();
    grid->setSelectedRow(to);
    m_editing.markChanged();
    m_editing.EnableCommands();
}

void SupplierLines::RemoveAisles(bool all)
{
    TW3Lib::Supplier* shown = m_editing.supplier();
    TW3Lib::SupplierAisles* aisles = shown ? shown->Aisles() : nullptr;
    vbalGrid* grid = m_grids.aisles;
    if (!aisles || grid->Rows() == 0)
        return;
    // The rows are collected before the question, because their number decides its wording: a
    // single aisle is asked about by name.
    QList<int> rows;
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (all || grid->CellSelected(row, QStringLiteral("Aisle")) || row == grid->SelectedRow())
            rows << row;
    }
    if (rows.isEmpty())
        return;
    const Panels::PanelServices services = m_editing.panel().services();
    const MessageAnswer answer =
        all ? services.ask(kRemoveAllAislesQuestion, MessageRequest::Buttons::YesNo)
        : rows.size() == 1
            ? services.ask(kRemoveAisleQuestion, MessageRequest::Buttons::YesNo,
                           MessageRequest::Icon::Question,
                           grid->CellText(rows.first(), QStringLiteral("Aisle")).toString())
            : services.ask(kRemoveAislesQuestion, MessageRequest::Buttons::YesNo);
    if (answer != MessageAnswer::Yes)
        return;
    // The list is ascending and is walked backwards, so the remaining row numbers stay valid: of
    // rows 2 and 5, row 5 goes first and row 2 is still row 2. The survivors 1, 3 and 4 are then
    // renumbered 1, 2 and 3.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        aisles->Remove(grid->CellText(*row, QStringLiteral("Key")).toString());
        grid->RemoveRow(*row);
    }
    renumberAisles();
    m_editing.markChanged();
    m_editing.EnableCommands();
}

// The commands keep a pointer to this object, so they must not be run after it is gone. The flags
// tell the variants apart: delete acts on the selection, not the whole list, and insert differs
// from add only in where the rows go.
void SupplierLines::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popSupplierIngredient_GoTo"), [this] { GoToIngredient(); });
    commands.add(QStringLiteral("popSupplierIngredient_Edit"), [this] { EditIngredient(); });
    commands.add(QStringLiteral("popSupplierIngredient_Add"), [this] { AddIngredient(); });
    commands.add(QStringLiteral("popSupplierIngredient_Delete"),
                 [this] { RemoveIngredients(false); });
    commands.add(QStringLiteral("popSupplierAisle_Add"), [this] { AddAisles(false); });
    commands.add(QStringLiteral("popSupplierAisle_Insert"), [this] { AddAisles(true); });
    commands.add(QStringLiteral("popSupplierAisle_Delete"), [this] { RemoveAisles(false); });
}
