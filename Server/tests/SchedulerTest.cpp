/*
 * Runs the Scheduler of shopping lists, meal plans and calendar entries in a logged-on session and
 * checks the dates it works out and the calendar rows it leaves. For the pattern tests, an unsaved
 * owner gets a pattern through the Scheduler it hands out, and the owner's Save turns that pattern
 * into rows keyed by parent_table and parent_id. These rows are read back by SQL, past the
 * Scheduler. The tests of queries, skipping and flagging go the other way: the owner is saved
 * first, because its id is needed, and calendar rows are then inserted by hand.
 */
#include "Scheduler.h"
#include "Application.h"
#include "Calendar.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListLine.h"
#include "Variant.h"
#include "basServer.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include <ostream>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

// Dates in failure messages as dates.
namespace {

// The weekly tests lean on the weekdays of the default year: 1 January 2007 is a Monday, so day(1,
// 3) is a Wednesday and day(1, 8) the Monday after it. Another default would shift the expected
// dates.
QDate day(int month, int dayOfMonth, int year = 2007)
{
    return {year, month, dayOfMonth};
}

class SchedulerTest : public SessionTest
{
protected:
    // The kind must be the one that makes a T. For another class qobject_cast gives null, and the
    // helpers below use the result without a check.
    template <class T> std::unique_ptr<T> create(int kind)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().CreateItem(kind)));
    }
    // The list comes back unsaved with an id of 0, so a test can still set a pattern that the
    // first Save has to write.
    std::unique_ptr<ShoppingList> shoppingList(const QString& name)
    {
        auto list = create<ShoppingList>(twItemType::ShoppingList);
        list->setName(name);
        giveShoppingListALine(*list, application());
        return list;
    }
    // A plan on a date; its lines are saved with it.
    std::unique_ptr<MealPlan> mealPlan(const QString& name, const QDate& planDate)
    {
        auto plan = create<MealPlan>(twItemType::MealPlan);
        plan->setName(name);
        // The date goes straight into the row's plan_date column. With a null QTime, QDateTime
        // takes midnight, so the value is the plain day.
        plan->fields()->Item(QStringLiteral("plan_date"))->setValue(QDateTime(planDate, QTime()));
        // A plan is stored with at least one line.
        plan->Items()->Add(1, 1, twMealPlanHeader, 0, QVariant(), 0, QString(),
                           QStringLiteral("Meal"), 0);
        return plan;
    }
    // The last argument counts weekly windows, not dates. With Monday and Wednesday from 3 January
    // and a count of 2, the windows 3 to 9 and 10 to 16 January give two dates apiece, four
    // entries in all. The days are a bit mask, so several are joined with |.
    static void weekly(Scheduler* scheduler, const QDate& start, int days, int occurrences)
    {
        scheduler->setRecurrenceType(twRecursWeekly);
        scheduler->setInterval(1);
        scheduler->setDayofWeekMask(days);
        scheduler->setPatternStartDate(start);
        scheduler->setOccurrences(occurrences);
    }

    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        // A fatal ASSERT cannot be used here, since it needs a function returning void. A failed
        // statement is reported with its text and the helper goes on.
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        // The new id is taken as the highest in the table, which holds as long as ids rise and
        // nothing else inserts in between.
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // A calendar entry of an owner, written directly so that its state is exactly as given.
    qint32 entry(const QString& table, qint32 owner, const QDate& date, bool completed = false,
                 bool skipped = false)
    {
        // Skipped means deleted_yn is set; the row itself stays. The values are bound in the order
        // of the placeholders, so table and owner come last although they are the first parameters
        // of the helper.
        return insert(QStringLiteral("INSERT INTO calendar (name, date, completed_yn, deleted_yn, "
                                     "parent_table, parent_id) VALUES ('entry', ?, ?, ?, ?, ?)"),
                      {QDateTime(date, QTime()), completed, skipped, table, owner},
                      QStringLiteral("calendar"));
    }
    // A placeholder can stand for a value but not for a column name, so the column is joined into
    // the text. The callers pass literals such as "deleted_yn".
    bool flag(qint32 calendarId, const char* column)
    {
        return scalar(database(),
                      QStringLiteral("SELECT ") + QLatin1String(column) +
                          QStringLiteral(" FROM calendar WHERE id = ?"),
                      {calendarId})
                   .toInt() != 0;
    }
    // The dates of an owner's entries that are not skipped, in date order.
    QList<QDate> entryDates(const QString& table, qint32 owner)
    {
        // Skipped rows are filtered out in the statement, while completed ones stay in. The order
        // by date and then id lets a test compare the result with a plain list, duplicates
        // included. A null recordset gives an empty list.
        QList<QDate> dates;
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT date FROM calendar WHERE parent_table = ? AND parent_id = ? "
                           "AND deleted_yn = FALSE ORDER BY date, id"),
            {table, owner}));
        // The columns of a Recordset are counted from 1, so Item(1) is the date, the one column
        // selected.
        for (; rows && !rows->isEOF(); rows->MoveNext())
            dates.append(basServer::toDateTime(rows->Fields()->Item(1)->Value()).date());
        return dates;
    }
    // Counts the whole table, whoever the owner is and skipped rows too. Compared before and after
    // a call, it shows that nothing was written for anybody.
    int calendarRows()
    {
        return scalar(database(), QStringLiteral("SELECT COUNT(*) FROM calendar")).toInt();
    }
};

} // namespace

