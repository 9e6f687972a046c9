#include "MealPlan.h"

#include "Application.h"
#include "BarMenu.h"
#include "BarMenuItem.h"
#include "BarMenuItems.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientBatch.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "IngredientValueRows.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "LibraryState.h"
#include "MealPlanItems.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "OpenRows.h"
#include "Options.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeBatch.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Recordset.h"
#include "Results.h"
#include "Scheduler.h"
#include "ShoppingList.h"
#include "ShoppingListFill.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <QPointer>
#include <algorithm>
#include <unordered_map>
#include <vector>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::MealPlan, TW3Lib::MealPlan);

namespace TW3Lib {

namespace {

// Takes a quantity in a unit out of the pantry item of an ingredient; false when the pantry
// holds no item of it.
bool decreaseStock(TW3Lib::Cabinet* cabinet, qint32 ingredientId, const QVariant& quantity,
                   qint32 unitId, double cost)
{
    CabinetItem* item = cabinet->Item(ingredientId);
    if (!item)
        return false;
    item->setSaveNewMeasure(true);
    double amount = basServer::ParseQuantity(quantity, 2);
    qint32 unit = unitId;
    double unitCost = cost;
    // One unit weighs one unit of itself: giving the quantity as the weight would take its
    // square off the running stock.
    item->Decrease(amount, unit, 1, unitId, unitCost);
    return true;
}

} // namespace

MealPlan::MealPlan(QObject* parent) : MainRecord(parent) {}

MealPlan::~MealPlan() = default;

void MealPlan::Init(TW3Lib::Application* application)
{
    MainRecord::Init(application);
    if (Vb::isNull(rawValue(column("Servings"))) || Vb::isEmpty(rawValue(column("Servings"))))
        store(column("Servings"), 1);
}

qint32 MealPlan::Save()
{
    const QVariant recurringBefore = rawValue(column("IsRecurring"));
    const QVariant originalDateBefore = rawValue(column("OriginalDate"));
    try {
        // A delete stores the plan as it is: no checks, no occurrences.
        if (!IsDeleted()) {
            if (!validate())
                return m_status;
            // Asked here as well, so that a plan refused in the usual case is left untouched;
            // the answer that counts is the one under the write lock.
            if (dateConflictCounts() && hasDateConflict())
                return m_status = twErrMealPlanDateConflict;
            prepareFirstSave();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return m_status = twRecordNotUpdated;
    }
    // The base save validates once more; the checks only read.
    m_nutrientIdsBeforeSave.clear();
    const qint32 status = MainRecord::Save();
    if (status == twRecordSuccess && !m_nutrientIdsBeforeSave.isEmpty())
        m_nutrientsCalculated = false;
    else if (status != twRecordSuccess)
        restoreAfterFailedSave(recurringBefore, originalDateBefore);
    m_nutrientIdsBeforeSave.clear();
    return status;
}

// A plan not stored is as it was: saved again, a first save makes its occurrence anew, on the
// date the plan has by then.
void MealPlan::restoreAfterFailedSave(const QVariant& recurring, const QVariant& originalDate)
{
    restoreNutrientIds();
    store(column("IsRecurring"), recurring);
    store(column("OriginalDate"), originalDate);
}

qint32 MealPlan::SaveAs(const QString& NewName)
{
    try {
        if (ID() > 0 && NewName != Name())
            Items();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
    return MainRecord::SaveAs(NewName);
}

bool MealPlan::validate()
{
    m_status = twRecordSuccess;
    if (IsDeleted())
        return true;
    if (!validateName(twErrMealPlanNoName))
        return false;
    if (!basServer::ValidateField(basServer::valNotBlank, rawValue(column("DatePlanned")),
                                  twErrMealPlanNoDate, m_status))
        return false;
    // A date the calendar cannot keep is no date (four digits hold no year after 9999).
    if (!OccurrenceDates::isStorable(basServer::toDateTime(DatePlanned()).date())) {
        m_status = twErrMealPlanNoDate;
        return false;
    }
    if (!basServer::ValidateField(basServer::valNotBlank, rawValue(column("Servings")),
                                  twErrMealPlanNoServings, m_status))
        return false;
    TW3Lib::MealPlanItems* lines = Items();
    return basServer::ValidateField(basServer::valPositive, lines ? lines->Count() : 0,
                                    twErrMealPlanNoItems, m_status);
}

bool MealPlan::dateConflictCounts() const
{
    return !m_ignoreDateConflict && !IsDeleted();
}

// Another program saving a plan on the same day waits for this save's commit, and then sees
// this plan.
qint32 MealPlan::checkUnderWriteLock()
{
    if (dateConflictCounts() && hasDateConflict())
        return twErrMealPlanDateConflict;
    return twRecordSuccess;
}

// Another plan's open occurrence on the planned date; the plan's own never conflict.
bool MealPlan::hasDateConflict()
{
    KvADO::Database* db = database();
    const QDate planned = basServer::toDateTime(DatePlanned()).date();
    OpenRows rows(db, db->OpenRecordset(
                          QStringLiteral("SELECT COUNT(id) AS Total FROM search_mealplans WHERE "
                                         "mealplans.deleted_yn = FALSE AND calendar.deleted_yn = "
                                         "FALSE AND completed_yn = FALSE AND date = ? AND id <> ?"),
                          QVariantList{QDateTime(planned, QTime(0, 0)), ID()}));
    // A count that cannot be read is no conflict.
    if (!rows)
        return false;
    return Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value())) > 0;
}

void MealPlan::prepareFirstSave()
{
    if (!IsRecurring())
        Scheduler()->CreateOneOccurrence(basServer::toDateTime(DatePlanned()).date());
    store(column("IsRecurring"), true);
    if (ID() == 0)
        store(column("OriginalDate"), rawValue(column("DatePlanned")));
}

QList<UsageCheck> MealPlan::usageChecks() const
{
    return {
        {QStringLiteral("cookbooks_items"), QStringLiteral("mealplan_id")},
        {QStringLiteral("dietplans_phases"), QStringLiteral("mealplan_id")},
    };
}

TW3Lib::MealPlanItems* MealPlan::Items()
{
    if (!m_items) {
        auto* items = new MealPlanItems();
        items->Init(m_application);
        adoptChildren(items);
        m_items = items;
        // Made for a new plan, the collection holds all there is.
        m_itemsLoaded = ID() <= 0;
    }
    if (ID() > 0 && !m_itemsLoaded && !loadRows(m_items, m_itemsLoaded))
        return nullptr;
    return m_items;
}

TW3Lib::Category* MealPlan::Category()
{
    if (!m_category) {
        m_category = std::make_unique<TW3Lib::Category>();
        m_category->Init(m_application);
    }
    if (m_category->ID() == 0 && CategoryID() > 0)
        m_category->Load(CategoryID());
    return m_category.get();
}

void MealPlan::setCategory(TW3Lib::Category* category)
{
    store(column("CategoryID"), category ? category->ID() : 0);
    m_category.reset();
    Q_EMIT PropertyChange(QStringLiteral("Category"));
}

qint16 MealPlan::DailyValue() const
{
    return static_cast<qint16>(read<qint32>(column("DailyValue")));
}

void MealPlan::setDailyValue(qint16 value)
{
    write(column("DailyValue"), value < 1 ? 1 : value);
}

qint16 MealPlan::Servings() const
{
    return static_cast<qint16>(read<qint32>(column("Servings")));
}

void MealPlan::setServings(qint16 servings)
{
    write(column("Servings"), servings < 1 ? 1 : servings);
}

// --- Nutrients ---

// The values of a plan's lines read set-wise for one calculation as plain numbers, for the
// ingredients and recipes read with them; a line that held its record before counts that
// record's set.
class PlanLineValues
{
public:
    explicit PlanLineValues(TW3Lib::Application* application)
        : ingredientRows(application), m_recipeDefinitions(application->GetNutrients())
    {
        // Bound as a recipe's own set is, so that its values copy as theirs do.
        if (m_recipeDefinitions) {
            m_recipeDefinitions->setIsSilent(true);
            m_recipeDefinitions->setTableName(QStringLiteral("recipes_nutrients"));
            m_recipeDefinitions->setForeignKey(QStringLiteral("recipe_id"));
        }
    }

