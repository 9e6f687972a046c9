#pragma once

#include <ListColumn.h>

#include <QString>
#include <utility>
#include <vector>

// The columns of the meal plan list, one row per planned day of a plan, and the widths of its
// three column sets ("Plans", "Details", "Nutrition").
namespace MealPlanListColumns {

// The rating pictures "rating1" to "rating5", then the exclamation mark and the flag.
const std::vector<qint32>& iconPictures();
std::vector<Panels::ListColumn> table();
// The widths by column key of a column set for a grid so wide; empty for any other name. The
// rating column keeps its width.
std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth);

} // namespace MealPlanListColumns