TEST_F(SchedulerTest, PatternWritesGoToTheOwnersColumnsAndAreReported)
{
    auto list = shoppingList(QStringLiteral("Weekly shop"));
    // The owner hands out the same Scheduler on a second call. The tests rely on this when they
    // keep the pointer across a Save, and they do not delete it.
    Scheduler* scheduler = list->Scheduler();
    ASSERT_TRUE(scheduler);
    EXPECT_EQ(scheduler, list->Scheduler());
    EXPECT_EQ(scheduler->Class(), twScheduler);
    EXPECT_FALSE(scheduler->IsChanged());
    EXPECT_EQ(scheduler->ParentTable(), QStringLiteral("shopping"));
    // The spy has to exist before the first setter runs, as it records only signals raised from
    // then on.
    QSignalSpy changes(scheduler, &Scheduler::PropertyChange);

    scheduler->setRecurrenceType(twRecursMonthNth);
    scheduler->setInterval(2);
    scheduler->setDayofWeekMask(twTuesday);
    scheduler->setInstance(5);
    scheduler->setMonthOfYear(11);
    scheduler->setDayOfMonth(31);
    scheduler->setPatternStartDate(day(1, 20));
    scheduler->setPatternEndDate(day(12, 31));
    scheduler->setOccurrences(7);
    scheduler->setNoEndDate(true);

    EXPECT_TRUE(scheduler->IsChanged());
    QStringList names;
    // as_const keeps the loop from detaching the spy's list. The first argument of PropertyChange
    // is the name of the property, and the names are expected in the order of the setter calls
    // above.
    for (const QList<QVariant>& change : std::as_const(changes))
        names.append(change.first().toString());
    EXPECT_EQ(names, QStringList({"RecurrenceType", "Interval", "DayofWeekMask", "Instance",
                                  "MonthOfYear", "DayOfMonth", "PatternStartDate", "PatternEndDate",
                                  "Occurrences", "NoEndDate"}));
    KvADO::Fields* row = list->fields();
    // No call above names this column. It is expected to be true once a pattern has been written
    // through the setters.
    EXPECT_TRUE(Vb::CBool(row->Item(QStringLiteral("freq_setup_yn"))->Value()));
    EXPECT_EQ(Vb::CLng(row->Item(QStringLiteral("freq_pattern"))->Value()), twRecursMonthNth);
    EXPECT_EQ(Vb::CLng(row->Item(QStringLiteral("freq_month_day"))->Value()), 31);

    // The pattern lives in the row: it is stored with the owner and read back from it.
    ASSERT_EQ(list->Save(), twRecordSuccess);
    // GetItem builds a second object from the stored id, so the values below come from the
    // database and not from the memory of the first list.
    auto stored = std::unique_ptr<ShoppingList>(
        qobject_cast<ShoppingList*>(application().GetItem(twItemType::ShoppingList, list->ID())));
    Scheduler* read = stored->Scheduler();
    EXPECT_FALSE(read->IsChanged());
    EXPECT_EQ(read->ParentID(), list->ID());
    EXPECT_EQ(read->RecurrenceType(), twRecursMonthNth);
    EXPECT_EQ(read->Interval(), 2);
    EXPECT_EQ(read->DayofWeekMask(), twTuesday);
    EXPECT_EQ(read->Instance(), 5);
    EXPECT_EQ(read->MonthOfYear(), 11);
    EXPECT_EQ(read->DayOfMonth(), 31);
    EXPECT_EQ(read->PatternStartDate(), day(1, 20));
    EXPECT_EQ(read->PatternEndDate(), day(12, 31));
    // The count of 7 and the end date of 31 December are still there beside NoEndDate. Setting one
    // way of ending a pattern does not wipe the others.
    EXPECT_EQ(read->Occurrences(), 7);
    EXPECT_TRUE(read->NoEndDate());
}

