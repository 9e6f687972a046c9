/*
 * Saves, copies and deletes attendee records and reports each successful write to the change feed,
 * so that the list given to setResults can follow. Save and Delete hold the feed for the whole
 * call, run the inherited write and then pass the change on through showIn. SaveAs takes the same
 * path after clearing the id.
 */
#include "Attendee.h"

#include "Application.h"
#include "ChangeFeed.h"
#include "ItemFactory.h"
#include "Namespace.h"
#include "Results.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Attendee, TW3Lib::Attendee);

namespace TW3Lib {

Attendee::Attendee(QObject* parent) : ReferenceRecord(parent) {}

bool Attendee::validate()
{
    return validateName(twErrAttendeeNoName);
}

void Attendee::setContactPerson(const QString& contact)
{
    store(column("ContactPerson"), contact);
    Q_EMIT PropertyChange(QStringLiteral("Contact"));
}

TW3Lib::Results* Attendee::Results() const
{
    return m_results;
}

void Attendee::setResults(TW3Lib::Results* results)
{
    m_results = results;
}

qint32 Attendee::Save()
{
    // The lists of the view and the caller's list hear of the row once, from one reading.
    const ChangeFeed::Hold lists(feed());
    // Read before the inherited save, because an inserted row has its id afterwards and would look
    // like an updated one.
    const bool wasNew = ID() <= 0;
    const qint32 status = ReferenceRecord::Save();
    if (status == twRecordSuccess)
        showIn(wasNew ? RowChange::Added : RowChange::Changed, ID());
    return status;
}

qint32 Attendee::SaveAs(const QString& NewName)
{
    try {
        if (ID() <= 0 || NewName == Name())
            return m_status = twRecordNotInserted;
        // With the id at 0 Save inserts a row, so this object stands for the copy from here on and
        // the stored original keeps its old name.
        setID(0);
        setName(NewName);
        return Save();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        return m_status = twRecordNotInserted;
    }
}

qint32 Attendee::Delete()
{
    const ChangeFeed::Hold lists(feed());
    // Kept from before the delete, so that the Removed change names the row whatever becomes of
    // the record's own id.
    const qint32 id = ID();
    const qint32 status = ReferenceRecord::Delete();
    if (status == twRecordSuccess)
        showIn(RowChange::Removed, id);
    return status;
}

ChangeFeed* Attendee::feed() const
{
    if (!m_application || !m_application->Session() || !m_application->Session()->Database())
        return nullptr;
    return ChangeFeed::of(m_application->Session()->Database());
}

void Attendee::showIn(RowChange::Kind kind, qint32 id)
{
    if (!m_results)
        return;
    if (ChangeFeed* changes = feed())
        changes->record(
            RowChange{tableName(), QStringLiteral("search_attendees"), id, kind, m_results});
}

} // namespace TW3Lib
