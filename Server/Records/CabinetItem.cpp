#include "CabinetItem.h"

#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Fields.h"
#include "KvError.h"
#include "Options.h"
#include "Variant.h"
#include "basServer.h"

namespace TW3Lib {

CabinetItem::CabinetItem(QObject* parent) : ChildRecord(parent) {}

void CabinetItem::Init(TW3Lib::Application* application)
{
    ChildRecord::Init(application);
    KvADO::Fields* history = database()->GetStructure(QStringLiteral("cabinet_history"));
    if (!history)
        throw KvError(91, className(),
                      QStringLiteral("Object variable or With block variable not set"));
    m_history.reset(history);
}

bool CabinetItem::Load(qint32 ID)
{
    try {
        if (!loadRow(ID))
            return false;
        // The stock shows in the user's measure system; the converted values reach the
        // database only with a later change.
        if (UnitID() > 0) {
            QVariant quantity = value(QStringLiteral("qty"));
            qint32 unit = UnitID();
            Conversion conversion;
            conversion.Init(m_application);
            if (conversion.Load(UnitID()) == twRecordSuccess)
                conversion.ConvertToDefault(quantity, unit, false);
            setQuantity(quantity);
            setUnitID(unit);
        }
        m_changed = false;
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        return false;
    }
}

QVariant CabinetItem::DatePurchased() const
{
    return value(QStringLiteral("date_purchased"));
}

void CabinetItem::setDatePurchased(const QVariant& date)
{
    writeColumn(QStringLiteral("date_purchased"), date);
}

QVariant CabinetItem::DateExpires() const
{
    return value(QStringLiteral("date_expires"));
}

void CabinetItem::setDateExpires(const QVariant& date)
{
    writeColumn(QStringLiteral("date_expires"), date);
}

double CabinetItem::Cost() const
{
    return doubleValue(QStringLiteral("cost"));
}

void CabinetItem::setCost(double cost)
{
    writeColumn(QStringLiteral("cost"), cost);
}

QVariant CabinetItem::Quantity() const
{
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    return basServer::FormatQuantity(value(QStringLiteral("qty")), 2, system);
}

void CabinetItem::setQuantity(const QVariant& quantity)
{
    storeValue(QStringLiteral("qty"), quantity);
    writeColumn(QStringLiteral("qty_dec"), basServer::ParseQuantity(quantity, 2));
}

double CabinetItem::ActualQuantity() const
{
    return doubleValue(QStringLiteral("run_qty"));
}

void CabinetItem::setActualQuantity(double quantity)
{
    writeColumn(QStringLiteral("run_qty"), quantity);
}

double CabinetItem::Total() const
{
    return doubleValue(QStringLiteral("qty_dec")) * Cost();
}

bool CabinetItem::IsInShoppingList() const
{
    return ShoppingListID() > 0;
}

qint32 CabinetItem::IngredientID() const
{
    return longValue(QStringLiteral("ing_id"));
}

void CabinetItem::setIngredientID(qint32 id)
{
    writeId(QStringLiteral("ing_id"), id);
}

qint32 CabinetItem::UnitID() const
{
    return longValue(QStringLiteral("unit_id"));
}

void CabinetItem::setUnitID(qint32 id)
{
    writeId(QStringLiteral("unit_id"), id);
}

qint32 CabinetItem::ActualUnitID() const
{
    return longValue(QStringLiteral("run_unit_id"));
}

void CabinetItem::setActualUnitID(qint32 id)
{
    writeId(QStringLiteral("run_unit_id"), id);
}

qint32 CabinetItem::LocationID() const
{
    return longValue(QStringLiteral("location_id"));
}

void CabinetItem::setLocationID(qint32 id)
{
    writeId(QStringLiteral("location_id"), id);
}

qint32 CabinetItem::ShoppingListID() const
{
    return longValue(QStringLiteral("shop_id"));
}

void CabinetItem::setShoppingListID(qint32 id)
{
    writeId(QStringLiteral("shop_id"), id);
}

void CabinetItem::writeId(const QString& column, qint32 id)
{
    writeColumn(column, id);
}

qint32 CabinetItem::Decrease(double& Quantity, qint32& UnitID, double Weight, qint32 ActualUnitID,
                             double& Cost)
{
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
    const qint32 failure = sign < 0 ? twErrCabinetNotDecreased : twErrCabinetNotIncreased;
    try {
        if (UnitID != this->UnitID() || ActualUnitID != this->ActualUnitID())
            return failure;
        // The shown quantity must be a plain number (a fraction text is not).
        const double newQuantity = Vb::CDbl(this->Quantity()) + sign * Quantity;
        const double newRunning = ActualQuantity() + sign * Weight * Quantity;
        const double newCost = this->Cost() + sign * Quantity * Cost;
        Quantity = newQuantity;
        Cost = newCost;
        if (!m_estimateOnly) {
            setQuantity(newQuantity);
            setActualQuantity(newRunning);
            setCost(newCost);
            setUnitID(UnitID);
            setActualUnitID(ActualUnitID);
            if (sign < 0)
                m_historyStatus = QStringLiteral("M");
        }
        return twErrSuccess;
    } catch (const std::exception&) {
        return failure;
    }
}

bool CabinetItem::Save()
{
    try {
        if (!m_changed)
            return true;
        bool saved = database()->Save(tableName(), m_row.get(), false);
        if (saved && !m_historyStatus.isEmpty()) {
            saved = SaveCabinetHistory();
            m_historyStatus.clear();
        }
        m_changed = false;
        return saved;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

bool CabinetItem::Delete()
{
    try {
        if (ID() <= 0)
            return false;
        bool deleted = database()->Delete(tableName(), ID(), false);
        if (deleted && !m_historyStatus.isEmpty()) {
            deleted = SaveCabinetHistory();
            m_historyStatus.clear();
        }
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
        const QVariant shown = Quantity();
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
    m_oldIngredientId = IngredientID();
    m_changed = false;
}

QVariantList CabinetItem::savedState() const
{
    return {m_historyStatus, m_oldIngredientId};
}

void CabinetItem::restoreState(const QVariantList& state)
{
    if (state.size() != 2)
        return;
    m_historyStatus = state.at(0).toString();
    m_oldIngredientId = state.at(1).toInt();
}

} // namespace TW3Lib
