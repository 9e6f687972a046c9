#pragma once

#include <QString>

namespace pnlCalendar {

// What the calendar knows of an entry by the table of its owner: the record that owns it, the
// words the lists and dialogs use for it, and the task that opens the owner.
struct CalendarEntryKind
{
    const char* table;
    // The record fetched for the owner (twItemType); a note is its own owner.
    int itemType;
    // The colour of the day view and the calendar options (twItemType; 0 for any other table).
    int schemeKind;
    qint32 dayColumnText;
    qint32 listText;
    qint32 skipText;
    qint32 detailsCaption;
    // The bag entry and the task that open the owner; empty for a note.
    const char* parameter;
    const char* task;
};

// The kind of an entry by its parent table, letter case aside; any other table is a note.
const CalendarEntryKind& entryKindOf(const QString& parentTable);

// The task that opens a recipe of that RecipeType; empty for a type that has none.
QString recipeTaskOf(qint32 recipeType);

} // namespace pnlCalendar
