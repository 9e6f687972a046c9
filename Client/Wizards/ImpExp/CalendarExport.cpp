/*
 * Carries a calendar export from the selection in the shared import state to a saved file.
 * selectOccurrences() narrows the caller's query and returns dated rows in day order, build()
 * turns them into components through a callback, and save() writes the finished bytes.
 * buildAndSave() runs a caller's content builder and then save(). Failures come back as false,
 * with a text made of a number and a message, except when build() stops because the owner no
 * longer yields.
 */
#include "CalendarExport.h"

#include "ExportEnums.h"
#include "ExportPath.h"
#include "ExportSelection.h"
#include "Field.h"
#include "Fields.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "LifeGuard.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace ImpExp {

namespace {

constexpr qint32 ErrRangeSelection = 5;
constexpr qint32 ErrCalendarFileNotWritten = 75;
constexpr qint32 ErrCalendarSelectionKind = 5;
constexpr qint32 ErrCalendarRowsUnreadable = 3021;

// "<column> IN (?, ...)" and its values for a comma list of ids; what is no id is left out.
QString calendarIdsCondition(const QString& column, const QVariant& ids, QVariantList& parameters)
{
    // The list "3,0,7" gives two marks and the values 3 and 7. The ids are bound as parameters and
    // never become part of the SQL text.
    QStringList marks;
    for (const QString& piece : ids.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qint64 id = ExportSelection::leadingNumber(piece.trimmed());
        if (id <= 0)
            continue;
        parameters << id;
        marks << QStringLiteral("?");
    }
    // With no usable id the condition is false for every row; leaving it out would select
    // everything instead.
    return marks.isEmpty() ? QStringLiteral(" AND 0")
                           : QStringLiteral(" AND %1 IN (%2)").arg(column, marks.join(", "));
}

} // namespace

bool CalendarExport::selectOccurrences(const OccurrenceQuery& query, QList<Occurrence>& occurrences,
                                       QString& error)
{
    const ImportState& selection = state();
    // Conditions are appended with AND, so the caller's statement must already have a WHERE clause
    // and no ORDER BY.
    QString statement = query.statement;
    QVariantList parameters;
    QDate first;
    QDate last;
    if (selection.CriteriaType == twTypeID) {
        // The criterion is either an object with an "ID" property or the id itself; a plain id
        // converts to a null pointer here.
        QObject* object = selection.CriteriaFrom.value<QObject*>();
        const QVariant id = object ? object->property("ID") : selection.CriteriaFrom;
        statement += QStringLiteral(" AND %1 = ?").arg(query.idColumn);
        parameters << ExportSelection::leadingNumber(id);
    } else if (query.idLists && selection.CriteriaType == twTypeArrayCSV) {
        statement += calendarIdsCondition(query.idColumn, selection.CriteriaFrom, parameters);
    } else if (selection.CriteriaType == twTypeDateRange) {
        // The range is not added to the SQL, because the day comes from the query's own dayOf();
        // the rows are filtered by it as they are read.
        if (!selectedRange(first, last, error))
            return false;
    } else {
        // An id list also ends up here when the query does not allow lists.
        error =
            QString::number(ErrCalendarSelectionKind) + QStringLiteral(" - ") + query.unsupported;
        return false;
    }
    statement += QStringLiteral(" ORDER BY ") + query.orderBy;
    const bool read =
        ImportDatabase::forEachRow(statement, parameters, [&](const KvADO::Fields& row) {
            const QDate day = dateOf(query.dayOf(row));
            // Both ends of the range are included. For the other selection kinds `first` stays
            // invalid, which switches the range test off, but a row without a day is still
            // dropped.
            if (!day.isValid() || (first.isValid() && (day < first || day > last)))
                return;
            occurrences.append({ImportDatabase::integer(row, QStringLiteral("id")),
                                ImportDatabase::text(row, QStringLiteral("name")), day,
                                ImportDatabase::integerOf(valueOf(row, "done")) != 0});
        });
    if (!read) {
        error =
            QString::number(ErrCalendarRowsUnreadable) + QStringLiteral(" - ") + query.unreadable;
        return false;
    }
    // The database could not order by the computed day. A stable sort keeps the query's own order
    // among rows of the same day.
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.day < b.day; });
    return true;
}