    const Nutrients::PlainValues* of(const TW3Lib::Ingredient* ingredient) const
    {
        return ingredient && m_readWith.contains(ingredient) ? ingredientRows.of(ingredient->ID())
                                                             : nullptr;
    }
    const Nutrients::PlainValues* of(const TW3Lib::Recipe* recipe) const
    {
        const auto found = m_recipes.constFind(recipe);
        return found == m_recipes.cend() ? nullptr : &*found;
    }
    TW3Lib::Nutrient* recipeDefinition(qint32 nutrientId) const
    {
        return m_recipeDefinitions ? m_recipeDefinitions->ItemByNutrient(nutrientId) : nullptr;
    }
    // What a recipe's set holding the values gives once scaled.
    Nutrients::ScaledFigures recipeFigures(const Nutrients::PlainValues& values,
                                           double quantity) const
    {
        return m_recipeDefinitions->scaledFigures(values.plain, std::nullopt, quantity);
    }

    // An ingredient given to a line whose values are its own rows.
    void readWith(const TW3Lib::Ingredient& ingredient)
    {
        m_ingredientIds.insert(ingredient.ID());
        m_readWith.insert(&ingredient);
    }
    // A recipe given to a line with its stored values (one without any calculates them).
    void readWith(const TW3Lib::Recipe& recipe, const QList<const KvADO::Fields*>& rows)
    {
        if (m_recipeDefinitions)
            m_recipeRows.append({&recipe, rows});
    }
    // Reads the ingredients' values and turns the recipes' rows into numbers.
    void read(const QHash<qint32, const KvADO::Fields*>& definitions)
    {
        ingredientRows.read(m_ingredientIds);
        if (m_recipeRows.isEmpty())
            return;
        // One value of each nutrient as a recipe's set holds it: its kind of energy too.
        QList<const KvADO::Fields*> firstRows;
        QSet<qint32> seen;
        for (const auto& [recipe, rows] : std::as_const(m_recipeRows)) {
            for (const KvADO::Fields* row : rows) {
                const qint32 id = Vb::CLng(row->Item(QStringLiteral("nutrient_id"))->Value());
                if (!seen.contains(id)) {
                    seen.insert(id);
                    firstRows.append(row);
                }
            }
        }
        if (!m_recipeDefinitions->LoadFrom(0, firstRows, definitions))
            return;
        for (const auto& [recipe, rows] : std::as_const(m_recipeRows)) {
            Nutrients::PlainValues& values = m_recipes[recipe];
            for (const KvADO::Fields* row : rows) {
                const qint32 id = Vb::CLng(row->Item(QStringLiteral("nutrient_id"))->Value());
                const TW3Lib::Nutrient* definition = m_recipeDefinitions->ItemByNutrient(id);
                values.nutrientIds.push_back(id);
                values.plain.push_back(
                    {basServer::NzDouble(row->Item(QStringLiteral("value"))->Value()),
                     definition ? definition->Factor() : 0});
            }
        }
        m_recipeRows.clear();
    }

