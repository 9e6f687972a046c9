#include "MealPlanListColumns.h"

#include <Variant.h>

#include <QHash>
#include <QStringList>

namespace MealPlanListColumns {

namespace {

using namespace Panels::ListColumns;

constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kFirstRating = 0; // "rating1" is the first picture

Panels::ListColumn rightAligned(Panels::ListColumn column)
{
    column.alignment = kRightAligned;
    column.headerAlignment = kRightAligned;
    return column;
}

// Servings are a count shown as stored, ordered as numbers.
Panels::ListColumn servings()
{
    Panels::ListColumn column = text("Servings", "Servings", 9159);
    column.sortType = Panels::ListSortType::Number;
    return column;
}

int rounded(double value)
{
    return static_cast<int>(Vb::roundHalfEven(value));
}

} // namespace

const std::vector<qint32>& iconPictures()
{
    static const std::vector<qint32> pictures{55001, 55002, 55003, 55004, 55005, 55006, 55007};
    return pictures;
}

std::vector<Panels::ListColumn> table()
{
    return {text("Plan", "MealName", 4273),
            text("Category", "Category_Name", 4170),
            date("Date", "Date", 4164),
            servings(),
            rightAligned(number("Calories", "Calories", 9278, wholeNumberText)),
            rightAligned(number("Fat", "Fat", 9279, percentText)),
            rightAligned(number("Carbs", "Carbs", 9280, percentText)),
            rightAligned(number("Proteins", "Proteins", 9281, percentText)),
            text("Author", "Author", 9521),
            text("Source", "Source", 30127),
            date("Creation", "Created_Date", 7511),
            rating("Rating", "Rating", 4175, kFirstRating)};
}

// Nine width units share the grid less 66 pixels; each width is rounded, halves to even.
std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth)
{
    const double unit = rounded((gridWidth - 66) / 9.0);
    const QStringList keys{
        QStringLiteral("Plan"),     QStringLiteral("Category"), QStringLiteral("Date"),
        QStringLiteral("Servings"), QStringLiteral("Calories"), QStringLiteral("Fat"),
        QStringLiteral("Carbs"),    QStringLiteral("Proteins"), QStringLiteral("Author"),
        QStringLiteral("Source"),   QStringLiteral("Creation")};
    // A list without a view shows the details; an unknown view gives no widths.
    static const QHash<QString, std::vector<double>> viewShares{
        {QStringLiteral("Plans"), {4.5, 2, 1.5, 1, 0, 0, 0, 0, 0, 0, 0}},
        {QStringLiteral("Details"), {2, 1.5, 0, 0, 0, 0, 0, 0, 2, 2, 1.5}},
        {QStringLiteral("Nutrition"), {2, 0, 0, 1, 1.5, 1.5, 1.5, 1.5, 0, 0, 0}}};
    const std::vector<double> shares =
        viewShares.value(view.isEmpty() ? QStringLiteral("Details") : view);
    std::vector<std::pair<QString, int>> widths;
    for (size_t i = 0; i < shares.size(); ++i)
        widths.emplace_back(keys.at(static_cast<qsizetype>(i)), rounded(shares[i] * unit));
    return widths;
}

} // namespace MealPlanListColumns
