#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include <DesktopRecorder.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDate>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace UserInput;

// A cook's ways to take shopping days to a calendar program: one list from its editor, and
// the lists of this month from the list of shopping lists, each file saved where the cook types.
class ShoppingExportJourneys : public JourneyWindow
{
protected:
    // File › New › Shopping List: a kilogram of the catalogue's rolled oats at 1.50, shopped on
    // the days the step sets in the Schedule dialog from the start day, and kept with Done.
    void startWithList(const QString& name, const QDate& start,
                       const std::function<void(QWidget*)>& recurrence)
    {
        ASSERT_TRUE(startProgram());
        // A metric cook buys the oats by the kilogram.
        chooseMeasureSystem("Metric");
        ASSERT_TRUE(ShoppingSteps::startListWith(name, QStringLiteral("Rolled oats"),
                                                 QStringLiteral("1"), QStringLiteral("kg"),
                                                 QStringLiteral("1.50")));
        auto set = std::make_shared<bool>(false);
        whenWindowShows("Schedule", [=](QWidget* dialog) {
            // The start is picked from the calendar: the box takes no typing.
            PlanSteps::pickDay("Start:", start);
            recurrence(dialog);
            EXPECT_TRUE(click("End after:", dialog));
            EXPECT_TRUE(fill("End after:", "3"));
            picture(QStringLiteral("shopping_export_schedule_") + name, dialog);
            *set = true;
            EXPECT_TRUE(click("OK", dialog));
        });
        ASSERT_TRUE(click("Schedule...", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitFor([set] { return *set; })) << OnScreen::describe().toStdString();
        ASSERT_TRUE(ShoppingSteps::keepList());
    }

    QString exportPath(const char* name) const
    {
        return m_exportFolder.filePath(QLatin1String(name));
    }

    QString exported(const char* name) const
    {
        QFile file(exportPath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_exportFolder;
    TestSupport::DesktopRecorder m_desktop;
};

// The editor's Export to Calendar... writes the list's days as calendar entries and tasks, and
// tells where both files went.
TEST_F(ShoppingExportJourneys, TheEditorExportsItsListAsEntriesAndTasks)
{
    // Three Saturdays from 2 May 2026.
    startWithList(QStringLiteral("Saturday market"), QDate(2026, 5, 2),
                  [](QWidget* dialog) { EXPECT_TRUE(click("Weekly", dialog)); });
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Saturday market")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Saturday market", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Rolled oats", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();

    auto told = std::make_shared<std::shared_ptr<QString>>();
    const QString entries = exportPath("ShoppingLists.ics");
    const QString tasks = exportPath("ShoppingListTasks.ics");
    whenWindowShows(QStringLiteral("Export to Calendar..."), [=](QWidget* dialog) {
        EXPECT_FALSE(OnScreen::find("Next", dialog).isValid()) << "one page from the editor";
        EXPECT_TRUE(click("Calendar entries and tasks", dialog));
        picture(QStringLiteral("shopping_export"), dialog);
        // Each file where the cook says: the tasks' dialog opens beside the entries.
        saveAs(QStringLiteral("Save Calendar File"), entries, [told, tasks] {
            saveAs(QStringLiteral("Save Calendar File"), tasks, [told] { *told = answer("OK"); });
        });
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Export to Calendar...", OnScreen::first<vbalExplorerBarCtl>()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE((*told)->contains(QStringLiteral("ShoppingLists.ics"))) << (*told)->toStdString();
    EXPECT_TRUE((*told)->contains(QStringLiteral("ShoppingListTasks.ics")));
    EXPECT_EQ(m_desktop.opened.size(), 2) << "both files go to the desktop's calendar";
    const QString written = exported("ShoppingLists.ics");
    EXPECT_EQ(written.count(QStringLiteral("SUMMARY:Saturday market\r\n")), 3)
        << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("DTSTART:20260509T070000\r\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("Rolled oats - 1 kg")));
    EXPECT_EQ(exported("ShoppingListTasks.ics").count(QStringLiteral("BEGIN:VTODO")), 3);
}

// The list's Export Shopping Lists... offers this month on its date step; the days of the
// month become calendar entries, a day of another month does not.
TEST_F(ShoppingExportJourneys, TheListExportsThisMonthsShoppingDays)
{
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // Every fourteen days from the 4th: twice this month, the third time in the next one.
    startWithList(QStringLiteral("Weekly shop"), first.addDays(3), [](QWidget* dialog) {
        EXPECT_TRUE(click("Daily", dialog));
        EXPECT_TRUE(fill("Every", "14"));
    });
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Weekly shop")) << OnScreen::describe().toStdString();

    auto told = std::make_shared<std::shared_ptr<QString>>();
    const QString entries = exportPath("ShoppingLists.ics");
    whenWindowShows(QStringLiteral("Export Shopping Lists..."), [told, entries](QWidget* dialog) {
        EXPECT_TRUE(click("Next", dialog));
        EXPECT_TRUE(waitForText("Date Range", dialog)) << OnScreen::describe(dialog).toStdString();
        picture(QStringLiteral("shopping_export_range"), dialog);
        saveAs(QStringLiteral("Save Calendar File"), entries, [told] { *told = answer("OK"); });
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Export Shopping Lists...", OnScreen::first<vbalExplorerBarCtl>()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE((*told)->contains(QStringLiteral("ShoppingLists.ics"))) << (*told)->toStdString();
    const QString written = exported("ShoppingLists.ics");
    EXPECT_EQ(written.count(QStringLiteral("BEGIN:VEVENT")), 2) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("DTSTART:") +
                                 first.addDays(3).toString(QStringLiteral("yyyyMMdd")) +
                                 QStringLiteral("T070000\r\n")));
    EXPECT_FALSE(written.contains(first.addMonths(1).toString(QStringLiteral("yyyyMMdd")) +
                                  QStringLiteral("T07")));
}
