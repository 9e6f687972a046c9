#pragma once

#include "ChildRecord.h"
#include "RowChange.h"

#include <QPointer>
#include <memory>

namespace TW3Lib {

class Conversion;
class Ingredient;
class IngredientMeasure;
class Location;
class Results;
class ShoppingList;

namespace CabinetItemColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"date_purchased", "DatePurchased", Variant, Silent},
    {"date_expires", "DateExpires", Variant, Silent},
    {"cost", "Cost", Double, Silent},
    {"run_qty", "ActualQuantity", Double, Silent},
    {"qty", "Quantity", Variant, Silent},
    {"qty_dec", "Total", Double, Silent},
    {"ing_id", "IngredientID", Long, Silent},
    {"unit_id", "UnitID", Long, Silent},
    {"run_unit_id", "ActualUnitID", Long, Silent},
    {"location_id", "LocationID", Long, Silent},
    {"shop_id", "ShoppingListID", Long, Silent},
};
} // namespace CabinetItemColumns

// The pantry stock of one ingredient (a row of "cabinet"): the quantity in the unit it was
// bought in, the same stock as a running quantity in a measuring unit (the actual unit), its
// cost, dates and place. Every saved change writes a row of "cabinet_history" marked with a
// letter: "A" added, "C" changed, "D" removed, "M" used by a meal plan, "R" restocked.
class CabinetItem : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QVariant DatePurchased READ DatePurchased WRITE setDatePurchased)
    Q_PROPERTY(QVariant DateExpires READ DateExpires WRITE setDateExpires)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(double Total READ Total STORED false)
    Q_PROPERTY(double ActualQuantity READ ActualQuantity WRITE setActualQuantity)
    Q_PROPERTY(TW3Lib::Ingredient* Ingredient READ Ingredient WRITE setIngredient STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_PROPERTY(TW3Lib::Conversion* ActualUnit READ ActualUnit WRITE setActualUnit STORED false)
    Q_PROPERTY(TW3Lib::Location* Location READ Location WRITE setLocation STORED false)
    Q_PROPERTY(TW3Lib::ShoppingList* ShoppingList READ ShoppingList STORED false)
    Q_PROPERTY(bool IsInShoppingList READ IsInShoppingList STORED false)
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("Ingredient.h")
    Q_MOC_INCLUDE("Location.h")
    Q_MOC_INCLUDE("ShoppingList.h")

public:
    RECORD_COLUMNS(CabinetItemColumns::table)

    explicit CabinetItem(QObject* parent = nullptr);
    ~CabinetItem() override;

    int Class() const override { return twCabinetItem; }

    // True when the running stock is at or below the ingredient's minimum level (the
    // minimum taken in the actual unit of the minimum unit's measure).
    Q_INVOKABLE bool IsBelowMinimumLevel();
    // Drops the related objects and reads the row again.
    Q_INVOKABLE void Refresh();
    // The history rows of the item's ingredient; the caller owns them. None on a failure.
    Q_INVOKABLE TW3Lib::Results* GetHistory();

    RECORD_COLUMN(QVariant, DatePurchased, setDatePurchased)
    RECORD_COLUMN(QVariant, DateExpires, setDateExpires)
    RECORD_COLUMN_READ(double, Cost)
    void setCost(double cost);
    // The stored quantity in the user's quantity system.
    QVariant Quantity() const;
    void setQuantity(const QVariant& quantity);
    // The stored quantity as entered with the unit's abbreviation (1 or less) or plural.
    QString Capacity();
    double Total() const;
    RECORD_COLUMN_READ(double, ActualQuantity)
    void setActualQuantity(double quantity);
    bool IsInShoppingList() const;
    // The list id the table already holds for the item: the cached item follows it without
    // being marked changed, so no later save writes it again.
    void takeStoredShoppingListID(qint32 id);

    // The related records, read on first use; an empty record (id 0) when none is set, never
    // none. The item owns them. A let stores the given record's id (0 for none); the record
    // itself stays the caller's.
    TW3Lib::Ingredient* Ingredient();
    void setIngredient(TW3Lib::Ingredient* ingredient);
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* unit);
    TW3Lib::Conversion* ActualUnit();
    void setActualUnit(TW3Lib::Conversion* unit);
    TW3Lib::Location* Location();
    void setLocation(TW3Lib::Location* location);
    TW3Lib::ShoppingList* ShoppingList();

    // Takes a quantity of a unit out of the stock (Increase puts it in). Quantity is in
    // UnitID; Weight is the weight of one UnitID in ActualUnitID and Cost the cost of one
    // UnitID. Quantity, UnitID and Cost come back as the item's new quantity, unit and cost.
    // Another unit than the item's goes through the ingredient's measure of that unit (made
    // when missing and the actual unit converts). Stock may go below zero; nothing is saved.
    // -80 (-81) with nothing changed when the stock cannot take the unit.
    Q_INVOKABLE qint32 Decrease(double& Quantity, qint32& UnitID, double Weight,
                                qint32 ActualUnitID, double& Cost);
    Q_INVOKABLE qint32 Increase(double& Quantity, qint32& UnitID, double Weight,
                                qint32 ActualUnitID, double& Cost);

    // Library-internal.
    void Init(TW3Lib::Application* application) override;
    bool Load(qint32 ID) override;
    // The same from a row of "cabinet" that the pantry's load already read whole.
    bool LoadFrom(const KvADO::Fields& stored) override;
    // Stores a changed row (in the pantry's transaction), the ingredient's pantry defaults,
    // the expiry reminder and the pending history row. Another program may have changed the
    // stored stock since it was read: Increase and Decrease in the item's units are then added
    // to what the file holds now, an item whose stock was not touched takes the file's, and a
    // stock set outright is refused (false, nothing written), as it would undo that change.
    bool Save() override;
    bool Delete() override;
    bool SaveCabinetHistory();
    // The current ingredient becomes the previous one, and the item is unchanged.
    void MarkSaved();
    qint32 IngredientID() const;
    void setIngredientID(qint32 id);
    qint32 OldIngredientID() const { return m_oldIngredientId; }
    qint32 UnitID() const;
    void setUnitID(qint32 id);
    qint32 ActualUnitID() const;
    void setActualUnitID(qint32 id);
    qint32 LocationID() const;
    void setLocationID(qint32 id);
    qint32 ShoppingListID() const;
    void setShoppingListID(qint32 id);
    QString HistoryStatus() const { return m_historyStatus; }
    void setHistoryStatus(const QString& status) { m_historyStatus = status; }
    void setEstimateOnly(bool estimateOnly) { m_estimateOnly = estimateOnly; }
    void setSaveNewMeasure(bool saveNewMeasure) { m_saveNewMeasure = saveNewMeasure; }

    QVariantList savedState() const override;
    void restoreState(const QVariantList& state) override;

