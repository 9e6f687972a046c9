#pragma once

#include <ListColumn.h>

#include <QString>
#include <QStringList>
#include <vector>

// The ingredient list's columns (in grid order) and the widths of its two views.
namespace IngredientListColumns {

// The icon of an alcoholic ingredient, the only icon of the list.
constexpr qint32 kAlcoholPicture = 55006;

// The type names (drink, meal, both) are the list's texts; the columns read them as they show.
std::vector<Panels::ListColumn> table(const QStringList& typeNames);

// The widths of a view ("Details", "Nutrition") for a grid `gridWidth` wide, by column key;
// empty for any other view name. The alcohol mark keeps its width.
std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth);

} // namespace IngredientListColumns
