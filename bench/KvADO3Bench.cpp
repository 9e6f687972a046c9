// The row layer of KvADO3 against SQLite's C API doing the same work on the same file with the
// same settings, at 1,000, 10,000 and 100,000 recipes: a recordset opened and walked, rows
// written through a recordset (AddNew/Update, and edits during a walk), LoadObject by id and
// Database.Save inserting and updating. Every write runs in one transaction on both sides; one
// untimed run of each side before the pairs counts the statements it starts.
// The recordset works and LoadObject run once more on a lean table of five columns the program
// adds to its copy of the fixture (as many rows as recipes), where SQLite's own work per row is
// small and the layer's overhead shows in full.
//
// The program leaves the time zone as it finds it (TZ unset on most systems): dates read fast
// or not by the layer's own doing, whatever a program's main does.
//
// Arguments: the recipe counts to run (all three when none).
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Fixtures.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "Recordset.h"
#include "StatementCounter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

#pragma push_macro("EOF")
#undef EOF

namespace Bench {
namespace {

constexpr int kWrittenRows = 10000;

const char* const kWalkStatement = "SELECT id, name, category_id, create_date, serves FROM recipes";

const char* const kLeanTable = "bench_lean";
const char* const kLeanWalkStatement = "SELECT id, name, qty, count, note FROM bench_lean";

// The lean table with `rows` rows, added to the file before the layer opens it (so that the
// layer reads its structure as it reads the others').
void addLeanTable(const QString& file, int rows)
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &database, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        Bench::fail("cannot open " + file.toStdString() + " to add the lean table");
    const std::vector<std::string> names = Bench::Fixtures::recipeNames(rows, 43);
    std::string sql = "CREATE TABLE bench_lean (id INTEGER PRIMARY KEY, name TEXT, qty REAL, "
                      "count INTEGER, note TEXT); BEGIN;";
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Bench::fail("cannot make the lean table: " + std::string(sqlite3_errmsg(database)));
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database,
                       "INSERT INTO bench_lean (name, qty, count, note) VALUES (?, ?, ?, ?)", -1,
                       &insert, nullptr);
    std::mt19937 choices(47);
    for (int i = 0; i < rows; ++i) {
        const std::string note = "note " + std::to_string(choices() % 1000);
        sqlite3_bind_text(insert, 1, names[i].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(insert, 2, static_cast<double>(choices() % 5000) / 4);
        sqlite3_bind_int(insert, 3, static_cast<int>(choices() % 100));
        sqlite3_bind_text(insert, 4, note.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE)
            Bench::fail("cannot fill the lean table");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    const bool committed = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    if (!committed)
        Bench::fail("cannot add the lean table");
}

// The values the write benchmarks store, made before any timing, in the form each side needs.
struct WrittenRows
{
    std::vector<std::string> names;
    QStringList layerNames;
    std::vector<std::string> stamps;
    QList<QDateTime> dates;
    std::vector<qint64> categories;
    std::vector<int> serves;
    // The lean table's other columns.
    std::vector<double> quantities;
    std::vector<std::string> notes;
    QStringList layerNotes;

    WrittenRows(int count, const std::vector<qint64>& categoryIds)
        : names(Bench::Fixtures::recipeNames(count, 31))
    {
        std::mt19937 choices(37);
        const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
        for (int i = 0; i < count; ++i) {
            layerNames.append(QString::fromStdString(names[i]));
            const QDateTime date = first.addSecs(static_cast<qint64>(choices() % 30000000));
            dates.append(date);
            stamps.push_back(date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
            categories.push_back(categoryIds[choices() % categoryIds.size()]);
            serves.push_back(static_cast<int>(1 + choices() % 12));
            quantities.push_back(static_cast<double>(choices() % 5000) / 4);
            notes.push_back("note " + std::to_string(choices() % 1000));
            layerNotes.append(QString::fromStdString(notes.back()));
        }
    }
};

// What a caller of the C API keeps of a walked row.
struct RawRow
{
    qint64 id = 0;
    std::string name;
    qint64 category = 0;
    std::string created;
    double serves = 0;
};

// What a caller of the C API keeps of a walked row of the lean table.
struct RawLeanRow
{
    qint64 id = 0;
    std::string name;
    double quantity = 0;
    qint64 count = 0;
    std::string note;
};

// A column value as a caller of the C API keeps it.
struct RawValue
{
    int type = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0;
    std::string text;
};

// The benchmarks at one size, on a copy of the fixture that both sides keep open.
class SizeRun
{
public:
    explicit SizeRun(int recipes)
        : m_recipes(recipes), m_size(Bench::Fixtures::grouped(recipes).toStdString()),
          m_file(Bench::Fixtures::copyOf(Bench::Fixtures::recipes(recipes),
                                         QStringLiteral("kvado-%1.box").arg(recipes)))
    {
        addLeanTable(m_file, recipes);
        m_layer.setServerDB(m_file);
        if (!m_layer.OpenDatabase())
            Bench::fail("the layer cannot open " + m_file.toStdString());
        m_raw = std::make_unique<RawDatabase>(m_file, m_layer.Connection()->handle());
        m_storedIds = idsOf("SELECT id FROM recipes ORDER BY id");
        m_lastStoredId = m_storedIds.back();
        m_categories = idsOf("SELECT id FROM categories WHERE \"type\" = 1");
        m_leanIds = idsOf("SELECT id FROM bench_lean ORDER BY id");
    }

    const std::string& settings() const { return m_raw->settings(); }

    void runAll()
    {
        openAndWalk();
        insertThroughRecordset();
        updateThroughRecordset();
        loadObject("recipes", m_storedIds);
        saveInsert();
        saveUpdate();
        walkLean();
        insertLean();
        updateLean();
        loadObject(kLeanTable, m_leanIds);
    }

private:
    Ids idsOf(const char* sql)
    {
        RawDatabase::Statement statement(*m_raw, sql);
        Ids ids;
        while (statement.step())
            ids.push_back(sqlite3_column_int64(statement.get(), 0));
        return ids;
    }

    // One untimed run of each side counts the statements it starts, then the paired runs.
    void measure(const Line& made, const Side& layer, const Side& raw)
    {
        PairedRun run(made);
        run.setStatements(statementsOf(layer, m_layer.Connection()->handle()),
                          statementsOf(raw, m_raw->handle()));
        run.run(layer, raw);
    }

    static int statementsOf(const Side& side, sqlite3* connection)
    {
        int count = 0;
        {
            const StatementCounter counter(connection);
            side.work();
            count = counter.count();
        }
        if (side.finish)
            side.finish();
        return count;
    }

    // `rows` below the 10,000 of the work's name (a smaller table) is told in the note.
    Line line(const std::string& work, const std::string& goal, size_t rows = kWrittenRows) const
    {
        Line made;
        made.work = work;
        made.size = m_size;
        made.goal = goal;
        if (rows < kWrittenRows)
            made.note = "all " + Bench::Fixtures::grouped(rows).toStdString() + " rows";
        return made;
    }

    // The rows a write added go again, so that every run starts from the same table.
    std::function<void()> undoInserts()
    {
        return [this] {
            const std::string last = std::to_string(m_lastStoredId);
            m_raw->exec("DELETE FROM recipes WHERE id > " + last +
                        "; UPDATE sqlite_sequence SET seq = " + last + " WHERE name = 'recipes'");
        };
    }

    // The lean table has no AUTOINCREMENT: a new row takes the highest id + 1 again.
    std::function<void()> undoLeanInserts()
    {
        return [this] {
            m_raw->exec("DELETE FROM bench_lean WHERE id > " + std::to_string(m_leanIds.back()));
        };
    }

    // The lean table's lines: the same works as on the recipes table, told apart by their name.
    Line leanLine(const std::string& work, const std::string& goal, size_t rows) const
    {
        Line made = line("lean table: " + work, goal, rows);
        made.note = made.note.empty() ? "5 columns" : "5 columns; " + made.note;
        return made;
    }

    void openAndWalk()
    {
        Side layer;
        layer.work = [this] {
            return walkRecordset(kWalkStatement, [](KvADO::Fields* fields) {
                const QString name = fields->Item(2)->Value().toString();
                const qint64 category = fields->Item(3)->Value().toLongLong();
                const QDateTime created = fields->Item(4)->Value().toDateTime();
                const double serves = fields->Item(5)->Value().toDouble();
                keep(&name);
                keep(&created);
                keep(&category);
                keep(&serves);
            });
        };
        Side raw;
        raw.work = [this] {
            return walkStatement<RawRow>(
                kWalkStatement, [](const RawDatabase::Statement& statement, RawRow& row) {
                    row.id = sqlite3_column_int64(statement.get(), 0);
                    row.name = statement.text(1);
                    row.category = sqlite3_column_int64(statement.get(), 2);
                    row.created = statement.text(3);
                    row.serves = sqlite3_column_double(statement.get(), 4);
                });
        };
        measure(line("open a recordset, walk 5 fields", "≤ 2× raw"), layer, raw);
    }

    // The layer's walk of a recordset: every row's id, the other fields read by `readFields`.
    template <typename ReadFields> Ids walkRecordset(const char* statement, ReadFields readFields)
    {
        Ids ids;
        KvADO::Recordset* rows = m_layer.OpenRecordset(QString::fromLatin1(statement), {});
        if (!rows)
            Bench::fail("the layer cannot open the recordset");
        KvADO::Fields* fields = rows->Fields();
        for (; !rows->isEOF(); rows->MoveNext()) {
            const qint64 id = fields->Item(1)->Value().toLongLong();
            readFields(fields);
            ids.push_back(id);
        }
        m_layer.CloseRecordset(rows);
        return ids;
    }

    // The same walk through the C API: each row kept as `readRow` fills it, with its id.
    template <typename Row, typename ReadRow> Ids walkStatement(const char* sql, ReadRow readRow)
    {
        Ids ids;
        RawDatabase::Statement statement(*m_raw, sql);
        Row row;
        while (statement.step()) {
            readRow(statement, row);
            keep(&row);
            ids.push_back(row.id);
        }
        return ids;
    }

    void insertThroughRecordset()
    {
        const WrittenRows values(kWrittenRows, m_categories);
        Side layer;
        layer.work = [this, &values] {
            return addNewRows(QStringLiteral("SELECT id, name, category_id, create_date, serves "
                                             "FROM recipes WHERE id = -1"),
                              [&values](KvADO::Fields* fields, int i) {
                                  fields->Item(2)->setValue(values.layerNames.at(i));
                                  fields->Item(3)->setValue(values.categories[i]);
                                  fields->Item(4)->setValue(values.dates.at(i));
                                  fields->Item(5)->setValue(values.serves[i]);
                              });
        };
        layer.finish = undoInserts();
        Side raw;
        raw.work = [this, &values] { return rawInsert(values); };
        raw.finish = undoInserts();
        measure(line("insert 10,000 rows through Recordset.AddNew/Update", "≤ 2× raw"), layer, raw);
    }

    // The layer's inserts through a recordset of no rows: 10,000 rows added, each row's fields
    // after the id set by `setFields`, in one transaction; the new ids.
    template <typename SetFields> Ids addNewRows(const QString& statement, SetFields setFields)
    {
        Ids ids;
        KvADO::Recordset* rows = openWritable(statement, {});
        KvADO::Fields* fields = rows->Fields();
        for (int i = 0; i < kWrittenRows; ++i) {
            rows->AddNew();
            setFields(fields, i);
            rows->Update();
            ids.push_back(fields->Item(1)->Value().toLongLong());
        }
        commitAndClose(rows);
        return ids;
    }

    // A recordset that writes through, with the transaction its writes run in begun.
    KvADO::Recordset* openWritable(const QString& statement, const QVariantList& parameters)
    {
        KvADO::Recordset* rows =
            m_layer.OpenRecordset(statement, parameters, false, KvADO::Recordset::adOpenKeyset,
                                  KvADO::Recordset::adLockOptimistic);
        if (!rows)
            Bench::fail("the layer cannot open the recordset");
        m_layer.SetTransaction(KvADO::Database::ttBegin);
        return rows;
    }

    void commitAndClose(KvADO::Recordset*& rows)
    {
        if (!m_layer.SetTransaction(KvADO::Database::ttCommit))
            Bench::fail("the layer's commit failed");
        m_layer.CloseRecordset(rows);
    }

    // The statement both inserting benchmarks of the layer run, prepared once.
    Ids rawInsert(const WrittenRows& values)
    {
        Ids ids;
        m_raw->exec("BEGIN");
        RawDatabase::Statement insert(*m_raw, "INSERT INTO recipes (name, category_id, "
                                              "create_date, serves) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < kWrittenRows; ++i) {
            bindRow(insert.get(), values, i);
            insert.run();
            ids.push_back(sqlite3_last_insert_rowid(m_raw->handle()));
        }
        m_raw->exec("COMMIT");
        return ids;
    }

    static void bindRow(sqlite3_stmt* statement, const WrittenRows& values, int i)
    {
        sqlite3_bind_text(statement, 1, values.names[i].c_str(),
                          static_cast<int>(values.names[i].size()), SQLITE_STATIC);
        sqlite3_bind_int64(statement, 2, values.categories[i]);
        sqlite3_bind_text(statement, 3, values.stamps[i].c_str(),
                          static_cast<int>(values.stamps[i].size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, 4, values.serves[i]);
    }

    int updatedCount() const { return std::min(m_recipes, kWrittenRows); }

    void updateThroughRecordset()
    {
        const qint64 lastUpdated = m_storedIds[updatedCount() - 1];
        const QDateTime modified(QDate(2025, 2, 3), QTime(4, 5, 6));
        Side layer;
        layer.work = [this, lastUpdated, modified] {
            return editWalkedRows(
                QStringLiteral("SELECT id, serves, modify_date FROM recipes WHERE id <= ?"),
                lastUpdated, modified);
        };
        Side raw;
        raw.work = [this, lastUpdated] {
            return rawEditWalkedRows("SELECT id, serves, modify_date FROM recipes WHERE id <= ?",
                                     "UPDATE recipes SET serves = ?, modify_date = ? WHERE id = ?",
                                     lastUpdated, "2025-02-03 04:05:06");
        };
        measure(line("update 10,000 rows through a connected recordset walk", "≤ 2× raw",
                     updatedCount()),
                layer, raw);
    }

    // The layer's edits during a walk of the rows up to `lastUpdated` (id, a number, a second
    // column), in one transaction: the number one up, the second column set to `edited`.
    template <typename Value>
    Ids editWalkedRows(const QString& statement, qint64 lastUpdated, const Value& edited)
    {
        Ids ids;
        KvADO::Recordset* rows = openWritable(statement, {lastUpdated});
        KvADO::Fields* fields = rows->Fields();
        for (; !rows->isEOF(); rows->MoveNext()) {
            fields->Item(2)->setValue(fields->Item(2)->Value().toDouble() + 1);
            fields->Item(3)->setValue(edited);
            rows->Update();
            ids.push_back(fields->Item(1)->Value().toLongLong());
        }
        commitAndClose(rows);
        return ids;
    }

    // The same edits through the C API: the rows read by `select`, then each written by
    // `update` (the number, the text, the id) in the same transaction.
    Ids rawEditWalkedRows(const char* select, const char* update, qint64 lastUpdated,
                          const char* edited)
    {
        Ids ids;
        std::vector<double> numbers;
        m_raw->exec("BEGIN");
        RawDatabase::Statement selected(*m_raw, select);
        sqlite3_bind_int64(selected.get(), 1, lastUpdated);
        while (selected.step()) {
            ids.push_back(sqlite3_column_int64(selected.get(), 0));
            numbers.push_back(sqlite3_column_double(selected.get(), 1));
        }
        RawDatabase::Statement updating(*m_raw, update);
        for (size_t i = 0; i < ids.size(); ++i) {
            sqlite3_bind_double(updating.get(), 1, numbers[i] + 1);
            sqlite3_bind_text(updating.get(), 2, edited, -1, SQLITE_STATIC);
            sqlite3_bind_int64(updating.get(), 3, ids[i]);
            updating.run();
        }
        m_raw->exec("COMMIT");
        return ids;
    }

    // Ids of stored rows in a mixed order, the same for both sides.
    static Ids sampledIds(const Ids& stored)
    {
        Ids ids = stored;
        std::shuffle(ids.begin(), ids.end(), std::mt19937(41));
        ids.resize(std::min<size_t>(ids.size(), kWrittenRows));
        return ids;
    }

    void loadObject(const char* table, const Ids& stored)
    {
        const Ids wanted = sampledIds(stored);
        const QString tableName = QString::fromLatin1(table);
        std::unique_ptr<KvADO::Fields> row(m_layer.GetStructure(tableName));
        Side layer;
        layer.work = [this, &wanted, &row, &tableName] {
            Ids ids;
            KvADO::Field* id = row->Item(QStringLiteral("id"));
            for (const qint64 wantedId : wanted) {
                if (!m_layer.LoadObject(tableName, static_cast<qint32>(wantedId), row.get()))
                    Bench::fail("LoadObject failed");
                ids.push_back(id->Value().toLongLong());
            }
            return ids;
        };
        Side raw;
        raw.work = [this, &wanted, table] {
            Ids ids;
            RawDatabase::Statement select(*m_raw,
                                          std::string("SELECT * FROM ") + table + " WHERE id = ?");
            std::vector<RawValue> values(sqlite3_column_count(select.get()));
            for (const qint64 wantedId : wanted) {
                sqlite3_bind_int64(select.get(), 1, wantedId);
                if (!select.step())
                    Bench::fail("raw SQLite did not find a row");
                readAll(select, values);
                ids.push_back(values[0].integer);
                select.reset();
            }
            return ids;
        };
        const std::string work = "LoadObject by id, 10,000 rows";
        measure(table == std::string(kLeanTable) ? leanLine(work, "≤ 1.5× raw", wanted.size())
                                                 : line(work, "≤ 1.5× raw", wanted.size()),
                layer, raw);
    }

    static void readAll(const RawDatabase::Statement& statement, std::vector<RawValue>& values)
    {
        for (size_t column = 0; column < values.size(); ++column) {
            RawValue& value = values[column];
            const int index = static_cast<int>(column);
            value.type = sqlite3_column_type(statement.get(), index);
            switch (value.type) {
            case SQLITE_INTEGER:
                value.integer = sqlite3_column_int64(statement.get(), index);
                break;
            case SQLITE_FLOAT:
                value.real = sqlite3_column_double(statement.get(), index);
                break;
            case SQLITE_NULL:
                break;
            default:
                value.text = statement.text(index);
            }
        }
        keep(values.data());
    }

    // A row of the recipes table with the written columns set and the others left empty, so
    // that Save writes just those.
    void fillSaved(KvADO::Fields* row, const WrittenRows& values, int i, qint64 id) const
    {
        row->Item(QStringLiteral("id"))->setValue(id);
        row->Item(QStringLiteral("name"))->setValue(values.layerNames.at(i));
        row->Item(QStringLiteral("category_id"))->setValue(values.categories[i]);
        row->Item(QStringLiteral("create_date"))->setValue(values.dates.at(i));
        row->Item(QStringLiteral("serves"))->setValue(values.serves[i]);
    }

    // Database.Save of each row in one transaction; `saved` holds each row's id, 0 to insert.
    Ids saveEach(KvADO::Fields* row, const WrittenRows& values, const Ids& saved)
    {
        Ids ids;
        m_layer.SetTransaction(KvADO::Database::ttBegin);
        for (size_t i = 0; i < saved.size(); ++i) {
            fillSaved(row, values, static_cast<int>(i), saved[i]);
            if (!m_layer.Save(QStringLiteral("recipes"), row))
                Bench::fail("Database.Save failed");
            ids.push_back(row->Item(QStringLiteral("id"))->Value().toLongLong());
        }
        if (!m_layer.SetTransaction(KvADO::Database::ttCommit))
            Bench::fail("the layer's commit failed");
        return ids;
    }

    void saveInsert()
    {
        const WrittenRows values(kWrittenRows, m_categories);
        std::unique_ptr<KvADO::Fields> row(m_layer.GetStructure(QStringLiteral("recipes")));
        Side layer;
        const Ids inserted(kWrittenRows, 0);
        layer.work = [this, &values, &row, &inserted] {
            return saveEach(row.get(), values, inserted);
        };
        layer.finish = undoInserts();
        Side raw;
        raw.work = [this, &values] { return rawInsert(values); };
        raw.finish = undoInserts();
        measure(line("Database.Save insert, 10,000 rows", "≤ 1.5× raw"), layer, raw);
    }

    void saveUpdate()
    {
        const Ids updated = sampledIds(m_storedIds);
        const WrittenRows values(static_cast<int>(updated.size()), m_categories);
        std::unique_ptr<KvADO::Fields> row(m_layer.GetStructure(QStringLiteral("recipes")));
        Side layer;
        layer.work = [this, &values, &row, &updated] {
            return saveEach(row.get(), values, updated);
        };
        Side raw;
        raw.work = [this, &values, &updated] {
            Ids ids;
            m_raw->exec("BEGIN");
            RawDatabase::Statement update(*m_raw, "UPDATE recipes SET name = ?, category_id = ?, "
                                                  "create_date = ?, serves = ? WHERE id = ?");
            for (size_t i = 0; i < updated.size(); ++i) {
                bindRow(update.get(), values, static_cast<int>(i));
                sqlite3_bind_int64(update.get(), 5, updated[i]);
                update.run();
                if (sqlite3_changes(m_raw->handle()) != 1)
                    Bench::fail("raw SQLite updated no row");
                ids.push_back(updated[i]);
            }
            m_raw->exec("COMMIT");
            return ids;
        };
        measure(line("Database.Save update, 10,000 rows", "≤ 1.5× raw", updated.size()), layer,
                raw);
    }

    void walkLean()
    {
        Side layer;
        layer.work = [this] {
            return walkRecordset(kLeanWalkStatement, [](KvADO::Fields* fields) {
                const QString name = fields->Item(2)->Value().toString();
                const double quantity = fields->Item(3)->Value().toDouble();
                const qint64 count = fields->Item(4)->Value().toLongLong();
                const QString note = fields->Item(5)->Value().toString();
                keep(&name);
                keep(&quantity);
                keep(&count);
                keep(&note);
            });
        };
        Side raw;
        raw.work = [this] {
            return walkStatement<RawLeanRow>(
                kLeanWalkStatement, [](const RawDatabase::Statement& statement, RawLeanRow& row) {
                    row.id = sqlite3_column_int64(statement.get(), 0);
                    row.name = statement.text(1);
                    row.quantity = sqlite3_column_double(statement.get(), 2);
                    row.count = sqlite3_column_int64(statement.get(), 3);
                    row.note = statement.text(4);
                });
        };
        measure(leanLine("open a recordset, walk 5 fields", "≤ 2× raw", kWrittenRows), layer, raw);
    }

    void insertLean()
    {
        const WrittenRows values(kWrittenRows, m_categories);
        Side layer;
        layer.work = [this, &values] {
            return addNewRows(
                QStringLiteral("SELECT id, name, qty, count, note FROM bench_lean WHERE id = -1"),
                [&values](KvADO::Fields* fields, int i) {
                    fields->Item(2)->setValue(values.layerNames.at(i));
                    fields->Item(3)->setValue(values.quantities[i]);
                    fields->Item(4)->setValue(values.serves[i]);
                    fields->Item(5)->setValue(values.layerNotes.at(i));
                });
        };
        layer.finish = undoLeanInserts();
        Side raw;
        raw.work = [this, &values] {
            Ids ids;
            m_raw->exec("BEGIN");
            RawDatabase::Statement insert(
                *m_raw, "INSERT INTO bench_lean (name, qty, count, note) VALUES (?, ?, ?, ?)");
            sqlite3_stmt* statement = insert.get();
            for (int i = 0; i < kWrittenRows; ++i) {
                sqlite3_bind_text(statement, 1, values.names[i].c_str(),
                                  static_cast<int>(values.names[i].size()), SQLITE_STATIC);
                sqlite3_bind_double(statement, 2, values.quantities[i]);
                sqlite3_bind_int(statement, 3, values.serves[i]);
                sqlite3_bind_text(statement, 4, values.notes[i].c_str(),
                                  static_cast<int>(values.notes[i].size()), SQLITE_STATIC);
                insert.run();
                ids.push_back(sqlite3_last_insert_rowid(m_raw->handle()));
            }
            m_raw->exec("COMMIT");
            return ids;
        };
        raw.finish = undoLeanInserts();
        measure(leanLine("insert 10,000 rows through Recordset.AddNew/Update", "≤ 2× raw",
                         kWrittenRows),
                layer, raw);
    }

    void updateLean()
    {
        const qint64 lastUpdated = m_leanIds[updatedCount() - 1];
        Side layer;
        layer.work = [this, lastUpdated] {
            return editWalkedRows(
                QStringLiteral("SELECT id, qty, note FROM bench_lean WHERE id <= ?"), lastUpdated,
                QStringLiteral("edited"));
        };
        Side raw;
        raw.work = [this, lastUpdated] {
            return rawEditWalkedRows("SELECT id, qty, note FROM bench_lean WHERE id <= ?",
                                     "UPDATE bench_lean SET qty = ?, note = ? WHERE id = ?",
                                     lastUpdated, "edited");
        };
        measure(leanLine("update 10,000 rows through a connected recordset walk", "≤ 2× raw",
                         updatedCount()),
                layer, raw);
    }

    int m_recipes;
    std::string m_size;
    QString m_file;
    KvADO::Database m_layer;
    std::unique_ptr<RawDatabase> m_raw;
    Ids m_storedIds;
    qint64 m_lastStoredId = 0;
    std::vector<qint64> m_categories;
    Ids m_leanIds;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QList<int> sizes;
    for (const QString& argument : application.arguments().mid(1))
        sizes.append(argument.toInt());
    if (sizes.isEmpty())
        sizes = Bench::Fixtures::sizes();
    for (const int recipes : sizes) {
        Bench::SizeRun run(recipes);
        std::printf("KvADO3 against raw SQLite, %d recipes (settings: %s)\n", recipes,
                    run.settings().c_str());
        run.runAll();
    }
    return 0;
}

#pragma pop_macro("EOF")
