#include "ShoppingListFill.h"

#include "Aisle.h"
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientBatch.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Recordset.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipes.h"
#include "Supplier.h"
#include "Variant.h"
#include "basServer.h"

#include <QHash>
#include <QSet>
#include <map>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib::ShoppingListFill {

namespace {

// Ids bound to one statement: well below SQLite's limit of bound values.
constexpr qsizetype kIdsPerStatement = 500;

// What the lines of a whole plan need, read set-wise before the first line is added: every
// ingredient with its measures, and the cheapest supplier of each. Each ingredient and supplier
// is one object for all the lines that name it, so what a line teaches it the next line sees,
// as it would read it back from the database.
class PlanReads
{
public:
    explicit PlanReads(ShoppingList* list)
        : m_application(list->application()), m_lines(list->Ingredients()),
          m_batch(m_application, IngredientBatch::Values::Unread),
          m_pantry(m_application ? m_application->readCabinet() : nullptr)
    {
    }
    ~PlanReads()
    {
        if (m_lines)
            m_lines->setKnownCheapestSuppliers(nullptr);
    }
    PlanReads(const PlanReads&) = delete;
    PlanReads& operator=(const PlanReads&) = delete;

    void read(const QSet<qint32>& ids)
    {
        m_batch.read(ids);
        readCheapestSuppliers(ids);
        readStock(ids);
        if (m_lines)
            m_lines->setKnownCheapestSuppliers(&m_cheapest);
    }
    // The ingredient, read with the others; none when it was not read.
    Ingredient* ingredient(qint32 id)
    {
        auto& made = m_ingredients[id];
        if (!made) {
            made = m_batch.made(id);
            if (made && m_stockRead) {
                const auto stock = m_stock.find(id);
                made->setKnownStock(stock == m_stock.end() ? nullptr : stock->second.get());
            }
        }
        return made.get();
    }
    // The cheapest supplier as read with the others; asked for alone when it was not.
    Supplier* cheapestSupplier(Ingredient* ingredient, std::unique_ptr<QObject>& own)
    {
        const auto known = m_cheapest.constFind(ingredient->ID());
        if (known == m_cheapest.cend()) {
            own.reset(ingredient->GetSupplier(twDetailsCheapest));
            return qobject_cast<Supplier*>(own.get());
        }
        if (*known <= 0)
            return nullptr;
        auto& supplier = m_suppliers[*known];
        if (!supplier)
            supplier.reset(m_application->GetItem(twItemType::Supplier, *known));
        return qobject_cast<Supplier*>(supplier.get());
    }

private:
    KvADO::Database* database() const
    {
        return m_application && m_application->Session() ? m_application->Session()->Database()
                                                         : nullptr;
    }

    // The pantry items of the lines' ingredients, when the pantry was not read: the lines need
    // no other item of it.
    void readStock(const QSet<qint32>& ids)
    {
        KvADO::Database* db = database();
        if (!db || (m_application && m_application->readCabinet()))
            return;
        const QList<qint32> wanted(ids.cbegin(), ids.cend());
        for (qsizetype start = 0; start < wanted.size(); start += kIdsPerStatement) {
            QVariantList chunk;
            QString list;
            for (const qint32 id : wanted.mid(start, kIdsPerStatement)) {
                list += chunk.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
                chunk.append(id);
            }
            OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT * FROM cabinet WHERE "
                                                               "ing_id IN (") +
                                                    list + QLatin1Char(')'),
                                                chunk));
            if (!rows || rows->State() != 1)
                return;
            for (; !rows->isEOF(); rows->MoveNext()) {
                auto item = std::make_unique<CabinetItem>();
                item->Init(m_application);
                if (!item->LoadFrom(*rows->Fields()))
                    return;
                m_stock[item->IngredientID()] = std::move(item);
            }
        }
        m_stockRead = true;
    }

    // The same question Ingredient.GetSupplier asks of one ingredient, asked for many in one
    // statement; 0 for an ingredient no supplier sells.
    void readCheapestSuppliers(const QSet<qint32>& ids)
    {
        KvADO::Database* database = m_application && m_application->Session()
                                        ? m_application->Session()->Database()
                                        : nullptr;
        const QList<qint32> wanted(ids.cbegin(), ids.cend());
        for (qsizetype start = 0; database && start < wanted.size(); start += kIdsPerStatement) {
            QVariantList chunk;
            QString list;
            for (const qint32 id : wanted.mid(start, kIdsPerStatement)) {
                list += chunk.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
                chunk.append(id);
            }
            OpenRows rows(database,
                          database->OpenRecordset(
                              QStringLiteral("SELECT id, (SELECT supplier_id FROM "
                                             "search_supplier_ingredients WHERE "
                                             "search_supplier_ingredients.id = ingredients.id "
                                             "ORDER BY cost LIMIT 1) AS cheapest FROM "
                                             "ingredients WHERE id IN (") +
                                  list + QLatin1Char(')'),
                              chunk));
            if (!rows || rows->State() != 1)
                continue;
            for (; !rows->isEOF(); rows->MoveNext()) {
                const KvADO::Fields* row = rows->Fields();
                m_cheapest.insert(Vb::CLng(basServer::NzVariant(row->Item(1)->Value())),
                                  Vb::CLng(basServer::NzVariant(row->Item(2)->Value())));
            }
        }
    }

    QPointer<Application> m_application;
    QPointer<ShoppingListIngredients> m_lines;
    IngredientBatch m_batch;
    // A pantry already read is not read again for every line; one not read stays so: the
    // lines need none of its items.
    Cabinet::Hold m_pantry;
    QHash<qint32, qint32> m_cheapest;
    // Before the ingredients that point at them.
    std::map<qint32, std::unique_ptr<CabinetItem>> m_stock;
    bool m_stockRead = false;
    std::map<qint32, std::unique_ptr<Ingredient>> m_ingredients;
    std::map<qint32, std::unique_ptr<QObject>> m_suppliers;
};

