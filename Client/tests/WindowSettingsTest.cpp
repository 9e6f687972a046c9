/*
 * Checks what the program makes of its stored settings: which backup reminder is due, where the
 * splitter stands, and where the main window opens. The reminder tests set options on the
 * application and ask a static function, without a window. The others write values under the
 * Options key between runs, because a start is what picks them up, and then inspect the new
 * window. Expected positions are worked out from the current screen rather than from fixed sizes.
 */
#include "Application.h"
#include "Neobar.h"
#include "Options.h"
#include "Registry.h"
#include "Splitter.h"
#include "StartedWindow.h"
#include "Toolbar.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <QDate>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdio>

using Platform::Registry;

class BackupReminderTest : public ProgramFixture
{
};

TEST_F(BackupReminderTest, TheDiscBackupIsDueThreeWeeksFromTheLastOneEitherWay)
{
    createApplication();
    TW3Lib::Options* settings = basMain::Globals().Application->Options();
    const QDate today = QDate::currentDate();
    // Gives a stored date at half past nine. Calendar days count, not hours: at eight in the
    // morning the entry of 21 days ago is not yet 21 full days old, but the reminder is still
    // expected.
    const auto daysFromToday = [&today](int days) {
        return today.addDays(days).toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(" 09:30:00");
    };
    const struct
    {
        QString lastDisc;
        bool disc;
        bool folderPrompt;
        // 1 stands for the disc reminder, 0 for the folder reminder and -1 for none.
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
    // Each row sets all four options, so nothing carries over from the row before. Folder backups
    // stay on, which leaves the prompt setting to decide about the folder reminder.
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
    // The disc cannot be due here: its last backup was yesterday, and the last row left disc
    // backups off. Only the folder settings can affect the result.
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
        // The row that stores nothing has to come first, because the loop never removes a value
        // that an earlier row wrote.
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
        // The splitter position is in twips, so the screen's width in pixels is converted first.
        // At 1920 pixels and 15 twips each that is 28800 twips, and the default share is 20880.
        const double screenTwips =
            window->screen()->geometry().width() * window->splitter()->twipsPerPixelX();
        const int expected = item.expected < 0
                                 ? static_cast<int>(std::nearbyint(0.725 * screenTwips))
                                 : item.expected;
        EXPECT_EQ(window->splitter()->SplitterLeft(), expected)
            << (item.stored ? item.stored : "(none)");
        // Ends this run so that the next row's value is read by a fresh window; the window pointer
        // must not be used after this.
        stop();
    }
}

class WindowPlacementTest : public StartedWindow
{
protected:
    // Ends the run by closing the window, as a user would, and starts a second one. Afterwards
    // m_window is the new window, and pointers taken from the first run are out of date.
    void closeAndStartAgain()
    {
        m_window->close();
        stop();
        ASSERT_TRUE(start());
    }
    // Takes text, so that rows can also store values that are not numbers. Call it between stop()
    // and start(), as a running window has already read its placement.
    static void store(const QString& name, const QString& value)
    {
        Registry::write(Registry::CurrentUser,
                        basMain::AppKeyFor("3.0") + QStringLiteral("\\Options"), name, value);
    }
    QString faults() const { return unreadableBars().join(QStringLiteral("; ")); }
};

TEST_F(WindowPlacementTest, TheFirstStartOpensMaximisedOverMostOfTheScreenAndShrinksOnlySoFar)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isMaximized());
    const QRect available = window->screen()->availableGeometry();
    const QRect normal = window->normalGeometry();
    // QRect::center() rounds to whole pixels, so a centred window may be off by one.
    EXPECT_LE(std::abs(normal.center().x() - available.center().x()), 1);
    EXPECT_LE(std::abs(normal.center().y() - available.center().y()), 1);
    // On an available width of 1920 this allows 1632 to 1729 pixels; the extra pixel covers
    // rounding.
    EXPECT_GE(normal.width(), 0.85 * available.width());
    EXPECT_LE(normal.width(), 0.9 * available.width() + 1);
    EXPECT_GE(normal.height(), 0.85 * available.height());
    EXPECT_LE(normal.height(), 0.9 * available.height() + 1);
    EXPECT_TRUE(unreadableBars().isEmpty()) << faults().toStdString();

    // Restored, the window returns to its normal geometry; it shrinks no further than the
    // size at which every bar is still readable.
    window->showNormal();
    // The window system may apply a new geometry later than the call, so the tests poll for it
    // instead of comparing at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == normal; }));
    const QSize minimum = window->minimumSize();
    EXPECT_LT(minimum.width(), normal.width());
    EXPECT_GT(minimum.height(), window->toolbar()->geometry().bottom());
    // Qt holds a resize to the minimum size, so asking for one pixel gives the smallest window
    // allowed.
    window->resize(1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == minimum; }));
    EXPECT_TRUE(unreadableBars().isEmpty()) << faults().toStdString();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_minimum.png");
    ASSERT_TRUE(window->grab().save(path, "PNG"));
    std::printf("smallest main window picture: %s\n", qPrintable(path));
}

