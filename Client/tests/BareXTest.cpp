// The main window on a bare X server, without a window manager to maximise or place it.
#include "SeparateRun.h"
#include "StartedWindow.h"
#include "frmMainMenu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

namespace {

constexpr int kServerStartMilliseconds = 20000;

// An X server of its own on a display number it picks itself; stopped with the object.
class BareXServer
{
public:
    explicit BareXServer(const QString& program)
    {
        // It writes its display number to the given descriptor once it takes connections.
        m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                 QStringLiteral("-screen"), QStringLiteral("0"),
                                 QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
        const QDeadlineTimer deadline(kServerStartMilliseconds);
        while (!m_server.canReadLine() && !deadline.hasExpired() &&
               m_server.state() != QProcess::NotRunning)
            m_server.waitForReadyRead(int(deadline.remainingTime()));
        bool isNumber = false;
        const int number = m_server.readLine().trimmed().toInt(&isNumber);
        if (isNumber)
            m_display = QStringLiteral(":%1").arg(number);
    }
    ~BareXServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
    BareXServer(const BareXServer&) = delete;
    BareXServer& operator=(const BareXServer&) = delete;

    // ":N", or empty when the server did not start.
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// Whether the screen shows the window's own pixel at a point of the window.
bool screenShowsWindowAt(QScreen* screen, QWidget* window, const QPoint& point)
{
    const QImage own = window->grab(QRect(point, QSize(1, 1))).toImage();
    const QPoint global = window->mapToGlobal(point);
    const QImage shown = screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return !own.isNull() && !shown.isNull() && own.pixelColor(0, 0) == shown.pixelColor(0, 0);
}

} // namespace

// Runs the test below on a bare X server of its own.
TEST(MainWindowOnBareX, OpensWholeAtItsNormalGeometry)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    BareXServer server(program);
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    EXPECT_TRUE(SeparateRun::test(
        QStringLiteral("MainWindowOnXTest.DISABLED_ShowsMostOfTheScreenWithReadableBars"),
        {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
         {QStringLiteral("DISPLAY"), server.display()}}));
}

class MainWindowOnXTest : public StartedWindow
{
};

// Run only by the test above, on its X server: the window as a person sees it there, with
// the program's own home page.
TEST_F(MainWindowOnXTest, DISABLED_ShowsMostOfTheScreenWithReadableBars)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_NO_FATAL_FAILURE(loadCommonPanels());
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QScreen* screen = window->screen();
    const QRect available = screen->availableGeometry();
    const QRect shown = window->geometry();
    EXPECT_TRUE(available.contains(shown));
    EXPECT_GE(shown.width(), 0.85 * available.width());
    EXPECT_GE(shown.height(), 0.85 * available.height());
    EXPECT_TRUE(unreadableBars().isEmpty()) << qPrintable(unreadableBars().join(QLatin1Char(';')));

    // The screen itself shows the window to its far corners, once it has drawn.
    const QPoint corners[] = {{2, 2}, {shown.width() - 3, shown.height() - 3}};
    for (const QPoint& corner : corners)
        EXPECT_TRUE(QTest::qWaitFor([&] { return screenShowsWindowAt(screen, window, corner); }))
            << corner.x() << "," << corner.y();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_bareX.png");
    ASSERT_TRUE(screen->grabWindow(0).save(path, "PNG"));
    std::printf("main window on a bare X server: %s\n", qPrintable(path));
}