    IngredientValueRows ingredientRows;

private:
    QSet<qint32> m_ingredientIds;
    QSet<const QObject*> m_readWith;
    QList<std::pair<const QObject*, QList<const KvADO::Fields*>>> m_recipeRows;
    QHash<const QObject*, Nutrients::PlainValues> m_recipes;
    // One value of each nutrient of the recipes; a fresh set's energy factors are a recipe's.
    std::unique_ptr<TW3Lib::Nutrients> m_recipeDefinitions;
};

namespace {

void scaleValues(TW3Lib::Nutrients& values, double factor)
{
    for (int position = 1; position <= values.Count(); ++position) {
        TW3Lib::Nutrient* nutrient = values.Item(position);
        if (nutrient->Value() != 0)
            nutrient->setValue(nutrient->Value() * factor);
    }
}

// The plan's values summed line by line as plain numbers, in the order the nutrients first
// come; each nutrient of the plan's set is made once, from the first line that has it, and
// takes the definition of the last one, as copying every line's values into the set would.
class PlanNutrientSums
{
public:
    // `nutrient(position)` gives the line's value object at a position of its figures, or one
    // of the same nutrient.
    template <class NutrientAt>
    void add(TW3Lib::Nutrients& values, const Nutrients::ScaledFigures& figures,
             NutrientAt nutrient)
    {
        for (size_t position = 0; position < figures.values.size(); ++position) {
            TW3Lib::Nutrient* source = nutrient(position);
            if (!source)
                continue;
            const double value = figures.values[position];
            const auto [found, isNew] =
                m_positions.try_emplace(source->NutrientID(), m_sums.size());
            if (isNew) {
                m_sums.push_back(Sum{copyOfLineValue(values, *source), nullptr, value});
                continue;
            }
            Sum& sum = m_sums[found->second];
            // A cumulative set starts again from a value that came to 0.
            sum.value = sum.value != 0 ? sum.value + value : value;
            sum.last = source;
        }
    }

