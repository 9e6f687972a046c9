/*
 * Builds SQL text as plain strings; nothing here opens a database or runs a statement. Dates pass
 * through one helper, numbers are written as digits, and a list of ids is joined in as given, so
 * its caller must hand in whole numbers. The functions share no changing state and can be called
 * in any order.
 */
#include "ListStatements.h"

#include "basServer.h"

#include "Variant.h"
#include <QDateTime>
#include <QRegularExpression>

namespace TW3Lib::ListStatements {

namespace {

QString sqlDate(const QDateTime& day)
{
    return Vb::CStr(basServer::SqlDate(day));
}

// The leading space lets it follow a date or a closing quote directly.
const QString kCalendarOrder = QStringLiteral(" ORDER BY date, time");

} // namespace

QString calendarPeriod(const QDateTime& firstDay, const QDateTime& lastDay)
{
    return QStringLiteral("SELECT * FROM search_calendar WHERE deleted_yn = FALSE AND date >= ") +
           sqlDate(firstDay) + QStringLiteral(" AND date <= ") + sqlDate(lastDay) + kCalendarOrder;
}

QString calendarDay(const QDate& day)
{
    return QStringLiteral("SELECT * FROM search_calendar WHERE deleted_yn = FALSE AND date = ") +
           sqlDate(QDateTime(day, QTime(0, 0))) + kCalendarOrder;
}

QString openRecipeEntries(qint32 recipeId)
{
    return QStringLiteral("SELECT * FROM search_calendar WHERE completed_yn = FALSE AND "
                          "deleted_yn = FALSE AND parent_id = ") +
           QString::number(recipeId) + QStringLiteral(" AND parent_table = 'recipes'") +
           kCalendarOrder;
}

QString unitConversions(qint32 unitId, qint32 measureSystem)
{
    return QStringLiteral("SELECT * FROM search_units_conversions WHERE from_id = %1 AND "
                          "(to_measure = 0 OR to_measure = %2)")
        .arg(unitId)
        .arg(measureSystem);
}

QString distributionLists(const QStringList& ids)
{
    QString statement =
        QStringLiteral("SELECT ID, Name, category_name, Members FROM search_distributionlists");
    // An empty list would give IN (), so the clause is left out and the ids narrow nothing; 3 and
    // 8 give WHERE id IN (3,8).
    if (!ids.isEmpty())
        statement += QStringLiteral(" WHERE id IN (") + ids.join(QLatin1Char(',')) + u')';
    return statement + QStringLiteral(" ORDER BY name");
}

QString distributionListsForImport()
{
    return QStringLiteral(
        "SELECT * FROM search_distributionlists WHERE deleted_yn = FALSE ORDER BY name");
}

QString favoriteRecipes()
{
    return QStringLiteral("SELECT id, name FROM search_recipes WHERE favorite_yn = TRUE AND "
                          "deleted_yn = FALSE ORDER BY name");
}

QString wines()
{
    return QStringLiteral(
        "SELECT id, name FROM search_wines WHERE deleted_yn = FALSE ORDER BY name");
}

QString supplierCouponsCondition(qint32 supplierId)
{
    // Brings its own WHERE, so it fits only after a statement that has no such clause yet.
    return QStringLiteral(" WHERE SupplierID = ") + QString::number(supplierId);
}

QString firstRowsOf(const QString& statement, int count)
{
    // The word boundary keeps a column such as TopicID from being taken for TOP.
    static const QRegularExpression plainSelect(
        QStringLiteral("^\\s*SELECT\\s+(?!TOP\\b|DISTINCT\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = plainSelect.match(statement);
    if (!found.hasMatch())
        return statement;
    // With a count of 5, "SELECT id FROM x" becomes "SELECT TOP 5 id FROM x": the match ends just
    // before "id", and the rest is kept unchanged.
    return QStringLiteral("SELECT TOP %1 ").arg(count) + statement.mid(found.capturedEnd());
}

} // namespace TW3Lib::ListStatements
