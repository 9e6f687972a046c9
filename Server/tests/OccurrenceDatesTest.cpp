/*
 * Pins the dates that OccurrenceDates computes for each kind of recurrence: daily, weekly,
 * monthly, yearly and by position in a month. Most tests fill a RecurrencePattern through pattern,
 * change the fields that matter and compare the list returned by run with dates worked out by
 * hand. A pattern object is often reused within a test, so a field set for one case still holds in
 * the next unless it is reset. The last test calls calculate directly to check its two outputs for
 * a series that is refused.
 */
#include "OccurrenceDates.h"

#include <gtest/gtest.h>

using namespace TW3Lib;

namespace {

QDate d(int year, int month, int day)
{
    return QDate(year, month, day);
}

// Only the type and the start are set; the other fields keep the defaults of RecurrencePattern,
// and each test fills in what its kind needs.
RecurrencePattern pattern(int type, const QDate& start)
{
    RecurrencePattern result;
    result.RecurrenceType = type;
    result.PatternStartDate = start;
    return result;
}

// The defaults include the start date and pass a limit of 30 for patterns without an end.
QList<QDate> run(const RecurrencePattern& p, bool doStart = true, int maxOccurrences = 30)
{
    return OccurrenceDates::calculate(p, doStart, maxOccurrences);
}

} // namespace

TEST(OccurrenceDates, DailyPatterns)
{
    RecurrencePattern every3 = pattern(twRecursDaily, d(2007, 1, 1));
    every3.Interval = 3;
    // Nine days at a step of 3 give three steps, and with the start date four dates. The end date
    // itself is included when a step lands on it.
    every3.PatternEndDate = d(2007, 1, 10);
    EXPECT_EQ(run(every3),
              (QList<QDate>{d(2007, 1, 1), d(2007, 1, 4), d(2007, 1, 7), d(2007, 1, 10)}));

    RecurrencePattern every4 = pattern(twRecursDaily, d(2007, 1, 1));
    every4.Interval = 4;
    every4.PatternEndDate = d(2007, 1, 11); // 10 / 4 = 2.5 rounds to 2
    EXPECT_EQ(run(every4), (QList<QDate>{d(2007, 1, 1), d(2007, 1, 5), d(2007, 1, 9)}));

    // 5 January 2007 is a Friday, so the second date jumps over the weekend to Monday the 8th.
    RecurrencePattern weekdays = pattern(twRecursDaily, d(2007, 1, 5));
    weekdays.DayofWeekMask = twWeekday;
    weekdays.Occurrences = 5;
    EXPECT_EQ(run(weekdays), (QList<QDate>{d(2007, 1, 5), d(2007, 1, 8), d(2007, 1, 9),
                                           d(2007, 1, 10), d(2007, 1, 11)}));

    // A weekday series that ends by a date runs to that date.
    weekdays.Occurrences = 0;
    weekdays.PatternEndDate = d(2007, 1, 9);
    EXPECT_EQ(run(weekdays), (QList<QDate>{d(2007, 1, 5), d(2007, 1, 8), d(2007, 1, 9)}));
}

TEST(OccurrenceDates, WeeklyWindowsBeginOnTheStartDate)
{
    RecurrencePattern weekly = pattern(twRecursWeekly, d(2007, 1, 3));
    weekly.Interval = 1;
    weekly.DayofWeekMask = twMonday | twWednesday;
    // For a weekly pattern this counts windows of seven days, not dates. The windows run from 3 to
    // 9 and from 10 to 16 January, with a Wednesday and a Monday in each, so two occurrences give
    // four dates.
    weekly.Occurrences = 2;
    EXPECT_EQ(run(weekly),
              (QList<QDate>{d(2007, 1, 3), d(2007, 1, 8), d(2007, 1, 10), d(2007, 1, 15)}));

    weekly.Occurrences = 0;
    // The 21 days to the end date make three further windows, four in all with two dates each. The
    // last window opens on 24 January and is completed, so its Monday, the 29th, comes after the
    // end date.
    weekly.PatternEndDate = d(2007, 1, 24);
    EXPECT_EQ(run(weekly).size(), 8);
    EXPECT_EQ(run(weekly).last(), d(2007, 1, 29));

    weekly.Interval = 0; // taken as every week instead of dividing by zero
    EXPECT_EQ(run(weekly).size(), 8);
}

