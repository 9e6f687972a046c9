#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class IngredientDetails;
class IngredientDetailsForm;
class Parameters;
class vbalGrid;
namespace TW3Lib {
class IngredientAlternative;
class IngredientAlternatives;
} // namespace TW3Lib

// The alternatives of the ingredient panel: other ingredients picked from the catalogue (quick
// alternatives) and named mixes of several ingredients (multiple-ingredient alternatives), in
// the user's order, with the dialogs that add and edit them and removal. Only the ingredient in
// memory changes; saving the panel stores it.
class IngredientAlternativesSection : public QObject
{
    Q_OBJECT

public:
    IngredientAlternativesSection(IngredientDetails& panel, const IngredientDetailsForm& form);

    void AddQuickAlternatives();
    // Adds a multiple-ingredient alternative, or edits the current one.
    void EditMultipleAlternative(bool isNew);
    // Moves the selected row one step (-1 up, +1 down) and numbers the order anew.
    void MoveGridRow(vbalGrid* grid, int step);
    void removeSelected();
    void removeAll();
    // The alternative part of the grid commands, buttons and popup items.
    void enableCommands();
    // The alternative of the row (none for row 0) becomes the current one; a quick one shows
    // its ingredient's nutrition in the help pane.
    void selectRow(int row);
    // Runs a "popAlternative_" or "popAlternativeType_" popup item; false for any other key.
    bool answerButton(const QString& key);
    TW3Lib::IngredientAlternative* current() const;

private:
    TW3Lib::IngredientAlternatives* alternatives() const;
    TW3Lib::IngredientAlternative* alternativeOfRow(int row) const;
    QList<int> selectedRows() const;
    void enablePopupItems();
    void showTypeMenu();
    bool gridPressed(int button, int x, int y);
    bool addQuick(qint32 ingredientId);
    // The listed alternative, not taken out, with that name, quantity text and unit; none
    // when there is none.
    TW3Lib::IngredientAlternative* sameCombination(const Parameters& bag) const;
    TW3Lib::IngredientAlternative* storeMultiple(Parameters& bag, bool isNew);
    void showMultiple(TW3Lib::IngredientAlternative* alternative, bool added);
    bool confirmRemoval(const QList<int>& rows);
    void removeRows(const QList<int>& rows);
    void raiseHelp(QObject* ingredient);

    IngredientDetails& m_panel;
    const IngredientDetailsForm& m_form;
    QPointer<QObject> m_current;
};
