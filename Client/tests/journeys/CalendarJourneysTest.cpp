#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "UserInput.h"

#include <DayGroup.h>
#include <DayGroups.h>
#include <DayItem.h>
#include <DayItems.h>
#include <DayView.h>
#include <MonthView.h>
#include <Toolbar.h>
#include <basMain.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <Application.h>
#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Namespace.h>
#include <OpenRows.h>

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cmath>

using namespace UserInput;
using namespace PlanSteps;

// A cook's ways through the calendar: opening it from the toolbar, writing a note on a day of
// the month and finding it again in the day's view, skipping one occurrence of a weekly plan
// through the day's entries, a reminder falling due, and the calendar options.
class CalendarJourneys : public JourneyWindow
{
protected:
    static void openCalendar()
    {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Calendar", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitFor([] { return shownMonth() != nullptr; }))
            << OnScreen::describe().toStdString();
    }

    static DayView* shownDay() { return OnScreen::first<DayView>(); }
    static vbalExplorerBarCtl* tasks() { return OnScreen::first<vbalExplorerBarCtl>(); }
    static QString shortDate(const QDate& day)
    {
        return QLocale::system().toString(day, QLocale::ShortFormat);
    }
    // A spot low in the day's cell, below the entries listed from its top.
    static OnScreen::Spot emptyPartOf(MonthView* month, const QDate& day)
    {
        const QRect cell = month->dayRect(day.day());
        return OnScreen::Spot{month, QPoint(cell.right() - 4, cell.bottom() - 3), QString(), true};
    }
    static vbalGrid* gridIn(QWidget* window) { return window->findChild<vbalGrid*>(); }

    // A note written from the day's menu in the month shown, once it shows on that day.
    static void writeNote(const QDate& day, const char* name)
    {
        MonthView* month = shownMonth();
        whenWindowShows("Add Calendar Note", [name](QWidget* dialog) {
            EXPECT_TRUE(fill("Name:", name));
            EXPECT_TRUE(click("Add", dialog));
        });
        click(OnScreen::Spot{month, month->dayRect(day.day()).center(), QString(), true},
              Qt::RightButton);
        ASSERT_TRUE(waitForText("New Note...", QApplication::activePopupWidget()))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("New Note...", QApplication::activePopupWidget()));
        ASSERT_TRUE(waitFor([day, name] { return monthEntry(day.day(), name).isValid(); }))
            << OnScreen::describe().toStdString();
    }

    // The captions of the column of the day view under that heading.
    static QStringList dayColumn(const QString& heading)
    {
        DayView* day = shownDay();
        DayGroups* groups = day ? day->Groups() : nullptr;
        QStringList names;
        for (int i = 1; groups && i <= groups->Count(); ++i) {
            DayGroup* group = groups->Item(i);
            if (!group || group->Caption() != heading)
                continue;
            for (DayItem* item : group->Items()->NewEnum())
                names << item->Caption() + QLatin1Char('@') +
                             item->StartDateTime().time().toString(QStringLiteral("hh:mm"));
        }
        return names;
    }
};

// The month opens on today's month; a note written from the day's menu shows on that day, and
// the title link's Today shows it in the day's column of notes at nine.
TEST_F(CalendarJourneys, ANoteWrittenOnTodayShowsInTheMonthAndInTheDay)
{
    ASSERT_TRUE(startProgram());
    openCalendar();
    const QDate today = QDate::currentDate();
    const QString showing =
        QStringLiteral("Showing ") + QLocale().toString(today, QStringLiteral("MMMM yyyy"));
    ASSERT_TRUE(waitForText(showing)) << OnScreen::describe().toStdString();
    picture(QStringLiteral("calendar_month_empty"));

    ASSERT_NO_FATAL_FAILURE(writeNote(today, "Buy eggs"));
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("calendar_month"));

    ASSERT_TRUE(click(showing));
    ASSERT_TRUE(waitForText("Today", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Today", QApplication::activePopupWidget()));
    ASSERT_TRUE(waitFor([] {
        return dayColumn(QStringLiteral("Calendar entries and tasks")) ==
               QStringList{QStringLiteral("Buy eggs@09:00")};
    })) << OnScreen::describe().toStdString();
    picture(QStringLiteral("calendar_day"));
}

// A note written on today prints with the month: File › Print Preview shows it on the page,
// on the line of its day.
TEST_F(CalendarJourneys, ANoteWrittenOnTodayShowsOnTheMonthsPrintPreview)
{
    ASSERT_TRUE(startProgram());
    openCalendar();
    const QDate today = QDate::currentDate();
    ASSERT_NO_FATAL_FAILURE(writeNote(today, "Call the butcher"));
    ASSERT_TRUE(choose({"File", "Print Preview"}));
    ASSERT_TRUE(waitFor([] {
        const OnScreen::Spot note = OnScreen::find(QStringLiteral("Call the butcher"));
        return note.isValid() && note.widget->inherits("Reports::PageCanvas");
    })) << OnScreen::describe().toStdString();
    const QStringList line = OnScreen::lineOf(QStringLiteral("Call the butcher"));
    EXPECT_EQ(line.value(0), QLocale().toString(today, QLocale::LongFormat))
        << line.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("calendar_print_preview"));
}

