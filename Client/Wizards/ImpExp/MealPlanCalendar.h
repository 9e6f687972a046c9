#pragma once

#include "CalendarExport.h"

#include <QByteArray>
#include <QString>

namespace ImpExp {

// The meal plans of the export's selection as a calendar file: by id (one plan) or by the
// days of a range (the plans on the first day alone when the last is no date). As calendar
// entries each meal type of a plan becomes an entry on the plan's day, "plan - meal type",
// at the meal type's times or for the whole day, with the plan's lines of that meal as its
// description ("course - recipe (servings)"); as tasks each plan becomes a task due on its
// day with all its lines ("meal - course - recipe (servings)"). Deleted plans and skipped days
// are left out.
class MealPlanCalendar
{
public:
    // Told each plan's name before it is written; true stops the export there.
    using WorkItem = CalendarExport::WorkItem;

    // The file's contents for a target (calendar entries or tasks); empty when the selection
    // holds no plan. False when the selection or the database cannot be read.
    static bool build(qint32 exportFile, const WorkItem& workItem, const Platform::LifeGuard& owner,
                      QByteArray& contents, QString& error);
    // Builds and writes the file in the export's folder under its name (the target's own name
    // when none is set); nothing is written for an empty selection. `error` is "number -
    // description".
    static bool exportSelected(qint32 exportFile, const WorkItem& workItem,
                               const Platform::LifeGuard& owner, QString& error);
};

} // namespace ImpExp