TEST_F(SchedulerTest, ANullPatternColumnOrAMissingRowIsRaised)
{
    auto list = shoppingList(QStringLiteral("Nulls"));
    Scheduler* scheduler = list->Scheduler();
    // The Nulls go in through the row after the Scheduler was fetched. The getters must therefore
    // read the row when called; a value remembered earlier would hide the Null.
    list->fields()->Item(QStringLiteral("freq_interval"))->setValue(Vb::null());
    list->fields()->Item(QStringLiteral("freq_range_start"))->setValue(Vb::null());
    // EXPECT_THROW could not look at the number, so the exception is caught by hand, and
    // ADD_FAILURE covers the case that nothing is thrown. Reading a Null raises 94; writing
    // without a row, further down, raises 91.
    try {
        scheduler->Interval();
        ADD_FAILURE() << "a Null interval was read";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 94);
    }
    EXPECT_THROW(scheduler->PatternStartDate(), KvError);

    Scheduler unbound;
    try {
        unbound.setInterval(1);
        ADD_FAILURE() << "a pattern was written without a row";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 91);
    }
    // A write that failed must not count as a change, so the flag is expected to stay down after
    // the exception.
    EXPECT_FALSE(unbound.IsChanged());
}

TEST_F(SchedulerTest, OneOccurrenceIsTheStartDateOnlyWhenTheStartCounts)
{
    auto list = shoppingList(QStringLiteral("Once"));
    Scheduler* scheduler = list->Scheduler();
    const QDate start = day(3, 15);

    // The call returns an Empty variant; its result is in OccurrenceList. It also overwrites the
    // pattern with one that means a single day: monthly, interval 1, on day 15, starting and
    // ending on 15 March, one occurrence.
    EXPECT_TRUE(Vb::isEmpty(scheduler->CreateOneOccurrence(start)));
    EXPECT_EQ(scheduler->OccurrenceList(), QList<QDate>{start});
    EXPECT_EQ(scheduler->RecurrenceType(), twRecursMonthly);
    EXPECT_EQ(scheduler->DayOfMonth(), 15);
    EXPECT_EQ(scheduler->Interval(), 1);
    EXPECT_EQ(scheduler->PatternStartDate(), start);
    EXPECT_EQ(scheduler->PatternEndDate(), start);
    EXPECT_EQ(scheduler->Occurrences(), 1);

    // DoStart is on unless switched off, as the first call shows. Off, the start date no longer
    // counts, and since it was the sole date the list comes out empty. The date from the first
    // call must not linger.
    scheduler->setDoStart(false);
    scheduler->CreateOneOccurrence(start);
    EXPECT_TRUE(scheduler->OccurrenceList().isEmpty());
}

