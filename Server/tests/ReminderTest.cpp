/*
 * Drives the application's recurring work and checks what it leaves in the database: reminders
 * that fall due, series that need more calendar entries, and meal plans whose day takes stock from
 * the pantry. A test stores rows by SQL or saves real items, calls RaiseDueReminders,
 * CreateOccurrences or UpdateCabinet, and compares the events or the stored rows. The edition set
 * on the application matters, since these runs handle meal plans at edition 2 but leave them alone
 * at edition 1. Stock an ingredient before a plan uses it, because that step also records the
 * unit.
 */
#include "Application.h"
#include "Cabinet.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Results.h"
#include "Scheduler.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListLine.h"
#include "Ticker.h"
#include "basServer.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

#include <ostream>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

// Dates in failure messages as dates.
namespace {

class ReminderTest : public SessionTest
{
protected:
    // Logs on first, then listens. Each event becomes one sorted list of names in m_raised, so its
    // size counts events and a list shows which reminders came together. Sorting frees the tests
    // from the order of the rows.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        QObject::connect(&application(), &Application::Reminder, [this](QObject* reminders) {
            auto* results = qobject_cast<Results*>(reminders);
            ASSERT_TRUE(results);
            QStringList names;
            for (KvADO::Fields* row = results->GetFirst(); row; row = results->GetNext())
                names.append(row->Item(QStringLiteral("name"))->Value().toString());
            names.sort();
            m_raised.append(names);
        });
    }

    // Returns the highest id in the table, which is the new row's as long as ids grow and nothing
    // else inserts in between. A failing statement is reported but does not end the test, and the
    // id can then belong to an older row.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // Splits the moment over two columns: for 5 March 12:30, date holds 5 March at midnight and
    // datetime the full 12:30.
    void reminder(const QString& name, const QDateTime& due, bool dismissed = false)
    {
        insert(QStringLiteral("INSERT INTO calendar (name, date, reminder_yn, dismissed_yn, "
                              "\"datetime\", parent_table, parent_id) VALUES (?, ?, TRUE, ?, ?, "
                              "'calendar', 0)"),
               {name, QDateTime(due.date(), QTime()), dismissed, due}, QStringLiteral("calendar"));
    }
    // Writes the row directly, past any Scheduler, so a plan can get a due day without a
    // recurrence. An invalid date becomes NULL, and skipped goes into deleted_yn, which entryDates
    // filters on.
    qint32 entry(const QString& table, qint32 owner, const QDate& date, bool completed = false,
                 bool skipped = false)
    {
        return insert(QStringLiteral("INSERT INTO calendar (name, date, completed_yn, deleted_yn, "
                                     "parent_table, parent_id) VALUES ('entry', ?, ?, ?, ?, ?)"),
                      {date.isValid() ? QVariant(QDateTime(date, QTime())) : QVariant(), completed,
                       skipped, table, owner},
                      QStringLiteral("calendar"));
    }
    // Repeated days stay in the list, so a comparison with days() also catches an entry that was
    // made twice. Without a recordset the result is empty.
    QList<QDate> entryDates(const QString& table, qint32 owner)
    {
        QList<QDate> dates;
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT date FROM calendar WHERE parent_table = ? AND parent_id = ? "
                           "AND deleted_yn = FALSE ORDER BY date, id"),
            {table, owner}));
        for (; rows && !rows->isEOF(); rows->MoveNext())
            dates.append(basServer::toDateTime(rows->Fields()->Item(1)->Value()).date());
        return dates;
    }
    // Reads the stored row and not the test's own object, because UpdateCabinet is not given that
    // object and moves the date in the table.
    QDate planDate(qint32 plan)
    {
        return basServer::toDateTime(
                   scalar(database(),
                          QStringLiteral("SELECT plan_date FROM mealplans WHERE id = ?"), {plan}))
            .date();
    }

    // A daily owner of `occurrences` entries from `start`, stored through its own save, with
    // the first `completed` of them completed.
    template <class T>
    std::unique_ptr<T> dailyOwner(int kind, const QString& name, const QDate& start,
                                  int occurrences, int completed)
    {
        // The kind has to match T: qobject_cast gives null for another class, and the next line
        // already uses the pointer.
        auto owner = std::unique_ptr<T>(qobject_cast<T*>(application().CreateItem(kind)));
        owner->setName(name);
        if (owner->fields()->find(QStringLiteral("plan_date")))
            owner->fields()->Item(QStringLiteral("plan_date"))->setValue(QDateTime(start, QTime()));
        if constexpr (std::is_same_v<T, MealPlan>)
            addHeader(*owner);
        if constexpr (std::is_same_v<T, ShoppingList>)
            giveShoppingListALine(*owner, application());
        // The pattern must be complete before Save, which makes the calendar entries from it, and
        // FlagCompleted needs those entries. With start 1 January, 3 occurrences and 1 completed,
        // entries for 1, 2 and 3 January are stored and two stay open.
        Scheduler* scheduler = owner->Scheduler();
        scheduler->setRecurrenceType(twRecursDaily);
        scheduler->setInterval(1);
        scheduler->setPatternStartDate(start);
        scheduler->setOccurrences(occurrences);
        EXPECT_EQ(owner->Save(), twRecordSuccess);
        for (int done = 0; done < completed; ++done)
            scheduler->FlagCompleted(start.addDays(done));
        return owner;
    }
    // A plan is stored with at least one line.
    static void addHeader(MealPlan& plan)
    {
        plan.Items()->Add(1, 1, twMealPlanHeader, 0, QVariant(), 0, QString(),
                          QStringLiteral("Meal"), 0);
    }
    static QList<QDate> days(const QDate& first, int count)
    {
        QList<QDate> result;
        for (int offset = 0; offset < count; ++offset)
            result.append(first.addDays(offset));
        return result;
    }

    // Unit, ingredient and pantry stock of that ingredient.
    qint32 stockedIngredient(const QString& name, const QString& quantity)
    {
        // Stock and running stock share this unit, and m_unit passes it on to planUsing, so a line
        // of 100 takes 100 from a stock of 500 with no conversion.
        const qint32 gram = insert(QStringLiteral("INSERT INTO units (name, abbr, plural, "
                                                  "\"type\", convert_yn) VALUES ('gram', 'gr', "
                                                  "'grams', 1, 1)"),
                                   {}, QStringLiteral("units"));
        m_unit = gram;
        const qint32 ingredient =
            insert(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"), {name},
                   QStringLiteral("ingredients"));
        insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                              "run_qty, cost) VALUES (?, ?, ?, ?, ?, ?, 10)"),
               {ingredient, quantity, quantity.toDouble(), gram, gram, quantity.toDouble()},
               QStringLiteral("cabinet"));
        return ingredient;
    }
    // A stored plan with one ingredient line, without calendar entries of its own.
    std::unique_ptr<MealPlan> planUsing(const QString& name, qint32 ingredient, double grams)
    {
        auto plan = std::unique_ptr<MealPlan>(
            qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
        plan->setName(name);
        // Planned far ahead, each on a day of its own: its own entry never falls due here.
        plan->setDatePlanned(QDateTime(QDate(2099, 1, 1).addDays(m_plans++), QTime(0, 0)));
        auto* line = new MealPlanItem();
        line->Init(&application());
        line->setItemType(twMealPlanIngredient);
        line->setIngredientID(ingredient);
        // The servings field carries the amount of the ingredient here: 100 lowers a stock of 500
        // to 400 once the plan is booked.
        line->setServings(grams);
        line->setUnitID(m_unit);
        plan->Items()->AddItem(line, QString());
        EXPECT_EQ(plan->Save(), twRecordSuccess);
        return plan;
    }

    QList<QStringList> m_raised;
    qint32 m_unit = 0;
    // Plans made by planUsing so far, used as a day offset: the first lands on 1 January 2099, the
    // second on 2 January.
    int m_plans = 0;
};

} // namespace

