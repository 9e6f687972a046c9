// Searches of the business library against SQLite's C API doing the same work on the same file
// with the same settings: recipes found by a name fragment and by category (the Results walked
// and freed) against the same statement run once; the Results of every recipe sorted by name
// and walked against the same rows, already held in memory, sorted by name; and the memory of
// a process that searches every recipe against one that reads them raw. The searches are also
// measured against a raw side that keeps every column of each row, as Results must: the cost
// of reading what the layer holds.
//
// Arguments: the recipe count (1000, 10000 or 100000; 100000 when none). The memory is measured
// by running this program again as "SearchBench <count> --peak layer|raw", which does that
// side's search of every recipe once and reports its process's peak.
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Fixtures.h"
#include "JetSql.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "ProcessPeak.h"
#include "RawDatabase.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

const QString kEveryRecipe = QStringLiteral("SELECT * FROM search_recipes");

// What a caller keeps of a row of the recipe list view, read by the view's column names.
struct RecipeRow
{
    qint64 id = 0;
    std::string name;
    std::string category;
    std::string glass;
    bool deleted = false;
};

// The position of a named result column of a statement; fails the benchmark when none.
int columnNamed(sqlite3_stmt* statement, const char* name)
{
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_stricmp(sqlite3_column_name(statement, column), name) == 0)
            return column;
    }
    fail(std::string("the statement has no column ") + name);
}

// One value of a row kept by the raw side: its storage class, a number, or where its bytes
// start in the side's buffer.
struct RawValue
{
    int storage = SQLITE_NULL;
    long long number = 0;
    double real = 0.0;
};

// Every row the Results show, read as a caller filling a grid does: the columns the raw side
// keeps, by name.
Ids walk(TW3Lib::Results* results)
{
    Ids ids;
    KvADO::Fields* row = nullptr;
    KvADO::Field* columns[5] = {};
    for (KvADO::Fields* fields = results->GetFirst(); fields; fields = results->GetNext()) {
        if (fields != row) {
            row = fields;
            int i = 0;
            for (const char* name : {"ID", "Name", "Category", "Glass", "deleted_yn"})
                columns[i++] = fields->Item(QString::fromLatin1(name));
        }
        const QString name = columns[1]->Value().toString();
        const QString category = columns[2]->Value().toString();
        const QString glass = columns[3]->Value().toString();
        const bool deleted = columns[4]->Value().toBool();
        keep(&name);
        keep(&category);
        keep(&glass);
        keep(&deleted);
        ids.push_back(columns[0]->Value().toLongLong());
    }
    return ids;
}

