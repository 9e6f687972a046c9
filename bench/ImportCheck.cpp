// pantrio-import-check <format> <file>: imports one recipe file into a fresh copy of the
// shipped databases, as the import wizard runs it (duplicates kept under a category,
// ingredients created when missing), and prints what was stored as one JSON document:
//
//   {"result": bool, "result_code": n, "error": "...", "failed_file": "...",
//    "tally": {"stored": n, "skipped": n, "failed": n}, "messages": ["..."],
//    "recipes": [{"id", "title", "servings", "yield",
//                 "lines": [{"type", "qty", "qty_dec", "unit_name", "unit_abbr", "unit_plural",
//                            "ingredient", "header", "notes", "preparation", "aliases"}],
//                 "steps": ["..."]}]}
//
// Only the recipes the import added are listed. Formats: mealmaster, mastercook-text,
// mastercook-xml, nowyourecooking. scripts/import-samples.sh compares the output with an
// independent reading of each file.
//
// pantrio-import-check --linked <format> <file>...: imports each file into a fresh copy of its
// own and prints, per file and in total, how many of the ingredient lines stored (not headings
// or text lines) link to an ingredient the shipped database holds, then the names of the lines
// that link to none (the ingredients the import made for them), the most frequent first:
//
//   file<TAB>lines<TAB>linked<TAB>share         ("12.5 %"), one row per file, then "total"
//   unlinked<TAB>lines<TAB>name
//
// With PANTRIO_IMPORT_KEEP naming a file, the imported database is copied there.
//
// Exit status: 0 when the import ran (whatever it reported), 2 when it could not be run.
#include "Application.h"
#include "Connection.h"
#include "Database.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "LibraryState.h"
#include "LocalTimeZone.h"
#include "MessageSink.h"
#include "Namespace.h"
#include "RecipeImport.h"
#include "Registry.h"
#include "ShippedCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR);

struct Format
{
    const char* name;
    qint32 reader;
    // The readers pick the files of a folder by name: the copy gets an ending its reader takes.
    const char* ending;
};

constexpr Format kFormats[] = {
    {"mealmaster", ImpExp::twImportFileMealMeaster, ".mmf"},
    {"mastercook-text", ImpExp::twImportFileMasterCook4, ".mxp"},
    {"mastercook-xml", ImpExp::twImportFileMasterCook5x, ".mx2"},
    {"nowyourecooking", ImpExp::twImportFileNowYoureCooking, ".nyc"},
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "pantrio-import-check: %s\n", qPrintable(message));
    std::exit(2);
}

QJsonValue textOrNull(sqlite3_stmt* row, int column)
{
    if (sqlite3_column_type(row, column) == SQLITE_NULL)
        return QJsonValue::Null;
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
}

// One prepared statement, finalized on every way out.
class Statement
{
public:
    Statement(sqlite3* database, const char* sql)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &m_row, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot prepare \"%1\": %2")
                     .arg(QLatin1String(sql), QString::fromUtf8(sqlite3_errmsg(database))));
    }
    ~Statement() { sqlite3_finalize(m_row); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, qint64 value)
    {
        sqlite3_reset(m_row);
        sqlite3_bind_int64(m_row, index, value);
    }
    bool next() { return sqlite3_step(m_row) == SQLITE_ROW; }
    sqlite3_stmt* row() const { return m_row; }

private:
    sqlite3_stmt* m_row = nullptr;
};

// The confirmed aliases of a line's ingredient, which name it as well as its name does.
QJsonArray aliasesOf(sqlite3_stmt* row, int column)
{
    QJsonArray aliases;
    const QJsonValue joined = textOrNull(row, column);
    if (joined.isString()) {
        for (const QString& alias : joined.toString().split(QChar(31)))
            aliases.append(alias);
    }
    return aliases;
}

