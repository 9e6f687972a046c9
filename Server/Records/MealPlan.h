#pragma once

#include "MainRecord.h"

#include <QDate>

namespace TW3Lib {

class MealPlanItems;

namespace MealPlanColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"plan_date", "PlanDate", Variant, Silent},
    {"servings", "Servings", Long, After},
};
} // namespace MealPlanColumns

// A meal plan: a row of the table "mealplans" with its lines.
class MealPlan : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::MealPlanItems* Items READ Items STORED false)
    Q_PROPERTY(qint16 Servings READ Servings WRITE setServings STORED false)
    Q_MOC_INCLUDE("MealPlanItems.h")

public:
    RECORD_COLUMNS(MealPlanColumns::table)

    explicit MealPlan(QObject* parent = nullptr);

    int Class() const override { return twMealPlan; }
    // The plan's lines, loaded on first read; none when they cannot be made.
    TW3Lib::MealPlanItems* Items();
    // The people the plan is for; 0 or less stores 1.
    qint16 Servings() const;
    void setServings(qint16 servings);

    // Books the plan against the pantry for a date: the pantry stock of every ingredient the
    // plan's ingredient lines and recipes use goes down, and the plan's calendar entries of
    // that date are marked as booked. True when at least one pantry item was decreased.
    Q_INVOKABLE bool UpdateCabinet(const QDate& TargetDate);
    // Library-internal: when set, the next UpdateCabinet saves the pantry itself and clears it.
    void setAutoSaveCabinet(bool autoSave) { m_autoSaveCabinet = autoSave; }
    bool AutoSaveCabinet() const { return m_autoSaveCabinet; }

protected:
    QString tableName() const override { return QStringLiteral("mealplans"); }
    QString listView() const override { return QStringLiteral("search_mealplans"); }
    bool validate() override;
    QList<UsageCheck> usageChecks() const override;
    // A plan without repetition has one occurrence, on its plan date.
    bool fillOccurrences(TW3Lib::Scheduler* scheduler) override;

private:
    TW3Lib::MealPlanItems* m_items = nullptr;
    bool m_autoSaveCabinet = false;
};

} // namespace TW3Lib
