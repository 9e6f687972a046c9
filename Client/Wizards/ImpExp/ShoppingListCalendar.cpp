#include "ShoppingListCalendar.h"

#include "ExportEnums.h"
#include "ExportSelection.h"
#include "Field.h"
#include "Fields.h"
#include "ICalendar.h"
#include "ImportDatabase.h"
#include "ImportState.h"

#include <QStringList>
#include <QTime>

namespace ImpExp {

namespace {

constexpr qint32 ErrShoppingCalendarSelection = 5;
constexpr qint32 ErrShoppingCalendarUnreadable = 3021;
// Shopping is done in the morning: the entry of a list's day starts at seven.
constexpr int kShoppingCalendarStartHour = 7;

using ShoppingCalendarDay = CalendarExport::Occurrence;

QVariant shoppingCalendarValueOf(const KvADO::Fields& row, const char* column)
{
    const KvADO::Field* field = row.Item(QString::fromLatin1(column));
    return field ? field->Value() : QVariant();
}

// "parent_id IN (?, ...)" and its values for a comma list of ids; what is no id is left out.
QString shoppingCalendarIdsCondition(const QVariant& ids, QVariantList& parameters)
{
    QStringList marks;
    for (const QString& piece : ids.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qint64 id = ExportSelection::leadingNumber(piece.trimmed());
        if (id <= 0)
            continue;
        parameters << id;
        marks << QStringLiteral("?");
    }
    return marks.isEmpty() ? QStringLiteral(" AND 0")
                           : QStringLiteral(" AND c.parent_id IN (%1)").arg(marks.join(", "));
}

// The days of the lists the selection gives, by day and name.
bool selectedShoppingCalendarDays(QList<ShoppingCalendarDay>& days, QString& error)
{
    const ImportState& selection = state();
    QString statement = QStringLiteral(
        "SELECT c.parent_id AS id, COALESCE(NULLIF(c.name, ''), s.name) AS name, c.\"date\" AS "
        "day, c.completed_yn AS done FROM search_calendar c INNER JOIN shopping s ON s.id = "
        "c.parent_id WHERE c.parent_table = 'shopping' AND s.deleted_yn = 0");
    QVariantList parameters;
    QDate first;
    QDate last;
    if (selection.CriteriaType == twTypeID) {
        QObject* object = selection.CriteriaFrom.value<QObject*>();
        const QVariant id = object ? object->property("ID") : selection.CriteriaFrom;
        statement += QStringLiteral(" AND c.parent_id = ?");
        parameters << ExportSelection::leadingNumber(id);
    } else if (selection.CriteriaType == twTypeArrayCSV) {
        statement += shoppingCalendarIdsCondition(selection.CriteriaFrom, parameters);
    } else if (selection.CriteriaType == twTypeDateRange) {
        if (!CalendarExport::selectedRange(first, last, error))
            return false;
    } else {
        error = QString::number(ErrShoppingCalendarSelection) +
                QStringLiteral(" - Shopping lists are exported by their id, a list of ids or a "
                               "range of days.");
        return false;
    }
    statement += QStringLiteral(" ORDER BY name, c.id");
    const bool read =
        ImportDatabase::forEachRow(statement, parameters, [&](const KvADO::Fields& row) {
            const QDate day = CalendarExport::dateOf(shoppingCalendarValueOf(row, "day"));
            if (!day.isValid() || (first.isValid() && (day < first || day > last)))
                return;
            days.append({ImportDatabase::integer(row, QStringLiteral("id")),
                         ImportDatabase::text(row, QStringLiteral("name")), day,
                         ImportDatabase::integerOf(shoppingCalendarValueOf(row, "done")) != 0});
        });
    if (!read) {
        error = QString::number(ErrShoppingCalendarUnreadable) +
                QStringLiteral(" - The shopping lists could not be read.");
        return false;
    }
    std::stable_sort(
        days.begin(), days.end(),
        [](const ShoppingCalendarDay& a, const ShoppingCalendarDay& b) { return a.day < b.day; });
    return true;
}

// One line per list line in the order they are shopped: by supplier, then by the supplier's
// aisle order. An empty part keeps its separators, so that every line reads alike.
QString shoppingCalendarLinesOf(qint32 list)
{
    QStringList lines;
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT supplier_name, aisle_name, purchase_as, capacity FROM "
                       "template_shopping_lines WHERE shopping_id = ? ORDER BY supplier_name, "
                       "aisle_order, line_id"),
        {list}, [&lines](const KvADO::Fields& row) {
            QStringList parts;
            for (const char* column : {"supplier_name", "aisle_name", "purchase_as", "capacity"})
                parts << ImportDatabase::text(row, QString::fromLatin1(column));
            lines << parts.join(QStringLiteral(" - "));
        });
    return lines.join(QLatin1Char('\n'));
}

ICalendarComponent shoppingCalendarComponentOf(qint32 exportFile, const ShoppingCalendarDay& day,
                                               const QString& stamp)
{
    const bool task = exportFile == twExportFileOutlookTask;
    ICalendarComponent component{task ? QStringLiteral("VTODO") : QStringLiteral("VEVENT"), {}};
    component.add(QStringLiteral("UID"),
                  CalendarExport::uidOf(QStringLiteral("shopping"), day,
                                        task ? QStringLiteral("task") : QStringLiteral("entry")));
    component.add(QStringLiteral("DTSTAMP"), stamp);
    if (task) {
        component.add(QStringLiteral("DTSTART;VALUE=DATE"), ICalendarFile::date(day.day));
        component.add(QStringLiteral("DUE;VALUE=DATE"), ICalendarFile::date(day.day));
    } else {
        component.add(
            QStringLiteral("DTSTART"),
            ICalendarFile::localDateTime(QDateTime(day.day, QTime(kShoppingCalendarStartHour, 0))));
    }
    component.addText(QStringLiteral("SUMMARY"), day.name);
    const QString lines = shoppingCalendarLinesOf(day.id);
    if (!lines.isEmpty())
        component.addText(QStringLiteral("DESCRIPTION"), lines);
    if (task)
        component.add(QStringLiteral("STATUS"), QStringLiteral("NEEDS-ACTION"));
    return component;
}

} // namespace

bool ShoppingListCalendar::build(qint32 exportFile, const WorkItem& workItem,
                                 const Platform::LifeGuard& owner, QByteArray& contents,
                                 QString& error)
{
    QList<ShoppingCalendarDay> days;
    if (!selectedShoppingCalendarDays(days, error))
        return false;
    const QString stamp = ICalendarFile::utcDateTime(QDateTime::currentDateTimeUtc());
    return CalendarExport::build(
        days,
        [exportFile, &stamp](const ShoppingCalendarDay& day) {
            return QList<ICalendarComponent>{shoppingCalendarComponentOf(exportFile, day, stamp)};
        },
        workItem, owner, contents);
}

bool ShoppingListCalendar::exportSelected(qint32 exportFile, const WorkItem& workItem,
                                          const Platform::LifeGuard& owner, QString& error)
{
    QByteArray contents;
    if (!build(exportFile, workItem, owner, contents, error))
        return false;
    return CalendarExport::save(exportFile, contents,
                                exportFile == twExportFileOutlookTask
                                    ? QStringLiteral("ShoppingListTasks")
                                    : QStringLiteral("ShoppingLists"),
                                error);
}

} // namespace ImpExp
