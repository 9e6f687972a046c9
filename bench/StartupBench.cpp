// Start-up: the time from starting the program to its main window shown (its first events
// served), on the default database; on a database of 100,000 recipes also to the first rows of
// the recipe list drawn and to the whole list read, with the peak memory of the whole process
// by then. The program runs without a screen (offscreen) with PANTRIO_QUIT_WHEN_SHOWN set,
// which makes it print the steady clock at that moment and quit, or PANTRIO_QUIT_WHEN_LISTED,
// which makes it print the clock at each of those moments and its peak, and quit.
//
// It runs from a private program folder: links to the build's files, with a data folder of
// copied databases and settings, runtime and user folders of its own, so that neither the
// build's files nor the user's settings change. Before each start on 100,000 recipes the
// folder's settings name the recipe list as the panel last left, which the program opens
// first (a user who closed it on the list), and every recipe of that copy is a favourite,
// which the list opens on; the default database opens on the home page.
#include "Fixtures.h"
#include "PairedRun.h"
#include "Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace Bench {
namespace {

const QString kBuiltProgram = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR);
// The program's settings key, "<company>\<title>\<major>.<minor>" (basMain::AppKeyFor).
const QString kProgramKey = QStringLiteral("SOFTWARE\\" PANTRIO_COMPANY_NAME "\\Pantrio\\3.0");
const QString kRecipeList = QStringLiteral("pnlRecipes_RecipeList");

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
        // This process writes the settings the program reads.
        qputenv("PANTRIO_REGISTRY", path(QStringLiteral("registry")).toLocal8Bit());
    }

    // The panel the program opens first: the recipe list, as a user left it, or the home page.
    // A first start opens on the home page whatever was left, so it is marked past.
    void setFirstPanel(bool recipeList) const
    {
        using Platform::Registry;
        // The last start rewrote the hive.
        Registry::reset();
        if (!Registry::write(Registry::CurrentUser, kProgramKey + QStringLiteral("\\FirstStart"),
                             QStringLiteral("0"), QStringLiteral("0")) ||
            !Registry::write(Registry::CurrentUser, kProgramKey + QStringLiteral("\\Options"),
                             QStringLiteral("LastPanel"), recipeList ? kRecipeList : QString()))
            Bench::fail("cannot write the program's settings in " +
                        Registry::folder().toStdString());
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    QProcessEnvironment environment(const QString& quitWhen) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(quitWhen, QStringLiteral("1"));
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

// The recipe list opens on the favourites, whatever it showed when it was left: with every
// recipe a favourite it opens on all of them.
void markEveryRecipeFavourite(const QString& database)
{
    sqlite3* handle = nullptr;
    const bool marked = sqlite3_open(database.toUtf8().constData(), &handle) == SQLITE_OK &&
                        sqlite3_exec(handle, "UPDATE recipes SET favorite_yn = 1", nullptr, nullptr,
                                     nullptr) == SQLITE_OK;
    const std::string error = handle ? sqlite3_errmsg(handle) : "out of memory";
    sqlite3_close(handle);
    if (!marked)
        Bench::fail("cannot mark the recipes favourites: " + error);
}

// What one start reported: milliseconds from the start to each moment, and the peak.
struct Start
{
    double shown = 0;
    double firstRows = 0;
    double listed = 0;
    double peakMegabytes = 0;
};

// Starts the program (on `database`, or on its default database when empty) and gives what it
// reported; with `list`, until its recipe list is whole.
Start startOnce(const ProgramFolder& folder, const QString& database, bool list)
{
    folder.setFirstPanel(list);
    QProcess program;
    program.setProcessEnvironment(
        folder.environment(list ? QStringLiteral("PANTRIO_QUIT_WHEN_LISTED")
                                : QStringLiteral("PANTRIO_QUIT_WHEN_SHOWN")));
    program.setProcessChannelMode(QProcess::SeparateChannels);
    const QStringList arguments = database.isEmpty() ? QStringList() : QStringList{database};
    const long long started = steadyNanoseconds();
    program.start(kBuiltProgram + QStringLiteral("/Pantrio"), arguments);
    if (!program.waitForFinished(120000))
        Bench::fail("the program did not end within two minutes");
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const auto reported = [&](const char* key) {
        const QString name = QLatin1String(key) + QLatin1Char(' ');
        const int found = output.indexOf(name);
        if (found < 0) {
            Bench::fail("the program never reported " + std::string(key) + "; it wrote:\n" +
                        output.toStdString() +
                        QString::fromLocal8Bit(program.readAllStandardError()).toStdString());
        }
        return output.mid(found + name.size())
            .section(QLatin1Char('\n'), 0, 0)
            .trimmed()
            .toLongLong();
    };
    Start start;
    start.shown = (reported("PANTRIO_SHOWN") - started) / 1e6;
    if (list) {
        start.firstRows = (reported("PANTRIO_FIRST_ROWS") - started) / 1e6;
        start.listed = (reported("PANTRIO_LISTED") - started) / 1e6;
        start.peakMegabytes = reported("PANTRIO_PEAK_KIB") / 1024.0;
    }
    return start;
}

Line lineOf(const std::string& work, const std::string& size, const std::string& goal,
            Line::Measure measure = Line::Measure::Time)
{
    Line line;
    line.work = work;
    line.size = size;
    line.goal = goal;
    line.measure = measure;
    return line;
}

void measure(const ProgramFolder& folder, const QString& database, const std::string& size)
{
    const bool list = !database.isEmpty();
    startOnce(folder, database, list); // warm-up
    std::vector<double> shown, firstRows, listed, peak;
    for (int run = 0; run < 5; ++run) {
        const Start start = startOnce(folder, database, list);
        shown.push_back(start.shown);
        firstRows.push_back(start.firstRows);
        listed.push_back(start.listed);
        peak.push_back(start.peakMegabytes);
    }
    PairedRun(lineOf("start-up to the main window shown", size, "< 0.5 s")).report(shown);
    if (!list)
        return;
    PairedRun(lineOf("start-up to the first rows of the recipe list drawn", size, "< 0.5 s"))
        .report(firstRows);
    PairedRun(lineOf("start-up to the whole recipe list read", size, "—")).report(listed);
    PairedRun(lineOf("start-up peak memory, whole process (list read)", size, "< 80 MB",
                     Line::Measure::ProcessPeak))
        .report(peak);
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
    Bench::markEveryRecipeFavourite(recipes);
    Bench::measure(folder, recipes, "100,000 recipes");
    return 0;
}
