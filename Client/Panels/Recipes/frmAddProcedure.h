#pragma once

#include "RecipeItemDialog.h"

class QLabel;
class QPlainTextEdit;

// The text of one step of a recipe's procedure, added or changed. Reads "Text"; OK leaves only
// "Text" in the bag, without its leading and trailing spaces. Enter in the text box starts a
// new line.
class frmAddProcedure : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmAddProcedure(QWidget* parent = nullptr);

    QLabel* heading() const { return m_title; }
    QPlainTextEdit* textBox() const { return m_text; }

protected:
    void readInputs() override;
    void storeValues() override;
    void focusFirstControl() override;

private:
    void enableOk();

    QLabel* m_title;
    QPlainTextEdit* m_text;
};
