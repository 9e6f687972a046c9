/*
 * Checks an event's guest list both in memory and in the events_attendees table. SetUp makes an
 * unsaved event, the tests change its list through guests(), and save() stores the list along with
 * the event. The outcome is then read from the live list, from a row count, or from a second event
 * object loaded by id, which cannot be helped by anything m_event still holds. Positions in the
 * list start at 1.
 */
#include "EventAttendees.h"
#include "Application.h"
#include "Attendee.h"
#include "Database.h"
#include "EventFunction.h"
#include "EventItems.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// The guests of an event with one menu line.
class EventAttendeesTest : public SessionTest
{
protected:
    // The base SetUp comes first because application() is used right after it. The menu line is
    // there because an event without lines is refused on save; guests are left to the test, which
    // must add one before save().
    void SetUp() override
    {
        SessionTest::SetUp();
        m_event.reset(
            qobject_cast<EventFunction*>(application().CreateItem(twItemType::EventFunction)));
        m_event->setName(QStringLiteral("Party"));
        m_event->Items()->Add(twEventRecipe, 1);
    }
    EventAttendees* guests() { return m_event->Attendees(); }
    // A failed ASSERT leaves only this helper, so the calling test carries on after it.
    void save() { ASSERT_EQ(m_event->Save(), twRecordSuccess); }
    // Needs a saved event, as it looks the row up by ID. In a chained call the returned event
    // lives only to the end of that statement, so pointers taken from it must not be kept.
    std::unique_ptr<EventFunction> reloaded()
    {
        return std::unique_ptr<EventFunction>(qobject_cast<EventFunction*>(
            application().GetItem(twItemType::EventFunction, m_event->ID())));
    }
    qint64 storedLinks()
    {
        return scalar(database(), QStringLiteral("SELECT COUNT(*) FROM events_attendees"))
            .toLongLong();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    qint32 storedAttendee(const QString& name)
    {
        std::unique_ptr<Attendee> attendee(
            qobject_cast<Attendee*>(application().CreateItem(twItemType::Attendee)));
        attendee->setName(name);
        EXPECT_EQ(attendee->Save(), twRecordSuccess);
        return attendee->ID();
    }

    std::unique_ptr<EventFunction> m_event;
};

} // namespace

TEST_F(EventAttendeesTest, AGuestAddedTwiceIsOneLinkInTheOrderOfAdding)
{
    EventAttendee* first = guests()->Add(5);
    ASSERT_TRUE(first);
    EXPECT_EQ(guests()->Add(5), first);
    EXPECT_EQ(guests()->Count(), 1);
    EXPECT_EQ(first->Order(), 1);
    EventAttendee* second = guests()->Add(6);
    EXPECT_EQ(second->Order(), 2);
    EXPECT_NE(first->Key(), second->Key());
    EXPECT_EQ(guests()->item(second->Key()), second);
    EXPECT_EQ(guests()->IndexOf(6), 2);
    // 0 means not found, which cannot be mistaken for a position.
    EXPECT_EQ(guests()->IndexOf(7), 0);
}

TEST_F(EventAttendeesTest, RemovingTakesANewLinkOutAtOnceAndAStoredOneAtTheSave)
{
    guests()->Add(1);
    guests()->Add(2);
    save();
    guests()->Add(3);
    guests()->Remove(3);
    EXPECT_EQ(guests()->Count(), 2);

    // Guest 1 has a row, so removal only flags the link: the count stays 2 until the save deletes
    // the row and drops it to 1.
    guests()->Remove(1);
    EXPECT_EQ(guests()->Count(), 2);
    save();
    EXPECT_EQ(guests()->Count(), 1);
    EXPECT_EQ(storedLinks(), 1);
    EXPECT_EQ(reloaded()->Attendees()->item(1)->AttendeeID(), 2);
}

TEST_F(EventAttendeesTest, AddingARemovedGuestAgainRevivesTheStoredLink)
{
    guests()->Add(1);
    guests()->Add(2);
    save();
    EventAttendee* link = guests()->item(1);
    const qint32 rowId = link->ID();
    guests()->Remove(1);
    EXPECT_EQ(guests()->Add(1), link);
    EXPECT_FALSE(link->ToDelete());
    save();
    EXPECT_EQ(link->ID(), rowId);
    // A revived guest keeps its old place, whereas a revived menu line moves to the end.
    EXPECT_EQ(link->Order(), 1);
    EXPECT_EQ(storedLinks(), 2);
}

TEST_F(EventAttendeesTest, ClearForgetsTheLinksButKeepsTheirRowsAndLoadingNeverDoubles)
{
    guests()->Add(1);
    save();
    // Clear sets no delete flags, so the next save leaves guest 1's row alone and adds guest 2's,
    // giving two rows.
    guests()->Clear();
    EXPECT_EQ(guests()->Count(), 0);
    guests()->Add(2);
    save();
    EXPECT_EQ(storedLinks(), 2);
    auto again = reloaded();
    EventAttendees* stored = again->Attendees();
    ASSERT_EQ(stored->Count(), 2);
    EXPECT_EQ(stored->item(1)->AttendeeID(), 1);
    EXPECT_EQ(stored->item(2)->AttendeeID(), 2);
    // Loading into a filled list must replace its links; appending would give 4.
    ASSERT_TRUE(stored->Load(again->ID()));
    EXPECT_EQ(stored->Count(), 2);
}

TEST_F(EventAttendeesTest, ALinkReadsItsAttendeeAndFollowsAnotherId)
{
    const qint32 ann = storedAttendee(QStringLiteral("Ann"));
    const qint32 bob = storedAttendee(QStringLiteral("Bob"));
    EventAttendee* link = guests()->Add(ann);
    EXPECT_EQ(link->Attendee()->Name(), QStringLiteral("Ann"));
    link->setAttendeeID(bob);
    EXPECT_EQ(link->Attendee()->Name(), QStringLiteral("Bob"));

    std::unique_ptr<Attendee> given(
        qobject_cast<Attendee*>(application().GetItem(twItemType::Attendee, ann)));
    link->setAttendee(given.get());
    EXPECT_EQ(link->AttendeeID(), ann);
    EXPECT_EQ(link->Attendee(), given.get());
    save();
    EXPECT_EQ(reloaded()->Attendees()->item(1)->Attendee()->Name(), QStringLiteral("Ann"));
}

TEST_F(EventAttendeesTest, ACloneHoldsNewLinksToTheSameGuests)
{
    guests()->Add(4);
    guests()->Add(9);
    save();
    std::unique_ptr<EventAttendees> copy(guests()->Clone());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->Count(), 2);
    for (int position = 1; position <= 2; ++position) {
        EXPECT_EQ(copy->item(position)->AttendeeID(), guests()->item(position)->AttendeeID());
        EXPECT_EQ(copy->item(position)->Order(), position);
        EXPECT_EQ(copy->item(position)->ID(), 0);
        EXPECT_NE(copy->item(position)->Key(), guests()->item(position)->Key());
        EXPECT_TRUE(copy->item(position)->IsChanged());
    }
}
