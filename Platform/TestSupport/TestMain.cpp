#include "LocalTimeZone.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
    // Local times are read as the program reads them.
    Platform::pinLocalTimeZone();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TestSupport::failTestsOnCallFailures();
    return RUN_ALL_TESTS();
}
