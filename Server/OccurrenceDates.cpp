#include "OccurrenceDates.h"

#include "Variant.h"

namespace TW3Lib {

namespace {

// Sunday 1, Monday 2, … Saturday 64, as the day bits of a pattern count them.
int dayBit(const QDate& date)
{
    return 1 << (date.dayOfWeek() % 7);
}

bool isWeekend(const QDate& date)
{
    return date.dayOfWeek() >= 6;
}

qint16 roundedQuotient(int span, int interval)
{
    return static_cast<qint16>(Vb::roundHalfEven(static_cast<double>(span) / interval));
}

// The number of Sundays after `start` up to and including `end`.
int weekStartsBetween(const QDate& start, const QDate& end)
{
    int count = 0;
    for (QDate day = start.addDays(1); day <= end; day = day.addDays(1)) {
        if (day.dayOfWeek() == 7)
            ++count;
    }
    return count;
}

int weekdaysBetween(const QDate& start, const QDate& end)
{
    int count = 0;
    for (QDate day = start.addDays(1); day <= end; day = day.addDays(1)) {
        if (!isWeekend(day))
            ++count;
    }
    return count;
}

// The weekday number (Sunday 1 to Saturday 7) a mask looks for; 0 when it names none.
int targetWeekday(int mask)
{
    switch (mask) {
    case twSunday:
        return 1;
    case twMonday:
    case twWeekday: // the weekday group stands for the Mondays
        return 2;
    case twTuesday:
        return 3;
    case twWednesday:
        return 4;
    case twThursday:
        return 5;
    case twFriday:
        return 6;
    case twSaturday:
    case twWeekendday:
        return 7;
    default:
        return 0;
    }
}

int weekdayNumber(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

QList<QDate> OccurrenceDates::calculate(const RecurrencePattern& pattern, bool doStart,
                                        int maxOccurrences, QString* failure)
{
    if (failure)
        failure->clear();
    if (!pattern.PatternStartDate.isValid()) {
        if (failure)
            *failure = QStringLiteral("no start date");
        return {};
    }
    const int maximum = maxOccurrences < 1 ? 30 : maxOccurrences;
    qint16 count = 0;
    if (pattern.NoEndDate)
        count = static_cast<qint16>(maximum - 1);
    if (pattern.Occurrences > 0)
        count = static_cast<qint16>(pattern.Occurrences - 1);

    switch (pattern.RecurrenceType) {
    case twRecursDaily:
        return days(pattern, doStart, count);
    case twRecursWeekly:
        return weeks(pattern, doStart, count);
    case twRecursMonthly:
    case twRecursMonthNth:
        return months(pattern, doStart, count, failure);
    case twRecursYearly:
    case twRecursYearNth:
        return years(pattern, doStart, count, failure);
    default:
        return {};
    }
}

QList<QDate> OccurrenceDates::days(const RecurrencePattern& pattern, bool doStart, qint16 count)
{
    const QDate& start = pattern.PatternStartDate;
    const QDate& end = pattern.PatternEndDate;
    const bool endsLater = end.isValid() && end > start;
    int span = endsLater ? static_cast<int>(start.daysTo(end)) : 0;
    if (span == 0)
        span = 1;

    const bool everyNDays = pattern.DayofWeekMask == twNone && pattern.Interval > 0;
    const bool everyWeekday = pattern.DayofWeekMask == twWeekday && pattern.Interval == 0;
    QList<QDate> dates;
    if (doStart)
        dates.append(start);
    if (!everyNDays && !everyWeekday)
        return dates;

    int step = 1;
    if (everyNDays) {
        step = pattern.Interval;
        if (count == 0)
            count = roundedQuotient(span, step);
    } else if (count == 0 && endsLater) {
        // A weekday series that ends by a date runs to that date.
        count = static_cast<qint16>(weekdaysBetween(start, end));
    }
    QDate current = start;
    for (int taken = 0; taken < count;) {
        current = current.addDays(step);
        if (everyWeekday && isWeekend(current))
            continue;
        dates.append(current);
        ++taken;
    }
    return dates;
}

QList<QDate> OccurrenceDates::weeks(const RecurrencePattern& pattern, bool doStart, qint16 count)
{
    const QDate& start = pattern.PatternStartDate;
    const QDate& end = pattern.PatternEndDate;
    const int interval = pattern.Interval < 1 ? 1 : pattern.Interval;
    int span = end.isValid() && end > start ? weekStartsBetween(start, end) : 0;
    if (span == 0)
        span = 1;
    if (count == 0)
        count = roundedQuotient(span, interval);

    QList<QDate> dates;
    const auto addWindow = [&](const QDate& first) {
        for (int offset = 0; offset < 7; ++offset) {
            const QDate day = first.addDays(offset);
            if (pattern.DayofWeekMask & dayBit(day))
                dates.append(day);
        }
    };
    if (doStart)
        addWindow(start);
    QDate current = start;
    for (int window = 0; window < count; ++window) {
        current = current.addDays(7 * interval);
        addWindow(current);
    }
    return dates;
}

QList<QDate> OccurrenceDates::months(const RecurrencePattern& pattern, bool doStart, qint16 count,
                                     QString* failure)
{
    const QDate& start = pattern.PatternStartDate;
    const int interval = pattern.Interval < 1 ? 1 : pattern.Interval;
    QList<QDate> dates;
    if (pattern.RecurrenceType == twRecursMonthNth) {
        int offset = interval - 1;
        for (int i = 0; i <= count; ++i) {
            const QDate month = start.addMonths(offset);
            const QDate date =
                GetDate(pattern.Instance, pattern.DayofWeekMask, month.month(), month.year());
            if (date == zeroDate() && failure)
                *failure = QStringLiteral("GetDate(): no such day");
            dates.append(date);
            offset += interval;
        }
        return dates;
    }

    if (pattern.DayOfMonth < 1 || pattern.DayOfMonth > 31) {
        if (failure)
            *failure = QStringLiteral("CalcScheduleMonths(): day of month out of range");
        return dates;
    }
    QDate baseMonth(start.year(), start.month(), 1);
    if (pattern.DayOfMonth > start.day())
        baseMonth = baseMonth.addMonths(1);
    // Day 31 of a shorter month is its last day, as the month additions below treat it.
    const int day = qMin(pattern.DayOfMonth, baseMonth.daysInMonth());
    QDate current(baseMonth.year(), baseMonth.month(), day);
    if (doStart)
        dates.append(start);
    for (int i = 0; i < count; ++i) {
        current = current.addMonths(interval);
        dates.append(current);
    }
    return dates;
}

QList<QDate> OccurrenceDates::years(const RecurrencePattern& pattern, bool doStart, qint16 count,
                                    QString* failure)
{
    const QDate& start = pattern.PatternStartDate;
    QList<QDate> dates;
    if (pattern.RecurrenceType == twRecursYearNth) {
        for (int i = 0; i <= count; ++i) {
            const QDate date = GetDate(pattern.Instance, pattern.DayofWeekMask, pattern.MonthOfYear,
                                       start.year() + i);
            if (date == zeroDate() && failure)
                *failure = QStringLiteral("GetDate(): no such day");
            dates.append(date);
        }
        return dates;
    }
    if (doStart)
        dates.append(start);
    QDate current = start;
    for (int i = 0; i < count; ++i) {
        current = current.addYears(1); // 29 February becomes 28 February and stays there
        dates.append(current);
    }
    return dates;
}

QDate OccurrenceDates::GetDate(int instance, int mask, int month, int year)
{
    if (month < 1 || month > 12 || instance < 1 || instance > 5)
        return zeroDate();
    const int lastDay = QDate(year, month, 1).daysInMonth();
    if (mask == twDay)
        return QDate(year, month, instance == 5 ? lastDay : instance);

    const int target = targetWeekday(mask);
    int day = 0;
    if (instance == 5) {
        // The last such day, going back from the month's end; the first day when none is.
        day = lastDay;
        while (day > 1 && weekdayNumber(QDate(year, month, day)) != target)
            --day;
    } else {
        // The first such day, and then whole weeks on; the last day when none is.
        day = 1;
        while (day < lastDay && weekdayNumber(QDate(year, month, day)) != target)
            ++day;
        day += 7 * (instance - 1);
    }
    const QDate date(year, month, day);
    return date.isValid() ? date : zeroDate();
}

} // namespace TW3Lib
