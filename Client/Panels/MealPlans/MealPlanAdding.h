#pragma once

#include <QList>
#include <QObject>
#include <QString>

class MealPlanDetailsForm;
class MealPlanEditing;
class MealPlanLines;
namespace Panels {
class ListCommands;
class PanelControl;
} // namespace Panels

// Adding lines to the plan: favourite recipes, an ingredient, recipes found, wines, header and
// text lines, and the favourites the user sends from the favourites pane. Lines go under the
// selected course; with `insert` the new lines go right below the selected line, otherwise at
// the end of its course.
class MealPlanAdding : public QObject
{
    Q_OBJECT

public:
    MealPlanAdding(MealPlanEditing& editing, MealPlanLines& lines);
    ~MealPlanAdding() override;

    // The entries of the add and insert menus.
    void declareCommands(Panels::ListCommands& commands);

    void AddFavoriteLines(bool insert = false);
    void AddIngredientLine(bool insert = false);
    void AddRecipeLines(bool insert = false);
    void AddWineLines(bool insert = false);
    void AddHeaderTextLine(bool header, bool insert = false);

    // A drop from the favourites pane (ingredients 12, recipes 14, wines 81): started, one
    // call per favourite, ended. The target course is chosen once, at the start.
    void FavoritesAddStarted(int itemType, bool* cancel);
    void FavoritesItemAdded(int itemType, qint32 itemId);
    void FavoritesAddEnded(int itemType);

private:
    struct AddTarget
    {
        qint32 mealType = 0;
        qint32 course = 0;
        QString afterKey; // an insert: the line the new lines go below
    };

    Panels::PanelControl& panel() const;
    const MealPlanDetailsForm& form() const;
    AddTarget beginAdding(bool insert);
    void placeAdded(AddTarget& target, int row);
    void endAdding();
    void addRecords(int lineType, const QList<QObject*>& records, qint32 messageId, bool insert);
    void setAddedServings(int row);
    QList<QObject*> returnedRecords();

    MealPlanEditing& m_editing;
    MealPlanLines& m_lines;
    // A drop from the favourites pane.
    QString m_favoritesMessage;
    AddTarget m_favoritesTarget;
};
