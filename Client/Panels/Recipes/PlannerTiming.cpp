/*
 * Turns a line's stored start, which may be blank, a number or a clock text, into a moment
 * measured against the target. Blanks are sorted out before the value is read, so an empty start
 * does not throw.
 */
#include "PlannerTiming.h"

#include "Variant.h"

#include <stdexcept>

namespace PlannerTiming {

namespace {

QDateTime onTargetDay(const QVariant& start, const QDateTime& target)
{
    const QTime clock = readClock(Vb::CStr(start));
    if (!clock.isValid())
        throw std::invalid_argument("the start is no clock time");
    return QDateTime(target.date(), clock);
}

double numberOf(const QVariant& start)
{
    // CDbl refuses a text that is no number, so such a line stays off the plan.
    return Vb::CDbl(start);
}

} // namespace

QTime readClock(const QString& text)
{
    const QString trimmed = text.trimmed();
    // fromString wants the whole text to match, so the formats are tried until one fits.
    for (const char* format : {"H:mm", "HH:mm", "H:mm:ss", "HH:mm:ss"}) {
        const QTime clock = QTime::fromString(trimmed, QLatin1String(format));
        if (clock.isValid())
            return clock;
    }
    return {};
}

bool isBlank(const QVariant& start)
{
    return Vb::isBlank(start) || Vb::CStr(start).trimmed().isEmpty();
}

std::optional<QDateTime> commonStart(int type, const QVariant& start, const QDateTime& target)
{
    if (isBlank(start))
        return std::nullopt;
    switch (type) {
    case Minutes:
        // Fractions count: 1.5 minutes before 18:45 is -90 seconds, so 18:43:30.
        return target.addSecs(qint64(-numberOf(start) * 60));
    case Hours:
        return target.addSecs(qint64(-numberOf(start) * 3600));
    case FixedHour:
        return onTargetDay(start, target);
    default:
        return std::nullopt;
    }
}

QDateTime lineStart(int type, const QVariant& start, int minutes, const QDateTime& target)
{
    const QDateTime endsAtTarget = target.addSecs(qint64(-minutes) * 60);
    if (isBlank(start))
        return endsAtTarget;
    switch (type) {
    case Minutes:
    case Hours: {
        const double before = numberOf(start);
        // Zero here means "end at the target", while commonStart would start the line at the
        // target itself.
        if (before == 0)
            return endsAtTarget;
        return target.addSecs(qint64(-before * (type == Hours ? 3600 : 60)));
    }
    case FixedHour:
        return onTargetDay(start, target);
    default:
        return endsAtTarget;
    }
}

QDateTime targetOf(const QDate& day, const QString& clock)
{
    const QStringList parts = clock.trimmed().split(QLatin1Char(':'));
    // A missing or unreadable part counts as 0: "18" gives 18:00, and "24:00" runs on to midnight
    // of the next day.
    const int hours = parts.value(0).toInt();
    const int minutes = parts.value(1).toInt();
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(hours) * 3600 + qint64(minutes) * 60);
}

} // namespace PlannerTiming
