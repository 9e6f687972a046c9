/*
 * Selects the planned days, then turns each into calendar components through a function handed to
 * CalendarExport, which puts the file together. That function reads a plan's meals and lines when
 * the plan first comes up and keeps them in a hash that lives for one `build` call. From there a
 * day goes either to `taskOf`, which gives one VTODO, or to `entriesOf`, which gives one VEVENT
 * for each meal. `exportSelected` wraps `build` in a callback for the shared saving routine.
 */
#include "MealPlanCalendar.h"

#include "CalendarExport.h"
#include "ExportEnums.h"
#include "Fields.h"
#include "ICalendar.h"
#include "ImportDatabase.h"
#include "LifeGuard.h"

#include <QHash>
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

// Tries the formats in turn and takes the first that fits the whole text: "18:30" fails the two
// with seconds and matches "HH:mm". Empty or unreadable text gives an invalid time, which
// `addTimes` relies on to tell that no time is set.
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

// The plans and days the selection gives, by day and name. Only a plan that never had a
// calendar row falls back to its plan date: one whose days were all skipped has no day left.
bool selectedDays(QList<PlannedDay>& days, QString& error)
{
    // The test for deleted calendar rows belongs in the join's ON: in the WHERE it would also drop
    // plans that have no calendar row, since their `c` columns are null. NOT EXISTS looks at
    // deleted rows too, so a plan whose rows are all deleted joins to nothing and is then left out
    // instead of falling back to its plan date.
    const CalendarExport::OccurrenceQuery query{
        QStringLiteral(
            "SELECT m.id AS id, m.name AS name, m.plan_date AS plan_date, c.\"date\" AS day, "
            "c.completed_yn AS done FROM mealplans m LEFT JOIN calendar c ON c.parent_table = "
            "'mealplans' AND c.parent_id = m.id AND c.deleted_yn = 0 WHERE m.deleted_yn = 0 AND "
            "(c.id IS NOT NULL OR NOT EXISTS (SELECT 1 FROM calendar k WHERE k.parent_table = "
            "'mealplans' AND k.parent_id = m.id))"),
        QStringLiteral("m.id"),
        false,
        QStringLiteral("m.name, m.id"),
        plannedDayValueOf,
        QStringLiteral("Meal plans are exported by their id or by a range of days."),
        QStringLiteral("The meal plans could not be read.")};
    return CalendarExport::selectOccurrences(query, days, error);
}

// One line of a plan as its entries tell it: the meal, the course and what is eaten.
struct LineOfPlan
{
    // Compared with `MealOfPlan::id` to gather the lines of one meal.
    qint32 mealType;
    QString mealName;
    QString course;
    QString item;
};

// What a line holds, named: the recipe, ingredient or wine with its servings text in
// parentheses, or a header's own text.
QString itemTextOf(const KvADO::Fields& row)
{
    // The order matters: the first id above 0 decides, and the header text is used when none is. A
    // recipe "Tomato soup" with the display text "4" gives "Tomato soup (4)".
    static const char* const kinds[][2] = {{"recipe_id", "recipe_name"},
                                           {"ingredient_id", "ingredient_name"},
                                           {"wine_id", "wine_name"}};
    for (const auto& kind : kinds) {
        if (ImportDatabase::integer(row, QLatin1String(kind[0])) > 0)
            return ImportDatabase::text(row, QLatin1String(kind[1])) + QStringLiteral(" (") +
                   ImportDatabase::text(row, QStringLiteral("display")) + QLatin1Char(')');
    }
    return ImportDatabase::text(row, QStringLiteral("header"));
}

// The meals and lines of one plan, read once however many days it has.
struct PlanContent
{
    QList<MealOfPlan> meals;
    QList<LineOfPlan> lines;
};

// The inner join passes over items without an existing meal type, so a plan holding only such
// items has no meals and gets the whole-day entry. `counter` is selected because a DISTINCT query
// may sort only by selected columns in standard SQL.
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

// Left joins keep every item of the plan, as a line refers to only some of these tables and a
// header line may refer to none of them. The item id settles the order of equal counters.
QList<LineOfPlan> linesOf(qint32 plan)
{
    QList<LineOfPlan> lines;
    ImportDatabase::forEachRow(
        QStringLiteral(
            "SELECT mi.mealtype_id AS mealtype_id, mt.name AS mealtype_name, co.name AS "
            "course_name, mi.recipe_id AS recipe_id, r.name AS recipe_name, mi.ingredient_id AS "
            "ingredient_id, i.name AS ingredient_name, mi.wine_id AS wine_id, w.name AS "
            "wine_name, mi.display AS display, mi.header AS header FROM mealplans_items mi LEFT "
            "JOIN meal_types mt ON mt.id = mi.mealtype_id LEFT JOIN courses co ON co.id = "
            "mi.course_id LEFT JOIN recipes r ON r.id = mi.recipe_id LEFT JOIN ingredients i ON "
            "i.id = mi.ingredient_id LEFT JOIN wines w ON w.id = mi.wine_id WHERE "
            "mi.mealplan_id = ? ORDER BY mi.counter, mi.id"),
        {plan}, [&lines](const KvADO::Fields& row) {
            lines.append({ImportDatabase::integer(row, QStringLiteral("mealtype_id")),
                          ImportDatabase::text(row, QStringLiteral("mealtype_name")),
                          ImportDatabase::text(row, QStringLiteral("course_name")),
                          itemTextOf(row)});
        });
    return lines;
}

