#pragma once

// What the benchmarks on the business library share: a copy of the shipped databases in a
// folder of their own, an application with settings of its own logged on to it, and a main
// that runs the registered benchmarks once the logon succeeded. The including target defines
// PANTRIO_BUILD_PROGRAM_DIR, the program folder of the build.
#include "Application.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace BenchSession {

struct Setup
{
    QTemporaryDir folder;
    std::unique_ptr<TW3Lib::Application> application;
};

inline Setup& setup()
{
    static Setup instance;
    return instance;
}

// An application with settings of its own, logged on to a copy of the shipped databases.
inline bool logon()
{
    Setup& state = setup();
    const QString shipped = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR) + QStringLiteral("/Data/");
    for (const char* name : {"Resource.box", "Standard.abz", "Common.abz"}) {
        if (!QFile::copy(shipped + QLatin1String(name), state.folder.filePath(QLatin1String(name))))
            return false;
    }
    qputenv("PANTRIO_REGISTRY", state.folder.filePath(QStringLiteral("registry")).toLocal8Bit());
    state.application = std::make_unique<TW3Lib::Application>();
    state.application->setTitle(QStringLiteral("Pantrio"));
    state.application->setVersion(QStringLiteral("4.0"));
    const QString key = QStringLiteral("Software\\") + TW3Lib::companyName() +
                        QStringLiteral("\\Pantrio\\4.0\\Database");
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("STD_PATH"),
                              state.folder.filePath(QStringLiteral("Standard.abz")));
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("CMN_PATH"),
                              state.folder.filePath(QStringLiteral("Common.abz")));
    state.application->setEdition(4);
    TW3Lib::Namespace* session =
        state.application->GetNamespace(state.folder.filePath(QStringLiteral("Resource.box")));
    return session && session->Logon();
}

// The body of a benchmark program's main: the build's program folder unless the environment
// names another, the logon, then every registered benchmark. The application goes before
// the Qt application does.
inline int run(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("PANTRIO_PROGRAM_DIR"))
        qputenv("PANTRIO_PROGRAM_DIR", PANTRIO_BUILD_PROGRAM_DIR);
    if (qEnvironmentVariableIsEmpty("PANTRIO_COMPONENTS"))
        qputenv("PANTRIO_COMPONENTS", PANTRIO_BUILD_PROGRAM_DIR "/components.ini");
    if (!logon()) {
        std::fprintf(stderr, "Could not log on to a copy of the shipped databases.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup().application.reset();
    return 0;
}

} // namespace BenchSession
