#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// The pantry stock of one ingredient (a row of "cabinet"): the quantity in the unit it was
// bought in, the same stock as a running quantity in a measuring unit, its cost, dates and
// place. Every saved change writes a row of "cabinet_history" marked with a letter: "A" added,
// "C" changed, "D" removed, "M" used by a meal plan, "R" restocked.
class CabinetItem : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QVariant DatePurchased READ DatePurchased WRITE setDatePurchased)
    Q_PROPERTY(QVariant DateExpires READ DateExpires WRITE setDateExpires)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(double ActualQuantity READ ActualQuantity WRITE setActualQuantity)
    Q_PROPERTY(double Total READ Total)
    Q_PROPERTY(bool IsInShoppingList READ IsInShoppingList)

public:
    explicit CabinetItem(QObject* parent = nullptr);

    int Class() const override { return twCabinetItem; }

    QVariant DatePurchased() const;
    void setDatePurchased(const QVariant& date);
    QVariant DateExpires() const;
    void setDateExpires(const QVariant& date);
    double Cost() const;
    void setCost(double cost);
    // The stored quantity in the user's quantity system.
    QVariant Quantity() const;
    void setQuantity(const QVariant& quantity);
    double ActualQuantity() const;
    void setActualQuantity(double quantity);
    double Total() const;
    bool IsInShoppingList() const;

    // Takes a quantity of a unit out of the stock (Increase puts it in): Quantity, UnitID and
    // Cost come back as the item's new quantity, unit and cost. Stock may go below zero.
    // Only the item's own unit and running unit are handled so far: another unit needs the
    // ingredient's measures, and gives -80 (-81) with nothing changed.
    qint32 Decrease(double& Quantity, qint32& UnitID, double Weight, qint32 ActualUnitID,
                    double& Cost);
    qint32 Increase(double& Quantity, qint32& UnitID, double Weight, qint32 ActualUnitID,
                    double& Cost);

    // Library-internal.
    void Init(TW3Lib::Application* application) override;
    bool Load(qint32 ID) override;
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
    qint32 changeStock(int sign, double& Quantity, qint32& UnitID, double Weight,
                       qint32 ActualUnitID, double& Cost);
    void writeId(const QString& column, qint32 id);

    std::unique_ptr<KvADO::Fields> m_history;
    QString m_historyStatus;
    qint32 m_oldIngredientId = 0;
    bool m_estimateOnly = false;
    bool m_saveNewMeasure = false;
};

} // namespace TW3Lib
