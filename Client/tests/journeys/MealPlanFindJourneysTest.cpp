#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <DesktopRecorder.h>
#include <Namespace.h>
#include <Options.h>
#include <Toolbar.h>
#include <twEnums.h>

#include <QFile>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

using namespace UserInput;

// A cook's ways to find meal plans and to take them to a calendar program.
class MealPlanFindJourneys : public JourneyWindow
{
protected:
    // Plans written in the meal plan editor on the first days of this week (the week the list
    // exports), as favourites; the export folder is a private one.
    void startWithPlans()
    {
        ASSERT_TRUE(startProgram());
        basMain::Globals().Application->Options()->setPath(TW3Lib::twPathExport,
                                                           m_exportFolder.path());
        const QDate today = QDate::currentDate();
        QDate day = today.addDays(-((today.dayOfWeek() - QLocale().firstDayOfWeek() + 7) % 7));
        for (const char* name : {"Sunday roast", "Roast chicken, lemon", "Pasta night"}) {
            writePlan(QLatin1String(name), day, true);
            day = day.addDays(1);
        }
    }

    QString exported(const char* name) const
    {
        QFile file(m_exportFolder.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_exportFolder;
    TestSupport::DesktopRecorder m_desktop;
};

// Tools › Find › Meal Plans: a word of the name; the end page counts the plans found and the
// meal plan list then shows exactly those.
TEST_F(MealPlanFindJourneys, FindMealPlansCountsThePlansAndTheListShowsThem)
{
    startWithPlans();
    whenWindowShows(QString(), [](QWidget* find) {
        EXPECT_TRUE(click("Search for a word", find));
        EXPECT_TRUE(fill("Look for:", "roast"));
        EXPECT_TRUE(pick("Look in:", "Name"));
        EXPECT_TRUE(click("Next", find));
        EXPECT_TRUE(waitForText("2 meal plans were found.", find))
            << OnScreen::describe(find).toStdString();
        picture(QStringLiteral("find_meal_plans"), find);
        EXPECT_TRUE(click("OK", find));
    });
    ASSERT_TRUE(choose({"Tools", "Find", "Meal Plans..."}));
    ASSERT_TRUE(waitFor([] { return listRow("Sunday roast").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listShows("Roast chicken, lemon")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Pasta night").isValid());
    picture(QStringLiteral("find_meal_plans_list"));
}

// The list's Export Meal Plans... writes this week's plans as calendar entries and tells
// where the file went.
TEST_F(MealPlanFindJourneys, TheListExportsTheWeeksPlansAsACalendarFile)
{
    startWithPlans();
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    auto told = std::make_shared<std::shared_ptr<QString>>();
    whenWindowShows(QStringLiteral("Export Meal Plans..."), [told](QWidget* dialog) {
        EXPECT_TRUE(click("Calendar entries", dialog));
        picture(QStringLiteral("export_meal_plans"), dialog);
        // The file goes where the cook says, the dialog starting in the export folder.
        saveAs(QStringLiteral("Save Calendar File"), QStringLiteral("This week.ics"),
               [told] { *told = answer("OK"); });
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Export Meal Plans...")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE((*told)->contains(QStringLiteral("This week.ics"))) << (*told)->toStdString();
    ASSERT_EQ(m_desktop.opened.size(), 1) << "the calendar file goes to the desktop's calendar";
    EXPECT_FALSE(QFile::exists(m_exportFolder.filePath(QStringLiteral("MealPlans.ics"))));
    const QString calendar = exported("This week.ics");
    // Each plan's dinner at the time the shipped dinner keeps.
    EXPECT_TRUE(calendar.contains(QStringLiteral("SUMMARY:Roast chicken\\, lemon - Dinner\r\n")))
        << calendar.toStdString();
    EXPECT_TRUE(calendar.contains(QStringLiteral("SUMMARY:Pasta night - Dinner\r\n")));
    EXPECT_TRUE(calendar.contains(QStringLiteral("T183000\r\n"))) << calendar.toStdString();
}
