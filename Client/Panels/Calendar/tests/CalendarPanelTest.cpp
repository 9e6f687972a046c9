// The calendar panel on its three views and the note dialog, against a logged-on copy of the
// shipped databases.
#include "CalendarList.h"
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "RecordMode.h"
#include "frmAddCalendar.h"

#include <Application.h>
#include <Calendar.h>
#include <DateBox.h>
#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <MonthView.h>
#include <Options.h>
#include <Registry.h>
#include <WeekView.h>
#include <basServer.h>
#include <twEnums.h>

#include <QLineEdit>
#include <QTest>

namespace {

class CalendarPanelTest : public LibraryPanelTest<pnlCalendar::Dialog>
{
protected:
    CalendarPanelTest() : LibraryPanelTest(QSize(800, 560)) {}

    void addEntry(const QString& name, const QDate& day, const QString& table, bool done = false)
    {
        execute(QStringLiteral("INSERT INTO calendar (name, date, parent_table, parent_id, "
                               "completed_yn) VALUES (?, ?, ?, 1, ?)"),
                {name, QDateTime(day, QTime(0, 0)), table, done ? 1 : 0});
    }
    CalendarList* openPanel(const QString& listType)
    {
        m_host.show();
        auto* panel = makePanel<CalendarList>("CalendarList");
        Platform::Registry::write(Platform::Registry::CurrentUser, panel->settingsKey(),
                                  QStringLiteral("ListType"), listType);
        panel->show();
        return panel;
    }
    void refreshOn(CalendarList* panel, const QDate& day)
    {
        Parameters date;
        date.Add(QStringLiteral("Date"), QDateTime(day, QTime(0, 0)));
        panel->Refresh(&date);
    }
    static QStringList captions(DayItems* items)
    {
        QStringList names;
        for (int i = 1; items && i <= items->Count(); ++i)
            names << items->Item(i)->Caption();
        return names;
    }
};

// The saved view type picks the view; a refresh lands on the first of the month it is given.
TEST_F(CalendarPanelTest, TheSavedViewShowsTheFirstOfTheGivenMonth)
{
    const struct
    {
        const char* saved;
        int view;
    } cases[] = {{"", CalendarList::ViewMonth},
                 {"0", CalendarList::ViewMonth},
                 {"1", CalendarList::ViewDay},
                 {"2", CalendarList::ViewWeek}};
    for (const auto& each : cases) {
        CalendarList* panel = openPanel(QLatin1String(each.saved));
        refreshOn(panel, QDate(2026, 3, 15));
        EXPECT_EQ(panel->viewType(), each.view) << each.saved;
        if (each.view == CalendarList::ViewDay) {
            EXPECT_TRUE(panel->dayView()->isVisible());
            EXPECT_EQ(panel->dayView()->Value().date(), QDate(2026, 3, 1));
        } else if (each.view == CalendarList::ViewWeek) {
            EXPECT_TRUE(panel->weekView()->isVisible());
            const QDate first = panel->weekView()->FirstDay().date();
            EXPECT_LE(first, QDate(2026, 3, 1));
            EXPECT_GT(first.addDays(7), QDate(2026, 3, 1));
        } else {
            EXPECT_TRUE(panel->monthView()->isVisible());
            EXPECT_EQ(panel->monthView()->Value().date(), QDate(2026, 3, 1));
        }
    }
}

// Entries of a month go to their days in date order; a completed one is struck through and
// greyed. The first day of the week the panel never writes back.
TEST_F(CalendarPanelTest, AMonthShowsItsEntriesOnTheirDays)
{
    addEntry(QStringLiteral("Soup week"), QDate(2026, 3, 4), QStringLiteral("mealplans"));
    addEntry(QStringLiteral("Market"), QDate(2026, 3, 4), QStringLiteral("calendar"), true);
    addEntry(QStringLiteral("Next month"), QDate(2026, 4, 1), QStringLiteral("calendar"));
    application().Options()->setCalendarFirstDayofWeek(2);
    CalendarList* panel = openPanel(QString());
    refreshOn(panel, QDate(2026, 3, 20));
    DayItems* items = panel->monthView()->DateItems(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_EQ(captions(items), (QStringList{"Soup week", "Market"}));
    EXPECT_TRUE(items->Item(2)->Font()->strikeOut());
    EXPECT_FALSE(items->Item(1)->Font()->strikeOut());
    EXPECT_TRUE(panel->viewLink()->Text().endsWith(panel->monthView()->Caption()));

    application().Options()->setCalendarFirstDayofWeek(4);
    panel->hide();
    EXPECT_EQ(application().Options()->CalendarFirstDayofWeek(), 4);
}

// An entry of no kind and no name (made by an import or an older program) is shown with the
// others; it does not empty the month.
TEST_F(CalendarPanelTest, AnEntryWithoutKindOrNameStillLeavesTheMonthShown)
{
    addEntry(QStringLiteral("Market"), QDate(2026, 3, 4), QStringLiteral("calendar"));
    execute(QStringLiteral("INSERT INTO calendar (name, date) VALUES (NULL, ?)"),
            {QDateTime(QDate(2026, 3, 4), QTime(0, 0))});
    CalendarList* panel = openPanel(QString());
    refreshOn(panel, QDate(2026, 3, 20));
    DayItems* items = panel->monthView()->DateItems(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_EQ(items->Count(), 2);
    EXPECT_TRUE(captions(items).contains(QStringLiteral("Market")));
}

// A click on a day of the month takes the focus into the panel, so the window's print
// commands act on the calendar.
TEST_F(CalendarPanelTest, AClickOnADayOfTheMonthTakesTheFocus)
{
    CalendarList* panel = openPanel(QString());
    refreshOn(panel, QDate(2026, 3, 20));
    MonthView* month = panel->monthView();
    QApplication::setActiveWindow(month->window());
    QTest::mouseClick(month, Qt::LeftButton, {}, month->rect().center());
    EXPECT_TRUE(month->hasFocus());
}

// A day shows a column per kind, each kind's entries in half hours from nine, coloured by the
// scheme of its kind.
TEST_F(CalendarPanelTest, ADayShowsAColumnPerKindInHalfHoursFromNine)
{
    for (int i = 1; i <= 5; ++i)
        addEntry(QStringLiteral("Plan %1").arg(i), QDate(2026, 3, 1), QStringLiteral("mealplans"));
    addEntry(QStringLiteral("Call the baker"), QDate(2026, 3, 1), QStringLiteral("calendar"));
    addEntry(QStringLiteral("Sharpen knives"), QDate(2026, 3, 1), QStringLiteral("calendar"));
    CalendarList* panel = openPanel(QStringLiteral("1"));
    refreshOn(panel, QDate(2026, 3, 9));
    DayGroups* groups = panel->dayView()->Groups();
    ASSERT_EQ(groups->Count(), 2);
    const struct
    {
        int column;
        int entries;
        int itemType;
    } columns[] = {{1, 5, TW3Lib::twItemType::MealPlan}, {2, 2, TW3Lib::twItemType::Calendar}};
    for (const auto& column : columns) {
        DayItems* items = groups->Item(column.column)->Items();
        ASSERT_EQ(items->Count(), column.entries);
        for (int i = 1; i <= column.entries; ++i) {
            EXPECT_EQ(items->Item(i)->StartDateTime().time(), QTime(9, 0).addSecs(1800 * (i - 1)));
            EXPECT_EQ(items->Item(i)->BackColor(),
                      static_cast<quint32>(
                          application().Options()->CalendarSchemeColor(column.itemType)));
        }
    }
    EXPECT_EQ(groups->Item(2)->Caption(), QStringLiteral("Calendar entries and tasks"));
}

// With Monday first, a Sunday's week runs from the Monday before; the date box shows the
// Sunday and the title names both ends.
TEST_F(CalendarPanelTest, AWeekRunsFromTheFirstDayOfTheWeek)
{
    application().Options()->setCalendarFirstDayofWeek(2);
    CalendarList* panel = openPanel(QStringLiteral("2"));
    panel->Refresh(nullptr);
    panel->ShowWeek(QDate(2003, 1, 12));
    EXPECT_EQ(panel->weekView()->FirstDay().date(), QDate(2003, 1, 6));
    EXPECT_EQ(panel->weekView()->TitleText(),
              QStringLiteral("From January 6, 2003 to January 12, 2003"));
}

// The calendar prints the month of its month view, whichever view shows: report 18 filtered
// to that month's first and last day, and the panel says it printed.
TEST_F(CalendarPanelTest, PrintingHandsTheMonthsReportWhateverViewShows)
{
    CalendarList* panel = openPanel(QStringLiteral("2"));
    panel->Refresh(nullptr);
    panel->ShowMonth(QDate(2003, 1, 15));
    panel->ShowWeek(QDate(2003, 1, 6));
    ASSERT_TRUE(panel->weekView()->isVisible());
    int printed = -1;
    QObject::connect(panel, &Panels::PanelControl::Info, panel,
                     [&printed](int action) { printed = action; });
    QObject* report = nullptr;
    panel->PrintTo(&report);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->property("ID").toInt(), 18);
    EXPECT_EQ(report->property("Filter").toString(),
              QStringLiteral("IsDeleted = FALSE AND (ItemDate >= #01/01/2003# AND "
                             "ItemDate <= #01/31/2003#)"))
        << report->property("Filter").toString().toStdString();
    EXPECT_EQ(printed, Panels::twPrinted);
    EXPECT_TRUE(panel->property("IsPrintable").toBool());
}

// The note dialog tells what is missing on Enter, saves the note itself and hands it back.
TEST_F(CalendarPanelTest, TheNoteDialogSavesTheNoteItHandsBack)
{
    std::unique_ptr<QObject> made(application().CreateItem(TW3Lib::twItemType::Calendar));
    bag.Add(QStringLiteral("Calendar"), QVariant::fromValue(made.get()));
    bag.Add(QStringLiteral("Date"), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_FALSE(show<pnlCalendar::frmAddCalendar>(
        "AddCalendar", Panels::RecordAdd, [this](pnlCalendar::frmAddCalendar* window) {
            messages.clear();
            QTest::keyClick(window->nameBox(), Qt::Key_Return);
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages().front().text,
                      QStringLiteral("Type a name for the calendar entry."));
            EXPECT_TRUE(window->isVisible());
            QTest::keyClicks(window->nameBox(), QStringLiteral("  Buy eggs "));
            QTest::keyClick(window->nameBox(), Qt::Key_Return);
        }));
    auto* saved =
        qobject_cast<TW3Lib::Calendar*>(bag.valueOr(QStringLiteral("Calendar")).value<QObject*>());
    ASSERT_TRUE(saved);
    EXPECT_GT(saved->ID(), 0);
    EXPECT_EQ(TW3Lib::basServer::toDateTime(saved->EntryDate()).date(), QDate(2026, 3, 4));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'Buy eggs'")), 1);
}

// A completed entry opens locked under its own caption.
TEST_F(CalendarPanelTest, ACompletedEntryOpensLocked)
{
    addEntry(QStringLiteral("Done"), QDate(2026, 3, 4), QStringLiteral("calendar"), true);
    std::unique_ptr<QObject> entry(application().GetItem(
        TW3Lib::twItemType::Calendar,
        database()->GetMax(QStringLiteral("calendar"), QStringLiteral("id"))));
    ASSERT_TRUE(entry);
    bag.Add(QStringLiteral("Calendar"), QVariant::fromValue<QObject*>(entry.get()));
    EXPECT_TRUE(show<pnlCalendar::frmAddCalendar>(
        "AddCalendar", Panels::RecordEdit, [](pnlCalendar::frmAddCalendar* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Completed Calendar Entry"));
            EXPECT_TRUE(window->nameBox()->isReadOnly());
            EXPECT_FALSE(window->okButton()->Enabled());
            window->cancel();
        }));
}

} // namespace
