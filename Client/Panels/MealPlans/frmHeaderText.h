#pragma once

#include "DialogFrame.h"

class QLabel;
class QPlainTextEdit;

namespace pnlMealPlans {

// The text of a meal plan's header line ("Header" true) or free text line. OK hands back
// "Text" exactly as typed; a text of spaces only is no text.
class frmHeaderText : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmHeaderText(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    QLabel* titleLabel() const { return m_lblTitle; }
    QLabel* nameLabel() const { return m_lblName; }
    QPlainTextEdit* textBox() const { return m_txtName; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTexts(bool header);
    void updateOkButton();

    QLabel* m_lblTitle;
    QLabel* m_lblName;
    QPlainTextEdit* m_txtName;
    bool m_focusedOnce = false;
};

} // namespace pnlMealPlans