QJsonArray linesOf(sqlite3* database, qint64 recipe)
{
    // The preparation of a line is its own column or, failing that, the line's list of them.
    Statement lines(database,
                    "SELECT i.type, i.qty, i.qty_dec, u.name, u.abbr, u.plural, g.name, i.header, "
                    "i.notes, COALESCE(p.name, (SELECT group_concat(name, ', ') FROM (SELECT "
                    "pp.name FROM recipes_items_preparation ip JOIN preparation pp ON pp.id = "
                    "ip.preparation_id WHERE ip.recipes_items_id = i.id ORDER BY ip.counter))), "
                    "(SELECT group_concat(a.import_aliases, char(31)) FROM "
                    "ingredients_importaliases a WHERE a.ing_id = g.id AND a.learned_yn = 0) "
                    "FROM recipes_items i LEFT JOIN units u ON u.id = i.unit_id "
                    "LEFT JOIN ingredients g ON g.id = i.ing_id "
                    "LEFT JOIN preparation p ON p.id = i.prep_id "
                    "WHERE i.recipe_id = ? ORDER BY i.counter, i.id");
    lines.bind(1, recipe);
    QJsonArray result;
    while (lines.next()) {
        sqlite3_stmt* row = lines.row();
        result.append(QJsonObject{
            {QStringLiteral("type"), sqlite3_column_int(row, 0)},
            {QStringLiteral("qty"), textOrNull(row, 1)},
            {QStringLiteral("qty_dec"), sqlite3_column_double(row, 2)},
            {QStringLiteral("unit_name"), textOrNull(row, 3)},
            {QStringLiteral("unit_abbr"), textOrNull(row, 4)},
            {QStringLiteral("unit_plural"), textOrNull(row, 5)},
            {QStringLiteral("ingredient"), textOrNull(row, 6)},
            {QStringLiteral("header"), textOrNull(row, 7)},
            {QStringLiteral("notes"), textOrNull(row, 8)},
            {QStringLiteral("preparation"), textOrNull(row, 9)},
            {QStringLiteral("aliases"), aliasesOf(row, 10)},
        });
    }
    return result;
}

QJsonArray stepsOf(sqlite3* database, qint64 recipe)
{
    Statement steps(database, "SELECT text FROM recipes_procedures WHERE recipe_id = ? "
                              "ORDER BY counter, id");
    steps.bind(1, recipe);
    QJsonArray result;
    while (steps.next())
        result.append(textOrNull(steps.row(), 0));
    return result;
}

QJsonArray recipesAbove(sqlite3* database, qint64 lastId)
{
    Statement recipes(database,
                      "SELECT id, name, serves, yield FROM recipes WHERE id > ? ORDER BY id");
    recipes.bind(1, lastId);
    QJsonArray result;
    while (recipes.next()) {
        sqlite3_stmt* row = recipes.row();
        const qint64 id = sqlite3_column_int64(row, 0);
        result.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("title"), textOrNull(row, 1)},
            {QStringLiteral("servings"), sqlite3_column_type(row, 2) == SQLITE_NULL
                                             ? QJsonValue(QJsonValue::Null)
                                             : QJsonValue(sqlite3_column_double(row, 2))},
            {QStringLiteral("yield"), textOrNull(row, 3)},
            {QStringLiteral("lines"), linesOf(database, id)},
            {QStringLiteral("steps"), stepsOf(database, id)},
        });
    }
    return result;
}

// A file imported into fresh copies of the shipped databases, as the import wizard runs it.
class ImportRun
{
public:
    ImportRun(const Format& format, const QFileInfo& input)
    {
        if (!m_databases.isValid() || !m_files.isValid())
            fail(QStringLiteral("cannot make a temporary folder"));
        const QString copy =
            m_files.filePath(input.completeBaseName() + QLatin1String(format.ending));
        if (!QFile::copy(input.filePath(), copy))
            fail(QStringLiteral("cannot copy %1").arg(input.filePath()));
        QString error;
        m_library = Bench::logOnToShippedCopy(kProgram, m_databases.path(), error);
        if (!m_library)
            fail(error);
        m_database = m_library->Session()->Database()->Connection()->handle();
        m_lastRecipe = lastIdOf(m_database, "SELECT COALESCE(MAX(id), 0) FROM recipes");
        m_lastIngredient = lastIdOf(m_database, "SELECT COALESCE(MAX(id), 0) FROM ingredients");
        m_import.setApplication(m_library.get());
        m_import.setFolder(m_files.path());
        m_import.setDuplicatesAction(ImpExp::twDuplicatesCategory);
        m_import.setIngredientsAction(ImpExp::twIngredientsCreate);
        m_imported = m_import.Import(format.reader);
        keepCopy();
    }

