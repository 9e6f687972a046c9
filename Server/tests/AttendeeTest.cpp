/*
 * Exercises the attendee record against the session's database: refusal of blank names, insert and
 * update, copying under a new name, deletion, and the upkeep of a result list the caller supplies.
 * A test gets its record from the application's factory, drives it through Save, SaveAs or Delete,
 * and then checks the return code, the ID and the table itself. Stored values are read back
 * through a second object loaded by id, because the first one would still show what was set on it
 * in memory.
 */
#include "Attendee.h"
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class AttendeeTest : public SessionTest
{
protected:
    // The factory result is narrowed by qobject_cast and owned by the caller. An item of another
    // type would become null here, and setName would then dereference it.
    std::unique_ptr<Attendee> newAttendee(const QString& name)
    {
        std::unique_ptr<Attendee> attendee(
            qobject_cast<Attendee*>(application().CreateItem(twItemType::Attendee)));
        attendee->setName(name);
        return attendee;
    }
    std::unique_ptr<Attendee> loadAttendee(qint32 id)
    {
        return std::unique_ptr<Attendee>(
            qobject_cast<Attendee*>(application().GetItem(twItemType::Attendee, id)));
    }
    // Counts the whole table, so the absolute expectations of 0, 1 and 2 rows rely on a test
    // starting without attendees.
    qint64 storedCount()
    {
        return scalar(database(), QStringLiteral("SELECT COUNT(*) FROM attendees")).toLongLong();
    }
};

} // namespace

