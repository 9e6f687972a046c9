/*
 * Builds the columns of a recipe's line grids, picked by the grid's object name, and keeps their
 * row heights and order numbers right. AddColumns has to run before the other functions can find
 * cells by column key. Rows count from 1. An "Order" cell carries two values: its text is the key
 * that finds the line in its collection, and its item data is the row's position.
 */
#include "RecipeGrids.h"

#include "basPanels.h"
#include <Helper.h>
#include <RecipeChildRecord.h>
#include <RecordCollection.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

namespace RecipeGrids {

namespace {

constexpr int kIconColumnWidth = 19;

// Hidden columns carry data for the code. RowText holds notes that take extra height below the
// normal row, which SizeGridRow adds.
enum class Kind { Icon, Shown, Hidden, RowText };

struct ColumnSpec
{
    const char* key;
    qint32 headerText; // 0: no header
    Kind kind;
};

void addColumn(vbalGrid* grid, const ColumnSpec& spec, Resource::Helper* helper)
{
    const QString key = QString::fromLatin1(spec.key);
    const QString header =
        spec.headerText && helper ? helper->Translate(spec.headerText) : QString();
    switch (spec.kind) {
    case Kind::Icon:
        grid->AddColumn(key, QString(), 0, -1, kIconColumnWidth);
        break;
    case Kind::Shown:
        grid->AddColumn(key, header);
        break;
    case Kind::Hidden:
        grid->AddColumn(key, header, 0, -1, -1, false);
        break;
    case Kind::RowText:
        grid->AddColumn(key, header, 0, -1, -1, true, false, QString(), true, QString(), true);
        break;
    }
}

// The order in each list is the order of the columns in the grid. An unknown grid name gives an
// empty list, and AddColumns then adds no columns.
QList<ColumnSpec> columnsOf(const QString& gridName)
{
    static const std::pair<const char*, QList<ColumnSpec>> grids[] = {
        {"grdItems",
         {{"Cabinet", 0, Kind::Icon},
          {"Supplier", 0, Kind::Icon},
          {"Zavazadiz", 0, Kind::Icon},
          {"Type", 30129, Kind::Shown},
          {"Display", 7100, Kind::Shown},
          {"Item", 9158, Kind::Shown},
          {"Prep", 7101, Kind::Shown},
          {"Qty", 0, Kind::Hidden},
          {"UnitID", 0, Kind::Hidden},
          {"Order", 0, Kind::Hidden},
          {"Notes", 0, Kind::RowText}}},
        {"grdTechniques",
         {{"Technique", 9406, Kind::Shown},
          {"Order", 0, Kind::Hidden},
          {"Notes", 0, Kind::RowText}}},
        {"grdEquipment",
         {{"Equipment", 9338, Kind::Shown},
          {"Location", 1201, Kind::Shown},
          {"Order", 0, Kind::Hidden},
          {"Notes", 0, Kind::RowText}}},
        {"grdProcedures",
         {{"Notes", 7184, Kind::Shown}, {"Type", 0, Kind::Hidden}, {"Order", 0, Kind::Hidden}}},
    };
    for (const auto& [name, columns] : grids) {
        if (gridName == QLatin1String(name))
            return columns;
    }
    return {};
}

} // namespace

void AddColumns(vbalGrid* grid, Resource::Helper* helper, vbalImageList* icons)
{
    // Redrawing stays off until all columns are in place, so the half-built grid is not painted.
    grid->setRedraw(false);
    grid->Clear(true);
    if (icons)
        grid->setImageList(icons);
    for (const ColumnSpec& spec : columnsOf(grid->objectName()))
        addColumn(grid, spec, helper);
    grid->setRedraw(true);
}

void ApplyLook(vbalGrid* grid)
{
    Panels::basPanels::ApplyLineGridLook(grid, kDefaultRowHeight);
    grid->setBorderStyle(0);
}

void SizeGridRow(vbalGrid* grid, int row, const QString& notesColumn)
{
    // Row 0, as when nothing is selected, and rows past the end are ignored.
    if (row < 1 || row > grid->Rows())
        return;
    if (grid->CellText(row, notesColumn).toString().isEmpty()) {
        // Sets the height back, so a row whose notes were emptied shrinks again.
        grid->setRowHeight(row, kDefaultRowHeight);
        return;
    }
    const int textHeight = grid->EvaluateTextHeight(row, notesColumn) + 2;
    const bool notesOnly = grid->objectName() == QLatin1String("grdProcedures");
    // In grdProcedures the notes are the row itself, elsewhere they come below it. With an
    // evaluated height of 30, textHeight is 32: a procedure row becomes 32 high, another row the
    // default height plus 32.
    grid->setRowHeight(row, notesOnly ? textHeight : kDefaultRowHeight + textHeight);
}

// Makes the order of the lines follow the rows on screen. The cell's text is left alone, so a line
// moved from row 3 to row 1 is still found by its key and gets order 1. Without a collection only
// the grid is renumbered.
void RenumberItems(TW3Lib::RecordCollectionBase* lines, vbalGrid* grid)
{
    for (int row = 1; row <= grid->Rows(); ++row) {
        grid->setCellItemData(row, QStringLiteral("Order"), row);
        if (!lines)
            continue;
        const QString key = grid->CellText(row, QStringLiteral("Order")).toString();
        // A key that finds no line of this type is skipped. The order is stored in 16 bits, which
        // holds rows up to 32767.
        if (auto* line = qobject_cast<TW3Lib::RecipeChildRecord*>(lines->Item(key)))
            line->setOrder(static_cast<qint16>(row));
    }
}

} // namespace RecipeGrids