    bool imported() const { return m_imported; }
    const ImpExp::RecipeImport& import() const { return m_import; }
    sqlite3* database() const { return m_database; }
    qint64 lastRecipe() const { return m_lastRecipe; }
    qint64 lastIngredient() const { return m_lastIngredient; }

private:
    // With PANTRIO_IMPORT_KEEP naming a file, what the import stored is copied there, to
    // compare the rows two builds store.
    void keepCopy() const
    {
        const QByteArray keep = qgetenv("PANTRIO_IMPORT_KEEP");
        if (keep.isEmpty())
            return;
        QFile::remove(QString::fromLocal8Bit(keep));
        sqlite3_stmt* copy = nullptr;
        if (sqlite3_prepare_v2(m_database, "VACUUM INTO ?", -1, &copy, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot copy the imported database"));
        sqlite3_bind_text(copy, 1, keep.constData(), static_cast<int>(keep.size()),
                          SQLITE_TRANSIENT);
        const int stepped = sqlite3_step(copy);
        sqlite3_finalize(copy);
        if (stepped != SQLITE_DONE)
            fail(QStringLiteral("cannot copy the imported database to %1")
                     .arg(QString::fromLocal8Bit(keep)));
    }

    static qint64 lastIdOf(sqlite3* database, const char* sql)
    {
        Statement last(database, sql);
        return last.next() ? sqlite3_column_int64(last.row(), 0) : 0;
    }

    QTemporaryDir m_databases;
    QTemporaryDir m_files;
    std::unique_ptr<TW3Lib::Application> m_library;
    sqlite3* m_database = nullptr;
    qint64 m_lastRecipe = 0;
    qint64 m_lastIngredient = 0;
    ImpExp::RecipeImport m_import;
    bool m_imported = false;
};

void writeOut(int out, const QByteArray& text)
{
    for (qsizetype written = 0; written < text.size();) {
        const ssize_t part =
            write(out, text.constData() + written, static_cast<size_t>(text.size() - written));
        if (part <= 0)
            fail(QStringLiteral("cannot write the result"));
        written += part;
    }
}

QJsonObject storedDocument(const ImportRun& run, const QJsonArray& messages)
{
    const ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
    return QJsonObject{
        {QStringLiteral("result"), run.imported()},
        {QStringLiteral("result_code"), run.import().Result()},
        {QStringLiteral("error"), run.import().Error()},
        {QStringLiteral("failed_file"), run.import().FailedFile()},
        {QStringLiteral("tally"), QJsonObject{{QStringLiteral("stored"), tally.stored},
                                              {QStringLiteral("skipped"), tally.skipped},
                                              {QStringLiteral("failed"), tally.failed}}},
        {QStringLiteral("messages"), messages},
        {QStringLiteral("recipes"), recipesAbove(run.database(), run.lastRecipe())},
    };
}

// The ingredient lines of the recipes a run added, and those that link to an ingredient the
// database held before it.
struct LinkedLines
{
    qint64 lines = 0;
    qint64 linked = 0;
    QMap<QString, qint64> unlinked; // by the name of the ingredient made for them

    void add(const LinkedLines& other)
    {
        lines += other.lines;
        linked += other.linked;
        for (auto name = other.unlinked.begin(); name != other.unlinked.end(); ++name)
            unlinked[name.key()] += name.value();
    }
};

LinkedLines linkedLinesOf(const ImportRun& run)
{
    Statement lines(run.database(),
                    "SELECT COALESCE(i.ing_id, 0), COALESCE(g.name, '') FROM recipes_items i "
                    "LEFT JOIN ingredients g ON g.id = i.ing_id "
                    "WHERE i.recipe_id > ? AND i.type = 1");
    lines.bind(1, run.lastRecipe());
    LinkedLines found;
    while (lines.next()) {
        ++found.lines;
        const qint64 ingredient = sqlite3_column_int64(lines.row(), 0);
        if (ingredient > 0 && ingredient <= run.lastIngredient())
            ++found.linked;
        else
            ++found.unlinked[QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(lines.row(), 1)))];
    }
    return found;
}

