/*
 * Keeps one row of distributionlists together with its members and its category, both fetched only
 * when asked for. GetRecipients, SaveAs and validate reach the members through Members(), so each
 * has to cope with null when the rows could not be read. Name lookups share firstIdNamed, where 0
 * stands for no match, and GetByName turns such an id into a new, loaded object.
 */
#include "DistributionList.h"

#include "Application.h"
#include "Category.h"
#include "Database.h"
#include "DistributionListMembers.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Results.h"
#include "Variant.h"
#include "basServer.h"

#include <memory>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::DistributionList, TW3Lib::DistributionList);

namespace TW3Lib {

DistributionList::DistributionList(QObject* parent) : MainRecord(parent) {}

DistributionList::~DistributionList() = default;

bool DistributionList::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

TW3Lib::DistributionListMembers* DistributionList::Members()
{
    try {
        // The collection is made once and later calls return the same object. For a stored list
        // m_membersLoaded starts false, which sends the call on to loadRows below.
        if (!m_members) {
            auto* members = new DistributionListMembers();
            members->Init(m_application);
            adoptChildren(members);
            m_members = members;
            // Members of a list never stored are all in memory; reading the rows of the id a
            // first save gives the list would add them a second time.
            m_membersLoaded = ID() <= 0;
        }
        // After a failed read the collection stays but null is returned; the next call tries again
        // while the flag is false.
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
            // Active members a and c with a suspended b between them give "a;c"; unreadable
            // members give empty text.
            if (!member->IsSuspended())
                recipients.append(member->EMail());
        }
    }
    return recipients.join(QLatin1Char(';'));
}

qint32 DistributionList::IdNamed(TW3Lib::Application* application, const QString& name)
{
    return firstIdNamed(application, name, false);
}

qint32 DistributionList::firstIdNamed(TW3Lib::Application* application, const QString& name,
                                      bool withDeleted)
{
    TW3Lib::Namespace* session = application ? application->Session() : nullptr;
    KvADO::Database* database = session ? session->Database() : nullptr;
    if (!database)
        return 0;
    const QString listNamed =
        withDeleted
            ? QStringLiteral("SELECT id FROM distributionlists WHERE name = ?")
            : QStringLiteral("SELECT id FROM distributionlists WHERE name = ? AND deleted_yn = 0");
    OpenRows rows(database, database->OpenRecordset(listNamed, {name}));
    if (!rows || rows->isEOF())
        return 0;
    // Fields count from 1 here, so Item(1) is the id, the only column selected.
    return Vb::CLng(rows->Fields()->Item(1)->Value());
}

TW3Lib::DistributionList* DistributionList::GetByName(const QString& sName)
{
    try {
        const qint32 id = firstIdNamed(m_application, sName, true);
        if (id <= 0)
            return nullptr;
        // The unique_ptr owns the item until release(), so a failed cast or an exception from Load
        // frees it.
        std::unique_ptr<QObject> made(m_application->CreateItem(twItemType::DistributionList));
        auto* list = qobject_cast<DistributionList*>(made.get());
        if (!list)
            return nullptr;
        list->Load(id);
        made.release();
        return list;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetByName"), error);
        return nullptr;
    }
}

// The members are read first, so that the copy takes every one of them.
qint32 DistributionList::SaveAs(const QString& NewName)
{
    try {
        // Only a stored list under a different name needs its members first. If they cannot be
        // read, the copy is refused instead of being made without them.
        if (ID() > 0 && NewName != Name() && !Members())
            return m_status = twRecordNotInserted;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
    return MainRecord::SaveAs(NewName);
}

QString DistributionList::GetCategoryNames()
{
    try {
        return Category::NamesOf(m_application, Categories(), Category::IdsRead::AsNumbers);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("GetCategoryNames"), error);
        return QString();
    }
}

TW3Lib::Category* DistributionList::Category()
{
    return m_category.get(m_application, CategoryID());
}

void DistributionList::setCategory(TW3Lib::Category* category)
{
    m_category.set(category);
    // The CategoryID column is silent, so the change is announced by hand, after the id is stored:
    // listeners already read the new value.
    store(column("CategoryID"), category ? category->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("Category"));
}

void DistributionList::rowLoaded()
{
    m_category.clear();
}

bool DistributionList::validate()
{
    if (!validateName(twErrDistributionListNoName))
        return false;
    // Members flagged for removal still count until the save.
    DistributionListMembers* members = Members();
    // Members that could not be read end here too, with the same status as an empty list.
    if (!members || members->Count() == 0) {
        m_status = twErrDistributionListNoMembers;
        return false;
    }
    return true;
}

} // namespace TW3Lib
