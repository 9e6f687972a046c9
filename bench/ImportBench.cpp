// The recipe import: a Meal-Master file of 10,000 recipes imported into a fresh copy of the
// shipped user database, as the import wizard runs it (ingredients created when missing,
// duplicates filed under a category). The file repeats real recipes with numbered titles:
// by default those of bench/data/recipes.mmf (one- and two-column ingredients, continuation
// lines, a section, CRLF and Windows-1252 text); with --samples FOLDER the eight recipes of the
// three files of real recipes in FOLDER/mealmaster (gourmet-mealmaster.mmf,
// gourmet-mealmaster_2_col.mmf, krecipes-mmftest.txt), as the programs that wrote them wrote
// them, the file made in a temporary folder. That run goes in alternating pairs beside its
// raw floor: the rows the import stored, written again by SQLite's C API into a fresh copy of
// the same database, and both sides' statements are counted.
//
// Printed: recipes per second, the recipes kept, the ingredient lines matched to the catalogue
// and the peak resident memory of the process. After the run every recipe must be stored with
// the same lines as the first copy of its recipe, and every line that names an ingredient must
// point at one; otherwise the benchmark fails.
//
// With --mastercook the file is a MasterCook XML document of COUNT recipes the benchmark writes
// (three ingredient lines and a step each), imported as the wizard imports such a file; the
// write transactions it commits (each a sync to disk) are counted.
//
// Arguments: [--samples FOLDER | --mastercook] [COUNT] (10000 when none), or --file FILE to
// import one Meal-Master file as it is. With PANTRIO_BENCH_KEEP naming a file, the imported
// database is copied there after the run.
#include "Application.h"
#include "Database.h"
#include "Fixtures.h"
#include "ImportEnums.h"
#include "ImportText.h"
#include "LibraryState.h"
#include "LocalTimeZone.h"
#include "MealMasterText.h"
#include "Namespace.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "RecipeImport.h"
#include "Registry.h"
#include "ShippedCopy.h"
#include "StatementCounter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

const QString kProgram = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR);
const QByteArray kRecipeStart = QByteArrayLiteral("MMMMM----- Recipe via Meal-Master");

// Kibibytes of one line of /proc/self/status ("VmRSS:", "VmHWM:").
long statusKibibytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    const std::string wanted(key);
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, wanted.size(), wanted) == 0)
            return std::atol(line.c_str() + wanted.size());
    }
    return 0;
}

// The recipes of a Meal-Master text, each from its header to its end mark, as the import
// reads them (the headers of other programs brought to the standard one).
QList<QByteArray> recipesOf(const QByteArray& bytes)
{
    const QString text = ImpExp::MealMasterText::normalised(ImpExp::ImportText::decode(bytes));
    const QString header = QString::fromLatin1(kRecipeStart);
    QList<QByteArray> recipes;
    for (qsizetype start = text.indexOf(header); start >= 0;) {
        const qsizetype next = text.indexOf(header, start + 1);
        recipes.append(text.mid(start, next < 0 ? -1 : next - start).toLatin1());
        start = next;
    }
    return recipes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path.toStdString());
    return file.readAll();
}

// The recipes of the benchmark's own file, or of every Meal-Master file of a samples folder.
QList<QByteArray> sampleRecipes(const QString& samples)
{
    QList<QByteArray> recipes;
    if (samples.isEmpty()) {
        recipes = recipesOf(fileBytes(QStringLiteral(PANTRIO_BENCH_DATA "/recipes.mmf")));
    } else {
        // The files of real recipes; the parser cases beside them hold a line or two each.
        const QDir folder(samples + QStringLiteral("/mealmaster"));
        for (const char* name :
             {"gourmet-mealmaster.mmf", "gourmet-mealmaster_2_col.mmf", "krecipes-mmftest.txt"})
            recipes += recipesOf(fileBytes(folder.filePath(QString::fromLatin1(name))));
    }
    recipes.removeIf([](const QByteArray& recipe) { return !recipe.contains("Title:"); });
    if (recipes.isEmpty())
        fail("the sample files hold no recipe");
    return recipes;
}

