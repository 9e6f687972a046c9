/*
 * Resolves a pairing to the varietal or wine it names. PairingType decides which id column counts,
 * and Item creates the matching record on first use, loads it by that id and keeps it for later
 * calls.
 */
#include "Pairing.h"

#include "Application.h"
#include "MainRecord.h"
#include "ReferenceRecord.h"

namespace TW3Lib {

Pairing::Pairing(const QString& table, QObject* parent) : ChildRecord(parent), m_table(table) {}

QString Pairing::ownerColumn(const QString& table)
{
    if (table.compare(QLatin1String("categories_pairings"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("category_id");
    if (table.compare(QLatin1String("ingredients_pairings"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ingredient_id");
    // Pairings::Load relies on this empty result to refuse a table.
    return QString();
}

qint32 Pairing::ItemID() const
{
    switch (PairingType()) {
    case twPairingVarietal:
        return VarietalID();
    case twPairingWine:
        return WineID();
    default:
        return 0;
    }
}

QObject* Pairing::Item()
{
    try {
        const qint32 type = PairingType();
        if (type != twPairingVarietal && type != twPairingWine)
            return nullptr;
        // Each type has its own holder, so a pairing switched from varietal to wine does not hand
        // back the varietal.
        QPointer<QObject>& held = type == twPairingVarietal ? m_varietal : m_wine;
        const int kind = type == twPairingVarietal ? twItemType::Varietal : twItemType::Wine;
        if (!held && m_application) {
            QObject* item = m_application->CreateItem(kind);
            // Parenting ties the record's lifetime to the pairing; the QPointer turns null if it
            // is deleted earlier.
            if (item)
                item->setParent(this);
            held = item;
        }
        auto* record = qobject_cast<Record*>(held.data());
        const qint32 id = ItemID();
        // A record that already has an id is not read again.
        if (record && record->ID() == 0 && id > 0) {
            if (auto* reference = qobject_cast<ReferenceRecord*>(record))
                reference->Load(id);
            else if (auto* main = qobject_cast<MainRecord*>(record))
                main->Load(id);
        }
        return held;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Item_Get"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
