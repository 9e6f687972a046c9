#pragma once

#include <QList>
#include <QString>

// The measures an ingredient of the catalogue gets: USDA's household measures of its food,
// taken by their first word, with the table's own added over them.
namespace Catalogue {

struct Entry;
struct Food;

struct Measure
{
    int unitId = 0;
    double grams = 0;
};

// The unit a word of the table or of a USDA description names; 0 for none.
int unitOfWord(const QString& word);

// Whether a unit is a volume or a count, which a recipe line can give without a weight.
bool isVolumeOrCount(int unitId);

// One measure per unit, in unit order; `error` names a table measure that cannot be resolved.
QList<Measure> measuresOf(const Entry& entry, const Food& food, QString& error);

} // namespace Catalogue
