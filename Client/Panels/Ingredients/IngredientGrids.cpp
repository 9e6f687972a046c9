/*
 * Builds the columns of the measures and alternatives grids and writes their rows. AddColumns
 * picks the column set by the grid's object name and has to run before rows are written, because
 * cells are addressed by the column keys given there. The Add functions append a row and leave the
 * filling to the Write functions, which can also rewrite an existing row. A hidden Key column
 * holds each record's key, which leads from a row back to its record.
 */
#include "IngredientGrids.h"

#include "basPanels.h"
#include <Conversion.h>
#include <Helper.h>
#include <Ingredient.h>
#include <IngredientAlternative.h>
#include <IngredientMeasure.h>
#include <IngredientMultiples.h>
#include <vbalGrid.h>

namespace IngredientGrids {

namespace {

constexpr int kRowHeight = 17;
// An alternative of this type points to another ingredient; the other types carry their own name,
// capacity, multiples and notes.
constexpr int kQuickAlternative = 1;

// Text-drawing flags of the cells.
constexpr int kLeft = 0x0;
constexpr int kCentre = 0x1;
constexpr int kRight = 0x2;
constexpr int kTop = 0x0;
constexpr int kVerticalCentre = 0x4;
constexpr int kWordBreak = 0x10;
constexpr int kSingleLine = 0x20;
constexpr int kEndEllipsis = 0x8000;
constexpr int kWordEllipsis = 0x40000;
// Vertical centring works only on single-line text, so the flags belong together: 0x4 | 0x20 |
// 0x8000 = 0x8024. Text too long for the cell ends in an ellipsis.
constexpr int kOneLine = kVerticalCentre | kSingleLine | kEndEllipsis;

// Mind the two codings: headerAlign uses 1 for right and 2 for centred, while the cell flags have
// kCentre as 0x1 and kRight as 0x2.
struct GridColumn
{
    const char* key;
    qint32 headerText; // 0: no header
    int headerAlign;   // 0 left, 1 right, 2 centred
    bool visible;
    const char* format;
};

// The match is on the object name, so renaming a grid in the form leaves it without columns: an
// unknown name gives an empty list.
QList<GridColumn> columnsOf(const QString& gridName)
{
    if (gridName == QLatin1String("grdMeasures"))
        return {{"Unit", 12066, 0, true, nullptr},   {"Display", 12061, 0, true, nullptr},
                {"Cost", 1017, 1, true, "Currency"}, {"Weight", 0, 0, false, nullptr},
                {"Actual", 0, 0, false, nullptr},    {"Default", 8138, 2, true, nullptr},
                {"Key", 0, 0, false, nullptr}};
    if (gridName == QLatin1String("grdAlternatives"))
        return {{"Ingredient", 2537, 0, true, nullptr},
                {"Order", 0, 0, false, nullptr},
                {"Multiples", 4087, 0, true, nullptr},
                {"Notes", 11040, 0, true, nullptr},
                {"Key", 0, 0, false, nullptr}};
    return {};
}

} // namespace

void ApplyLook(vbalGrid* grid)
{
    Panels::basPanels::ApplyLineGridLook(grid, kRowHeight);
}

void AddColumns(vbalGrid* grid, Resource::Helper* helper)
{
    grid->setRedraw(false);
    grid->Clear(true);
    for (const GridColumn& column : columnsOf(grid->objectName())) {
        // A header number of 0 or a missing helper gives an empty header; the column is added all
        // the same.
        const QString header =
            column.headerText && helper ? helper->Translate(column.headerText) : QString();
        grid->AddColumn(QLatin1String(column.key), header, column.headerAlign, -1, -1,
                        column.visible, false, QString(), true,
                        column.format ? QLatin1String(column.format) : QString());
    }
    grid->setRedraw(true);
}

void AddMeasureRow(vbalGrid* grid, TW3Lib::IngredientMeasure* measure, const QString& yes,
                   const QString& no)
{
    WriteMeasureRow(grid, grid->AddRow(), measure, measure->Capacity(), yes, no);
}

// The display text is passed in, so a caller can show something other than the measure's own
// capacity, which is what AddMeasureRow uses.
void WriteMeasureRow(vbalGrid* grid, int row, TW3Lib::IngredientMeasure* measure,
                     const QString& display, const QString& yes, const QString& no)
{
    TW3Lib::Conversion* unit = measure->Unit();
    // The last argument hands the unit's ID to the cell along with the visible name. A measure
    // without a unit gets an empty cell and 0.
    grid->CellDetails(row, QStringLiteral("Unit"), unit ? unit->Name() : QString(),
                      kLeft | kOneLine, -1, -1, -1, nullptr, 0, -1, unit ? unit->ID() : 0);
    grid->CellDetails(row, QStringLiteral("Display"), display, kLeft | kOneLine);
    grid->CellDetails(row, QStringLiteral("Cost"), measure->Cost(), kRight | kOneLine);
    WriteDefaultCell(grid, row, measure->IsDefault(), yes, no);
    grid->setCellText(row, QStringLiteral("Key"), measure->Key());
}

void WriteDefaultCell(vbalGrid* grid, int row, bool isDefault, const QString& yes,
                      const QString& no)
{
    // The last argument holds the state as a number, -1 for the default and 0 otherwise, so it
    // need not be read from the translated yes or no. As a function of its own, it can update this
    // cell without rewriting the row.
    grid->CellDetails(row, QStringLiteral("Default"), isDefault ? yes : no, kCentre | kOneLine, -1,
                      -1, -1, nullptr, 0, -1, isDefault ? -1 : 0);
}

void AddAlternativeRow(vbalGrid* grid, TW3Lib::IngredientAlternative* alternative)
{
    WriteAlternativeRow(grid, grid->AddRow(), alternative, true);
}

void WriteAlternativeRow(vbalGrid* grid, int row, TW3Lib::IngredientAlternative* alternative,
                         bool withKey)
{
    const bool quick = alternative->AlternativeType() == kQuickAlternative;
    if (quick) {
        TW3Lib::Ingredient* other = alternative->Ingredient();
        grid->CellDetails(row, QStringLiteral("Ingredient"), other ? other->Name() : QString(),
                          kLeft | kOneLine, -1, -1, -1, nullptr, 0, -1, other ? other->ID() : 0);
    } else {
        // Name and capacity stand on two lines, so the flags leave out kSingleLine and align to
        // the top.
        grid->CellDetails(row, QStringLiteral("Ingredient"),
                          alternative->Name() + QStringLiteral("\r\n") + alternative->Capacity(),
                          kLeft | kTop);
    }
    // The column is hidden: its text is the alternative's type, and its order goes along as the
    // last argument.
    grid->CellDetails(row, QStringLiteral("Order"), alternative->AlternativeType(),
                      kSingleLine | kWordEllipsis, -1, -1, -1, nullptr, 0, -1,
                      alternative->Order());
    // A quick alternative shows neither multiples nor notes; both cells are written empty, so
    // nothing remains from an earlier type when a row is rewritten.
    TW3Lib::IngredientMultiples* multiples = quick ? nullptr : alternative->Multiples();
    grid->CellDetails(row, QStringLiteral("Multiples"),
                      multiples ? multiples->GetAsText() : QString(), kLeft | kTop | kWordBreak);
    grid->CellDetails(row, QStringLiteral("Notes"), quick ? QString() : alternative->Notes(),
                      kLeft | kTop | kWordBreak);
    // Without withKey the Key cell is left as it is, which suits a row that already holds its key.
    if (withKey)
        grid->setCellText(row, QStringLiteral("Key"), alternative->Key());
    // Comes last, because the height is measured from the texts now in the cells.
    FitAlternativeRowHeight(grid, row);
}

// The name and capacity take two lines of their own, so they count as well.
void FitAlternativeRowHeight(vbalGrid* grid, int row)
{
    int height = 0;
    // The tallest of the three texts decides, with 2 added to each. With a default height of 17,
    // texts of 15, 43 and 29 give a row of 45, while texts of up to 15 leave it at 17.
    for (const char* column : {"Ingredient", "Multiples", "Notes"})
        height = std::max(height, grid->EvaluateTextHeight(row, QLatin1String(column)) + 2);
    grid->setRowHeight(row, std::max(grid->DefaultRowHeight(), height));
}

} // namespace IngredientGrids
