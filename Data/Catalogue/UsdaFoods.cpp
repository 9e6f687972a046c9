/*
 * Joins three USDA text files into one Food per number, each file filling its own part:
 * description, values per 100 g, then household measures. The files are read in that order, and a
 * failure stops those after it. Foods read before a failure stay in the hash, so a caller should
 * use the lookup only after read has returned true.
 */
#include "UsdaFoods.h"

#include "UsdaFiles.h"

namespace Catalogue {

namespace {

// Columns of ABBREV.txt: the number, the short description, then water, energy, protein,
// total lipid, ash and carbohydrate, in that order.
constexpr int kProteinColumn = 4;
constexpr int kFatColumn = 5;
constexpr int kCarbohydrateColumn = 7;
// One more than the highest column index read, 7 for carbohydrate.
constexpr int kAbbreviatedColumns = 8;

} // namespace

bool UsdaFoods::read(const QString& folder)
{
    const bool described = UsdaFiles::readLines(
        folder + QStringLiteral("/FOOD_DES.txt"), 3, [this](const QStringList& fields) {
            m_foods[fields.at(0)].description = fields.at(2);
            return true;
        });
    const bool valued =
        described && UsdaFiles::readLines(folder + QStringLiteral("/ABBREV.txt"),
                                          kAbbreviatedColumns, [this](const QStringList& fields) {
                                              // operator[] creates a missing food, so a number
                                              // absent from FOOD_DES.txt ends up here with values
                                              // but no description.
                                              Food& food = m_foods[fields.at(0)];
                                              food.protein = fields.at(kProteinColumn).toDouble();
                                              food.fat = fields.at(kFatColumn).toDouble();
                                              food.carbohydrate =
                                                  fields.at(kCarbohydrateColumn).toDouble();
                                              return true;
                                          });
    return valued &&
           UsdaFiles::readLines(
               folder + QStringLiteral("/WEIGHT.txt"), 5, [this](const QStringList& fields) {
                   // Fills amount, description and grams in member order from fields 2 to 4. Text
                   // that is no number becomes 0.
                   m_foods[fields.at(0)].measures.append(
                       {fields.at(2).toDouble(), fields.at(3), fields.at(4).toDouble()});
                   return true;
               });
}

const Food* UsdaFoods::food(const QString& number) const
{
    // An empty description counts as not found, which hides foods created by the value or weight
    // files alone. The pointer leads into the hash and must not be kept across another read.
    const auto found = m_foods.constFind(number);
    return found == m_foods.constEnd() || found->description.isEmpty() ? nullptr : &*found;
}

} // namespace Catalogue
