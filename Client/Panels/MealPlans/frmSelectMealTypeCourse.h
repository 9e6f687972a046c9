#pragma once

#include "DialogFrame.h"

class QLabel;
class vbalGrid;

namespace pnlMealPlans {

// Offers the meal types ("Caller" exactly "MealType") or the courses that the caller's grid
// of plan lines ("Grid") does not use yet. Select hands back one "Item" entry per selected
// row, in row order, read by position; selecting nothing counts as a cancel. It also answers
// to the name "SelectMealPlan".
class frmSelectMealTypeCourse : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmSelectMealTypeCourse(QWidget* parent = nullptr);

    vbalGrid* grid() const { return m_grid; }
    QLabel* noteLabel() const { return m_lblNote; }

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillGrid(bool mealTypes, vbalGrid& used);
    static bool isUsed(vbalGrid& used, const QString& column, qint32 id);

    vbalGrid* m_grid;
    QLabel* m_lblNote;
};

} // namespace pnlMealPlans
