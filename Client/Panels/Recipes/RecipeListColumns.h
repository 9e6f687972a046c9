#pragma once

#include <ListColumn.h>

#include <QString>
#include <vector>

// The recipe list's columns (in grid order) and the widths of its three views.
namespace RecipeListColumns {

// Icons of the list, in the order of the picture ids (icon numbers are fixed).
enum Icon { Rating1 = 0, Alcohol = 5, Flag = 6, Printed = 7 };
const std::vector<qint32>& iconPictures();

std::vector<Panels::ListColumn> table();

// The widths of a view ("Recipes", "Details", "Nutrition") for a grid `gridWidth` wide, by
// column key; empty for any other view name. Icon and rating columns keep their widths.
std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth);

} // namespace RecipeListColumns