// Uses a bare SessionFixture because ReminderTest would log on. The counter notices any emission,
// even one with an empty result.
TEST(ReminderTickTest, WithoutASessionATickDoesNothing)
{
    SessionFixture fixture;
    int raised = 0;
    QObject::connect(&fixture.application(), &Application::Reminder, [&raised] { ++raised; });
    fixture.application().RaiseDueReminders(QDateTime::currentDateTime());
    EXPECT_EQ(raised, 0);
}

// The end of the window belongs to it: at 12:00 the reminder for 12:30 is raised and the one for
// 12:31 is not. One that is an hour overdue still counts, while a dismissed one is left out even
// when due at that very moment.
TEST_F(ReminderTest, RemindersDueWithinHalfAnHourAreRaisedTogether)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0));
    reminder(QStringLiteral("past"), now.addSecs(-3600));
    reminder(QStringLiteral("in 30"), now.addSecs(30 * 60));
    reminder(QStringLiteral("in 31"), now.addSecs(31 * 60));
    reminder(QStringLiteral("dismissed"), now, true);

    application().RaiseDueReminders(now);
    ASSERT_EQ(m_raised.size(), 1);
    EXPECT_EQ(m_raised.first(), QStringList({"in 30", "past"}));

    // Nothing due: no event at all.
    m_raised.clear();
    application().RaiseDueReminders(now.addDays(-2));
    EXPECT_TRUE(m_raised.isEmpty());

    // The session closed: nothing is read.
    application().Session()->Logoff();
    // The same moment raised two reminders above, so the silence here comes from the closed
    // session.
    application().RaiseDueReminders(now);
    EXPECT_TRUE(m_raised.isEmpty());
}