TEST_F(SchedulerTest, NoRepetitionComputesNothingAndAnEmptyListSavesNothing)
{
    auto list = shoppingList(QStringLiteral("Never"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    Scheduler* scheduler = list->Scheduler();
    // Fills the list first, so that the empty list expected below proves CreateOccurrences clears
    // old dates.
    scheduler->CreateOneOccurrence(day(1, 5));
    ASSERT_FALSE(scheduler->OccurrenceList().isEmpty());
    // The values 4 and 99 are treated like twRecursNone: success and no dates, not an error. The
    // cast gives the braces one element type, which the loop needs.
    for (const int type : {static_cast<int>(twRecursNone), 4, 99}) {
        scheduler->setRecurrenceType(type);
        EXPECT_EQ(scheduler->CreateOccurrences(), twErrSuccess) << type;
        EXPECT_TRUE(scheduler->OccurrenceList().isEmpty()) << type;
    }
    EXPECT_EQ(scheduler->ClearOccurrences(true), twErrSuccess);
    const int before = calendarRows();
    // With nothing to save the answer is false and the table keeps its size. The owner's Save
    // relies on such an answer when a pattern yields no entry.
    EXPECT_FALSE(scheduler->SaveOccurrences());
    EXPECT_EQ(calendarRows(), before);
}

TEST_F(SchedulerTest, AnOwnersSaveWritesTheEntriesOfAChangedPatternOnce)
{
    // Mondays and Wednesdays from Wednesday 3 January, two weekly windows.
    const QList<QDate> expected{day(1, 3), day(1, 8), day(1, 10), day(1, 15)};

    auto list = shoppingList(QStringLiteral("Market"));
    weekly(list->Scheduler(), day(1, 3), twMonday | twWednesday, 2);
    ASSERT_EQ(list->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), list->ID()), expected);
    // The entries carry the owner's name. MIN(name) brings the four rows down to one value to
    // compare.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT MIN(name) FROM calendar WHERE parent_table = "
                                    "'shopping' AND parent_id = ?"),
                     {list->ID()})
                  .toString(),
              QStringLiteral("Market"));
    // Save takes the changed flag down, and this is what keeps the next Save from writing the
    // dates again. If the flag stayed up, the rename below could leave eight entries instead of
    // four.
    EXPECT_FALSE(list->Scheduler()->IsChanged());
    list->setName(QStringLiteral("Market stall"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), list->ID()).size(), 4);

    // The same rule for another kind of owner: the rows are keyed by 'mealplans', and a second
    // Save without a change leaves the count at four.
    auto plan = mealPlan(QStringLiteral("Midweek"), day(1, 3));
    weekly(plan->Scheduler(), day(1, 3), twMonday | twWednesday, 2);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()), expected);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()).size(), 4);
}

TEST_F(SchedulerTest, APatternThatYieldsNoEntryStopsTheOwnersSaveAndLeavesNothing)
{
    // Monthly, once, without the start date: no date at all.
    auto list = shoppingList(QStringLiteral("Nothing to write"));
    Scheduler* scheduler = list->Scheduler();
    scheduler->setRecurrenceType(twRecursMonthly);
    scheduler->setInterval(1);
    scheduler->setDayOfMonth(1);
    scheduler->setPatternStartDate(day(1, 1));
    scheduler->setOccurrences(1);
    // One occurrence would be the start date, 1 January. With the start not counting, there is
    // nothing left to write.
    scheduler->setDoStart(false);
    const int before = calendarRows();
    // The owner's row and its entries stand or fall together. When no entry can be written, the
    // list is not stored either, its id stays 0 and no row with its name is found.
    EXPECT_EQ(list->Save(), twRecordNotInserted);
    EXPECT_EQ(list->ID(), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM shopping WHERE name = ?"),
                     {list->Name()})
                  .toInt(),
              0);
    EXPECT_EQ(calendarRows(), before);
    // The flag must survive the failed Save. Were it cleared, the second Save below would store
    // the list but skip its entries.
    EXPECT_TRUE(scheduler->IsChanged());

    // Put right, the same record is stored once, with its entry.
    scheduler->setDoStart(true);
    ASSERT_EQ(list->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), list->ID()), QList<QDate>{day(1, 1)});
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM shopping WHERE name = ?"),
                     {list->Name()})
                  .toInt(),
              1);
}