// The title of a sample recipe, as its title line has it.
QByteArray titleOf(const QByteArray& recipe)
{
    static const QRegularExpression title(QStringLiteral("Title:[ ]*([^\\r\\n]*)"));
    return title.match(QString::fromLatin1(recipe)).captured(1).toLatin1();
}

// `count` recipes taken from the samples in turn, the n-th titled "<title> <n>".
QByteArray generatedFile(const QList<QByteArray>& samples, int count)
{
    QByteArray file;
    for (int n = 1; n <= count; ++n) {
        QByteArray recipe = samples[(n - 1) % samples.size()];
        const qsizetype end = recipe.indexOf('\r', recipe.indexOf("Title:"));
        recipe.insert(end, ' ' + QByteArray::number(n));
        file += recipe;
    }
    return file;
}

// The MasterCook XML name of the n-th generated recipe.
QByteArray masterCookName(int n)
{
    return "Imported dish " + QByteArray::number(n);
}

// `count` recipes as a MasterCook XML document, each with three lines and one step.
QByteArray masterCookFile(int count)
{
    static const char* const ingredients[][2] = {
        {"apples", "6"}, {"flour", "2"}, {"butter", "1"}, {"pears", "4"}, {"sugar", "3"}};
    QByteArray file = "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\n"
                      "<mx2 source=\"bench\">\n";
    for (int n = 1; n <= count; ++n) {
        file += "<RcpE name=\"" + masterCookName(n) + "\" author=\"Bench\">\n<Serv qty=\"4\"/>\n";
        for (int line = 0; line < 3; ++line) {
            const auto& ingredient = ingredients[(n + line) % 5];
            file += QByteArray("<IngR name=\"") + ingredient[0] + "\" qty=\"" + ingredient[1] +
                    "\" code=\"I\"/>\n";
        }
        file += "<DirS><DirT>Bake for " + QByteArray::number(10 + n % 50) +
                " minutes.</DirT></DirS>\n</RcpE>\n";
    }
    return file + "</mx2>\n";
}

// The rows an import added to one table, every column but the id, to be written again by
// raw SQLite in the same order.
struct AddedRows
{
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::vector<sqlite3_value*>> rows;
    std::vector<long long> recipeIds; // of recipes_items and recipes_procedures rows

    AddedRows() = default;
    AddedRows(const AddedRows&) = delete;
    AddedRows& operator=(const AddedRows&) = delete;
    AddedRows(AddedRows&&) = default;
    ~AddedRows()
    {
        for (const std::vector<sqlite3_value*>& row : rows) {
            for (sqlite3_value* value : row)
                sqlite3_value_free(value);
        }
    }
};

// The tables an import of Meal-Master recipes writes, lookups first.
const char* const kWrittenTables[] = {"categories",        "units",   "preparation",
                                      "ingredients",       "recipes", "recipes_items",
                                      "recipes_procedures"};

long long scalarOf(sqlite3* database, const std::string& statement)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        fail("cannot prepare: " + statement);
    const long long value =
        sqlite3_step(prepared) == SQLITE_ROW ? sqlite3_column_int64(prepared, 0) : -1;
    sqlite3_finalize(prepared);
    return value;
}

// The ids of the recipes above a given id, in order: what either side stored.
Ids recipeIdsAbove(sqlite3* database, long long id)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT id FROM recipes WHERE id > ? ORDER BY id", -1,
                           &prepared, nullptr) != SQLITE_OK)
        fail("cannot read the recipe ids");
    sqlite3_bind_int64(prepared, 1, id);
    Ids ids;
    while (sqlite3_step(prepared) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(prepared, 0));
    sqlite3_finalize(prepared);
    return ids;
}

