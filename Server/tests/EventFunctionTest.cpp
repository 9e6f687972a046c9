/*
 * Covers the life of an event record: validation, saving with its guests, menu lines and calendar
 * rows, copying, and soft deletion. The tests build events with newEvent(), act on them, and
 * compare return codes and signals with what SQL counts find in the tables. Where stored values
 * matter, loadEvent() reads them into a separate object. Save is the centre of it all: it
 * validates first, then writes the event and its dependent rows as one unit, and both Delete and
 * SaveAs rest on the same rules.
 */
#include "EventFunction.h"
#include "Application.h"
#include "Attendee.h"
#include "Category.h"
#include "Database.h"
#include "EventAttendees.h"
#include "EventItems.h"
#include "Options.h"
#include "Scheduler.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Supplier.h"
#include "twEnums.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class EventFunctionTest : public SessionTest
{
protected:
    // Guests get the attendee ids 1 to guests and lines the recipe ids 1 to lines, without such
    // records being created first. The defaults of one guest and one line are the least that Save
    // accepts, so a test that wants a refusal passes 0 for one of them.
    std::unique_ptr<EventFunction> newEvent(const QString& name, int guests = 1, int lines = 1)
    {
        std::unique_ptr<EventFunction> event(
            qobject_cast<EventFunction*>(application().CreateItem(twItemType::EventFunction)));
        event->setName(name);
        for (int guest = 1; guest <= guests; ++guest)
            event->Attendees()->Add(guest);
        for (int line = 1; line <= lines; ++line)
            event->Items()->Add(twEventRecipe, line);
        return event;
    }
    // Gives the caller a new object filled from the database, independent of any event with the
    // same id that the test still holds.
    std::unique_ptr<EventFunction> loadEvent(qint32 id)
    {
        return std::unique_ptr<EventFunction>(
            qobject_cast<EventFunction*>(application().GetItem(twItemType::EventFunction, id)));
    }
    qint64 count(const QString& statement, const QVariantList& values = {})
    {
        return scalar(database(), statement, values).toLongLong();
    }
    // Counts only the open calendar rows of one event. Since deletion marks rows instead of
    // removing them, a result of 0 does not mean that the rows are gone.
    qint64 calendarRows(qint32 id)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE parent_table = 'events' "
                                    "AND parent_id = ? AND deleted_yn = 0"),
                     {id});
    }
    // With an interval of 1, each occurrence is one calendar row: 3 occurrences from 1 March make
    // 3 rows. Nothing is written until the event is saved.
    static void setDaily(EventFunction& event, const QDate& start, int occurrences)
    {
        Scheduler* scheduler = event.Scheduler();
        scheduler->setRecurrenceType(twRecursDaily);
        scheduler->setInterval(1);
        scheduler->setPatternStartDate(start);
        scheduler->setOccurrences(occurrences);
    }
};

} // namespace