TEST_F(SchedulerTest, ARepeatingCalendarEntryOwnsItsOccurrences)
{
    auto meeting = create<Calendar>(twItemType::Calendar);
    meeting->setName(QStringLiteral("Stock take"));
    meeting->setEntryDate(day(1, 3));
    // Three Wednesdays from 3 January: the 3rd, the 10th and the 17th.
    weekly(meeting->Scheduler(), day(1, 3), twWednesday, 3);
    ASSERT_EQ(meeting->Save(), twRecordSuccess);
    const qint32 id = meeting->ID();
    // After Save the entry names itself as its parent, with its own table and id. A query for its
    // occurrences by parent therefore finds the entry too, which is why the count below leaves out
    // its own id and binds it twice.
    EXPECT_EQ(meeting->ParentTable(), QStringLiteral("calendar"));
    EXPECT_EQ(meeting->ParentID(), id);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT COUNT(*) FROM calendar WHERE parent_table = "
                                    "'calendar' AND parent_id = ? AND id <> ?"),
                     {id, id})
                  .toInt(),
              3);
    EXPECT_EQ(meeting->Scheduler()->FirstOccurrence().toDate(), day(1, 3));
}

TEST_F(SchedulerTest, APlanWithoutRepetitionGetsOneEntryOnItsDate)
{
    auto plan = mealPlan(QStringLiteral("Party"), day(6, 9));
    // The test sets no pattern start, so 9 June can come only from the plan_date written by the
    // helper. CreateOccurrences gives no date for this type; a plan still gets its one entry.
    plan->Scheduler()->setRecurrenceType(twRecursNone);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()), QList<QDate>{day(6, 9)});
}

TEST_F(SchedulerTest, AMonthlyPatternOnADayThatSomeMonthsLackCanBeSaved)
{
    // The first base date would be 31 April: it falls on the 30th, and May has its 31st.
    auto list = shoppingList(QStringLiteral("Month end"));
    Scheduler* scheduler = list->Scheduler();
    scheduler->setRecurrenceType(twRecursMonthly);
    scheduler->setInterval(1);
    scheduler->setDayOfMonth(31);
    scheduler->setPatternStartDate(day(3, 15));
    // The start date is the first of the three. Counting then goes on from the April base date,
    // which is not itself an entry: one month on is 31 May, and the next, which would be 31 June,
    // falls on the 30th.
    scheduler->setOccurrences(3);
    ASSERT_EQ(list->Save(), twRecordSuccess);
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), list->ID()),
              QList<QDate>({day(3, 15), day(5, 31), day(6, 30)}));
}

TEST_F(SchedulerTest, TheEntriesDoNotDependOnTheUsersDateFormat)
{
    // Day before month and a two-digit year.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto list = shoppingList(QStringLiteral("Locale"));
    Scheduler* scheduler = list->Scheduler();
    scheduler->setRecurrenceType(twRecursDaily);
    scheduler->setInterval(31);
    scheduler->setPatternStartDate(day(1, 3, 1931));
    scheduler->setOccurrences(3);
    // Save runs under the German locale, but its result is checked after the old locale is back. A
    // failed ASSERT leaves the test at once and would otherwise pass the German default on to
    // later tests.
    const qint32 saved = list->Save();
    QLocale::setDefault(before);
    ASSERT_EQ(saved, twRecordSuccess);
    // The steps are 31 days: 3 January, 3 February, and, as February 1931 has 28 days, 6 March.
    // Day and month could be swapped without an invalid date, and 1931 cut to 31 could land in
    // another century.
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), list->ID()),
              QList<QDate>({day(1, 3, 1931), day(2, 3, 1931), day(3, 6, 1931)}));
}