    void writeInto(TW3Lib::Nutrients& values)
    {
        for (const Sum& sum : m_sums) {
            if (!sum.made)
                continue;
            if (sum.last)
                copyOfLineValue(values, *sum.last);
            sum.made->setValue(sum.value);
            sum.made->setBaseValue(sum.value);
        }
    }

private:
    // Copied as a line's own copy of its item's value would be: its row id and origin are
    // not the item's.
    static TW3Lib::Nutrient* copyOfLineValue(TW3Lib::Nutrients& values,
                                             const TW3Lib::Nutrient& nutrient)
    {
        const std::unique_ptr<TW3Lib::Nutrient> lineValue(nutrient.Clone(QString(), QString()));
        return lineValue ? values.Copy(lineValue.get()) : nullptr;
    }

    struct Sum
    {
        // Watched: a handler of the progress event may empty a set.
        QPointer<TW3Lib::Nutrient> made;
        QPointer<TW3Lib::Nutrient> last;
        double value = 0;
    };
    std::unordered_map<qint32, size_t> m_positions;
    std::vector<Sum> m_sums;
};

// A line's scaled values and where they come from: the item's set, or the plain values read
// for the plan.
struct PlanLineFigures
{
    Nutrients::ScaledFigures figures;
    TW3Lib::Nutrients* source = nullptr;
    const Nutrients::PlainValues* plain = nullptr;
    bool ofRecipe = false;
};

std::optional<Nutrients::Measure> lineMeasure(TW3Lib::Ingredient& ingredient, qint32 unitId)
{
    TW3Lib::IngredientMeasure* found =
        unitId != 0 ? ingredient.Measures()->ItemByUnitID(unitId) : nullptr;
    if (!found)
        return std::nullopt;
    return Nutrients::Measure{found->Weight(), found->ActualUnitID(), ingredient.IsFluid()};
}

// A recipe's values are for one serving of it, an ingredient's for its serving (100 g) or,
// with a unit it has a measure of, for one such measure; the line's quantity counts those.
std::optional<PlanLineFigures> planLineFigures(MealPlanItem& line, const PlanLineValues& lineValues)
{
    PlanLineFigures made;
    std::optional<Nutrients::Measure> measure;
    if (line.ItemType() == twMealPlanIngredient) {
        auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(line.Item());
        made.plain = lineValues.of(ingredient);
        if (made.plain) {
            if (made.plain->plain.empty())
                return std::nullopt;
            made.figures = lineValues.ingredientRows.figuresOf(
                *made.plain, lineMeasure(*ingredient, line.UnitID()),
                basServer::ParseQuantity(line.Servings(), 2));
            return made;
        }
        made.source = ingredient ? ingredient->Nutrients() : nullptr;
        if (made.source)
            measure = lineMeasure(*ingredient, line.UnitID());
    } else if (auto* recipe = qobject_cast<Recipe*>(line.Item())) {
        made.plain = recipe->NutrientOrigin() != twOriginNone ? lineValues.of(recipe) : nullptr;
        if (made.plain) {
            const auto& plain = made.plain->plain;
            if (std::none_of(plain.cbegin(), plain.cend(),
                             [](const Nutrients::PlainValue& value) { return value.value != 0; }))
                return std::nullopt;
            made.ofRecipe = true;
            made.figures =
                lineValues.recipeFigures(*made.plain, basServer::ParseQuantity(line.Servings(), 2));
            return made;
        }
        if (recipe->NutrientOrigin() == twOriginNone && recipe->CalculateNutrients() == 0) {
            // Calculated once: the recipe keeps its values from now on.
            recipe->setNutrientOrigin(twOriginCustom);
            recipe->Save();
        }
        made.source = recipe->Nutrients();
    }
    if (!made.source || made.source->IsZero())
        return std::nullopt;
    made.figures =
        made.source->scaledFigures(measure, basServer::ParseQuantity(line.Servings(), 2));
    return made;
}

} // namespace

TW3Lib::Nutrients* MealPlan::Nutrients()
{
    try {
        return ownNutrients(m_nutrients, m_nutrientsLoaded, QStringLiteral("mealplans_nutrients"),
                            QStringLiteral("mealplan_id"));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
        return nullptr;
    }
}

qint32 MealPlan::CalculateNutrients(int, qint32, qint32, int, qint32)
{
    Q_EMIT CalculateStarted();
    qint32 status = twErrSuccess;
    // Every line's values read the quantity system and the daily value: read once while no
    // setting changes.
    const Options::HeldReads heldSettings(library().options);
    try {
        TW3Lib::Nutrients* values = Nutrients();
        if (!values)
            throw KvError(91, className(), QStringLiteral("No nutrient values"));
        // Values typed by the user stay as typed: dividing them again with every calculation
        // would shrink them each time.
        const bool typedByUser = NutrientOrigin() == twOriginCustom;
        if (!typedByUser) {
            values->Clear();
            values->Reset(true);
            values->setIsCumulative(true);
            // A handler of the progress event may have let the plan go.
            if (!addLineNutrients(*values))
                return twErrMealPlanCalcNutrients;
        }
        values->setIsCumulative(false);
        values->Recalculate(true);
        if (!typedByUser && Servings() != 1) {
            scaleValues(*values, 1.0 / Servings());
            values->Recalculate(true);
        }
        setCalories(values->Calories());
        setFat(values->Fat(twAmountPercentage));
        setCarbs(values->Carbs(twAmountPercentage));
        setProteins(values->Proteins(twAmountPercentage));
        m_nutrientsCalculated = true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("CalculateNutrients"), error);
        if (m_nutrients)
            m_nutrients->setIsCumulative(false);
        status = twErrMealPlanCalcNutrients;
    }
    Q_EMIT CalculateEnded(status);
    return status;
}

