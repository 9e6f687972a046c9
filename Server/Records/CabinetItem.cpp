/*
 * Holds one pantry row of table cabinet in memory, changes its stock and writes it back with its
 * side records: history line, reminder, ingredient defaults and change notice. Loading keeps a
 * snapshot of the stock columns as the file had them. From then on the setters and the stock
 * methods note what kind of change was made, and Save uses that note to take over, add to or
 * refuse a stock another program wrote meanwhile. Save and Delete run inside a transaction of the
 * pantry, which keeps savedState before it, hands it to restoreState after a rollback and settles
 * the item with MarkSaved. Related records are cached and dropped when their id changes.
 */
#include "CabinetItem.h"

#include "Application.h"
#include "Calendar.h"
#include "ChangeFeed.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Location.h"
#include "OpenRows.h"
#include "Options.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "ShoppingList.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>
#include <cmath>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// A record of the related kind, made and given the application on first use and loaded
// whenever it is still empty while the item names one.
template <class T> T* cabinetRelated(std::unique_ptr<T>& cache, Application* application, qint32 id)
{
    // Init comes before the first load, because the record reaches the database through the
    // application.
    if (!cache) {
        auto made = std::make_unique<T>();
        made->Init(application);
        cache = std::move(made);
    }
    // An ID of 0 means nothing was loaded yet, so a load that left the record empty is tried again
    // on the next call. With id 0 the caller gets an empty record, not null.
    if (cache->ID() == 0 && id > 0)
        cache->Load(id);
    return cache.get();
}

// Units come from the application's stored rows: no statement for a unit it holds.
Conversion* cabinetUnit(std::unique_ptr<Conversion>& cache, Application* application, qint32 id)
{
    if (!cache) {
        auto made = std::make_unique<Conversion>();
        made->Init(application);
        cache = std::move(made);
    }
    // Same rule as in cabinetRelated: an empty unit is looked up again as long as the item names
    // one.
    if (cache->ID() == 0 && id > 0)
        cache->LoadStored(id);
    return cache.get();
}

// Null and Empty both become an invalid date, which the callers test with isValid.
QDate cabinetDateOf(const QVariant& value)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return {};
    return basServer::toDateTime(value).date();
}

} // namespace

CabinetItem::CabinetItem(QObject* parent) : ChildRecord(parent) {}

// Defined here, where the record classes held by the unique pointers are complete types.
CabinetItem::~CabinetItem() = default;

// Fetches the column set of cabinet_history once; SaveCabinetHistory refills the same set for each
// line it writes. Without that structure Init throws, so no item goes on with a null m_history.
void CabinetItem::Init(TW3Lib::Application* application)
{
    ChildRecord::Init(application);
    KvADO::Fields* history = database()->GetStructure(QStringLiteral("cabinet_history"));
    if (!history)
        throw KvError(91, className(),
                      QStringLiteral("Object variable or With block variable not set"));
    m_history.reset(history);
}

// Both ways of loading go through loadedBy, so the snapshot, the unit conversion and the reset of
// the change marks are the same for a row read by id and one handed over.
bool CabinetItem::Load(qint32 ID)
{
    return loadedBy([this, ID] { return loadRow(ID); });
}

bool CabinetItem::LoadFrom(const KvADO::Fields& stored)
{
    return loadedBy([this, &stored] { return loadRowFrom(stored); });
}

