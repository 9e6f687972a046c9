/*
 * Holds the recipients of one list and keeps an address from being added twice. Add looks an
 * address up with Exists, AddAll with a hash built once, and both hand unknown addresses to
 * addNew. A known address reuses its member, even one flagged for removal. Exceptions are traced
 * here and reach callers as null, -1 or false.
 */
#include "DistributionListMembers.h"

#include "Application.h"
#include "KvError.h"
#include "basServer.h"

#include <QHash>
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
        // Positions count from 1, so 0 can stand for "not found" in this condition.
        if (const int position = Exists(EMail)) {
            DistributionListMember* member = item(position);
            // A member removed earlier is taken back and kept by the next save.
            member->setToDelete(false);
            member->setEMail(EMail);
            member->setName(Name);
            return member;
        }
        return addNew(EMail, Name, Key);
    } catch (const std::exception& error) {
        trace(QStringLiteral("Add"), error);
        return nullptr;
    }
}

DistributionListMember* DistributionListMembers::addNew(const QString& EMail, const QString& Name,
                                                        QString* Key)
{
    // The unique_ptr frees the new member if anything up to AddItem throws; it lets go only once
    // the collection has taken the member.
    auto created = std::make_unique<DistributionListMember>();
    created->Init(m_application);
    DistributionListMember* member = created.get();
    member->setEMail(EMail);
    member->setName(Name);
    if (Key && !Key->isEmpty())
        member->setKey(*Key);
    else if (Key)
        *Key = member->Key();
    AddItem(member, member->Key());
    created.release(); // the collection owns it now
    return member;
}

qint32 DistributionListMembers::AddAll(const QList<QPair<QString, QString>>& members)
{
    try {
        // If positions 1 and 3 share an address, 3 is inserted first and then replaced by 1, the
        // same member Exists would find.
        QHash<QString, DistributionListMember*> byAddress;
        byAddress.reserve(Count() + members.size());
        // From the last to the first, so that the first member of an address keeps it.
        for (int position = Count(); position >= 1; --position)
            byAddress.insert(item(position)->EMail(), item(position));
        qint32 added = 0;
        for (const auto& [email, name] : members) {
            // A reference into the hash: assigning the new member below also files it there, so a
            // later entry with that address finds it. Adding (a, A), (b, B), (a, C) to an empty
            // list returns 3 but leaves two members, with a named C.
            DistributionListMember*& member = byAddress[email];
            if (member) {
                member->setToDelete(false);
                member->setName(name);
            } else {
                member = addNew(email, name, nullptr);
            }
            ++added;
        }
        return added;
    } catch (const std::exception& error) {
        trace(QStringLiteral("AddAll"), error);
        return -1;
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
