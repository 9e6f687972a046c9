#include "DistributionListMember.h"

#include "Database.h"

namespace TW3Lib {

DistributionListMember::DistributionListMember(QObject* parent) : ChildRecord(parent) {}

void DistributionListMember::setName(const QString& name)
{
    writeColumn(QStringLiteral("name"), name);
}

QString DistributionListMember::EMail() const
{
    return textValue(QStringLiteral("email"));
}

void DistributionListMember::setEMail(const QString& email)
{
    writeColumn(QStringLiteral("email"), email);
}

bool DistributionListMember::IsSuspended() const
{
    return flagValue(QStringLiteral("suspend_yn"));
}

void DistributionListMember::setIsSuspended(bool suspended)
{
    writeColumn(QStringLiteral("suspend_yn"), suspended);
}

bool DistributionListMember::Load(qint32 ID)
{
    const bool loaded = database()->LoadObject(tableName(), ID, m_row.get(), false);
    m_changed = false;
    return loaded;
}

} // namespace TW3Lib
