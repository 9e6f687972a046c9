#include "ShoppingListIngredient.h"

#include "Aisle.h"
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "IngredientUnits.h"
#include "KvError.h"
#include "OpenRows.h"
#include "Quantities.h"
#include "ShoppingListIngredients.h"
#include "Supplier.h"
#include "SupplierIngredients.h"
#include "Swallowed.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <cmath>
#include <memory>

namespace TW3Lib {

namespace {

constexpr qint32 kUnitKind = 9; // twItemType Conversion

QDateTime stampNow()
{
    const QDateTime current = QDateTime::currentDateTime();
    return current.addMSecs(-current.time().msec());
}

// The record of a related kind the line holds, made on first read and loaded while it is
// empty and the line names one.
template <class T>
T* relatedRecord(QPointer<QObject>& held, QObject* owner, Application* application, qint32 id)
{
    auto* record = qobject_cast<T*>(held.data());
    if (!record) {
        record = new T(owner);
        record->Init(application);
        held = record;
    }
    if (record->ID() == 0 && id > 0)
        record->Load(id);
    return record;
}

qint32 idOf(const QObject* record)
{
    const auto* known = qobject_cast<const Record*>(record);
    return known ? known->ID() : 0;
}

// A purchase as Increase takes it: a quantity of a unit, the cost of one unit, and what one
// unit weighs in the actual unit.
struct Purchase
{
    double quantity;
    qint32 unitId;
    double cost;
    double weight;
    qint32 actualUnitId;
};

// What a purchase of `quantity` adds to the item's running quantity when its units tell
// nothing: as much as the item holds per unit.
double runningByRatio(CabinetItem& item, double quantity)
{
    const double stock = basServer::ParseQuantity(item.Quantity(), 2);
    return stock > 0 ? item.ActualQuantity() * quantity / stock : quantity;
}

// The purchase in the pantry item's own units, so that the item keeps them: false when it
// converts into the item's unit neither by the unit table nor by the ingredient's measures.
bool inPantryUnits(IngredientUnits& units, CabinetItem& item, Purchase& purchase)
{
    const qint32 pantryUnit = item.UnitID();
    const qint32 pantryActual = item.ActualUnitID();
    if (purchase.unitId == pantryUnit && purchase.actualUnitId == pantryActual)
        return true;
    const bool weighed = purchase.weight > 0 && purchase.actualUnitId > 0;
    const double weighs = purchase.quantity * purchase.weight;
    double quantity = 0;
    if (!units.convert(purchase.quantity, purchase.unitId, pantryUnit, quantity) &&
        !(weighed && units.convert(weighs, purchase.actualUnitId, pantryUnit, quantity)))
        return false;
    double running = 0;
    if (!(weighed && units.convert(weighs, purchase.actualUnitId, pantryActual, running)) &&
        !units.convert(quantity, pantryUnit, pantryActual, running))
        running = runningByRatio(item, quantity);
    const double paid = purchase.cost * purchase.quantity;
    purchase = {quantity, pantryUnit, quantity != 0 ? paid / quantity : 0,
                quantity != 0 ? running / quantity : 0, pantryActual};
    return true;
}

} // namespace

ShoppingListIngredient::ShoppingListIngredient(QObject* parent) : ChildRecord(parent) {}

ShoppingListIngredient::~ShoppingListIngredient() = default;

// --- Quantity, cost and total ---

QVariant ShoppingListIngredient::Quantity() const
{
    const QVariant stored = rawValue(column("Quantity"));
    return m_application ? m_application->ConvertToDefault(stored, 2) : stored;
}

// A quantity that is not finite is refused; otherwise each step is tried even when an earlier
// one failed.
void ShoppingListIngredient::setQuantity(const QVariant& quantity)
{
    bool kept = true;
    Platform::guardCommand("keep a shopping line's quantity", "the other steps still run", [&] {
        kept = writeFinite(column("Quantity"), basServer::QuantityForTextColumn(quantity));
    });
    if (!kept)
        return;
    Platform::guardCommand("keep a shopping line's quantity number", "the other steps still run",
                           [&] {
                               write(column("QuantityDecimal"),
                                     basServer::ParseQuantity(rawValue(column("Quantity")), 2));
                           });
    Platform::guardCommand("keep a shopping line's total", "the total stays as it was",
                           [&] { write(column("Total"), QuantityDecimal() * Cost()); });
}

void ShoppingListIngredient::setCost(double cost)
{
    bool kept = true;
    Platform::guardCommand("keep a shopping line's cost", "the total is still kept",
                           [&] { kept = writeFinite(column("Cost"), cost); });
    if (!kept)
        return;
    Platform::guardCommand("keep a shopping line's total", "the total stays as it was", [&] {
        write(column("Total"), cost * basServer::ParseQuantity(Quantity(), 2));
    });
}

double ShoppingListIngredient::Total() const
{
    return Cost() * basServer::ParseQuantity(Quantity(), 2);
}

QString ShoppingListIngredient::Capacity()
{
    QString capacity;
    Platform::guardCommand("show a shopping line's capacity", "what was built is shown", [&] {
        const QVariant shown = Quantity();
        const QString text = Vb::isNull(shown) ? QString() : Vb::CStr(shown).trimmed();
        capacity = Unit()->Capacity(text, basServer::ParseQuantity(shown, 2));
    });
    return capacity;
}

bool ShoppingListIngredient::IsValid()
{
    try {
        const bool measured =
            Ingredient()->Measures() && Ingredient()->Measures()->ItemByUnitID(UnitID()) != nullptr;
        if (ActualUnitID() <= 0 && UnitID() <= 0)
            return false;
        Conversion* deciding = ActualUnitID() > 0 ? ActualUnit() : Unit();
        return measured || (deciding->IsConvertable() && !deciding->IsAbstract());
    } catch (const std::exception& error) {
        traceError(QStringLiteral("IsValid"), error);
        return false;
    }
}

ShoppingListIngredient* ShoppingListIngredient::Clone() const
{
    auto copy = std::make_unique<ShoppingListIngredient>();
    copy->Init(m_application);
    copy->write(column("ActualQuantity"), ActualQuantity());
    copy->setActualUnitID(ActualUnitID());
    copy->setAisleID(AisleID());
    copy->setCost(Cost());
    copy->setCoupon(Coupon());
    copy->setCouponID(CouponID());
    copy->setIngredientID(IngredientID());
    copy->setIsEstimate(IsEstimate());
    copy->setKey(Key());
    // The quantity as entered; the copy parses it again.
    copy->setQuantity(rawValue(column("Quantity")));
    copy->setSupplierID(SupplierID());
    copy->setUnitID(UnitID());
    copy->setWeight(Weight());
    copy->setOverride(Override());
    copy->setOrder(read<qint32>(column("Order")));
    return copy.release();
}

// --- Ids and related records ---

void ShoppingListIngredient::writeId(const RecordColumn& idColumn, qint32 id,
                                     QPointer<QObject>& held)
{
    if (longValue(idColumn.columnName()) != id)
        held.clear();
    write(idColumn, id);
}

qint32 ShoppingListIngredient::IngredientID() const
{
    return read<qint32>(column("IngredientID"));
}

void ShoppingListIngredient::setIngredientID(qint32 id)
{
    const bool changed = IngredientID() != id;
    writeId(column("IngredientID"), id, m_ingredient);
    if (changed)
        tellListIngredientChanged();
}

// The list files its lines by ingredient; a listed line is its QObject child.
void ShoppingListIngredient::tellListIngredientChanged()
{
    if (auto* lines = qobject_cast<ShoppingListIngredients*>(parent()))
        lines->forgetLinesOfIngredients();
}

qint32 ShoppingListIngredient::UnitID() const
{
    return read<qint32>(column("UnitID"));
}

void ShoppingListIngredient::setUnitID(qint32 id)
{
    writeId(column("UnitID"), id, m_unit);
}

qint32 ShoppingListIngredient::AisleID() const
{
    return read<qint32>(column("AisleID"));
}

void ShoppingListIngredient::setAisleID(qint32 id)
{
    writeId(column("AisleID"), id, m_aisle);
}

qint32 ShoppingListIngredient::SupplierID() const
{
    return read<qint32>(column("SupplierID"));
}

void ShoppingListIngredient::setSupplierID(qint32 id)
{
    writeId(column("SupplierID"), id, m_supplier);
}

qint32 ShoppingListIngredient::ActualUnitID() const
{
    return read<qint32>(column("ActualUnitID"));
}

void ShoppingListIngredient::setActualUnitID(qint32 id)
{
    writeId(column("ActualUnitID"), id, m_actualUnit);
}

TW3Lib::Ingredient* ShoppingListIngredient::Ingredient()
{
    return relatedRecord<TW3Lib::Ingredient>(m_ingredient, this, m_application, IngredientID());
}

void ShoppingListIngredient::setIngredient(TW3Lib::Ingredient* ingredient)
{
    m_ingredient = ingredient;
    setIngredientID(idOf(ingredient));
}

TW3Lib::Conversion* ShoppingListIngredient::Unit()
{
    return relatedRecord<Conversion>(m_unit, this, m_application, UnitID());
}

void ShoppingListIngredient::setUnit(TW3Lib::Conversion* unit)
{
    m_unit = unit;
    setUnitID(idOf(unit));
}

TW3Lib::Aisle* ShoppingListIngredient::Aisle()
{
    return relatedRecord<TW3Lib::Aisle>(m_aisle, this, m_application, AisleID());
}

void ShoppingListIngredient::setAisle(TW3Lib::Aisle* aisle)
{
    m_aisle = aisle;
    setAisleID(idOf(aisle));
}

TW3Lib::Supplier* ShoppingListIngredient::Supplier()
{
    return relatedRecord<TW3Lib::Supplier>(m_supplier, this, m_application, SupplierID());
}

void ShoppingListIngredient::setSupplier(TW3Lib::Supplier* supplier)
{
    m_supplier = supplier;
    setSupplierID(idOf(supplier));
}

TW3Lib::Conversion* ShoppingListIngredient::ActualUnit()
{
    return relatedRecord<Conversion>(m_actualUnit, this, m_application, ActualUnitID());
}

void ShoppingListIngredient::setActualUnit(TW3Lib::Conversion* unit)
{
    m_actualUnit = unit;
    setActualUnitID(idOf(unit));
}

// --- Storage ---

bool ShoppingListIngredient::Load(qint32 ID)
{
    bool found = false;
    tellListIngredientChanged();
    try {
        found = loadRow(ID);
        if (found && UnitID() > 0)
            convertToUsersSystem();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        found = false;
    }
    if (found)
        m_changed = false;
    return found;
}

// The cost is of one unit: in the counterpart unit it is the cost of as much, so the line's
// total stays what the line costs. A line measured in its own unit (no actual unit) keeps its
// need and weight in that unit, so they follow it, or an amount added later would be summed
// with a need of the old unit.
void ShoppingListIngredient::convertToUsersSystem()
{
    QVariant quantity = rawValue(column("Quantity"));
    const double before = QuantityDecimal();
    const qint32 storedUnit = UnitID();
    qint32 unitId = storedUnit;
    Conversion* unit = Unit();
    unit->ConvertToDefault(quantity, unitId, false);
    const bool converted = unitId != storedUnit;
    const double factor = converted ? unit->GetFactor(storedUnit, unitId, false) : 1;
    setQuantity(quantity);
    setUnitID(unitId);
    const double after = QuantityDecimal();
    if (converted && before > 0 && after > 0)
        setCost(Cost() * before / after);
    if (converted && ActualUnitID() <= 0) {
        setActualQuantity(ActualQuantity() * factor);
        setWeight(Weight() * factor);
    }
}

bool ShoppingListIngredient::Save()
{
    return saveRow(true);
}

bool ShoppingListIngredient::saveLeavingPantry()
{
    return saveRow(false);
}

bool ShoppingListIngredient::insertedLeavingPantry()
{
    return saveAfterInsert() && afterStored(false);
}

bool ShoppingListIngredient::saveRow(bool pointPantry)
{
    return ChildRecord::Save() && afterStored(pointPantry);
}

bool ShoppingListIngredient::afterStored(bool pointPantry)
{
    try {
        giveIngredientTheAisle();
        if (pointPantry)
            pointPantryAtList();
        if (!Coupon().isEmpty())
            fileCouponUnderList();
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

void ShoppingListIngredient::giveIngredientTheAisle()
{
    // A line without an aisle has none to give: its ingredient is not read for it.
    if (AisleID() <= 0)
        return;
    TW3Lib::Ingredient* ingredient = Ingredient();
    if (ingredient->AisleID() != 0)
        return;
    ingredient->setAisleID(AisleID());
    ingredient->Save();
}

// The pantry item of the ingredient points at this list, unless it is on another list still
// kept; the cached item follows the table.
void ShoppingListIngredient::pointPantryAtList()
{
    KvADO::Database* db = database();
    const qint32 listId = ShoppingListID();
    // A row that already points at the list is left unwritten.
    db->ExecuteSQL(QStringLiteral("UPDATE cabinet SET shop_id = ? WHERE ing_id = ? AND shop_id "
                                  "IS NOT ? AND NOT EXISTS (SELECT 1 FROM shopping WHERE "
                                  "shopping.id = cabinet.shop_id AND shopping.id <> ? AND "
                                  "shopping.deleted_yn = 0)"),
                   QVariantList{listId, IngredientID(), listId, listId});
    Platform::guardCommand(
        "point the cached pantry item at its shopping list",
        "the pantry reads the table again when it is next loaded", [&] {
            // A pantry not read yet reads the row as it now stands.
            Cabinet* pantry = m_application->readCabinet();
            CabinetItem* item = pantry ? pantry->Item(IngredientID()) : nullptr;
            if (!item)
                return;
            OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT shop_id FROM cabinet "
                                                               "WHERE ing_id = ?"),
                                                QVariantList{IngredientID()}));
            if (rows && !rows->isEOF())
                item->takeStoredShoppingListID(
                    Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value())));
        });
}

