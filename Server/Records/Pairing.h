#pragma once

#include "ChildRecord.h"

#include <QPointer>

namespace TW3Lib {

// What a pairing names.
enum twPairingType {
    twPairingNone = 0,
    twPairingVarietal = 1,
    twPairingWine = 2,
};

namespace PairingColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"type", "PairingType", Long, Silent},
    {"varietal_id", "VarietalID", Long, Silent},
    {"wine_id", "WineID", Long, Silent},
};
} // namespace PairingColumns

// One wine suggested for a category of food or an ingredient: a grape varietal or a wine. A
// row of "categories_pairings" or "ingredients_pairings", whichever its collection serves.
class Pairing : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 PairingType READ PairingType WRITE setPairingType)
    Q_PROPERTY(QObject* Item READ Item STORED false)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)

public:
    RECORD_COLUMNS(PairingColumns::table)

    explicit Pairing(const QString& table = QString(), QObject* parent = nullptr);

    int Class() const override { return twPairing; }

    RECORD_COLUMN(qint32, PairingType, setPairingType)
    // The varietal or wine named (owned by the pairing); none for any other type.
    QObject* Item();
    // The varietal id of a varietal pairing, the wine id of a wine pairing, else 0.
    qint32 ItemID() const;

    // Library-internal.
    QString PairingTable() const { return m_table; }
    RECORD_COLUMN(qint32, VarietalID, setVarietalID)
    RECORD_COLUMN(qint32, WineID, setWineID)

    // The owner column of a pairing table; empty for any other table.
    static QString ownerColumn(const QString& table);

protected:
    QString tableName() const override { return m_table; }
    QString parentColumn() const override { return ownerColumn(m_table); }

private:
    QString m_table;
    QPointer<QObject> m_varietal;
    QPointer<QObject> m_wine;
};

} // namespace TW3Lib
