#include "DistributionListMembers.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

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

bool DistributionListMembers::Load(qint32 ListID)
{
    KvADO::Database* database = nullptr;
    KvADO::Recordset* rows = nullptr;
    try {
        if (!m_application || !m_application->Session() || !m_application->Session()->Database())
            throw KvError(91, QStringLiteral("DistributionListMembers"),
                          QStringLiteral("Object variable or With block variable not set"));
        database = m_application->Session()->Database();
        rows = database->OpenRecordset(loadStatement(), QVariantList{ListID});
        if (!rows)
            throw KvError(3021, QStringLiteral("DistributionListMembers"), database->Error());
        const QPointer<DistributionListMembers> alive(this);
        for (; !rows->isEOF(); rows->MoveNext()) {
            auto member = std::make_unique<DistributionListMember>();
            member->Init(m_application);
            member->Load(Vb::CLng(rows->Fields()->Item(1)->Value()));
            AddItem(member.get(), member->Key());
            member.release(); // the collection owns it now
            // Let the window breathe between rows, but take no user input: a click must not
            // close the list while it is being read.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (!alive) {
                database->CloseRecordset(rows);
                return false;
            }
        }
        database->CloseRecordset(rows);
        return true;
    } catch (const std::exception& error) {
        trace(QStringLiteral("Load"), error);
        if (database)
            database->CloseRecordset(rows);
        return false;
    }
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

#pragma pop_macro("EOF")
