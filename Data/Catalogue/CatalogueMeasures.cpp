/*
 * Works out what one unit of an ingredient weighs in grams, for each unit that a USDA description
 * or the table row names. Both sources go through the same word list to a unit id and meet in one
 * map keyed by that id. USDA's measures go in first, the first usable one per unit winning; the
 * row's own then replace them. The check and the script both call measuresOf, so they judge and
 * write the same measures.
 */
#include "CatalogueMeasures.h"

#include "CatalogueTable.h"
#include "UsdaFoods.h"

#include <QMap>

namespace Catalogue {

namespace {

struct UnitWord
{
    const char* word;
    int unitId;
};

// The words of the units in the shipped units table (their ids are fixed), as the table and
// USDA's household measures write them. Mass units are left out: they convert by themselves.
constexpr UnitWord kUnitWords[] = {
    {"tsp", 10},    {"teaspoon", 10}, {"tbsp", 11},     {"tablespoon", 11}, {"fl oz", 12},
    {"cup", 13},    {"cups", 13},     {"pinch", 119},   {"dash", 120},      {"piece", 123},
    {"each", 124},  {"can", 125},     {"package", 126}, {"bottle", 127},    {"jar", 128},
    {"slice", 129}, {"slices", 129},  {"clove", 130},   {"cloves", 130},    {"bunch", 131},
    {"sprig", 132}, {"stick", 133},   {"handful", 134}, {"small", 136},     {"medium", 137},
    {"large", 138}, {"carton", 139}};

// Volumes are a closed range of ids, while counts are open-ended from 119. A unit added to the
// word list counts as one or the other by its id alone.
constexpr int kFirstVolumeUnit = 10;
constexpr int kLastVolumeUnit = 13;
constexpr int kFirstCountUnit = 119;

// "fl oz" or the first word of a household measure ("cup, chopped", "medium (2-1/2" dia)").
QString firstWordOf(const QString& description)
{
    // "fl oz" is tested first because the letter scan below would stop at its space and return
    // "fl". A description that starts with a digit gives an empty word, which matches no unit.
    const QString text = description.trimmed().toLower();
    if (text.startsWith(QLatin1String("fl oz")))
        return QStringLiteral("fl oz");
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    return text.left(end);
}

const HouseholdMeasure* householdMeasureStarting(const Food& food, const QString& words)
{
    // The first measure with this prefix wins, so the order in the food's list matters. The
    // pointer refers into that list and is valid only as long as the food is unchanged.
    for (const HouseholdMeasure& measure : food.measures) {
        if (measure.description.startsWith(words, Qt::CaseInsensitive))
            return &measure;
    }
    return nullptr;
}

double gramsOfOne(const HouseholdMeasure& measure)
{
    // The grams cover the whole amount: 2 units weighing 30 g give 15 each. An amount of zero
    // gives 0 instead of a division by zero.
    return measure.amount > 0 ? measure.grams / measure.amount : 0;
}

} // namespace

int unitOfWord(const QString& word)
{
    for (const UnitWord& unit : kUnitWords) {
        if (word.compare(QLatin1String(unit.word), Qt::CaseInsensitive) == 0)
            return unit.unitId;
    }
    return 0;
}

bool isVolumeOrCount(int unitId)
{
    return (unitId >= kFirstVolumeUnit && unitId <= kLastVolumeUnit) || unitId >= kFirstCountUnit;
}

QList<Measure> measuresOf(const Entry& entry, const Food& food, QString& error)
{
    QMap<int, double> gramsByUnit;
    for (const HouseholdMeasure& household : food.measures) {
        const int unitId = unitOfWord(firstWordOf(household.description));
        // With "cup, chopped" at 160 g before "cup, sliced" at 115 g, a cup is 160 g. A measure
        // without a weight is passed over, so a later one can still fill the unit.
        if (unitId != 0 && !gramsByUnit.contains(unitId) && gramsOfOne(household) > 0)
            gramsByUnit.insert(unitId, gramsOfOne(household));
    }
    // A part that cannot be resolved is skipped and the rest still count; `error` keeps the last
    // such fault.
    for (const ExtraMeasure& extra : entry.measures) {
        const int unitId = unitOfWord(extra.unitWord);
        if (unitId == 0) {
            error = QStringLiteral("\"%1\" is not a unit of the catalogue").arg(extra.unitWord);
            continue;
        }
        double grams = extra.grams;
        if (!extra.usdaWords.isEmpty()) {
            const HouseholdMeasure* household = householdMeasureStarting(food, extra.usdaWords);
            if (!household) {
                error = QStringLiteral("USDA food %1 has no measure \"%2\"")
                            .arg(entry.usdaNumber, extra.usdaWords);
                continue;
            }
            // For "each=@large" the parsed grams are still 0; the weight of one "large" is stored
            // under the unit "each".
            grams = gramsOfOne(*household);
        }
        gramsByUnit.insert(unitId, grams);
    }
    // QMap iterates by ascending key, which gives the promised unit order.
    QList<Measure> measures;
    for (auto unit = gramsByUnit.cbegin(); unit != gramsByUnit.cend(); ++unit)
        measures.append({unit.key(), unit.value()});
    return measures;
}

} // namespace Catalogue