QVariant CalendarExport::valueOf(const KvADO::Fields& row, const char* column)
{
    // An absent column becomes an invalid value, which dateOf() turns into an invalid date.
    const KvADO::Field* field = row.Item(QString::fromLatin1(column));
    return field ? field->Value() : QVariant();
}

QDate CalendarExport::dateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    // Nineteen characters hold a date, a separator and the time to the second, so fractions and
    // zone marks are cut off before parsing. Ten hold the date alone, for text whose time part
    // cannot be read.
    const QDateTime stamp = QDateTime::fromString(text.left(19), Qt::ISODate);
    if (stamp.isValid())
        return stamp.date();
    return QDate::fromString(text.left(10), Qt::ISODate);
}

bool CalendarExport::selectedRange(QDate& first, QDate& last, QString& error)
{
    first = dateOf(state().CriteriaFrom);
    last = dateOf(state().CriteriaTo);
    if (!first.isValid()) {
        error = QString::number(ErrRangeSelection) +
                QStringLiteral(" - The first day of the range is no date.");
        return false;
    }
    // Without a last day the range is the first day alone. A last day before the first is accepted
    // and matches no row.
    if (!last.isValid())
        last = first;
    return true;
}

bool CalendarExport::build(const QList<Occurrence>& occurrences, const ComponentsOf& componentsOf,
                           const WorkItem& workItem, const Platform::LifeGuard& owner,
                           QByteArray& contents)
{
    QList<ICalendarComponent> components;
    for (const Occurrence& occurrence : occurrences) {
        // Stopping here keeps the components made so far, and the build still succeeds.
        if (workItem && workItem(occurrence.name))
            break;
        // One occurrence may give several components, or none.
        components.append(componentsOf(occurrence));
        if (!owner.yield())
            return false;
    }
    contents = components.isEmpty() ? QByteArray() : ICalendarFile::write(components);
    return true;
}

bool CalendarExport::save(qint32 exportFile, const QByteArray& contents, const QString& defaultName,
                          QString& error)
{
    // Nothing to export counts as success, and a file already there is left alone.
    if (contents.isEmpty())
        return true;
    // The default name is stored in the shared state, so later readers of the state see it too.
    if (state().FileName.trimmed().isEmpty())
        state().FileName = defaultName;
    ExportPath::prepare(exportFile, state().Folder, state().FileName);
    QSaveFile file(QDir(state().Folder).filePath(state().FileName));
    // QSaveFile replaces the target only in commit(). A failed open or a short write ends the
    // chain before that, and an existing file keeps its old contents.
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    error = QString::number(ErrCalendarFileNotWritten) + QStringLiteral(" - ") +
            QDir::toNativeSeparators(file.fileName()) + QStringLiteral(": ") + file.errorString();
    return false;
}

bool CalendarExport::buildAndSave(qint32 exportFile, const Contents& build,
                                  const QString& entriesName, const QString& tasksName,
                                  QString& error)
{
    QByteArray contents;
    if (!build(contents, error))
        return false;
    return save(exportFile, contents,
                exportFile == twExportFileOutlookTask ? tasksName : entriesName, error);
}

QString CalendarExport::uidOf(const QString& owner, const Occurrence& occurrence,
                              const QString& part)
{
    // Owner "calendar", id 12 and part "entry" give "calendar-12-", the day, then "-entry" and the
    // fixed ending. The part keeps several components of one occurrence apart.
    return QStringLiteral("%1-%2-%3-%4@pantrio")
        .arg(owner)
        .arg(occurrence.id)
        .arg(ICalendarFile::date(occurrence.day), part);
}

} // namespace ImpExp
