// ShoppingList::Combine: the lines of one ingredient merged into one line where their units
// can be related.

#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "IngredientWeight.h"
#include "LifeGuard.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <vector>

namespace TW3Lib {

namespace {

// The units in which each ingredient has its default measure, read once per ingredient.
class DefaultMeasures
{
public:
    bool holds(ShoppingListIngredient* line)
    {
        const qint32 ingredientId = line->IngredientID();
        auto found = m_units.find(ingredientId);
        if (found == m_units.end())
            found = m_units.insert(ingredientId, defaultUnitsOf(line->Ingredient()));
        return found->contains(line->UnitID());
    }

private:
    static QSet<qint32> defaultUnitsOf(Ingredient* ingredient)
    {
        QSet<qint32> units;
        IngredientMeasures* measures = ingredient ? ingredient->Measures() : nullptr;
        for (int position = 1; measures && position <= measures->Count(); ++position) {
            IngredientMeasure* measure = measures->item(position);
            if (measure->IsDefault())
                units.insert(measure->UnitID());
        }
        return units;
    }

    QHash<qint32, QSet<qint32>> m_units;
};

// The combined lines, copies of the list's lines: the list itself changes only once every
// line was taken, so a cancel or a failure leaves it as it was.
class CombinedLines
{
public:
    explicit CombinedLines(ShoppingListIngredients& units) : m_units(units) {}

    // Merges the line's need into the first combined line of its ingredient measured in the
    // same unit, else into the first one whose unit it converts into (as Add finds it); a line
    // that merges nowhere is kept as a copy.
    void take(const ShoppingListIngredient& given)
    {
        const std::unique_ptr<ShoppingListIngredient> counted(countedInEach(given));
        const ShoppingListIngredient& line = counted ? *counted : given;
        const double need = line.ActualQuantity() > 0 ? line.ActualQuantity() : neededBy(line);
        if (merged(line, need))
            return;
        m_lines.emplace_back(line.Clone());
        m_byIngredient[line.IngredientID()].append(m_lines.back().get());
    }
    std::vector<std::unique_ptr<ShoppingListIngredient>>& lines() { return m_lines; }

private:
    // A count kept without a unit (a list saved before counts were weighed) is a count of the
    // ingredient's "each" measure, weighed as Add weighs it, so that it merges with the
    // ingredient's other counts; none when the line has a unit or the ingredient no each.
    static ShoppingListIngredient* countedInEach(const ShoppingListIngredient& line)
    {
        if (ShoppingListIngredients::measuringUnit(&line) > 0)
            return nullptr;
        std::unique_ptr<ShoppingListIngredient> copy(line.Clone());
        Ingredient* ingredient = copy->Ingredient();
        IngredientMeasures* measures = ingredient ? ingredient->Measures() : nullptr;
        IngredientMeasure* each =
            measures ? measures->ItemByUnitID(IngredientWeight::kEach) : nullptr;
        if (!each || each->Weight() <= 0 || each->ActualUnitID() <= 0)
            return nullptr;
        const double count = copy->QuantityDecimal();
        copy->setUnitID(IngredientWeight::kEach);
        copy->setActualUnitID(each->ActualUnitID());
        copy->setWeight(count * each->Weight());
        copy->setActualQuantity(count * each->Weight());
        return copy.release();
    }

    static double neededBy(const ShoppingListIngredient& line)
    {
        return line.QuantityDecimal() * ShoppingListIngredients::unitWeight(&line);
    }

    bool merged(const ShoppingListIngredient& line, double need)
    {
        const QList<ShoppingListIngredient*> candidates = m_byIngredient.value(line.IngredientID());
        const qint32 measuring = ShoppingListIngredients::measuringUnit(&line);
        for (ShoppingListIngredient* candidate : candidates) {
            if (ShoppingListIngredients::measuringUnit(candidate) == measuring)
                return m_units.mergeNeed(candidate, need, measuring);
        }
        if (!m_units.isConvertible(measuring))
            return false;
        // A merge into a unit without a factor to this one (a weight into a volume) changes
        // nothing and fails: the next convertible line is tried.
        for (ShoppingListIngredient* candidate : candidates) {
            if (m_units.isConvertible(ShoppingListIngredients::measuringUnit(candidate)) &&
                m_units.mergeNeed(candidate, need, measuring))
                return true;
        }
        return false;
    }

    ShoppingListIngredients& m_units;
    std::vector<std::unique_ptr<ShoppingListIngredient>> m_lines;
    QHash<qint32, QList<ShoppingListIngredient*>> m_byIngredient;
};

} // namespace

qint32 ShoppingList::Combine()
{
    ShoppingListIngredients* lines = Ingredients();
    if (!lines || lines->Count() < 2)
        return twErrSuccess;
    const Platform::LifeGuard self(this);
    Q_EMIT CombineStarted();
    if (!self.alive())
        return twErrSuccess;
    // A cancel ends like a completed combine, with the lines as they were.
    qint32 status = twErrSuccess;
    try {
        lines->clearUnits();
        combineInto(*lines);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Combine"), error);
        status = m_status = twRecordNotUpdated;
    }
    if (!self.alive())
        return status;
    lines->clearUnits();
    Q_EMIT CombineEnded(status);
    return status;
}

// False when a handler cancelled (the lines are as they were then). The lines in a default
// measure are taken first, so an ingredient's lines merge into one of them where it has one.
bool ShoppingList::combineInto(ShoppingListIngredients& lines)
{
    const Platform::LifeGuard self(this);
    DefaultMeasures defaults;
    std::vector<ShoppingListIngredient*> firstPass;
    std::vector<ShoppingListIngredient*> secondPass;
    for (ShoppingListIngredient* line : lines)
        (defaults.holds(line) ? firstPass : secondPass).push_back(line);
    CombinedLines combined(lines);
    for (const auto* pass : {&firstPass, &secondPass}) {
        for (ShoppingListIngredient* line : *pass) {
            bool cancel = false;
            Q_EMIT CombineProgress(line->Ingredient(), &cancel);
            if (!self.alive() || cancel)
                return false;
            combined.take(*line);
        }
    }
    // Every line was taken: the list now holds the combined lines, under their keys.
    lines.releaseAll();
    for (std::unique_ptr<ShoppingListIngredient>& line : combined.lines()) {
        ShoppingListIngredient* kept = line.get();
        lines.AddItem(kept, kept->Key());
        line.release();
        Q_EMIT IngredientAdded(kept);
        if (!self.alive())
            return false;
    }
    return true;
}

} // namespace TW3Lib
