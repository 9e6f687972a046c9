/*
 * Turns date text, serial day numbers and interval codes into QDateTime values and back, and does
 * calendar arithmetic on them. The text readers and the serial conversion end in makeStamp, so the
 * stamps they build are in UTC; the readers report failure by returning false and write the output
 * stamp only on success. A small scanner reads the free literal forms, while the fixed-width
 * stored form is read by character position. Counting in hours, minutes and seconds goes through
 * one signed second count from the zero date, and counting in weeks goes through weekday. No state
 * is kept between calls.
 */
#include "JetDates.h"

#include <cmath>

namespace KvADO::JetDates {

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Accepts ASCII digits alone. QChar::isDigit would also pass other Unicode digits, for which
// subtracting '0' gives no digit value.
bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Reads exactly `count` digits at `position`.
bool fixedNumber(QStringView text, qsizetype position, int count, int& value)
{
    // Callers may ask for a field beyond the end of the text; this test makes that a plain failure
    // instead of an out-of-range read.
    if (position + count > text.size())
        return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text.at(position + i);
        if (!isDigit(c))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

// A small scanner over the literal forms.
class Scanner
{
public:
    // Keeps a view, not a copy, so the text must outlive the scanner. Copying a scanner is cheap
    // and gives an independent position for looking ahead.
    explicit Scanner(QStringView text) : m_text(text) {}

    void skipBlanks()
    {
        while (m_position < m_text.size() && m_text.at(m_position).isSpace())
            ++m_position;
    }
    bool atEnd() const { return m_position >= m_text.size(); }
    // At the end this yields a null QChar, so take() of a real character fails there without a
    // bounds check of its own.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_position); }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_position;
        return true;
    }
    // Up to `maximum` digits; the number of digits read goes to `digits`.
    bool number(int& value, int& digits, int maximum = 4)
    {
        value = 0;
        digits = 0;
        while (!atEnd() && isDigit(peek()) && digits < maximum) {
            value = value * 10 + (peek().unicode() - '0');
            ++m_position;
            ++digits;
        }
        // A further digit after the maximum makes the read fail: "123" with a maximum of 2 reads
        // 12, sees the 3 and returns false. The position is not restored on failure.
        return digits > 0 && (atEnd() || !isDigit(peek()));
    }
    bool word(QLatin1StringView expected)
    {
        // This is a prefix test without a word boundary, so a longer word must be tried before a
        // shorter one that begins it.
        const QStringView rest = m_text.mid(m_position);
        if (!rest.startsWith(expected, Qt::CaseInsensitive))
            return false;
        m_position += expected.size();
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_position = 0;
};

int fullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

bool parseTime(Scanner& scanner, QTime& time)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int digits = 0;
    // The hour may have one or two digits, but the minute needs exactly two: "2:30" passes and
    // "2:3" does not.
    if (!scanner.number(hour, digits, 2) || !scanner.take(QLatin1Char(':')) ||
        !scanner.number(minute, digits, 2) || digits != 2)
        return false;
    if (scanner.take(QLatin1Char(':')) && (!scanner.number(second, digits, 2) || digits != 2))
        return false;
    scanner.skipBlanks();
    // "AM" is tried before "A"; the other way round, "A" would match first and the leftover "M"
    // would fail the end test below.
    if (scanner.word(QLatin1StringView("AM")) || scanner.word(QLatin1StringView("A"))) {
        if (hour < 1 || hour > 12)
            return false;
        // On the 12-hour clock 12 AM is midnight, so 12:15 AM becomes 0:15. In the PM branch 12
        // stays 12 and 2 becomes 14.
        hour = hour == 12 ? 0 : hour;
    } else if (scanner.word(QLatin1StringView("PM")) || scanner.word(QLatin1StringView("P"))) {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour == 12 ? 12 : hour + 12;
    }
    scanner.skipBlanks();
    if (!scanner.atEnd())
        return false;
    time = QTime(hour, minute, second);
    // Hours above 23 and minutes or seconds above 59 are caught here, since the digit reads limit
    // only the length.
    return time.isValid();
}

// C++ division truncates toward zero, which would put second -1 and second 0 in the same hour.
// Rounding down gives hour -1 for -1 / 3600, so the boundary at the zero date is counted like the
// others.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    qint64 quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

// The time of day is added even before the zero date, so the count keeps rising with time, unlike
// toSerial. 29 December 1899 18:00 gives -86400 + 64800 = -21600.
qint64 secondsSinceZero(const QDateTime& stamp)
{
    return zeroDate().daysTo(stamp.date()) * kSecondsPerDay +
           stamp.time().msecsSinceStartOfDay() / 1000;
}

bool inRange(const QDateTime& stamp)
{
    return stamp.isValid() && stamp.date().year() >= 100 && stamp.date().year() <= 9999;
}

} // namespace

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

