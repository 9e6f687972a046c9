#pragma once

#include "RecipeItemDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Asks the name under which a copy of a record is saved, and whether the panel goes on with
// the copy. The current name is the first value of the bag, whatever its name; on OK the bag
// holds only "SaveAs" (the new name without leading and trailing blanks) and "Goto". The
// dialog saves nothing: every detail panel of the program stores its own copy.
class frmSaveAsItem : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmSaveAsItem(QWidget* parent = nullptr);

    QLabel* currentName() const { return m_current; }
    QLineEdit* newName() const { return m_new; }
    QCheckBox* goToCopy() const { return m_goto; }

protected:
    void readInputs() override;
    void focusFirstControl() override;
    void storeValues() override;

private:
    void enableOk();

    QLabel* m_current;
    QLineEdit* m_new;
    QCheckBox* m_goto;
};