AddedRows addedRows(sqlite3* database, const char* table, long long aboveId)
{
    AddedRows added;
    added.table = table;
    const std::string statement =
        std::string("SELECT * FROM ") + table + " WHERE id > ? ORDER BY id";
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        fail("cannot read the rows of " + added.table);
    sqlite3_bind_int64(prepared, 1, aboveId);
    int recipeColumn = -1;
    std::vector<int> kept;
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
        const std::string name = sqlite3_column_name(prepared, column);
        if (name == "recipe_id")
            recipeColumn = column;
        if (name == "id")
            continue;
        added.columns.push_back(name);
        kept.push_back(column);
    }
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        std::vector<sqlite3_value*> row;
        for (const int column : kept)
            row.push_back(sqlite3_value_dup(sqlite3_column_value(prepared, column)));
        added.rows.push_back(std::move(row));
        if (recipeColumn >= 0)
            added.recipeIds.push_back(sqlite3_column_int64(prepared, recipeColumn));
    }
    sqlite3_finalize(prepared);
    return added;
}

// The raw floor of the import: the rows the import stored, written by SQLite's C API with one
// prepared statement per table, reused for every row, a transaction per 500 recipes.
class RawImport
{
public:
    RawImport(sqlite3* written, const std::vector<long long>& firstIds)
    {
        for (size_t index = 0; index < std::size(kWrittenTables); ++index)
            m_tables.push_back(addedRows(written, kWrittenTables[index], firstIds[index]));
    }

    Ids run(RawDatabase& database, long long firstRecipe, int& statements)
    {
        const StatementCounter counter(database.handle());
        std::vector<std::unique_ptr<RawDatabase::Statement>> inserts;
        for (const AddedRows& table : m_tables) {
            std::string names;
            std::string marks;
            for (const std::string& column : table.columns) {
                names += (names.empty() ? "\"" : ",\"") + column + "\"";
                marks += marks.empty() ? "?" : ",?";
            }
            inserts.push_back(std::make_unique<RawDatabase::Statement>(
                database,
                "INSERT INTO " + table.table + " (" + names + ") VALUES (" + marks + ")"));
        }
        const auto insert = [&](size_t table, size_t row) {
            sqlite3_stmt* statement = inserts[table]->get();
            const std::vector<sqlite3_value*>& values = m_tables[table].rows[row];
            for (size_t column = 0; column < values.size(); ++column)
                sqlite3_bind_value(statement, static_cast<int>(column + 1), values[column]);
            inserts[table]->run();
        };
        database.exec("BEGIN");
        // The lookups the import made, then each recipe with its lines and steps.
        for (size_t table = 0; table < 4; ++table) {
            for (size_t row = 0; row < m_tables[table].rows.size(); ++row)
                insert(table, row);
        }
        const AddedRows& recipes = m_tables[4];
        size_t line = 0;
        size_t step = 0;
        for (size_t recipe = 0; recipe < recipes.rows.size(); ++recipe) {
            insert(4, recipe);
            const long long id = sqlite3_last_insert_rowid(database.handle());
            while (line < m_tables[5].rows.size() && m_tables[5].recipeIds[line] == id)
                insert(5, line++);
            while (step < m_tables[6].rows.size() && m_tables[6].recipeIds[step] == id)
                insert(6, step++);
            if ((recipe + 1) % 500 == 0) {
                database.exec("COMMIT");
                database.exec("BEGIN");
            }
        }
        database.exec("COMMIT");
        if (line != m_tables[5].rows.size() || step != m_tables[6].rows.size())
            fail("raw SQLite stored the lines or steps under other recipe ids than the import");
        statements = counter.count();
        return recipeIdsAbove(database.handle(), firstRecipe);
    }

private:
    std::vector<AddedRows> m_tables;
};

class ImportRun
{
public:
    enum class Format { MealMaster, MasterCook };

