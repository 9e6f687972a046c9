#pragma once

#include "CommonDialogFrame.h"

#include <QList>

class QRadioButton;

// The unit settings: the measure system the unit lists offer and the way quantities show.
// The buttons are not in the order of the stored values: US comes first, decimal last.
class frmOptionsUnits : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmOptionsUnits(QWidget* parent = nullptr);

    const QList<QRadioButton*>& systemButtons() const { return m_optSystem; }
    const QList<QRadioButton*>& quantityButtons() const { return m_optQuantity; }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    QWidget* makeGroup(const char* name, int frameText, const char* labelName, int labelText,
                       const QList<int>& buttonTexts, const char* buttonName,
                       const QStringList& designCaptions, QList<QRadioButton*>& buttons);

    QList<QRadioButton*> m_optSystem;
    QList<QRadioButton*> m_optQuantity;
};
