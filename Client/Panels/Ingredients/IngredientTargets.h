#pragma once

#include <QObject>

class IngredientEditing;
namespace Panels {
class PanelControl;
}
class IngredientDetailsForm;
class Parameters;
namespace TW3Lib {
class Ingredient;
}

// What the ingredient panel leads to beyond the record: the suppliers, shopping lists and
// recipes that use the ingredient, its glossary entry, and the actions that put it on a
// shopping list, at a supplier or into the pantry (and take it out again). The dialogs only
// answer; the lines are made and saved here.
class IngredientTargets : public QObject
{
    Q_OBJECT

public:
    // Which related records a count link opens.
    enum class Related { Suppliers, ShoppingLists, Recipes };

    IngredientTargets(IngredientEditing& editing, const IngredientDetailsForm& form);

    void AddIngredientToShoppingList();
    void AddIngredientToSupplier();
    void AddIngredientToPantry();
    void RemoveIngredientFromPantry();
    // The list of the related records, or the one record's own panel.
    void OpenRelated(Related kind);
    void LinkGlossary();
    void showTitleMenu();

private:
    // The bound ingredient once it is stored and its edits are saved (asked first); none
    // after a refusal, which has been shown.
    TW3Lib::Ingredient* storedIngredient();
    // The panel's bag, emptied and holding the ingredient a dialog is about.
    Parameters* dialogBag(TW3Lib::Ingredient* bound);
    void openOne(Related kind, qint32 id);
    void showAgain();

    IngredientEditing& m_editing;
    Panels::PanelControl& m_panel;
    const IngredientDetailsForm& m_form;
};