class SearchRun
{
public:
    explicit SearchRun(int recipes)
        : m_recipes(recipes), m_session(recipes), m_raw(m_session.raw()),
          m_category(Bench::Fixtures::searchedCategory(m_session.file()))
    {
        std::printf("Searches against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
    }

    void runAll()
    {
        const QString byName =
            QStringLiteral("SELECT * FROM search_recipes WHERE name LIKE '*lentil*'");
        const QString byCategory =
            QStringLiteral("SELECT * FROM search_recipes WHERE category_id = %1").arg(m_category);
        searchBy("search recipes by a name fragment (*lentil*)", byName);
        searchBy("search recipes by category", byCategory);
        searchKeepingEveryColumn("search by a name fragment, raw keeping every column", byName);
        searchKeepingEveryColumn("search by category, raw keeping every column", byCategory);
        sortByName();
        searchMemory();
    }

private:
    Line line(const std::string& work, const std::string& goal) const
    {
        Line made;
        made.work = work;
        made.size = m_session.size();
        made.goal = goal;
        return made;
    }

    std::unique_ptr<TW3Lib::Search> started(const QString& statement)
    {
        std::unique_ptr<TW3Lib::Search> search(
            m_session.application().NewSearch(TW3Lib::twSearchCustom, statement));
        search->StartSearch(true, false);
        return search;
    }

    std::vector<RecipeRow> rawRows(const QString& statement) { return readRows(m_raw, statement); }

    Ids rawRowsKeepingEveryColumn(const QString& statement)
    {
        return readEveryColumn(m_raw, statement);
    }

public:
    // The rows of the statement the layer runs, kept as a caller keeps them.
    static std::vector<RecipeRow> readRows(RawDatabase& raw, const QString& statement)
    {
        RawDatabase::Statement select(raw, KvADO::JetSql::translate(statement).toStdString());
        sqlite3_stmt* const stepped = select.get();
        const int id = columnNamed(stepped, "ID");
        const int name = columnNamed(stepped, "Name");
        const int category = columnNamed(stepped, "Category");
        const int glass = columnNamed(stepped, "Glass");
        const int deleted = columnNamed(stepped, "deleted_yn");
        std::vector<RecipeRow> rows;
        while (select.step()) {
            RecipeRow row;
            row.id = sqlite3_column_int64(stepped, id);
            row.name = select.text(name);
            row.category = select.text(category);
            row.glass = select.text(glass);
            row.deleted = sqlite3_column_int(stepped, deleted) != 0;
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Every column of every row as SQLite hands it out, kept compactly: numbers as numbers,
    // texts and binaries as their bytes in one buffer, Null as a tag. The ids come back.
    static Ids readEveryColumn(RawDatabase& raw, const QString& statement)
    {
        RawDatabase::Statement select(raw, KvADO::JetSql::translate(statement).toStdString());
        sqlite3_stmt* const stepped = select.get();
        const int columns = sqlite3_column_count(stepped);
        std::vector<RawValue> values;
        std::string bytes;
        Ids ids;
        while (select.step()) {
            ids.push_back(sqlite3_column_int64(stepped, 0));
            for (int column = 0; column < columns; ++column) {
                RawValue value;
                value.storage = sqlite3_column_type(stepped, column);
                if (value.storage == SQLITE_INTEGER) {
                    value.number = sqlite3_column_int64(stepped, column);
                } else if (value.storage == SQLITE_FLOAT) {
                    value.real = sqlite3_column_double(stepped, column);
                } else if (value.storage != SQLITE_NULL) {
                    const void* data =
                        value.storage == SQLITE_TEXT
                            ? static_cast<const void*>(sqlite3_column_text(stepped, column))
                            : sqlite3_column_blob(stepped, column);
                    const int size = sqlite3_column_bytes(stepped, column);
                    value.number = static_cast<long long>(bytes.size());
                    bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
                }
                values.push_back(value);
            }
        }
        keep(values.data());
        keep(bytes.data());
        return ids;
    }

private:
    static Ids idsOf(const std::vector<RecipeRow>& rows)
    {
        Ids ids;
        ids.reserve(rows.size());
        for (const RecipeRow& row : rows)
            ids.push_back(row.id);
        return ids;
    }

    void searchBy(const std::string& work, const QString& statement)
    {
        Side layer;
        layer.work = [this, &statement] { return walk(started(statement)->Results()); };
        Side raw;
        raw.work = [this, &statement] { return idsOf(rawRows(statement)); };
        PairedRun(line(work, "< 40 ms, ≤ 1.2× raw")).run(layer, raw);
    }

    // The layer's search against the least a raw caller holding the same rows must do.
    void searchKeepingEveryColumn(const std::string& work, const QString& statement)
    {
        Side layer;
        layer.work = [this, &statement] { return walk(started(statement)->Results()); };
        Side raw;
        raw.work = [this, &statement] { return rawRowsKeepingEveryColumn(statement); };
        PairedRun(line(work, "—")).run(layer, raw);
    }

    // Like with like: both sides sort rows they already hold. The raw side holds the rows of
    // every recipe as a raw caller keeps them (read before, untimed) and sorts them by name as
    // the text collation orders names; rows of one name keep the order they were read in, as
    // in the layer's stable sort.
    void sortByName()
    {
        const std::unique_ptr<TW3Lib::Search> search = started(kEveryRecipe);
        TW3Lib::Results* results = search->Results();
        Side layer;
        layer.work = [results] {
            results->Rows()->setSort(QStringLiteral("name"));
            return walk(results);
        };
        layer.finish = [results] { results->Rows()->setSort(QString()); };
        const std::vector<RecipeRow> held = rawRows(kEveryRecipe);
        Side raw;
        raw.work = [&held] {
            std::vector<const RecipeRow*> sorted;
            sorted.reserve(held.size());
            for (const RecipeRow& row : held)
                sorted.push_back(&row);
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const RecipeRow* left, const RecipeRow* right) {
                                 return Fixtures::compareNames(left->name, right->name) < 0;
                             });
            Ids ids;
            ids.reserve(sorted.size());
            for (const RecipeRow* row : sorted) {
                keep(row->name.data());
                ids.push_back(row->id);
            }
            return ids;
        };
        PairedRun(line("sort Results of every recipe by name, walked (both in memory)", "< 100 ms"))
            .run(layer, raw);
    }

    // Whole processes: one that logs on and searches every recipe, one that reads every column
    // of every recipe raw. The ids are the row counts each child read, checked on their own.
    void searchMemory()
    {
        const QString count = QString::number(m_recipes);
        Side layer;
        double layerPeak = 0;
        layer.work = [&count, &layerPeak] {
            layerPeak = peakOfChild({count, QStringLiteral("--peak"), QStringLiteral("layer")});
            return Ids{1};
        };
        layer.reported = [&layerPeak] { return layerPeak; };
        Side raw;
        double rawPeak = 0;
        raw.work = [&count, &rawPeak] {
            rawPeak = peakOfChild({count, QStringLiteral("--peak"), QStringLiteral("raw")});
            return Ids{1};
        };
        raw.reported = [&rawPeak] { return rawPeak; };
        Line measured = line("memory of a process searching every recipe (whole-process peak)",
                             "≤ +15 MB over raw");
        measured.measure = Line::Measure::ProcessPeak;
        measured.note = "raw: a process reading every column of every recipe";
        PairedRun(measured).run(layer, raw);
    }

    int m_recipes;
    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    qint64 m_category;
};

} // namespace
} // namespace Bench

