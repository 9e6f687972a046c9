#pragma once

#include <QList>
#include <QStringList>

// What makes the catalogue's table hold together before it becomes rows: every USDA number
// exists, no two ingredients answer to one name, every row names listed aisles, locations and
// categories, and every ingredient can be weighed from the measures recipes use.
namespace Catalogue {

struct Entry;
struct Lists;
class UsdaFoods;

// One line per fault, naming the table's file and line.
QStringList problemsOf(const QString& tablePath, const QList<Entry>& entries, const Lists& lists,
                       const UsdaFoods& foods);

} // namespace Catalogue
