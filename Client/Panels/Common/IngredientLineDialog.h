#pragma once

#include "DialogFrame.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLabel;
class SortedComboBox;
class TypeAheadCombo;
class UnitsForm;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Ingredient;
}

namespace Panels {

class IngredientBoxChoice;
class LeaveChecks;

// What the dialogs of one ingredient line (a shopping list's, a supplier's) share: the
// ingredient box with completion, which makes a new name an ingredient through the parent
// panel, the aisle list and the common unit entry, the captions by mode, the checks before OK
// and the ingredient list made whole again however the window closes. A dialog places its
// controls in its own order, attaches them here and keeps only what is its own.
class IngredientLineDialog : public DialogFrame
{
    Q_OBJECT

public:
    // The window's, the title's and OK's texts for one mode.
    struct Captions
    {
        qint32 window;
        qint32 title;
        qint32 ok;
    };

    // `editMode` is the record mode in which the dialog changes a line.
    IngredientLineDialog(LibraryContext& library, qint32 helpContext, int editMode,
                         QWidget* parent);
    ~IngredientLineDialog() override;

    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    SortedComboBox* aisleList() const { return m_cboAisles; }
    UnitsForm* unitEntry() const { return m_untInfo; }
    TW3Lib::Ingredient* chosenIngredient() const;
    // Whether the entry an exact name matched is still to be selected.
    bool reselectPending() const;

protected:
    // The shared controls, placed by the dialog; `follow` runs after every leave of the
    // ingredient box (`changed` when another ingredient is chosen now).
    void attach(QLabel* title, TypeAheadCombo* ingredients, SortedComboBox* aisles,
                UnitsForm* units, std::function<void(bool changed)> follow);
    // The ingredient box's flat look with its tips, and the flat lists, when the options ask.
    void attachFlatLooks(std::initializer_list<SortedComboBox*> lists);
    void prepareUnitEntry();
    // Every aisle, none chosen.
    void fillAisles();
    void showCaptions(const Captions& captions);
    // The bag's ingredient chosen and shown alone, its units those of its kind; throws when
    // the bag starts with none.
    TW3Lib::Ingredient* openEdited(bool fluid);
    // The edited line's amount, cost and unit, each on its own.
    void restoreAmount();
    // The unit entry follows the ingredient and its kind.
    void showIngredientUnits(TW3Lib::Ingredient* ingredient);
    // The weight and its unit join the answer, and the record read here goes with the bag.
    void handOverAnswer(::Parameters* bag);
    virtual void updateButtons() = 0;

    void activated() override;
    bool readyToConfirm() override;
    void done(int result) override;

    bool editing() const { return RecordMode() == m_editMode; }
    LeaveChecks* checks() const { return m_checks; }
    IngredientBoxChoice* choice() const { return m_choice; }

private:
    const int m_editMode;
    QLabel* m_lblTitle = nullptr;
    TypeAheadCombo* m_cboIngredients = nullptr;
    SortedComboBox* m_cboAisles = nullptr;
    UnitsForm* m_untInfo = nullptr;
    LeaveChecks* m_checks = nullptr;
    IngredientBoxChoice* m_choice = nullptr;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatLooks;
    bool m_focusGiven = false;
};

} // namespace Panels