namespace {

// A measuring child: one search of every recipe by the side named, then its peak.
int measurePeak(int recipes, const QString& side)
{
    if (side == QLatin1String("layer")) {
        Bench::LibrarySession session(recipes, QStringLiteral("peak-layer-%1.box").arg(recipes));
        std::unique_ptr<TW3Lib::Search> search(
            session.application().NewSearch(TW3Lib::twSearchCustom, Bench::kEveryRecipe));
        search->StartSearch(true, false);
        if (Bench::walk(search->Results()).empty())
            Bench::fail("the layer found no recipe");
        Bench::reportPeak();
        return 0;
    }
    // The layer's connection only lends its settings, and goes before the rows are read.
    const QString file = Bench::Fixtures::copyOf(Bench::Fixtures::recipes(recipes),
                                                 QStringLiteral("peak-raw-%1.box").arg(recipes));
    auto settings = std::make_unique<KvADO::Database>();
    settings->setServerDB(file);
    if (!settings->OpenDatabase())
        Bench::fail("the layer cannot open " + file.toStdString());
    Bench::RawDatabase raw(file, settings->Connection()->handle());
    settings.reset();
    if (Bench::SearchRun::readEveryColumn(raw, Bench::kEveryRecipe).empty())
        Bench::fail("raw SQLite found no recipe");
    Bench::reportPeak();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The layer reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() > 3 && arguments.at(2) == QLatin1String("--peak"))
        return measurePeak(arguments.at(1).toInt(), arguments.at(3));
    Bench::SearchRun(Bench::LibrarySession::recipeCount(argc, argv)).runAll();
    return 0;
}
