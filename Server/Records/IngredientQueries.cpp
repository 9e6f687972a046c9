/*
 * Answers questions about one ingredient by querying the database, its measures and the pantry.
 * Nutrient values and the three macro factors are read on first need and then kept in the object,
 * while supplier, shopping list and usage answers are queried at each call. The nutrient set is
 * one object that is emptied and refilled, and m_nutrientsRead tells whether it may be used; the
 * code that saves the ingredient relies on the same flag. The queries catch their errors, trace
 * them and return a fallback, so a caller cannot tell a failed query from an empty answer.
 */
#include "Ingredient.h"

#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Category.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "IngredientMeasures.h"
#include "Nutrients.h"
#include "OpenRows.h"
#include "Quantities.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "Variant.h"
#include "basServer.h"

#pragma push_macro("EOF")
#undef EOF

// What an ingredient answers about itself: its nutrient values by source and macro factors,
// its purchase measures, pantry levels, uses, suppliers and categories.

namespace TW3Lib {

TW3Lib::Nutrients* Ingredient::Nutrients()
{
    try {
        // A set that was read but is empty does not count as cached: it is queried again at each
        // call.
        if (m_nutrientsRead && m_nutrients->Count() > 0)
            return m_nutrients.get();
        QString statement;
        QVariantList parameters;
        const QString number = NutrientNo();
        const qint32 origin = NutrientOrigin();
        // Without a nutrient number the ingredient's own rows are read whatever the origin says,
        // and a custom origin reads them even when a number is present. readsOwnNutrientRows
        // repeats this test, so the two must change together.
        if (number.isEmpty() || origin == twOriginCustom) {
            statement = QStringLiteral("SELECT * FROM search_ingredients_nutrients WHERE value "
                                       "<> 0 AND ingredient_id = ?");
            parameters = {ID()};
        } else if (origin == twOriginUSDA) {
            statement = QStringLiteral(
                "SELECT * FROM search_usda_nutritiondata WHERE value <> 0 AND ndb_no = ?");
            parameters = {number};
        } else if (origin == twOriginRecipe) {
            statement = QStringLiteral(
                "SELECT * FROM search_recipe_nutrients WHERE value <> 0 AND recipe_id = ?");
            // For a recipe origin the number is the recipe's id kept as text, so "12" is bound as
            // the number 12.
            parameters = {Vb::CLng(Vb::Val(number))};
        } else {
            // Any other origin starts no read; the caller gets the set of an earlier read, or null
            // when there was none.
            return readNutrients();
        }
        startNutrientRead(origin, number);
        if (!m_nutrients)
            return nullptr;
        KvADO::Database* db = database();
        OpenRows rows(db, db->OpenRecordset(statement, parameters));
        for (; rows && !rows->isEOF(); rows->MoveNext())
            m_nutrients->Copy(rows->Fields());
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
    }
    return readNutrients();
}

// Prepares the set for copying rows into it and must run before the first Copy. The object is
// created once and reused, so a pointer that Nutrients() handed out earlier then shows the new
// values. Without an application set to fill, it returns with the read flag untouched, which is
// why callers test m_nutrients afterwards.
void Ingredient::startNutrientRead(qint32 origin, const QString& number)
{
    if (!m_nutrients)
        m_nutrients.reset(m_application->GetNutrients());
    if (!m_nutrients)
        return;
    // Read into the one set afresh, as a new set would be.
    m_nutrients->startAfresh();
    m_nutrients->SetParent(this);
    m_nutrients->setIsSilent(true);
    // A USDA set is tied to its number; the other sources, recipes included, are pointed at the
    // ingredient's own table, where a save would store them.
    if (origin == twOriginUSDA && !number.isEmpty() && origin != twOriginCustom) {
        m_nutrients->setNutrientNo(number);
    } else {
        keepOwnNutrientRows();
    }
    // Set last, once the set exists, so code that sees the flag uses m_nutrients without a null
    // test.
    m_nutrientsRead = true;
}

bool Ingredient::readsOwnNutrientRows() const
{
    return NutrientNo().isEmpty() || NutrientOrigin() == twOriginCustom;
}

// Fills the set from rows the caller has already fetched, sparing the query in Nutrients(). Rows
// are ignored when the values come from another source. Every row given is copied, as the "value
// <> 0" filter of the query is not applied here, and an empty list leaves an empty set that the
// next Nutrients() call queries again.
void Ingredient::takeOwnNutrientRows(const QList<KvADO::Fields*>& rows)
{
    if (!readsOwnNutrientRows())
        return;
    try {
        startNutrientRead(NutrientOrigin(), NutrientNo());
        if (!m_nutrients)
            return;
        for (KvADO::Fields* row : rows)
            m_nutrients->Copy(row);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Nutrients_Get"), error);
    }
}

// Hands out what has been read without starting a read; null before the first one.
TW3Lib::Nutrients* Ingredient::readNutrients() const
{
    return m_nutrientsRead ? m_nutrients.get() : nullptr;
}

void Ingredient::keepOwnNutrientRows()
{
    m_nutrients->setTableName(QStringLiteral("ingredients_nutrients"));
    m_nutrients->setForeignKey(QStringLiteral("ingredient_id"));
}

void Ingredient::LoadNutrientsData()
{
    const QString number = NutrientNo();
    if (number.isEmpty())
        return;
    try {
        KvADO::Database* db = database();
        OpenRows rows(
            db, db->OpenRecordset(QStringLiteral("SELECT Pro_Factor, Fat_Factor, CHO_Factor FROM "
                                                 "search_usda_ingredients WHERE id = ?"),
                                  QVariantList{number}));
        // One row fills all three factors, so the first accessor that needs a value serves the
        // other two as well. When no row is found the factors stay as they are.
        if (rows && !rows->isEOF()) {
            KvADO::Fields* row = rows->Fields();
            m_proteinFactor = basServer::NzDouble(row->Item(QStringLiteral("Pro_Factor"))->Value());
            m_fatFactor = basServer::NzDouble(row->Item(QStringLiteral("Fat_Factor"))->Value());
            m_carbohydrateFactor =
                basServer::NzDouble(row->Item(QStringLiteral("CHO_Factor"))->Value());
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("LoadNutrientsData"), error);
    }
}

double Ingredient::ProFactor()
{
    // Zero stands for "not read yet". The fixed value applies only without a nutrient number; with
    // a number whose row is missing or holds 0, the result is 0 and the query runs again at the
    // next call. FatFactor and CHOFactor work the same way.
    if (m_proteinFactor == 0) {
        if (!NutrientNo().isEmpty())
            LoadNutrientsData();
        else
            m_proteinFactor = 4;
    }
    return m_proteinFactor;
}

double Ingredient::FatFactor()
{
    if (m_fatFactor == 0) {
        if (!NutrientNo().isEmpty())
            LoadNutrientsData();
        else
            m_fatFactor = 9;
    }
    return m_fatFactor;
}

double Ingredient::CHOFactor()
{
    if (m_carbohydrateFactor == 0) {
        if (!NutrientNo().isEmpty())
            LoadNutrientsData();
        else
            m_carbohydrateFactor = 4;
    }
    return m_carbohydrateFactor;
}

// --- Usage ---

bool Ingredient::TakeMissingLevels(qint32 unitId, const QVariant& quantity)
{
    // A level in a unit without a measure would not last: saving the ingredient clears both levels
    // when either unit has no measure.
    if (!Measures()->ItemByUnitID(unitId))
        return false;
    bool given = false;
    // Each level is judged by its own unit id. With a minimum unit of 3 and a reorder unit of 0, a
    // call for unit 5 keeps the minimum, sets only the reorder level and returns true.
    if (MinimumUnitID() == 0) {
        setMinimumUnitID(unitId);
        setMinimumQuantity(quantity);
        given = true;
    }
    if (ReorderUnitID() == 0) {
        setReorderUnitID(unitId);
        setReorderQuantity(quantity);
        given = true;
    }
    return given;
}

bool Ingredient::HasCustomMeasure(qint32 UnitID)
{
    // Exists gives a 1-based position, so 0 means that no measure has this unit.
    return Measures()->Exists(UnitID) > 0;
}

bool Ingredient::IsInCabinet()
{
    auto* cabinet = m_application ? qobject_cast<Cabinet*>(m_application->Cabinet()) : nullptr;
    return cabinet && cabinet->Item(ID()) != nullptr;
}

bool Ingredient::IsInInventory() const
{
    // All four parts must be present. Only blank quantities fail the test: a quantity of 0 reads
    // as "0" and still counts.
    return MinimumUnitID() != 0 && !Vb::CStr(MinimumQuantity()).trimmed().isEmpty() &&
           ReorderUnitID() != 0 && !Vb::CStr(ReorderQuantity()).trimmed().isEmpty();
}

bool Ingredient::queryCount(const QString& table)
{
    try {
        KvADO::Database* db = database();
        // The table name is one of ours, never a caller's text.
        OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT COUNT(ing_id) AS Total FROM ") +
                                                table + QStringLiteral(" WHERE ing_id = ?"),
                                            QVariantList{ID()}));
        return rows && !rows->isEOF() &&
               Vb::CLng(basServer::NzVariant(
                   rows->Fields()->Item(QStringLiteral("Total"))->Value())) > 0;
    } catch (const std::exception& error) {
        // Both callers share this query, so the traced name is picked from the table.
        traceError(table == QLatin1String("suppliers_ingredients")
                       ? QStringLiteral("HasSupplier_Get")
                       : QStringLiteral("IsInShoppingList_Get"),
                   error);
        return false;
    }
}

