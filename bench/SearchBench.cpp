// Searches of the business library against SQLite's C API doing the same work, on a generated
// user database of 100,000 recipes: the recipe list view read into Results (count and rows, as
// every search runs them), a filter over all rows and a sort of all rows, each walked to the
// end. Prints the ratio of each.
#include "Application.h"
#include "Field.h"
#include "Fields.h"
#include "JetSql.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Registry.h"
#include "Results.h"
#include "Search.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int recipeCount = 100000;

const QString kListStatement = QStringLiteral("SELECT * FROM search_recipes");
const QString kFilter = QStringLiteral("category_id = 7 OR name LIKE 'Recipe 99*'");
const char* const kRawCount = "SELECT COUNT(*) FROM search_recipes";
const char* const kRawList = "SELECT * FROM search_recipes";
const char* const kRawFilter =
    "SELECT * FROM search_recipes WHERE category_id = 7 OR name LIKE 'Recipe 99%'";
const char* const kRawSort = "SELECT * FROM search_recipes ORDER BY name DESC";

// What a caller keeps of a row of the list view.
struct RecipeRow
{
    qint64 id = 0;
    std::string name;
    qint64 category = 0;
    qint64 glass = 0;
    bool deleted = false;
};

struct Setup
{
    QTemporaryDir folder;
    QString database;
    std::unique_ptr<TW3Lib::Application> application;
    std::unique_ptr<TW3Lib::Search> sorted; // its Results are filtered and sorted
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void exec(sqlite3* database, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", message);
        sqlite3_free(message);
        std::abort();
    }
}

// The shipped default databases copied, and the recipes added; every 100th is deleted, so the
// view's condition has rows to leave out.
bool makeDatabase()
{
    Setup& state = setup();
    const QString shipped = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR) + QStringLiteral("/Data/");
    for (const char* name : {"Resource.box", "Standard.abz", "Common.abz"}) {
        if (!QFile::copy(shipped + QLatin1String(name), state.folder.filePath(QLatin1String(name))))
            return false;
    }
    state.database = state.folder.filePath(QStringLiteral("Resource.box"));
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(state.database).constData(), &database, SQLITE_OPEN_READWRITE,
                    nullptr);
    exec(database, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(recipeCount) +
                    ") INSERT INTO recipes (name, category_id, glass_id, deleted_yn) "
                    "SELECT 'Recipe ' || i, i % 40, i % 25, i % 100 = 0 FROM n;")
                       .c_str());
    sqlite3_close(database);
    return true;
}

// An application logged on to the generated database, with settings of its own.
bool logon()
{
    Setup& state = setup();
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
    TW3Lib::Namespace* session = state.application->GetNamespace(state.database);
    return session && session->Logon();
}

std::unique_ptr<TW3Lib::Search> listSearch()
{
    std::unique_ptr<TW3Lib::Search> search(
        setup().application->NewSearch(TW3Lib::twSearchCustom, kListStatement));
    search->StartSearch(true, false);
    return search;
}

std::string text(sqlite3_stmt* statement, int column)
{
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return value ? std::string(value, sqlite3_column_bytes(statement, column)) : std::string();
}

std::vector<RecipeRow> rawRows(sqlite3* database, const char* sql)
{
    std::vector<RecipeRow> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        RecipeRow row;
        row.id = sqlite3_column_int64(statement, 0);
        row.name = text(statement, 1);
        row.category = sqlite3_column_int64(statement, 2);
        row.glass = sqlite3_column_int64(statement, 3);
        row.deleted = sqlite3_column_int(statement, 4) != 0;
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

qint64 rawCount(sqlite3* database)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, kRawCount, -1, &statement, nullptr);
    const qint64 count =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

sqlite3* openRaw()
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(setup().database).constData(), &database,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The schema's text columns use the Jet collation; the same functions keep LIKE the same.
    KvADO::JetSql::registerFunctions(database);
    return database;
}