// The reminder timer is the Application's own; the trace it owns keeps a ticker of its own.
TEST_F(ReminderTest, TheTimerTicksEveryMinuteWhileLoggedOn)
{
    // QPointer turns null when its object is destroyed, so the check after Logoff can tell that
    // the timer is gone without touching freed memory.
    QPointer<Ticker> timer =
        application().findChild<Ticker*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Interval(), 60000);
    // The tick goes by the real clock, so the reminder is placed relative to it. The signal is
    // then sent by hand instead of waiting a minute.
    reminder(QStringLiteral("overdue"), QDateTime::currentDateTime().addSecs(-600));
    Q_EMIT timer->ThatTime();
    ASSERT_EQ(m_raised.size(), 1);
    EXPECT_EQ(m_raised.first(), QStringList{"overdue"});

    application().Session()->Logoff();
    // A deleteLater takes effect when its event is delivered, and this test runs no event loop.
    // Without this call a timer dropped in that way would still be alive below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(application().findChild<Ticker*>(QString(), Qt::FindDirectChildrenOnly));
}

// 23:45 plus 30 minutes is 00:15 on 1 January, so the window crosses both day and year. 00:15 is
// the last minute inside it and 00:16 the first outside.
TEST_F(ReminderTest, LateInTheEveningTheWindowReachesIntoTheNextDay)
{
    const QDateTime now(QDate(2024, 12, 31), QTime(23, 45));
    reminder(QStringLiteral("quarter past midnight"), QDateTime(QDate(2025, 1, 1), QTime(0, 15)));
    reminder(QStringLiteral("a minute later"), QDateTime(QDate(2025, 1, 1), QTime(0, 16)));
    application().RaiseDueReminders(now);
    ASSERT_EQ(m_raised.size(), 1);
    EXPECT_EQ(m_raised.first(), QStringList{"quarter past midnight"});
}

