#pragma once

#include "SearchStatement.h"

#include <QDateTime>

namespace pnlMealPlans {

// The statement of a meal plan search: the find dialogs' statement framed by the meal plan
// texts, with the plans' own date ranges.
class MealPlanSearchStatement : public Panels::SearchStatement
{
public:
    explicit MealPlanSearchStatement(TextSource text);

    // A range of a date column of the plans ("create_date" or "modify_date"), both ends
    // included.
    void addDateRange(const QString& column, const QDateTime& from, const QDateTime& to) override;
};

} // namespace pnlMealPlans
