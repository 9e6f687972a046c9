#pragma once

#include "CommonDialogFrame.h"

class QCheckBox;
class QLabel;

// A message with an icon and a check box the caller names (as a rule "do not show this
// again"). Reads "Caption", "Title", "Return", "Value", "Icon" and "HideCancel" from the bag;
// OK, Cancel and Escape leave only "Value", the state of the box, in it.
class frmMsgBoxCheck : public CommonDialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmMsgBoxCheck(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }

    QLabel* iconBox() const { return m_icon; }
    QWidget* textBox() const { return m_text; }
    QLabel* titleLabel() const { return m_title; }
    QCheckBox* returnBox() const { return m_return; }

protected:
    void readInputs() override;
    void storeValues() override;
    void cancelling() override;
    void activated() override;

private:
    bool readTexts();
    void hideCancel();
    void drawIcon(int iconId);
    void answer();

    QLabel* m_icon;
    QWidget* m_text;
    QLabel* m_title;
    QCheckBox* m_return;
};
