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

#include <QApplication>
#include <QLocale>

using namespace UserInput;
using namespace PlanSteps;

// A cook's ways through the calendar: opening it from the toolbar, writing a note on a day of
// the month and finding it again in the day's view.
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

    MonthView* month = shownMonth();
    whenWindowShows("Add Calendar Note", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Buy eggs"));
        EXPECT_TRUE(click("Add", dialog));
    });
    click(OnScreen::Spot{month, month->dayRect(today.day()).center(), QString(), true},
          Qt::RightButton);
    ASSERT_TRUE(waitForText("New Note...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("New Note...", QApplication::activePopupWidget()));
    ASSERT_TRUE(waitFor([today] { return monthEntry(today.day(), "Buy eggs").isValid(); }))
        << OnScreen::describe().toStdString();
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