// The coupon's code reaches the statements as a bound value.
bool ShoppingListIngredient::fileCouponUnderList()
{
    return database()->ExecuteSQL(
        QStringLiteral("UPDATE suppliers_coupons SET shopping_id = ? WHERE name = ?"),
        QVariantList{ShoppingListID(), Coupon()});
}

bool ShoppingListIngredient::markCouponUsed()
{
    return database()->ExecuteSQL(
        QStringLiteral("UPDATE suppliers_coupons SET used_yn = 1 WHERE shopping_id = ? AND "
                       "name = ?"),
        QVariantList{ShoppingListID(), Coupon()});
}

// --- Reconcile ---

qint32 ShoppingListIngredient::Reconcile(double Quantity, qint32 UnitID, double Cost, double Weight,
                                         qint32 ActualUnitID, const QVariant& PurchaseDate,
                                         bool GetEstimate, QString* EstimateCapacity,
                                         double* EstimateTotal)
{
    // Read back after a failure, the pantry may hold other items.
    QPointer<CabinetItem> estimated;
    bool reconciled = false;
    if (!std::isfinite(Quantity) || !std::isfinite(Cost) || !std::isfinite(Weight))
        return twErrShoppingNotReconciled;
    try {
        auto* pantry = qobject_cast<Cabinet*>(m_application->Cabinet());
        estimated = pantry ? pantry->Item(IngredientID()) : nullptr;
        reconciled = reconcile(Quantity, UnitID, Cost, Weight, ActualUnitID, PurchaseDate,
                               GetEstimate, EstimateCapacity, EstimateTotal);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Reconcile"), error);
        reconciled = false;
    }
    // An estimate leaves the pantry item as it computes for real again.
    if (estimated)
        estimated->setEstimateOnly(false);
    return reconciled ? twErrSuccess : twErrShoppingNotReconciled;
}

