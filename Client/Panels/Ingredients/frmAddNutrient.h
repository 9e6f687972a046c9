#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
namespace TW3Lib {
class Nutrients;
}

// One nutrient value of the nutrient panel. Adding, the nutrient is chosen among those of the
// bag's "Nutrients" set that have no value yet (an empty set is first given every nutrient
// with the value 0); editing, the bag's "Nutrient" is the only, fixed choice. OK hands back
// "NutrientID" (0 when editing) and "Value", the text as typed ("15%" is a share of the
// reference intake); the caller writes it into its set.
class frmAddNutrient : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddNutrient(QWidget* parent = nullptr);

    QComboBox* nutrientList() const { return m_cboNutrients; }
    QLineEdit* valueBox() const { return m_txtValue; }
    QLabel* unitLabel() const { return m_lblUnit; }
    // True when a nutrient is chosen and the value, without "%", is a number other than 0.
    bool IsValidEntry() const;

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    void setModeTexts(int titleId, int descriptionId, int okId);
    void offerMissingNutrients(::Parameters& bag);
    // An empty set is given every nutrient definition with the value 0, so the caller's set
    // holds them all afterwards.
    void fillWithDefinitions(TW3Lib::Nutrients& set);
    void offerFixedNutrient(const QString& name);
    void nutrientChosen();
    void updateOkButton();

    QLabel* m_lblTitle;
    QComboBox* m_cboNutrients;
    QLineEdit* m_txtValue;
    QLabel* m_lblUnit;
};
