// The recipe exports: COUNT generated recipes (fifteen lines of distinct catalogue ingredients
// and a step each) in a copy of the shipped databases, exported as the wizard runs it into a
// recipe package, as web pages (a file per recipe) and as a workbook. Beside each, SQLite's C API
// reads the same recipes with their lines and steps and writes them into one file: the lower bound
// of the work. Both sides give the numbers of the recipes they wrote; the statements of one run are
// counted.
//
// Arguments: [COUNT] (10000 when none). scripts/bench.sh runs it at 10,000 and 20,000, so that
// the table shows whether the work grows linearly with the recipes.
#include "Application.h"
#include "DataExport.h"
#include "Database.h"
#include "ExportEnums.h"
#include "LocalTimeZone.h"
#include "Namespace.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "ShippedCopy.h"
#include "StatementCounter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace Bench {
namespace {

const QString kProgram = QStringLiteral(PANTRIO_BUILD_PROGRAM_DIR);
const QString kNamePrefix = QStringLiteral("Bench recipe ");

long long numberOf(const QString& name)
{
    return name.mid(kNamePrefix.size()).toLongLong();
}

class ExportRun
{
public:
    explicit ExportRun(int recipes) : m_recipes(recipes)
    {
        QString error;
        m_application = logOnToShippedCopy(kProgram, m_folder.path(), error);
        if (!m_application)
            fail(error.toStdString());
        addRecipes();
        m_raw = std::make_unique<RawDatabase>(m_folder.filePath(QStringLiteral("Resource.box")),
                                              database());
    }

    void run()
    {
        exportLine("export: recipe package", ImpExp::twExportFileSFX);
        exportLine("export: web pages, a file per recipe", ImpExp::twExportFileWebPage);
        exportLine("export: workbook", ImpExp::twExportFileExcel);
    }

private:
    sqlite3* database() const
    {
        return m_application->Session()->Database()->Connection()->handle();
    }

    // Numbered recipes of three catalogue ingredients in grams and one step, made set-wise.
    void addRecipes()
    {
        const std::string count = std::to_string(m_recipes);
        const char* statements[] = {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ",
            ") INSERT INTO recipes (name, serves, notes) SELECT 'Bench recipe ' || i, 4, "
            "'Serve warm.' FROM n",
        };
        exec(std::string(statements[0]) + count + statements[1]);
        // Fifteen lines of distinct catalogue ingredients a recipe, each in a measure of its
        // ingredient where it has one, as recipes linked to the catalogue are.
        exec("WITH catalogue(position, id) AS (SELECT ROW_NUMBER() OVER (ORDER BY id) - 1, id FROM "
             "ingredients), size(n) AS (SELECT COUNT(*) FROM catalogue), line(k) AS (VALUES (1), "
             "(2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12), (13), (14), (15)) INSERT "
             "INTO recipes_items (recipe_id, \"type\", qty, qty_dec, unit_id, ing_id, counter) "
             "SELECT r.id, 1, '2', 2, COALESCE((SELECT unit_id FROM ingredients_measures WHERE "
             "ingredient_id = c.id ORDER BY id LIMIT 1), (SELECT id FROM units WHERE name = "
             "'grams')), c.id, line.k FROM recipes r CROSS JOIN line CROSS JOIN size JOIN "
             "catalogue c ON c.position = (r.id * 7 + line.k * 41) % size.n WHERE r.name LIKE "
             "'Bench recipe %'");
        exec("INSERT INTO recipes_procedures (recipe_id, counter, \"text\") SELECT id, 1, "
             "'Simmer for ten minutes.' FROM recipes WHERE name LIKE 'Bench recipe %'");
    }

    void exec(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(database(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
            fail("cannot make the recipes: " + std::string(message ? message : ""));
    }

    Line line(const std::string& work) const
    {
        Line made;
        made.work = work;
        made.size = std::to_string(m_recipes) + " recipes";
        made.goal = "linear in the recipes (the 20,000 line beside the 10,000 one)";
        made.pairs = 3;
        made.onePairAboveSeconds = 20;
        return made;
    }

    void exportLine(const std::string& work, qint32 target)
    {
        const QString folder = m_out.filePath(QString::number(target));
        Side layer;
        layer.prepare = [folder] {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        };
        int statements = -1;
        layer.work = [this, folder, target, &statements] {
            ImpExp::DataExport exporter;
            exporter.setApplication(m_application.get());
            exporter.setFolder(folder);
            exporter.setFileName(QStringLiteral("Bench"));
            exporter.setCriteriaType(ImpExp::twTypeAll);
            exporter.setCriteria(ImpExp::twCriteriaRecipeIngredients);
            Ids ids;
            QObject::connect(&exporter, &ImpExp::DataExport::WorkItem,
                             [&ids](qint32 kind, const QString& name, bool*) {
                                 if (kind == ImpExp::twDataRecipes && name.startsWith(kNamePrefix))
                                     ids.push_back(numberOf(name));
                             });
            const StatementCounter counter(database());
            if (!exporter.Export(ImpExp::twDataRecipes, target))
                fail("the export failed: " + exporter.Error().toStdString());
            statements = counter.count();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        Side raw;
        int rawStatements = -1;
        raw.prepare = layer.prepare;
        raw.work = [this, folder, &rawStatements] { return rawExport(folder, rawStatements); };
        // One counted run of each side first: the table shows the statements beside the times.
        layer.prepare();
        layer.work();
        raw.prepare();
        raw.work();
        PairedRun paired(line(work));
        paired.setStatements(statements, rawStatements);
        paired.run(layer, raw);
    }

    // The recipes with their lines and steps read in three statements and written as text.
    Ids rawExport(const QString& folder, int& statements)
    {
        const StatementCounter counter(m_raw->handle());
        QFile file(QDir(folder).filePath(QStringLiteral("raw.txt")));
        if (!file.open(QIODevice::WriteOnly))
            fail("cannot write the raw export");
        Ids ids;
        {
            RawDatabase::Statement recipes(
                *m_raw,
                "SELECT id, name, serves, notes FROM recipes WHERE deleted_yn = 0 ORDER BY id");
            while (recipes.step()) {
                const std::string name = recipes.text(1);
                file.write(name.c_str());
                file.write(recipes.text(3).c_str());
                file.write("\r\n");
                if (name.rfind("Bench recipe ", 0) == 0)
                    ids.push_back(std::stoll(name.substr(13)));
            }
        }
        for (const char* statement :
             {"SELECT recipe_id, qty, unit_id, ing_id FROM recipes_items ORDER BY recipe_id, "
              "counter",
              "SELECT recipe_id, \"text\" FROM recipes_procedures ORDER BY recipe_id, counter"}) {
            RawDatabase::Statement rows(*m_raw, statement);
            while (rows.step()) {
                file.write(rows.text(1).c_str());
                file.write("\r\n");
            }
        }
        statements = counter.count();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    int m_recipes;
    QTemporaryDir m_folder;
    QTemporaryDir m_out;
    std::unique_ptr<TW3Lib::Application> m_application;
    std::unique_ptr<RawDatabase> m_raw;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    Bench::useBuiltProgram(PANTRIO_BUILD_PROGRAM_DIR);
    int recipes = 10000;
    if (argc > 1) {
        bool ok = false;
        recipes = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || recipes <= 0)
            Bench::fail("the recipe count must be a positive number");
    }
    Bench::ExportRun(recipes).run();
    return 0;
}
