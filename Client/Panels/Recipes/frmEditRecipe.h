#pragma once

#include "RecipeLineDialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The dialog that edits a sub-recipe line of a recipe: its preparation, quantity and unit,
// notes and cooking planner timing. The unit list follows the quantity: abbreviations for one
// or less, plural names above, in the user's measure system. The answer goes back in the
// caller's bag; the planner switch passes through unchanged.
class frmEditRecipe : public RecipeLineDialog
{
    Q_OBJECT

public:
    static constexpr qint32 kRecipeHelp = 1255;
    // The unit a line without one takes on OK.
    static constexpr qint32 kDefaultUnit = 118;

    explicit frmEditRecipe(QWidget* parent = nullptr);

    QLineEdit* quantityBox() const { return m_txtQuantity; }
    QComboBox* unitList() const { return m_cboUnits; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    void buildRecipePage(QWidget* page);
    void fillFromBag(Parameters& bag);
    void quantityChanged();
    void fillUnits();
    bool quantityAccepted() const;

    QLineEdit* m_txtQuantity = nullptr;
    QComboBox* m_cboUnits = nullptr;
    QPlainTextEdit* m_txtNotes = nullptr;
    bool m_showInPlanner = false;
    bool m_focusGiven = false;
};
