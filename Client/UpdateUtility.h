#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Starts the update utility "kvupdate" with the eight-field argument that tells it what is
// installed, or opens the update web page when the utility is not installed.
class UpdateUtility
{
public:
    // The utility's program inside UpdateUtilityPath, or empty when there is no executable
    // file there.
    static QString UtilityProgram();

    // "title|major minor revision|package code|upgrade code|edition|version text|program|flag".
    static QString UpdaterCommandLine(qint16 Flag);

    // With `Flag` 1 waits for the utility to end (at most about 120 s after it started), in
    // 500 ms steps that keep serving the event loop; with 0 returns at once. Never reports.
    static void RunUpdateUtility(qint16 Flag);

    // How web pages are opened; tests put their own in place of the desktop's browser.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static UrlOpener setUrlOpener(UrlOpener opener);

    static constexpr int kStepMilliseconds = 500;
    static constexpr int kAppearLimitMilliseconds = 20000;
    static constexpr int kCloseLimitMilliseconds = 120000;

private:
    static void openUpdatePage();
    static bool isRunning(qint64 pid);
    static void pauseServingEvents(int milliseconds);
};
