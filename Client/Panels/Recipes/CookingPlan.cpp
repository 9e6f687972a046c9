/*
 * Turns a recipe into columns and blocks on the planner's day view. addRecipe fixes the common
 * start, claims the recipe's column by its key and passes the lines to placeLines, which sends
 * ingredients and texts to addLine and sub-recipes back to addRecipe. The target time is read
 * while blocks are placed, so it has to be set first; changing it moves no block already there. A
 * block's tag leads back to its line through lineOfTag.
 */
#include "CookingPlan.h"

#include "PlannerTiming.h"

#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QStringList>

namespace {

constexpr int kReminderIcon = 0;

// A line with no minutes at all would give a block of zero length, so it counts as not shown.
bool placed(TW3Lib::RecipeItem& line)
{
    return line.ShowInCookingPlanner() && line.PreparationTime() + line.ReadyInTime() > 0;
}

} // namespace

QString CookingPlan::groupKey(qint32 recipeId)
{
    return QStringLiteral("R") + QString::number(recipeId);
}

qint32 CookingPlan::recipeIdOf(const QString& groupKey)
{
    bool ok = false;
    // The first character is dropped without being looked at: "R12" gives 12, while "R" or an
    // empty key leaves nothing to convert and gives 0.
    const qint32 id = groupKey.mid(1).toInt(&ok);
    return ok ? id : 0;
}

QString CookingPlan::tagOf(TW3Lib::RecipeItem& line)
{
    return QStringList{line.Key(), QString::number(line.ItemType()), QString::number(line.ItemID()),
                       QString::number(line.Order())}
        .join(QLatin1Char(';'));
}

TW3Lib::RecipeItem* CookingPlan::lineOfTag(TW3Lib::Recipe& recipe, const QString& tag)
{
    const QStringList fields = tag.split(QLatin1Char(';'));
    if (fields.size() < 4)
        return nullptr;
    // Field 0, the line's key, is not compared, so a line is still found when only its key differs
    // from the tag's.
    const int type = fields[1].toInt();
    const qint32 itemId = fields[2].toInt();
    const int order = fields[3].toInt();
    TW3Lib::RecipeItems* lines = recipe.Items();
    if (!lines)
        return nullptr;
    for (TW3Lib::RecipeItem* line : *lines) {
        if (line->ItemType() == type && line->ItemID() == itemId && line->Order() == order)
            return line;
    }
    return nullptr;
}

QString CookingPlan::addRecipe(TW3Lib::Recipe& recipe, int startType, const QVariant& start)
{
    // Worked out before the column is added, so a start that cannot be read leaves no empty column
    // behind.
    const std::optional<QDateTime> common = PlannerTiming::commonStart(startType, start, m_target);
    DayGroup* group = nullptr;
    try {
        // The column must exist before its lines are placed, as its key ends the recursion: if
        // recipe 7 holds recipe 7, the second "R7" is refused.
        group = m_view.Groups()->Add(recipe.Name(), QString::number(recipe.ID()),
                                     groupKey(recipe.ID()));
    } catch (const std::exception&) {
        // The key is taken: the recipe is on the plan already, or contains itself.
        return recipe.Name();
    }
    placeLines(recipe, group, common);
    return QString();
}

void CookingPlan::placeLines(TW3Lib::Recipe& recipe, DayGroup* group,
                             const std::optional<QDateTime>& start)
{
    TW3Lib::RecipeItems* lines = recipe.Items();
    if (!lines)
        return;
    for (TW3Lib::RecipeItem* line : *lines) {
        switch (line->ItemType()) {
        case TW3Lib::twRecipeRecipe:
            // A sub-recipe whose start cannot be read stays off the plan; the rest goes on.
            Platform::guardCommand("place a sub-recipe", "it stays off the plan", [&] {
                if (auto* sub = qobject_cast<TW3Lib::Recipe*>(line->Item()))
                    addRecipe(*sub, line->StartTimeType(), line->StartTime());
            });
            break;
        case TW3Lib::twRecipeIngredient:
        case TW3Lib::twRecipeText:
            Platform::guardCommand("place a recipe line", "it stays off the plan",
                                   [&] { addLine(*line, group, start); });
            break;
        default:
            break; // headers are never placed
        }
    }
}

DayItem* CookingPlan::addLine(TW3Lib::RecipeItem& line, DayGroup* group,
                              const std::optional<QDateTime>& start)
{
    if (!placed(line))
        return nullptr;
    const int minutes = line.PreparationTime() + line.ReadyInTime();
    // A common start puts each line of the recipe at the same moment; otherwise the line's own
    // timing decides. With 20 minutes of preparation and 40 until ready, a start at 17:00 ends at
    // 18:00.
    const QDateTime from =
        start ? *start
              : PlannerTiming::lineStart(line.StartTimeType(), line.StartTime(), minutes, m_target);
    DayItems* items = group ? group->Items() : m_view.Items();
    DayItem* block = items->Add(line.Text(), tagOf(line), -1, from,
                                from.addSecs(qint64(minutes) * 60), line.Key());
    const qint32 colour = line.CalendarColor();
    block->setBackColor(quint32(colour != 0 ? colour : PlannerTiming::kDefaultColour));
    if (line.HasReminder()) {
        block->setIconIndex(kReminderIcon);
        // A moment already past is not armed: opening a plan late raises no burst of them.
        const QDateTime due = from.addSecs(qint64(-line.ReminderTime()) * 60);
        if (due > QDateTime::currentDateTime())
            block->setReminderDateTime(due);
    }
    block->setNotes(line.Notes());
    return block;
}
