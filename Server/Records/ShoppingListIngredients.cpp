#include "ShoppingListIngredients.h"

#include "Aisle.h"
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Conversion.h"
#include "Coupon.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "IngredientWeight.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Record.h"
#include "Recordset.h"
#include "ShoppingList.h"
#include "Supplier.h"
#include "SupplierAisles.h"
#include "SupplierIngredients.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <cmath>

namespace TW3Lib {

namespace {

// Sums of decimal quantities are not exact: a need this close to what is bought is covered.
constexpr double kTolerance = 1e-9;

qint32 recordId(QObject* record)
{
    auto* known = qobject_cast<Record*>(record);
    return known ? known->ID() : 0;
}

// A count without a unit ("2 eggs") is a count of the ingredient's "each" measure, so that it
// is weighed like the ingredient's other counts and combines with them.
void countInEach(TW3Lib::Ingredient& ingredient, qint32& unitId, double& cost, double& weight,
                 qint32& actualUnitId)
{
    IngredientMeasures* measures = unitId > 0 ? nullptr : ingredient.Measures();
    IngredientMeasure* each = measures ? measures->ItemByUnitID(IngredientWeight::kEach) : nullptr;
    if (!each)
        return;
    unitId = IngredientWeight::kEach;
    if (weight <= 0 && actualUnitId <= 0 && each->Weight() > 0) {
        weight = each->Weight();
        actualUnitId = each->ActualUnitID();
    }
    if (cost == 0)
        cost = each->Cost();
}

// Whole packages of `package` that hold `need`, at least one.
double wholePackages(double need, double package)
{
    const double packages = std::ceil(need / package - kTolerance);
    return packages < 1 ? 1 : packages;
}

} // namespace

// One call of Add: what was asked and what the lookups found.
struct ShoppingListIngredients::Request
{
    TW3Lib::Ingredient* ingredient = nullptr;
    double cost = 0;
    double quantity = 0;
    qint32 unitId = 0;
    QObject* supplier = nullptr;
    QObject* aisle = nullptr;
    QVariant coupon;
    double weight = 0;
    qint32 actualUnitId = 0;
    bool override = false;
    bool replace = false;
    QString* key = nullptr;
    // What the new line is made of: packages and the need.
    double lineQuantity = 0;
    double lineNeed = 0;
    // A supplier looked up here (the cheapest), owned by the call.
    std::unique_ptr<QObject> ownSupplier;
    bool ingredientChanged = false;
};

ShoppingListIngredients::ShoppingListIngredients(QObject* parent)
    : RecordCollection<ShoppingListIngredient>(parent)
{
}

ShoppingListIngredients::~ShoppingListIngredients() = default;

QString ShoppingListIngredients::loadStatement() const
{
    // A save inserts the lines in their order, so the ids keep it too.
    return QStringLiteral(
        "SELECT id FROM shopping_ingredients WHERE shopping_id = ? ORDER BY counter, id");
}

QString ShoppingListIngredients::keyOfLoaded(ChildRecord*) const
{
    return QStringLiteral("I") + QString::number(Count() + 1);
}

qint32 ShoppingListIngredients::measuringUnit(const ShoppingListIngredient* line)
{
    return line->ActualUnitID() > 0 ? line->ActualUnitID() : line->UnitID();
}

const QList<int>& ShoppingListIngredients::linesOf(qint32 ingredientId) const
{
    if (!linesIndexed()) {
        m_linesOfIngredient.clear();
        for (int position = 1; position <= Count(); ++position)
            m_linesOfIngredient[item(position)->IngredientID()].append(position - 1);
        m_indexedRevision = revision();
        m_linesIndexed = true;
    }
    static const QList<int> none;
    const auto found = m_linesOfIngredient.constFind(ingredientId);
    return found == m_linesOfIngredient.cend() ? none : *found;
}

int ShoppingListIngredients::Exists(qint32 IngredientID) const
{
    const QList<int>& lines = linesOf(IngredientID);
    return lines.isEmpty() ? 0 : lines.first() + 1;
}

int ShoppingListIngredients::IndexOfActualUnit(qint32 IngredientID, qint32 UnitID) const
{
    for (const int index : linesOf(IngredientID)) {
        if (measuringUnit(item(index + 1)) == UnitID)
            return index + 1;
    }
    return 0;
}

int ShoppingListIngredients::IndexOfConvertible(qint32 IngredientID)
{
    // Held by value (shared, not copied): the walk reads units, the filing stays the list's.
    const QList<int> lines = linesOf(IngredientID);
    for (const int index : lines) {
        if (isConvertible(measuringUnit(item(index + 1))))
            return index + 1;
    }
    return 0;
}

int ShoppingListIngredients::IngredientCount(qint32 IngredientID) const
{
    return int(linesOf(IngredientID).size());
}

Conversion* ShoppingListIngredients::unit(qint32 id)
{
    auto found = m_units.find(id);
    if (found != m_units.end())
        return found->second.get();
    auto record = std::make_unique<Conversion>();
    record->Init(m_application);
    if (id > 0)
        record->LoadStored(id);
    return m_units.emplace(id, std::move(record)).first->second.get();
}

void ShoppingListIngredients::clearUnits()
{
    m_units.clear();
}

// A pair is stored one way: the other way takes its inverse. False when no factor is stored:
// a weight and a volume never add as if one were the other.
bool ShoppingListIngredients::factorBetween(qint32 from, qint32 to, double& factor)
{
    factor = 1;
    if (from == to)
        return true;
    if (unit(from)->FactorBetween(from, to, factor))
        return true;
    if (unit(to)->FactorBetween(to, from, factor)) {
        factor = unit(to)->GetFactor(to, from, true);
        return true;
    }
    factor = 1;
    return false;
}

// The first line of the ingredient whose measuring unit the unit converts into.
int ShoppingListIngredients::indexOfRelated(qint32 ingredientId, qint32 unitId)
{
    double factor = 1;
    const QList<int> lines = linesOf(ingredientId);
    for (const int index : lines) {
        const qint32 measuring = measuringUnit(item(index + 1));
        if (isConvertible(measuring) && factorBetween(unitId, measuring, factor))
            return index + 1;
    }
    return 0;
}

bool ShoppingListIngredients::isConvertible(qint32 unitId)
{
    return unitId > 0 && unit(unitId)->IsConvertable();
}

ShoppingListIngredient* ShoppingListIngredients::Add(TW3Lib::Ingredient* Ingredient, double Cost,
                                                     double Quantity, qint32 UnitID,
                                                     QObject* Supplier, QObject* Aisle,
                                                     const QVariant& Coupon, double ActualWeight,
                                                     qint32 ActualUnitID, bool Override,
                                                     bool Replace, QString* Key)
{
    Request request;
    request.ingredient = Ingredient;
    request.cost = Cost;
    request.quantity = Quantity;
    request.unitId = UnitID;
    request.supplier = Supplier;
    request.aisle = Aisle;
    request.coupon = Coupon;
    request.weight = ActualWeight;
    request.actualUnitId = ActualUnitID;
    request.override = Override;
    request.replace = Replace;
    request.key = Key;
    ShoppingListIngredient* line = nullptr;
    if (!std::isfinite(Quantity) || !std::isfinite(Cost) || !std::isfinite(ActualWeight))
        return nullptr;
    try {
        // Units are read afresh by every call: they may have changed in between.
        m_units.clear();
        line = add(request);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        line = nullptr;
    }
    m_units.clear();
    if (line && m_raiseEvents) {
        if (auto* list = qobject_cast<ShoppingList*>(Parent()))
            list->EventRaise(QStringLiteral("IngredientAdded"), line);
    }
    return line;
}

ShoppingListIngredient* ShoppingListIngredients::add(Request& request)
{
    if (!request.ingredient)
        return nullptr;
    countInEach(*request.ingredient, request.unitId, request.cost, request.weight,
                request.actualUnitId);
    int match = 0;
    if (m_raiseEvents && request.key && !request.key->isEmpty()) {
        // The line under the key is replaced; an unknown key changes nothing.
        Remove(*request.key);
    } else {
        match = matchingLine(request);
        if (match > 0 && request.replace) {
            Remove(match);
            match = 0;
        }
    }
    if (match > 0) {
        ShoppingListIngredient* matched = item(match);
        if (mergeInto(matched, request)) {
            learnSupplierAndAisle(request);
            return matched;
        }
        // Units that cannot be related: a line of its own, as given, with no lookups.
        auto separate = std::make_unique<ShoppingListIngredient>();
        separate->Init(m_application);
        request.lineQuantity = request.quantity;
        request.lineNeed = request.quantity;
        request.actualUnitId = request.unitId;
        request.weight = 1;
        writeNewLine(separate.get(), request);
        return insert(std::move(separate), request.key);
    }
    std::unique_ptr<ShoppingListIngredient> line(newLine(request));
    learnSupplierAndAisle(request);
    writeNewLine(line.get(), request);
    return insert(std::move(line), request.key);
}

int ShoppingListIngredients::matchingLine(const Request& request)
{
    const qint32 ingredientId = request.ingredient->ID();
    int match = 0;
    if (request.actualUnitId > 0)
        match = IndexOfActualUnit(ingredientId, request.actualUnitId);
    if (match == 0)
        match = IndexOfActualUnit(ingredientId, request.unitId);
    const qint32 deciding = request.actualUnitId > 0 ? request.actualUnitId : request.unitId;
    if (match == 0 && isConvertible(deciding) && Exists(ingredientId) > 0)
        match = indexOfRelated(ingredientId, deciding);
    return match;
}

bool ShoppingListIngredients::mergeInto(ShoppingListIngredient* line, const Request& request)
{
    const bool packaged = request.weight > 0 && request.actualUnitId > 0;
    return mergeNeed(line, packaged ? request.quantity * request.weight : request.quantity,
                     packaged ? request.actualUnitId : request.unitId);
}

// What one purchase unit of a line weighs in its measuring unit: its Weight is what all of
// them weigh. A line that buys nothing yet counts its Weight as one unit's; one without a
// weight counts 1.
double ShoppingListIngredients::unitWeight(const ShoppingListIngredient* line)
{
    if (line->ActualUnitID() <= 0 || line->Weight() <= 0)
        return 1;
    const double bought = line->QuantityDecimal();
    return bought > 0 ? line->Weight() / bought : line->Weight();
}

// The amount is converted into the line's measuring unit and added to its need; the line then
// buys as many whole packages as the need takes (never fewer than before), and weighs them.
bool ShoppingListIngredients::mergeNeed(ShoppingListIngredient* line, double amount, qint32 source)
{
    const qint32 measuring = measuringUnit(line);
    const double bought = line->QuantityDecimal();
    const double package = unitWeight(line);
    // Lines stored before the need was kept hold what they buy.
    const double need = line->ActualQuantity() > 0 ? line->ActualQuantity() : bought * package;
    if (!isConvertible(measuring)) {
        // Units without conversion (a bunch, or none) are summed as they are.
        if (source != measuring)
            return false;
        line->setQuantity(bought + amount);
        line->setWeight((bought + amount) * package);
        line->setActualQuantity(need + amount);
        return true;
    }
    double factor = 1;
    if (source != measuring &&
        (!isConvertible(source) || !factorBetween(source, measuring, factor)))
        return false;
    const double total = amount * factor + need;
    double packages = bought;
    if (total > bought * package + kTolerance) {
        packages = wholePackages(total, package);
        line->setQuantity(packages);
    }
    line->setWeight(packages * package);
    line->setActualQuantity(total);
    return true;
}

// The figures of a new line: the ingredient's purchase definition when it has one (unless
// Override), else a package the caller described, else the amount in its own unit.
ShoppingListIngredient* ShoppingListIngredients::newLine(Request& request)
{
    auto line = std::make_unique<ShoppingListIngredient>();
    line->Init(m_application);
    Ingredient* ingredient = request.ingredient;
    double quantity = request.quantity;
    double weight = request.weight;
    const qint32 givenUnit = request.actualUnitId > 0 ? request.actualUnitId : request.unitId;
    bool purchase = false;
    if (!request.override) {
        double stockQuantity = 0;
        double stockCost = request.cost;
        double stockWeight = 0;
        qint32 stockUnit = 0;
        qint32 stockActualUnit = 0;
        QString capacity;
        purchase = ingredient->GetStock(stockQuantity, stockUnit, stockCost, capacity, stockWeight,
                                        stockActualUnit) &&
                   stockWeight > 0 && stockActualUnit > 0;
        // The amount asked for, in the purchase's actual unit; an amount that does not
        // convert into it is bought as given.
        qint32 from = givenUnit;
        double measured = weight;
        if (purchase && measured <= 0) {
            IngredientMeasures* measures = ingredient->Measures();
            IngredientMeasure* measure = measures ? measures->ItemByUnitID(from) : nullptr;
            measured = measure && measure->Weight() > 0 ? measure->Weight() : 1;
            if (measure && measure->ActualUnitID() > 0 && measure->Weight() > 0)
                from = measure->ActualUnitID();
        }
        double factor = 1;
        if (purchase && factorBetween(from, stockActualUnit, factor)) {
            weight = measured;
            request.lineNeed = quantity * weight * factor;
            request.lineQuantity = wholePackages(request.lineNeed, stockWeight);
            // A purchase measure without a price does not wipe out the price the caller knows
            // for the same unit, such as a supplier's.
            if (stockCost > 0 || request.unitId != stockUnit)
                request.cost = stockCost;
            request.unitId = stockUnit;
            request.actualUnitId = stockActualUnit;
            request.weight = stockWeight;
            return line.release();
        }
    }
    if (weight > 0 && request.actualUnitId > 0 && request.unitId != request.actualUnitId) {
        // One package of the unit weighs `weight`: whole packages are bought.
        teachPackage(request);
        request.lineNeed = quantity * weight;
        request.lineQuantity = wholePackages(request.lineNeed, weight);
        return line.release();
    }
    // Measured in what it is bought in.
    request.lineQuantity = quantity;
    request.lineNeed = quantity;
    if (request.actualUnitId > 0) {
        request.actualUnitId = request.unitId;
        request.weight = 1;
    }
    return line.release();
}

// The ingredient learns the package the caller described, when it has no measure of the unit.
void ShoppingListIngredients::teachPackage(Request& request)
{
    IngredientMeasures* measures = request.ingredient->Measures();
    if (!measures || measures->ItemByUnitID(request.unitId))
        return;
    if (!measures->Add(request.unitId, request.weight, request.actualUnitId, request.cost, false))
        return;
    request.ingredientChanged = true;
    if (request.override) {
        Ingredient* ingredient = request.ingredient;
        ingredient->setReorderQuantity(request.quantity);
        ingredient->setReorderUnitID(request.unitId);
        ingredient->setMinimumQuantity(ingredient->ReorderQuantity());
        ingredient->setMinimumUnitID(ingredient->ReorderUnitID());
    }
}

// The cheapest supplier and its aisle when none were given, else the ingredient's own aisle;
// the ingredient learns the aisle
// and the supplier the ingredient and the aisle. Not while combining: lines are only moved.
void ShoppingListIngredients::learnSupplierAndAisle(Request& request)
{
    if (m_combining)
        return;
    Ingredient* ingredient = request.ingredient;
    // A fill that read the cheapest suppliers gave the one there is: none is none.
    if (!request.supplier && !(m_cheapest && m_cheapest->value(ingredient->ID(), -1) == 0)) {
        request.ownSupplier.reset(ingredient->GetSupplier(twDetailsCheapest));
        request.supplier = request.ownSupplier.get();
    }
    auto* supplier = qobject_cast<TW3Lib::Supplier*>(request.supplier);
    if (supplier && !request.aisle)
        request.aisle = supplier->GetIngredientAisle(ingredient->ID());
    // Bought where no supplier says: the aisle the ingredient keeps (the catalogue's).
    if (!request.aisle && ingredient->AisleID() != 0)
        request.aisle = ingredient->Aisle();
    const qint32 aisleId = recordId(request.aisle);
    if (aisleId != 0 && ingredient->AisleID() == 0) {
        ingredient->setAisleID(aisleId);
        request.ingredientChanged = true;
    }
    if (request.ingredientChanged)
        ingredient->Save();
    request.ingredientChanged = false;
    if (!supplier || supplier->ID() <= 0 || aisleId == 0)
        return;
    bool learned = false;
    if (!supplier->HasIngredient(ingredient->ID()) && supplier->Ingredients()) {
        supplier->Ingredients()->Add(ingredient->ID(), aisleId, request.cost, request.quantity,
                                     request.unitId);
        learned = true;
    }
    if (!supplier->HasAisle(aisleId) && supplier->Aisles()) {
        supplier->Aisles()->Add(aisleId, static_cast<quint8>(supplier->Aisles()->Count() + 1));
        learned = true;
    }
    if (learned)
        supplier->Save();
}

void ShoppingListIngredients::writeNewLine(ShoppingListIngredient* line, const Request& request)
{
    line->setIngredientID(request.ingredient->ID());
    line->setSupplierID(recordId(request.supplier));
    line->setAisleID(recordId(request.aisle));
    if (QObject* coupon = request.coupon.value<QObject*>()) {
        line->setCouponID(recordId(coupon));
        auto* known = qobject_cast<TW3Lib::Coupon*>(coupon);
        line->setCoupon(known ? known->Code() : QString());
    } else {
        line->setCoupon(request.coupon.toString().trimmed());
    }
    line->setCost(request.cost);
    line->setUnitID(request.unitId);
    line->setActualUnitID(request.actualUnitId);
    // What all the packages weigh: a package in an actual unit weighs the request's weight.
    const double package = request.actualUnitId > 0 && request.weight > 0 ? request.weight : 1;
    line->setWeight(request.lineQuantity * package);
    line->setQuantity(request.lineQuantity);
    line->setActualQuantity(request.lineNeed);
    line->setOverride(request.override);
}

ShoppingListIngredient*
ShoppingListIngredients::insert(std::unique_ptr<ShoppingListIngredient> line, QString* key)
{
    // A number never handed out before: after removals "I" and Count + 1 may name a line
    // still listed.
    const QString used = key && !key->isEmpty() ? *key : nextKey(QStringLiteral("I"));
    const bool indexed = linesIndexed();
    const quint32 before = revision();
    AddItem(line.get(), used);
    // Appended at the end: filed by its ingredient without building the index again.
    if (indexed && revision() == before + 1) {
        m_linesOfIngredient[line->IngredientID()].append(Count() - 1);
        m_indexedRevision = revision();
    }
    if (key)
        *key = used;
    return line.release();
}

bool ShoppingListIngredients::Save(qint32 ParentID)
{
    beginSave();
    try {
        KvADO::Database* database = m_application->Session()->Database();
        if (!database->ExecuteSQL(
                QStringLiteral("DELETE FROM shopping_ingredients WHERE shopping_id = ?"),
                QVariantList{ParentID}))
            return false;
        freePantry(ParentID);
        // Every line is new again: they are inserted together.
        QList<KvADO::Fields*> rows;
        rows.reserve(Count());
        for (int position = 1; position <= Count(); ++position) {
            ShoppingListIngredient* line = item(position);
            line->setID(0);
            line->setShoppingListID(ParentID);
            line->setOrder(position);
            rows.append(line->rowToInsert());
        }
        if (!database->InsertRows(QStringLiteral("shopping_ingredients"), rows))
            return false;
        for (int position = 1; position <= Count(); ++position) {
            if (!item(position)->insertedLeavingPantry())
                return false;
        }
        pointPantryAtList(ParentID);
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

// The pantry items of the list's ingredients point at the list, unless they are on another
// list still kept, as each saved line would point its own; the cached items follow the rows.
void ShoppingListIngredients::pointPantryAtList(qint32 listId)
{
    KvADO::Database* database = m_application->Session()->Database();
    const QString ofTheList =
        QStringLiteral("ing_id IN (SELECT ing_id FROM shopping_ingredients WHERE shopping_id = ?)");
    // A row that already points at the list is left unwritten.
    database->ExecuteSQL(QStringLiteral("UPDATE cabinet SET shop_id = ? WHERE ") + ofTheList +
                             QStringLiteral(" AND shop_id IS NOT ? AND NOT EXISTS (SELECT 1 FROM "
                                            "shopping WHERE shopping.id = cabinet.shop_id AND "
                                            "shopping.id <> ? AND shopping.deleted_yn = 0)"),
                         QVariantList{listId, listId, listId, listId});
    Platform::guardCommand(
        "point the cached pantry items at their shopping list",
        "the pantry reads the table again when it is next loaded", [&] {
            // A pantry not read yet reads the rows as they now stand.
            Cabinet* pantry = m_application->readCabinet();
            if (!pantry)
                return;
            const QString holders =
                QStringLiteral("SELECT ing_id, shop_id FROM cabinet WHERE ") + ofTheList;
            OpenRows rows(database, database->OpenRecordset(holders, QVariantList{listId}));
            for (; rows && !rows->isEOF(); rows->MoveNext()) {
                const qint32 ingredientId =
                    Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value()));
                if (CabinetItem* item = pantry->Item(ingredientId))
                    item->takeStoredShoppingListID(
                        Vb::CLng(basServer::NzVariant(rows->Fields()->Item(2)->Value())));
            }
        });
}

// Every pantry item on the list is let go; the lines saved next take theirs back. The cached
// items follow the rows that were freed, found by their keys: the pantry is not walked.
void ShoppingListIngredients::freePantry(qint32 listId)
{
    KvADO::Database* database = m_application->Session()->Database();
    QList<qint32> freed;
    {
        OpenRows rows(database, database->OpenRecordset(
                                    QStringLiteral("SELECT ing_id FROM cabinet WHERE shop_id = ?"),
                                    QVariantList{listId}));
        for (; rows && !rows->isEOF(); rows->MoveNext())
            freed.append(Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value())));
    }
    if (freed.isEmpty())
        return;
    database->ExecuteSQL(QStringLiteral("UPDATE cabinet SET shop_id = 0 WHERE shop_id = ?"),
                         QVariantList{listId});
    Platform::guardCommand("free the cached pantry items of a shopping list",
                           "the pantry reads the table again when it is next loaded", [&] {
                               Cabinet* pantry = m_application->readCabinet();
                               for (const qint32 ingredientId : std::as_const(freed)) {
                                   CabinetItem* item =
                                       pantry ? pantry->Item(ingredientId) : nullptr;
                                   if (item && item->ShoppingListID() == listId)
                                       item->takeStoredShoppingListID(0);
                               }
                           });
}

} // namespace TW3Lib