// On the calendar's last evening the window stops at its last minute instead of reaching a
// year the calendar cannot hold.
TEST_F(ReminderTest, OnTheLastDayTheCalendarHoldsTheDueRemindersAreRaised)
{
    // From 23:45 a full half hour would end in year 10000. Cut off at 23:59, the window still
    // takes in the last reminder, and at 23:59 all three are due or overdue, so both moments
    // expect the same list.
    const QDate last(9999, 12, 31);
    reminder(QStringLiteral("noon"), QDateTime(last, QTime(12, 0)));
    reminder(QStringLiteral("now"), QDateTime(last, QTime(23, 45)));
    reminder(QStringLiteral("last minute"), QDateTime(last, QTime(23, 59)));
    for (const QTime& at : {QTime(23, 45), QTime(23, 59)}) {
        // Raising does not dismiss: the second pass raises the same reminders again and has to
        // start from an empty record.
        m_raised.clear();
        application().RaiseDueReminders(QDateTime(last, at));
        ASSERT_EQ(m_raised.size(), 1) << at.toString().toStdString();
        EXPECT_EQ(m_raised.first(), QStringList({"last minute", "noon", "now"}));
    }
}

// The number of open entries decides: 5 or 4 are enough, 2 are not. The pattern's 3 occurrences
// are counted from the last entry, 3 January, which is already stored, so 4 and 5 January are
// added and the series has five days.
TEST_F(ReminderTest, SeriesThatRunOutAreContinuedAfterTheirLastEntry)
{
    const QDate start(2024, 1, 1);
    // 5 open and 1 completed: enough left.
    auto plenty =
        dailyOwner<ShoppingList>(twItemType::ShoppingList, QStringLiteral("plenty"), start, 6, 1);
    // 2 open and 1 completed: continued by the pattern's count after the last entry.
    auto short_ =
        dailyOwner<ShoppingList>(twItemType::ShoppingList, QStringLiteral("short"), start, 3, 1);
    auto plan = dailyOwner<MealPlan>(twItemType::MealPlan, QStringLiteral("plan"), start, 3, 1);

    // Edition 1 continues shopping lists but leaves the plan at three entries, and the call still
    // answers true.
    application().setEdition(1);
    EXPECT_TRUE(application().CreateOccurrences());
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), plenty->ID()), days(start, 6));
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), short_->ID()), days(start, 5));
    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()), days(start, 3));

    application().setEdition(2);
    EXPECT_TRUE(application().CreateOccurrences());
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), short_->ID()), days(start, 5)); // 4 open now
    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()), days(start, 5));
}

TEST_F(ReminderTest, ASeriesByPositionIsContinuedWithoutRepeatingItsLastDay)
{
    // The second Tuesday of every month: 9 January, 13 February, 12 March 2024.
    auto list = std::unique_ptr<ShoppingList>(
        qobject_cast<ShoppingList*>(application().CreateItem(twItemType::ShoppingList)));
    list->setName(QStringLiteral("Second Tuesday"));
    giveShoppingListALine(*list, application());
    Scheduler* scheduler = list->Scheduler();
    // Instance 2 with the Tuesday mask picks the second Tuesday. The pattern start of 1 January is
    // no match itself, so the first entry falls on 9 January.
    scheduler->setRecurrenceType(twRecursMonthNth);
    scheduler->setInterval(1);
    scheduler->setInstance(2);
    scheduler->setDayofWeekMask(twTuesday);
    scheduler->setPatternStartDate(QDate(2024, 1, 1));
    scheduler->setOccurrences(3);
    ASSERT_EQ(list->Save(), twRecordSuccess);
    scheduler->FlagCompleted(QDate(2024, 1, 9));

    // Counting 3 from the last entry gives 12 March, 9 April and 14 May. The first is already
    // stored and must not be added again, hence five dates and not six.
    EXPECT_TRUE(application().CreateOccurrences());
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), list->ID()),
              QList<QDate>({QDate(2024, 1, 9), QDate(2024, 2, 13), QDate(2024, 3, 12),
                            QDate(2024, 4, 9), QDate(2024, 5, 14)}));
}

