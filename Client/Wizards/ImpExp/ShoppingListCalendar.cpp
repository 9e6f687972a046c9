/*
 * Turns the calendar days of the selected shopping lists into iCalendar components, one for each
 * day. A query on search_calendar gives the days, each day is then combined with the text lines of
 * its list, and CalendarExport assembles the components and saves the file. The export target
 * alone decides between a task for the whole day and an entry with a start time. A selection that
 * cannot be read ends the build before any component is made.
 */
#include "ShoppingListCalendar.h"

#include "ExportEnums.h"
#include "Fields.h"
#include "ICalendar.h"
#include "ImportDatabase.h"

#include <QStringList>
#include <QTime>

namespace ImpExp {

namespace {

// Shopping is done in the morning: the entry of a list's day starts at seven.
constexpr int kShoppingCalendarStartHour = 7;

using ShoppingCalendarDay = CalendarExport::Occurrence;

// The days of the lists the selection gives, by day and name.
bool selectedShoppingCalendarDays(QList<ShoppingCalendarDay>& days, QString& error)
{
    // The calendar row's own name comes first; NULLIF turns an empty one into NULL, so that
    // COALESCE falls back to the list's name. The inner join drops days whose list no longer
    // exists.
    const CalendarExport::OccurrenceQuery query{
        QStringLiteral(
            "SELECT c.parent_id AS id, COALESCE(NULLIF(c.name, ''), s.name) AS name, c.\"date\" "
            "AS day, c.completed_yn AS done FROM search_calendar c INNER JOIN shopping s ON s.id "
            "= c.parent_id WHERE c.parent_table = 'shopping' AND s.deleted_yn = 0"),
        QStringLiteral("c.parent_id"),
        true,
        QStringLiteral("name, c.id"),
        [](const KvADO::Fields& row) { return CalendarExport::valueOf(row, "day"); },
        QStringLiteral(
            "Shopping lists are exported by their id, a list of ids or a range of days."),
        QStringLiteral("The shopping lists could not be read.")};
    return CalendarExport::selectOccurrences(query, days, error);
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
            // A line without an aisle gives "Market -  - Flour - 2 kg": the empty part still takes
            // its place, so the third part is the item in every line.
            for (const char* column : {"supplier_name", "aisle_name", "purchase_as", "capacity"})
                parts << ImportDatabase::text(row, QString::fromLatin1(column));
            lines << parts.join(QStringLiteral(" - "));
        });
    return lines.join(QLatin1Char('\n'));
}

ICalendarComponent shoppingCalendarComponentOf(qint32 exportFile, const ShoppingCalendarDay& day,
                                               const QString& stamp)
{
    // Any target other than twExportFileOutlookTask gives a calendar entry.
    const bool task = exportFile == twExportFileOutlookTask;
    ICalendarComponent component{task ? QStringLiteral("VTODO") : QStringLiteral("VEVENT"), {}};
    // The last part differs by kind, so the task and the entry of the same day do not share a UID.
    component.add(QStringLiteral("UID"),
                  CalendarExport::uidOf(QStringLiteral("shopping"), day,
                                        task ? QStringLiteral("task") : QStringLiteral("entry")));
    component.add(QStringLiteral("DTSTAMP"), stamp);
    if (task) {
        // VALUE=DATE carries a day without a time, so the task starts and falls due on the list's
        // day in whatever time zone it is read.
        component.add(QStringLiteral("DTSTART;VALUE=DATE"), ICalendarFile::date(day.day));
        component.add(QStringLiteral("DUE;VALUE=DATE"), ICalendarFile::date(day.day));
    } else {
        component.add(
            QStringLiteral("DTSTART"),
            ICalendarFile::localDateTime(QDateTime(day.day, QTime(kShoppingCalendarStartHour, 0))));
    }
    component.addText(QStringLiteral("SUMMARY"), day.name);
    const QString lines = shoppingCalendarLinesOf(day.id);
    // A list without lines gets no DESCRIPTION at all instead of an empty one.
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
    // Taken once before the components are made, so that all of them in one file carry the same
    // DTSTAMP.
    const QString stamp = ICalendarFile::utcDateTime(QDateTime::currentDateTimeUtc());
    // The callback holds stamp by reference, so it may only be called while this function is still
    // running.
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
    return CalendarExport::buildAndSave(
        exportFile,
        [&](QByteArray& contents, QString& failure) {
            // The builder fills the error text it is handed, failure, rather than the outer error
            // directly.
            return build(exportFile, workItem, owner, contents, failure);
        },
        QStringLiteral("ShoppingLists"), QStringLiteral("ShoppingListTasks"), error);
}

} // namespace ImpExp
