// The row layer of KvADO3 against SQLite's C API doing the same work: 100,000 rows loaded one
// by one by id, and 100,000 rows inserted inside one transaction. Prints the ratio of each.
#include "Database.h"
#include "Fields.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int rowCount = 100000;

const char* const schema =
    "CREATE TABLE items (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, quantity DOUBLE, "
    "servings SMALLINT, favorite_yn BIT, created DATETIME, notes MEMO, category_id INTEGER);";

QTemporaryDir& folder()
{
    static QTemporaryDir directory;
    return directory;
}

sqlite3* openRaw(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &database,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    return database;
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

// A database file holding the table, empty or with `rows` rows.
QString makeDatabase(const char* name, int rows)
{
    const QString path = folder().filePath(QString::fromLatin1(name));
    QFile::remove(path);
    sqlite3* database = openRaw(path);
    exec(database, schema);
    if (rows > 0) {
        exec(database,
             ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              std::to_string(rows) +
              ") INSERT INTO items (name, quantity, servings, favorite_yn, created, notes, "
              "category_id) SELECT 'Item ' || i, i * 0.5, i % 12, i % 2, "
              "'2024-01-15 10:30:00', 'Some notes on item ' || i, i % 40 FROM n;")
                 .c_str());
    }
    sqlite3_close(database);
    return path;
}

const QString& loadFile()
{
    static const QString path = makeDatabase("load.box", rowCount);
    return path;
}

// What a caller of the C API keeps of a row.
struct RawRow
{
    qint64 id = 0;
    std::string name;
    double quantity = 0;
    int servings = 0;
    bool favorite = false;
    std::string created;
    std::string notes;
    qint64 category = 0;
};

std::string text(sqlite3_stmt* statement, int column)
{
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return value ? std::string(value, sqlite3_column_bytes(statement, column)) : std::string();
}

void RawLoadById(benchmark::State& state)
{
    sqlite3* database = openRaw(loadFile());
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT * FROM items WHERE id = ?", -1, &statement, nullptr);
    RawRow row;
    for (auto _ : state) {
        for (int id = 1; id <= rowCount; ++id) {
            sqlite3_bind_int64(statement, 1, id);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                row.id = sqlite3_column_int64(statement, 0);
                row.name = text(statement, 1);
                row.quantity = sqlite3_column_double(statement, 2);
                row.servings = sqlite3_column_int(statement, 3);
                row.favorite = sqlite3_column_int(statement, 4) != 0;
                row.created = text(statement, 5);
                row.notes = text(statement, 6);
                row.category = sqlite3_column_int64(statement, 7);
            }
            sqlite3_reset(statement);
            benchmark::DoNotOptimize(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

void LayerLoadObject(benchmark::State& state)
{
    KvADO::Database database;
    database.setServerDB(loadFile());
    database.OpenDatabase();
    std::unique_ptr<KvADO::Fields> row(database.GetStructure(QStringLiteral("items")));
    for (auto _ : state) {
        for (int id = 1; id <= rowCount; ++id) {
            if (!database.LoadObject(QStringLiteral("items"), id, row.get()))
                state.SkipWithError("LoadObject failed");
            benchmark::DoNotOptimize(row);
        }
    }
}

void RawInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* database = openRaw(makeDatabase("raw-insert.box", 0));
        state.ResumeTiming();
        exec(database, "BEGIN");
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database,
                           "INSERT INTO items (name, quantity, servings, favorite_yn, created, "
                           "notes, category_id) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           -1, &statement, nullptr);
        qint64 lastId = 0;
        for (int i = 1; i <= rowCount; ++i) {
            const std::string name = "Item " + std::to_string(i);
            const std::string notes = "Some notes on item " + std::to_string(i);
            sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_double(statement, 2, i * 0.5);
            sqlite3_bind_int(statement, 3, i % 12);
            sqlite3_bind_int(statement, 4, i % 2);
            sqlite3_bind_text(statement, 5, "2024-01-15 10:30:00", -1, SQLITE_STATIC);
            sqlite3_bind_text(statement, 6, notes.c_str(), static_cast<int>(notes.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(statement, 7, i % 40);
            sqlite3_step(statement);
            sqlite3_reset(statement);
            lastId = sqlite3_last_insert_rowid(database);
        }
        sqlite3_finalize(statement);
        exec(database, "COMMIT");
        benchmark::DoNotOptimize(lastId);
        sqlite3_close(database);
    }
}

void LayerSave(benchmark::State& state)
{
    const QDateTime created(QDate(2024, 1, 15), QTime(10, 30));
    for (auto _ : state) {
        state.PauseTiming();
        KvADO::Database database;
        database.setServerDB(makeDatabase("layer-insert.box", 0));
        database.OpenDatabase();
        std::unique_ptr<KvADO::Fields> row(database.GetStructure(QStringLiteral("items")));
        state.ResumeTiming();
        database.SetTransaction(KvADO::Database::ttBegin);
        KvADO::Field* id = row->Item(QStringLiteral("id"));
        KvADO::Field* name = row->Item(QStringLiteral("name"));
        KvADO::Field* quantity = row->Item(QStringLiteral("quantity"));
        KvADO::Field* servings = row->Item(QStringLiteral("servings"));
        KvADO::Field* favorite = row->Item(QStringLiteral("favorite_yn"));
        KvADO::Field* date = row->Item(QStringLiteral("created"));
        KvADO::Field* notes = row->Item(QStringLiteral("notes"));
        KvADO::Field* category = row->Item(QStringLiteral("category_id"));
        for (int i = 1; i <= rowCount; ++i) {
            id->setValue(0);
            name->setValue(QStringLiteral("Item ") + QString::number(i));
            quantity->setValue(i * 0.5);
            servings->setValue(i % 12);
            favorite->setValue(i % 2 == 1);
            date->setValue(created);
            notes->setValue(QStringLiteral("Some notes on item ") + QString::number(i));
            category->setValue(i % 40);
            if (!database.Save(QStringLiteral("items"), row.get()))
                state.SkipWithError("Save failed");
        }
        database.SetTransaction(KvADO::Database::ttCommit);
    }
}

BENCHMARK(RawLoadById)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(LayerLoadObject)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(RawInsert)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(LayerSave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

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
        const double ratio = best.at(layer) / best.at(raw);
        std::printf("%-44s %8.1f ms vs %8.1f ms raw: %.2fx (%s)\n", what, best.at(layer),
                    best.at(raw), ratio, ratio <= 3.0 ? "within 3x" : "ABOVE 3x");
    }

private:
    std::map<std::string, double> best;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printRatio("Database.LoadObject, 100,000 rows by id:", "LayerLoadObject",
                        "RawLoadById");
    reporter.printRatio("Database.Save, 100,000 inserts, 1 transaction:", "LayerSave", "RawInsert");
    benchmark::Shutdown();
    return 0;
}