// The lines as the plan holds them; a stored plan whose lines were never read reads them
// first, or its figures would leave out every line it stores.
bool MealPlan::addLineNutrients(TW3Lib::Nutrients& values)
{
    const Platform::LifeGuard self(this);
    if (!m_items && ID() > 0 && !Items())
        return false;
    if (!self.alive())
        return false;
    if (!m_items)
        return true;
    // Loading the records serves the event loop.
    PlanLineValues lineValues(m_application);
    if (!readLineItems(lineValues) || !self.alive())
        return false;
    PlanNutrientSums sums;
    for (MealPlanItem* line : *m_items) {
        if (line->ToDelete() ||
            (line->ItemType() != twMealPlanIngredient && line->ItemType() != twMealPlanRecipe))
            continue;
        bool cancel = false;
        Q_EMIT CalculateProgress(line, &cancel);
        if (!self.alive())
            return false;
        if (cancel)
            break;
        // Reading an item's values serves the event loop.
        const std::optional<PlanLineFigures> made = planLineFigures(*line, lineValues);
        if (!self.alive())
            return false;
        if (!made)
            continue;
        if (made->plain) {
            sums.add(values, made->figures, [&](size_t position) {
                const qint32 id = made->plain->nutrientIds[position];
                return made->ofRecipe ? lineValues.recipeDefinition(id)
                                      : lineValues.ingredientRows.definition(id);
            });
        } else {
            sums.add(values, made->figures,
                     [&](size_t position) { return made->source->Item(int(position) + 1); });
        }
        const TW3Lib::Nutrients::ScaledFigures& figures = made->figures;
        line->setCalories(figures.calories);
        line->setFat(figures.fat);
        line->setCarbs(figures.carbs);
        line->setProteins(figures.proteins);
    }
    sums.writeInto(values);
    return true;
}