TEST(OccurrenceDates, MonthlyPatterns)
{
    RecurrencePattern monthly = pattern(twRecursMonthly, d(2007, 1, 20));
    monthly.Interval = 1;
    monthly.DayOfMonth = 10;
    monthly.Occurrences = 3;
    // The start date comes first, whatever the day of month. Day 10 lies before the start day 20,
    // so the series goes on in the next month.
    EXPECT_EQ(run(monthly), (QList<QDate>{d(2007, 1, 20), d(2007, 2, 10), d(2007, 3, 10)}));

    monthly.PatternStartDate = d(2007, 1, 5);
    monthly.DayOfMonth = 20;
    // Day 20 lies after the start day 5, and here the first date after the start is two months on,
    // in March.
    EXPECT_EQ(run(monthly), (QList<QDate>{d(2007, 1, 5), d(2007, 3, 20), d(2007, 4, 20)}));

    // Day 31 falls on the last day of a shorter month and on the 31st again after it.
    monthly.PatternStartDate = d(2007, 1, 31);
    // The day of month applies to each month afresh. Stepping from the previous date instead would
    // stay on the 28th once February had been passed.
    monthly.DayOfMonth = 31;
    monthly.Occurrences = 4;
    EXPECT_EQ(run(monthly),
              (QList<QDate>{d(2007, 1, 31), d(2007, 2, 28), d(2007, 3, 31), d(2007, 4, 30)}));
    monthly.PatternStartDate = d(2030, 1, 31);
    monthly.Occurrences = 30;
    const QList<QDate> dates = run(monthly);
    for (int i = 1; i < dates.size(); ++i) {
        // Months are added to the first of the month, which exists in every month, so the expected
        // month is not shifted. The 30 dates reach June 2032 and so include a 29 February.
        const QDate month = d(2030, 1, 1).addMonths(i);
        EXPECT_EQ(dates.at(i), d(month.year(), month.month(), month.daysInMonth())) << i;
    }

    // Day 31 from 15 March: the base month April has 30 days, so the series still exists.
    monthly.PatternStartDate = d(2007, 3, 15);
    monthly.Occurrences = 3;
    EXPECT_EQ(run(monthly), (QList<QDate>{d(2007, 3, 15), d(2007, 5, 31), d(2007, 6, 30)}));

    RecurrencePattern nth = pattern(twRecursMonthNth, d(2007, 1, 20));
    nth.Interval = 1;
    nth.Instance = 2;
    nth.DayofWeekMask = twTuesday;
    nth.Occurrences = 2;
    // For a pattern by position the start date supplies only the month to begin in: 9 January is
    // the second Tuesday and is listed although the series starts on the 20th.
    EXPECT_EQ(run(nth), (QList<QDate>{d(2007, 1, 9), d(2007, 2, 13)}));
}

TEST(OccurrenceDates, YearlyPatterns)
{
    RecurrencePattern yearly = pattern(twRecursYearly, d(2008, 2, 29));
    yearly.Occurrences = 3;
    EXPECT_EQ(run(yearly), (QList<QDate>{d(2008, 2, 29), d(2009, 2, 28), d(2010, 2, 28)}));
    // Every leap year has its 29 February again.
    yearly.PatternStartDate = d(2032, 2, 29);
    // Nine years from 2032 to 2040 hold three leap years, at positions 0, 4 and 8.
    yearly.Occurrences = 9;
    const QList<QDate> dates = run(yearly);
    ASSERT_EQ(dates.size(), 9);
    for (int i = 0; i < dates.size(); ++i)
        EXPECT_EQ(dates.at(i), d(2032 + i, 2, i % 4 == 0 ? 29 : 28)) << i;

    RecurrencePattern nth = pattern(twRecursYearNth, d(2007, 6, 1));
    // Instance 5 means the last one. November 2007 has a fifth Friday, the 30th; November 2008 has
    // only four, so its date is the 28th.
    nth.Instance = 5;
    nth.DayofWeekMask = twFriday;
    nth.MonthOfYear = 11;
    nth.Occurrences = 2;
    EXPECT_EQ(run(nth), (QList<QDate>{d(2007, 11, 30), d(2008, 11, 28)}));
}

TEST(OccurrenceDates, SeriesLengths)
{
    const struct
    {
        int type;
        // Leaving out the start shortens daily and monthly series by one, but not a series by
        // position, which does not list the start separately.
        bool doStart;
        int expected;
    } cases[] = {
        {twRecursDaily, true, 30},    {twRecursDaily, false, 29}, {twRecursMonthly, true, 30},
        {twRecursMonthly, false, 29}, {twRecursYearly, true, 30}, {twRecursMonthNth, false, 30},
        {twRecursYearNth, true, 30},
    };
    for (const auto& c : cases) {
        RecurrencePattern p = pattern(c.type, d(2007, 1, 1));
        p.Interval = 1;
        p.DayOfMonth = 1;
        p.Instance = 1;
        // A daily series steps by Interval when no weekdays are masked, so its mask must be empty
        // here.
        p.DayofWeekMask = c.type == twRecursDaily ? twNone : twMonday;
        p.MonthOfYear = 3;
        p.NoEndDate = true;
        // A limit of 0 passed with NoEndDate still gives the usual 30 dates.
        EXPECT_EQ(run(p, c.doStart, 0).size(), c.expected) << c.type << c.doStart;
    }
    // Ending by a date: only the start for monthly and yearly, one date by position.
    RecurrencePattern byDate = pattern(twRecursMonthly, d(2007, 1, 1));
    byDate.Interval = 1;
    byDate.DayOfMonth = 5;
    byDate.PatternEndDate = d(2007, 6, 1);
    EXPECT_EQ(run(byDate), QList<QDate>{d(2007, 1, 1)});
}

