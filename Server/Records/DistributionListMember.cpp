/*
 * Writes a recipient's name through the column table and reads its row by id, clearing the changed
 * mark so that an untouched member is not stored again.
 */
#include "DistributionListMember.h"

#include "Database.h"

namespace TW3Lib {

DistributionListMember::DistributionListMember(QObject* parent) : ChildRecord(parent) {}

void DistributionListMember::setName(const QString& name)
{
    write(column("Name"), name);
}

bool DistributionListMember::Load(qint32 ID)
{
    const bool loaded = database()->LoadObject(tableName(), ID, m_row.get(), false);
    m_changed = false;
    return loaded;
}

} // namespace TW3Lib
