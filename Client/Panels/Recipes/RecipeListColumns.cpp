/*
 * Supplies the fixed data of the recipe list: its icon pictures, its columns and the column widths
 * of its views. Widths are found by column key, so the keys used for the widths must match the
 * first argument given to each column in the table. The flag, alcohol, printed and rating columns
 * get no width here.
 */
#include "RecipeListColumns.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace RecipeListColumns {

using namespace Panels::ListColumns;

const std::vector<qint32>& iconPictures()
{
    static const std::vector<qint32> pictures{55001, 55002, 55003, 55004,
                                              55005, 55006, 55007, 16049};
    return pictures;
}

std::vector<Panels::ListColumn> table()
{
    return {mark("Flag", "flag", Flag, "flag_hdr"),
            mark("Alcohol", "alcohol_yn", Alcohol, "exclamation_hdr"),
            mark("Printed", "printed_yn", Printed, "print_hdr"),
            text("Recipe", "Name", 4273),
            text("Category", "Category", 4170),
            text("Glass", "Glass", 4171),
            text("Cuisine", "Cuisine", 9120),
            number("Calories", "Calories", 9278, wholeNumberText),
            number("Fat", "Fat", 9279, percentText),
            number("Carbs", "Carbs", 9280, percentText),
            number("Proteins", "Proteins", 9281, percentText),
            date("Creation", "Create_Date", 7511),
            rating("Rating", "Rating", 4175, Rating1)};
}

std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth)
{
    // A narrow grid would give a view's own columns no width at all: they keep a little.
    const double w = std::max(16.0, std::round(gridWidth / 5.0 - 64));
    // Turns a share into whole pixels. A grid 820 wide gives w = 820 / 5 - 64 = 100, so shares 5
    // and 1.5 become 500 and 150; a grid 300 wide would give -4 and falls back to 16. A share of 0
    // gives width 0.
    const auto width = [w](double share) { return static_cast<int>(std::round(share * w)); };
    const QStringList keys{
        QStringLiteral("Recipe"),  QStringLiteral("Category"), QStringLiteral("Glass"),
        QStringLiteral("Cuisine"), QStringLiteral("Calories"), QStringLiteral("Fat"),
        QStringLiteral("Carbs"),   QStringLiteral("Proteins"), QStringLiteral("Creation")};
    // Each row lists its shares in the order of the keys above, and must not hold more entries
    // than there are keys.
    static const std::pair<const char*, std::vector<double>> viewShares[] = {
        {"Recipes", {5, 0, 0, 0, 0, 0, 0, 0, 1.5}},
        {"Details", {3, 2, 0, 1.5, 0, 0, 0, 0, 0}},
        {"Nutrition", {2.5, 0, 0, 0, 1, 1, 1, 1, 0}}};
    // Stays empty when no name matches, so the loop below adds nothing.
    std::vector<double> shares;
    for (const auto& [name, each] : viewShares) {
        if (view == QLatin1String(name))
            shares = each;
    }
    std::vector<std::pair<QString, int>> widths;
    for (size_t i = 0; i < shares.size(); ++i)
        widths.emplace_back(keys.at(static_cast<qsizetype>(i)), width(shares[i]));
    return widths;
}

} // namespace RecipeListColumns
