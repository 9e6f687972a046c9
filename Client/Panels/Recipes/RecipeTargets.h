#pragma once

#include <QString>
#include <memory>

class QObject;
class RecipeEditing;
class RecipeRequests;

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class BarMenu;
class MealPlan;
class Recipe;
class RecipeIngredient;
class ShoppingList;
class ShoppingListIngredients;
} // namespace TW3Lib

// Puts the panel's stored recipe into another record: a bar menu, a shopping list, a meal
// plan (each picked in another library's dialog through the panel's Form event) or a
// cookbook (through the cookbook wizard). The recipe itself is not changed.
class RecipeTargets
{
public:
    RecipeTargets(RecipeEditing& editing, RecipeRequests& requests);

    // Runs a Work menu key; false for any other key.
    bool run(const QString& key);

    void AddRecipeToBarMenu();
    void AddRecipeToShoppingList();
    void AddRecipeToMealPlan();
    void AddRecipeToCookbook();

private:
    // The record that the pick dialog chose by the id it returned under `idName`; none when
    // the dialog was cancelled or answered nothing (its library is not installed).
    enum class Pick { Chosen, Missing, Stop };
    Pick pickTarget(const QString& form, int kind, const char* idName,
                    std::unique_ptr<QObject>& target);
    qint32 addToBarMenu(TW3Lib::BarMenu& menu, qint32 recipeId, bool& alreadyListed);
    qint32 addToShoppingList(TW3Lib::ShoppingList& list, TW3Lib::Recipe& recipe);
    void addShoppingLine(TW3Lib::ShoppingListIngredients& lines, TW3Lib::RecipeIngredient& line);
    qint32 addToMealPlan(TW3Lib::MealPlan& plan, qint32 recipeId);
    void reportSaved(qint32 status, qint32 savedText, qint32 failedText);

    RecipeEditing& m_editing;
    Panels::PanelControl& m_panel;
    RecipeRequests& m_requests;
};