protected:
    QString tableName() const override { return QStringLiteral("cabinet"); }

private:
    // How the item's stock changed since it was read or stored.
    enum class StockChange { None, InItsUnits, Outright };
    // The stock columns as the file holds them: qty, qty_dec, unit_id, run_qty, run_unit_id,
    // cost.
    QVariantList storedStockInRow() const;
    QVariantList storedStockInFile();
    // The file's stock now, with this item's own change added to it when it can be.
    void takeStockOfFile();
    void writeStock(double quantity, double running, double cost);
    void stockSetOutright() { m_stockChange = StockChange::Outright; }
    // Reads the row as readRow does, then brings the stock to the user's measure system.
    template <class ReadRow> bool loadedBy(ReadRow readRow);
    qint32 changeStock(int sign, double& Quantity, qint32& UnitID, double Weight,
                       qint32 ActualUnitID, double& Cost);
    // The ingredient's measure of a unit; made (and saved at once when asked) when missing
    // and the actual unit converts. None when the stock cannot take the unit.
    TW3Lib::IngredientMeasure* measureFor(qint32 unitId, double weight, qint32 actualUnitId,
                                          double cost);
    // The running stock brought into the actual unit of a measure.
    double runningIn(TW3Lib::IngredientMeasure* measure, double running);
    void writeId(const TW3Lib::RecordColumn& idColumn, qint32 id);
    void dropRelated(const TW3Lib::RecordColumn& idColumn);
    void giveIngredientDefaults();
    void putExpiryReminder();
    void announceStock();
    void recordChange(TW3Lib::RowChange::Kind kind);

    QVariantList m_stockAsRead;
    StockChange m_stockChange = StockChange::None;
    double m_quantityChange = 0;
    double m_runningChange = 0;
    double m_costChange = 0;
    std::unique_ptr<KvADO::Fields> m_history;
    QString m_historyStatus;
    qint32 m_oldIngredientId = 0;
    bool m_estimateOnly = false;
    bool m_saveNewMeasure = false;
    std::unique_ptr<TW3Lib::Ingredient> m_ingredient;
    std::unique_ptr<TW3Lib::Conversion> m_unit;
    std::unique_ptr<TW3Lib::Conversion> m_actualUnit;
    std::unique_ptr<TW3Lib::Location> m_location;
    std::unique_ptr<TW3Lib::ShoppingList> m_shoppingList;
};

} // namespace TW3Lib
