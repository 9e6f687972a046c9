#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace TW3Lib {

enum twRecurrenceType {
    twRecursNone = -1,
    twRecursDaily = 0,
    twRecursWeekly = 1,
    twRecursMonthly = 2,
    twRecursMonthNth = 3,
    twRecursYearly = 5,
    twRecursYearNth = 6,
};

enum twDaysOfWeek {
    twNone = 0,
    twSunday = 1,
    twMonday = 2,
    twTuesday = 4,
    twWednesday = 8,
    twThursday = 16,
    twFriday = 32,
    twSaturday = 64,
    twWeekday = 62,
    twWeekendday = 65,
    twDay = 127,
};

enum twSkipType { twSkipFirst = 0, twSkipOne = 1, twSkipOverdue = 2, twSkipAll = 3 };

// A repetition pattern as an owner's "freq_" columns hold it.
struct RecurrencePattern
{
    int RecurrenceType = twRecursNone;
    int Interval = 0;
    int DayofWeekMask = twNone;
    int Instance = 0;
    int MonthOfYear = 0;
    int DayOfMonth = 0;
    QDate PatternStartDate;
    QDate PatternEndDate;
    int Occurrences = 0;
    bool NoEndDate = false;
};

// The occurrence dates of a pattern, in the order they are computed; nothing is sorted or
// removed. The length of a series is set by its count alone (there is no time horizon).
class OccurrenceDates
{
public:
    // The most entries one series may write into the calendar.
    static constexpr int kLongestSeries = 100000;

    // `failure` receives the name of the calculation that failed ("CalcScheduleMonths()")
    // and why; the dates found before the failure are kept. A series that cannot be stored
    // (longer than kLongestSeries, or reaching past the dates the database keeps) gives no
    // dates, its reason in `failure` and `unstorable` true.
    static QList<QDate> calculate(const RecurrencePattern& pattern, bool doStart,
                                  int maxOccurrences, QString* failure = nullptr,
                                  bool* unstorable = nullptr);

    // The Instance-th day of the given kind in a month (Instance 5 is the last one); the zero
    // date (30 December 1899) when no such day can be built.
    static QDate GetDate(int instance, int mask, int month, int year);

    static QDate zeroDate() { return QDate(1899, 12, 30); }

    // The dates the database keeps: the years 100 to 9999.
    static bool isStorable(const QDate& date);

private:
    // The number of dates a shape will give, worked out before any is made.
    static qint64 seriesLength(const RecurrencePattern& pattern, bool doStart, qint64 count);
    static bool spanExceedsCalendar(const RecurrencePattern& pattern, qint64 count);
    static qint64 dailyCount(const RecurrencePattern& pattern, qint64 count);
    static qint64 weeklyCount(const RecurrencePattern& pattern, qint64 count);
    static QList<QDate> days(const RecurrencePattern& pattern, bool doStart, qint64 count);
    static QList<QDate> weeks(const RecurrencePattern& pattern, bool doStart, qint64 count);
    static QList<QDate> months(const RecurrencePattern& pattern, bool doStart, qint64 count,
                               QString* failure);
    static QList<QDate> years(const RecurrencePattern& pattern, bool doStart, qint64 count,
                              QString* failure);
};

} // namespace TW3Lib
