/*
 * Counts records in the user database, one SQL statement for each figure. The public counts differ
 * only in their query and in how its result is read; count does the work they share: it reaches
 * the database through the Application, opens the rows, takes the number and traces failures. The
 * Application has to be set before a figure is read, otherwise the figure is 0.
 */
#include "Statistics.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// The condition is appended as it stands, so it must be empty or begin with a blank and AND, as "
// AND flag > 0" does.
QString recipesWhere(const char* condition)
{
    return QStringLiteral("SELECT COUNT(id) FROM recipes WHERE deleted_yn = FALSE") +
           QLatin1String(condition);
}

// Fits only tables that have both an id and a deleted_yn column; the name goes into the statement
// unquoted.
QString notDeleted(const char* table)
{
    return QStringLiteral("SELECT COUNT(id) FROM ") + QLatin1String(table) +
           QStringLiteral(" WHERE deleted_yn = FALSE");
}

} // namespace

Statistics::Statistics(QObject* parent) : QObject(parent) {}

qint32 Statistics::RecipesTotal() const
{
    return count("RecipesTotal", recipesWhere(""), Reading::FirstValue);
}

qint32 Statistics::RecipesFlagged() const
{
    return count("RecipesFlagged", recipesWhere(" AND flag > 0"), Reading::FirstValue);
}

qint32 Statistics::RecipesAlcoholic() const
{
    return count("RecipesAlcoholic", recipesWhere(" AND alcohol_yn = TRUE"), Reading::FirstValue);
}

qint32 Statistics::RecipesDuplicate() const
{
    // Names compare as the name column does: without regard to case.
    return count("RecipesDuplicate",
                 QStringLiteral("SELECT id, name FROM Recipes WHERE (((recipes.name) In (SELECT "
                                "[name] FROM [recipes] As Tmp GROUP BY [name] HAVING "
                                "Count(id)>1 ))) ORDER BY recipes.name"),
                 Reading::HalfTheRows);
}

qint32 Statistics::RecipesFavorite() const
{
    return count("RecipesFavorite", recipesWhere(" AND favorite_yn = TRUE"), Reading::FirstValue);
}

// A rating of NULL is not counted, because in SQL NULL = 0 is not true.
qint32 Statistics::RecipesNotRated() const
{
    return count("RecipesNotRated", recipesWhere(" AND rating = 0"), Reading::FirstValue);
}

qint32 Statistics::RecipesNoNutrition() const
{
    // The parentheses keep the OR inside the deleted_yn test; without them deleted recipes with a
    // NULL origin would count too.
    return count("RecipesNoNutrition", recipesWhere(" AND (ndb_origin = 0 OR ndb_origin IS NULL)"),
                 Reading::FirstValue);
}

// Unlike the other totals this one has no deleted_yn condition, so it counts the whole table.
qint32 Statistics::IngredientsTotal() const
{
    return count("IngredientsTotal", QStringLiteral("SELECT COUNT(id) FROM ingredients"),
                 Reading::FirstValue);
}

qint32 Statistics::SuppliersTotal() const
{
    return count("SuppliersTotal", notDeleted("suppliers"), Reading::FirstValue);
}

qint32 Statistics::ShoppingListsTotal() const
{
    return count("ShoppingListsTotal", notDeleted("shopping"), Reading::FirstValue);
}

qint32 Statistics::MenusTotal() const
{
    return count("MenusTotal", notDeleted("barmenus"), Reading::FirstValue);
}

qint32 Statistics::MealPlansTotal() const
{
    return count("MealPlansTotal", notDeleted("mealplans"), Reading::FirstValue);
}

qint32 Statistics::CookbooksTotal() const
{
    return count("CookbooksTotal", notDeleted("cookbooks"), Reading::FirstValue);
}

qint32 Statistics::WinesTotal() const
{
    return count("WinesTotal", notDeleted("wines"), Reading::FirstValue);
}

// The property name serves only the trace line, where it tells which figure failed.
qint32 Statistics::count(const char* property, const QString& query, Reading reading) const
{
    // Stays 0 when the rows cannot be opened, the result is empty or an exception cuts the reading
    // short.
    qint32 value = 0;
    try {
        if (!m_application || !m_application->Session() || !m_application->Session()->Database())
            throw KvError(91, QStringLiteral("Statistics"),
                          QStringLiteral("Object variable or With block variable not set"));
        KvADO::Database* database = m_application->Session()->Database();
        // A keyset cursor knows its row count.
        OpenRows rows(database, database->OpenRecordset(query, KvADO::Recordset::adOpenKeyset,
                                                        KvADO::Recordset::adLockReadOnly));
        if (rows) {
            // Integer division: a pair gives 2 rows and counts 1, three recipes of one name give 3
            // rows and also count 1, two pairs give 4 rows and count 2.
            if (reading == Reading::HalfTheRows)
                value = rows->RecordCount() / 2;
            else if (rows->RecordCount() > 0 && !rows->isEOF())
                value = Vb::CLng(rows->Fields()->Item(1)->Value());
        }
    } catch (const std::exception& error) {
        basServer::WriteTrace(
            -1, QStringLiteral("Statistics.") + QLatin1String(property) + QStringLiteral("()"),
            error);
    }
    return value;
}

TW3Lib::Application* Statistics::application() const
{
    return m_application;
}

void Statistics::setApplication(TW3Lib::Application* application)
{
    // Held by a QPointer, which turns null when the Application is destroyed; count tests for that
    // before using it.
    m_application = application;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
