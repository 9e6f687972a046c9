#include "OccurrenceDates.h"

#include "Variant.h"

#include <algorithm>
#include <bit>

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

qint64 roundedQuotient(qint64 span, int interval)
{
    return static_cast<qint64>(Vb::roundHalfEven(static_cast<double>(span) / interval));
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
                                        int maxOccurrences, QString* failure, bool* unstorable)
{
    if (failure)
        failure->clear();
    if (unstorable)
        *unstorable = false;
    const auto refuse = [&](const QString& reason) {
        if (failure)
            *failure = reason;
        if (unstorable)
            *unstorable = true;
        return QList<QDate>();
    };
    if (!pattern.PatternStartDate.isValid()) {
        if (failure)
            *failure = QStringLiteral("no start date");
        return {};
    }
    if (!isStorable(pattern.PatternStartDate))
        return refuse(QStringLiteral("the series starts outside the years 100 to 9999"));
    const int maximum = maxOccurrences < 1 ? 30 : maxOccurrences;
    qint64 count = 0;
    if (pattern.NoEndDate)
        count = maximum - 1;
    if (pattern.Occurrences > 0)
        count = qint64(pattern.Occurrences) - 1;

    // Checked before a date is made: a series too long to store is refused whole, never cut.
    const qint64 length = seriesLength(pattern, doStart, count);
    if (length > kLongestSeries)
        return refuse(QStringLiteral("a series of %1 dates is longer than the %2 the calendar "
                                     "keeps")
                          .arg(length)
                          .arg(kLongestSeries));

    if (spanExceedsCalendar(pattern, count))
        return refuse(QStringLiteral("the series goes on after 31 December 9999"));

    QList<QDate> dates;
    switch (pattern.RecurrenceType) {
    case twRecursDaily:
        dates = days(pattern, doStart, count);
        break;
    case twRecursWeekly:
        dates = weeks(pattern, doStart, count);
        break;
    case twRecursMonthly:
    case twRecursMonthNth:
        dates = months(pattern, doStart, count, failure);
        break;
    case twRecursYearly:
    case twRecursYearNth:
        dates = years(pattern, doStart, count, failure);
        break;
    default:
        return {};
    }
    // GetDate's zero date stands for a day that does not exist; it is no date beyond the range.
    const bool leavesRange = std::any_of(dates.cbegin(), dates.cend(), [](const QDate& date) {
        return date != zeroDate() && !isStorable(date);
    });
    if (leavesRange)
        return refuse(QStringLiteral("the series goes on after 31 December 9999"));
    return dates;
}

// True when the series' steps alone reach further than the whole calendar, so no date of it
// need be made (nor its offset fit the date arithmetic).
bool OccurrenceDates::spanExceedsCalendar(const RecurrencePattern& pattern, qint64 count)
{
    constexpr qint64 kCalendarDays = 3652059; // 1 January 1 to 31 December 9999
    const qint64 interval = pattern.Interval < 1 ? 1 : pattern.Interval;
    switch (pattern.RecurrenceType) {
    case twRecursDaily:
        return interval * dailyCount(pattern, count) > kCalendarDays;
    case twRecursWeekly:
        return 7 * interval * weeklyCount(pattern, count) > kCalendarDays;
    case twRecursMonthly:
    case twRecursMonthNth:
        return interval * (count + 1) > 12 * 10000;
    case twRecursYearly:
    case twRecursYearNth:
        return count > 10000;
    default:
        return false;
    }
}