QByteArray shareRow(const QString& label, const LinkedLines& lines)
{
    const double share = lines.lines > 0 ? 100.0 * double(lines.linked) / double(lines.lines) : 0;
    return QStringLiteral("%1\t%2\t%3\t%4 %\n")
        .arg(label)
        .arg(lines.lines)
        .arg(lines.linked)
        .arg(share, 0, 'f', 1)
        .toUtf8();
}

QByteArray linkedReport(const Format& format, const QStringList& files)
{
    QByteArray report = "file\tlines\tlinked\tshare\n";
    LinkedLines total;
    for (const QString& file : files) {
        const QFileInfo input(file);
        if (!input.isFile())
            fail(QStringLiteral("no file %1").arg(file));
        const ImportRun run(format, input);
        const LinkedLines lines = linkedLinesOf(run);
        report += shareRow(input.fileName(), lines);
        total.add(lines);
    }
    report += shareRow(QStringLiteral("total"), total);
    QList<std::pair<qint64, QString>> unlinked;
    for (auto name = total.unlinked.begin(); name != total.unlinked.end(); ++name)
        unlinked.append({name.value(), name.key()});
    std::stable_sort(unlinked.begin(), unlinked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [count, name] : unlinked)
        report += QStringLiteral("unlinked\t%1\t%2\n").arg(count).arg(name).toUtf8();
    return report;
}

const Format* formatNamed(const QString& name)
{
    for (const Format& known : kFormats) {
        if (name == QLatin1String(known.name))
            return &known;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // The library and the readers may write to stdout; only the result goes there.
    const int out = dup(STDOUT_FILENO);
    if (out < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        fail(QStringLiteral("cannot set the output aside"));

    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    Bench::useBuiltProgram(PANTRIO_BUILD_PROGRAM_DIR);

    QStringList arguments = application.arguments().mid(1);
    const bool linked = !arguments.isEmpty() && arguments.first() == QLatin1String("--linked");
    if (linked)
        arguments.removeFirst();
    const Format* format = arguments.size() >= 2 ? formatNamed(arguments.first()) : nullptr;
    if (!format || (!linked && arguments.size() != 2))
        fail(QStringLiteral("usage: pantrio-import-check [--linked] "
                            "mealmaster|mastercook-text|mastercook-xml|nowyourecooking <file>%1")
                 .arg(linked ? QStringLiteral("...") : QString()));

    QJsonArray messages;
    Platform::MessageSink::setHandler([&messages](const Platform::MessageRequest& request) {
        messages.append(request.text.trimmed());
        return Platform::MessageSink::defaultAnswer(request.buttons);
    });
    QByteArray text;
    if (linked) {
        text = linkedReport(*format, arguments.mid(1));
    } else {
        const QFileInfo input(arguments.at(1));
        if (!input.isFile())
            fail(QStringLiteral("no file %1").arg(arguments.at(1)));
        const ImportRun run(*format, input);
        text = QJsonDocument(storedDocument(run, messages)).toJson(QJsonDocument::Indented);
    }
    // The handler holds the list by reference: nothing may reach it after this.
    Platform::MessageSink::setHandler({});
    writeOut(out, text);
    close(out);
    return 0;
}