TEST_F(SchedulerTest, TheStateQueriesSeeOnlyTheOwnersEntriesThatAreNotSkipped)
{
    auto list = shoppingList(QStringLiteral("State"));
    // Saved without a pattern, the list has no entries of its own, so the rows inserted below are
    // the whole state.
    ASSERT_EQ(list->Save(), twRecordSuccess);
    const qint32 id = list->ID();
    Scheduler* scheduler = list->Scheduler();
    entry(QStringLiteral("shopping"), id, day(1, 1), false, true); // skipped
    entry(QStringLiteral("shopping"), id, day(1, 2), true);
    entry(QStringLiteral("shopping"), id, day(1, 3));
    entry(QStringLiteral("shopping"), id, day(1, 4));
    entry(QStringLiteral("shopping"), id, day(1, 5), true);
    // Another owner, and another kind of owner with the same id.
    entry(QStringLiteral("shopping"), id + 1000, day(1, 1));
    entry(QStringLiteral("mealplans"), id, day(1, 1));

    // Open entries are those of 3 and 4 January; with true, the completed ones of 2 and 5 January
    // are counted instead. The skipped row and the rows of other owners are in neither number.
    EXPECT_EQ(scheduler->Count(), 2);
    EXPECT_EQ(scheduler->Count(true), 2);
    EXPECT_EQ(scheduler->FirstOccurrence().toDate(), day(1, 3));
    EXPECT_EQ(scheduler->FirstOccurrence(true).toDate(), day(1, 2));
    // A date counts as completed when no open, unskipped entry lies on it, so a date without
    // entries gives true as well.
    EXPECT_TRUE(scheduler->IsCompleted(day(1, 2)));
    EXPECT_FALSE(scheduler->IsCompleted(day(1, 3)));
    EXPECT_TRUE(scheduler->IsCompleted(day(1, 1))); // only a skipped entry there
    EXPECT_TRUE(scheduler->IsCompleted(day(2, 1))); // no entry at all
    // Overdue means strictly before the given date. The open entry of 3 January is not overdue on
    // that day, but it is on the 4th.
    EXPECT_FALSE(scheduler->HasOverdue(day(1, 3)));
    EXPECT_TRUE(scheduler->HasOverdue(day(1, 4)));

    auto empty = shoppingList(QStringLiteral("Nothing yet"));
    ASSERT_EQ(empty->Save(), twRecordSuccess);
    EXPECT_EQ(empty->Scheduler()->Count(), 0);
    // Without an entry the result is an Empty variant and not a date, so callers must test for it
    // before converting.
    EXPECT_TRUE(Vb::isEmpty(empty->Scheduler()->FirstOccurrence()));
    EXPECT_FALSE(empty->Scheduler()->HasOverdue(day(12, 31)));
}

TEST_F(SchedulerTest, TheStateQueriesFollowTheOwnerToItsStoredId)
{
    // Bound before the owner had an id, and saved without a pattern change.
    auto list = shoppingList(QStringLiteral("Bound early"));
    Scheduler* scheduler = list->Scheduler();
    ASSERT_EQ(list->Save(), twRecordSuccess);
    entry(QStringLiteral("shopping"), list->ID(), day(1, 2));
    // The Scheduler was fetched while the id was still 0. It must follow the owner's present id;
    // one kept from that moment would find no entries.
    EXPECT_EQ(scheduler->ParentID(), list->ID());
    EXPECT_EQ(scheduler->Count(), 1);

    // A copy under a new name asks about its own entries, not the original's.
    ASSERT_EQ(list->SaveAs(QStringLiteral("Copy")), twRecordSuccess);
    // SaveAs turned this same object into the copy, with a new id. The entry of 2 January stays
    // with the first id, so the count drops from 1 to 0.
    EXPECT_EQ(scheduler->ParentID(), list->ID());
    EXPECT_EQ(scheduler->Count(), 0);
}

