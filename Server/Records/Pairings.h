#pragma once

#include "Pairing.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The wine pairings of one category or ingredient. Add and Remove write nothing: the owner
// stores the collection inside its own save.
class Pairings : public RecordCollection<Pairing>
{
    Q_OBJECT

public:
    explicit Pairings(QObject* parent = nullptr);

    int Class() const override { return twPairings; }

    // The pairing of that type and item, made and added (under Key, else "P" and a new GUID)
    // when the collection holds none; none when Key is taken.
    Q_INVOKABLE QObject* Add(qint32 PairingType, qint32 ItemID, const QString& Key = QString());

    // Library-internal set-up, in this order, then Load().
    void setPairingTable(const QString& table) { m_table = table; }
    QString PairingTable() const { return m_table; }
    void setOwnerID(qint32 id) { m_ownerId = id; }
    qint32 OwnerID() const { return m_ownerId; }
    // Appends the owner's stored pairings; a table that is no pairing table loads nothing.
    bool Load();
    // Every pairing is written at every save, changed or not.
    bool Save(qint32 ParentID) override;
    // 1-based position of the first pairing of that type and item, flagged ones included.
    int IndexOfItem(qint32 PairingType, qint32 ItemID) const;

protected:
    TW3Lib::ChildRecord* createItem() const override { return new Pairing(m_table); }
    QString loadStatement() const override;
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;

private:
    QString m_table;
    qint32 m_ownerId = 0;
};

} // namespace TW3Lib
