/*
 * Reads the undeleted calendar rows that the export selection gives, filters them by the criteria
 * bits and turns the rest into events of one iCalendar file. build() loads all rows before it
 * makes any component, then reports, filters and converts them one at a time, yielding between
 * entries. exportSelected() passes build() to CalendarExport::buildAndSave(), which writes the
 * result to disk.
 */
#include "CalendarEntries.h"

#include "ExportEnums.h"
#include "ExportSelection.h"
#include "Fields.h"
#include "ICalendar.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "LifeGuard.h"

#include <QTime>

namespace ImpExp {

namespace {

// An entry of the calendar stands at seven in the morning of its day.
constexpr int kEntryStartHour = 7;
constexpr qint32 ErrCalendarNotRead = 3021;

struct Entry
{
    qint64 id;
    QString name;
    QString notes;
    QString owner;
    QDate day;
};

bool selectedEntries(QList<Entry>& entries, QString& error)
{
    const ExportSelection selection =
        ExportSelection::fromState(QStringLiteral("parent_id"), QStringLiteral("\"date\""));
    QString statement = QStringLiteral("SELECT id, name, notes, parent_table, \"date\" AS day FROM "
                                       "calendar WHERE deleted_yn = 0");
    // No parameters are bound to this statement, so the condition has to carry its values in its
    // own text.
    if (!selection.condition.isEmpty())
        statement += QStringLiteral(" AND ") + selection.condition;
    // The id breaks ties, which gives entries of the same day a fixed order.
    statement += QStringLiteral(" ORDER BY \"date\", id");
    const bool read =
        ImportDatabase::forEachRow(statement, {}, [&entries](const KvADO::Fields& row) {
            entries.append({ImportDatabase::integer(row, QStringLiteral("id")),
                            ImportDatabase::text(row, QStringLiteral("name")),
                            ImportDatabase::text(row, QStringLiteral("notes")),
                            ImportDatabase::text(row, QStringLiteral("parent_table")),
                            CalendarExport::dateOf(CalendarExport::valueOf(row, "day"))});
        });
    if (!read)
        error = QString::number(ErrCalendarNotRead) +
                QStringLiteral(" - The calendar entries could not be read.");
    return read;
}

ICalendarComponent componentOf(const Entry& entry, const QString& stamp)
{
    ICalendarComponent component{QStringLiteral("VEVENT"), {}};
    // The identifier is made from the id and the day, not from the name: exporting a renamed entry
    // again gives the same UID, while moving it to another day gives a new one.
    component.add(QStringLiteral("UID"),
                  CalendarExport::uidOf(QStringLiteral("calendar"),
                                        {qint32(entry.id), entry.name, entry.day, false},
                                        QStringLiteral("entry")));
    component.add(QStringLiteral("DTSTAMP"), stamp);
    component.add(QStringLiteral("DTSTART"),
                  ICalendarFile::localDateTime(QDateTime(entry.day, QTime(kEntryStartHour, 0))));
    component.addText(QStringLiteral("SUMMARY"), entry.name);
    // An entry without notes gets no DESCRIPTION at all, rather than an empty one.
    if (!entry.notes.isEmpty())
        component.addText(QStringLiteral("DESCRIPTION"), entry.notes);
    return component;
}

} // namespace

bool CalendarEntries::admits(qint32 criteria, const QString& parentTable, const QDate& day,
                             const QDate& today)
{
    const QString owner = parentTable.toLower();
    // The bits add up, and the one for other owners admits every owner, so with it set the three
    // particular bits make no difference.
    const bool ownerPasses = (criteria & twCriteriaCalendarOther) ||
                             ((criteria & twCriteriaCalendarShopping) && owner == u"shopping") ||
                             ((criteria & twCriteriaCalendarMealPlans) && owner == u"mealplans") ||
                             ((criteria & twCriteriaCalendarRecipes) && owner == u"recipes");
    if (!ownerPasses || !day.isValid())
        return false;
    // Past and future are separate bits: an entry of yesterday needs the first, one of today the
    // second, and with neither set nothing passes.
    return day < today ? (criteria & twCriteriaCalendarPast) != 0
                       : (criteria & twCriteriaCalendarFuture) != 0;
}

bool CalendarEntries::build(const WorkItem& workItem, const Platform::LifeGuard& owner,
                            QByteArray& contents, QString& error)
{
    QList<Entry> entries;
    if (!selectedEntries(entries, error))
        return false;
    // The stamp and today's date are taken once, so a run that crosses midnight still judges all
    // entries by the same day.
    const QString stamp = ICalendarFile::utcDateTime(QDateTime::currentDateTimeUtc());
    const QDate today = QDate::currentDate();
    const qint32 criteria = state().ExportCriteria;
    QList<ICalendarComponent> components;
    // A true result from `workItem` ends the loop early but is no failure: the entries gathered so
    // far still become the contents.
    for (const Entry& entry : entries) {
        // Announced before the filters, as the package export does.
        if (workItem && workItem(entry.name))
            break;
        if (admits(criteria, entry.owner, entry.day, today))
            components.append(componentOf(entry, stamp));
        // When yield() gives false, the build stops with `error` and `contents` untouched, so the
        // caller gets a failure without a message from here.
        if (!owner.yield())
            return false;
    }
    // save() takes empty contents as nothing to write.
    contents = components.isEmpty() ? QByteArray() : ICalendarFile::write(components);
    return true;
}

bool CalendarEntries::exportSelected(const WorkItem& workItem, const Platform::LifeGuard& owner,
                                     QString& error)
{
    // Both default names are equal, so the choice between entries and tasks in buildAndSave()
    // makes no difference here.
    return CalendarExport::buildAndSave(
        twExportFileOutlookCalendar,
        [&](QByteArray& contents, QString& failure) {
            return build(workItem, owner, contents, failure);
        },
        QStringLiteral("Calendar"), QStringLiteral("Calendar"), error);
}

} // namespace ImpExp
