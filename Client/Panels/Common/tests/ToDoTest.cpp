/*
 * Checks that the to-do calendar in the help pane reads its entries from the calendar table a
 * month at a time, when an arrow is clicked. A test writes its rows with entry(), opens the list
 * with show(), moves the month view by emitting ArrowClicked (2 for the next month, 1 for the one
 * before) and reads captions and fonts back from the day items. Setting the month view's value
 * does not load anything, so each test sets a neighbouring month first and lets an arrow reach the
 * one it wants.
 */
#include "ToDo.h"
#include "SidePaneFixture.h"

#include <DayItem.h>
#include <DayItems.h>
#include <MonthView.h>

namespace {

// The help pane's to-do list over a calendar of February 2027 entries and their neighbours.
class ToDoPane : public SidePaneTest
{
protected:
    void SetUp() override
    {
        SidePaneTest::SetUp();
        showHelpPane();
    }
    // Day and time go into separate columns: 09:00 on 1 February 2027 is stored as "2027-02-01
    // 00:00:00" and "1899-12-30 09:00:00", the latter on the zero day of OLE dates.
    void entry(const char* name, const QDate& day, const char* time, int completed = 0,
               int deleted = 0)
    {
        execute(QStringLiteral("INSERT INTO calendar (name, \"date\", \"time\", completed_yn, "
                               "deleted_yn) VALUES (?, ?, ?, ?, ?)"),
                {QLatin1String(name), day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"),
                 QStringLiteral("1899-12-30 ") + QLatin1String(time), completed, deleted});
    }
    ToDo* show()
    {
        help->ShowTodoPanel();
        return help->findChild<ToDo*>(QStringLiteral("pnlTodoPanel"));
    }
    static QStringList captions(MonthView* month, const QDate& day)
    {
        QStringList found;
        DayItems* items = month->DateItems(QDateTime(day, QTime()));
        // Items count from 1. A day without an items object gives an empty list, the same as a day
        // without entries.
        for (int i = 1; items && i <= items->Count(); ++i)
            found << items->Item(i)->Caption();
        return found;
    }
};

} // namespace

TEST_F(ToDoPane, anArrowLoadsTheEntriesOfTheMonthItReaches)
{
    entry("Buy flour", QDate(2027, 2, 1), "09:00:00");
    entry("Bake bread", QDate(2027, 2, 28), "18:00:00");
    entry("Knead dough", QDate(2027, 2, 28), "08:00:00");
    entry("Clean oven", QDate(2027, 2, 5), "10:00:00", 1);
    entry("Forgotten", QDate(2027, 2, 10), "10:00:00", 0, 1);
    entry("January party", QDate(2027, 1, 31), "20:00:00");
    entry("March market", QDate(2027, 3, 1), "07:00:00");

    ToDo* pane = show();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(help->Title(), QStringLiteral("To-Do List"));
    MonthView* month = pane->month();
    month->setValue(QDateTime(QDate(2027, 1, 31), QTime()));
    EXPECT_TRUE(captions(month, QDate(2027, 1, 31)).isEmpty()) << "nothing before an arrow";

    Q_EMIT month->ArrowClicked(2);
    // 31 January moves to the last day February has.
    EXPECT_EQ(month->Value().date(), QDate(2027, 2, 28));
    EXPECT_EQ(captions(month, QDate(2027, 2, 1)), QStringList{"Buy flour"});
    // Sorted by time, 08:00 before 18:00, although the rows were inserted the other way round.
    EXPECT_EQ(captions(month, QDate(2027, 2, 28)), (QStringList{"Knead dough", "Bake bread"}));
    EXPECT_TRUE(captions(month, QDate(2027, 2, 10)).isEmpty()) << "a deleted entry";
    DayItem* done = month->DateItems(QDateTime(QDate(2027, 2, 5), QTime()))->Item(1);
    EXPECT_TRUE(done->Font()->strikeOut());
    EXPECT_FALSE(done->Font()->bold());
    EXPECT_EQ(done->Font()->pointSize(), 7);
    EXPECT_EQ(done->Tag().toInt() > 0, true);

    // Showing the pane again keeps the month; the left arrow goes back a month.
    show();
    EXPECT_EQ(captions(month, QDate(2027, 2, 1)), QStringList{"Buy flour"});
    Q_EMIT month->ArrowClicked(1);
    // Going back keeps the 28th; the 31st the month view started from is not restored.
    EXPECT_EQ(month->Value().date(), QDate(2027, 1, 28));
    EXPECT_EQ(captions(month, QDate(2027, 1, 31)), QStringList{"January party"});
}

TEST_F(ToDoPane, todaysEntriesAreBold)
{
    const QDate today = QDate::currentDate();
    entry("Today's shopping", today, "09:00:00", 1);
    ToDo* pane = show();
    MonthView* month = pane->month();
    // A shorter month does no harm: from 31 March this gives 28 February, and the arrow still
    // arrives in March.
    month->setValue(QDateTime(today.addMonths(-1), QTime()));
    Q_EMIT month->ArrowClicked(2);
    DayItems* items = month->DateItems(QDateTime(today, QTime()));
    ASSERT_TRUE(items && items->Count() == 1);
    EXPECT_TRUE(items->Item(1)->Font()->bold());
    // The entry is completed as well as today's, so both styles have to apply together.
    EXPECT_TRUE(items->Item(1)->Font()->strikeOut());
}
