#include "Application.h"
#include "Options.h"
#include "Registry.h"
#include "Splitter.h"
#include "StartedWindow.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QDate>
#include <QScreen>
#include <cmath>

using Platform::Registry;

class BackupReminderTest : public ProgramFixture
{
};

TEST_F(BackupReminderTest, TheDiscBackupIsDueThreeWeeksFromTheLastOneEitherWay)
{
    createApplication();
    TW3Lib::Options* settings = basMain::Globals().Application->Options();
    const QDate today = QDate::currentDate();
    const auto daysFromToday = [&today](int days) {
        return today.addDays(days).toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(" 09:30:00");
    };
    const struct
    {
        QString lastDisc;
        bool disc;
        bool folderPrompt;
        int due;
    } cases[] = {
        {QString(), true, false, 1},         // never backed up
        {daysFromToday(-20), true, true, 0}, // not yet due: the folder reminder instead
        {daysFromToday(-20), true, false, -1},
        {daysFromToday(-21), true, false, 1},
        {daysFromToday(21), true, false, 1}, // a date in the future counts the same
        {daysFromToday(20), true, false, -1},
        {today.addDays(-30).toString(Qt::ISODate), true, false, 1},
        {QStringLiteral("soon"), true, false, -1}, // unreadable: counts as today
        {QString(), false, false, -1},             // due, but disc backups are off
        {QString(), false, true, 0},
    };
    for (const auto& item : cases) {
        settings->setBackupLastDate(TW3Lib::twBackupCD, item.lastDisc);
        settings->setBackupEnabled(TW3Lib::twBackupCD, item.disc);
        settings->setBackupPrompt(TW3Lib::twBackupHD, item.folderPrompt);
        settings->setBackupEnabled(TW3Lib::twBackupHD, true);
        EXPECT_EQ(frmMainMenu::dueBackupDestination(), item.due)
            << item.lastDisc.toStdString() << " disc " << item.disc << " prompt "
            << item.folderPrompt;
    }
    // No folder reminder while folder backups are off, even when asked for.
    settings->setBackupLastDate(TW3Lib::twBackupCD, daysFromToday(-1));
    settings->setBackupPrompt(TW3Lib::twBackupHD, true);
    settings->setBackupEnabled(TW3Lib::twBackupHD, false);
    EXPECT_EQ(frmMainMenu::dueBackupDestination(), -1);
}

class WindowSettingsTest : public StartedWindow
{
};

TEST_F(WindowSettingsTest, AStoredSplitterPositionThatIsNoPositiveNumberGivesTheDefault)
{
    const QString optionsKey = basMain::AppKeyFor("3.0") + QStringLiteral("\\Options");
    const struct
    {
        const char* stored; // nullptr: never stored
        int expected;       // -1: the default share of the screen
    } cases[] = {
        {nullptr, -1}, {"0", -1},      {"-250", -1},     {"wide", -1},
        {"", -1},      {"9000", 9000}, {"9000.5", 9000}, {"9001.5", 9002}, // halves to even
    };
    for (const auto& item : cases) {
        if (item.stored)
            Registry::write(Registry::CurrentUser, optionsKey, QStringLiteral("SplitterLeft"),
                            QLatin1String(item.stored));
        frmMainMenu* window = start();
        ASSERT_TRUE(window);
        const double screenTwips =
            window->screen()->geometry().width() * window->splitter()->twipsPerPixelX();
        const int expected = item.expected < 0
                                 ? static_cast<int>(std::nearbyint(0.725 * screenTwips))
                                 : item.expected;
        EXPECT_EQ(window->splitter()->SplitterLeft(), expected)
            << (item.stored ? item.stored : "(none)");
        stop();
    }
}
