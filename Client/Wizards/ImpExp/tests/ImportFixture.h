/*
 * Gives import tests a ready environment and the queries to check what an import stored. Setup
 * logs on, prepares the import, then loads configuration and caches; teardown destroys the import
 * before clearing them. Configuration, caches, matcher and import state are reached through static
 * calls and shared between tests, which is why both ends reset them. A test adds files, runs the
 * import and reads the database back through the static helpers.
 */
#pragma once

#include "Application.h"
#include "Fields.h"
#include "ImportCaches.h"
#include "ImportConfig.h"
#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportState.h"
#include "LookupMatcher.h"
#include "RecipeImport.h"
#include "SessionFixture.h"
#include "Variant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failed expectations, readable.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// A logged-on session, the shipped import configuration and an import whose folder is a
// private temporary folder the test copies its fixture files into. The user database has no
// ingredients unless a test asks for the shipped one with its catalogue.
class ImportFixture : public ::testing::Test
{
protected:
    // The default argument lets a plain test fixture be built without parameters; a derived one
    // can pass another starting database.
    explicit ImportFixture(
        SessionFixture::UserDatabase start = SessionFixture::UserDatabase::WithoutCatalogue)
        : m_session(start)
    {
    }

    // A derived fixture that overrides this has to call it first. A failed assertion here skips
    // the test body, but teardown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        // Has to come before the load below, which reads the configuration.
        ImpExp::ImportConfig::setFile(QStringLiteral(IMPEXP_CONFIG));
        m_import = std::make_unique<ImpExp::RecipeImport>();
        m_import->setApplication(&m_session.application());
        m_import->setFolder(m_folder.path());
        m_import->setDuplicatesAction(ImpExp::twDuplicatesCategory);
        m_import->setDuplicatesID(0);
        m_import->setIngredientsAction(ImpExp::twIngredientsCreate);
        ASSERT_TRUE(ImpExp::ImportConfig::load());
        ASSERT_TRUE(ImpExp::ImportCaches::load());
        ImpExp::LookupMatcher::reset();
    }

    void TearDown() override
    {
        m_import.reset();
        ImpExp::ImportCaches::clear();
        ImpExp::ImportConfig::unload();
        // A freshly constructed state replaces the shared one, so no values reach the next test.
        ImpExp::state() = ImpExp::ImportState();
    }

    // Copies a fixture ("mealmaster/two-column.mmf") into the import folder.
    void addFile(const QString& fixture, const QString& as = QString())
    {
        // Without a second argument the part after the last slash is the name:
        // "mealmaster/two-column.mmf" becomes "two-column.mmf". The copy does not overwrite, so
        // adding the same name twice fails.
        const QString name = as.isEmpty() ? fixture.section(QLatin1Char('/'), -1) : as;
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(IMPEXP_TEST_DATA "/") + fixture, m_folder.filePath(name)));
    }

    static QByteArray fixtureBytes(const QString& fixture)
    {
        QFile file(QStringLiteral(IMPEXP_TEST_DATA "/") + fixture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The lines of a saved recipe as "kind|quantity|unit|text|notes", text being the
    // ingredient's or sub-recipe's name or the line's own text.
    static QStringList linesOf(const QString& recipe)
    {
        QStringList lines;
        // The left joins keep lines that have neither ingredient nor sub-recipe; those show their
        // header as text. A missing unit reads as 0. Recipes are matched by name, so two of the
        // same name would have their lines mixed.
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral(
                "SELECT i.\"type\" AS kind, i.qty AS qty, COALESCE(i.unit_id, 0) AS unit, "
                "COALESCE(g.name, s.name, i.header) AS text, i.notes AS notes "
                "FROM recipes_items i JOIN recipes r ON r.id = i.recipe_id "
                "LEFT JOIN ingredients g ON g.id = i.ing_id "
                "LEFT JOIN recipes s ON s.id = i.rcp_id "
                "WHERE r.name = ? ORDER BY i.counter"),
            {recipe}, [&lines](const KvADO::Fields& row) {
                QStringList columns;
                // This order fixes the order of the fields between the bars, and the names must
                // match the aliases in the query.
                for (const char* column : {"kind", "qty", "unit", "text", "notes"})
                    columns.append(ImpExp::ImportDatabase::text(row, QString::fromLatin1(column)));
                lines.append(columns.join(QLatin1Char('|')));
            });
        return lines;
    }

    static QStringList stepsOf(const QString& recipe)
    {
        QStringList steps;
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral("SELECT p.\"text\" AS step FROM recipes_procedures p "
                           "JOIN recipes r ON r.id = p.recipe_id WHERE r.name = ? "
                           "ORDER BY p.counter"),
            {recipe}, [&steps](const KvADO::Fields& row) {
                steps.append(ImpExp::ImportDatabase::text(row, QStringLiteral("step")));
            });
        return steps;
    }

    static QVariant recipeValue(const QString& recipe, const QString& column)
    {
        // A placeholder can stand only for a value, so the column name is put into the statement
        // itself, while the recipe name is bound.
        return ImpExp::ImportDatabase::scalar(
            QStringLiteral("SELECT %1 FROM recipes WHERE name = ?").arg(column), {recipe});
    }

    static qint32 count(const QString& statement, const QVariantList& parameters = {})
    {
        return ImpExp::ImportDatabase::integerOf(
            ImpExp::ImportDatabase::scalar(statement, parameters));
    }

    // Members are destroyed in reverse order, so the session outlives the import that holds a
    // pointer to its application.
    SessionFixture m_session;
    QTemporaryDir m_folder;
    std::unique_ptr<ImpExp::RecipeImport> m_import;
};