TEST_F(AttendeeTest, ABlankNameIsRefusedWithoutWritingOrTelling)
{
    // A null string and one of spaces only must fail alike, so the name has to hold something
    // besides whitespace.
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        auto attendee = newAttendee(name);
        QSignalSpy written(attendee.get(), &Attendee::WriteItem);
        EXPECT_EQ(attendee->Save(), twErrAttendeeNoName);
        EXPECT_EQ(written.count(), 0);
        // An ID of 0 marks a record that has no row yet.
        EXPECT_EQ(attendee->ID(), 0);
    }
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(AttendeeTest, SavedTwiceItIsOneRowWithEveryColumn)
{
    auto attendee = newAttendee(QStringLiteral("Ann Smith"));
    // The spy is attached after newAttendee has set the name, which is why Name is absent from the
    // expected list.
    QSignalSpy changes(attendee.get(), &Attendee::PropertyChange);
    attendee->setContactPerson(QStringLiteral("Bob"));
    attendee->setNumber(QStringLiteral("12"));
    attendee->setStreet(QStringLiteral("High Street"));
    attendee->setCity(QStringLiteral("Leeds"));
    attendee->setPostCode(QStringLiteral("LS1"));
    attendee->setCountry(QStringLiteral("UK"));
    attendee->setTelephone(QStringLiteral("0113"));
    attendee->setEMail(QStringLiteral("ann@example.org"));
    attendee->setNotes(QStringLiteral("No nuts"));
    QStringList names;
    // The first signal argument is the property's name. It need not match the setter:
    // setContactPerson announces "Contact".
    for (const QList<QVariant>& change : changes)
        names.append(change.at(0).toString());
    EXPECT_EQ(names, (QStringList{"Contact", "Number", "Street", "City", "PostCode", "Country",
                                  "Telephone", "EMail", "Notes"}));

    ASSERT_EQ(attendee->Save(), twRecordSuccess);
    const qint32 id = attendee->ID();
    ASSERT_GT(id, 0);
    // The second save has to update the row found by the ID from the first; an insert would show
    // up as a new ID and a count of 2.
    attendee->setCity(QStringLiteral("York"));
    ASSERT_EQ(attendee->Save(), twRecordSuccess);
    EXPECT_EQ(attendee->ID(), id);
    EXPECT_EQ(storedCount(), 1);

    auto stored = loadAttendee(id);
    EXPECT_EQ(stored->Name(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(stored->ContactPerson(), QStringLiteral("Bob"));
    EXPECT_EQ(stored->Number(), QStringLiteral("12"));
    EXPECT_EQ(stored->Street(), QStringLiteral("High Street"));
    EXPECT_EQ(stored->City(), QStringLiteral("York"));
    EXPECT_EQ(stored->PostCode(), QStringLiteral("LS1"));
    EXPECT_EQ(stored->Country(), QStringLiteral("UK"));
    EXPECT_EQ(stored->Telephone(), QStringLiteral("0113"));
    EXPECT_EQ(stored->EMail(), QStringLiteral("ann@example.org"));
    EXPECT_EQ(stored->Notes(), QStringLiteral("No nuts"));
}

TEST_F(AttendeeTest, SaveAsCopiesUnderANewNameOnlyFromAStoredAttendee)
{
    auto attendee = newAttendee(QStringLiteral("Ann"));
    EXPECT_EQ(attendee->SaveAs(QStringLiteral("Other")), twRecordNotInserted); // never stored
    attendee->setCity(QStringLiteral("Leeds"));
    ASSERT_EQ(attendee->Save(), twRecordSuccess);
    const qint32 first = attendee->ID();
    // Reusing the record's own name exactly is refused, and the object stays bound to its first
    // row.
    EXPECT_EQ(attendee->SaveAs(QStringLiteral("Ann")), twRecordNotInserted);
    EXPECT_EQ(attendee->ID(), first);

    ASSERT_EQ(attendee->SaveAs(QStringLiteral("ann")), twRecordSuccess); // case counts
    // After a successful copy the same object stands for the new row, so the original must be
    // reached through the saved id.
    EXPECT_NE(attendee->ID(), first);
    EXPECT_EQ(storedCount(), 2);
    EXPECT_EQ(loadAttendee(first)->Name(), QStringLiteral("Ann"));
    auto copy = loadAttendee(attendee->ID());
    EXPECT_EQ(copy->Name(), QStringLiteral("ann"));
    EXPECT_EQ(copy->City(), QStringLiteral("Leeds"));
}

TEST_F(AttendeeTest, DeleteRemovesTheRowUnlessCancelledAndLeavesEventLinksAlone)
{
    auto attendee = newAttendee(QStringLiteral("Ann"));
    EXPECT_EQ(attendee->Delete(), twRecordNotDeleted); // never stored
    ASSERT_EQ(attendee->Save(), twRecordSuccess);
    const qint32 id = attendee->ID();
    // The link row is written directly by SQL, with an event id that needs no event behind it for
    // this check.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO events_attendees (event_id, attendee_id) VALUES (1, ?)"),
        QVariantList{id}));

    {
        // The handler answers through the bool pointer. It must be disconnected afterwards, or the
        // real deletion further down would be cancelled too.
        const auto connection = QObject::connect(attendee.get(), &Attendee::BeforeDelete,
                                                 [](QObject*, bool* cancel) { *cancel = true; });
        EXPECT_EQ(attendee->Delete(), twRecordNotDeleted);
        QObject::disconnect(connection);
    }
    EXPECT_EQ(storedCount(), 1);

    EXPECT_EQ(attendee->Delete(), twRecordSuccess);
    EXPECT_EQ(storedCount(), 0);
    // Asking for id 0 gives an object with no row, on which Load can then report that the deleted
    // id is gone.
    auto again = loadAttendee(0);
    EXPECT_EQ(again->Load(id), twRecordNotLoaded);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT attendee_id FROM events_attendees")).toInt(), id);
}

TEST_F(AttendeeTest, TheCallersListFollowsSaveAndDelete)
{
    // Declared before the attendee, so the search is destroyed after the record that was given its
    // list.
    std::unique_ptr<Search> search(application().NewSearch(
        twSearchCustom, QStringLiteral("SELECT * FROM search_attendees"), false));
    search->StartSearch(true, false);
    Results* list = search->Results();
    auto attendee = newAttendee(QStringLiteral("Ann"));
    attendee->setResults(list);

    ASSERT_EQ(attendee->Save(), twRecordSuccess);
    KvADO::Fields* row = list->Item(keyOf(attendee->ID()));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Item(QStringLiteral("name"))->Value().toString(), QStringLiteral("Ann"));

    attendee->setName(QStringLiteral("Ann Smith"));
    ASSERT_EQ(attendee->Save(), twRecordSuccess);
    // The row is looked up again instead of reusing the earlier pointer, so the check does not
    // depend on the update keeping the same row object.
    row = list->Item(keyOf(attendee->ID()));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Item(QStringLiteral("name"))->Value().toString(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(list->Count(), 1);

    ASSERT_EQ(attendee->Delete(), twRecordSuccess);
    EXPECT_EQ(list->Count(), 0);
}
