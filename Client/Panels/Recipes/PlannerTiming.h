#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// How the cooking planner reads a recipe line's start against the target time, the moment the
// dish is to be ready: minutes or hours before it, or a clock time on the target's day.
namespace PlannerTiming {

enum StartTimeType { Minutes = 0, Hours = 1, FixedHour = 2 };

// The colour of a block whose line has none of its own ("Light Yellow").
constexpr qint32 kDefaultColour = 8447227;

// A clock time as the dialogs write it ("9:30", "09:30", "09:30:00"); invalid when it is none.
QTime readClock(const QString& text);
// A start value that was never stored, or holds only blanks.
bool isBlank(const QVariant& start);

// The one start of every line of a recipe placed with a start of its own (a sub-recipe line,
// an added recipe); none with a blank start or an unknown type. Unreadable throws.
std::optional<QDateTime> commonStart(int type, const QVariant& start, const QDateTime& target);
// The start of a line that lasts `minutes` by its own timing. Unreadable throws.
QDateTime lineStart(int type, const QVariant& start, int minutes, const QDateTime& target);

// The target of a day and a clock text ("18:45"); seconds are 0.
QDateTime targetOf(const QDate& day, const QString& clock);

} // namespace PlannerTiming
