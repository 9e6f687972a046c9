#pragma once

#include "DialogFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
namespace Panels {
class LeaveChecks;
}

// Adds or edits one custom measure of an ingredient: a unit without a conversion, what one
// of it weighs (or holds) in a unit of the user's measure system, its cost and whether it is
// the default. It writes no record: OK hands the values back in the bag.
class frmAddCustomMeasure : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddCustomMeasure(QWidget* parent = nullptr);

    QComboBox* unitList() const { return m_cboUnits; }
    QLabel* weightLabel() const { return m_lblWeight; }
    QLineEdit* weightBox() const { return m_txtWeight; }
    QComboBox* actualList() const { return m_cboActual; }
    QLineEdit* costBox() const { return m_txtCost; }
    QCheckBox* defaultBox() const { return m_chkDefault; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void fillLists(bool fluid, bool customUnits);
    void showEditValues(const ::Parameters& bag);
    void updateOkButton();
    bool weightLeft();
    void costEntered();
    void costLeft();

    QLabel* m_lblTitle;
    QLabel* m_lblName;
    QComboBox* m_cboUnits;
    QLabel* m_lblWeight;
    QLineEdit* m_txtWeight;
    QComboBox* m_cboActual;
    QLabel* m_lblCost;
    QLineEdit* m_txtCost;
    QCheckBox* m_chkDefault;
    Panels::LeaveChecks* m_checks;
};