// A weekly plan made in the plan editor shows on four days of the month; the day's entries,
// opened by a double click on one of them, skip that occurrence only, and the month then shows
// the other three.
TEST_F(CalendarJourneys, ASkippedOccurrenceLeavesTheMonthAndTheOthersStay)
{
    ASSERT_TRUE(startProgram());
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const QList<QDate> weekly{first, first.addDays(7), first.addDays(14), first.addDays(21)};
    const QDate skipped = weekly.at(2);
    writePlan(QStringLiteral("Soup night"), first, false, [first] {
        auto set = std::make_shared<bool>(false);
        whenWindowShows("Schedule", [set](QWidget* dialog) {
            EXPECT_TRUE(click("Weekly", dialog));
            EXPECT_TRUE(click("End after:", dialog));
            EXPECT_TRUE(fill("End after:", "4"));
            *set = true;
            EXPECT_TRUE(click("OK", dialog));
        });
        ASSERT_TRUE(click("Schedule...", tasks()));
        ASSERT_TRUE(waitFor([set] { return *set; })) << OnScreen::describe().toStdString();
    });
    openCalendar();
    ASSERT_TRUE(waitFor([&] {
        for (const QDate& day : weekly)
            if (!monthEntry(day.day(), "Soup night").isValid())
                return false;
        return true;
    })) << OnScreen::describe().toStdString();

    auto skippedOnce = std::make_shared<bool>(false);
    whenWindowShows("Calendar Reminders", [skipped, skippedOnce](QWidget* entries) {
        EXPECT_TRUE(waitForText("Calendar entries on " + shortDate(skipped), entries))
            << OnScreen::describe(entries).toStdString();
        vbalGrid* grid = gridIn(entries);
        ASSERT_TRUE(grid);
        EXPECT_TRUE(waitFor([grid] { return grid->Rows() == 1; }));
        EXPECT_EQ(grid->CellText(1, QStringLiteral("Name")).toString(), "Soup night");
        EXPECT_EQ(grid->CellText(1, QStringLiteral("Type")).toString(), "Meal Plan");
        EXPECT_TRUE(click("Soup night", entries));
        picture(QStringLiteral("calendar_entries"), entries);
        whenWindowShows("Skip Occurrence", [skipped, skippedOnce](QWidget* skip) {
            const QString onlyThisDay = "Skip the Meal Plan on " + shortDate(skipped) + " only";
            EXPECT_TRUE(waitForText(onlyThisDay, skip)) << OnScreen::describe(skip).toStdString();
            EXPECT_TRUE(click(onlyThisDay, skip));
            picture(QStringLiteral("calendar_skip"), skip);
            *skippedOnce = true;
            EXPECT_TRUE(click("OK", skip));
        });
        EXPECT_TRUE(click("Skip Occurrence...", entries));
        EXPECT_TRUE(waitFor([grid] { return grid->Rows() == 0; }))
            << OnScreen::describe(entries).toStdString();
        EXPECT_TRUE(click("Close", entries));
    });
    doubleClick(emptyPartOf(shownMonth(), skipped));
    ASSERT_TRUE(waitFor([&] {
        return *skippedOnce && !monthEntry(skipped.day(), "Soup night").isValid();
    })) << OnScreen::describe().toStdString();
    for (const QDate& day : weekly) {
        if (day != skipped) {
            EXPECT_TRUE(monthEntry(day.day(), "Soup night").isValid()) << day.day();
        }
    }
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("calendar_month_skipped"));
}

