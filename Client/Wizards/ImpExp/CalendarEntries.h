#pragma once

#include "CalendarExport.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace ImpExp {

// Calendar entries of every owner: which of them the option bits admit, and those the
// selection gives as a calendar file, each an entry at seven in the morning of its day with its
// notes as the description.
class CalendarEntries
{
public:
    using WorkItem = CalendarExport::WorkItem;

    // By owner kind (shopping lists, meal plans, recipes, or every owner) and by past (before
    // `today`) or future (today and later); an entry without a day is neither.
    static bool admits(qint32 criteria, const QString& parentTable, const QDate& day,
                       const QDate& today);
    // The file's contents; empty when no entry passed. The selection names the owners' ids and
    // a date range the entries' days.
    static bool build(const WorkItem& workItem, const Platform::LifeGuard& owner,
                      QByteArray& contents, QString& error);
    static bool exportSelected(const WorkItem& workItem, const Platform::LifeGuard& owner,
                               QString& error);
};

} // namespace ImpExp