TEST(OccurrenceDates, GetDateUsesTheRealLengthOfFebruary)
{
    EXPECT_EQ(OccurrenceDates::GetDate(5, twDay, 2, 2008), d(2008, 2, 29));
    // 2100 can be divided by 4 but is no leap year, so the last day is the 28th.
    EXPECT_EQ(OccurrenceDates::GetDate(5, twDay, 2, 2100), d(2100, 2, 28));
    EXPECT_EQ(OccurrenceDates::GetDate(5, twWeekendday, 2, 2008), d(2008, 2, 23));
    EXPECT_EQ(OccurrenceDates::GetDate(5, twFriday, 2, 2008), d(2008, 2, 29));
    EXPECT_EQ(OccurrenceDates::GetDate(1, twWeekday, 2, 2007), d(2007, 2, 5));
    EXPECT_EQ(OccurrenceDates::GetDate(1, twWeekendday, 2, 2007), d(2007, 2, 3));
    // A month or an instance out of range gives zeroDate, not the nearest valid date.
    EXPECT_EQ(OccurrenceDates::GetDate(1, twDay, 13, 2007), OccurrenceDates::zeroDate());
    EXPECT_EQ(OccurrenceDates::GetDate(6, twMonday, 1, 2007), OccurrenceDates::zeroDate());
}

// Counts beyond 16 bits give every date; a series too long to store, or reaching past the
// dates the database keeps, gives none and says why.
TEST(OccurrenceDates, LongSeriesAreWholeOrRefused)
{
    RecurrencePattern daily = pattern(twRecursDaily, d(2030, 1, 1));
    daily.Interval = 1;
    const struct
    {
        // A case ends either by count or by date: occurrences is 0 where endsBy is set. The length
        // of the dated case is the distance in days plus one, as both ends belong to the series.
        int occurrences;
        QDate endsBy;
        qsizetype expected;
    } cases[] = {
        {36525, {}, 36525},
        {70000, {}, 70000},
        {0, d(2129, 12, 31), d(2030, 1, 1).daysTo(d(2129, 12, 31)) + 1},
        {OccurrenceDates::kLongestSeries, {}, OccurrenceDates::kLongestSeries},
        {OccurrenceDates::kLongestSeries + 1, {}, 0},
        {2147483647, {}, 0},
    };
    for (const auto& c : cases) {
        daily.Occurrences = c.occurrences;
        daily.PatternEndDate = c.endsBy;
        QString failure;
        bool unstorable = false;
        const QList<QDate> dates =
            OccurrenceDates::calculate(daily, true, 30, &failure, &unstorable);
        EXPECT_EQ(dates.size(), c.expected) << c.occurrences;
        // The outputs go together: a refused series is empty, sets the flag and carries a text,
        // while a computed one leaves the text empty and the flag false.
        EXPECT_EQ(unstorable, c.expected == 0) << c.occurrences;
        EXPECT_EQ(failure.isEmpty(), c.expected != 0) << failure.toStdString();
        if (!dates.isEmpty()) {
            EXPECT_EQ(dates.last(), d(2030, 1, 1).addDays(c.expected - 1));
        }
    }

    RecurrencePattern lateDaily = pattern(twRecursDaily, d(9999, 12, 25));
    lateDaily.Interval = 1;
    lateDaily.Occurrences = 7;
    // Seven days from 25 December end exactly on the last date allowed. An eighth would fall in
    // the year 10000, and then the whole series is refused, not cut short.
    EXPECT_EQ(run(lateDaily).last(), d(9999, 12, 31));
    lateDaily.Occurrences = 8;
    bool unstorable = false;
    EXPECT_TRUE(OccurrenceDates::calculate(lateDaily, true, 30, nullptr, &unstorable).isEmpty());
    EXPECT_TRUE(unstorable);

    RecurrencePattern lateStart = pattern(twRecursMonthly, d(10000, 1, 1));
    lateStart.Interval = 1;
    lateStart.DayOfMonth = 1;
    lateStart.Occurrences = 1;
    EXPECT_TRUE(OccurrenceDates::calculate(lateStart, true, 30, nullptr, &unstorable).isEmpty());
    EXPECT_TRUE(unstorable);

    RecurrencePattern weekly = pattern(twRecursWeekly, d(2030, 1, 1));
    weekly.Interval = 1;
    weekly.DayofWeekMask = twDay;
    // The limit must apply to the dates, not to the windows: a count of 14,286 alone is far below
    // the 70,000 that the daily case accepts.
    weekly.Occurrences = 14286; // 14,286 windows of 7 days: 100,002 dates
    EXPECT_TRUE(OccurrenceDates::calculate(weekly, true, 30, nullptr, &unstorable).isEmpty());
    EXPECT_TRUE(unstorable);
}
