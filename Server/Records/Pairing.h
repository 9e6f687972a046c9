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

// One wine suggested for a category of food or an ingredient: a grape varietal or a wine. A
// row of "categories_pairings" or "ingredients_pairings", whichever its collection serves.
class Pairing : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 PairingType READ PairingType WRITE setPairingType)
    Q_PROPERTY(QObject* Item READ Item)
    Q_PROPERTY(qint32 ItemID READ ItemID)

public:
    explicit Pairing(const QString& table = QString(), QObject* parent = nullptr);

    int Class() const override { return twPairing; }

    qint32 PairingType() const;
    void setPairingType(qint32 type);
    // The varietal or wine named (owned by the pairing); none for any other type.
    QObject* Item();
    // The varietal id of a varietal pairing, the wine id of a wine pairing, else 0.
    qint32 ItemID() const;

    // Library-internal.
    QString PairingTable() const { return m_table; }
    qint32 VarietalID() const;
    void setVarietalID(qint32 id);
    qint32 WineID() const;
    void setWineID(qint32 id);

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
