#pragma once

#include <QList>
#include <QString>
#include <string>
#include <vector>

namespace Bench {

// The generated databases every benchmark reads: copies of the shipped default user database
// holding 1,000, 10,000 or 100,000 recipes with mixed names (as a collection grows, not in
// name order), 40 recipe categories, a catalogue of 3,120 ingredients (each with a measure or
// two of a piece in grams and 8 nutrient values) and 15 lines of distinct ingredients per recipe
// (1.5 million lines at 100,000), beside copies of the reference databases it links to.
//
// They live in the folder named by PANTRIO_BENCH_FIXTURES (scripts/bench.sh makes them once
// there with the BenchFixtures program) or, when unset, in a temporary folder of the process,
// made on first use. Never in the program folder.
class Fixtures
{
public:
    static constexpr int kLinesPerRecipe = 15;
    static constexpr int kCategories = 40;
    static QList<int> sizes() { return {1000, 10000, 100000}; }

    // Makes every missing fixture in the folder; false (with a message) on failure.
    static bool make(const QString& folder, const QList<int>& recipeCounts);
    static QString folder();
    // The database of `recipeCount` recipes, made when missing.
    static QString recipes(int recipeCount);
    // A fresh copy of a fixture beside it (so its links resolve), replacing an older copy.
    static QString copyOf(const QString& fixture, const QString& name);
    // The recipe category every search by category asks for.
    static qint64 searchedCategory(const QString& fixture);
    // `count` recipe names made as the fixtures' are, from another seed (for rows written).
    static std::vector<std::string> recipeNames(int count, unsigned seed);
    // "1,000", "100,000".
    static QString grouped(long long number);
    // Names compared as the database's text collation compares them (case-insensitive; the
    // fixtures' names are ASCII).
    static int compareNames(const std::string& left, const std::string& right);
};

} // namespace Bench
