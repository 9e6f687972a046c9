#pragma once

#include "CommonDialogFrame.h"

class QRadioButton;

// The letter case the capture pane gives captured text: sentence, lower, upper or title case.
// OK stores the choice as the capture setting and hands back "Case" alone.
class frmCase : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmCase(QWidget* parent = nullptr);

    QRadioButton* option(int index) const { return m_options[index]; }
    qint16 chosenCase() const { return m_chosen; }

protected:
    void readInputs() override;
    void storeValues() override;

private:
    QRadioButton* m_options[4];
    qint16 m_chosen = 0;
};
