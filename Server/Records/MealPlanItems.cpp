/*
 * Keeps the lines of a meal plan and answers questions about them by meal type and course. A line
 * that stands for an item is identified by meal type, course, kind and item id together, and
 * FindIndex is the one place that compares them; adding, removing and looking up by id go through
 * it. Add also works out the cost of the line, which the cost totals later sum, while the
 * nutrition totals read figures already stored on the lines. Positions count from 1, and 0 means
 * not found.
 */
#include "MealPlanItems.h"

#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "Recipe.h"
#include "Variant.h"

#include <memory>

namespace TW3Lib {

MealPlanItems::MealPlanItems(QObject* parent) : RecordCollection<MealPlanItem>(parent) {}

QString MealPlanItems::loadStatement() const
{
    // The counter column holds each line's Order, so the loaded lines come in the order the user
    // gave them.
    return QStringLiteral("SELECT id FROM mealplans_items WHERE mealplan_id = ? ORDER BY counter");
}

int MealPlanItems::FindIndex(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID) const
{
    // Header and text lines have no item to compare, so they never match: adding the same header
    // twice gives two lines.
    if (ItemType == twMealPlanHeader || ItemType == twMealPlanText)
        return 0;
    // Lines marked for deletion are compared too, which lets Add bring one back.
    for (int position = 1; position <= Count(); ++position) {
        const MealPlanItem* line = item(position);
        if (line->MealTypeID() == MealTypeID && line->CourseID() == CourseID &&
            line->ItemType() == ItemType && line->ItemID() == ItemID)
            return position;
    }
    return 0;
}

MealPlanItem* MealPlanItems::Add(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID,
                                 const QVariant& Servings, qint32 UnitID, const QString& DisplayAs,
                                 const QString& Header, qint16 Order, QString* sKey)
{
    try {
        // Adding an item that is already there under the same meal type and course updates that
        // line. Its servings are replaced, not summed: 4 servings followed by an Add of 2 leaves
        // 2.
        const int found = FindIndex(MealTypeID, CourseID, ItemType, ItemID);
        std::unique_ptr<MealPlanItem> created;
        MealPlanItem* line = found > 0 ? item(found) : nullptr;
        if (line) {
            // The line found may have been marked for deletion; clearing the mark makes it count
            // again in the totals.
            line->setToDelete(false);
        } else {
            created = std::make_unique<MealPlanItem>();
            created->Init(m_application);
            line = created.get();
        }
        line->setMealTypeID(MealTypeID);
        line->setCourseID(CourseID);
        line->setItemType(ItemType);
        line->setServings(Servings);
        line->setUnitID(UnitID);
        line->setDisplayAs(DisplayAs);
        // An order below 1 puts the line last. A new line is not in the collection yet, so with
        // three lines there it gets 4.
        line->setOrder(static_cast<qint16>(Order >= 1 ? Order : Count() + 1));
        const bool isItem = ItemType == twMealPlanIngredient || ItemType == twMealPlanRecipe ||
                            ItemType == twMealPlanWine;
        // The two ids that do not fit the kind are set to 0, so a line refers to one item at most.
        line->setIngredientID(ItemType == twMealPlanIngredient ? ItemID : 0);
        line->setRecipeID(ItemType == twMealPlanRecipe ? ItemID : 0);
        line->setWineID(ItemType == twMealPlanWine ? ItemID : 0);
        line->setText(isItem ? QString() : Header);
        if (!isItem)
            line->setTextItemID(MealPlanItem::nextTextItemID());
        // Runs after the kind and ids are set, and for a line already there as well, so the cost
        // follows the new servings and unit.
        setItemCost(*line, ItemType, ItemID, Servings, UnitID);
        if (created) {
            // A blank or missing key is replaced by the line's own, and the key used is handed
            // back through sKey. For a line that was already there sKey stays untouched.
            QString key = sKey ? sKey->trimmed() : QString();
            if (key.isEmpty())
                key = created->Key();
            AddItem(created.get(), key);
            if (sKey)
                *sKey = key;
            // Given up only after AddItem has succeeded; if it throws, created still owns the
            // line.
            created.release();
        }
        return line;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

// The servings as given (not as stored) times the item's cost of one unit or serving; a
// line whose item has no cost of its unit keeps what it had.
void MealPlanItems::setItemCost(MealPlanItem& line, int ItemType, qint32 ItemID,
                                const QVariant& Servings, qint32 UnitID) const
{
    if (ItemType != twMealPlanIngredient && ItemType != twMealPlanRecipe &&
        ItemType != twMealPlanWine) {
        line.setCost(0);
        return;
    }
    // The record is fetched just for its price and is deleted on return, so nothing of it may be
    // kept in the line.
    std::unique_ptr<QObject> record(
        m_application->GetItem(ItemType == twMealPlanIngredient ? twItemType::Ingredient
                               : ItemType == twMealPlanRecipe   ? twItemType::Recipe
                                                                : twItemType::Wine,
                               ItemID));
    if (!record)
        return;
    const double servings = Vb::CDbl(Servings);
    if (auto* ingredient = qobject_cast<Ingredient*>(record.get())) {
        // The ingredient's own measure for the unit comes first. Only when it has none for this
        // unit is the cost of the pantry item used.
        if (ingredient->Measures()->Exists(UnitID) > 0) {
            line.setCost(servings * ingredient->Measures()->ItemByUnitID(UnitID)->Cost());
        } else if (auto* cabinet = qobject_cast<Cabinet*>(m_application->Cabinet())) {
            if (CabinetItem* stock = cabinet->Item(ItemID))
                line.setCost(servings * stock->Cost());
        }
    } else if (auto* recipe = qobject_cast<Recipe*>(record.get())) {
        // The recipe's cost covers all its servings, so it is shared out: 2 servings of a recipe
        // that serves 4 and costs 10 come to 2 / 4 * 10 = 5.
        line.setCost(servings / recipe->Serves() * recipe->Cost());
    } else {
        // The price is read as a dynamic property; when the record has none, the line's cost is
        // left alone.
        const QVariant price = record->property("Price");
        if (price.isValid())
            line.setCost(servings * Vb::CDbl(price));
    }
}

template <class Matches> double MealPlanItems::costOf(Matches matches) const
{
    double total = 0;
    for (const MealPlanItem* line : *this) {
        // A line marked for deletion stays in the collection but no longer adds to the cost. Lines
        // of every kind count here, wines included.
        if (!line->ToDelete() && matches(*line))
            total += line->Cost();
    }
    return total;
}

template <class Matches> NutritionInformation MealPlanItems::nutritionOf(Matches matches) const
{
    NutritionInformation total;
    for (const MealPlanItem* line : *this) {
        // Unlike the cost, nutrition is summed over recipe and ingredient lines only, so a wine
        // adds to the cost but not to the calories.
        const int kind = line->ItemType();
        if (line->ToDelete() || (kind != twMealPlanRecipe && kind != twMealPlanIngredient) ||
            !matches(*line))
            continue;
        total.InfoCalories += line->Calories();
        total.InfoCarbs += line->Carbs();
        total.InfoFat += line->Fat();
        total.InfoProteins += line->Proteins();
    }
    return total;
}

template <class Matches> void MealPlanItems::removeWhere(Matches matches)
{
    // Goes from the end because a removal can move the later lines down by one; counting up would
    // then skip the line that took the freed place.
    for (int position = Count(); position >= 1; --position) {
        if (matches(*item(position)))
            Remove(position);
    }
}

double MealPlanItems::CostByMealTypeID(qint32 MealTypeID) const
{
    return costOf([&](const MealPlanItem& line) { return line.MealTypeID() == MealTypeID; });
}

double MealPlanItems::CostByCourseID(qint32 MealTypeID, qint32 CourseID) const
{
    return costOf([&](const MealPlanItem& line) {
        // A course is counted within its meal type: the same course id under another meal type is
        // a different group.
        return line.MealTypeID() == MealTypeID && line.CourseID() == CourseID;
    });
}

NutritionInformation MealPlanItems::NutritionByMealTypeID(qint32 MealTypeID) const
{
    return nutritionOf([&](const MealPlanItem& line) { return line.MealTypeID() == MealTypeID; });
}

NutritionInformation MealPlanItems::NutritionByCourseID(qint32 MealTypeID, qint32 CourseID) const
{
    return nutritionOf([&](const MealPlanItem& line) {
        return line.MealTypeID() == MealTypeID && line.CourseID() == CourseID;
    });
}

void MealPlanItems::RemoveByMealTypeID(qint32 MealTypeID)
{
    removeWhere([&](const MealPlanItem& line) { return line.MealTypeID() == MealTypeID; });
}

void MealPlanItems::RemoveByCourseID(qint32 MealTypeID, qint32 CourseID)
{
    removeWhere([&](const MealPlanItem& line) {
        return line.MealTypeID() == MealTypeID && line.CourseID() == CourseID;
    });
}

void MealPlanItems::RemoveByID(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID)
{
    // Since FindIndex never finds header and text lines, this removes neither; RemoveByMealTypeID
    // and RemoveByCourseID do reach them. An unknown item is ignored.
    const int position = FindIndex(MealTypeID, CourseID, ItemType, ItemID);
    if (position > 0)
        Remove(position);
}

QObject* MealPlanItems::ItemByID(qint32 MealTypeID, qint32 CourseID, int ItemType,
                                 qint32 ItemID) const
{
    const int position = FindIndex(MealTypeID, CourseID, ItemType, ItemID);
    // The line still belongs to the collection, so the caller must not delete it. It may be one
    // marked for deletion.
    return position > 0 ? item(position) : nullptr;
}

void MealPlanItems::Clear()
{
    try {
        releaseAll();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clear"), error);
    }
}

MealPlanItems* MealPlanItems::Clone() const
{
    try {
        // An error is traced and gives null, so callers have to check the result before using the
        // copy.
        return clonedLines<MealPlanItems>();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
