/*
 * Fills the pantry list from one joined query and keeps a single item for each ingredient key.
 * Load turns each row into an item and hands it to replaceItem, which empties the key before
 * listing the new item. Rows of one ingredient arrive in order of cabinet id, so the row with the
 * highest id is the one left.
 */
#include "CabinetItems.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "LifeGuard.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

CabinetItems::CabinetItems(QObject* parent) : RecordCollection<CabinetItem>(parent) {}

QString CabinetItems::loadStatement() const
{
    // Whole rows in the order of the pantry view (by ingredient name), so that no item reads
    // its row again.
    return QStringLiteral("SELECT cabinet.* FROM cabinet LEFT JOIN ingredients ON "
                          "ingredients.id = cabinet.ing_id ORDER BY ingredients.name, cabinet.id");
}

void CabinetItems::replaceItem(CabinetItem* item, const QString& key)
{
    const int held = indexOfKey(key);
    // Positions count from 1, so 0 means that the key is free.
    if (held > 0)
        takeOut(held);
    AddItem(item, key);
}

int CabinetItems::positionOf(const CabinetItem* item) const
{
    const int keyed = indexOfKey(item->Key());
    // The pointer is compared as well, because the key may by now belong to another item of the
    // same ingredient.
    return keyed > 0 && at(keyed) == item ? keyed : indexOfItem(item);
}

bool CabinetItems::Load(qint32)
{
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        return false;
    KvADO::Database* database = m_application->Session()->Database();
    OpenRows rows(database, database->OpenRecordset(loadStatement(), QVariantList()));
    if (!rows)
        return false;
    const Platform::LifeGuard self(this);
    try {
        for (; !rows->isEOF(); rows->MoveNext()) {
            auto item = std::make_unique<CabinetItem>();
            item->Init(m_application);
            item->LoadFrom(*rows->Fields());
            const qint32 ingredient = Vb::CLng(
                basServer::NzVariant(rows->Fields()->Item(QStringLiteral("ing_id"))->Value()));
            replaceItem(item.get(), QStringLiteral("I") + QString::number(ingredient));
            item.release(); // listed: the collection owns it now
            // When the yield reports false, the method leaves at once without touching another
            // member.
            if (!self.yield())
                return false;
        }
    } catch (const std::exception&) {
        // Items listed before the failure stay in the list.
        return false;
    }
    return true;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
