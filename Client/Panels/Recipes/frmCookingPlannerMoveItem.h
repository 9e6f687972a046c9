#pragma once

#include "RecipeItemDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace Panels {
class LeaveChecks;
}

// A new fixed start of a planner line: a half hour from the list or a clock time typed. The
// line comes as "Item"; OK hands back "Time" and stores nothing.
class frmCookingPlannerMoveItem : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmCookingPlannerMoveItem(QWidget* parent = nullptr);

    QRadioButton* listOption() const { return m_optList; }
    QRadioButton* typedOption() const { return m_optTyped; }
    QComboBox* timeList() const { return m_cboTime; }
    QLineEdit* timeBox() const { return m_txtTime; }

protected:
    void readInputs() override;
    void focusFirstControl() override;
    bool readyToConfirm() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void optionChosen(bool typed);
    bool typedTimeAccepted();
    // The typing rule of the box: a second digit closes the hours with a colon.
    bool keyTyped(const QString& typed);

    QRadioButton* m_optList;
    QRadioButton* m_optTyped;
    QComboBox* m_cboTime;
    QLineEdit* m_txtTime;
    QList<QWidget*> m_listControls;
    QList<QWidget*> m_typedControls;
    Panels::LeaveChecks* m_checks;
};
