#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// Dates as the Jet functions and date literals see them. Internal to the library: the stored
// form is "YYYY-MM-DD HH:MM:SS" text; arithmetic runs on UTC-specified values so that no
// daylight-saving gap shifts a wall-clock time.
namespace KvADO::JetDates {

// 30 December 1899, day 0 of the serial dates and the date of a time without a date.
QDate zeroDate();

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM", "YYYY-MM-DD HH:MM:SS" (blank or "T" between date and
// time; fractions of a second are read and dropped).
bool parseStored(QStringView text, QDateTime& stamp);
// The content of a Jet date literal: "m/d/yyyy", "m/d/yy", "m-d-yyyy", "yyyy-m-d" or
// "yyyy/m/d", each with an optional time "H:nn[:ss]" and an optional "AM"/"PM"; a time alone
// falls on the zero date. Two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
bool parseLiteral(QStringView text, QDateTime& stamp);
// The stored form first, then the literal form.
bool parseAny(QStringView text, QDateTime& stamp);

QString storedText(const QDateTime& stamp);
QDateTime makeStamp(const QDate& date, const QTime& time);

// Serial dates: days since the zero date, the time as the fraction.
double toSerial(const QDateTime& stamp);
QDateTime fromSerial(double serial);

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };
std::optional<Interval> parseInterval(QStringView text);

// DateAdd: invalid when the result leaves the years 100 to 9999.
QDateTime add(Interval interval, qint64 number, const QDateTime& stamp);
// DateDiff: the number of interval boundaries between the two stamps.
qint64 difference(Interval interval, const QDateTime& from, const QDateTime& to,
                  int firstDayOfWeek);
// DatePart.
qint64 part(Interval interval, const QDateTime& stamp, int firstDayOfWeek);
// DateSerial: months and days outside their range carry into the next unit.
QDate dateSerial(qint64 year, qint64 month, qint64 day);

// Weekday 1 to 7 counted from firstDayOfWeek (1 = Sunday … 7 = Saturday; 0 counts as Sunday).
int weekday(const QDate& date, int firstDayOfWeek);

} // namespace KvADO::JetDates
