// pantrio-import-check <format> <file>: imports one recipe file into a fresh copy of the
// shipped databases, as the import wizard runs it (duplicates kept under a category,
// ingredients created when missing), and prints what was stored as one JSON document:
//
//   {"result": bool, "result_code": n, "error": "...", "failed_file": "...",
//    "tally": {"stored": n, "skipped": n, "failed": n}, "messages": ["..."],
//    "recipes": [{"id", "title", "servings", "yield",
//                 "lines": [{"type", "qty", "qty_dec", "unit_name", "unit_abbr", "unit_plural",
//                            "ingredient", "header", "notes", "preparation"}],
//                 "steps": ["..."]}]}
//
// Only the recipes the import added are listed. Formats: mealmaster, mastercook-text,
// mastercook-xml, nowyourecooking. scripts/import-samples.sh compares the output with an
// independent reading of each file.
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
#include <QTemporaryDir>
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

QJsonArray linesOf(sqlite3* database, qint64 recipe)
{
    // The preparation of a line is its own column or, failing that, the line's list of them.
    Statement lines(database,
                    "SELECT i.type, i.qty, i.qty_dec, u.name, u.abbr, u.plural, g.name, i.header, "
                    "i.notes, COALESCE(p.name, (SELECT group_concat(name, ', ') FROM (SELECT "
                    "pp.name FROM recipes_items_preparation ip JOIN preparation pp ON pp.id = "
                    "ip.preparation_id WHERE ip.recipes_items_id = i.id ORDER BY ip.counter))) "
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

qint64 lastRecipeId(sqlite3* database)
{
    Statement last(database, "SELECT COALESCE(MAX(id), 0) FROM recipes");
    return last.next() ? sqlite3_column_int64(last.row(), 0) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The library and the readers may write to stdout; only the JSON document goes there.
    const int out = dup(STDOUT_FILENO);
    if (out < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        fail(QStringLiteral("cannot set the output aside"));

    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    Bench::useBuiltProgram(PANTRIO_BUILD_PROGRAM_DIR);

    const QStringList arguments = application.arguments();
    const Format* format = nullptr;
    if (arguments.size() == 3) {
        for (const Format& known : kFormats) {
            if (arguments[1] == QLatin1String(known.name))
                format = &known;
        }
    }
    if (!format)
        fail(QStringLiteral("usage: pantrio-import-check "
                            "mealmaster|mastercook-text|mastercook-xml|nowyourecooking <file>"));
    const QFileInfo input(arguments[2]);
    if (!input.isFile())
        fail(QStringLiteral("no file %1").arg(arguments[2]));

    QTemporaryDir databases;
    QTemporaryDir files;
    if (!databases.isValid() || !files.isValid())
        fail(QStringLiteral("cannot make a temporary folder"));
    const QString copy = files.filePath(input.completeBaseName() + QLatin1String(format->ending));
    if (!QFile::copy(input.filePath(), copy))
        fail(QStringLiteral("cannot copy %1").arg(input.filePath()));

    QJsonArray messages;
    Platform::MessageSink::setHandler([&messages](const Platform::MessageRequest& request) {
        messages.append(request.text.trimmed());
        return Platform::MessageSink::defaultAnswer(request.buttons);
    });

    QString error;
    const std::unique_ptr<TW3Lib::Application> library =
        Bench::logOnToShippedCopy(kProgram, databases.path(), error);
    if (!library)
        fail(error);
    TW3Lib::Namespace* session = library->Session();
    sqlite3* database = session->Database()->Connection()->handle();
    const qint64 before = lastRecipeId(database);

    ImpExp::RecipeImport import;
    import.setApplication(library.get());
    import.setFolder(files.path());
    import.setDuplicatesAction(ImpExp::twDuplicatesCategory);
    import.setIngredientsAction(ImpExp::twIngredientsCreate);
    const bool imported = import.Import(format->reader);
    const ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;

    const QJsonObject document{
        {QStringLiteral("result"), imported},
        {QStringLiteral("result_code"), import.Result()},
        {QStringLiteral("error"), import.Error()},
        {QStringLiteral("failed_file"), import.FailedFile()},
        {QStringLiteral("tally"), QJsonObject{{QStringLiteral("stored"), tally.stored},
                                              {QStringLiteral("skipped"), tally.skipped},
                                              {QStringLiteral("failed"), tally.failed}}},
        {QStringLiteral("messages"), messages},
        {QStringLiteral("recipes"), recipesAbove(database, before)},
    };
    // The handler holds the list by reference: nothing may reach it after this.
    Platform::MessageSink::setHandler({});
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    for (qsizetype written = 0; written < text.size();) {
        const ssize_t part =
            write(out, text.constData() + written, static_cast<size_t>(text.size() - written));
        if (part <= 0)
            fail(QStringLiteral("cannot write the result"));
        written += part;
    }
    close(out);
    return 0;
}