// Three owners offer no last day: one has its entries deleted, one has an entry without a date,
// one has no entry. The run must pass over them and still answer true.
TEST_F(ReminderTest, AnOwnerWithNothingToContinueFromDoesNotStopTheOthers)
{
    const QDate start(2024, 1, 1);
    auto deleted =
        dailyOwner<ShoppingList>(twItemType::ShoppingList, QStringLiteral("deleted"), start, 2, 0);
    database()->ExecuteSQL(QStringLiteral("UPDATE calendar SET deleted_yn = TRUE WHERE "
                                          "parent_table = 'shopping' AND parent_id = ?"),
                           {deleted->ID()});
    // Counted as open, yet without a date to continue from.
    auto undated =
        dailyOwner<ShoppingList>(twItemType::ShoppingList, QStringLiteral("undated"), start, 1, 0);
    database()->ExecuteSQL(QStringLiteral("UPDATE calendar SET date = NULL WHERE parent_table = "
                                          "'shopping' AND parent_id = ?"),
                           {undated->ID()});
    auto next =
        dailyOwner<ShoppingList>(twItemType::ShoppingList, QStringLiteral("next"), start, 3, 1);
    // After an owner that is continued, one without any entry.
    const qint32 bare = insert(QStringLiteral("INSERT INTO shopping (name, freq_setup_yn, "
                                              "freq_pattern, freq_interval, freq_range_start, "
                                              "freq_range_endafter_no) VALUES ('bare', TRUE, 0, "
                                              "1, ?, 3)"),
                               {QDateTime(start, QTime())}, QStringLiteral("shopping"));
    // The ids fix the order this case depends on. Two owners with nothing to continue from lie
    // before the good one and one lies after it, so a run by id that stopped early would show in
    // next's entries or in the answer.
    ASSERT_LT(deleted->ID(), next->ID());
    ASSERT_LT(undated->ID(), next->ID());
    ASSERT_LT(next->ID(), bare);

    EXPECT_TRUE(application().CreateOccurrences());
    EXPECT_EQ(entryDates(QStringLiteral("shopping"), next->ID()), days(start, 5));
    EXPECT_TRUE(entryDates(QStringLiteral("shopping"), deleted->ID()).isEmpty());
    EXPECT_TRUE(entryDates(QStringLiteral("shopping"), bare).isEmpty());
}

// Save makes one entry for a plan without recurrence. Edition 2 is needed for the check to mean
// something, as edition 1 would leave any plan unchanged.
TEST_F(ReminderTest, AOneOffPlanHasNothingToContinueAndIsNoFailure)
{
    auto plan = std::unique_ptr<MealPlan>(
        qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
    plan->setName(QStringLiteral("Birthday"));
    const QDate party(2024, 6, 9);
    plan->fields()->Item(QStringLiteral("plan_date"))->setValue(QDateTime(party, QTime()));
    plan->Scheduler()->setRecurrenceType(twRecursNone);
    addHeader(*plan);
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    ASSERT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()), QList<QDate>{party});

    application().setEdition(2);
    EXPECT_TRUE(application().CreateOccurrences());
    EXPECT_EQ(entryDates(QStringLiteral("mealplans"), plan->ID()), QList<QDate>{party});
}