bool OccurrenceDates::isStorable(const QDate& date)
{
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

qint64 OccurrenceDates::seriesLength(const RecurrencePattern& pattern, bool doStart, qint64 count)
{
    switch (pattern.RecurrenceType) {
    case twRecursDaily:
        return dailyCount(pattern, count) + (doStart ? 1 : 0);
    case twRecursWeekly: {
        const qint64 windows = weeklyCount(pattern, count) + (doStart ? 1 : 0);
        return windows * std::popcount(static_cast<unsigned>(pattern.DayofWeekMask & twDay));
    }
    case twRecursMonthly:
    case twRecursYearly:
        return count + (doStart ? 1 : 0);
    case twRecursMonthNth:
    case twRecursYearNth:
        return count + 1;
    default:
        return 0;
    }
}

// The dates a daily pattern adds after its start.
qint64 OccurrenceDates::dailyCount(const RecurrencePattern& pattern, qint64 count)
{
    const QDate& start = pattern.PatternStartDate;
    const QDate& end = pattern.PatternEndDate;
    const bool endsLater = end.isValid() && end > start;
    if (pattern.DayofWeekMask == twNone && pattern.Interval > 0) {
        const qint64 span = endsLater ? start.daysTo(end) : 1;
        return count == 0 ? roundedQuotient(span, pattern.Interval) : count;
    }
    if (pattern.DayofWeekMask == twWeekday && pattern.Interval == 0) {
        // A weekday series that ends by a date runs to that date.
        return count == 0 && endsLater ? weekdaysBetween(start, end) : count;
    }
    return 0;
}

// The week windows a weekly pattern adds after its start.
qint64 OccurrenceDates::weeklyCount(const RecurrencePattern& pattern, qint64 count)
{
    if (count != 0)
        return count;
    const QDate& start = pattern.PatternStartDate;
    const QDate& end = pattern.PatternEndDate;
    const int interval = pattern.Interval < 1 ? 1 : pattern.Interval;
    int span = end.isValid() && end > start ? weekStartsBetween(start, end) : 0;
    if (span == 0)
        span = 1;
    return roundedQuotient(span, interval);
}

QList<QDate> OccurrenceDates::days(const RecurrencePattern& pattern, bool doStart, qint64 count)
{
    const bool everyNDays = pattern.DayofWeekMask == twNone && pattern.Interval > 0;
    const bool everyWeekday = pattern.DayofWeekMask == twWeekday && pattern.Interval == 0;
    QList<QDate> dates;
    if (doStart)
        dates.append(pattern.PatternStartDate);
    if (!everyNDays && !everyWeekday)
        return dates;

    const int step = everyNDays ? pattern.Interval : 1;
    const qint64 wanted = dailyCount(pattern, count);
    dates.reserve(dates.size() + wanted);
    QDate current = pattern.PatternStartDate;
    for (qint64 taken = 0; taken < wanted;) {
        current = current.addDays(step);
        if (everyWeekday && isWeekend(current))
            continue;
        dates.append(current);
        ++taken;
    }
    return dates;
}

QList<QDate> OccurrenceDates::weeks(const RecurrencePattern& pattern, bool doStart, qint64 count)
{
    const QDate& start = pattern.PatternStartDate;
    const int interval = pattern.Interval < 1 ? 1 : pattern.Interval;
    const qint64 windows = weeklyCount(pattern, count);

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
    for (qint64 window = 1; window <= windows; ++window)
        addWindow(start.addDays(7LL * interval * window));
    return dates;
}

QList<QDate> OccurrenceDates::months(const RecurrencePattern& pattern, bool doStart, qint64 count,
                                     QString* failure)
{
    const QDate& start = pattern.PatternStartDate;
    const int interval = pattern.Interval < 1 ? 1 : pattern.Interval;
    QList<QDate> dates;
    if (pattern.RecurrenceType == twRecursMonthNth) {
        int offset = interval - 1;
        for (qint64 i = 0; i <= count; ++i) {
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
    if (doStart)
        dates.append(start);
    // Each month is counted from the base, so a day the shorter months lack comes back in the
    // months that have it.
    for (qint64 i = 1; i <= count; ++i) {
        const QDate month = baseMonth.addMonths(static_cast<int>(interval * i));
        dates.append(
            QDate(month.year(), month.month(), qMin(pattern.DayOfMonth, month.daysInMonth())));
    }
    return dates;
}

QList<QDate> OccurrenceDates::years(const RecurrencePattern& pattern, bool doStart, qint64 count,
                                    QString* failure)
{
    const QDate& start = pattern.PatternStartDate;
    QList<QDate> dates;
    if (pattern.RecurrenceType == twRecursYearNth) {
        for (qint64 i = 0; i <= count; ++i) {
            const QDate date = GetDate(pattern.Instance, pattern.DayofWeekMask, pattern.MonthOfYear,
                                       start.year() + static_cast<int>(i));
            if (date == zeroDate() && failure)
                *failure = QStringLiteral("GetDate(): no such day");
            dates.append(date);
        }
        return dates;
    }
    if (doStart)
        dates.append(start);
    // From the start each time: 29 February falls on the 28th in common years and on the
    // 29th again in leap years.
    for (qint64 i = 1; i <= count; ++i)
        dates.append(start.addYears(static_cast<int>(i)));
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
