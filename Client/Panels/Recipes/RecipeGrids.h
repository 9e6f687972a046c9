#pragma once

#include <QString>

class vbalGrid;
class vbalImageList;

namespace Resource {
class Helper;
}

namespace TW3Lib {
class RecordCollectionBase;
}

// The four line grids of the recipe details panel: their columns, their look, and the row
// routines they share.
namespace RecipeGrids {

// The height of a row without notes; the notes part of a row adds what its text needs.
constexpr int kDefaultRowHeight = 17;

// Empties the grid with its columns and adds the grid's columns again: "grdItems",
// "grdTechniques", "grdEquipment" or "grdProcedures" (by the grid's name). The ingredient
// grid takes `icons` as its image list. Headers come from `helper`.
void AddColumns(vbalGrid* grid, Resource::Helper* helper, vbalImageList* icons = nullptr);

// Several whole rows selectable, horizontal lines only, every second row tinted, the
// selection tinted also without focus, a flat header without buttons and no border.
void ApplyLook(vbalGrid* grid);

// The default height for a row whose row-text cell `notesColumn` is empty, else that height
// plus what its text needs plus 2; the procedure grid's notes are its only cell, so there the
// text height plus 2 alone. A row outside the grid is left alone.
void SizeGridRow(vbalGrid* grid, int row, const QString& notesColumn = QStringLiteral("Notes"));

// Gives every row's "Order" cell its row number as item data, and the line whose key the cell
// holds the same order.
void RenumberItems(TW3Lib::RecordCollectionBase* lines, vbalGrid* grid);

} // namespace RecipeGrids
