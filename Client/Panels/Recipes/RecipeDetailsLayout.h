#pragma once

class RecipeDetailsForm;

// How the recipe details panel fits its controls to its size: the fields and grids stretch
// to the right and bottom edges with 10 pixels to spare, the button columns follow the right
// edge, and everything else keeps its design place. A step whose size would be negative is
// left out and the control keeps its last size.
namespace RecipeDetailsLayout {

void Apply(RecipeDetailsForm& form, int width, int height);

// The widths of the ingredient grid's "Type", "Display", "Item" and "Prep" columns and of the
// equipment grid's "Equipment" column for grids of the given widths.
struct ColumnWidths
{
    int type;
    int display;
    int item;
    int prep;
    int equipment;
};
ColumnWidths GridColumnWidths(int itemsWidth, int equipmentWidth);

// Halves to the even neighbour, as the column widths are rounded.
int RoundHalfEven(double value);

} // namespace RecipeDetailsLayout
