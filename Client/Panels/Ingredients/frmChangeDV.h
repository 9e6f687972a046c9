#pragma once

#include "DialogFrame.h"

class QLabel;
class QLineEdit;

// Changes the daily calorie basis of the nutrient panel. The bag brings "DV"; OK hands back
// the entered basis as the bag's only entry, "DV", a floating-point number. OK is possible
// only for a basis above 99 and below 9999.
class frmChangeDV : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmChangeDV(QWidget* parent = nullptr);

    QLineEdit* valueBox() const { return m_txtDV; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void updateOkButton();
    // The number the entry starts with; 0 when it starts with none.
    double enteredValue() const;

    QLineEdit* m_txtDV;
};
