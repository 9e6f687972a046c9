#include "RecipeSearchStatement.h"

#include <stdexcept>

namespace {

// The recipe texts that frame the conditions.
constexpr Panels::SearchStatement::Frame kRecipeFrame{40000, 40022, 40021, 40018, 40020};

} // namespace

RecipeSearchStatement::RecipeSearchStatement(TextSource text)
    : SearchStatement(std::move(text), kRecipeFrame)
{
}

void RecipeSearchStatement::addDateRange(const QString& column, const QDateTime& from,
                                         const QDateTime& to)
{
    if (column != QLatin1String("create_date") && column != QLatin1String("modify_date"))
        throw std::invalid_argument("no date column of the recipes");
    addBoundCondition(QStringLiteral(" AND (%1 >= ? AND %1 <= ?)").arg(column), {from, to});
}