    // `recipes` numbered copies of the samples, or the given file as it is.
    ImportRun(int recipes, const QString& samples, const QString& givenFile, Format format)
        : m_recipes(recipes), m_givenFile(!givenFile.isEmpty()), m_format(format)
    {
        QString error;
        m_application = logOnToShippedCopy(kProgram, m_folder.path(), error);
        if (!m_application)
            fail(error.toStdString());

        QByteArray content;
        if (m_format == Format::MasterCook) {
            content = masterCookFile(m_recipes);
        } else if (m_givenFile) {
            content = fileBytes(givenFile);
            m_recipes = static_cast<int>(recipesOf(content).size());
        } else {
            m_samples = sampleRecipes(samples);
            m_fromSamples = !samples.isEmpty();
            content = generatedFile(m_samples, m_recipes);
        }
        QFile file(m_files.filePath(m_format == Format::MasterCook
                                        ? QStringLiteral("recipes.mx2")
                                        : QStringLiteral("recipes.mmf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.flush())
            fail("cannot write the file to import");
    }

    void run()
    {
        const long before = statusKibibytes("VmRSS:");
        m_recipesBefore = number("SELECT COUNT(*) FROM recipes");
        ImpExp::RecipeImport import;
        import.setApplication(m_application.get());
        import.setFolder(m_files.path());
        import.setDuplicatesAction(ImpExp::twDuplicatesCategory);
        import.setIngredientsAction(ImpExp::twIngredientsCreate);
        const StatementCounter counter(database());
        const auto start = std::chrono::steady_clock::now();
        const bool imported =
            import.Import(m_format == Format::MasterCook ? ImpExp::twImportFileMasterCook5x
                                                         : ImpExp::twImportFileMealMeaster);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_statements = counter.count();
        m_writeTransactions = counter.writeTransactions();
        const long peak = statusKibibytes("VmHWM:");
        if (!imported)
            fail("the import reported a failure");
        if (m_format == Format::MasterCook)
            checkMasterCook(seconds);
        else
            check(seconds, before, peak);
        // A copy of what the import stored, to compare the rows two builds store.
        const QString keep = qEnvironmentVariable("PANTRIO_BENCH_KEEP");
        if (!keep.isEmpty()) {
            QFile::remove(keep);
            if (!QFile::copy(m_folder.filePath(QStringLiteral("Resource.box")), keep))
                fail("cannot keep a copy of the imported database as " + keep.toStdString());
        }
    }

private:
    sqlite3* database() const
    {
        return m_application->Session()->Database()->Connection()->handle();
    }

    // The integer answer of a statement with one text parameter (or none).
    long long number(const char* statement, const QByteArray& text = QByteArray()) const
    {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database(), statement, -1, &prepared, nullptr) != SQLITE_OK)
            fail(std::string("cannot prepare: ") + statement);
        if (!text.isNull())
            sqlite3_bind_text(prepared, 1, text.constData(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        const long long value =
            sqlite3_step(prepared) == SQLITE_ROW ? sqlite3_column_int64(prepared, 0) : -1;
        sqlite3_finalize(prepared);
        return value;
    }

    // A recipe's lines and steps as one text, to compare the copies of a sample.
    QByteArray contentOf(const QByteArray& name) const
    {
        static const char* const statement =
            "SELECT COALESCE((SELECT group_concat(line, '|') FROM (SELECT i.type || ':' || "
            "COALESCE(i.qty, '') || ':' || COALESCE(i.unit_id, 0) || ':' || "
            "COALESCE(g.name, i.header, '') || ':' || COALESCE(i.notes, '') AS line "
            "FROM recipes_items i LEFT JOIN ingredients g ON g.id = i.ing_id "
            "WHERE i.recipe_id = r.id ORDER BY i.counter)), '') || '#' || "
            "COALESCE((SELECT group_concat(text, '|') FROM (SELECT p.text FROM "
            "recipes_procedures p WHERE p.recipe_id = r.id ORDER BY p.counter)), '') || '#' || "
            "COALESCE(r.serves, '') || ':' || COALESCE(r.yield, '') "
            "FROM recipes r WHERE r.name = ?";
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database(), statement, -1, &prepared, nullptr) != SQLITE_OK)
            fail(std::string("cannot prepare the content query: ") + sqlite3_errmsg(database()));
        sqlite3_bind_text(prepared, 1, name.constData(), static_cast<int>(name.size()),
                          SQLITE_TRANSIENT);
        QByteArray content;
        if (sqlite3_step(prepared) == SQLITE_ROW)
            content = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
        sqlite3_finalize(prepared);
        return content;
    }

    void check(double seconds, long before, long peak)
    {
        // Every numbered recipe stored once, with what the first copy of its sample has; of a
        // given file, the recipes it added.
        long long kept = m_givenFile ? number("SELECT COUNT(*) FROM recipes") - m_recipesBefore : 0;
        QHash<int, QByteArray> firstCopies;
        for (int n = 1; !m_givenFile && n <= m_recipes; ++n) {
            const int sample = (n - 1) % m_samples.size();
            const QByteArray name = QString::fromLatin1(titleOf(m_samples[sample])).toUtf8() + ' ' +
                                    QByteArray::number(n);
            const QByteArray content = contentOf(name);
            if (content.isEmpty())
                continue;
            if (!firstCopies.contains(sample))
                firstCopies.insert(sample, content);
            else if (content != firstCopies.value(sample))
                fail("recipe \"" + name.toStdString() + "\" differs from its first copy");
            ++kept;
        }
        const long long lines = number("SELECT COUNT(*) FROM recipes_items");
        const long long ingredientLines =
            number("SELECT COUNT(*) FROM recipes_items WHERE type = 1");
        const long long matched = number("SELECT COUNT(*) FROM recipes_items WHERE type = 1 AND "
                                         "ing_id IN (SELECT id FROM ingredients)");
        const double perSecond = seconds > 0 ? m_recipes / seconds : 0;
        const std::string size = Fixtures::grouped(m_recipes).toStdString() + " recipes";
        char figure[64];
        std::snprintf(figure, sizeof figure, "%.0f recipes/s", perSecond);
        char note[256];
        std::snprintf(note, sizeof note,
                      "%.1f s; kept %s of %s; ingredient lines matched %s of %s (%s lines); "
                      "peak %.0f MB (+%.0f MB)",
                      seconds, Fixtures::grouped(kept).toUtf8().constData(),
                      Fixtures::grouped(m_recipes).toUtf8().constData(),
                      Fixtures::grouped(matched).toUtf8().constData(),
                      Fixtures::grouped(ingredientLines).toUtf8().constData(),
                      Fixtures::grouped(lines).toUtf8().constData(), peak / 1024.0,
                      (peak - before) / 1024.0);
        const char* const work =
            m_fromSamples ? "import the Meal-Master samples" : "import a Meal-Master file";
        const char* const goal = "≥ 5,000 recipes/s, every recipe kept, < 150 MB";
        const bool met = perSecond >= 5000 && kept == m_recipes && peak / 1024.0 < 150;
        print(work, size, figure, goal, met, note);
        if (kept != m_recipes)
            fail("only " + std::to_string(kept) + " of " + std::to_string(m_recipes) +
                 " recipes were kept");
        if (matched != ingredientLines || ingredientLines == 0)
            fail("ingredient lines without an ingredient: " +
                 std::to_string(ingredientLines - matched));
    }

    // Every generated recipe stored with its three lines, each line pointing at an ingredient.
    void checkMasterCook(double seconds)
    {
        long long kept = 0;
        for (int n = 1; n <= m_recipes; ++n) {
            kept += number("SELECT COUNT(*) FROM recipes r WHERE r.name = ? AND (SELECT COUNT(*) "
                           "FROM recipes_items i JOIN ingredients g ON g.id = i.ing_id WHERE "
                           "i.recipe_id = r.id AND i.type = 1) = 3",
                           masterCookName(n));
        }
        const std::string size = Fixtures::grouped(m_recipes).toStdString() + " recipes";
        char figure[64];
        std::snprintf(figure, sizeof figure, "%.0f ms", seconds * 1000);
        char note[256];
        std::snprintf(note, sizeof note, "kept %s of %s; syncs to disk (write transactions): %s",
                      Fixtures::grouped(kept).toUtf8().constData(),
                      Fixtures::grouped(m_recipes).toUtf8().constData(),
                      Fixtures::grouped(m_writeTransactions).toUtf8().constData());
        const char* const goal = "< 1 s, every recipe kept, one write transaction per batch";
        print("import a MasterCook XML file", size, figure, goal, seconds < 1 && kept == m_recipes,
              note);
        if (kept != m_recipes)
            fail("only " + std::to_string(kept) + " of " + std::to_string(m_recipes) +
                 " recipes were kept whole");
    }

    // A line for the reader and the record of the table; the import has no raw side.
    void print(const char* work, const std::string& size, const char* figure, const char* goal,
               bool met, const char* note) const
    {
        const std::string statements = std::to_string(m_statements);
        std::printf("%-58s %15s | %s | statements %s | goal %s (%s) | %s\n", work, size.c_str(),
                    figure, statements.c_str(), goal, met ? "yes" : "no", note);
        std::printf("@bench\t%s\t%s\t%s\t—\t—\t%s\t%s\t%s\t%s\n", work, size.c_str(), figure,
                    statements.c_str(), goal, met ? "yes" : "no", note);
        std::fflush(stdout);
    }

    int m_recipes;
    bool m_givenFile;
    Format m_format;
    int m_statements = 0;
    int m_writeTransactions = 0;
    bool m_fromSamples = false;
    long long m_recipesBefore = 0;
    QTemporaryDir m_folder{Fixtures::folder() + QStringLiteral("/import-XXXXXX")};
    QTemporaryDir m_files{Fixtures::folder() + QStringLiteral("/import-files-XXXXXX")};
    std::unique_ptr<TW3Lib::Application> m_application;
    QList<QByteArray> m_samples;
};

// Recipes per second of the median of a side's runs.
double perSecond(std::vector<double> milliseconds, int recipes)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    const double median = milliseconds[milliseconds.size() / 2];
    return median > 0 ? recipes * 1000.0 / median : 0;
}

