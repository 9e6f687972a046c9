#pragma once

#include "RecipeLineList.h"
#include "RecipeRequests.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class RecipeEditing;
class RecipeListEditor;
class RecipeTasks;
class RecipeTargets;
class vbalGrid;

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Ingredient;
class Recipe;
class RecipeItem;
} // namespace TW3Lib

// What one ingredient line is given: by the ingredient, favourite, find and header dialogs,
// by the edit of a line and by a dropped favourite.
struct RecipeLineValues
{
    // A new line; otherwise the current line changes.
    bool add = true;
    qint32 itemType = 0;
    // The line's ingredient or sub-recipe; none for headers and text lines.
    QObject* item = nullptr;
    QVariant quantity;
    qint32 unitId = 0;
    qint32 preparationId = 0;
    int days = 0;
    // Where the nutrients come from: "USDA:<number>", "Ingredient:<id>", "Recipe:<id>",
    // "CUSTOM" or nothing.
    QString nutrientLink;
    QString notes;
    // A header's or text line's text.
    QString text;
    double cost = 0;
    int time = 0;
    int ready = 0;
    qint32 startType = 0;
    QString startTime;
    bool hasReminder = false;
    qint32 reminder = 0;
    qint32 color = 0;
    bool showInCookingPlanner = false;
    // A new line goes below the selected one instead of at the end.
    bool insert = false;
};

// The line editing of the recipe details panel: the ingredient lines and, through the list
// editor, the procedure, equipment and technique lists, with the recipe tasks around them.
// The panel hands every line key of its menus to run(); the section buttons are connected
// here. Lines change in the bound recipe only; saving the recipe stores them.
class RecipeLineEditor : public QObject
{
    Q_OBJECT

public:
    explicit RecipeLineEditor(RecipeEditing& editing);
    ~RecipeLineEditor() override;

    // A recipe as a line of one serving, its preparation and cooking times as the line's timing.
    static RecipeLineValues subRecipeLine(TW3Lib::Recipe& recipe);

    // Runs the command of a menu key; false for a key that is not one of the editor's.
    bool run(const QString& key);
    // Follows the recipe the panel now shows: its lists are emptied and filled again.
    void bindRecipe(TW3Lib::Recipe* recipe);
    // The section buttons after the selection and the rows of every grid.
    void EnableCommands();

    RecipeRequests& requests() { return m_requests; }
    RecipeListEditor& lists() { return *m_lists; }
    RecipeTasks& tasks() { return *m_tasks; }

    void AddIngredientLine(bool insert);
    void AddFavoriteLines(bool insert);
    void AddOtherRecipeLines(bool insert);
    void EditHeaderText(bool header, bool add, bool insert);
    // Adds a line or changes the current one, and shows the remembered help-pane view.
    void SaveRecipeItem(const RecipeLineValues& values);
    // The Edit button of the ingredient section: the dialog of the current line's kind.
    void EditIngredientLine();
    void RemoveIngredientLines();
    void RemoveAllIngredientLines();
    // Exchanges the selected row with its neighbour above (-1) or below (+1), lines too.
    void MoveGridRow(vbalGrid* grid, int direction);
    // Makes the current ingredient line a header or a text line.
    void ConvertTo(qint32 itemType);

private:
    void connectButtons();
    void showPopup(const RecipeDetailsForm::ListPane& pane, const QObject* button,
                   const QString& menu);
    bool runIngredientKey(const QString& key);
    // Adds a sub-recipe line for each recipe, the way favourites and found recipes come in.
    void addSubRecipeLine(QObject* recipe, bool insert);
    void readIngredientAnswer(Parameters& answer, RecipeLineValues& values) const;
    bool learnMeasure(Parameters& answer, TW3Lib::Ingredient* ingredient);
    // The edits of one line kind; false once the panel went during the dialog.
    bool editSubRecipeLine(TW3Lib::RecipeItem& line);
    bool editIngredientLine(TW3Lib::RecipeItem& line);
    bool editHeaderText(bool header, bool add, bool insert);
    void updateLine(TW3Lib::RecipeItem& line, const RecipeLineValues& values);
    void writeLineDetails(TW3Lib::RecipeItem& line, const RecipeLineValues& values);
    void redrawLines();
    void showNutrientsOf(TW3Lib::RecipeItem* line);
    TW3Lib::RecordCollectionBase* linesOfGrid(vbalGrid* grid) const;
    TW3Lib::RecipeItem* currentLine() const;

    RecipeEditing& m_editing;
    Panels::PanelControl& m_panel;
    RecipeRequests m_requests;
    std::unique_ptr<RecipeListEditor> m_lists;
    std::unique_ptr<RecipeTasks> m_tasks;
    std::unique_ptr<RecipeTargets> m_targets;
};
