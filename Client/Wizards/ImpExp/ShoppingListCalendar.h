#pragma once

#include "CalendarExport.h"

#include <QByteArray>
#include <QString>

namespace ImpExp {

// The days of shopping lists on the calendar as a calendar file: the lists of the export's
// selection by id, by a comma list of ids or by the days of a range (the first day alone when
// the last is no date). Each day becomes an entry at seven in the morning or a task due that
// day, named after the list, with one description line per list line: "supplier - aisle -
// purchase as - capacity". Deleted lists and deleted days are left out.
class ShoppingListCalendar
{
public:
    using WorkItem = CalendarExport::WorkItem;

    // The file's contents for a target (calendar entries or tasks); empty when the selection
    // holds no day of a list. False when the selection or the database cannot be read.
    static bool build(qint32 exportFile, const WorkItem& workItem, const Platform::LifeGuard& owner,
                      QByteArray& contents, QString& error);
    // Builds and writes the file in the export's folder under its name (the target's own name
    // when none is set); nothing is written for an empty selection.
    static bool exportSelected(qint32 exportFile, const WorkItem& workItem,
                               const Platform::LifeGuard& owner, QString& error);
};

} // namespace ImpExp
