/*
 * Exercises calendar entries and their reminders: snoozing, dismissing, deleting and attaching an
 * entry to a parent record. Entries are built unsaved by one helper and saved with a due time by
 * another; the tests then compare three views of the result, namely the object, the raw column in
 * the calendar table and the names raised by a reminder tick. The tick takes its time as an
 * argument, so the due window can be probed at fixed moments without waiting for a clock.
 */
#include "Calendar.h"
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Results.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

class CalendarTest : public SessionTest
{
protected:
    // Returns the entry unsaved, so a test can still give it a parent or a time before the first
    // Save.
    std::unique_ptr<Calendar> entry(const QString& name, const QDate& date)
    {
        auto made = std::unique_ptr<Calendar>(
            qobject_cast<Calendar*>(application().CreateItem(twItemType::Calendar)));
        made->setName(name);
        made->setEntryDate(date);
        return made;
    }
    std::unique_ptr<Calendar> load(qint32 id)
    {
        return std::unique_ptr<Calendar>(
            qobject_cast<Calendar*>(application().GetItem(twItemType::Calendar, id)));
    }
    // A saved reminder on a date at a time.
    std::unique_ptr<Calendar> reminder(const QString& name, const QDateTime& due)
    {
        auto made = entry(name, due.date());
        made->setEntryTime(due.time());
        made->setHasReminder(true);
        // EXPECT is used because an ASSERT returns without a value and so cannot stand in a helper
        // that returns one.
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made;
    }
    // A column name cannot be bound as a parameter, so it is joined into the statement in quotes;
    // only the id is bound. When no row has the id the result is null, which the deletion test
    // relies on.
    QVariant stored(const QString& column, qint32 id)
    {
        return scalar(database(),
                      QStringLiteral("SELECT \"") + column +
                          QStringLiteral("\" FROM calendar WHERE id = ?"),
                      {id});
    }
    // The names of the reminders the reminder tick at `now` raises.
    QStringList dueAt(const QDateTime& now)
    {
        QStringList names;
        // The lambda has no context object, so it is called directly while RaiseDueReminders runs,
        // and names is filled by the time that returns. It holds a reference to a local, so the
        // connection must be cut before leaving.
        const QMetaObject::Connection connection =
            QObject::connect(&application(), &Application::Reminder, [&names](QObject* reminders) {
                auto* list = qobject_cast<Results*>(reminders);
                // If the cast fails the list is null and the loop does not run, leaving no names.
                for (KvADO::Fields* row = list ? list->GetFirst() : nullptr; row;
                     row = list->GetNext())
                    names.append(row->Item(QStringLiteral("name"))->Value().toString());
            });
        application().RaiseDueReminders(now);
        QObject::disconnect(connection);
        return names;
    }
};

TEST_F(CalendarTest, ASnoozedReminderFallsDueAtItsNewTime)
{
    const QDateTime nine(QDate(2024, 3, 5), QTime(9, 0));
    auto call = reminder(QStringLiteral("Call the butcher"), nine);
    EXPECT_EQ(dueAt(nine), QStringList{"Call the butcher"});

    QSignalSpy changes(call.get(), &Record::PropertyChange);
    // Sixty minutes from 9:00:40 counts as ten o'clock; the delay starts at the moment passed in,
    // not at the old due time.
    ASSERT_EQ(call->snoozeFrom(nine.addSecs(40), 60), twErrSuccess);
    EXPECT_EQ(changes.count(), 2);
    // Due at ten now: not within the half hour after nine, but within the one after twenty to.
    EXPECT_TRUE(dueAt(nine).isEmpty());
    EXPECT_EQ(dueAt(nine.addSecs(40 * 60)), QStringList{"Call the butcher"});
}

TEST_F(CalendarTest, SnoozeKeepsTheMinuteAndCrossesMidnight)
{
    const QDate snoozeDay(2024, 5, 14);
    // Seconds are dropped, not rounded: 14:05:40 plus ten minutes is 14:15:40 and is kept as
    // 14:15. From 23:55:10 the sum passes midnight, so the date moves on to the 15th and the time
    // becomes 00:05.
    const struct
    {
        QTime now;
        QDate date;
        QTime time;
    } cases[] = {
        {QTime(14, 5, 40), snoozeDay, QTime(14, 15)},
        {QTime(23, 55, 10), snoozeDay.addDays(1), QTime(0, 5)},
    };
    for (const auto& snooze : cases) {
        const QDateTime now(snoozeDay, snooze.now);
        auto taken = reminder(QStringLiteral("Oven"), now);
        ASSERT_EQ(taken->snoozeFrom(now, 10), twErrSuccess);
        // The date column holds midnight of the day, apart from the time, so both columns must
        // change together when a snooze crosses into the next day.
        EXPECT_EQ(stored(QStringLiteral("date"), taken->ID()).toDateTime(),
                  QDateTime(snooze.date, QTime(0, 0)));
        // A time of day is kept on the day of no date.
        EXPECT_EQ(stored(QStringLiteral("time"), taken->ID()).toDateTime(),
                  QDateTime(QDate(1899, 12, 30), snooze.time));
    }
}

