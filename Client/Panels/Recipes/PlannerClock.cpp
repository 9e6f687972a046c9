#include "PlannerClock.h"

#include <QStringList>

namespace PlannerClock {

namespace {

// A part of whole digits within the limit; a sign, a point or a blank is refused.
bool wholeWithin(const QString& part, int largest)
{
    if (part.isEmpty() || part.size() > 2)
        return false;
    for (const QChar digit : part) {
        if (!digit.isDigit())
            return false;
    }
    return part.toInt() <= largest;
}

} // namespace

bool accepted(const QString& typed)
{
    const QStringList parts = typed.trimmed().split(QLatin1Char(':'));
    return parts.size() == 2 && wholeWithin(parts[0], 23) && wholeWithin(parts[1], 59);
}

} // namespace PlannerClock