QDateTime makeStamp(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

bool parseStored(QStringView text, QDateTime& stamp)
{
    const qsizetype size = text.size();
    // Ten characters guarantee that the reads at positions 4 and 7 are in range. Blanks are not
    // trimmed, because the fields are found by position alone.
    if (size < 10)
        return false;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!fixedNumber(text, 0, 4, year) || text.at(4) != QLatin1Char('-') ||
        !fixedNumber(text, 5, 2, month) || text.at(7) != QLatin1Char('-') ||
        !fixedNumber(text, 8, 2, day))
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    if (size == 10) {
        stamp = makeStamp(date, QTime(0, 0));
        return true;
    }
    const QChar separator = text.at(10);
    if (separator != QLatin1Char(' ') && separator != QLatin1Char('T'))
        return false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (size < 16 || !fixedNumber(text, 11, 2, hour) || text.at(13) != QLatin1Char(':') ||
        !fixedNumber(text, 14, 2, minute))
        return false;
    // Past the minutes, at least ":SS" must follow in full, so lengths 17 and 18 are refused.
    if (size > 16) {
        if (size < 19 || text.at(16) != QLatin1Char(':') || !fixedNumber(text, 17, 2, second))
            return false;
        if (size > 19) {
            if (text.at(19) != QLatin1Char('.'))
                return false;
            for (qsizetype i = 20; i < size; ++i) {
                if (!isDigit(text.at(i)))
                    return false;
            }
        }
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return false;
    stamp = makeStamp(date, time);
    return true;
}

bool parseLiteral(QStringView text, QDateTime& stamp)
{
    Scanner scanner(text.trimmed());
    int first = 0;
    int firstDigits = 0;
    // A time alone: "14:30", "2:30 PM".
    {
        // Looks ahead on a copy, because parseTime must read the hour itself from the start. For
        // "2024-1-5" the two-digit read fails on the third digit, and the text goes on to the date
        // forms.
        Scanner probe = scanner;
        int value = 0;
        int digits = 0;
        if (probe.number(value, digits, 2) && probe.peek() == QLatin1Char(':')) {
            QTime time;
            if (!parseTime(scanner, time))
                return false;
            stamp = makeStamp(zeroDate(), time);
            return true;
        }
    }
    if (!scanner.number(first, firstDigits))
        return false;
    const QChar separator = scanner.peek();
    if (separator != QLatin1Char('/') && separator != QLatin1Char('-'))
        return false;
    scanner.take(separator);
    int second = 0;
    int secondDigits = 0;
    int third = 0;
    int thirdDigits = 0;
    // The second separator must equal the first, so "1/5-2024" is refused.
    if (!scanner.number(second, secondDigits, 2) || !scanner.take(separator) ||
        !scanner.number(third, thirdDigits))
        return false;
    QDate date;
    // Four leading digits mean year, month, day: "2024-1-5" is 5 January 2024. Otherwise the order
    // is month, day, year, so "1/5/24" is the same date.
    if (firstDigits == 4) {
        if (thirdDigits > 2)
            return false;
        date = QDate(first, second, third);
    } else {
        if (firstDigits > 2 || thirdDigits == 3)
            return false;
        date = QDate(fullYear(third, thirdDigits), first, second);
    }
    if (!date.isValid())
        return false;
    QTime time(0, 0);
    // Remembered before the blanks are skipped, since a time must be set apart from the date:
    // "1/5/2024 14:30" passes, but text joined directly to the year does not.
    const bool blank = !scanner.atEnd() && scanner.peek().isSpace();
    scanner.skipBlanks();
    if (!scanner.atEnd()) {
        if (!blank || !parseTime(scanner, time))
            return false;
    }
    stamp = makeStamp(date, time);
    return true;
}

bool parseAny(QStringView text, QDateTime& stamp)
{
    // A failed first attempt leaves the stamp untouched. Text with outer blanks or one-digit
    // months fails the stored form and still gets its chance as a literal.
    return parseStored(text, stamp) || parseLiteral(text, stamp);
}

QString storedText(const QDateTime& stamp)
{
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    char16_t text[19];
    // Fills from the right, so short values get leading zeros (7 in width 2 becomes "07"). Digits
    // beyond the width are dropped, so the year must fit in four. The stamp must be valid, as an
    // invalid QTime reports -1 for its parts.
    auto put = [&text](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            text[at + i] = char16_t(u'0' + value % 10);
            value /= 10;
        }
    };
    put(0, date.year(), 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, time.hour(), 2);
    text[13] = u':';
    put(14, time.minute(), 2);
    text[16] = u':';
    put(17, time.second(), 2);
    // The length is passed because the buffer has no terminator. QString copies the characters, so
    // the local array may go out of scope.
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

double toSerial(const QDateTime& stamp)
{
    // 29 December 1899 06:00 is day -1 with fraction 0.25 and gives -1.25, which is below the -1.0
    // of that day's midnight. Serials before the zero date therefore do not sort by time within a
    // day.
    const double days = static_cast<double>(zeroDate().daysTo(stamp.date()));
    const double fraction = stamp.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the zero date the fraction counts away from zero, as the serial dates did.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime fromSerial(double serial)
{
    // NaN and infinities must be turned away before the cast to an integer below.
    if (!std::isfinite(serial) || std::fabs(serial) > 3000000.0)
        return QDateTime();
    const double whole = std::trunc(serial);
    const double fraction = std::fabs(serial - whole);
    qint64 seconds = std::llround(fraction * kSecondsPerDay);
    qint64 days = static_cast<qint64>(whole);
    // Rounding to whole seconds can reach a full day: 1.999999 gives 86400 seconds, which becomes
    // day 2 at 0:00. QTime::addSecs wraps at midnight without telling the date, so the carry has
    // to be made here.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        days += serial < 0 ? -1 : 1;
    }
    return makeStamp(zeroDate().addDays(days), QTime(0, 0).addSecs(static_cast<int>(seconds)));
}

std::optional<Interval> parseInterval(QStringView text)
{
    // The whole text is compared, ignoring case and outer blanks, so "y" (day of year) and "yyyy"
    // (year) cannot be confused. Note "m" for month and "n" for minute.
    const QString lower = text.trimmed().toString().toLower();
    if (lower == QLatin1String("yyyy"))
        return Interval::Year;
    if (lower == QLatin1String("q"))
        return Interval::Quarter;
    if (lower == QLatin1String("m"))
        return Interval::Month;
    if (lower == QLatin1String("y"))
        return Interval::DayOfYear;
    if (lower == QLatin1String("d"))
        return Interval::Day;
    if (lower == QLatin1String("w"))
        return Interval::Weekday;
    if (lower == QLatin1String("ww"))
        return Interval::Week;
    if (lower == QLatin1String("h"))
        return Interval::Hour;
    if (lower == QLatin1String("n"))
        return Interval::Minute;
    if (lower == QLatin1String("s"))
        return Interval::Second;
    return std::nullopt;
}

QDateTime add(Interval interval, qint64 number, const QDateTime& stamp)
{
    // Beyond these the result leaves the years 100 to 9999 whatever the start.
    if (std::llabs(number) > 4000000000LL)
        return QDateTime();
    QDateTime result;
    switch (interval) {
    case Interval::Year:
        result = makeStamp(stamp.date().addYears(static_cast<int>(number)), stamp.time());
        break;
    case Interval::Quarter:
        result = makeStamp(stamp.date().addMonths(static_cast<int>(number * 3)), stamp.time());
        break;
    case Interval::Month:
        // QDate::addMonths falls back to the last day of a shorter month, so 31 January plus one
        // month is the end of February. Quarters and years share this clamping.
        result = makeStamp(stamp.date().addMonths(static_cast<int>(number)), stamp.time());
        break;
    case Interval::DayOfYear:
    case Interval::Day:
    // Weekday adds plain calendar days, exactly as Day does; weekends are not skipped.
    case Interval::Weekday:
        result = makeStamp(stamp.date().addDays(number), stamp.time());
        break;
    case Interval::Week:
        result = makeStamp(stamp.date().addDays(number * 7), stamp.time());
        break;
    case Interval::Hour:
        result = stamp.addSecs(number * 3600);
        break;
    case Interval::Minute:
        result = stamp.addSecs(number * 60);
        break;
    case Interval::Second:
        result = stamp.addSecs(number);
        break;
    }
    return inRange(result) ? result : QDateTime();
}

int weekday(const QDate& date, int firstDayOfWeek)
{
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        firstDayOfWeek = 1;
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and so into 1.
    const int sundayBased = date.dayOfWeek() % 7 + 1; // Sunday 1 … Saturday 7
    // Adding 7 keeps the remainder from going negative. With Monday (2) as first day, a Sunday
    // gives (1 - 2 + 7) % 7 + 1 = 7.
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

qint64 difference(Interval interval, const QDateTime& from, const QDateTime& to, int firstDayOfWeek)
{
    const QDate a = from.date();
    const QDate b = to.date();
    switch (interval) {
    case Interval::Year:
        return b.year() - a.year();
    case Interval::Quarter:
        // Numbers the quarters continuously across years: December 2023 is 8095 and January 2024
        // is 8096, a difference of 1 even if the dates are a day apart.
        return (b.year() * 4 + (b.month() - 1) / 3) - (a.year() * 4 + (a.month() - 1) / 3);
    case Interval::Month:
        return (b.year() * 12 + b.month()) - (a.year() * 12 + a.month());
    case Interval::DayOfYear:
    case Interval::Day:
        return a.daysTo(b);
    case Interval::Weekday:
        // Counts full seven-day spans and ignores firstDayOfWeek, while Week below counts week
        // starts crossed. From a Saturday to the next day, with weeks starting on Sunday, this
        // gives 0 and Week gives 1.
        return a.daysTo(b) / 7;
    case Interval::Week: {
        // Both dates move back to the first day of their own week, so the distance between them is
        // an exact multiple of 7.
        const QDate weekOfA = a.addDays(1 - weekday(a, firstDayOfWeek));
        const QDate weekOfB = b.addDays(1 - weekday(b, firstDayOfWeek));
        return weekOfA.daysTo(weekOfB) / 7;
    }
    case Interval::Hour:
        // Each end is rounded down before subtracting, so 10:59 to 11:01 counts one hour boundary.
        return floorDivide(secondsSinceZero(to), 3600) - floorDivide(secondsSinceZero(from), 3600);
    case Interval::Minute:
        return floorDivide(secondsSinceZero(to), 60) - floorDivide(secondsSinceZero(from), 60);
    case Interval::Second:
        return secondsSinceZero(to) - secondsSinceZero(from);
    }
    return 0;
}

qint64 part(Interval interval, const QDateTime& stamp, int firstDayOfWeek)
{
    const QDate date = stamp.date();
    switch (interval) {
    case Interval::Year:
        return date.year();
    case Interval::Quarter:
        return (date.month() - 1) / 3 + 1;
    case Interval::Month:
        return date.month();
    case Interval::DayOfYear:
        return date.dayOfYear();
    case Interval::Day:
        return date.day();
    case Interval::Weekday:
        return weekday(date, firstDayOfWeek);
    case Interval::Week: {
        // Week 1 is the week of 1 January.
        const QDate january = QDate(date.year(), 1, 1);
        // The offset is the number of days of the first week that fall before 1 January. In 2024
        // that day is a Monday, so with Sunday first the offset is 1: 6 January gives (5 + 1) / 7
        // + 1 = 1 and 7 January gives 2.
        const int offset = weekday(january, firstDayOfWeek) - 1;
        return (date.dayOfYear() - 1 + offset) / 7 + 1;
    }
    case Interval::Hour:
        return stamp.time().hour();
    case Interval::Minute:
        return stamp.time().minute();
    case Interval::Second:
        return stamp.time().second();
    }
    return 0;
}

QDate dateSerial(qint64 year, qint64 month, qint64 day)
{
    if (year >= 0 && year < 100)
        year = year < 30 ? 2000 + year : 1900 + year;
    // These limits are tested before the casts to int, so the narrowing cannot lose digits.
    if (year < 100 || year > 9999 || std::llabs(month) > 120000 || std::llabs(day) > 4000000)
        return QDate();
    // Starting from 1 January keeps addMonths from clamping the day. Month 14 of 2024 with day 1
    // is 1 February 2025, and month 3 with day 0 is 29 February 2024.
    const QDate date =
        QDate(static_cast<int>(year), 1, 1).addMonths(static_cast<int>(month - 1)).addDays(day - 1);
    // Only the final date has to lie in range; month 13 of 9999 with day 0 passes through year
    // 10000 and comes back to 31 December 9999.
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return QDate();
    return date;
}

} // namespace KvADO::JetDates