// Reads every row the Results show, as a caller filling a grid does.
qint64 walk(TW3Lib::Results* results)
{
    qint64 seen = 0;
    RecipeRow row;
    for (KvADO::Fields* fields = results->GetFirst(); fields; fields = results->GetNext()) {
        row.id = fields->Item(1)->Value().toLongLong();
        row.name = fields->Item(2)->Value().toString().toStdString();
        benchmark::DoNotOptimize(row);
        ++seen;
    }
    return seen;
}

void RawSearch(benchmark::State& state)
{
    sqlite3* database = openRaw();
    for (auto _ : state) {
        const qint64 count = rawCount(database);
        std::vector<RecipeRow> rows = rawRows(database, kRawList);
        benchmark::DoNotOptimize(count);
        if (static_cast<qint64>(rows.size()) != count)
            state.SkipWithError("raw count and rows differ");
    }
    sqlite3_close(database);
}

void LayerSearch(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<TW3Lib::Search> search = listSearch();
        if (search->Results()->Count() != recipeCount - recipeCount / 100)
            state.SkipWithError("the search did not read every recipe");
        state.PauseTiming();
        search.reset();
        state.ResumeTiming();
    }
}

void RawFilter(benchmark::State& state)
{
    sqlite3* database = openRaw();
    for (auto _ : state)
        benchmark::DoNotOptimize(rawRows(database, kRawFilter));
    sqlite3_close(database);
}

void LayerFilter(benchmark::State& state)
{
    TW3Lib::Results* results = setup().sorted->Results();
    for (auto _ : state) {
        results->setFilter(kFilter);
        if (walk(results) != results->Count() || results->Count() == 0)
            state.SkipWithError("the filter walk did not see every passing row");
        state.PauseTiming();
        results->setFilter(QString());
        state.ResumeTiming();
    }
}

void RawSort(benchmark::State& state)
{
    sqlite3* database = openRaw();
    for (auto _ : state)
        benchmark::DoNotOptimize(rawRows(database, kRawSort));
    sqlite3_close(database);
}

void LayerSort(benchmark::State& state)
{
    TW3Lib::Results* results = setup().sorted->Results();
    for (auto _ : state) {
        results->Rows()->setSort(QStringLiteral("name DESC"));
        if (walk(results) != recipeCount - recipeCount / 100)
            state.SkipWithError("the sorted walk did not see every row");
        state.PauseTiming();
        results->Rows()->setSort(QString());
        state.ResumeTiming();
    }
}

BENCHMARK(RawSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(LayerSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(RawFilter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(LayerFilter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(RawSort)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(LayerSort)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Keeps the best time of each benchmark so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name().substr(0, run.benchmark_name().find('/'));
            const double time = run.GetAdjustedRealTime();
            const auto found = best.find(name);
            best[name] = found == best.end() ? time : std::min(found->second, time);
        }
    }

    void printRatio(const char* what, const std::string& layer, const std::string& raw) const
    {
        if (!best.count(layer) || !best.count(raw))
            return;
        std::printf("%-48s %8.1f ms vs %8.1f ms raw: %.2fx\n", what, best.at(layer), best.at(raw),
                    best.at(layer) / best.at(raw));
    }

private:
    std::map<std::string, double> best;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsEmpty("PANTRIO_PROGRAM_DIR"))
        qputenv("PANTRIO_PROGRAM_DIR", PANTRIO_BUILD_PROGRAM_DIR);
    if (qEnvironmentVariableIsEmpty("PANTRIO_COMPONENTS"))
        qputenv("PANTRIO_COMPONENTS", PANTRIO_BUILD_PROGRAM_DIR "/components.ini");
    if (!makeDatabase() || !logon()) {
        std::fprintf(stderr, "Could not set up the database of %d recipes.\n", recipeCount);
        return 1;
    }
    setup().sorted = listSearch();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("Search into Results, 99,000 recipes:", "LayerSearch", "RawSearch");
    reporter.printRatio("Results filter, walked:", "LayerFilter", "RawFilter");
    reporter.printRatio("Results sort by name, walked:", "LayerSort", "RawSort");
    benchmark::Shutdown();
    setup().sorted.reset();
    setup().application.reset();
    return 0;
}
