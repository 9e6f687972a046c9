/*
 * Turns the shared export criteria into an SQL condition and order, and reads the id and name of
 * the records they select. Helpers for each kind of criteria return an empty text when they can
 * make nothing of their values, and the central method replaces that with a condition on id 0. An
 * empty condition in a finished selection therefore means all records, not none. A caller that
 * passes a record id other than 0 gets that record, and the shared state is not read.
 */
#include "ExportSelection.h"

#include "Component.h"
#include "ExportEnums.h"
#include "Field.h"
#include "Fields.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "KvError.h"
#include "Results.h"
#include "Search.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace ImpExp {

namespace {

// A range wider than this is refused rather than written out as a list.
constexpr qint64 MaximumRangeLength = 100000;

QString equalTo(const QString& column, qint64 id)
{
    return column + QStringLiteral(" = ") + QString::number(id);
}

// No ids give an empty text, as "IN ()" is not valid SQL; 3 and 7 give "id IN (3,7)" for the
// column "id".
QString inList(const QString& column, const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return {};
    QStringList pieces;
    for (qint64 id : ids)
        pieces.append(QString::number(id));
    return column + QStringLiteral(" IN (") + pieces.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Asks for the whole text to be a number, which is stricter than leadingNumber: "12 pieces" fails
// here, although 12 would be read from it.
bool readsAsNumber(const QVariant& value)
{
    bool ok = false;
    value.toString().trimmed().toDouble(&ok);
    return ok;
}

// A value without a leading number is not skipped but enters the list as 0.
QList<qint64> idsOf(const QVariantList& values)
{
    QList<qint64> ids;
    for (const QVariant& value : values)
        ids.append(ExportSelection::leadingNumber(value));
    return ids;
}

// From 5 to 8 gives the list 5,6,7,8. An upper end that is no number, or is not above the lower
// one, leaves the lower id alone.
QString rangeCondition(const QString& column, const QVariant& from, const QVariant& to)
{
    const qint64 first = ExportSelection::leadingNumber(from);
    if (!readsAsNumber(to))
        return equalTo(column, first);
    const qint64 last = ExportSelection::leadingNumber(to);
    if (last <= first)
        return equalTo(column, first);
    // 1 to 100000 differs by 99999 and is the widest range from 1 that is listed; 1 to 100001
    // gives an empty text. Both ends have at most 12 digits, so the subtraction cannot overflow.
    if (last - first >= MaximumRangeLength)
        return {};
    QList<qint64> ids;
    for (qint64 id = first; id <= last; ++id)
        ids.append(id);
    return inList(column, ids);
}

// No object, or one without an "ID" property, gives an empty text.
QString objectCondition(const QString& column, const QVariant& from)
{
    const QObject* object = from.value<QObject*>();
    const QVariant id = object ? object->property("ID") : QVariant();
    return id.isValid() ? equalTo(column, ExportSelection::leadingNumber(id)) : QString();
}

// The item data of column 1 of every row of a grid: the list keeps each row's id there.
QList<qint64> gridIds(const QVariant& from)
{
    QObject* grid = from.value<QObject*>();
    QList<qint64> ids;
    if (!grid)
        return ids;
    // An error in a later row also discards the ids read before it, so part of a grid does not
    // pass for the whole.
    try {
        const int rows = Platform::Component::property(grid, QStringLiteral("Rows")).toInt();
        for (int row = 1; row <= rows; ++row)
            ids.append(Platform::Component::call(grid, QStringLiteral("CellItemData"), {row, 1})
                           .toLongLong());
    } catch (const KvError&) {
        ids.clear(); // not a grid: nothing is selected
    }
    return ids;
}

// The "ID" of every row of a search's results, or of results given as they are.
QList<qint64> resultIds(const QVariant& from)
{
    QObject* given = from.value<QObject*>();
    TW3Lib::Results* results = qobject_cast<TW3Lib::Results*>(given);
    // A search stands for its results; an object of neither type leaves the pointer null and
    // selects nothing.
    if (auto* search = qobject_cast<TW3Lib::Search*>(given))
        results = search->Results();
    QList<qint64> ids;
    if (!results)
        return ids;
    try {
        for (qint32 row = 1; row <= results->Count(); ++row) {
            const KvADO::Fields* fields = results->Item(row);
            const KvADO::Field* id = fields ? fields->Item(QStringLiteral("ID")) : nullptr;
            // One row without an "ID" field gives up the whole list, including the ids already
            // gathered.
            if (!id)
                return {};
            ids.append(ExportSelection::leadingNumber(id->Value()));
        }
    } catch (const std::exception&) {
        ids.clear(); // rows that cannot be read select nothing
    }
    return ids;
}

// Both ends belong to the range. Without a readable first date the result is empty even when the
// last one is given; without a last date the condition asks for the first date itself.
QString dateCondition(const QString& column, const QVariant& from, const QVariant& to)
{
    const QVariant first = ExportSelection::sqlDateLiteral(from);
    if (!first.isValid())
        return {};
    const QVariant last = ExportSelection::sqlDateLiteral(to);
    if (!last.isValid())
        return column + QStringLiteral(" = ") + first.toString();
    return column + QStringLiteral(" >= ") + first.toString() + QStringLiteral(" AND ") + column +
           QStringLiteral(" <= ") + last.toString();
}

// Real dates are taken directly and not by way of text. Of a text the first 10 characters count,
// the length of both formats, so a time after the date does no harm. Text with the day first is
// not read as such: a 31 in the month's place makes the date invalid.
QDate dateOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yyyy")}) {
        const QDate date = QDate::fromString(text.left(10), format);
        if (date.isValid())
            return date;
    }
    return {};
}

} // namespace

