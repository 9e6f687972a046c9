/*
 * Runs a planned event with its guests, menu lines, category, supplier and calendar rows. Both
 * collections are made together and filled on first read, each with a flag that tells whether its
 * stored rows are already in memory. Saving goes through validate, which reads both collections,
 * and Save then sets the flags for a new event. Deleting the event or changing its pattern also
 * updates the rows of the calendar table that name it as parent.
 */
#include "EventFunction.h"

#include "Category.h"
#include "Database.h"
#include "EventAttendees.h"
#include "EventItems.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "Scheduler.h"
#include "Supplier.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::EventFunction, TW3Lib::EventFunction);

namespace TW3Lib {

namespace {

// Shared by Category() and Supplier(). The record is made once as a child of the owner and loaded
// only while it has no id, so an id of 0 yields an empty record, not null. If the cached object is
// destroyed, the QPointer turns null and the next read makes another.
template <class T> T* cachedRecord(QPointer<T>& cache, QObject* owner, Application* app, qint32 id)
{
    if (!cache) {
        auto* record = new T(owner);
        record->Init(app);
        cache = record;
    }
    if (cache->ID() == 0 && id > 0)
        cache->Load(id);
    return cache;
}

} // namespace

EventFunction::EventFunction(QObject* parent) : MainRecord(parent) {}

EventFunction::~EventFunction() = default;

qint32 EventFunction::PrintTo(int)
{
    return 0;
}

bool EventFunction::validate()
{
    // Name, guests and menu are checked in that order, so an event lacking both guests and menu
    // lines reports the guests.
    if (!validateName(twErrEventNoName))
        return false;
    // The counts take in the rows flagged for deletion, as the collections list them.
    const EventAttendees* attendees = Attendees();
    if (!attendees || !basServer::ValidateField(basServer::valPositive, attendees->Count(),
                                                twErrEventNoAttendees, m_status))
        return false;
    const EventItems* items = Items();
    if (!items || !basServer::ValidateField(basServer::valPositive, items->Count(),
                                            twErrEventNoItems, m_status))
        return false;
    // The event will be saved: whether it repeats follows a changed pattern.
    TW3Lib::Scheduler* scheduler = Scheduler();
    // An unchanged scheduler leaves IsRecurring as it was; a changed one sets it to false for
    // twRecursNone and to true for any other type.
    if (scheduler && scheduler->IsChanged())
        store(column("IsRecurring"), scheduler->RecurrenceType() != twRecursNone);
    return true;
}

qint32 EventFunction::Save()
{
    // Taken before the save, which gives a new event its id; afterwards the two cases could not be
    // told apart.
    const bool wasNew = ID() <= 0;
    const qint32 status = MainRecord::Save();
    // The collections now hold every stored row of a new event: reading them again must not
    // load those rows a second time.
    if (status == twRecordSuccess && wasNew) {
        // A collection that was never made keeps its flag false, so its first read still goes to
        // the database.
        m_attendeesLoaded = m_attendees != nullptr;
        m_itemsLoaded = m_items != nullptr;
    }
    return status;
}

qint32 EventFunction::SaveAs(const QString& NewName)
{
    // The copy takes every guest and line, so they are read before they are marked new.
    if (ID() > 0 && NewName != Name()) {
        Attendees();
        Items();
    }
    return MainRecord::SaveAs(NewName);
}

void EventFunction::saveDeletion(qint32 id)
{
    // Completed calendar rows are marked as well, unlike in fillOccurrences, which leaves them
    // alone.
    database()->ExecuteSQL(QStringLiteral("UPDATE calendar SET deleted_yn = TRUE, deleted_date = "
                                          "Now() WHERE parent_table = 'events' AND parent_id = ?"),
                           QVariantList{id});
}

bool EventFunction::fillOccurrences(TW3Lib::Scheduler* scheduler)
{
    // Without this a pattern changed after an earlier save would add a second series.
    if (!database()->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = FALSE "
                                               "AND parent_table = 'events' AND parent_id = ?"),
                                QVariantList{ID()}))
        throw KvError(3146, className(), database()->Error());
    // Reached only when the open rows are gone: a failed delete throws above, before any new
    // occurrence is added.
    return MainRecord::fillOccurrences(scheduler);
}

void EventFunction::makeChildren()
{
    // Testing the guests is enough, since the two collections are made in the same call.
    if (m_attendees)
        return;
    auto* attendees = new EventAttendees();
    attendees->Init(m_application);
    attendees->setParentObject(this);
    adoptChildren(attendees);
    m_attendees = attendees;
    auto* items = new EventItems();
    items->Init(m_application);
    items->setParentObject(this);
    adoptChildren(items);
    m_items = items;
}

TW3Lib::EventAttendees* EventFunction::Attendees()
{
    makeChildren();
    // Without an id there are no rows to read, so a new event gets its in-memory collection
    // straight away.
    if (ID() > 0 && !m_attendeesLoaded && !loadRows(m_attendees, m_attendeesLoaded))
        return nullptr;
    return m_attendees;
}

TW3Lib::EventItems* EventFunction::Items()
{
    makeChildren();
    if (ID() > 0 && !m_itemsLoaded && !loadRows(m_items, m_itemsLoaded))
        return nullptr;
    return m_items;
}

TW3Lib::Category* EventFunction::Category()
{
    return cachedRecord(m_category, this, m_application, CategoryID());
}

void EventFunction::setCategory(TW3Lib::Category* category)
{
    m_category = category;
    write(column("Category"), category ? category->ID() : 0);
}

TW3Lib::Supplier* EventFunction::Supplier()
{
    return cachedRecord(m_supplier, this, m_application, SupplierID());
}

void EventFunction::setSupplier(TW3Lib::Supplier* supplier)
{
    m_supplier = supplier;
    write(column("Supplier"), supplier ? supplier->ID() : 0);
}

void EventFunction::setEMail(const QString& email)
{
    // The column is silent and spelled EMail; the signal is raised by hand under the name "Email",
    // which listeners must compare with.
    store(column("EMail"), email);
    Q_EMIT PropertyChange(QStringLiteral("Email"));
}

} // namespace TW3Lib