// Every line's ingredient or recipe is read at once, not line by line; a line that holds its
// record already keeps it, and one whose record was not read reads it itself. The values of
// the ingredients read here are read beside them as plain numbers: their records read their
// own when a window asks. False when the plan did not live through the loads.
bool MealPlan::readLineItems(PlanLineValues& lineValues)
{
    QSet<qint32> ingredientIds;
    QSet<qint32> recipeIds;
    QList<QPointer<MealPlanItem>> waiting;
    for (MealPlanItem* line : *m_items) {
        if (line->ToDelete() || line->holdsItem())
            continue;
        if (line->ItemType() == twMealPlanIngredient)
            ingredientIds.insert(line->IngredientID());
        else if (line->ItemType() == twMealPlanRecipe)
            recipeIds.insert(line->RecipeID());
        else
            continue;
        waiting.append(line);
    }
    if (waiting.isEmpty())
        return true;
    const Platform::LifeGuard self(this);
    TW3Lib::IngredientBatch ingredients(m_application, TW3Lib::IngredientBatch::Values::Unread);
    ingredients.read(ingredientIds);
    TW3Lib::RecipeBatch recipes(m_application);
    recipes.read(recipeIds);
    for (const QPointer<MealPlanItem>& line : std::as_const(waiting)) {
        std::unique_ptr<QObject> item;
        if (line && line->ItemType() == twMealPlanIngredient)
            item = ingredients.made(line->IngredientID());
        else if (line)
            item = recipes.made(line->RecipeID(), TW3Lib::RecipeBatch::Values::Left);
        if (!self.alive())
            return false;
        // A listener may have removed the line meanwhile, or given it its record.
        if (!item || !line || line->holdsItem())
            continue;
        if (auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(item.get())) {
            if (ingredient->readsOwnNutrientRows())
                lineValues.readWith(*ingredient);
        } else if (auto* recipe = qobject_cast<TW3Lib::Recipe*>(item.get())) {
            if (const QList<const KvADO::Fields*>* rows = recipes.valueRows(recipe->ID()))
                lineValues.readWith(*recipe, *rows);
        }
        line->takeItem(std::move(item));
    }
    lineValues.read(recipes.definitions());
    return true;
}

bool MealPlan::saveValueSets(qint32 id)
{
    if (!m_nutrients || !(m_nutrients->IsChanged() || m_nutrientsCalculated))
        return true;
    if (!database()->ExecuteSQL(
            QStringLiteral("DELETE FROM mealplans_nutrients WHERE mealplan_id = ?"), {id}))
        return false;
    for (int position = 1; position <= m_nutrients->Count(); ++position) {
        TW3Lib::Nutrient* nutrient = m_nutrients->Item(position);
        m_nutrientIdsBeforeSave.append({nutrient, nutrient->ID()});
        nutrient->takeRowId(0);
    }
    // Marks the set as written by this save, even when it holds nothing.
    m_nutrientIdsBeforeSave.append({nullptr, 0});
    return m_nutrients->Save(id);
}

void MealPlan::restoreNutrientIds()
{
    for (const auto& [nutrient, id] : std::as_const(m_nutrientIdsBeforeSave)) {
        if (nutrient)
            nutrient->takeRowId(id);
    }
}

// --- Copies and moves ---

