#pragma once

#include "ICalendar.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace KvADO {
class Fields;
}
namespace Platform {
class LifeGuard;
}

namespace ImpExp {

// What the calendar files of meal plans and shopping lists share: the days a date range of
// the export's selection gives, the run that announces each occurrence and turns it into
// entries or tasks, and the file written in the export's folder.
class CalendarExport
{
public:
    // Told each occurrence's name before it is written; true stops the export there.
    using WorkItem = std::function<bool(const QString& name)>;

    // One day of an owner (a plan, a list) on the calendar.
    struct Occurrence
    {
        qint32 id;
        QString name;
        QDate day;
        bool done;
    };
    using ComponentsOf = std::function<QList<ICalendarComponent>(const Occurrence&)>;

    // How an owner's rows are read for the export's selection: `statement` gives the columns
    // id, name and done of each owner's day (the day itself through `dayOf`), `idColumn` is
    // what a selection by id narrows, `idLists` whether a comma list of ids is taken too.
    struct OccurrenceQuery
    {
        QString statement;
        QString idColumn;
        bool idLists;
        QString orderBy;
        std::function<QVariant(const KvADO::Fields&)> dayOf;
        QString unsupported; // told for a selection of another kind
        QString unreadable;  // told when the rows cannot be read
    };

    // A stored or given date: a date, a date and time, or their ISO text.
    static QDate dateOf(const QVariant& value);
    // The range of a date range selection; the first day alone when the last is no date. False
    // with `error` ("number - description") when the first is no date.
    static bool selectedRange(QDate& first, QDate& last, QString& error);
    // The occurrences the selection gives, by day (those of one day in the query's order);
    // a row without a day or with one outside a date range is left out. False with `error`
    // ("number - description") for a kind of selection the query does not take or rows that
    // cannot be read.
    static bool selectOccurrences(const OccurrenceQuery& query, QList<Occurrence>& occurrences,
                                  QString& error);
    // A column of a row, invalid when the row has no such column.
    static QVariant valueOf(const KvADO::Fields& row, const char* column);
    // The file's contents for the occurrences in their order: each announced, then turned
    // into its components; empty when none was written. False when `owner` went meanwhile.
    static bool build(const QList<Occurrence>& occurrences, const ComponentsOf& componentsOf,
                      const WorkItem& workItem, const Platform::LifeGuard& owner,
                      QByteArray& contents);
    // Writes the contents in the export's folder under its name (`defaultName` when none is
    // set); nothing for empty contents. `error` is "number - description".
    static bool save(qint32 exportFile, const QByteArray& contents, const QString& defaultName,
                     QString& error);
    // Builds the file's contents and writes them in the export's folder under its name, or
    // the default name of the target (tasks or calendar entries) when none is set.
    using Contents = std::function<bool(QByteArray& contents, QString& error)>;
    static bool buildAndSave(qint32 exportFile, const Contents& build, const QString& entriesName,
                             const QString& tasksName, QString& error);
    // "<owner>-<id>-<day>-<part>@pantrio": the same occurrence keeps its UID from one export
    // to the next, so that a calendar program updates it rather than adding it again.
    static QString uidOf(const QString& owner, const Occurrence& occurrence, const QString& part);
};

} // namespace ImpExp