// Both plans due today are booked in one run: 500 less 100 for the bread and 50 for the cake
// leaves 350. Tomorrow's entry must wait; booking it too would take another 50 and leave 300.
TEST_F(ReminderTest, PlansThatFellDueAreBookedAndThePantrySavedOnce)
{
    const qint32 flour = stockedIngredient(QStringLiteral("Flour"), QStringLiteral("500"));
    auto bread = planUsing(QStringLiteral("Bread"), flour, 100);
    auto cake = planUsing(QStringLiteral("Cake"), flour, 50);
    const QDate today = QDate::currentDate();
    const qint32 breadDue = entry(QStringLiteral("mealplans"), bread->ID(), today);
    const qint32 cakeDue = entry(QStringLiteral("mealplans"), cake->ID(), today);
    const qint32 cakeLater = entry(QStringLiteral("mealplans"), cake->ID(), today.addDays(1));

    application().setEdition(1);
    EXPECT_TRUE(application().UpdateCabinet());
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT COUNT(*) FROM calendar WHERE updated_yn = TRUE"))
            .toInt(),
        0);

    application().setEdition(2);
    auto* cabinet = qobject_cast<Cabinet*>(application().Cabinet());
    ASSERT_TRUE(cabinet);
    // Attached after the run at edition 1, so the count belongs to the run that books two plans:
    // the pantry is saved once, not once per plan.
    QSignalSpy saved(cabinet, &Cabinet::IngredientChanged);
    EXPECT_TRUE(application().UpdateCabinet());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        350);
    for (const qint32 booked : {breadDue, cakeDue})
        EXPECT_EQ(scalar(database(), QStringLiteral("SELECT updated_yn FROM calendar WHERE id = ?"),
                         {booked})
                      .toInt(),
                  1);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT updated_yn FROM calendar WHERE id = ?"),
                     {cakeLater})
                  .toInt(),
              0);

    // Booked once: a second run finds nothing due.
    EXPECT_TRUE(application().UpdateCabinet());
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        350);
}

// Completing an entry through the plan's Scheduler books it at once, without UpdateCabinet: the
// stock falls from 500 to 400. The flags are added up, so 2 means completed and booked.
TEST_F(ReminderTest, FlaggingAPlansDayBooksItAndSavesThePantry)
{
    const qint32 flour = stockedIngredient(QStringLiteral("Flour"), QStringLiteral("500"));
    auto bread = planUsing(QStringLiteral("Bread"), flour, 100);
    const QDate baking(2024, 2, 1);
    const qint32 due = entry(QStringLiteral("mealplans"), bread->ID(), baking);

    EXPECT_TRUE(bread->Scheduler()->FlagCompleted(baking));
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT completed_yn + updated_yn FROM calendar WHERE id = ?"),
                     {due})
                  .toInt(),
              2);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        400);
}

TEST_F(ReminderTest, EachRecurringPlanMovesToItsOwnNextOpenEntry)
{
    // The first plan has entries on 1 to 4 January. Two are completed and the third is skipped, so
    // its date moves to 4 January. The second has nothing completed and stays on 11 January,
    // untouched by the first one's move.
    const QDate start(2024, 1, 1);
    auto first = dailyOwner<MealPlan>(twItemType::MealPlan, QStringLiteral("first"), start, 4, 2);
    auto second = dailyOwner<MealPlan>(twItemType::MealPlan, QStringLiteral("second"),
                                       start.addDays(10), 4, 0);
    auto oneOff = std::unique_ptr<MealPlan>(
        qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
    oneOff->setName(QStringLiteral("one-off"));
    oneOff->fields()->Item(QStringLiteral("plan_date"))->setValue(QDateTime(start, QTime()));
    addHeader(*oneOff);
    ASSERT_EQ(oneOff->Save(), twRecordSuccess);
    // The first plan's next entry is skipped, so its next open one is the day after.
    first->Scheduler()->SkipOccurrence(twSkipOne, start.addDays(2));

    application().setEdition(2);
    // No stock is set up here. UpdateCabinet is called for its other effect, moving plan_date to
    // the next open entry.
    EXPECT_TRUE(application().UpdateCabinet());
    EXPECT_EQ(planDate(first->ID()), start.addDays(3));
    EXPECT_EQ(planDate(second->ID()), start.addDays(10));
    EXPECT_EQ(planDate(oneOff->ID()), start);
}

#pragma pop_macro("EOF")
