#pragma once

#include "MealPlanDateDialog.h"

class QLabel;
class QLineEdit;

namespace pnlMealPlans {

// Saves a copy of a meal plan ("MealPlan") under a new name on a date. OK stays off until a
// name that is not only spaces and a date are given; the name is kept as typed. OK leaves
// "Date" = the copy's date.
class frmMealPlanCopy : public MealPlanDateDialog
{
    Q_OBJECT

public:
    explicit frmMealPlanCopy(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    kvcmctl1::DateBox* dateBox() const { return m_dbxDate; }

protected:
    void readInputs() override;
    qint32 runOperation() override;
    QVariant targetDate() const override;
    bool mergeRemovesPlan() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOkButton();

    QLabel* m_lblTitle;
    QLabel* m_lblName;
    QLineEdit* m_txtName;
    QLabel* m_lblDate;
    kvcmctl1::DateBox* m_dbxDate;
};

} // namespace pnlMealPlans
