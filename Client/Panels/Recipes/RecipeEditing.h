#pragma once

#include "RecipeDetailsForm.h"

class IngredientLinesGrid;
class RecipeDetailsSettings;
namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Recipe;
}

// The controls of the recipe panel that its helpers work on: the four list sections, and the
// fields the recipe tasks read before a calculation or fill after one.
struct RecipeEditingControls
{
    RecipeDetailsForm::ListPane items;
    RecipeDetailsForm::ListPane procedures;
    RecipeDetailsForm::ListPane equipment;
    RecipeDetailsForm::ListPane techniques;
    QLineEdit* name = nullptr;
    QLineEdit* serves = nullptr;
    QLineEdit* yield = nullptr;
    QLineEdit* cost = nullptr;
    QLineEdit* price = nullptr;
    ScrollBox* picture = nullptr;
    // The hint shown over an empty picture box.
    QLabel* pictureHint = nullptr;
};

// What the helpers of the recipe panel (line editor, lists, tasks, targets, requests) reach of
// it: the panel's events, bag, dialogs and services through the panel control, and the recipe
// with its editing state here. The helpers know nothing else of the panel.
class RecipeEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    virtual const RecipeEditingControls& controls() const = 0;
    // The bound recipe; none before the first Refresh.
    virtual TW3Lib::Recipe* recipe() const = 0;
    // A control holds an edit or the recipe changed in memory.
    virtual bool pendingEdits() const = 0;
    // The recipe changed in memory beyond the controls (a line, a calculation).
    virtual void markChanged() = 0;
    // Writes the controls back and saves: 0 when saved or unchanged, else the refusal shown.
    virtual qint32 saveRecipe(bool stay) = 0;
    // Brings the tasks, section buttons and popup buttons in line with the recipe.
    virtual void enableCommands() = 0;
    virtual RecipeDetailsSettings& settings() = 0;
    virtual IngredientLinesGrid* ingredientLines() const = 0;
    // False while a calculation runs, so the nutrition views wait for it.
    virtual void setNutrientsReady(bool ready) = 0;
    // The help-pane view shown last (0: none).
    virtual int paneView() const = 0;
    virtual void setPaneView(int view) = 0;

protected:
    ~RecipeEditing() = default;
};
