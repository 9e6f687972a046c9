#pragma once

#include "DialogFrame.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Names a unit of measure: its name, plural and abbreviation, and whether it measures a fluid
// and whether it is abstract. It never saves: OK answers the five values in the bag ("Name",
// "Plural", "Abbr", "Fluid", "Abstract"); the caller makes or changes the unit.
class frmAddConversion : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddConversion(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QLineEdit* pluralBox() const { return m_txtPlural; }
    QLineEdit* abbreviationBox() const { return m_txtAbbr; }
    QCheckBox* fluidBox() const { return m_chkFluid; }
    QCheckBox* abstractBox() const { return m_chkAbstract; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    void showCaptions();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QLineEdit* m_txtPlural;
    QLineEdit* m_txtAbbr;
    QCheckBox* m_chkFluid;
    QCheckBox* m_chkAbstract;
};