// A line bought where it is cheapest and found in that shop's aisle.
bool addBought(ShoppingList* list, Ingredient* ingredient, qint32 unitId, double quantity,
               Supplier* supplier)
{
    IngredientMeasure* measure = ingredient->Measures()->ItemByUnitID(unitId);
    const double cost = measure ? measure->Cost() : 0;
    const double weight = measure ? measure->Weight() : -1;
    const qint32 actualUnit = measure ? measure->ActualUnitID() : -1;
    QObject* aisle = supplier ? supplier->GetIngredientAisle(ingredient->ID()) : nullptr;
    return list->Ingredients()->Add(ingredient, cost, quantity, unitId, supplier, aisle, QVariant(),
                                    weight, actualUnit, false, false) != nullptr;
}

bool addIngredientOfPlan(ShoppingList* list, PlanReads& reads, Ingredient* ingredient,
                         qint32 unitId, double quantity)
{
    if (!ingredient)
        return false;
    std::unique_ptr<QObject> own;
    return addBought(list, ingredient, unitId, quantity, reads.cheapestSupplier(ingredient, own));
}

bool addRecipeOfPlan(ShoppingList* list, PlanReads& reads, Recipe* recipe)
{
    RecipeIngredients* uses = recipe ? recipe->Ingredients() : nullptr;
    bool added = false;
    for (int position = 1; uses && position <= uses->Count(); ++position) {
        RecipeIngredient* use = uses->Item(position);
        Ingredient* ingredient = reads.ingredient(use->IngredientID());
        // The recipe's quantities as they stand, unscaled and unrounded: the list rounds its
        // sums once, for display.
        if (addIngredientOfPlan(list, reads, ingredient ? ingredient : use->Ingredient(),
                                use->UnitID(), use->QuantityNumber()))
            added = true;
    }
    // The list counts the recipe once more for every time it is used.
    if (recipe)
        list->Recipes()->Add(recipe->ID(), 1);
    return added;
}

void addIngredientIdsOf(Recipe* recipe, QSet<qint32>& ids)
{
    RecipeIngredients* uses = recipe ? recipe->Ingredients() : nullptr;
    for (int position = 1; uses && position <= uses->Count(); ++position)
        ids.insert(uses->Item(position)->IngredientID());
}

// The ingredient ids of the plan's ingredient lines and of its recipes' lines.
void addIngredientIdsOf(MealPlanItems& planLines, QSet<qint32>& ids)
{
    for (MealPlanItem* line : planLines) {
        if (line->ItemType() == twMealPlanIngredient)
            ids.insert(line->ItemID());
        else if (line->ItemType() == twMealPlanRecipe)
            addIngredientIdsOf(qobject_cast<Recipe*>(line->Item()), ids);
    }
}

MealPlanItems* linesOf(QObject* record)
{
    auto* plan = qobject_cast<MealPlan*>(record);
    return plan ? plan->Items() : nullptr;
}

bool addPlanLinesOf(ShoppingList* list, PlanReads& reads, MealPlanItems& planLines)
{
    bool added = false;
    for (int position = 1; position <= planLines.Count(); ++position) {
        MealPlanItem* line = planLines.item(position);
        if (line->ItemType() == twMealPlanRecipe) {
            added = addRecipeOfPlan(list, reads, qobject_cast<Recipe*>(line->Item())) || added;
        } else if (line->ItemType() == twMealPlanIngredient) {
            Ingredient* ingredient = reads.ingredient(line->ItemID());
            added =
                addIngredientOfPlan(
                    list, reads, ingredient ? ingredient : qobject_cast<Ingredient*>(line->Item()),
                    line->UnitID(), basServer::ParseQuantity(line->Servings(), 2)) ||
                added;
        }
    }
    return added;
}

} // namespace

bool addIngredient(ShoppingList* list, Ingredient* ingredient, qint32 unitId, double quantity)
{
    if (!ingredient)
        return false;
    // Bought where it is cheapest, found in that shop's aisle.
    std::unique_ptr<QObject> cheapest(ingredient->GetSupplier(twDetailsCheapest));
    return addBought(list, ingredient, unitId, quantity, qobject_cast<Supplier*>(cheapest.get()));
}

bool addMealPlanLines(ShoppingList* list, QObject* record)
{
    MealPlanItems* planLines = linesOf(record);
    if (!planLines)
        return false;
    PlanReads reads(list);
    QSet<qint32> ids;
    addIngredientIdsOf(*planLines, ids);
    ids.remove(0);
    reads.read(ids);
    return addPlanLinesOf(list, reads, *planLines);
}

bool addCookbookLines(ShoppingList* list, const QList<BookLine>& lines)
{
    // Every ingredient of every line is read before the first line is added.
    QSet<qint32> ids;
    for (const BookLine& line : lines) {
        if (line.kind == BookLine::Kind::Recipe)
            addIngredientIdsOf(qobject_cast<Recipe*>(line.record), ids);
        else if (MealPlanItems* planLines = linesOf(line.record))
            addIngredientIdsOf(*planLines, ids);
    }
    ids.remove(0);
    PlanReads reads(list);
    reads.read(ids);
    bool added = false;
    for (const BookLine& line : lines) {
        if (line.kind == BookLine::Kind::Recipe)
            added = addRecipeOfPlan(list, reads, qobject_cast<Recipe*>(line.record)) || added;
        else if (MealPlanItems* planLines = linesOf(line.record))
            added = addPlanLinesOf(list, reads, *planLines) || added;
    }
    return added;
}

} // namespace TW3Lib::ShoppingListFill

#pragma pop_macro("EOF")
