#pragma once

#include <QList>
#include <QStringList>

// What makes the catalogue's table hold together before it becomes rows: every USDA number
// exists, no two ingredients answer to one name, every row names listed aisles, locations and
// categories, and every ingredient can be weighed from the measures recipes use.
namespace Catalogue {

struct Entry;
struct Lists;
struct Preparation;
class UsdaFoods;

// One line per fault, naming the table's file and line.
QStringList problemsOf(const QString& tablePath, const QList<Entry>& entries, const Lists& lists,
                       const UsdaFoods& foods);
// Every preparation is named once, and one the import looks for inside ingredient names is in
// no name or plural of the catalogue: it would take that ingredient's own name apart.
QStringList problemsOf(const QString& path, const QList<Preparation>& preparations,
                       const QList<Entry>& entries);

} // namespace Catalogue
