#pragma once

#include "MealPlanDateDialog.h"

class QLabel;

namespace pnlMealPlans {

// Moves one day of a meal plan ("MealPlan", the day "From") to another date. OK stays off
// until a new date other than the current one is chosen; it leaves "Date" = the new date.
class frmMealPlanMove : public MealPlanDateDialog
{
    Q_OBJECT

public:
    explicit frmMealPlanMove(QWidget* parent = nullptr);

    kvcmctl1::DateBox* fromBox() const { return m_dbxFrom; }
    kvcmctl1::DateBox* toBox() const { return m_dbxTo; }

protected:
    void readInputs() override;
    qint32 runOperation() override;
    QVariant targetDate() const override;
    bool mergeRemovesPlan() const override { return true; }

private:
    void updateOkButton();

    QLabel* m_lblTitle;
    QLabel* m_lblDate;
    kvcmctl1::DateBox* m_dbxFrom;
    QLabel* m_lblTo;
    kvcmctl1::DateBox* m_dbxTo;
};

} // namespace pnlMealPlans
