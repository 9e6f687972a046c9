#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class RecipeEditing;
class RecipeLineEditor;
namespace Panels {
class PanelControl;
}
class RecipeRequests;

// The recipe tasks around the lines of the recipe details panel: the nutrition views, user
// properties and links, favourites dropped from the help pane, cost and price, the go-to
// tasks, the help-pane views that follow the selection, the library picture and scaling.
class RecipeTasks : public QObject
{
    Q_OBJECT

public:
    // The line editor adds the favourites dropped on the panel.
    RecipeTasks(RecipeEditing& editing, RecipeRequests& requests, RecipeLineEditor& editor);

    // Runs a task's menu key or task item; false for any other key.
    bool run(const QString& key);

    void OpenIngredientGallery();
    // Recalculates the nutrients when asked or when the lines changed, then opens the
    // nutrition views; true once done, empty after an error.
    QVariant ShowNutrients(bool calculate = false);
    void ShowProperties();
    void ShowLinks();

    // A batch of favourites dropped from the help pane: ingredients (12) or recipes (14).
    void FavoritesAddStarted(qint32 itemType, bool* cancel);
    void FavoritesItemAdded(qint32 itemType, qint32 itemId);
    void FavoritesAddEnded(qint32 itemType);

    void CalculateRecipeCost();
    void CalculateRecipePrice();

    void OpenTechnique();
    void OpenItemDetails();
    void ViewSubRecipeIngredients();
    // 1 the ingredient grid as a list, 2 the current line, 3 nutrition (brought up when
    // toggled, else only refreshed); the view is remembered for the next selection.
    void ShowPaneView(int view, bool toggle);
    void SelectLibraryPicture();
    void ScaleRecipe();

private:
    void showRecordTask(const QString& task);
    QVariant previous() const;
    // A prompt that the user can silence: "Value" comes back 1 when the box was ticked.
    enum class Prompt { Confirmed, Cancelled, Gone };
    Prompt askWithCheckBox(qint32 caption, qint32 title, qint32 checkBox, qint32 startValue,
                           bool hideCancel, bool& ticked);
    void addFavoriteIngredient(qint32 itemId);
    void addFavoriteRecipe(qint32 itemId);
    void showRecipe(qint32 recipeId);

    RecipeEditing& m_editing;
    Panels::PanelControl& m_panel;
    RecipeLineEditor& m_editor;
    RecipeRequests& m_requests;
    // A recipe these tasks opened in the panel.
    std::unique_ptr<QObject> m_shownRecipe;
};
