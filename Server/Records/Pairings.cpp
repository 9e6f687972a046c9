/*
 * Keeps the pairings of one owner in memory and moves them to and from a pairing table. The table
 * name and owner id must be set before Load, since both shape the query, and Add copies them into
 * new pairings. Load, Save and Add trace exceptions and report failure through their result.
 */
#include "Pairings.h"

#include "Application.h"

#include "basServer.h"

namespace TW3Lib {

Pairings::Pairings(QObject* parent) : RecordCollection<Pairing>(parent) {}

QString Pairings::loadStatement() const
{
    // A table name cannot be a bound parameter, so it is joined into the text; the owner id is
    // bound.
    return QStringLiteral("SELECT id FROM ") + m_table + QStringLiteral(" WHERE ") +
           Pairing::ownerColumn(m_table) + QStringLiteral(" = ?");
}

QString Pairings::keyOfLoaded(TW3Lib::ChildRecord*) const
{
    return QStringLiteral("P") + basServer::NewGuidText();
}

bool Pairings::Load()
{
    // Only the two pairing tables are read; their names are our own, never a caller's text.
    if (Pairing::ownerColumn(m_table).isEmpty())
        return true;
    try {
        return RecordCollectionBase::Load(m_ownerId);
    } catch (const std::exception& error) {
        basServer::WriteTrace(-1, QStringLiteral("Pairings.Load()"), 5,
                              QString::fromLocal8Bit(error.what()));
        return false;
    }
}

bool Pairings::Save(qint32 ParentID)
{
    try {
        // Marks each pairing as changed first, so that the base class's save does not skip it.
        for (int position = 1; position <= Count(); ++position)
            item(position)->setIsChanged(true);
        return RecordCollectionBase::Save(ParentID);
    } catch (const std::exception& error) {
        basServer::WriteTrace(-1, QStringLiteral("Pairings.Save()"), 5,
                              QString::fromLocal8Bit(error.what()));
        return false;
    }
}

int Pairings::IndexOfItem(qint32 PairingType, qint32 ItemID) const
{
    for (int position = 1; position <= Count(); ++position) {
        const Pairing* pairing = item(position);
        // With the pairings (1, 7) and (2, 7), a search for type 2 and item 7 returns 2.
        if (pairing->PairingType() == PairingType && pairing->ItemID() == ItemID)
            return position;
    }
    return 0;
}

QObject* Pairings::Add(qint32 PairingType, qint32 ItemID, const QString& Key)
{
    // Holds a new pairing only until the collection takes it; if AddItem throws, the handler still
    // deletes it.
    Pairing* created = nullptr;
    try {
        const int found = IndexOfItem(PairingType, ItemID);
        Pairing* pairing = found > 0 ? item(found) : nullptr;
        if (!pairing) {
            created = new Pairing(m_table);
            created->Init(m_application);
            created->setParentID(m_ownerId);
            pairing = created;
        }
        // One id is set and the other cleared: type 1 with item 7 stores varietal 7 and wine 0.
        if (PairingType == twPairingVarietal) {
            pairing->setVarietalID(ItemID);
            pairing->setWineID(0);
        } else if (PairingType == twPairingWine) {
            pairing->setVarietalID(0);
            pairing->setWineID(ItemID);
        }
        pairing->setPairingType(PairingType);
        if (created) {
            AddItem(created, Key.isEmpty() ? QStringLiteral("P") + basServer::NewGuidText() : Key);
            created = nullptr;
        }
        return pairing;
    } catch (const std::exception& error) {
        delete created;
        basServer::WriteTrace(-1, QStringLiteral("Pairings.Add()"), 457,
                              QString::fromLocal8Bit(error.what()));
        return nullptr;
    }
}

} // namespace TW3Lib