bool Ingredient::HasSupplier()
{
    return queryCount(QStringLiteral("suppliers_ingredients"));
}

bool Ingredient::IsInShoppingList()
{
    return queryCount(QStringLiteral("shopping_ingredients"));
}

void Ingredient::HasSupplierChanged()
{
    // Nothing is stored to update: HasSupplier queries anew when a listener reads it after this
    // signal.
    Q_EMIT PropertyChange(QStringLiteral("HasSupplier"));
}

void Ingredient::IsInShoppingListChanged()
{
    Q_EMIT PropertyChange(QStringLiteral("IsInShoppingList"));
}

QString Ingredient::GetCategoryNames()
{
    try {
        return Category::NamesOf(m_application, Categories(), Category::IdsRead::AsNumbers);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

namespace {

// The columns, view and order of the uses of an ingredient by item kind; empty for others.
struct UseQuery
{
    const char* columns;
    const char* counted;
    const char* view;
    const char* order;
};

const UseQuery* useQuery(qint32 item)
{
    // Static, so the pointers returned below stay valid after the call.
    static const UseQuery recipes{"recipe_id, recipe_name, qty, capacity", "recipe_id",
                                  "search_recipe_ingredients", "recipe_name"};
    static const UseQuery lists{"shopping_id, shop_name, supplier_name, aisle_name, cost, capacity",
                                "shopping_id", "search_shopping_ingredients", "shop_name"};
    static const UseQuery suppliers{"supplier_id, supplier_name, cost, qty, capacity, aisle_name",
                                    "supplier_id", "search_supplier_ingredients", "supplier_name"};
    switch (item) {
    case twItemType::Recipe:
        return &recipes;
    case twItemType::ShoppingList:
        return &lists;
    case twItemType::Supplier:
        return &suppliers;
    default:
        return nullptr;
    }
}

} // namespace

TW3Lib::Search* Ingredient::GetDetails(qint32 Item, qint32 MaxResults)
{
    // A count requested with -1 lands in this local copy; a caller who needs it must use the
    // pointer overload.
    return GetDetails(Item, &MaxResults);
}

TW3Lib::Search* Ingredient::GetDetails(qint32 Item, qint32* MaxResults)
{
    // The limit selects the mode: -1 only counts, writing the total to *MaxResults and returning
    // null; a positive value such as 5 adds "TOP 5" to the list query; 0, like a null pointer,
    // lists everything.
    const qint32 limit = MaxResults ? *MaxResults : 0;
    const UseQuery* query = useQuery(Item);
    TW3Lib::Search* search = nullptr;
    try {
        if (!query) {
            if (limit == -1 && MaxResults)
                *MaxResults = 0;
            return nullptr;
        }
        // Shared by the count and the list so that both cover the same rows. The count is of rows,
        // not of distinct recipes, lists or suppliers.
        const QString where = QStringLiteral(" FROM ") + QLatin1String(query->view) +
                              QStringLiteral(" WHERE deleted_yn = FALSE AND ingredients.id = ?");
        // A null MaxResults was read as 0 above, so the pointer can be dereferenced in this
        // branch.
        if (limit == -1) {
            KvADO::Database* db = database();
            OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT COUNT(") +
                                                    QLatin1String(query->counted) +
                                                    QStringLiteral(") AS Total") + where,
                                                QVariantList{ID()}));
            *MaxResults = rows && !rows->isEOF()
                              ? Vb::CLng(basServer::NzVariant(
                                    rows->Fields()->Item(QStringLiteral("Total"))->Value()))
                              : 0;
            return nullptr;
        }
        const QString top = limit > 0
                                ? QStringLiteral("TOP ") + QString::number(limit) + QLatin1Char(' ')
                                : QString();
        search = m_application->NewSearch(
            twSearchCustom,
            QStringLiteral("SELECT ") + top + QLatin1String(query->columns) + where +
                QStringLiteral(" ORDER BY ") + QLatin1String(query->order),
            true);
        if (search) {
            // The statement contains a "?", so the ingredient's id has to be bound before the
            // search is run.
            search->setParameters({ID()});
            search->setProgressWithFields(true);
            search->setCacheResults(false);
        }
        return search;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetDetails"), error);
        return search;
    }
}

QObject* Ingredient::GetSupplier(qint32 DetailsType)
{
    if (DetailsType != twDetailsFirst && DetailsType != twDetailsCheapest)
        return nullptr;
    QObject* supplier = nullptr;
    try {
        KvADO::Database* db = database();
        QString statement = QStringLiteral(
            "SELECT TOP 1 supplier_id FROM search_supplier_ingredients WHERE id = ?");
        // Without this order the database decides which supplier comes first; with it the lowest
        // cost does.
        if (DetailsType == twDetailsCheapest)
            statement += QStringLiteral(" ORDER BY cost");
        OpenRows rows(db, db->OpenRecordset(statement, QVariantList{ID()}));
        if (rows && !rows->isEOF())
            supplier = m_application->GetItem(
                twItemType::Supplier,
                Vb::CLng(basServer::NzVariant(
                    rows->Fields()->Item(QStringLiteral("supplier_id"))->Value())));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetSupplier"), error);
    }
    return supplier;
}

void Ingredient::setKnownStock(CabinetItem* item)
{
    // The flag is kept apart from the pointer so that a null item means "known not to be in the
    // pantry" and GetStock skips the lookup.
    m_stockKnown = true;
    m_knownStock = item;
}

// Takes the stock from the reorder level when a reorder unit is set, otherwise from the pantry
// item, which is reported as quantity 1 with its own cost and capacity. A reorder unit without a
// measure or with a negative level gives false; the pantry is not tried then. Use the outputs only
// after true, since an error can leave some of them already written.
bool Ingredient::GetStock(double& Quantity, qint32& UnitID, double& Cost, QString& Capacity,
                          double& ActualWeight, qint32& ActualUnitID)
{
    try {
        const qint32 reorderUnit = ReorderUnit()->ID();
        if (reorderUnit > 0) {
            if (!HasCustomMeasure(reorderUnit))
                return false;
            // The stored level, so that a level shown as a fraction reads as well.
            const double level = basServer::ParseQuantity(rawValue(column("ReorderQuantity")), 2);
            // Zero passes: a reorder level of 0 is reported as quantity 0 with a result of true.
            if (level < 0)
                return false;
            IngredientMeasure* measure = Measures()->ItemByUnitID(reorderUnit);
            ActualWeight = measure->Weight();
            ActualUnitID = measure->ActualUnitID();
            Cost = measure->Cost();
            Quantity = level;
            UnitID = reorderUnit;
            Capacity = ReorderCapacity();
            return true;
        }
        CabinetItem* item = m_knownStock;
        if (!m_stockKnown) {
            auto* cabinet = qobject_cast<Cabinet*>(m_application->Cabinet());
            item = cabinet ? cabinet->Item(ID()) : nullptr;
        }
        // The measure is fetched and used without a null test below, so its existence is checked
        // first, as in the reorder branch.
        if (!item || !HasCustomMeasure(item->UnitID()))
            return false;
        IngredientMeasure* measure = Measures()->ItemByUnitID(item->UnitID());
        ActualWeight = measure->Weight();
        ActualUnitID = measure->ActualUnit()->ID();
        Quantity = 1;
        UnitID = item->UnitID();
        Cost = item->Cost();
        Capacity = item->Capacity();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
