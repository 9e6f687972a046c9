// Searches of the business library against SQLite's C API running the same statement once on
// the same file with the same settings: recipes found by a name fragment and by category (the
// Results walked and freed), the Results of every recipe sorted by name and walked, and the
// memory a search of every recipe takes. The searches are also measured against a raw side that
// keeps every column of each row, as Results must: the cost of reading what the layer holds.
//
// Argument: the recipe count (1000, 10000 or 100000; 100000 when none).
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Fixtures.h"
#include "JetSql.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "Recordset.h"
#include "Results.h"
#include "Search.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

const QString kEveryRecipe = QStringLiteral("SELECT * FROM search_recipes");

// What a caller keeps of a row of the recipe list view.
struct RecipeRow
{
    qint64 id = 0;
    std::string name;
    qint64 category = 0;
    qint64 glass = 0;
    bool deleted = false;
};

// One value of a row kept by the raw side: its storage class, a number, or where its bytes
// start in the side's buffer.
struct RawValue
{
    int storage = SQLITE_NULL;
    long long number = 0;
    double real = 0.0;
};

// Every row the Results show, read as a caller filling a grid does.
Ids walk(TW3Lib::Results* results)
{
    Ids ids;
    for (KvADO::Fields* fields = results->GetFirst(); fields; fields = results->GetNext()) {
        const QString name = fields->Item(2)->Value().toString();
        keep(&name);
        ids.push_back(fields->Item(1)->Value().toLongLong());
    }
    return ids;
}

class SearchRun
{
public:
    explicit SearchRun(int recipes)
        : m_session(recipes), m_raw(m_session.raw()),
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

    // The rows of the statement the layer runs, kept as a caller keeps them.
    std::vector<RecipeRow> rawRows(const QString& statement)
    {
        RawDatabase::Statement select(m_raw, KvADO::JetSql::translate(statement).toStdString());
        std::vector<RecipeRow> rows;
        while (select.step()) {
            RecipeRow row;
            row.id = sqlite3_column_int64(select.get(), 0);
            row.name = select.text(1);
            row.category = sqlite3_column_int64(select.get(), 2);
            row.glass = sqlite3_column_int64(select.get(), 3);
            row.deleted = sqlite3_column_int(select.get(), 4) != 0;
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Every column of every row as SQLite hands it out, kept compactly: numbers as numbers,
    // texts and binaries as their bytes in one buffer, Null as a tag. The ids come back.
    Ids rawRowsKeepingEveryColumn(const QString& statement)
    {
        RawDatabase::Statement select(m_raw, KvADO::JetSql::translate(statement).toStdString());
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
        Side raw;
        // The layer's sort is stable: rows of one name keep the order they were read in.
        raw.work = [this] {
            return idsOf(rawRows(kEveryRecipe + QStringLiteral(" ORDER BY name, id")));
        };
        PairedRun(line("sort Results of every recipe by name, walked", "< 100 ms")).run(layer, raw);
    }

    void searchMemory()
    {
        Side layer;
        layer.work = [this] { return walk(started(kEveryRecipe)->Results()); };
        Side raw;
        raw.work = [this] { return idsOf(rawRows(kEveryRecipe)); };
        Line measured = line("memory for a search of every recipe (peak)", "≤ +15 MB over raw");
        measured.measure = Line::Measure::PeakMemory;
        PairedRun(measured).run(layer, raw);
    }

    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    qint64 m_category;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The layer reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    Bench::SearchRun(Bench::LibrarySession::recipeCount(argc, argv)).runAll();
    return 0;
}
