// Builds the nutrient reference database "Nutrient.abz" from the SQL of its schema folder and
// the caret-delimited files of the USDA standard reference (FOOD_DES, ABBREV, WEIGHT).
// Usage: pantrio-makenutrients <output file> <schema folder> <USDA data folder>
// The file is written whole, in one transaction, to a temporary name and renamed into place.

#include "Connection.h"
#include "JetSql.h"
#include "UsdaFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <sqlite3.h>

namespace {

// The nutrient columns of ABBREV.txt after the number and the description, in file order, by
// the standard reference's nutrient numbers.
const char* const kAbbreviatedNutrients[] = {
    "255", "208", "203", "204", "207", "205", "291", "269", "301", "303", "304",
    "305", "306", "307", "309", "312", "315", "317", "401", "404", "405", "406",
    "410", "415", "417", "431", "432", "435", "421", "418", "318", "320", "319",
    "322", "321", "334", "337", "338", "323", "430", "606", "645", "646", "601"};
// Fields 0 and 1 are the number and the description, so entry i of the table is field i + 2: "208"
// at index 1 is read from field 3. The order of the table is therefore part of the file format,
// and with its 44 entries a line needs at least 46 fields.
constexpr int kFirstNutrientColumn = 2;

using UsdaFiles::readLines;
using UsdaFiles::report;

// Owns one prepared statement that is run again for each row. Copying is deleted because two
// owners would finalize the same handle. The importers keep it as a local, so it is finalized
// before main() closes the database; SQLite refuses to close a connection that still has
// statements.
class Statement
{
public:
    Statement(sqlite3* database, const char* sql)
    {
        // A failed prepare leaves the handle null, which isValid() shows; the importers test that
        // before they open their data file.
        if (sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            report(QStringLiteral("prepare"), QString::fromUtf8(sqlite3_errmsg(database)));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_statement != nullptr; }

    // Binds the values in order: an empty text is Null, a number column takes the number.
    bool run(const QStringList& values, const QList<bool>& numeric)
    {
        // SQLite rejects new bindings on a statement that has been stepped and not reset. A reset
        // keeps the old bindings, so `values` must cover every placeholder, or a value of the row
        // before would be stored again.
        sqlite3_reset(m_statement);
        for (int i = 0; i < values.size(); ++i) {
            const QString& value = values.at(i);
            if (value.isEmpty()) {
                // SQLite counts parameters from 1, the list from 0.
                sqlite3_bind_null(m_statement, i + 1);
            } else if (numeric.value(i)) {
                sqlite3_bind_double(m_statement, i + 1, value.toDouble());
            } else {
                const QByteArray text = value.toUtf8();
                // `text` ends with this pass of the loop while the statement is stepped after it,
                // so SQLite must take a copy of its own.
                sqlite3_bind_text(m_statement, i + 1, text.constData(), int(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        // An INSERT yields no rows, so "done" is its only success; a violated constraint gives
        // another code and ends the import.
        return sqlite3_step(m_statement) == SQLITE_DONE;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

bool runScript(sqlite3* database, const QByteArray& script, const QString& source)
{
    char* message = nullptr;
    if (sqlite3_exec(database, script.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    report(source, QString::fromUtf8(message ? message : "error"));
    sqlite3_free(message);
    return false;
}

// Runs the scripts in order of file name, so a script that needs a table must sort after the one
// that creates it. They run inside the transaction main() has opened and must not begin or commit
// one themselves. Their text is executed as it stands, without replacing "{GUID}".
bool runSchema(sqlite3* database, const QString& folderPath)
{
    const QDir folder(folderPath);
    for (const QString& name :
         folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly) ||
            !runScript(database, file.readAll(), file.fileName()))
            return false;
    }
    return true;
}

bool importFoods(sqlite3* database, const QString& folder)
{
    Statement insert(database,
                     "INSERT INTO usda_ingredients (ndb_no, food_group, long_desc, short_desc, "
                     "common_name, manufacturer, refuse_desc, refuse, scientific_name, n_factor, "
                     "pro_factor, fat_factor, cho_factor) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // One flag for each bound value, not for each field of the file: field 6 is left out of the
    // row, so flag 7 (refuse) belongs to field 8. The food number is bound as text, which keeps
    // its leading zeros.
    const QList<bool> numeric = {false, false, false, false, false, false, false,
                                 true,  false, true,  true,  true,  true};
    return insert.isValid() &&
           readLines(folder + QStringLiteral("/FOOD_DES.txt"), 14, [&](const QStringList& f) {
               return insert.run({f[0], f[1], f[2], f[3], f[4], f[5], f[7], f[8], f[9], f[10],
                                  f[11], f[12], f[13]},
                                 numeric);
           });
}

// Only values other than 0 are kept: a missing value and a zero both mean "none" to the sets.
bool importValues(sqlite3* database, const QString& folder)
{
    Statement insert(database,
                     "INSERT INTO usda_nutritiondata (ndb_no, nutr_no, value) VALUES (?,?,?)");
    const int count = int(std::size(kAbbreviatedNutrients));
    return insert.isValid() &&
           readLines(folder + QStringLiteral("/ABBREV.txt"), kFirstNutrientColumn + count,
                     [&](const QStringList& f) {
                         for (int i = 0; i < count; ++i) {
                             const QString& value = f.at(kFirstNutrientColumn + i);
                             // Skipping here only passes over one nutrient; the rest of the line
                             // is still read. A line whose values are all empty or 0 adds no row.
                             if (value.isEmpty() || value.toDouble() == 0)
                                 continue;
                             // One line of the file becomes up to 44 rows, each with the food
                             // number of field 0. A false from here also stops readLines().
                             if (!insert.run({f[0], QLatin1String(kAbbreviatedNutrients[i]), value},
                                             {false, false, true}))
                                 return false;
                         }
                         return true;
                     });
}

bool importMeasures(sqlite3* database, const QString& folder)
{
    Statement insert(database, "INSERT INTO usda_weights (ndb_no, counter, amount, description, "
                               "weight) VALUES (?,?,?,?,?)");
    const QList<bool> numeric = {false, true, true, false, true};
    return insert.isValid() &&
           readLines(folder + QStringLiteral("/WEIGHT.txt"), 5, [&](const QStringList& f) {
               return insert.run({f[0], f[1], f[2], f[3], f[4]}, numeric);
           });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr,
                     "usage: pantrio-makenutrients <output> <schema folder> <data folder>\n");
        return 2;
    }
    const QString output = arguments.at(1);
    const QString temporary = output + QStringLiteral(".new");
    // Opening with the create flag would also accept an existing file, and the schema would then
    // run against the tables a broken-off run had left.
    QFile::remove(temporary);
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(temporary).constData(), &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        report(temporary, QStringLiteral("cannot be created"));
        return 1;
    }
    // Functions belong to a connection, so they are registered before the first script runs on it.
    KvADO::JetSql::registerFunctions(database);
    const QString data = arguments.at(3);
    // The application id is the mark by which the database library knows the file as ours.
    bool ok =
        runScript(database, "BEGIN", output) &&
        runScript(database,
                  "PRAGMA application_id = " + QByteArray::number(KvADO::Connection::applicationId),
                  output) &&
        runSchema(database, arguments.at(2)) && importFoods(database, data) &&
        importValues(database, data) && importMeasures(database, data) &&
        runScript(database, "COMMIT", output);
    // Runs after the commit, when the tables are filled, so that the statistics for the query
    // planner describe the real data. If it fails, the file is discarded like after any other
    // failure.
    ok = ok && runScript(database, "ANALYZE", output);
    // Closing rolls back a transaction that a failed step left open, and it releases the file,
    // which Windows requires before it can be removed or renamed.
    sqlite3_close(database);
    if (!ok) {
        QFile::remove(temporary);
        return 1;
    }
    // QFile::rename() does not overwrite, so the old output has to go first. This point is reached
    // only with a complete new file.
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) {
        report(output, QStringLiteral("cannot be written"));
        return 1;
    }
    return 0;
}
