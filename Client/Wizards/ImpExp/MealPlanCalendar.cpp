#include "MealPlanCalendar.h"

#include "CalendarExport.h"
#include "ExportEnums.h"
#include "Fields.h"
#include "ICalendar.h"
#include "ImportDatabase.h"
#include "LifeGuard.h"

#include <QStringList>
#include <QTime>

namespace ImpExp {

namespace {

using PlannedDay = CalendarExport::Occurrence;

struct MealOfPlan
{
    qint32 id;
    QString name;
    QTime from;
    QTime to;
};

QTime calendarTimeOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const char* format : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime time = QTime::fromString(trimmed, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

// A plan shows on its calendar day, or on its plan date when it has none.
QVariant plannedDayValueOf(const KvADO::Fields& row)
{
    const QVariant day = CalendarExport::valueOf(row, "day");
    return day.isNull() || !day.isValid() ? CalendarExport::valueOf(row, "plan_date") : day;
}

// The plans and days the selection gives, by day and name.
bool selectedDays(QList<PlannedDay>& days, QString& error)
{
    const CalendarExport::OccurrenceQuery query{
        QStringLiteral(
            "SELECT m.id AS id, m.name AS name, m.plan_date AS plan_date, c.\"date\" AS day, "
            "c.completed_yn AS done FROM mealplans m LEFT JOIN calendar c ON c.parent_table = "
            "'mealplans' AND c.parent_id = m.id AND c.deleted_yn = 0 WHERE m.deleted_yn = 0"),
        QStringLiteral("m.id"),
        false,
        QStringLiteral("m.name, m.id"),
        plannedDayValueOf,
        QStringLiteral("Meal plans are exported by their id or by a range of days."),
        QStringLiteral("The meal plans could not be read.")};
    return CalendarExport::selectOccurrences(query, days, error);
}

QList<MealOfPlan> mealsOf(qint32 plan)
{
    QList<MealOfPlan> meals;
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT DISTINCT mt.id AS id, mt.name AS name, mt.time_from AS time_from, "
                       "mt.time_to AS time_to, mt.counter AS counter FROM mealplans_items mi "
                       "INNER JOIN meal_types mt ON mt.id = mi.mealtype_id WHERE mi.mealplan_id "
                       "= ? ORDER BY mt.counter, mt.name"),
        {plan}, [&meals](const KvADO::Fields& row) {
            meals.append({ImportDatabase::integer(row, QStringLiteral("id")),
                          ImportDatabase::text(row, QStringLiteral("name")),
                          calendarTimeOf(ImportDatabase::text(row, QStringLiteral("time_from"))),
                          calendarTimeOf(ImportDatabase::text(row, QStringLiteral("time_to")))});
        });
    return meals;
}

// The plan's lines of one meal as they read in the plan.
QString linesOf(qint32 plan, qint32 mealType)
{
    QStringList lines;
    ImportDatabase::forEachRow(
        QStringLiteral("SELECT display, header FROM mealplans_items WHERE mealplan_id = ? AND "
                       "mealtype_id = ? ORDER BY counter, id"),
        {plan, mealType}, [&lines](const KvADO::Fields& row) {
            QString line = ImportDatabase::text(row, QStringLiteral("display")).trimmed();
            if (line.isEmpty())
                line = ImportDatabase::text(row, QStringLiteral("header")).trimmed();
            if (!line.isEmpty())
                lines << line;
        });
    return lines.join(QLatin1Char('\n'));
}

void addTimes(ICalendarComponent& entry, const QDate& day, const MealOfPlan& meal)
{
    if (!meal.from.isValid()) {
        entry.add(QStringLiteral("DTSTART;VALUE=DATE"), ICalendarFile::date(day));
        entry.add(QStringLiteral("DTEND;VALUE=DATE"), ICalendarFile::date(day.addDays(1)));
        return;
    }
    const QDateTime start(day, meal.from);
    QDateTime end = meal.to.isValid() ? QDateTime(day, meal.to) : start.addSecs(3600);
    if (end <= start)
        end = start.addSecs(3600);
    entry.add(QStringLiteral("DTSTART"), ICalendarFile::localDateTime(start));
    entry.add(QStringLiteral("DTEND"), ICalendarFile::localDateTime(end));
}

QList<ICalendarComponent> entriesOf(const PlannedDay& planned, const QString& stamp)
{
    QList<ICalendarComponent> entries;
    QList<MealOfPlan> meals = mealsOf(planned.id);
    // A plan without meals still shows on its day.
    const bool whole = meals.isEmpty();
    if (whole)
        meals.append({0, QString(), QTime(), QTime()});
    for (const MealOfPlan& meal : meals) {
        ICalendarComponent entry{QStringLiteral("VEVENT"), {}};
        entry.add(QStringLiteral("UID"), CalendarExport::uidOf(QStringLiteral("mealplan"), planned,
                                                               QString::number(meal.id)));
        entry.add(QStringLiteral("DTSTAMP"), stamp);
        addTimes(entry, planned.day, meal);
        entry.addText(QStringLiteral("SUMMARY"),
                      whole ? planned.name : planned.name + QStringLiteral(" - ") + meal.name);
        const QString lines = whole ? QString() : linesOf(planned.id, meal.id);
        if (!lines.isEmpty())
            entry.addText(QStringLiteral("DESCRIPTION"), lines);
        entry.add(QStringLiteral("TRANSP"), QStringLiteral("TRANSPARENT"));
        entries.append(entry);
    }
    return entries;
}

ICalendarComponent taskOf(const PlannedDay& planned, const QString& stamp)
{
    ICalendarComponent task{QStringLiteral("VTODO"), {}};
    task.add(QStringLiteral("UID"),
             CalendarExport::uidOf(QStringLiteral("mealplan"), planned, QStringLiteral("task")));
    task.add(QStringLiteral("DTSTAMP"), stamp);
    task.add(QStringLiteral("DUE;VALUE=DATE"), ICalendarFile::date(planned.day));
    task.addText(QStringLiteral("SUMMARY"), planned.name);
    task.add(QStringLiteral("STATUS"),
             planned.done ? QStringLiteral("COMPLETED") : QStringLiteral("NEEDS-ACTION"));
    return task;
}

} // namespace

bool MealPlanCalendar::build(qint32 exportFile, const WorkItem& workItem,
                             const Platform::LifeGuard& owner, QByteArray& contents, QString& error)
{
    QList<PlannedDay> days;
    if (!selectedDays(days, error))
        return false;
    const QString stamp = ICalendarFile::utcDateTime(QDateTime::currentDateTimeUtc());
    const auto componentsOf = [exportFile, &stamp](const PlannedDay& planned) {
        if (exportFile == twExportFileOutlookTask)
            return QList<ICalendarComponent>{taskOf(planned, stamp)};
        return entriesOf(planned, stamp);
    };
    return CalendarExport::build(days, componentsOf, workItem, owner, contents);
}

bool MealPlanCalendar::exportSelected(qint32 exportFile, const WorkItem& workItem,
                                      const Platform::LifeGuard& owner, QString& error)
{
    return CalendarExport::buildAndSave(
        exportFile,
        [&](QByteArray& contents, QString& failure) {
            return build(exportFile, workItem, owner, contents, failure);
        },
        QStringLiteral("MealPlans"), QStringLiteral("MealPlanTasks"), error);
}

} // namespace ImpExp