// The import of numbered copies of the real recipes beside its raw floor: the same rows
// written by SQLite's C API into a fresh copy of the same database, in alternating pairs.
void runSamplesPaired(const QString& samples, int count)
{
    const QList<QByteArray> sampleList = sampleRecipes(samples);
    const QTemporaryDir files(Fixtures::folder() + QStringLiteral("/import-files-XXXXXX"));
    {
        QFile file(files.filePath(QStringLiteral("recipes.mmf")));
        const QByteArray content = generatedFile(sampleList, count);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.flush())
            fail("cannot write the file to import");
    }
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TW3Lib::Application> application;
    const auto logOn = [&] {
        folder =
            std::make_unique<QTemporaryDir>(Fixtures::folder() + QStringLiteral("/import-XXXXXX"));
        QString error;
        application = logOnToShippedCopy(kProgram, folder->path(), error);
        if (!application)
            fail(error.toStdString());
    };
    const auto handle = [&] { return application->Session()->Database()->Connection()->handle(); };
    std::vector<long long> firstIds;
    long long firstRecipe = 0;
    std::unique_ptr<RawImport> raw;
    std::unique_ptr<RawDatabase> rawDatabase;
    int statements = -1;
    int rawStatements = -1;
    std::vector<double> layerTimes;
    std::vector<double> rawTimes;
    const std::string size = Fixtures::grouped(count).toStdString() + " recipes";
    const std::string goal = "< " + std::to_string(count / 5000.0).substr(0, 4) + " s";
    PairedRun line({"import the Meal-Master samples", size, goal,
                    "the three files of real recipes, numbered copies; raw: the same rows by "
                    "prepared statements, a transaction per 500 recipes"});

    Side layer;
    layer.prepare = [&] {
        logOn();
        if (firstIds.empty()) {
            for (const char* table : kWrittenTables)
                firstIds.push_back(
                    scalarOf(handle(), std::string("SELECT COALESCE(MAX(id), 0) FROM ") + table));
            firstRecipe = firstIds[4];
        }
    };
    layer.work = [&] {
        ImpExp::RecipeImport import;
        import.setApplication(application.get());
        import.setFolder(files.path());
        import.setDuplicatesAction(ImpExp::twDuplicatesCategory);
        import.setIngredientsAction(ImpExp::twIngredientsCreate);
        const StatementCounter counter(handle());
        const auto start = std::chrono::steady_clock::now();
        if (!import.Import(ImpExp::twImportFileMealMeaster))
            fail("the import reported a failure");
        layerTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        statements = counter.count();
        return recipeIdsAbove(handle(), firstRecipe);
    };
    layer.finish = [&] {
        if (!raw) {
            const long long kept = scalarOf(handle(), "SELECT COUNT(*) FROM recipes WHERE id > " +
                                                          std::to_string(firstRecipe));
            const long long unlinked = scalarOf(
                handle(), "SELECT COUNT(*) FROM recipes_items WHERE type = 1 AND ing_id NOT IN "
                          "(SELECT id FROM ingredients)");
            if (kept != count)
                fail("only " + std::to_string(kept) + " of " + std::to_string(count) +
                     " recipes were kept");
            if (unlinked != 0)
                fail("ingredient lines without an ingredient: " + std::to_string(unlinked));
            raw = std::make_unique<RawImport>(handle(), firstIds);
        }
        application.reset();
        folder.reset();
    };
    Side rawSide;
    rawSide.prepare = [&] {
        // A copy made as the layer's own is; its connection lends its settings, then goes.
        logOn();
        rawDatabase = std::make_unique<RawDatabase>(
            folder->filePath(QStringLiteral("Resource.box")), handle());
        application.reset();
    };
    rawSide.work = [&] {
        const auto start = std::chrono::steady_clock::now();
        Ids ids = raw->run(*rawDatabase, firstRecipe, rawStatements);
        rawTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        return ids;
    };
    rawSide.finish = [&] {
        rawDatabase.reset();
        folder.reset();
        line.setStatements(statements, rawStatements);
        if (layerTimes.size() == rawTimes.size()) {
            char note[160];
            std::snprintf(note, sizeof note,
                          "%.0f recipes/s (raw %.0f recipes/s, goal ≥ 5,000); kept %d of %d",
                          perSecond(layerTimes, count), perSecond(rawTimes, count), count, count);
            line.setNote(note);
        }
    };
    line.run(layer, rawSide);
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The library reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    Bench::useBuiltProgram(PANTRIO_BUILD_PROGRAM_DIR);
    const QStringList arguments = application.arguments().mid(1);
    QString samples;
    QString file;
    int recipes = 10000;
    Bench::ImportRun::Format format = Bench::ImportRun::Format::MealMaster;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (argument == QLatin1String("--mastercook")) {
            format = Bench::ImportRun::Format::MasterCook;
        } else if ((argument == QLatin1String("--samples") ||
                    argument == QLatin1String("--file")) &&
                   index + 1 < arguments.size()) {
            (argument == QLatin1String("--file") ? file : samples) = arguments.at(++index);
        } else {
            bool ok = false;
            recipes = argument.toInt(&ok);
            if (!ok || recipes <= 0)
                Bench::fail("the recipe count must be a positive number");
        }
    }
    // The real recipes go beside their raw floor; the other files are measured alone.
    if (!samples.isEmpty() && format == Bench::ImportRun::Format::MealMaster) {
        Bench::runSamplesPaired(samples, recipes);
        return 0;
    }
    Bench::ImportRun(recipes, samples, file, format).run();
    return 0;
}
