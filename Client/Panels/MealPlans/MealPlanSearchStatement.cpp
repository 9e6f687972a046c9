#include "MealPlanSearchStatement.h"

#include <stdexcept>

namespace {

// The meal plan texts that frame the conditions: the select prefix, the opening WHERE, the
// ordering, and the opening and closing of a group.
constexpr Panels::SearchStatement::Frame kMealPlanFrame{40300, 40312, 40311, 40018, 40020};

} // namespace

namespace pnlMealPlans {

MealPlanSearchStatement::MealPlanSearchStatement(TextSource text)
    : SearchStatement(std::move(text), kMealPlanFrame)
{
}

void MealPlanSearchStatement::addDateRange(const QString& column, const QDateTime& from,
                                           const QDateTime& to)
{
    if (column != QLatin1String("create_date") && column != QLatin1String("modify_date"))
        throw std::invalid_argument("no date column of the meal plans");
    addBoundCondition(QStringLiteral(" AND (mealplans.%1 >= ? AND mealplans.%1 <= ?)").arg(column),
                      {from, to});
}

} // namespace pnlMealPlans