bool ShoppingListIngredient::reconcile(double quantity, qint32 unitId, double cost, double weight,
                                       qint32 actualUnitId, const QVariant& purchaseDate,
                                       bool estimate, QString* estimateCapacity,
                                       double* estimateTotal)
{
    TW3Lib::Ingredient* ingredient = Ingredient();
    const bool dated = !Vb::isNull(purchaseDate) && !Vb::isEmpty(purchaseDate);
    const QDateTime purchased(
        (dated ? basServer::toDateTime(purchaseDate) : QDateTime::currentDateTime()).date(),
        QTime(0, 0));
    const QVariant expires =
        ingredient->IsPerishable() ? QVariant(purchased.addDays(ingredient->Life())) : QVariant();
    auto* pantry = qobject_cast<Cabinet*>(m_application->Cabinet());
    if (!pantry)
        throw KvError(91, className(), QStringLiteral("The pantry is not available"));
    CabinetItem* item = pantry->Item(ingredient->ID());
    double shownQuantity = quantity;
    qint32 shownUnit = unitId;
    double shownCost = cost * quantity;
    if (item) {
        // The pantry adds the purchase's quantity times the cost of one unit in its own unit,
        // and hands back the stock's new quantity and cost.
        Purchase purchase{quantity, unitId, cost, weight, actualUnitId};
        IngredientUnits units(m_application, ingredient);
        if (!inPantryUnits(units, *item, purchase)) {
            basServer::WriteTrace(-1, className() + QStringLiteral(".Reconcile()"),
                                  twErrShoppingNotReconciled,
                                  QStringLiteral("The purchase does not convert into the unit "
                                                 "the pantry keeps the ingredient in"));
            return false;
        }
        shownQuantity = purchase.quantity;
        shownUnit = purchase.unitId;
        shownCost = purchase.cost;
        item->setEstimateOnly(estimate);
        if (item->Increase(shownQuantity, shownUnit, purchase.weight, purchase.actualUnitId,
                           shownCost) != twErrSuccess)
            return false;
        if (!estimate) {
            item->setDatePurchased(purchased);
            item->setDateExpires(expires);
            item->setHistoryStatus(QStringLiteral("R"));
        }
    } else if (!estimate) {
        CabinetItem* added = pantry->Add(ingredient->ID(), cost * quantity, quantity, unitId,
                                         stampNow(), expires, ingredient->LocationID());
        if (!added)
            return false;
        added->setHistoryStatus(QStringLiteral("R"));
    }
    if (estimate) {
        Platform::guardCommand("describe a reconcile estimate", "the capacity stays empty", [&] {
            std::unique_ptr<QObject> made(m_application->GetItem(kUnitKind, shownUnit));
            auto* unit = qobject_cast<Conversion*>(made.get());
            if (estimateCapacity && unit)
                *estimateCapacity = Vb::CStr(shownQuantity) + QLatin1Char(' ') +
                                    (shownQuantity == 1 ? unit->Abbr() : unit->Plural());
        });
        if (estimateTotal)
            *estimateTotal = shownCost;
        return true;
    }
    if (!ingredient->Measures()->ItemByUnitID(unitId))
        ingredient->Measures()->Add(unitId, weight, actualUnitId, cost, false);
    if (IsValid() && ingredient->ReorderUnitID() == 0) {
        ingredient->setReorderQuantity(quantity);
        ingredient->setReorderUnitID(unitId);
        if (ingredient->MinimumUnitID() == 0) {
            ingredient->setMinimumQuantity(quantity);
            ingredient->setMinimumUnitID(unitId);
        }
    }
    // Only a supplier and an aisle the line was given or showed learn of the purchase.
    auto* supplier = storedSupplier();
    auto* aisle = qobject_cast<TW3Lib::Aisle*>(m_aisle.data());
    if (supplier && aisle && aisle->ID() > 0)
        supplier->Ingredients()->Add(ingredient->ID(), aisle->ID(), cost * quantity, quantity,
                                     unitId);
    setQuantity(quantity);
    setUnitID(unitId);
    setLastReconcileDate(stampNow());
    return storeReconciled();
}