// Reads an optional minus sign and digits at the start and ignores the rest: " 12.9" gives 12,
// "abc" gives 0. With at most 12 digits taken, the conversion fits into 64 bits.
qint64 ExportSelection::leadingNumber(const QVariant& value)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*(-?\\d{1,12})"));
    const QRegularExpressionMatch match = digits.match(value.toString());
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// Writes the month first between # signs, which are quoted in the format so that they are copied
// as they stand. Without a date the result is an invalid variant, which dateCondition tests for.
QVariant ExportSelection::sqlDateLiteral(const QVariant& value)
{
    const QDate date = dateOf(value);
    if (!date.isValid())
        return {};
    return date.toString(QStringLiteral("'#'MM/dd/yyyy'#'"));
}

// The columns are given by the caller and go into the condition unchanged; the criteria's values
// enter it as numbers or dates that have been parsed first.
ExportSelection ExportSelection::fromState(const QString& idColumn, const QString& dateColumn)
{
    const ImportState& shared = state();
    ExportSelection selection;
    switch (shared.CriteriaType) {
    case twTypeID:
        selection.condition = equalTo(idColumn, leadingNumber(shared.CriteriaFrom));
        break;
    case twTypeNumberRange:
        selection.condition = rangeCondition(idColumn, shared.CriteriaFrom, shared.CriteriaTo);
        break;
    case twTypeDateRange:
        selection.condition = dateCondition(dateColumn, shared.CriteriaFrom, shared.CriteriaTo);
        // An order is set just for a condition that was built, so the fallback below runs without
        // one.
        if (!selection.condition.isEmpty())
            selection.orderBy = QStringLiteral("id, ") + dateColumn;
        break;
    case twTypeObject:
        selection.condition = objectCondition(idColumn, shared.CriteriaFrom);
        break;
    case twTypeResultset:
        selection.condition = inList(idColumn, resultIds(shared.CriteriaFrom));
        break;
    case twTypeGrid:
        selection.condition = inList(idColumn, gridIds(shared.CriteriaFrom));
        break;
    case twTypeAll:
        // Leaves before the fallback below, which would turn the empty condition for all records
        // into one for id 0.
        return selection;
    case twTypeArray:
        selection.condition = inList(idColumn, idsOf(shared.CriteriaFrom.toList()));
        break;
    case twTypeArrayCSV:
        // Empty pieces are skipped, but pieces without a number are not: "3, 7,,x" gives the ids
        // 3, 7 and 0.
        selection.condition =
            inList(idColumn, idsOf(QVariant(shared.CriteriaFrom.toString().split(
                                                QLatin1Char(','), Qt::SkipEmptyParts))
                                       .toList()));
        break;
    default:
        break;
    }
    // Criteria that are unset, unknown or unreadable end up here. Without this line their empty
    // condition would export the whole table.
    if (selection.condition.isEmpty())
        selection.condition = equalTo(idColumn, 0);
    return selection;
}

// Three of the tables also leave out records marked as deleted. For "recipes" and id 7 the
// statement ends in WHERE deleted_yn = 0 AND id = 7.
QList<ExportItem> ExportSelection::items(const QString& table, qint64 id)
{
    QString statement = QStringLiteral("SELECT id, name FROM \"%1\" WHERE ").arg(table);
    if (table == QLatin1String("recipes") || table == QLatin1String("suppliers") ||
        table == QLatin1String("wines"))
        statement += QStringLiteral("deleted_yn = 0 AND ");
    ExportSelection selection;
    if (id != 0)
        selection.condition = QStringLiteral("id = ") + QString::number(id);
    else
        selection = fromState(QStringLiteral("id"), QStringLiteral("create_date"));
    // WHERE, perhaps with an AND, is already written, so a selection of everything still needs a
    // condition to follow it.
    statement += selection.condition.isEmpty() ? QStringLiteral("1 = 1") : selection.condition;
    if (!selection.orderBy.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + selection.orderBy;
    QList<ExportItem> items;
    ImportDatabase::forEachRow(statement, {}, [&items](const KvADO::Fields& row) {
        items.append({ImportDatabase::integer(row, QStringLiteral("id")),
                      ImportDatabase::text(row, QStringLiteral("name"))});
    });
    return items;
}

// An id of 0 stands for no particular record and falls back on the shared criteria.
ExportSelection ExportSelection::ofRecord(qint64 id, const QString& idColumn,
                                          const QString& dateColumn)
{
    if (id == 0)
        return fromState(idColumn, dateColumn);
    return {idColumn + QStringLiteral(" = ") + QString::number(id), {}};
}

// The condition is joined with AND, so the statement must already have a WHERE clause and must not
// end in an order of its own. It has to select columns named id and name, which are read from each
// row.
QList<ExportItem> ExportSelection::listed(const QString& statement, const QVariantList& values,
                                          const ExportSelection& selection)
{
    QString sql = statement;
    if (!selection.condition.isEmpty())
        sql += QStringLiteral(" AND ") + selection.condition;
    // Without an order in the selection the rows come by id, unlike in items, which then asks for
    // no order.
    sql += QStringLiteral(" ORDER BY ") +
           (selection.orderBy.isEmpty() ? QStringLiteral("id") : selection.orderBy);
    QList<ExportItem> items;
    ImportDatabase::forEachRow(sql, values, [&items](const KvADO::Fields& row) {
        items.append({ImportDatabase::integer(row, QStringLiteral("id")),
                      ImportDatabase::text(row, QStringLiteral("name"))});
    });
    return items;
}

} // namespace ImpExp
