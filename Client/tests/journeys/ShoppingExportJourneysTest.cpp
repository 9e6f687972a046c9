#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Database.h>
#include <DesktopRecorder.h>
#include <Ingredient.h>
#include <Namespace.h>
#include <Options.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDate>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

using namespace UserInput;

// A cook's ways to take shopping days to a calendar program: one list from its editor, and
// the lists of this month from the list of shopping lists, written into a private export
// folder.
class ShoppingExportJourneys : public JourneyWindow
{
protected:
    static constexpr qint32 kExportJourneyKilogram = 72;

    // A stored list with a kilogram of oats that shops on the given days of the calendar,
    // saved into the program's copy of the database through its business library.
    void startWithList(const QString& name, const QList<QDate>& days)
    {
        ASSERT_TRUE(startProgram());
        TW3Lib::Application* application = basMain::Globals().Application;
        ASSERT_NE(application, nullptr);
        application->Options()->setPath(TW3Lib::twPathExport, m_exportFolder.path());
        std::unique_ptr<TW3Lib::Ingredient> oats(qobject_cast<TW3Lib::Ingredient*>(
            application->CreateItem(TW3Lib::twItemType::Ingredient)));
        oats->setName(QStringLiteral("Rolled oats"));
        ASSERT_EQ(oats->Save(), TW3Lib::twRecordSuccess);
        std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
            application->CreateItem(TW3Lib::twItemType::ShoppingList)));
        list->setName(name);
        list->Ingredients()->Add(oats.get(), 1.5, 1, kExportJourneyKilogram);
        ASSERT_EQ(list->Save(), TW3Lib::twRecordSuccess);
        KvADO::Database* database = application->Session()->Database();
        for (const QDate& day : days)
            ASSERT_TRUE(database->ExecuteSQL(
                QStringLiteral("INSERT INTO calendar (parent_table, parent_id, name, \"date\") "
                               "VALUES ('shopping', ?, ?, ?)"),
                {list->ID(), name, day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")}));
    }

    QString exported(const char* name) const
    {
        QFile file(m_exportFolder.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_exportFolder;
    TestSupport::DesktopRecorder m_desktop;
};

// The editor's Export to Calendar... writes the list's days as calendar entries and tasks, and
// tells where both files went.
TEST_F(ShoppingExportJourneys, TheEditorExportsItsListAsEntriesAndTasks)
{
    startWithList(QStringLiteral("Saturday market"),
                  {QDate(2026, 5, 2), QDate(2026, 5, 9), QDate(2027, 1, 2)});
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Saturday market")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Saturday market", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Rolled oats", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();

    auto told = std::make_shared<std::shared_ptr<QString>>();
    whenWindowShows(QStringLiteral("Export to Calendar..."), [told](QWidget* dialog) {
        EXPECT_FALSE(OnScreen::find("Next", dialog).isValid()) << "one page from the editor";
        EXPECT_TRUE(click("Calendar entries and tasks", dialog));
        picture(QStringLiteral("shopping_export"), dialog);
        // Each file where the cook says: the tasks' dialog opens beside the entries.
        saveAs(QStringLiteral("Save Calendar File"), QStringLiteral("ShoppingLists.ics"), [told] {
            saveAs(QStringLiteral("Save Calendar File"), QStringLiteral("ShoppingListTasks.ics"),
                   [told] { *told = answer("OK"); });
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
    const QString entries = exported("ShoppingLists.ics");
    EXPECT_EQ(entries.count(QStringLiteral("SUMMARY:Saturday market\r\n")), 3)
        << entries.toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("DTSTART:20260509T070000\r\n")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Rolled oats - 1 kg")));
    EXPECT_EQ(exported("ShoppingListTasks.ics").count(QStringLiteral("BEGIN:VTODO")), 3);
}

// The list's Export Shopping Lists... offers this month on its date step; the days of the
// month become calendar entries, a day of another month does not.
TEST_F(ShoppingExportJourneys, TheListExportsThisMonthsShoppingDays)
{
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    startWithList(QStringLiteral("Weekly shop"),
                  {first.addDays(3), first.addMonths(1).addDays(-1), first.addMonths(1)});
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Weekly shop")) << OnScreen::describe().toStdString();

    auto told = std::make_shared<std::shared_ptr<QString>>();
    whenWindowShows(QStringLiteral("Export Shopping Lists..."), [told](QWidget* dialog) {
        EXPECT_TRUE(click("Next", dialog));
        EXPECT_TRUE(waitForText("Date Range", dialog)) << OnScreen::describe(dialog).toStdString();
        picture(QStringLiteral("shopping_export_range"), dialog);
        saveAs(QStringLiteral("Save Calendar File"), QStringLiteral("ShoppingLists.ics"),
               [told] { *told = answer("OK"); });
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Export Shopping Lists...", OnScreen::first<vbalExplorerBarCtl>()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE((*told)->contains(QStringLiteral("ShoppingLists.ics"))) << (*told)->toStdString();
    const QString entries = exported("ShoppingLists.ics");
    EXPECT_EQ(entries.count(QStringLiteral("BEGIN:VEVENT")), 2) << entries.toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("DTSTART:") +
                                 first.addDays(3).toString(QStringLiteral("yyyyMMdd")) +
                                 QStringLiteral("T070000\r\n")));
    EXPECT_FALSE(entries.contains(first.addMonths(1).toString(QStringLiteral("yyyyMMdd")) +
                                  QStringLiteral("T07")));
}
