#pragma once

#include "DialogFrame.h"

class QLabel;
class SortedComboBox;

namespace pnlMealPlans {

// Chooses the meal type and course a new entry of a meal plan goes under, among the pairs
// the plan already has: each bag entry is "meal type id;course id". Each name is listed once,
// the earlier entry deciding its id; OK hands back "MealType" and "Course".
class frmMealTypeCourse : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmMealTypeCourse(QWidget* parent = nullptr);

    SortedComboBox* mealTypeList() const { return m_cboMealTypes; }
    SortedComboBox* courseList() const { return m_cboCourses; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    // The pairs of the bag as the caller gave them, read once.
    struct Pair
    {
        qint32 mealType;
        qint32 course;
    };
    void readPairs();
    void fillMealTypes();
    void fillCourses();
    QString nameOf(int itemType, qint32 id) const;
    void updateOkButton();

    SortedComboBox* m_cboMealTypes;
    SortedComboBox* m_cboCourses;
    std::vector<Pair> m_pairs;
};

} // namespace pnlMealPlans