TEST_F(CalendarTest, ADismissedReminderIsNoLongerRaised)
{
    const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));
    auto stock = reminder(QStringLiteral("Stock take"), noon);
    // Dismissal goes through a separately loaded object and is checked through a third, so only
    // what reached the database can satisfy the checks.
    auto loaded = load(stock->ID());
    ASSERT_EQ(loaded->Dismiss(), twErrSuccess);
    EXPECT_TRUE(dueAt(noon).isEmpty());
    auto again = load(stock->ID());
    EXPECT_TRUE(again->IsDismissed());
    EXPECT_FALSE(again->HasReminder());
    // Dismissing also empties the stored time, beyond setting the flag.
    EXPECT_TRUE(stored(QStringLiteral("time"), stock->ID()).isNull());

    // An entry that cannot be saved is not dismissed, in the database either.
    auto blank = reminder(QStringLiteral("Defrost"), noon);
    blank->setName(QStringLiteral("  "));
    // The blank name makes the save inside Dismiss fail, and the row must stay as it was. The tick
    // therefore still raises it under its stored name, "Defrost", not the blank one held in
    // memory.
    EXPECT_EQ(blank->Dismiss(), twErrCalendarNotDismissed);
    EXPECT_EQ(stored(QStringLiteral("dismissed_yn"), blank->ID()).toInt(), 0);
    EXPECT_EQ(dueAt(noon), QStringList{"Defrost"});
    // Snoozing has to save as well, so the same blank name makes it fail with its own code.
    EXPECT_EQ(blank->snoozeFrom(noon, 5), twErrCalendarNotSnoozed);
}

TEST_F(CalendarTest, DeleteRemovesOnlyOpenStandAloneEntries)
{
    // Only an open entry without a parent loses its row. A completed one, or one belonging to a
    // meal plan, is kept and marked in deleted_yn, while Delete reports success in all three
    // cases.
    const struct
    {
        const char* parentTable;
        bool completed;
        bool rowStays;
    } cases[] = {
        {"", false, false},
        {"", true, true},
        {"mealplans", false, true},
    };
    for (const auto& deleted : cases) {
        auto made = entry(QStringLiteral("Entry"), QDate(2024, 6, 1));
        if (*deleted.parentTable) {
            made->setParentTable(QString::fromLatin1(deleted.parentTable));
            made->setParentID(4);
        }
        ASSERT_EQ(made->Save(), twRecordSuccess);
        // The completed flag is set behind the object's back, so the entry is loaded again for
        // Delete to see it.
        ASSERT_TRUE(database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET completed_yn = ? WHERE id = ?"),
            {deleted.completed, made->ID()}));
        auto loaded = load(made->ID());
        EXPECT_EQ(loaded->Delete(), twRecordSuccess);
        // A null here means the row is gone, since a row that stays carries a value in this
        // column.
        EXPECT_EQ(stored(QStringLiteral("deleted_yn"), made->ID()).isNull(), !deleted.rowStays)
            << deleted.parentTable << deleted.completed;
        if (deleted.rowStays) {
            EXPECT_EQ(stored(QStringLiteral("deleted_yn"), made->ID()).toInt(), 1);
        }
    }

    auto kept = entry(QStringLiteral("Kept"), QDate(2024, 6, 2));
    ASSERT_EQ(kept->Save(), twRecordSuccess);
    // This connection needs no disconnect: it ends with the entry, which is not deleted by any
    // later step.
    QObject::connect(kept.get(), &Record::BeforeDelete,
                     [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(kept->Delete(), twRecordNotDeleted);
    EXPECT_EQ(stored(QStringLiteral("deleted_yn"), kept->ID()).toInt(), 0);
}

TEST_F(CalendarTest, AnEntryBelongsToARecipeButNotToOtherRecords)
{
    ASSERT_TRUE(
        database()->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('Stew')")));
    // The recipe was just inserted, so the highest id is taken to be its own.
    const qint32 recipeId = database()->GetMax(QStringLiteral("recipes"), QStringLiteral("id"));
    std::unique_ptr<QObject> recipe(application().GetItem(twItemType::Recipe, recipeId));
    std::unique_ptr<QObject> list(application().CreateItem(twItemType::ShoppingList));

    auto forRecipe = entry(QStringLiteral("Marinate"), QDate(2024, 6, 1));
    forRecipe->setParentRecord(recipe.get());
    ASSERT_EQ(forRecipe->Save(), twRecordSuccess);
    EXPECT_EQ(forRecipe->ParentTable(), QStringLiteral("recipes"));
    EXPECT_EQ(forRecipe->ParentID(), recipeId);

    // Three parents in turn are tried, a shopping list, null and a plain QObject, and none of them
    // may end up as the parent.
    auto forList = entry(QStringLiteral("Market"), QDate(2024, 6, 1));
    forList->setParentRecord(list.get());
    forList->setParentRecord(nullptr);
    // Something that is no record is passed over with a trace.
    ErrorTraces traces;
    QObject notARecord;
    forList->setParentRecord(&notARecord);
    EXPECT_TRUE(traces.mention(QStringLiteral("Calendar.Parent()")));
    ASSERT_EQ(forList->Save(), twRecordSuccess);
    // An entry without an accepted parent names itself as parent: the calendar table and its own
    // ID, which is known only once the row is saved.
    EXPECT_EQ(forList->ParentTable(), QStringLiteral("calendar"));
    EXPECT_EQ(forList->ParentID(), forList->ID());
}

} // namespace