MealPlan* MealPlan::Clone()
{
    try {
        std::unique_ptr<MealPlan> copy(
            qobject_cast<MealPlan*>(m_application->CreateItem(twItemType::MealPlan)));
        TW3Lib::MealPlanItems* lines = Items();
        TW3Lib::Nutrients* values = Nutrients();
        if (!copy || !lines || !values)
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        copy->m_row.reset(m_row->Clone(true));
        copy->store(Record::column("ID"), 0);
        TW3Lib::MealPlanItems* copiedLines = lines->Clone();
        if (!copiedLines)
            return nullptr;
        copy->adoptChildren(copiedLines);
        copy->m_items = copiedLines;
        copy->m_itemsLoaded = true;
        TW3Lib::Nutrients* copiedValues =
            values->Clone(QStringLiteral("mealplans_nutrients"), QStringLiteral("mealplan_id"));
        if (copiedValues) {
            copiedValues->setParent(copy.get());
            copiedValues->SetParent(copy.get());
            copy->m_nutrients = copiedValues;
            copy->m_nutrientsLoaded = true;
            copy->m_nutrientsCalculated = true;
        }
        return copy.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

qint32 MealPlan::CopyTo(const QString& NewName, const QDate& PlannedDate,
                        TW3Lib::MealPlan** NewMealPlan)
{
    try {
        std::unique_ptr<MealPlan> copy(Clone());
        if (!copy)
            return twErrMealPlanNotCopied;
        MealPlan* handedOut = NewMealPlan ? copy.release() : copy.get();
        if (NewMealPlan)
            *NewMealPlan = handedOut;
        handedOut->setName(NewName);
        handedOut->setDatePlanned(QDateTime(PlannedDate, QTime(0, 0)));
        if (handedOut->IsRecurring()) {
            // The pattern starts again on the new date; an end date keeps its distance from
            // the start, or a one-off copied to a later day would have no occurrence.
            TW3Lib::Scheduler* scheduler = handedOut->Scheduler();
            const QDate oldStart = scheduler->PatternStartDate();
            const QDate oldEnd = scheduler->PatternEndDate();
            scheduler->setPatternStartDate(PlannedDate);
            scheduler->setDayOfMonth(PlannedDate.day());
            scheduler->setMonthOfYear(PlannedDate.month());
            if (oldStart.isValid() && oldEnd.isValid() && oldEnd >= oldStart)
                scheduler->setPatternEndDate(PlannedDate.addDays(oldStart.daysTo(oldEnd)));
        }
        handedOut->setIgnoreDateConflict(m_ignoreDateConflict);
        return handedOut->Save();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("CopyTo"), error);
        return twErrMealPlanNotCopied;
    }
}

qint32 MealPlan::MoveTo(const QDate& FromDate, const QDate& ToDate)
{
    try {
        // A null date or one the calendar cannot keep would take the plan off every calendar.
        if (!OccurrenceDates::isStorable(ToDate))
            return twErrMealPlanNotMoved;
        KvADO::Database* db = database();
        const QDateTime from(FromDate, QTime(0, 0));
        const QDateTime to(ToDate, QTime(0, 0));
        // The day is looked at under the write lock, so that no other program fills it before
        // the move is stored.
        KvADO::Transaction transaction(db, KvADO::Transaction::Part::Joined,
                                       KvADO::Transaction::Lock::AtBegin);
        if (!transaction.began())
            return twErrMealPlanNotMoved;
        qint32 taken = 0;
        {
            OpenRows rows(
                db, db->OpenRecordset(QStringLiteral("SELECT COUNT(id) FROM calendar WHERE "
                                                     "parent_table = 'mealplans' AND date = ? AND "
                                                     "deleted_yn = FALSE"),
                                      QVariantList{to}));
            if (rows)
                taken = Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value()));
        }
        if (taken > 0 && !m_ignoreDateConflict)
            return twErrMealPlanDateConflict;
        // The plan's date moves only with an entry of that day: without one the plan would
        // say one day and the calendar another.
        const bool moved =
            db->ExecuteSQL(QStringLiteral("UPDATE calendar SET calendar.date = ? WHERE "
                                          "parent_table = 'mealplans' AND parent_id = ? AND "
                                          "date = ?"),
                           {to, ID(), from}) &&
            db->Connection()->changes() > 0 &&
            db->ExecuteSQL(QStringLiteral("UPDATE mealplans SET plan_date = ? WHERE id = ?"),
                           {to, ID()});
        return moved && transaction.commit() ? twErrSuccess : twErrMealPlanNotMoved;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("MoveTo"), error);
        return twErrMealPlanNotMoved;
    }
}

// --- Records made from the plan ---

namespace {

// Lists made from meal plans are filed under this shopping list category.
constexpr qint32 kMealPlanListCategory = 124;

int menuLineKind(int planLineKind)
{
    switch (planLineKind) {
    case twMealPlanRecipe:
        return twBarMenuRecipe;
    case twMealPlanWine:
        return twBarMenuWine;
    case twMealPlanHeader:
        return twBarMenuHeader;
    default:
        return twBarMenuText;
    }
}

} // namespace

TW3Lib::ShoppingList* MealPlan::CreateShoppingList(const QString& Name, const QVariant& StartDate)
{
    try {
        std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::ShoppingList));
        auto* list = qobject_cast<TW3Lib::ShoppingList*>(made.get());
        if (!list)
            return nullptr;
        list->setName(Name);
        list->setTemplate(m_application->Options()->Path(twPathTemplates) +
                          QStringLiteral("Shopping Lists/A4 Standard.dot"));
        list->setCategoryID(kMealPlanListCategory);
        if (!Vb::isNull(StartDate) && !Vb::isEmpty(StartDate) && list->Scheduler())
            list->Scheduler()->CreateOneOccurrence(basServer::toDateTime(StartDate).date());
        // A list that holds nothing is not stored.
        if (!ShoppingListFill::addMealPlanLines(list, this) || list->Save() != twRecordSuccess)
            return nullptr;
        made.release();
        return list;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("CreateShoppingList"), error);
        return nullptr;
    }
}

