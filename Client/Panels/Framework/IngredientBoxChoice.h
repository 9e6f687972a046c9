#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QTimer;
class TypeAheadCombo;
namespace TW3Lib {
class Ingredient;
}

namespace Panels {

class DialogWindow;

// The ingredient that a line dialog's ingredient box names, settled as the focus leaves the
// box: the entry shown, the entry whose name was typed exactly, or a new name made an
// ingredient through the parent panel's add ingredient dialog. The record is the caller's or
// one read here; one read here goes with the answer's bag.
class IngredientBoxChoice : public QObject
{
    Q_OBJECT

public:
    // What the dialog does around a choice.
    struct Hooks
    {
        // Before the chosen record changes, so that nothing the dialog shows holds it still.
        std::function<void()> letGo;
        // After every leave; `changed` when another ingredient is chosen now.
        std::function<void(bool changed)> follow;
        // After the entry an exact name matched was selected.
        std::function<void()> reselected;
    };

    IngredientBoxChoice(DialogWindow& dialog, TypeAheadCombo* box, Hooks hooks);
    ~IngredientBoxChoice() override;

    TW3Lib::Ingredient* chosen() const;
    // The caller's record (owned empty) or one read here.
    void choose(TW3Lib::Ingredient* ingredient, std::unique_ptr<QObject> owned);
    // The panel that answers "FormAddNewIngredient" for a name the catalogue lacks.
    void setParentPanel(QObject* panel) { m_parentPanel = panel; }

    // The box's leave check; false keeps the focus in the box (the new ingredient was not
    // made) or when the dialog went meanwhile.
    bool leave();
    // Whether the entry an exact name matched is still to be selected.
    bool reselectPending() const;
    // The record read here lives on with the bag that hands it over.
    void handOver(QObject* bag);
    // The dialog closes: nothing is selected after it.
    void stop();

private:
    void readChosen(qint32 id);
    bool create(const QString& name);
    void reselectLater();

    DialogWindow& m_dialog;
    TypeAheadCombo* m_box;
    Hooks m_hooks;
    QTimer* m_reselectTimer = nullptr;
    QPointer<QObject> m_parentPanel;
    QPointer<QObject> m_chosen;
    std::unique_ptr<QObject> m_owned; // the chosen one when it was read here
    int m_foundIndex = -1;
};

} // namespace Panels
