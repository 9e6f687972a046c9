// Start-up: the time from starting the program to its main window shown (its first events
// served), on the default database and on a database of 100,000 recipes. The program runs
// without a screen (offscreen) with PANTRIO_QUIT_WHEN_SHOWN set, which makes it print the
// steady clock at that moment and quit.
//
// It runs from a private program folder: links to the build's files, with a data folder of
// copied databases and settings, runtime and user folders of its own, so that neither the
// build's files nor the user's settings change.
#include "Fixtures.h"
#include "PairedRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>

namespace Bench {
namespace {

const QString kBuiltProgram = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR);

// The build's program folder seen through links, except the data folder, whose databases are
// copies (the program writes to its default database).
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QDir built(kBuiltProgram);
        for (const QFileInfo& entry :
             built.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.fileName() != QLatin1String("Data"))
                link(entry.absoluteFilePath(), path(entry.fileName()));
        }
        QDir().mkpath(path(QStringLiteral("Data")));
        const QDir data(kBuiltProgram + QStringLiteral("/Data"));
        for (const QFileInfo& entry : data.entryInfoList(QDir::Files)) {
            const QString target = path(QStringLiteral("Data/") + entry.fileName());
            if (!QFile::copy(entry.absoluteFilePath(), target))
                Bench::fail("cannot copy " + entry.absoluteFilePath().toStdString());
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
        for (const char* folder : {"runtime", "config", "data", "state", "cache", "registry"})
            QDir().mkpath(path(QLatin1String(folder)));
        QFile::setPermissions(path(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("PANTRIO_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        environment.insert(QStringLiteral("PANTRIO_PROGRAM_DIR"), m_folder.path());
        environment.insert(QStringLiteral("PANTRIO_COMPONENTS"),
                           kBuiltProgram + QStringLiteral("/components.ini"));
        environment.insert(QStringLiteral("PANTRIO_REGISTRY"), path(QStringLiteral("registry")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        return environment;
    }

private:
    static void link(const QString& target, const QString& name)
    {
        if (!QFile::link(target, name))
            Bench::fail("cannot link " + name.toStdString());
    }

    QTemporaryDir m_folder{Bench::Fixtures::folder() + QStringLiteral("/startup-XXXXXX")};
};

long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts the program (on `database`, or on its default database when empty) and gives the
// milliseconds until it reported its main window shown.
double startOnce(const ProgramFolder& folder, const QString& database)
{
    QProcess program;
    program.setProcessEnvironment(folder.environment());
    program.setProcessChannelMode(QProcess::SeparateChannels);
    const QStringList arguments = database.isEmpty() ? QStringList() : QStringList{database};
    const long long started = steadyNanoseconds();
    program.start(kBuiltProgram + QStringLiteral("/Pantrio"), arguments);
    if (!program.waitForFinished(120000))
        Bench::fail("the program did not end within two minutes");
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const int found = output.indexOf(QLatin1String("PANTRIO_SHOWN "));
    if (found < 0) {
        Bench::fail("the program never showed its main window; it wrote:\n" + output.toStdString() +
                    QString::fromLocal8Bit(program.readAllStandardError()).toStdString());
    }
    const long long shown =
        output.mid(found + 14).section(QLatin1Char('\n'), 0, 0).trimmed().toLongLong();
    return (shown - started) / 1e6;
}

void measure(const ProgramFolder& folder, const QString& database, const std::string& size)
{
    Side start;
    double elapsed = 0;
    start.work = [&folder, &database, &elapsed] {
        elapsed = startOnce(folder, database);
        return Ids{};
    };
    // The probe's figure, not the whole process with its shutdown.
    start.reported = [&elapsed] { return elapsed; };
    Line line;
    line.work = "start-up to the main window shown";
    line.size = size;
    line.goal = "< 0.5 s";
    PairedRun(line).runAlone(start);
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const Bench::ProgramFolder folder;
    std::printf("Start-up of %s/Pantrio, offscreen\n", qPrintable(Bench::kBuiltProgram));
    Bench::measure(folder, QString(), "default database");
    const QString recipes = folder.path(QStringLiteral("Data/recipes-100000.box"));
    if (!QFile::copy(Bench::Fixtures::recipes(100000), recipes))
        Bench::fail("cannot copy the database of 100,000 recipes");
    Bench::measure(folder, recipes, "100,000 recipes");
    return 0;
}