// The first day of the week chosen in the calendar options is the month's first column once
// the calendar is read again; the colours tab offers the cook's own colours.
TEST_F(CalendarJourneys, TheFirstDayChosenInTheOptionsLeadsTheMonth)
{
    ASSERT_TRUE(startProgram());
    const QString wednesday = QLocale::system().dayName(3, QLocale::LongFormat);
    ASSERT_TRUE(choose({"Tools", "Options"}));
    ASSERT_TRUE(waitForText("Calendar options"));
    auto chosen = std::make_shared<bool>(false);
    whenWindowShows("Calendar Options", [wednesday, chosen](QWidget* options) {
        EXPECT_TRUE(pick("First day of the week:", wednesday));
        picture(QStringLiteral("calendar_options"), options);
        EXPECT_TRUE(click("Color scheme", options));
        EXPECT_TRUE(click("Custom colors", options));
        EXPECT_TRUE(waitFor([options] { return OnScreen::find("Select...", options).enabled; }));
        picture(QStringLiteral("calendar_options_colours"), options);
        *chosen = true;
        EXPECT_TRUE(click("OK", options));
    });
    ASSERT_TRUE(click("Calendar options"));
    ASSERT_TRUE(waitFor([chosen] { return *chosen; })) << OnScreen::describe().toStdString();
    openCalendar();
    // Days counted from Sunday (1): Wednesday is 4.
    ASSERT_TRUE(waitFor([] { return shownMonth() && shownMonth()->FirstDayOfWeek() == 4; }))
        << OnScreen::describe().toStdString();
    picture(QStringLiteral("calendar_month_from_wednesday"));
}

// A reminder set in the recipe editor for tomorrow at half past nine falls due when the
// reminder timer looks at a quarter past nine: the reminder window lists it with its due text,
// and Dismiss ends it, so the next look finds nothing.
TEST_F(CalendarJourneys, AReminderThatFallsDueShowsAndIsDismissed)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Lentil soup"));
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Lentil soup").isValid(); }));
    doubleClick(listRow("Lentil soup"));
    ASSERT_TRUE(waitForText("More Tasks", tasks())) << OnScreen::describe().toStdString();
    const QDate tomorrow = QDate::currentDate().addDays(1);
    auto added = std::make_shared<bool>(false);
    whenWindowShows("Add Reminder", [tomorrow, added](QWidget* dialog) {
        EXPECT_TRUE(waitForText("Remind me on:", dialog));
        EXPECT_TRUE(
            OnScreen::find(QLocale::system().toString(QTime(9, 30), "hh:mm AP"), dialog).isValid())
            << OnScreen::describe(dialog).toStdString();
        picture(QStringLiteral("calendar_add_reminder"), dialog);
        *added = true;
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("More Tasks", tasks()));
    ASSERT_TRUE(waitForText("Flag", QApplication::activePopupWidget()));
    ASSERT_TRUE(click("Flag", QApplication::activePopupWidget()));
    ASSERT_TRUE(waitForText("Add Reminder...", QApplication::activePopupWidget()));
    ASSERT_TRUE(click("Add Reminder...", QApplication::activePopupWidget()));
    ASSERT_TRUE(waitFor([added] { return *added; })) << OnScreen::describe().toStdString();

    const QDateTime due(tomorrow, QTime(9, 30));
    // The window reads the due moment against the clock: more than a day and less than two
    // ahead reads as whole days, rounded half to even.
    const auto dueText = [due] {
        const qint64 minutes = QDateTime::currentDateTime().secsTo(due) / 60;
        const int days = static_cast<int>(std::nearbyint(minutes / 1440.0));
        return minutes > 1440 ? QStringLiteral("Due in %1 days").arg(days)
                              : QStringLiteral("Due in");
    };
    auto listed = std::make_shared<bool>(false);
    whenWindowShows("Calendar Reminders", [listed, dueText](QWidget* reminders) {
        vbalGrid* grid = gridIn(reminders);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->Rows(), 1);
        EXPECT_EQ(grid->CellText(1, QStringLiteral("Subject")).toString(), "Lentil soup");
        EXPECT_TRUE(grid->CellText(1, QStringLiteral("Due")).toString().startsWith(dueText()))
            << grid->CellText(1, QStringLiteral("Due")).toString().toStdString();
        picture(QStringLiteral("calendar_reminders"), reminders);
        *listed = true;
        EXPECT_TRUE(click("Dismiss", reminders));
    });
    TW3Lib::Application* application = basMain::Globals().Application;
    ASSERT_TRUE(application);
    const QDateTime look = due.addSecs(-15 * 60);
    QTimer::singleShot(0, application,
                       [application, look] { application->RaiseDueReminders(look); });
    ASSERT_TRUE(waitFor([listed] { return *listed; })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Dismiss").isValid(); }));
    // Dismissed, it is due no more.
    KvADO::Database* kitchen = application->Session()->Database();
    TW3Lib::OpenRows rows(
        kitchen, kitchen->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM search_reminders "
                                                       "WHERE name = ?"),
                                        {QStringLiteral("Lentil soup")}));
    ASSERT_TRUE(rows && !rows->isEOF());
    EXPECT_EQ(rows->Fields()->Item(1)->Value().toInt(), 0);
    EXPECT_EQ(shownMessages(), "");
}
