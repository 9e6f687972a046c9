#include "FailureLogs.h"
#include "LocalTimeZone.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the user's folders (settings hives, data, state with the logs, cache, runtime files)
// into a private folder of this process, so that test processes running side by side, shards of
// one program among them, never see each other's files or the user's own.
void isolateUserFolders(const QTemporaryDir& home)
{
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {{"PANTRIO_REGISTRY", "registry"}, {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},        {"XDG_STATE_HOME", "state"},
                   {"XDG_CACHE_HOME", "cache"},      {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& entry : folders) {
        const QString path = home.filePath(QLatin1String(entry.folder));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(entry.variable, QFile::encodeName(path));
    }
}

// A test program that needs a screen of a given size (PANTRIO_TEST_SCREEN, "1280x800") gets an
// offscreen screen of that size instead of the default one.
void sizeOffscreenScreen(const QTemporaryDir& home)
{
    const QStringList size = qEnvironmentVariable("PANTRIO_TEST_SCREEN").split(QLatin1Char('x'));
    if (size.size() != 2 || !qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        return;
    const QString config = home.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96}]}")
                   .arg(size.at(0).toInt())
                   .arg(size.at(1).toInt())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// Scanning sees SANE's own test device only: no real scanner is probed, which would take
// seconds, and a scan gives the same page on every machine.
void offerTestScanner(const QTemporaryDir& home)
{
    if (!qEnvironmentVariableIsEmpty("SANE_CONFIG_DIR"))
        return;
    const QString folder = home.filePath(QStringLiteral("sane"));
    QDir().mkpath(folder);
    const struct
    {
        const char* file;
        const char* content;
    } files[] = {{"dll.conf", "test\n"}, {"test.conf", "number_of_devices 1\n"}};
    for (const auto& entry : files) {
        QFile file(QDir(folder).filePath(QLatin1String(entry.file)));
        if (file.open(QIODevice::WriteOnly))
            file.write(entry.content);
    }
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder));
}

} // namespace

// Every test program runs with an application object, so widgets, timers and events work;
// CTest sets QT_QPA_PLATFORM=offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pantrio-test-XXXXXX"));
    if (!home.isValid())
        return 1;
    isolateUserFolders(home);
    sizeOffscreenScreen(home);
    offerTestScanner(home);
    // Local times are read as the program reads them.
    Platform::pinLocalTimeZone();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestSupport::failTestsOnCallFailures();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailureLogs);
    return RUN_ALL_TESTS();
}
