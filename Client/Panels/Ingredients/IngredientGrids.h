#pragma once

class QString;
class vbalGrid;

namespace Resource {
class Helper;
}

namespace TW3Lib {
class IngredientAlternative;
class IngredientMeasure;
} // namespace TW3Lib

// The measures and alternatives grids of the ingredient details panel: their look, their
// columns and the cells of one row.
namespace IngredientGrids {

// Rows 17 pixels high, several whole rows selectable, horizontal lines only, every second row
// tinted, the selection tinted also without focus, a flat 18-pixel header, the last column
// stretched.
void ApplyLook(vbalGrid* grid);

// Empties the grid with its columns and adds the columns of "grdMeasures" or
// "grdAlternatives" (by the grid's name); headers come from `helper`.
void AddColumns(vbalGrid* grid, Resource::Helper* helper);

// Adds one row for the measure or alternative. `yes` and `no` are the words of the default
// flag.
void AddMeasureRow(vbalGrid* grid, TW3Lib::IngredientMeasure* measure, const QString& yes,
                   const QString& no);
// Writes the cells of a measure's row; `display` is its weight and unit as the caller words it.
void WriteMeasureRow(vbalGrid* grid, int row, TW3Lib::IngredientMeasure* measure,
                     const QString& display, const QString& yes, const QString& no);
void WriteDefaultCell(vbalGrid* grid, int row, bool isDefault, const QString& yes,
                      const QString& no);
void AddAlternativeRow(vbalGrid* grid, TW3Lib::IngredientAlternative* alternative);
// Writes the shown cells of an alternative's row (its Key cell too with `withKey`) and fits the
// row's height.
void WriteAlternativeRow(vbalGrid* grid, int row, TW3Lib::IngredientAlternative* alternative,
                         bool withKey);
// A multiple-ingredient row as high as its tallest text and 2 pixels, at least the default.
void FitAlternativeRowHeight(vbalGrid* grid, int row);

} // namespace IngredientGrids
