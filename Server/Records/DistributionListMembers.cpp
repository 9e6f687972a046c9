#include "DistributionListMembers.h"

#include "Application.h"
#include "KvError.h"
#include "basServer.h"

#include <memory>

namespace TW3Lib {

DistributionListMembers::DistributionListMembers(QObject* parent)
    : RecordCollection<DistributionListMember>(parent)
{
}

QString DistributionListMembers::loadStatement() const
{
    return QStringLiteral("SELECT id FROM distributionlists_members WHERE list_id = ?");
}

DistributionListMember* DistributionListMembers::Add(const QString& EMail, const QString& Name,
                                                     QString* Key)
{
    try {
        DistributionListMember* member = nullptr;
        std::unique_ptr<DistributionListMember> created;
        if (const int position = Exists(EMail)) {
            member = item(position);
            // A member removed earlier is taken back and kept by the next save.
            member->setToDelete(false);
        } else {
            created = std::make_unique<DistributionListMember>();
            created->Init(m_application);
            member = created.get();
        }
        member->setEMail(EMail);
        member->setName(Name);
        if (created) {
            if (Key && !Key->isEmpty())
                member->setKey(*Key);
            else if (Key)
                *Key = member->Key();
            AddItem(member, member->Key());
            created.release(); // the collection owns it now
        }
        return member;
    } catch (const std::exception& error) {
        trace(QStringLiteral("Add"), error);
        return nullptr;
    }
}

qint32 DistributionListMembers::Exists(const QString& EMail) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->EMail() == EMail)
            return position;
    }
    return 0;
}

bool DistributionListMembers::Save(qint32 ListID)
{
    try {
        return RecordCollection<DistributionListMember>::Save(ListID);
    } catch (const std::exception& error) {
        trace(QStringLiteral("Save"), error);
        return false;
    }
}

bool DistributionListMembers::Delete()
{
    try {
        return RecordCollectionBase::Delete(true);
    } catch (const std::exception& error) {
        trace(QStringLiteral("Delete"), error);
        return false;
    }
}

void DistributionListMembers::trace(const QString& member, const std::exception& error) const
{
    basServer::WriteTrace(
        -1, QStringLiteral("DistributionListMembers.") + member + QStringLiteral("()"), error);
}

} // namespace TW3Lib