TEST_F(EventFunctionTest, ValidationTakesNameThenGuestsThenLinesAndWritesNothing)
{
    struct Case
    {
        const char* name;
        int guests;
        int lines;
        qint32 status;
    };
    // Each case lacks more or other parts than the next, which fixes the order of the checks. The
    // first lacks all three and must report the name, which also shows that a name of blanks
    // counts as none. The third lacks guests and lines and must report the guests.
    const Case cases[] = {
        {"  ", 0, 0, twErrEventNoName},
        {"Party", 0, 2, twErrEventNoAttendees},
        {"Party", 0, 0, twErrEventNoAttendees},
        {"Party", 2, 0, twErrEventNoItems},
    };
    for (const Case& check : cases) {
        auto event = newEvent(QString::fromLatin1(check.name), check.guests, check.lines);
        // The spy is attached before Save, so a WriteItem sent ahead of the refusal would be
        // caught too.
        QSignalSpy written(event.get(), &EventFunction::WriteItem);
        EXPECT_EQ(event->Save(), check.status) << check.name << check.guests << check.lines;
        EXPECT_EQ(written.count(), 0);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events")), 0);
}

TEST_F(EventFunctionTest, SaveStoresTheEventWithGuestsAndLinesOnce)
{
    auto event = newEvent(QStringLiteral("Wedding"), 2, 3);
    event->setOccasion(QStringLiteral("Marriage"));
    event->setCity(QStringLiteral("Leeds"));
    event->setEMail(QStringLiteral("ann@example.org"));
    // An invalid time with a valid date becomes midnight in QDateTime; the check after loading
    // compares the date alone.
    event->setDatePlanned(QDateTime(QDate(2026, 6, 1), QTime()));
    QSignalSpy written(event.get(), &EventFunction::WriteItem);
    ASSERT_EQ(event->Save(), twRecordSuccess);
    // One signal is expected for the whole save, although two guests and three lines are written
    // with the event.
    EXPECT_EQ(written.count(), 1);
    const qint32 id = event->ID();
    ASSERT_GT(id, 0);

    // Read again on the same object, the new event's rows are not loaded a second time.
    EXPECT_EQ(event->Attendees()->Count(), 2);
    EXPECT_EQ(event->Items()->Count(), 3);
    // The second save must treat the guests and lines as stored. If they still passed for new, the
    // tables would hold 4 and 6 rows instead of 2 and 3.
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM events_attendees WHERE event_id = ?"), {id}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events_items WHERE event_id = ?"), {id}),
              3);

    auto stored = loadEvent(id);
    EXPECT_EQ(stored->Name(), QStringLiteral("Wedding"));
    EXPECT_EQ(stored->Occasion(), QStringLiteral("Marriage"));
    EXPECT_EQ(stored->City(), QStringLiteral("Leeds"));
    EXPECT_EQ(stored->EMail(), QStringLiteral("ann@example.org"));
    EXPECT_EQ(stored->DatePlanned().toDateTime().date(), QDate(2026, 6, 1));
    ASSERT_EQ(stored->Attendees()->Count(), 2);
    EXPECT_EQ(stored->Attendees()->item(2)->AttendeeID(), 2);
    ASSERT_EQ(stored->Items()->Count(), 3);
    EXPECT_EQ(stored->Items()->item(3)->ItemID(), 3);
    EXPECT_EQ(stored->Items()->item(3)->Order(), 3);
}

TEST_F(EventFunctionTest, PropertyWritesAnnounceTheirNames)
{
    auto event = newEvent(QStringLiteral("Party"));
    // The spy starts after newEvent() has set the name, so the list below holds only the five
    // writes made here.
    QSignalSpy changes(event.get(), &EventFunction::PropertyChange);
    event->setEMail(QStringLiteral("a@b.c"));
    event->setNumber(QStringLiteral("1"));
    event->setIsFavorite(true);
    // The event has no category or supplier yet, and setting null is announced all the same.
    event->setCategory(nullptr);
    event->setSupplier(nullptr);
    QStringList names;
    for (const QList<QVariant>& change : changes)
        names.append(change.at(0).toString());
    // The names are compared exactly and in order. Note that setEMail announces "Email", which
    // differs in case from the method's own name.
    EXPECT_EQ(names, (QStringList{"Email", "Number", "IsFavorite", "Category", "Supplier"}));
}

