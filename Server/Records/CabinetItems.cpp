#include "CabinetItems.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <QCoreApplication>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

CabinetItems::CabinetItems(QObject* parent) : RecordCollection<CabinetItem>(parent) {}

QString CabinetItems::loadStatement() const
{
    return QStringLiteral("SELECT id, ing_id FROM search_cabinet ORDER BY name");
}

void CabinetItems::replaceItem(CabinetItem* item, const QString& key)
{
    const int held = indexOfKey(key);
    if (held > 0)
        takeOut(held);
    AddItem(item, key);
}

bool CabinetItems::Load(qint32)
{
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        return false;
    KvADO::Database* database = m_application->Session()->Database();
    KvADO::Recordset* rows = database->OpenRecordset(loadStatement(), QVariantList());
    if (!rows)
        return false;
    bool loaded = true;
    try {
        for (; !rows->isEOF(); rows->MoveNext()) {
            auto* item = new CabinetItem();
            try {
                item->Init(m_application);
                item->Load(Vb::CLng(rows->Fields()->Item(QStringLiteral("id"))->Value()));
                const qint32 ingredient = Vb::CLng(
                    basServer::NzVariant(rows->Fields()->Item(QStringLiteral("ing_id"))->Value()));
                replaceItem(item, QStringLiteral("I") + QString::number(ingredient));
            } catch (...) {
                delete item;
                throw;
            }
            QCoreApplication::processEvents();
        }
    } catch (const std::exception&) {
        loaded = false;
    }
    database->CloseRecordset(rows);
    return loaded;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
