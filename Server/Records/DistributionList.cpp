#include "DistributionList.h"

#include "Application.h"
#include "Database.h"
#include "DistributionListMembers.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Variant.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::DistributionList, TW3Lib::DistributionList);

namespace TW3Lib {

DistributionList::DistributionList(QObject* parent) : MainRecord(parent) {}

bool DistributionList::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

TW3Lib::DistributionListMembers* DistributionList::Members()
{
    try {
        if (!m_members) {
            auto* members = new DistributionListMembers();
            members->Init(m_application);
            adoptChildren(members);
            m_members = members;
            // Members of a list never stored are all in memory; reading the rows of the id a
            // first save gives the list would add them a second time.
            m_membersLoaded = ID() <= 0;
        }
        if (!m_membersLoaded && ID() > 0 && !loadRows(m_members, m_membersLoaded))
            return nullptr;
        return m_members;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Members_Get"), error);
        return nullptr;
    }
}

QString DistributionList::GetRecipients()
{
    QStringList recipients;
    if (DistributionListMembers* members = Members()) {
        for (DistributionListMember* member : *members) {
            if (!member->IsSuspended())
                recipients.append(member->EMail());
        }
    }
    return recipients.join(QLatin1Char(';'));
}

qint32 DistributionList::IdNamed(TW3Lib::Application* application, const QString& name)
{
    TW3Lib::Namespace* session = application ? application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        return 0;
    const QString listNamed =
        QStringLiteral("SELECT id FROM distributionlists WHERE name = ? AND deleted_yn = 0");
    OpenRows rows(database, database->OpenRecordset(listNamed, {name}));
    if (!rows || rows->isEOF())
        return 0;
    return Vb::CLng(rows->Fields()->Item(1)->Value());
}

bool DistributionList::validate()
{
    if (!validateName(twErrDistributionListNoName))
        return false;
    // Members flagged for removal still count until the save.
    DistributionListMembers* members = Members();
    if (!members || members->Count() == 0) {
        m_status = twErrDistributionListNoMembers;
        return false;
    }
    return true;
}

} // namespace TW3Lib
