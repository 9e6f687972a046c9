#pragma once

#include "DialogFrame.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QRadioButton;

namespace TW3Lib {
class Search;
}

namespace pnlMealPlans {

// Says that the date a meal plan is saved, moved or copied to ("Date") already holds plans,
// lists them, and asks what to do: 0 not save, 1 delete an old plan, 2 merge into an old plan,
// 3 add the plan anyway. OK hands back "Action" and, for 1 and 2, "OldMealPlanID"; the caller
// carries it out.
class frmDateConflict : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmDateConflict(QWidget* parent = nullptr);
    ~frmDateConflict() override;

    QLabel* titleLabel() const { return m_lblTitle; }
    QRadioButton* actionOption(int action) const { return m_optAction.at(action); }
    QComboBox* deleteList() const { return m_cboMealPlansDelete; }
    QComboBox* mergeList() const { return m_cboMealPlansMerge; }
    int chosenAction() const { return m_action; }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    void listPlansOn(const QVariant& date);
    void searchStarted();
    void planFound(qint32 position);
    void searchEnded();
    void chooseAction(int action);

    QLabel* m_lblTitle;
    std::array<QRadioButton*, 4> m_optAction;
    QLabel* m_lblNameDelete;
    QComboBox* m_cboMealPlansDelete;
    QLabel* m_lblNameMerge;
    QComboBox* m_cboMealPlansMerge;
    std::unique_ptr<TW3Lib::Search> m_search;
    int m_action = 0;
};

} // namespace pnlMealPlans
