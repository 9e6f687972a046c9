#pragma once

#include "IngredientGridSection.h"

class Parameters;
namespace Panels {
class ListCommands;
}
class vbalGrid;
namespace TW3Lib {
class IngredientAlternative;
class IngredientAlternatives;
} // namespace TW3Lib

// The alternatives of the ingredient panel: other ingredients picked from the catalogue (quick
// alternatives) and named mixes of several ingredients (multiple-ingredient alternatives), in
// the user's order, with the dialogs that add and edit them and removal. Removal leaves gaps in
// the order numbers of the rows left until the next move.
class IngredientAlternativesSection : public IngredientGridSection
{
    Q_OBJECT

public:
    IngredientAlternativesSection(IngredientEditing& editing, const IngredientDetailsForm& form);

    void AddQuickAlternatives();
    // Adds a multiple-ingredient alternative, or edits the current one.
    void EditMultipleAlternative(bool isNew);
    // Moves the selected row one step (-1 up, +1 down) and numbers the order anew.
    void MoveGridRow(vbalGrid* grid, int step);
    void enableCommands() override;
    // The "popAlternative_" and "popAlternativeType_" popup items.
    void declareCommands(Panels::ListCommands& commands);
    TW3Lib::IngredientAlternative* current() const;

protected:
    TW3Lib::RecordCollectionBase* collection() const override;
    void editSelected() override;
    bool confirmRemoval(const QList<int>& rows) override;
    // A quick alternative shows its ingredient's nutrition in the help pane.
    void currentChanged() override;

private:
    TW3Lib::IngredientAlternatives* alternatives() const;
    TW3Lib::IngredientAlternative* alternativeOfRow(int row) const;
    void showTypeMenu();
    bool addQuick(qint32 ingredientId);
    // The listed alternative, not taken out, with that name, quantity text and unit; none
    // when there is none.
    TW3Lib::IngredientAlternative* sameCombination(const Parameters& bag) const;
    TW3Lib::IngredientAlternative* storeMultiple(Parameters& bag, bool isNew);
    void showMultiple(TW3Lib::IngredientAlternative* alternative, bool added);
    void raiseHelp(QObject* ingredient);
};
