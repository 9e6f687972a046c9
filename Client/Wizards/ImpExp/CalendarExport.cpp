#include "CalendarExport.h"

#include "ExportPath.h"
#include "ImportState.h"
#include "LifeGuard.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace ImpExp {

namespace {

constexpr qint32 ErrRangeSelection = 5;
constexpr qint32 ErrCalendarFileNotWritten = 75;

} // namespace

QDate CalendarExport::dateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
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
        if (workItem && workItem(occurrence.name))
            break;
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
    if (contents.isEmpty())
        return true;
    if (state().FileName.trimmed().isEmpty())
        state().FileName = defaultName;
    ExportPath::prepare(exportFile, state().Folder, state().FileName);
    QSaveFile file(QDir(state().Folder).filePath(state().FileName));
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    error = QString::number(ErrCalendarFileNotWritten) + QStringLiteral(" - ") +
            QDir::toNativeSeparators(file.fileName()) + QStringLiteral(": ") + file.errorString();
    return false;
}

QString CalendarExport::uidOf(const QString& owner, const Occurrence& occurrence,
                              const QString& part)
{
    return QStringLiteral("%1-%2-%3-%4@pantrio")
        .arg(owner)
        .arg(occurrence.id)
        .arg(ICalendarFile::date(occurrence.day), part);
}

} // namespace ImpExp