// When the read gives false, it returns before the snapshot and the change marks are touched. An
// exception is traced and also gives false.
template <class ReadRow> bool CabinetItem::loadedBy(ReadRow readRow)
{
    try {
        if (!readRow())
            return false;
        // Taken before the conversion below: the snapshot has to hold what the file holds. Taken
        // later, takeStockOfFile would see the item's own conversion as a change by another
        // program.
        m_stockAsRead = storedStockInRow();
        // The stock shows in the user's measure system; the converted values reach the
        // database only with a later change. A quantity that stays in its unit keeps the
        // form it was entered in, so that a later save does not round it or turn a fraction
        // into a decimal.
        if (UnitID() > 0) {
            // The conversion works on local copies, so the row is written only if the unit really
            // came out different.
            QVariant quantity = rawValue(column("Quantity"));
            qint32 unit = UnitID();
            Unit()->ConvertToDefault(quantity, unit, false);
            if (unit != UnitID()) {
                setQuantity(quantity);
                setUnitID(unit);
            }
        }
        // Comes after the conversion, whose setters mark the row as changed and its stock as set
        // outright. Without this reset a mere load would count as an edit.
        m_changed = false;
        m_stockChange = StockChange::None;
        m_quantityChange = m_runningChange = m_costChange = 0;
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

// The cached records go first, since a load that finds the same ids would otherwise leave their
// old contents in place. Unsaved edits of the row are replaced by the stored values.
void CabinetItem::Refresh()
{
    try {
        m_ingredient.reset();
        m_unit.reset();
        m_actualUnit.reset();
        m_location.reset();
        m_shoppingList.reset();
        Load(ID());
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Refresh"), error);
    }
}

// The history belongs to the ingredient, not to this row: an item whose IngredientID was changed
// shows the lines of the new ingredient. Null without an application, without a search or after an
// error.
TW3Lib::Results* CabinetItem::GetHistory()
{
    try {
        if (!m_application)
            return nullptr;
        std::unique_ptr<Search> search(m_application->NewSearch(
            twSearchCustom,
            QStringLiteral("SELECT * FROM search_cabinet_history WHERE ing_id = ") +
                QString::number(IngredientID()),
            false));
        if (!search)
            return nullptr;
        search->StartSearch(true, true);
        TW3Lib::Results* history = search->Results();
        // The rows outlive the search: the caller owns them.
        history->setParent(nullptr);
        return history;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetHistory"), error);
        return nullptr;
    }
}

// --- Columns ---

QVariant CabinetItem::Quantity() const
{
    // This is the form for display, in the number style the user chose, or decimal without an
    // application. Arithmetic in this class reads the raw column instead.
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    return basServer::FormatQuantity(rawValue(column("Quantity")), 2, system);
}

void CabinetItem::setQuantity(const QVariant& quantity)
{
    // A refused quantity leaves both columns and the kind of change as they were.
    if (!basServer::IsFiniteQuantity(quantity)) {
        writeFinite(column("Quantity"), quantity); // refused with a trace line
        return;
    }
    // One quantity fills two columns: Quantity keeps the text form and Total the number, so "1/2"
    // is stored beside 0.5. Code that writes one must write the other, since sameStock compares
    // just the number.
    store(column("Quantity"), basServer::QuantityForTextColumn(quantity));
    write(column("Total"), basServer::ParseQuantity(quantity, 2));
    // From here on a save can no longer add this change to a stock written by another program; see
    // takeStockOfFile.
    stockSetOutright();
}

void CabinetItem::setCost(double cost)
{
    // A number that is not finite is refused and does not count as a stock change.
    if (writeFinite(column("Cost"), cost))
        stockSetOutright();
}

void CabinetItem::setActualQuantity(double quantity)
{
    if (writeFinite(column("ActualQuantity"), quantity))
        stockSetOutright();
}

QString CabinetItem::Capacity()
{
    // A Null quantity is passed on as empty text. Errors give an empty result without a trace
    // line.
    try {
        const QVariant stored = rawValue(column("Quantity"));
        const QString quantity = Vb::isNull(stored) ? QString() : Vb::CStr(stored);
        return Unit()->Capacity(quantity, read<double>(column("Total")));
    } catch (const std::exception&) {
        return QString();
    }
}

double CabinetItem::Total() const
{
    // The column Total is the quantity as a number, unlike this method of the same name: 3 in the
    // column at a cost of 2.5 gives 7.5.
    return read<double>(column("Total")) * Cost();
}

bool CabinetItem::IsInShoppingList() const
{
    return ShoppingListID() > 0;
}

// --- Ids and related records ---

qint32 CabinetItem::IngredientID() const
{
    return longValue(column("IngredientID").columnName());
}

void CabinetItem::setIngredientID(qint32 id)
{
    writeId(column("IngredientID"), id);
}

qint32 CabinetItem::UnitID() const
{
    return longValue(column("UnitID").columnName());
}

void CabinetItem::setUnitID(qint32 id)
{
    // Compared before the write, while the row still has the old id. Setting the same unit again
    // leaves the kind of stock change alone, which changeStock relies on little but callers may
    // repeat freely.
    if (id != UnitID())
        stockSetOutright();
    writeId(column("UnitID"), id);
}

qint32 CabinetItem::ActualUnitID() const
{
    return longValue(column("ActualUnitID").columnName());
}

void CabinetItem::setActualUnitID(qint32 id)
{
    if (id != ActualUnitID())
        stockSetOutright();
    writeId(column("ActualUnitID"), id);
}

qint32 CabinetItem::LocationID() const
{
    return longValue(column("LocationID").columnName());
}

void CabinetItem::setLocationID(qint32 id)
{
    writeId(column("LocationID"), id);
}

qint32 CabinetItem::ShoppingListID() const
{
    return longValue(column("ShoppingListID").columnName());
}

void CabinetItem::setShoppingListID(qint32 id)
{
    writeId(column("ShoppingListID"), id);
}

void CabinetItem::takeStoredShoppingListID(qint32 id)
{
    // The id is already in the file, so taking it over must not make the item look edited; an item
    // that was changed before stays changed.
    const bool changed = m_changed;
    setShoppingListID(id);
    m_changed = changed;
}

void CabinetItem::writeId(const RecordColumn& idColumn, qint32 id)
{
    const QString name = idColumn.columnName();
    // The cached record goes only when the id differs, so writing the same id again keeps pointers
    // handed out earlier valid.
    if (longValue(name) != id)
        dropRelated(idColumn);
    writeColumn(name, id);
}

void CabinetItem::dropRelated(const RecordColumn& idColumn)
{
    // Columns are told apart by address, so idColumn has to be the very object column() returns; a
    // copy would match nothing and leave a stale record cached. A new related record needs its own
    // branch here.
    if (&idColumn == &column("IngredientID"))
        m_ingredient.reset();
    else if (&idColumn == &column("UnitID"))
        m_unit.reset();
    else if (&idColumn == &column("ActualUnitID"))
        m_actualUnit.reset();
    else if (&idColumn == &column("LocationID"))
        m_location.reset();
    else if (&idColumn == &column("ShoppingListID"))
        m_shoppingList.reset();
}

TW3Lib::Ingredient* CabinetItem::Ingredient()
{
    return cabinetRelated(m_ingredient, m_application, IngredientID());
}

void CabinetItem::setIngredient(TW3Lib::Ingredient* ingredient)
{
    try {
        // Only the id is taken from the record passed in; the next call of Ingredient() loads the
        // item's own one. Null sets the id to 0.
        const qint32 id = ingredient ? ingredient->ID() : 0;
        // The replaced ingredient keys the item until the pantry has saved it.
        if (m_ingredient && ingredient && m_ingredient->ID() != id)
            m_oldIngredientId = m_ingredient->ID();
        // Has to follow the lines above: it drops m_ingredient, from which the old id is read. An
        // ingredient that was not loaded yet leaves m_oldIngredientId as it is.
        setIngredientID(id);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Ingredient"), error);
    }
}

TW3Lib::Conversion* CabinetItem::Unit()
{
    return cabinetUnit(m_unit, m_application, UnitID());
}

void CabinetItem::setUnit(TW3Lib::Conversion* unit)
{
    // As with the ingredient, the id alone is kept and the caller's object stays the caller's.
    setUnitID(unit ? unit->ID() : 0);
}

TW3Lib::Conversion* CabinetItem::ActualUnit()
{
    return cabinetUnit(m_actualUnit, m_application, ActualUnitID());
}

void CabinetItem::setActualUnit(TW3Lib::Conversion* unit)
{
    setActualUnitID(unit ? unit->ID() : 0);
}

TW3Lib::Location* CabinetItem::Location()
{
    return cabinetRelated(m_location, m_application, LocationID());
}

void CabinetItem::setLocation(TW3Lib::Location* location)
{
    setLocationID(location ? location->ID() : 0);
}

TW3Lib::ShoppingList* CabinetItem::ShoppingList()
{
    return cabinetRelated(m_shoppingList, m_application, ShoppingListID());
}

// --- Stock ---

qint32 CabinetItem::Decrease(double& Quantity, qint32& UnitID, double Weight, qint32 ActualUnitID,
                             double& Cost)
{
    // Quantity, UnitID and Cost are also results: on success they come back as the new stock, its
    // unit and its cost, not as the amount taken. On failure they keep their values.
    return changeStock(-1, Quantity, UnitID, Weight, ActualUnitID, Cost);
}

qint32 CabinetItem::Increase(double& Quantity, qint32& UnitID, double Weight, qint32 ActualUnitID,
                             double& Cost)
{
    return changeStock(1, Quantity, UnitID, Weight, ActualUnitID, Cost);
}

qint32 CabinetItem::changeStock(int sign, double& Quantity, qint32& UnitID, double Weight,
                                qint32 ActualUnitID, double& Cost)
{
    // The sign picks the error code and the direction of all three sums. In the item's own units,
    // a stock of 5 with running quantity 500 and cost 10, decreased by 2 with weight 100 and cost
    // 1.5, becomes 3, 300 and 7.
    const qint32 failure = sign < 0 ? twErrCabinetNotDecreased : twErrCabinetNotIncreased;
    if (!std::isfinite(Quantity) || !std::isfinite(Weight) || !std::isfinite(Cost))
        return failure;
    try {
        double newQuantity = 0;
        double newRunning = 0;
        double newCost = 0;
        qint32 newUnit = UnitID;
        qint32 newActualUnit = ActualUnitID;
        // Both units must match; one that differs leads to the branch by measure. The parameters
        // hide the methods of the same name, hence this->.
        const bool inItsUnits = UnitID == this->UnitID() && ActualUnitID == this->ActualUnitID();
        const double quantityChange = sign * Quantity;
        const double runningChange = sign * Weight * Quantity;
        const double costChange = sign * Quantity * Cost;
        if (inItsUnits) {
            // The stored quantity, not its shown form: a fraction text reads as its value.
            const QVariant stored = rawValue(column("Quantity"));
            const double current = basServer::ParseQuantity(stored, 2);
            // A negative value whose text has no minus sign means the text could not be read as a
            // quantity, so nothing is computed from it. A truly negative stock, such as "-2", goes
            // on.
            if (current < 0 && !Vb::CStr(stored).trimmed().startsWith(QLatin1Char('-')))
                return failure;
            newQuantity = current + quantityChange;
            newRunning = ActualQuantity() + runningChange;
            newCost = this->Cost() + costChange;
        } else {
            // In other units the stock is restated in the measure's actual unit, and quantity and
            // running quantity become the same number. A running 500 in that unit, less 1 of a
            // measure weighing 250, leaves 250 for both.
            IngredientMeasure* measure = measureFor(UnitID, Weight, ActualUnitID, Cost);
            if (!measure)
                return failure;
            newRunning = runningIn(measure, ActualQuantity()) + sign * measure->Weight() * Quantity;
            newQuantity = newRunning;
            newCost = this->Cost() + sign * measure->Cost() * Quantity;
            newUnit = newActualUnit = measure->ActualUnitID();
        }
        // A stock beyond the largest number is refused as a NaN is.
        if (!std::isfinite(newQuantity) || !std::isfinite(newRunning) || !std::isfinite(newCost))
            return failure;
        // Reached after all checks, so the caller's variables are not left half changed. They are
        // filled for an estimate too, while the row is written just for a real change.
        Quantity = newQuantity;
        UnitID = newUnit;
        Cost = newCost;
        if (!m_estimateOnly) {
            // Read before the setters below, which mark the stock as set outright themselves.
            const StockChange before = m_stockChange;
            setQuantity(newQuantity);
            setActualQuantity(newRunning);
            setCost(newCost);
            setUnitID(newUnit);
            setActualUnitID(newActualUnit);
            // A change in the item's own units is kept as a change, so that a save adds it to
            // what another program stored meanwhile.
            if (inItsUnits && before != StockChange::Outright) {
                // Several changes add up: decreases of 2 and then 1 leave m_quantityChange at -3.
                // Once the stock was set outright it stays so until a save or load, because the
                // sums would no longer explain the whole difference.
                m_stockChange = StockChange::InItsUnits;
                m_quantityChange += quantityChange;
                m_runningChange += runningChange;
                m_costChange += costChange;
            }
            // A decrease leaves a letter, so the next Save writes a history line; an increase
            // leaves the letter as it is.
            if (sign < 0)
                m_historyStatus = QStringLiteral("M");
        }
        return twErrSuccess;
    } catch (const std::exception&) {
        return failure;
    }
}

IngredientMeasure* CabinetItem::measureFor(qint32 unitId, double weight, qint32 actualUnitId,
                                           double cost)
{
    // A measure the ingredient already has for the unit wins, and the weight and cost passed in
    // are then ignored.
    IngredientMeasures* measures = Ingredient()->Measures();
    if (IngredientMeasure* measure = measures->ItemByUnitID(unitId))
        return measure;
    // Looked up just to check that the actual unit exists and can be converted; the copy is
    // deleted on return.
    std::unique_ptr<QObject> actualUnit(
        m_application->GetItem(twItemType::Conversion, actualUnitId));
    auto* unit = qobject_cast<Conversion*>(actualUnit.get());
    if (!unit || unit->ID() <= 0 || !unit->IsConvertable())
        return nullptr;
    IngredientMeasure* measure = measures->Add(unitId, weight, actualUnitId, cost, false);
    if (measure && m_saveNewMeasure) {
        // The ingredient id is set before the save so that the stored measure belongs to this
        // ingredient. The flag is cleared afterwards, so one request stores one new measure.
        measure->setIngredientID(IngredientID());
        measure->Save();
        m_saveNewMeasure = false;
    }
    return measure;
}

double CabinetItem::runningIn(IngredientMeasure* measure, double running)
{
    // Equal units need no factor and no unit record. Otherwise the running quantity is multiplied
    // by the factor from the item's actual unit to the measure's: 2 at a factor of 1000 becomes
    // 2000.
    if (measure->ActualUnitID() == ActualUnitID())
        return running;
    return running * measure->ActualUnit()->GetFactor(ActualUnitID(), measure->ActualUnitID());
}

bool CabinetItem::IsBelowMinimumLevel()
{
    // True at the minimum as well as below it. With a minimum of 2 and a measure weight of 250 the
    // limit is 500, so a running quantity of exactly 500 counts. Without a minimum unit, an actual
    // unit or a measure for the minimum unit the answer is false.
    try {
        TW3Lib::Ingredient* ingredient = Ingredient();
        const qint32 minimumUnit = ingredient->MinimumUnitID();
        if (minimumUnit <= 0 || ActualUnitID() <= 0)
            return false;
        IngredientMeasure* measure = ingredient->Measures()->ItemByUnitID(minimumUnit);
        if (!measure)
            return false;
        const double running = runningIn(measure, basServer::ParseQuantity(ActualQuantity(), 2));
        const double minimum = basServer::ParseQuantity(ingredient->MinimumQuantity(), 2);
        // The minimum counts minimum units; the measure gives their weight in its actual unit.
        return running <= minimum * measure->Weight();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("IsBelowMinimumLevel"), error);
        return false;
    }
}

// --- Storage ---

bool CabinetItem::Save()
{
    try {
        // An unchanged item is a success without any statement, and its history letter stays
        // unwritten.
        if (!m_changed)
            return true;
        // Settled before the write, because the change notice afterwards has to tell a new row
        // from a changed one.
        const bool inserted = ID() <= 0;
        // Must precede the write, which would overwrite what another program stored. If it throws,
        // the row is not written, Save gives false and the item stays changed.
        if (!inserted)
            takeStockOfFile();
        bool saved = database()->Save(tableName(), m_row.get(), false);
        if (saved) {
            // The row now equals the file, so it becomes the base for the next comparison and the
            // kept changes, being stored, start again at zero. After a rollback restoreState puts
            // the earlier values back.
            m_stockAsRead = storedStockInRow();
            m_stockChange = StockChange::None;
            m_quantityChange = m_runningChange = m_costChange = 0;
            recordChange(inserted ? RowChange::Added : RowChange::Changed);
            giveIngredientDefaults();
            // Worked out before the history is saved, which clears the letter. A flagged deletion
            // gets no reminder.
            const bool letterWanted =
                !m_historyStatus.isEmpty() && m_historyStatus != QLatin1String("D");
            if (letterWanted && m_application->Options()->PerishableCalendar() &&
                (cabinetDateOf(DateExpires()).isValid() || Ingredient()->IsPerishable()))
                putExpiryReminder();
            if (!m_historyStatus.isEmpty()) {
                // A history line that cannot be stored makes the whole save fail, so the pantry
                // rolls the row back with it. The letter is cleared either way and returns through
                // restoreState.
                saved = SaveCabinetHistory();
                m_historyStatus.clear();
            }
        }
        // Also raised when a step above gave false, but not after an exception.
        announceStock();
        // A failed save stays changed; the pantry restores the rest after its rollback.
        if (saved)
            m_changed = false;
        return saved;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

namespace {

// Stock columns compared as numbers: the file and the row may hold one value in two types.
bool sameStock(const QVariantList& one, const QVariantList& other)
{
    // Lists of different length differ, as when the item holds no snapshot yet.
    if (one.size() != other.size())
        return false;
    // Starts at 1 to pass over the quantity text; its number is in the next column. A file with
    // "1/2" and a row with 0.5 thus count as the same stock.
    for (qsizetype at = 1; at < one.size(); ++at) {
        if (one.at(at).toDouble() != other.at(at).toDouble())
            return false;
    }
    return true;
}

} // namespace

QVariantList CabinetItem::storedStockInRow() const
{
    // The order is shared with the SELECT in storedStockInFile and the positions used in
    // takeStockOfFile: quantity, its number, unit, running quantity, actual unit, cost. Change all
    // three together.
    return {rawValue(column("Quantity")),
            rawValue(column("Total")),
            UnitID(),
            ActualQuantity(),
            ActualUnitID(),
            Cost()};
}

QVariantList CabinetItem::storedStockInFile()
{
    KvADO::Database* db = database();
    OpenRows rows(db,
                  db->OpenRecordset(QStringLiteral("SELECT qty, qty_dec, unit_id, run_qty, "
                                                   "run_unit_id, cost FROM cabinet WHERE id = ?"),
                                    QVariantList{ID()}));
    // An empty list tells the caller that the row is gone or could not be opened.
    if (!rows || rows->isEOF())
        return {};
    QVariantList stock;
    // The fields are counted from 1, while the list built here is counted from 0: field 3, the
    // unit, lands at position 2.
    for (int position = 1; position <= 6; ++position)
        stock.append(basServer::NzVariant(rows->Fields()->Item(position)->Value()));
    return stock;
}

// Runs inside the pantry's transaction, which holds the write lock from its start: nothing can
// change the row between this read and the write.
void CabinetItem::takeStockOfFile()
{
    const QVariantList file = storedStockInFile();
    // Without a stored row, or with one still as it was read, the values in the item stand and are
    // written.
    if (file.isEmpty() || sameStock(file, m_stockAsRead))
        return;
    // The kept changes are counted in the item's units and can be added only to a stock in the
    // same ones.
    const bool sameUnits = file.at(2).toInt() == UnitID() && file.at(4).toInt() == ActualUnitID();
    switch (m_stockChange) {
    // The stock was not touched here, so the file's stock is taken whole and a save of, say, a new
    // location does not undo it. The columns are written directly, since the setters would mark
    // the stock as set outright.
    case StockChange::None:
        store(column("Quantity"), file.at(0));
        store(column("Total"), file.at(1).toDouble());
        writeId(column("UnitID"), file.at(2).toInt());
        store(column("ActualQuantity"), file.at(3).toDouble());
        writeId(column("ActualUnitID"), file.at(4).toInt());
        store(column("Cost"), file.at(5).toDouble());
        return;
    // Read as 10 and decreased by 2, with 7 in the file by now, the stock becomes 5. The sum
    // starts from the file and not from the row, so a repeated save does not count the change
    // twice.
    case StockChange::InItsUnits:
        if (sameUnits) {
            writeStock(basServer::ParseQuantity(file.at(0), 2) + m_quantityChange,
                       file.at(3).toDouble() + m_runningChange,
                       file.at(5).toDouble() + m_costChange);
            return;
        }
        break;
    // A value set outright does not say how much was added or taken, so there is nothing to merge.
    case StockChange::Outright:
        break;
    }
    throw KvError(3197, className(),
                  QStringLiteral("Another program changed the stock of this pantry item since it "
                                 "was read: read it again and make the change anew."));
}

void CabinetItem::writeStock(double quantity, double running, double cost)
{
    // The setters would turn the change into one set outright, and a save repeated after a failure
    // could then no longer add it to the file.
    const StockChange kept = m_stockChange;
    setQuantity(quantity);
    setActualQuantity(running);
    setCost(cost);
    m_stockChange = kept;
}

void CabinetItem::giveIngredientDefaults()
{
    TW3Lib::Ingredient* ingredient = Ingredient();
    // No ingredient record, nothing to give defaults to.
    if (ingredient->ID() <= 0)
        return;
    bool given = ingredient->TakeMissingLevels(UnitID(), rawValue(column("Quantity")));
    // A location the ingredient already has is left alone.
    if (ingredient->LocationID() == 0 && LocationID() > 0) {
        ingredient->setLocationID(LocationID());
        given = true;
    }
    // The ingredient is stored only if it took something over.
    if (given)
        ingredient->Save();
}

// One open reminder per ingredient: a later save moves it instead of adding another.
void CabinetItem::putExpiryReminder()
{
    TW3Lib::Ingredient* ingredient = Ingredient();
    QDate entryDate = cabinetDateOf(DateExpires());
    if (entryDate.isValid()) {
        // The reminder falls on the day before the expiry date: expiring on the 10th, it is
        // entered for the 9th.
        entryDate = entryDate.addDays(-1);
    } else {
        // Without an expiry date the day follows from the purchase; without either date there is
        // no reminder.
        const QDate purchased = cabinetDateOf(DatePurchased());
        if (!purchased.isValid())
            return;
        const qint32 life = ingredient->Life();
        // The day of purchase counts as the first: bought on the 1st with a life of 5, the entry
        // is for the 5th. A life of 0 gives the day of purchase itself.
        entryDate = purchased.addDays(life > 0 ? life - 1 : life);
    }
    // Stays 0 when no open entry exists, and a new one is made below. With several open entries
    // the lowest id is taken. The inner block ends the query before the entry is loaded and saved.
    qint32 openId = 0;
    {
        KvADO::Database* db = database();
        OpenRows open(
            db,
            db->OpenRecordset(
                QStringLiteral("SELECT id FROM calendar WHERE parent_table = 'ingredients' AND "
                               "parent_id = ? AND completed_yn = 0 AND deleted_yn = 0 ORDER BY id"),
                QVariantList{ingredient->ID()}));
        if (open && !open->isEOF())
            openId = Vb::CLng(open->Fields()->Item(QStringLiteral("id"))->Value());
    }
    // Either way the record is owned here and deleted on return.
    std::unique_ptr<QObject> made(openId > 0 ? m_application->GetItem(twItemType::Calendar, openId)
                                             : m_application->CreateItem(twItemType::Calendar));
    auto* entry = qobject_cast<Calendar*>(made.get());
    if (!entry)
        return;
    entry->setName(ingredient->Name());
    entry->setParentTable(QStringLiteral("ingredients"));
    entry->setParentID(ingredient->ID());
    entry->setEntryDate(QDateTime(entryDate, QTime(0, 0)));
    // Inside the pantry's transaction; a reminder that cannot be stored fails nothing else.
    entry->setUseTransaction(false);
    entry->Save();
}

// The pantry list follows the row once the pantry's transaction commits.
void CabinetItem::recordChange(RowChange::Kind kind)
{
    // Without a feed for this database there is nobody to tell, and the save goes on.
    if (ChangeFeed* feed = ChangeFeed::of(database()))
        feed->record(RowChange{tableName(), QStringLiteral("search_cabinet"), ID(), kind, nullptr});
}

void CabinetItem::announceStock()
{
    // The event is raised on the ingredient, since the property that changes is its own. An item
    // without an ingredient raises nothing.
    if (IngredientID() > 0)
        Ingredient()->EventRaise(QStringLiteral("PropertyChange"), QStringLiteral("IsInCabinet"));
}

bool CabinetItem::Delete()
{
    try {
        // An item that was not stored has no row to delete and gives false.
        if (ID() <= 0)
            return false;
        bool deleted = database()->Delete(tableName(), ID(), false);
        if (deleted)
            recordChange(RowChange::Removed);
        // The history line follows the deletion and needs the values still held in memory. If it
        // fails, Delete gives false although the row was deleted, so the pantry has to roll back.
        if (deleted && !m_historyStatus.isEmpty()) {
            deleted = SaveCabinetHistory();
            m_historyStatus.clear();
        }
        announceStock();
        m_toDelete = true;
        return deleted;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return false;
    }
}

bool CabinetItem::SaveCabinetHistory()
{
    try {
        // The line records the quantity in its displayed form, and qty_dec is parsed from that
        // same form, so the two agree with each other even where the display rounds.
        const QVariant shown = Quantity();
        // The id is set to 0 for each line because the column set is reused: the id of the line
        // before would otherwise remain in it.
        const auto set = [this](const char* column, const QVariant& value) {
            m_history->Item(QString::fromLatin1(column))->setValue(value);
        };
        set("id", 0);
        set("ing_id", IngredientID());
        set("qty", shown);
        set("qty_dec", basServer::ParseQuantity(shown, 2));
        set("unit_id", UnitID());
        set("cost", Cost());
        set("date_purchased", DatePurchased());
        set("date_expires", DateExpires());
        set("run_unit_id", ActualUnitID());
        set("run_qty", ActualQuantity());
        set("status", m_historyStatus);
        // On failure the letter is kept here, but Save and Delete clear it themselves.
        if (!database()->Save(QStringLiteral("cabinet_history"), m_history.get(), false))
            return false;
        m_historyStatus.clear();
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveCabinetHistory"), error);
        return false;
    }
}

void CabinetItem::MarkSaved()
{
    // From now on the current ingredient is the one that keys the item. To be called once the save
    // is final, as the old key is lost.
    m_oldIngredientId = IngredientID();
    m_changed = false;
}

QVariantList CabinetItem::savedState() const
{
    // Seven values in the order restoreState reads them; a new field has to be added in both and
    // in the size check there. The snapshot is wrapped in a QVariant so that it stays one entry.
    return {m_historyStatus,    m_oldIngredientId, QVariant(m_stockAsRead),
            int(m_stockChange), m_quantityChange,  m_runningChange,
            m_costChange};
}

void CabinetItem::restoreState(const QVariantList& state)
{
    // A list of another length is ignored and the item keeps its present marks.
    if (state.size() != 7)
        return;
    m_historyStatus = state.at(0).toString();
    m_oldIngredientId = state.at(1).toInt();
    // A rolled-back write never happened: the stock as read and the item's own change stay
    // what the next save compares and adds.
    m_stockAsRead = state.at(2).toList();
    m_stockChange = static_cast<StockChange>(state.at(3).toInt());
    m_quantityChange = state.at(4).toDouble();
    m_runningChange = state.at(5).toDouble();
    m_costChange = state.at(6).toDouble();
    // The ingredient's pantry defaults went with the rollback; read them again.
    m_ingredient.reset();
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