TEST_F(EventFunctionTest, AGuestFlaggedForRemovalStillCountsAndLeavesOnSave)
{
    auto event = newEvent(QStringLiteral("Party"));
    ASSERT_EQ(event->Save(), twRecordSuccess);
    event->Attendees()->Remove(1);
    // The guest check counts flagged links as well: Count() is still 1, so this save passes and
    // then takes the link out. The next save finds 0 guests and fails.
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_EQ(event->Attendees()->Count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events_attendees")), 0);
    // Without a guest the next save is refused.
    EXPECT_EQ(event->Save(), twErrEventNoAttendees);
}

TEST_F(EventFunctionTest, AFirstSaveStampsCreationAndALaterOneTheChange)
{
    auto event = newEvent(QStringLiteral("Party"));
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_TRUE(event->DateCreated().toDateTime().isValid());
    EXPECT_FALSE(event->DateModified().toDateTime().isValid());
    // Kept before the second save, to show that a later save stamps the change and leaves the
    // creation date alone.
    const QVariant created = event->DateCreated();
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_TRUE(event->DateModified().toDateTime().isValid());
    EXPECT_EQ(event->DateCreated(), created);
}

TEST_F(EventFunctionTest, ABlankTemplateTakesTheDefaultOnlyWhenItsFileExists)
{
    Options* options = application().Options();
    // The path points to a file that does not exist, so the save must succeed and leave the
    // template blank instead of storing a dead path.
    options->setDefaultTemplate(twItemType::EventFunction,
                                m_fixture.dataFolder() + QStringLiteral("/missing.html"));
    auto event = newEvent(QStringLiteral("Party"));
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_EQ(event->Template(), QString());

    const QString present = m_fixture.dataFolder() + QStringLiteral("/Event.html");
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file is enough, as only its existence counts. The template is still blank from the
    // first save, so the second one fills it in.
    file.close();
    options->setDefaultTemplate(twItemType::EventFunction, present);
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_EQ(loadEvent(event->ID())->Template(), present);
}

TEST_F(EventFunctionTest, APatternWritesOneSeriesOfOccurrencesHoweverOftenSaved)
{
    auto event = newEvent(QStringLiteral("Club dinner"));
    setDaily(*event, QDate(2026, 3, 1), 3);
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_TRUE(event->IsRecurring());
    EXPECT_EQ(calendarRows(event->ID()), 3);

    // Saving again with the same pattern must not add a second series, which would make 6 rows.
    // The reloaded event repeats the check with a pattern that came from the database.
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_EQ(calendarRows(event->ID()), 3);
    auto reloaded = loadEvent(event->ID());
    ASSERT_EQ(reloaded->Save(), twRecordSuccess);
    EXPECT_EQ(calendarRows(event->ID()), 3);

    // A changed pattern replaces the open occurrences of the earlier one.
    reloaded->Scheduler()->setOccurrences(2);
    ASSERT_EQ(reloaded->Save(), twRecordSuccess);
    EXPECT_EQ(calendarRows(event->ID()), 2);

    // Taking the recurrence away must also clear the open occurrences, so the count goes from 2 to
    // 0.
    reloaded->Scheduler()->setRecurrenceType(twRecursNone);
    ASSERT_EQ(reloaded->Save(), twRecordSuccess);
    EXPECT_FALSE(loadEvent(event->ID())->IsRecurring());
    EXPECT_EQ(calendarRows(event->ID()), 0);
}

TEST_F(EventFunctionTest, APatternWithoutAnOccurrenceRollsTheWholeSaveBack)
{
    // Monthly, once, without the start date: no date at all.
    auto event = newEvent(QStringLiteral("Never"));
    Scheduler* scheduler = event->Scheduler();
    scheduler->setRecurrenceType(twRecursMonthly);
    scheduler->setInterval(1);
    scheduler->setDayOfMonth(1);
    // The only occurrence falls on day 1 of the month, which is the start date itself, and
    // setDoStart(false) leaves that date out. The event passes validation with its one guest and
    // one line, so the failure comes from the pattern alone.
    scheduler->setPatternStartDate(QDate(2026, 1, 1));
    scheduler->setOccurrences(1);
    scheduler->setDoStart(false);
    EXPECT_EQ(event->Save(), twRecordNotInserted);
    // After the rollback the object must not keep the id of a row that no longer exists.
    EXPECT_EQ(event->ID(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events_items")), 0);
}

TEST_F(EventFunctionTest, DeleteMarksTheEventAndItsCalendarRowsDeleted)
{
    auto unsaved = newEvent(QStringLiteral("Draft"));
    QSignalSpy asked(unsaved.get(), &EventFunction::BeforeDelete);
    QSignalSpy written(unsaved.get(), &EventFunction::WriteItem);
    // Deleting an event that has no row still sends BeforeDelete, but it ends in
    // twRecordNotDeleted before anything is written.
    EXPECT_EQ(unsaved->Delete(), twRecordNotDeleted);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(written.count(), 0);

    auto event = newEvent(QStringLiteral("Party"));
    setDaily(*event, QDate(2026, 3, 1), 2);
    ASSERT_EQ(event->Save(), twRecordSuccess);
    const qint32 id = event->ID();
    ASSERT_EQ(calendarRows(id), 2);

    // The line is stored, so it is only flagged here and still counts in the next save, which
    // passes and removes it. That leaves the event with no line for the Delete below.
    event->Items()->Remove(1);
    ASSERT_EQ(event->Save(), twRecordSuccess);
    EXPECT_EQ(event->Delete(), twRecordNotDeleted); // no menu line left: the save is refused
    // A refused Delete must leave the object unmarked; otherwise it would claim a deletion that
    // the database does not have.
    EXPECT_FALSE(event->IsDeleted());

    // A single text line satisfies the check for menu lines, so the same Delete now goes through.
    event->Items()->Add(twEventText, 0, QStringLiteral("Cake"));
    ASSERT_EQ(event->Delete(), twRecordSuccess);
    EXPECT_TRUE(loadEvent(id)->IsDeleted());
    EXPECT_EQ(calendarRows(id), 0);
    // The two rows are still in the table, now marked and dated, which the count of open rows
    // cannot show.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE parent_id = ? AND "
                                   "deleted_yn = 1 AND deleted_date IS NOT NULL"),
                    {id}),
              2);
    // A soft delete keeps the guests.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM events_attendees WHERE event_id = ?"), {id}), 1);
}