// The supplier the line holds, when it is a stored one: a line without a supplier that was
// only shown holds an empty record, which is neither told of a purchase nor saved.
TW3Lib::Supplier* ShoppingListIngredient::storedSupplier() const
{
    auto* supplier = qobject_cast<TW3Lib::Supplier*>(m_supplier.data());
    return supplier && supplier->ID() > 0 ? supplier : nullptr;
}

// The ingredient, its pantry item, the supplier, the line and the coupon are stored together or
// not at all: a pantry that was not booked is never reported as reconciled. Only the booked
// item of the pantry is written: the others did not change.
bool ShoppingListIngredient::storeReconciled()
{
    const qint32 lineId = ID();
    bool stored = false;
    {
        KvADO::Transaction transaction(database());
        auto* pantry = qobject_cast<Cabinet*>(m_application->Cabinet());
        TW3Lib::Supplier* supplier = storedSupplier();
        stored = transaction.began() && pantry && Ingredient()->Save() == twRecordSuccess &&
                 pantry->Save(IngredientID()) == twRecordSuccess &&
                 (!supplier || supplier->Save() == twRecordSuccess) && Save() &&
                 (Coupon().isEmpty() || markCouponUsed()) && transaction.commit();
    }
    if (!stored) {
        // The line is stored by its list's next save, as before the reconcile.
        setID(lineId);
        m_changed = true;
        forgetUnstored();
    }
    return stored;
}

// After a rollback the ingredient, the supplier and the pantry read back what the database
// holds, so that no cached object keeps an id or a mark of a row that was never stored. The
// pantry is read last: its read serves the event loop, and nothing of the line is touched
// after it.
void ShoppingListIngredient::forgetUnstored()
{
    QPointer<Cabinet> pantry = qobject_cast<Cabinet*>(m_application->Cabinet());
    Platform::guardCommand("read back the ingredient a failed reconcile changed",
                           "the ingredient keeps what it was given", [&] {
                               TW3Lib::Ingredient* ingredient = Ingredient();
                               ingredient->Load(ingredient->ID());
                           });
    Platform::guardCommand("read back the supplier a failed reconcile changed",
                           "the supplier keeps what it was given", [&] {
                               if (auto* supplier =
                                       qobject_cast<TW3Lib::Supplier*>(m_supplier.data()))
                                   supplier->Load(supplier->ID());
                           });
    Platform::guardCommand("read back the pantry a failed reconcile changed",
                           "the pantry keeps what it was given", [&] {
                               if (pantry)
                                   pantry->Load();
                           });
}

} // namespace TW3Lib