TEST_F(WindowPlacementTest, TheNormalGeometryAndTheMaximisedStateAreKeptApartAcrossRuns)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    const QRect available = window->screen()->availableGeometry();
    // Larger than the minimum by 10 by 20 pixels, so that the minimum size does not alter it, and
    // set off from the screen's corner.
    const QRect chosen(available.topLeft() + QPoint(20, 30), window->minimumSize() + QSize(10, 20));
    window->showNormal();
    window->setGeometry(chosen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == chosen; }));

    closeAndStartAgain();
    EXPECT_FALSE(m_window->isMaximized());
    EXPECT_EQ(m_window->geometry(), chosen);

    // Maximised when closed: maximised again, and restoring still gives the chosen geometry.
    m_window->showMaximized();
    // Closing before the window reports itself maximised could keep the wrong state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->isMaximized(); }));
    closeAndStartAgain();
    EXPECT_TRUE(m_window->isMaximized());
    // The maximised rectangle must not replace the chosen one, or restoring in the second run
    // would have nothing to return to.
    EXPECT_EQ(m_window->normalGeometry(), chosen);
    m_window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->geometry() == chosen; }));
}

// A placement saved on a larger screen, or partly past this screen's edges, comes back inside
// the screen: every bar readable, the status bar's bottom on the screen.
TEST_F(WindowPlacementTest, AStoredGeometryLargerThanTheScreenOrPastItsEdgeIsFittedIntoIt)
{
    // This first run only supplies the screen's area and the window's minimum size, from which the
    // rows are built.
    ASSERT_TRUE(start());
    const QRect available = m_window->screen()->availableGeometry();
    const int wider = available.width() + 128;
    const int taller = available.height() + 80;
    // A little above the minimum, so the window can keep this size and only has to be moved.
    const int width = m_window->minimumWidth() + 40;
    const int height = m_window->minimumHeight() + 30;
    const struct
    {
        QRect stored;
        bool fillsTheScreen; // otherwise moved in at its own size
    } cases[] = {
        {QRect(available.left() + 64, available.top() + 40, wider, taller), true},
        {QRect(available.right() - 300, available.bottom() - 200, width, height), false},
    };
    for (const auto& item : cases) {
        stop();
        store(QStringLiteral("WindowLeft"), QString::number(item.stored.left()));
        store(QStringLiteral("WindowTop"), QString::number(item.stored.top()));
        store(QStringLiteral("WindowWidth"), QString::number(item.stored.width()));
        store(QStringLiteral("WindowHeight"), QString::number(item.stored.height()));
        // A maximised window would fill the screen whatever was stored, so the flag is turned off
        // to let the geometry show.
        store(QStringLiteral("WindowMaximized"), QStringLiteral("0"));
        ASSERT_TRUE(start());
        // The frame includes the title bar and borders, which have to be on the screen too.
        const QRect shown = m_window->frameGeometry();
        EXPECT_TRUE(available.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        // Filling the screen is measured with the frame, while a window that was only moved keeps
        // the stored size, which excludes the frame.
        if (item.fillsTheScreen)
            EXPECT_EQ(shown.size(), available.size());
        else
            EXPECT_EQ(m_window->size(), item.stored.size());
        const QWidget* status = m_window->statusBar();
        const QRect statusOnScreen(status->mapToGlobal(QPoint(0, 0)), status->size());
        EXPECT_TRUE(available.contains(statusOnScreen));
        EXPECT_TRUE(unreadableBars().isEmpty()) << faults().toStdString();
    }
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_fitted.png");
    ASSERT_TRUE(m_window->grab().save(path, "PNG"));
    std::printf("fitted main window picture: %s\n", qPrintable(path));
}

TEST_F(WindowPlacementTest, AStoredGeometryOffEveryScreenOrUnreadableGivesTheCentredDefault)
{
    // With no placement stored yet, the normal geometry of this run is the default that the rows
    // must fall back to.
    ASSERT_TRUE(start());
    const QRect centred = m_window->normalGeometry();
    const QRect available = m_window->screen()->availableGeometry();
    // With the right edge at 1919 the window would start at 1899, leaving 21 columns of it
    // visible.
    const QString right = QString::number(available.right() - 20);
    const struct
    {
        QString left, top, width, height;
    } cases[] = {
        {"-5000", "-5000", "700", "500"}, // off every screen
        {right, "10", "700", "500"},      // too little of it shows to grab it
        {"10", "10", "wide", "500"},      // not a number
        {"10", "10", "0", "500"},         // no width
        {"10", "10", "700", ""},          // no height
    };
    for (const auto& item : cases) {
        stop();
        store(QStringLiteral("WindowLeft"), item.left);
        store(QStringLiteral("WindowTop"), item.top);
        store(QStringLiteral("WindowWidth"), item.width);
        store(QStringLiteral("WindowHeight"), item.height);
        store(QStringLiteral("WindowMaximized"), QStringLiteral("0"));
        ASSERT_TRUE(start());
        // The stored flag still counts when the geometry is rejected: the window takes the default
        // place but does not open maximised as on a first start.
        EXPECT_FALSE(m_window->isMaximized());
        EXPECT_EQ(m_window->geometry(), centred)
            << qPrintable(item.left + QLatin1Char(',') + item.top + QLatin1Char(' ') + item.width +
                          QLatin1Char('x') + item.height);
    }
}