// An entry's description: "course - item" for each line of its meal.
QString mealDescription(const PlanContent& plan, qint32 mealType)
{
    QStringList text;
    for (const LineOfPlan& line : plan.lines) {
        if (line.mealType == mealType)
            text << line.course + QStringLiteral(" - ") + line.item;
    }
    return text.join(QLatin1Char('\n'));
}

// A task's description: "meal - course - item" for every line of the plan.
QString planDescription(const PlanContent& plan)
{
    QStringList text;
    for (const LineOfPlan& line : plan.lines)
        text << line.mealName + QStringLiteral(" - ") + line.course + QStringLiteral(" - ") +
                    line.item;
    return text.join(QLatin1Char('\n'));
}

void addTimes(ICalendarComponent& entry, const QDate& day, const MealOfPlan& meal)
{
    if (!meal.from.isValid()) {
        // An end date in iCalendar is exclusive: an entry for 3 May alone ends on 4 May.
        entry.add(QStringLiteral("DTSTART;VALUE=DATE"), ICalendarFile::date(day));
        entry.add(QStringLiteral("DTEND;VALUE=DATE"), ICalendarFile::date(day.addDays(1)));
        return;
    }
    const QDateTime start(day, meal.from);
    // Both times are put on the same day, so a meal from 22:00 to 01:00 would end before it
    // starts; it gets one hour instead and ends at 23:00. A start at 23:30 without an end runs to
    // 00:30 on the next day.
    QDateTime end = meal.to.isValid() ? QDateTime(day, meal.to) : start.addSecs(3600);
    if (end <= start)
        end = start.addSecs(3600);
    entry.add(QStringLiteral("DTSTART"), ICalendarFile::localDateTime(start));
    entry.add(QStringLiteral("DTEND"), ICalendarFile::localDateTime(end));
}

QList<ICalendarComponent> entriesOf(const PlannedDay& planned, const PlanContent& plan,
                                    const QString& stamp)
{
    QList<ICalendarComponent> entries;
    QList<MealOfPlan> meals = plan.meals;
    // A plan without meals still shows on its day.
    const bool whole = meals.isEmpty();
    if (whole)
        meals.append({0, QString(), QTime(), QTime()});
    for (const MealOfPlan& meal : meals) {
        ICalendarComponent entry{QStringLiteral("VEVENT"), {}};
        // The meal's id goes into the UID because one plan can give several entries on the same
        // day, and calendar programs take equal UIDs for the same entry.
        entry.add(QStringLiteral("UID"), CalendarExport::uidOf(QStringLiteral("mealplan"), planned,
                                                               QString::number(meal.id)));
        entry.add(QStringLiteral("DTSTAMP"), stamp);
        addTimes(entry, planned.day, meal);
        entry.addText(QStringLiteral("SUMMARY"),
                      whole ? planned.name : planned.name + QStringLiteral(" - ") + meal.name);
        const QString lines = whole ? QString() : mealDescription(plan, meal.id);
        if (!lines.isEmpty())
            entry.addText(QStringLiteral("DESCRIPTION"), lines);
        // Transparent entries don't mark the time as busy.
        entry.add(QStringLiteral("TRANSP"), QStringLiteral("TRANSPARENT"));
        entries.append(entry);
    }
    return entries;
}

ICalendarComponent taskOf(const PlannedDay& planned, const PlanContent& plan, const QString& stamp)
{
    ICalendarComponent task{QStringLiteral("VTODO"), {}};
    // The word "task" takes the place of the meal id that entries pass here.
    task.add(QStringLiteral("UID"),
             CalendarExport::uidOf(QStringLiteral("mealplan"), planned, QStringLiteral("task")));
    task.add(QStringLiteral("DTSTAMP"), stamp);
    task.add(QStringLiteral("DUE;VALUE=DATE"), ICalendarFile::date(planned.day));
    task.addText(QStringLiteral("SUMMARY"), planned.name);
    const QString lines = planDescription(plan);
    if (!lines.isEmpty())
        task.addText(QStringLiteral("DESCRIPTION"), lines);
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
    // Taken once, so all components of a file carry the same stamp.
    const QString stamp = ICalendarFile::utcDateTime(QDateTime::currentDateTimeUtc());
    QHash<qint32, PlanContent> plans;
    // Holds references to `stamp` and `plans`, so it must not be called after `build` has
    // returned.
    const auto componentsOf = [exportFile, &stamp, &plans](const PlannedDay& planned) {
        auto found = plans.find(planned.id);
        // `insert` returns an iterator to the new content, so `found` is valid on both paths
        // below.
        if (found == plans.end())
            found = plans.insert(planned.id, {mealsOf(planned.id), linesOf(planned.id)});
        // Any target other than the Outlook task one gets calendar entries.
        if (exportFile == twExportFileOutlookTask)
            return QList<ICalendarComponent>{taskOf(planned, *found, stamp)};
        return entriesOf(planned, *found, stamp);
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