TEST_F(EventFunctionTest, SaveAsCopiesGuestsAndLinesUnderANewName)
{
    auto unsaved = newEvent(QStringLiteral("Party"));
    // There is no stored event to copy from, so SaveAs is refused even though the name is new.
    EXPECT_EQ(unsaved->SaveAs(QStringLiteral("Other")), twRecordNotInserted);

    auto saved = newEvent(QStringLiteral("Party"), 2, 2);
    ASSERT_EQ(saved->Save(), twRecordSuccess);
    const qint32 first = saved->ID();
    auto event = loadEvent(first); // its guests and lines not read yet
    EXPECT_EQ(event->SaveAs(QStringLiteral("Party")), twRecordNotInserted);
    // The event's own name is refused, but a change of case is enough to pass as a new name. On
    // success this object becomes the copy and carries the new id, while the first event keeps its
    // rows and its name.
    ASSERT_EQ(event->SaveAs(QStringLiteral("PARTY")), twRecordSuccess);
    EXPECT_NE(event->ID(), first);
    // The guests had not been read before SaveAs. It has to fetch them under the old id, since a
    // first read under the new id would find none and these counts would be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events_attendees WHERE event_id = ?"),
                    {event->ID()}),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM events_items WHERE event_id = ?"),
                    {event->ID()}),
              2);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM events_items WHERE event_id = ?"), {first}), 2);
    EXPECT_EQ(loadEvent(first)->Name(), QStringLiteral("Party"));
}

TEST_F(EventFunctionTest, CategoryAndSupplierAreReadByTheirIdsAndPrintingDoesNothing)
{
    auto event = newEvent(QStringLiteral("Party"));
    // Without a category the getter still returns a record, with ID 0, so callers can chain on it
    // without a null check.
    EXPECT_EQ(event->Category()->ID(), 0);
    event->setCategoryID(125);
    EXPECT_EQ(event->Category()->ID(), 125);
    // The test relies on category 125 being present in the session's database with a name; it does
    // not create it.
    EXPECT_FALSE(event->Category()->Name().isEmpty());

    std::unique_ptr<Category> given(
        qobject_cast<Category*>(application().GetItem(twItemType::Category, 125)));
    event->setCategory(nullptr);
    EXPECT_EQ(event->CategoryID(), 0);
    event->setCategory(given.get());
    EXPECT_EQ(event->CategoryID(), 125);
    // The getter hands back the very object that was set, not one read anew, so given has to live
    // as long as it is used through the event.
    EXPECT_EQ(event->Category(), given.get());
    EXPECT_EQ(event->Supplier()->ID(), 0);

    QSignalSpy anything(event.get(), &EventFunction::PropertyChange);
    // Every single-bit target from 1 to 128 must return 0 and change no property.
    for (const int target : {1, 2, 4, 8, 16, 32, 64, 128})
        EXPECT_EQ(event->PrintTo(target), 0);
    EXPECT_EQ(anything.count(), 0);
}
