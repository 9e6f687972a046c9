#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

class DayGroup;
class DayItem;
class DayView;
namespace TW3Lib {
class Application;
class Recipe;
class RecipeItem;
} // namespace TW3Lib

// The cooking planner's placing of recipes on its day view: a column per recipe keyed "R" and
// its id, and a block per timed line counted back from the target time. Nothing of it is
// stored; the plan is made again from the stored recipes.
class CookingPlan
{
public:
    explicit CookingPlan(DayView& view) : m_view(view) {}

    QDateTime target() const { return m_target; }
    void setTarget(const QDateTime& target) { m_target = target; }

    // The recipe as a column and its timed lines as blocks, its sub-recipes after it as
    // columns of their own. A blank `start` lets every line keep its own timing. Gives the
    // recipe's name when it is on the plan already (nothing is placed then), else "".
    QString addRecipe(TW3Lib::Recipe& recipe, int startType, const QVariant& start);
    // One line as a block of the column; none for a line the planner does not show.
    DayItem* addLine(TW3Lib::RecipeItem& line, DayGroup* group,
                     const std::optional<QDateTime>& start = std::nullopt);

    // "R" and the recipe's id, the key of its column.
    static QString groupKey(qint32 recipeId);
    // The recipe id of a column's key; 0 when it holds none.
    static qint32 recipeIdOf(const QString& groupKey);
    // The block's tag: the line's key, kind, item id and place, joined by ";".
    static QString tagOf(TW3Lib::RecipeItem& line);
    // The first line of the recipe of the kind, item and place the tag names.
    static TW3Lib::RecipeItem* lineOfTag(TW3Lib::Recipe& recipe, const QString& tag);

private:
    void placeLines(TW3Lib::Recipe& recipe, DayGroup* group, const std::optional<QDateTime>& start);

    DayView& m_view;
    QDateTime m_target;
};