TW3Lib::BarMenu* MealPlan::CreateMenu(const QString& Name)
{
    try {
        std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::BarMenu));
        auto* menu = qobject_cast<TW3Lib::BarMenu*>(made.get());
        TW3Lib::MealPlanItems* lines = Items();
        if (!menu || !lines || lines->Count() == 0)
            return nullptr;
        // Bar menus keep no print template of their own yet.
        menu->setName(Name);
        for (MealPlanItem* line : *lines) {
            const int kind = line->ItemType();
            const bool food = kind == twMealPlanRecipe || kind == twMealPlanWine;
            QObject* item = food ? line->Item() : nullptr;
            const double price = item ? Vb::CDbl(item->property("Price")) : 0;
            const QString text = food ? QString() : line->Text();
            const auto servings =
                food ? static_cast<qint32>(Vb::CLng(basServer::ParseQuantity(line->Servings(), 2)))
                     : 0;
            menu->Items()->Add(menuLineKind(kind), text, food ? line->ItemID() : 0, price, 0,
                               servings);
        }
        if (menu->Save() != twRecordSuccess)
            return nullptr;
        made.release();
        return menu;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("CreateMenu"), error);
        return nullptr;
    }
}

QString MealPlan::GetCategoryNames()
{
    try {
        return Category::NamesOf(m_application, Categories(), Category::IdsRead::AsNumbers);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

bool MealPlan::UpdateCabinet(const QDate& TargetDate)
{
    try {
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(m_application->Cabinet());
        if (!cabinet)
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        bool decreased = false;
        for (MealPlanItem* line : *Items()) {
            if (line->ItemType() == twMealPlanIngredient) {
                decreased |= decreaseStock(cabinet, line->IngredientID(), line->Servings(),
                                           line->UnitID(), 0);
            } else if (line->ItemType() == twMealPlanRecipe) {
                auto* recipe = qobject_cast<Recipe*>(line->Item());
                TW3Lib::RecipeIngredients* uses = recipe ? recipe->Ingredients() : nullptr;
                if (!uses)
                    continue;
                // Each ingredient carries an even share of the recipe's cost.
                const double costShare = uses->Count() > 0 ? recipe->Cost() / uses->Count() : 0;
                for (const auto& use : *uses) {
                    decreased |= decreaseStock(cabinet, use->IngredientID(), use->Quantity(),
                                               use->UnitID(), costShare);
                }
            }
        }
        database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET updated_yn = TRUE WHERE parent_table = "
                           "'mealplans' AND parent_id = ? AND date = ?"),
            QVariantList{ID(), QDateTime(TargetDate, QTime(0, 0))});
        if (m_autoSaveCabinet) {
            cabinet->Save(0);
            m_autoSaveCabinet = false;
        }
        return decreased;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("UpdateCabinet"), error);
        return false;
    }
}

bool MealPlan::fillOccurrences(TW3Lib::Scheduler* scheduler)
{
    // Open occurrences of the old pattern and the entries linked to the plan (preparation
    // reminders) make way for the new ones; a series that is only continued keeps them.
    if (scheduler->DoStart())
        database()->ExecuteSQL(
            QStringLiteral("DELETE FROM calendar WHERE (completed_yn = FALSE AND parent_table = "
                           "'mealplans' AND parent_id = ?) OR (link_table = 'mealplans' AND "
                           "link_id = ?)"),
            {ID(), ID()});
    if (scheduler->RecurrenceType() != twRecursNone)
        return MainRecord::fillOccurrences(scheduler);
    scheduler->CreateOneOccurrence(basServer::toDateTime(DatePlanned()).date());
    return true;
}

void MealPlan::saveDeletion(qint32 id)
{
    KvADO::Database* db = database();
    db->ExecuteSQL(QStringLiteral("UPDATE calendar SET deleted_yn = TRUE, deleted_date = Now() "
                                  "WHERE (parent_table = 'mealplans' AND parent_id = ?) OR "
                                  "(link_table = 'mealplans' AND link_id = ?)"),
                   {id, id});
    db->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = FALSE AND "
                                  "parent_table = 'mealplans' AND parent_id = ?"),
                   {id});
}

} // namespace TW3Lib