TEST_F(SchedulerTest, SkippingMarksOnlyTheEntriesItNames)
{
    auto list = shoppingList(QStringLiteral("Skips"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    const qint32 id = list->ID();
    Scheduler* scheduler = list->Scheduler();
    const QString shopping = QStringLiteral("shopping");

    // No open entry: nothing to skip, and the completed one stays.
    const qint32 done = entry(shopping, id, day(1, 1), true);
    EXPECT_FALSE(scheduler->SkipOccurrence(twSkipFirst));
    EXPECT_FALSE(flag(done, "deleted_yn"));

    const qint32 first = entry(shopping, id, day(1, 2));
    const qint32 second = entry(shopping, id, day(1, 3));
    const qint32 third = entry(shopping, id, day(1, 4));
    const qint32 fourth = entry(shopping, id, day(1, 5));
    const qint32 late = entry(shopping, id, day(1, 9));
    const qint32 otherOwner = entry(shopping, id + 1000, day(1, 2));

    // The first open entry by date is 2 January; the completed one on the 1st is passed over. The
    // other owner has an entry on the same day, which must stay.
    EXPECT_TRUE(scheduler->SkipOccurrence(twSkipFirst));
    EXPECT_TRUE(flag(first, "deleted_yn"));
    EXPECT_FALSE(flag(otherOwner, "deleted_yn"));
    EXPECT_EQ(scheduler->FirstOccurrence().toDate(), day(1, 3));

    // With a date, just the entry of that day goes, even though the one of 3 January is earlier
    // and still open.
    EXPECT_TRUE(scheduler->SkipOccurrence(twSkipOne, day(1, 4)));
    EXPECT_TRUE(flag(third, "deleted_yn"));
    EXPECT_FALSE(flag(second, "deleted_yn"));

    // Here the given date is included: the entry of 5 January goes along with that of the 3rd, and
    // the 9th stays. HasOverdue, in contrast, leaves its date out.
    EXPECT_TRUE(scheduler->SkipOccurrence(twSkipOverdue, day(1, 5)));
    EXPECT_TRUE(flag(second, "deleted_yn"));
    EXPECT_TRUE(flag(fourth, "deleted_yn"));
    EXPECT_FALSE(flag(done, "deleted_yn"));
    EXPECT_FALSE(flag(late, "deleted_yn"));

    // Even skipping all touches open entries alone. The completed one keeps its place and is the 1
    // that Count(true) finds below.
    EXPECT_TRUE(scheduler->SkipOccurrence(twSkipAll));
    EXPECT_TRUE(flag(late, "deleted_yn"));
    EXPECT_FALSE(flag(done, "deleted_yn"));
    EXPECT_FALSE(flag(otherOwner, "deleted_yn"));
    EXPECT_EQ(scheduler->Count(), 0);
    EXPECT_EQ(scheduler->Count(true), 1);
}

TEST_F(SchedulerTest, FlaggingADateCompletesEveryEntryOfTheOwnerOnIt)
{
    auto list = shoppingList(QStringLiteral("Flags"));
    ASSERT_EQ(list->Save(), twRecordSuccess);
    const qint32 id = list->ID();
    const qint32 open = entry(QStringLiteral("shopping"), id, day(2, 1));
    const qint32 skipped = entry(QStringLiteral("shopping"), id, day(2, 1), false, true);
    const qint32 later = entry(QStringLiteral("shopping"), id, day(2, 2));

    // The date alone decides: the skipped entry is completed too and stays skipped, while the one
    // a day later is left open.
    EXPECT_TRUE(list->Scheduler()->FlagCompleted(day(2, 1)));
    EXPECT_TRUE(flag(open, "completed_yn"));
    EXPECT_TRUE(flag(skipped, "completed_yn"));
    EXPECT_TRUE(flag(skipped, "deleted_yn"));
    EXPECT_FALSE(flag(later, "completed_yn"));
    EXPECT_TRUE(list->Scheduler()->IsCompleted(day(2, 1)));

    // A plan that books nothing against the pantry is flagged all the same.
    auto plan = mealPlan(QStringLiteral("Empty plan"), day(2, 1));
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    const qint32 planEntry = entry(QStringLiteral("mealplans"), plan->ID(), day(2, 1));
    // False does not mean that the entry was left alone: it is flagged as completed and updated
    // just below. A caller must not take this result as a sign that nothing changed.
    EXPECT_FALSE(plan->Scheduler()->FlagCompleted(day(2, 1)));
    EXPECT_TRUE(flag(planEntry, "completed_yn"));
    EXPECT_TRUE(flag(planEntry, "updated_yn"));
}

TEST_F(SchedulerTest, APlansRecipesRemindOfTheirPreparationsDaysAhead)
{
    const qint32 onion = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Onion')"),
                                {}, QStringLiteral("ingredients"));
    const qint32 chopped =
        insert(QStringLiteral("INSERT INTO preparation (name) VALUES ('chopped')"), {},
               QStringLiteral("preparation"));
    const qint32 stew =
        insert(QStringLiteral("INSERT INTO recipes (name, calendar_yn) VALUES ('Stew', TRUE)"), {},
               QStringLiteral("recipes"));
    const qint32 salad =
        insert(QStringLiteral("INSERT INTO recipes (name, calendar_yn) VALUES ('Salad', FALSE)"),
               {}, QStringLiteral("recipes"));
    // Both recipes get the same two lines, one with a preparation two days ahead. They differ in
    // calendar_yn alone, so that column must decide which recipe gets reminders.
    for (const qint32 recipe : {stew, salad}) {
        insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                              "qty, prep_id, prep_days) VALUES (?, 1, 1, ?, '1', ?, 2)"),
               {recipe, onion, chopped}, QStringLiteral("recipes_items"));
        // A use without preparation days reminds of nothing.
        insert(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                              "qty) VALUES (?, 2, 1, ?, '2')"),
               {recipe, onion}, QStringLiteral("recipes_items"));
    }

    auto plan = mealPlan(QStringLiteral("Sunday lunch"), day(1, 7));
    for (const qint32 recipe : {stew, salad}) {
        auto* line = new MealPlanItem();
        // Init hands the line the application before its type and recipe are set and before it
        // joins the plan.
        line->Init(&application());
        line->setItemType(twMealPlanRecipe);
        line->setRecipeID(recipe);
        plan->Items()->AddItem(line, QString());
    }
    Scheduler* scheduler = plan->Scheduler();
    scheduler->setRecurrenceType(twRecursDaily);
    scheduler->setInterval(7);
    scheduler->setPatternStartDate(day(1, 7));
    // Every 7 days, twice: the plan falls on 7 and 14 January. Two preparation days earlier give 5
    // and 12 January for the stew.
    scheduler->setOccurrences(2);
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()),
              QList<QDate>({day(1, 7), day(1, 14)}));
    EXPECT_EQ(entryDates(QStringLiteral("recipes"), stew), QList<QDate>({day(1, 5), day(1, 12)}));
    EXPECT_TRUE(entryDates(QStringLiteral("recipes"), salad).isEmpty());
    std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
        QStringLiteral("SELECT name, notes, link_table, link_id FROM calendar WHERE "
                       "parent_table = 'recipes'")));
    ASSERT_TRUE(rows && !rows->isEOF());
    EXPECT_EQ(rows->Fields()->Item(1)->Value().toString(), QStringLiteral("Stew"));
    // The notes join the plan's name, the ingredient and the preparation with " -- ".
    EXPECT_EQ(rows->Fields()->Item(2)->Value().toString(),
              QStringLiteral("Sunday lunch -- Onion -- chopped"));
    // The reminder belongs to the recipe as its parent, and the link columns lead back to the plan
    // that caused it.
    EXPECT_EQ(rows->Fields()->Item(3)->Value().toString(), QStringLiteral("mealplans"));
    EXPECT_EQ(rows->Fields()->Item(4)->Value().toInt(), plan->ID());
}

#pragma pop_macro("EOF")
