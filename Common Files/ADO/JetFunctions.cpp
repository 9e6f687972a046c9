// The Jet functions, the collation "JET", the Unicode LIKE and the word search, registered on
// every connection.
#include "JetSql.h"

#include "JetDates.h"
#include "JetFormat.h"
#include "KvError.h"
#include "Variant.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace KvADO {

namespace {

// The two texts below reach the caller as SQLite error messages. The first stands for a value that
// cannot be read as the number or date asked for, the second for arguments that are readable but
// not accepted, such as a negative count for Left.
const char* const kTypeMismatch = "Data type mismatch in criteria expression.";
const char* const kInvalidCall = "Invalid procedure call or argument";

// ---- reading and writing values ---------------------------------------------------------

QString textOf(sqlite3_value* value)
{
    // Doubles are written by Vb::numberText, as in concatenate, so a number reads the same in each
    // text function. Null falls into the default branch and gives an empty string, so a caller
    // that must tell Null from empty text has to test isNull first.
    switch (sqlite3_value_type(value)) {
    case SQLITE_FLOAT:
        return Vb::numberText(sqlite3_value_double(value));
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(value));
    default: {
        // The text is fetched before its length because sqlite3_value_text may convert the value
        // to UTF-8, and the byte count has to belong to the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QString::fromUtf8(text, sqlite3_value_bytes(value));
    }
    }
}

// Keeps the storage type, so the conversions see an integer, a double or a text as it was stored.
// Null becomes an invalid QVariant, the form in which JetFormat::format expects it.
QVariant variantOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    default:
        return QVariant(textOf(value));
    }
}

bool isNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

void resultText(sqlite3_context* context, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which is needed because the
    // byte array is destroyed when this function returns.
    sqlite3_result_text(context, bytes.constData(), static_cast<int>(bytes.size()),
                        SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* context, double number)
{
    // Whole numbers go out as integers, so 3.0 is shown as 3 while 2.5 stays a double. The limit
    // lies just below 2^53 (about 9.007e15), up to which a double holds whole numbers exactly, so
    // the cast loses nothing.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(number));
    else
        sqlite3_result_double(context, number);
}

void resultVariant(sqlite3_context* context, const QVariant& value)
{
    // Only an invalid variant becomes Null; an empty text stays a text. A valid value is handed
    // out as text even when it looks like a number.
    if (!value.isValid())
        sqlite3_result_null(context);
    else
        resultText(context, value.toString());
}

// A number from any value: numbers as they are, text by the conversion rules.
bool numberOf(sqlite3_context* context, sqlite3_value* value, double& number)
{
    // When this returns false the SQLite error is already set, so the caller must return without
    // writing a result. Callers rule out Null beforehand, since Null would otherwise be converted
    // as an empty text.
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        number = sqlite3_value_double(value);
        return true;
    default:
        try {
            number = Vb::CDbl(textOf(value));
            return true;
        } catch (const KvError&) {
            sqlite3_result_error(context, kTypeMismatch, -1);
            return false;
        }
    }
}

bool integerOf(sqlite3_context* context, sqlite3_value* value, qint64& integer)
{
    double number = 0.0;
    if (!numberOf(context, value, number))
        return false;
    // The range is tested before the cast because converting a double that does not fit into a
    // qint64 is undefined in C++.
    if (std::fabs(number) > 9.0e15) {
        sqlite3_result_error(context, kInvalidCall, -1);
        return false;
    }
    // Fractions are accepted and rounded to the nearest whole number, ties going to the even one:
    // 2.5 gives 2 and 3.5 gives 4. A text such as '3' works too, because numberOf has converted
    // it.
    integer = static_cast<qint64>(Vb::roundHalfEven(number));
    return true;
}

// Dates: the stored text, a literal-style text or a serial number.
bool dateOf(sqlite3_context* context, sqlite3_value* value, QDateTime& stamp)
{
    // As with numberOf, false means the error is already set. Callers test for Null first.
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        stamp = JetDates::fromSerial(sqlite3_value_double(value));
        break;
    default: {
        const QString text = textOf(value);
        // A text that cannot be parsed resets the stamp, so the one validity test below covers
        // both failed texts and serial numbers that give no valid date.
        if (!JetDates::parseAny(text, stamp))
            stamp = QDateTime();
        break;
    }
    }
    if (!stamp.isValid()) {
        sqlite3_result_error(context, kTypeMismatch, -1);
        return false;
    }
    return true;
}

// Looks at the first `count` values, which may be fewer than the call received: dateDiff and
// datePart leave out the optional first day of the week, so that a Null there means the default
// and does not make the result Null.
bool anyNull(int count, sqlite3_value** values)
{
    for (int i = 0; i < count; ++i) {
        if (isNull(values[i]))
            return true;
    }
    return false;
}

// ---- text -------------------------------------------------------------------------------

// a & b & …: Null when every operand is Null, otherwise the texts with Null as empty text.
void concatenate(sqlite3_context* context, int count, sqlite3_value** values)
{
    QByteArray bytes;
    // Tells "nothing but Null" from "empty": Null & 'a' gives 'a', '' & Null gives '', and Null &
    // Null gives Null. The byte array alone could not separate the last two.
    bool allNull = true;
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_value_type(values[i])) {
        case SQLITE_NULL:
            break;
        case SQLITE_FLOAT:
            allNull = false;
            // Doubles take the same route as in textOf; the other types are appended as the UTF-8
            // SQLite already holds, without a detour through QString.
            bytes += Vb::numberText(sqlite3_value_double(values[i])).toUtf8();
            break;
        default:
            allNull = false;
            bytes.append(reinterpret_cast<const char*>(sqlite3_value_text(values[i])),
                         sqlite3_value_bytes(values[i]));
            break;
        }
    }
    if (allNull)
        sqlite3_result_null(context);
    else
        sqlite3_result_text(context, bytes.constData(), static_cast<int>(bytes.size()),
                            SQLITE_TRANSIENT);
}

// Nz(value) gives empty text for Null; Nz(value, other) gives other.
void nz(sqlite3_context* context, int count, sqlite3_value** values)
{
    // sqlite3_result_value passes the argument on with its type, so a number that is not Null
    // stays a number.
    if (!isNull(values[0]))
        sqlite3_result_value(context, values[0]);
    else if (count > 1)
        sqlite3_result_value(context, values[1]);
    else
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
}

// Qt maps the case of letters beyond ASCII as well, which SQLite's built-in upper() leaves alone
// unless it is built with ICU.
void upperCase(sqlite3_context* context, int, sqlite3_value** values)
{
    if (isNull(values[0]))
        sqlite3_result_null(context);
    else
        resultText(context, textOf(values[0]).toUpper());
}

void lowerCase(sqlite3_context* context, int, sqlite3_value** values)
{
    if (isNull(values[0]))
        sqlite3_result_null(context);
    else
        resultText(context, textOf(values[0]).toLower());
}

void length(sqlite3_context* context, int, sqlite3_value** values)
{
    // The length is counted in UTF-16 units, as QString stores them, so a character beyond U+FFFF
    // counts as two. Left, Right, Mid and InStr count in the same units and agree with it.
    if (isNull(values[0]))
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, textOf(values[0]).size());
}

void left(sqlite3_context* context, int, sqlite3_value** values)
{
    qint64 count = 0;
    // There is no final else: when integerOf fails it has already reported the error. A count
    // longer than the text gives the whole text.
    if (anyNull(2, values)) {
        sqlite3_result_null(context);
    } else if (integerOf(context, values[1], count)) {
        if (count < 0)
            sqlite3_result_error(context, kInvalidCall, -1);
        else
            resultText(context, textOf(values[0]).left(count));
    }
}

void right(sqlite3_context* context, int, sqlite3_value** values)
{
    qint64 count = 0;
    if (anyNull(2, values)) {
        sqlite3_result_null(context);
    } else if (integerOf(context, values[1], count)) {
        if (count < 0)
            sqlite3_result_error(context, kInvalidCall, -1);
        else
            resultText(context, textOf(values[0]).right(count));
    }
}

void mid(sqlite3_context* context, int count, sqlite3_value** values)
{
    qint64 start = 0;
    // QString::mid reads a length of -1 as "up to the end", which serves the call with two
    // arguments. A negative length written by the caller is refused below, hence the test of
    // `count` there.
    qint64 length = -1;
    if (anyNull(count, values)) {
        sqlite3_result_null(context);
        return;
    }
    if (!integerOf(context, values[1], start))
        return;
    if (count > 2 && !integerOf(context, values[2], length))
        return;
    if (start < 1 || (count > 2 && length < 0)) {
        sqlite3_result_error(context, kInvalidCall, -1);
        return;
    }
    // Positions count from 1 in the call and from 0 in QString: Mid('abcdef', 3, 2) becomes mid(2,
    // 2) and gives "cd". A start behind the end gives an empty text.
    resultText(context, textOf(values[0]).mid(start - 1, length));
}

// InStr([start,] text, sought[, compare]): 1-based position, 0 when absent; compare 0 is
// binary, anything else (and the default) without regard to case.
void inString(sqlite3_context* context, int count, sqlite3_value** values)
{
    qint64 start = 1;
    int first = 0;
    // With three arguments the first is the start position, so a compare mode can be given only
    // together with a start. `first` is the index of the text to search; the sought text follows
    // it.
    if (count >= 3) {
        if (isNull(values[0])) {
            sqlite3_result_error(context, kInvalidCall, -1);
            return;
        }
        if (!integerOf(context, values[0], start))
            return;
        if (start < 1) {
            sqlite3_result_error(context, kInvalidCall, -1);
            return;
        }
        first = 1;
    }
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    if (count == 4) {
        // A Null compare mode keeps the default of 1 and so ignores case.
        qint64 compare = 1;
        if (!isNull(values[3]) && !integerOf(context, values[3], compare))
            return;
        if (compare == 0)
            sensitivity = Qt::CaseSensitive;
    }
    if (isNull(values[first]) || isNull(values[first + 1])) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(values[first]);
    const QString sought = textOf(values[first + 1]);
    // An empty text gives 0 even when the sought text is empty too. In a text that is not empty,
    // an empty sought text is found at the start position.
    if (text.isEmpty() || start > text.size()) {
        sqlite3_result_int(context, 0);
        return;
    }
    // indexOf counts from 0 and gives -1 for "not found", so adding 1 yields both the position and
    // the 0. InStr(3, 'abcabc', 'B') searches from index 2, finds index 4 and returns 5.
    sqlite3_result_int64(context, text.indexOf(sought, start - 1, sensitivity) + 1);
}

void val(sqlite3_context* context, int, sqlite3_value** values)
{
    switch (sqlite3_value_type(values[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_value(context, values[0]);
        break;
    default:
        // Text is read by Vb::Val, and a whole result goes out as an integer through resultNumber.
        resultNumber(context, Vb::Val(textOf(values[0])));
        break;
    }
}

void format(sqlite3_context* context, int count, sqlite3_value** values)
{
    // A missing or Null pattern is passed on as an empty one. A Null value is passed on as well
    // and not answered here, because a pattern's fourth section may supply a text for it.
    const QString pattern = count > 1 && !isNull(values[1]) ? textOf(values[1]) : QString();
    resultVariant(context, JetFormat::format(variantOf(values[0]), pattern));
}

// ---- conversions ------------------------------------------------------------------------

template <typename Convert>
void convert(sqlite3_context* context, sqlite3_value* value, Convert conversion)
{
    if (isNull(value)) {
        sqlite3_result_null(context);
        return;
    }
    // The conversion writes the result itself, and does so after the Vb function has returned, so
    // when that function throws no result has been set yet. The exception has to be caught here,
    // as it must not travel through SQLite's C code.
    try {
        conversion(variantOf(value));
    } catch (const KvError& error) {
        // Error 13 is reported with the same wording as in numberOf and dateOf; other errors keep
        // their own description.
        const QByteArray text =
            error.number() == 13 ? QByteArray(kTypeMismatch) : error.description().toUtf8();
        sqlite3_result_error(context, text.constData(), static_cast<int>(text.size()));
    }
}

void toText(sqlite3_context* context, int, sqlite3_value** values)
{
    convert(context, values[0],
            [context](const QVariant& value) { resultText(context, Vb::CStr(value)); });
}

void toLong(sqlite3_context* context, int, sqlite3_value** values)
{
    convert(context, values[0],
            [context](const QVariant& value) { sqlite3_result_int(context, Vb::CLng(value)); });
}

void toInteger(sqlite3_context* context, int, sqlite3_value** values)
{
    convert(context, values[0],
            [context](const QVariant& value) { sqlite3_result_int(context, Vb::CInt(value)); });
}

void toDouble(sqlite3_context* context, int, sqlite3_value** values)
{
    convert(context, values[0],
            [context](const QVariant& value) { sqlite3_result_double(context, Vb::CDbl(value)); });
}

// Booleans are stored as 0 and 1.
void toBoolean(sqlite3_context* context, int, sqlite3_value** values)
{
    convert(context, values[0], [context](const QVariant& value) {
        sqlite3_result_int(context, Vb::CBool(value) ? 1 : 0);
    });
}

// Int(): the next whole number down.
void wholePart(sqlite3_context* context, int, sqlite3_value** values)
{
    // An integer is its own whole part and is returned untouched, because a detour through double
    // would change large values.
    if (sqlite3_value_type(values[0]) == SQLITE_INTEGER) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    // Rounds towards minus infinity: 2.5 gives 2 and -2.5 gives -3.
    convert(context, values[0], [context](const QVariant& value) {
        resultNumber(context, std::floor(Vb::CDbl(value)));
    });
}

// Round(number[, places]) rounds half to even.
void roundNumber(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (anyNull(count, values)) {
        sqlite3_result_null(context);
        return;
    }
    qint64 places = 0;
    if (count > 1 && !integerOf(context, values[1], places))
        return;
    if (places < 0 || places > 15) {
        sqlite3_result_error(context, kInvalidCall, -1);
        return;
    }
    // With no negative places allowed, rounding cannot change an integer, so it is returned
    // exactly. The arguments after the first have been checked by then, so a wrong number of
    // places is still reported.
    if (sqlite3_value_type(values[0]) == SQLITE_INTEGER) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    double number = 0.0;
    if (!numberOf(context, values[0], number))
        return;
    const double scale = std::pow(10.0, static_cast<double>(places));
    const double scaled = number * scale;
    // Using floor and not truncation keeps the fraction between 0 and 1 for negative numbers too:
    // -2.5 gives -3 below and a fraction of 0.5.
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    // A tie read through binary noise (0.125 * 100 = 12.499999…) still counts as a tie.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double rounded = 0.0;
    // On a tie the even neighbour wins. Round(2.345, 2) scales to about 234.5, below is 234 and
    // even, so the result is 2.34; Round(3.5) has 3 below, which is odd, and gives 4.
    if (std::fabs(fraction - 0.5) <= tolerance)
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    else
        rounded = std::round(scaled);
    const double result = rounded / scale;
    // A text rounded to no places comes back as an integer when it is whole, while a stored double
    // stays a double: Round('2.6') gives 3 and Round(2.6) gives 3.0.
    if (sqlite3_value_type(values[0]) == SQLITE_TEXT && places == 0)
        resultNumber(context, result);
    else
        sqlite3_result_double(context, result);
}

void isNullFunction(sqlite3_context* context, int, sqlite3_value** values)
{
    sqlite3_result_int(context, isNull(values[0]) ? 1 : 0);
}

// ---- dates ------------------------------------------------------------------------------

void resultDate(sqlite3_context* context, const QDateTime& stamp)
{
    // An invalid stamp is how a failed date calculation arrives here, so DateAdd and DateSerial
    // leave the reporting of such results to this function.
    if (!stamp.isValid())
        sqlite3_result_error(context, kInvalidCall, -1);
    else
        resultText(context, JetDates::storedText(stamp));
}

// Each interval used in kFunctions instantiates a function of its own, which gives Year, Month and
// the others the plain signature SQLite calls. The first day of the week is fixed at 1, as none of
// these parts is counted in weeks.
template <JetDates::Interval interval>
void datePiece(sqlite3_context* context, int, sqlite3_value** values)
{
    QDateTime stamp;
    if (isNull(values[0]))
        sqlite3_result_null(context);
    else if (dateOf(context, values[0], stamp))
        sqlite3_result_int64(context, JetDates::part(interval, stamp, 1));
}

QDateTime localNow()
{
    // The clock is read once, so date and time belong to the same moment even around midnight. The
    // time is rebuilt from hour, minute and second to drop the milliseconds.
    const QDateTime now = QDateTime::currentDateTime();
    return JetDates::makeStamp(now.date(),
                               QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

void now(sqlite3_context* context, int, sqlite3_value**)
{
    resultDate(context, localNow());
}

void today(sqlite3_context* context, int, sqlite3_value**)
{
    resultDate(context, JetDates::makeStamp(localNow().date(), QTime(0, 0)));
}

void timeOfDay(sqlite3_context* context, int, sqlite3_value**)
{
    // A time without a date is stored as that time on JetDates::zeroDate().
    resultDate(context, JetDates::makeStamp(JetDates::zeroDate(), localNow().time()));
}

bool intervalOf(sqlite3_context* context, sqlite3_value* value, JetDates::Interval& interval)
{
    const std::optional<JetDates::Interval> parsed = JetDates::parseInterval(textOf(value));
    if (!parsed) {
        sqlite3_result_error(context, kInvalidCall, -1);
        return false;
    }
    interval = *parsed;
    return true;
}

bool firstDayOf(sqlite3_context* context, int count, sqlite3_value** values, int index, int& day)
{
    // The default is set before the tests, so a missing or Null argument succeeds with 1. A
    // written 0 also means 1, and 1 to 7 are taken as they are.
    day = 1;
    if (count <= index || isNull(values[index]))
        return true;
    qint64 value = 1;
    if (!integerOf(context, values[index], value))
        return false;
    if (value < 0 || value > 7) {
        sqlite3_result_error(context, kInvalidCall, -1);
        return false;
    }
    day = value == 0 ? 1 : static_cast<int>(value);
    return true;
}

// DateAdd(interval, number, date)
void dateAdd(sqlite3_context* context, int, sqlite3_value** values)
{
    if (anyNull(3, values)) {
        sqlite3_result_null(context);
        return;
    }
    JetDates::Interval interval{};
    qint64 number = 0;
    QDateTime stamp;
    // The checks run from left to right and stop at the first failure, so the error set by that
    // check is the one reported and no later call overwrites it.
    if (intervalOf(context, values[0], interval) && integerOf(context, values[1], number) &&
        dateOf(context, values[2], stamp))
        resultDate(context, JetDates::add(interval, number, stamp));
}

// DateDiff(interval, date1, date2[, first day of week])
void dateDiff(sqlite3_context* context, int count, sqlite3_value** values)
{
    // The fourth argument is left out of the Null test; firstDayOf reads a Null there as the
    // default.
    if (anyNull(3, values)) {
        sqlite3_result_null(context);
        return;
    }
    JetDates::Interval interval{};
    QDateTime from;
    QDateTime to;
    int firstDay = 1;
    if (intervalOf(context, values[0], interval) && dateOf(context, values[1], from) &&
        dateOf(context, values[2], to) && firstDayOf(context, count, values, 3, firstDay))
        sqlite3_result_int64(context, JetDates::difference(interval, from, to, firstDay));
}

// DatePart(interval, date[, first day of week])
void datePart(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (anyNull(2, values)) {
        sqlite3_result_null(context);
        return;
    }
    JetDates::Interval interval{};
    QDateTime stamp;
    int firstDay = 1;
    if (intervalOf(context, values[0], interval) && dateOf(context, values[1], stamp) &&
        firstDayOf(context, count, values, 2, firstDay))
        sqlite3_result_int64(context, JetDates::part(interval, stamp, firstDay));
}

// DateSerial(year, month, day)
void dateSerial(sqlite3_context* context, int, sqlite3_value** values)
{
    if (anyNull(3, values)) {
        sqlite3_result_null(context);
        return;
    }
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    if (!integerOf(context, values[0], year) || !integerOf(context, values[1], month) ||
        !integerOf(context, values[2], day))
        return;
    const QDate date = JetDates::dateSerial(year, month, day);
    // A date that cannot be built is turned into an invalid stamp, which resultDate reports as an
    // error.
    resultDate(context, date.isValid() ? JetDates::makeStamp(date, QTime(0, 0)) : QDateTime());
}

// ---- comparing text ---------------------------------------------------------------------

// Reads one code point of UTF-8 and moves past it; malformed bytes read as themselves.
char32_t nextCodePoint(const unsigned char*& text, const unsigned char* end)
{
    // The first byte is read without a test, so callers must make sure that `text` lies before
    // `end`.
    const unsigned char lead = *text++;
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t point = 0;
    // The lead byte tells how many bytes follow and holds the top bits. For "é", stored as C3 A9,
    // the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        point = lead & 0x07;
    } else {
        return lead;
    }
    // Stops at the end of the text or at a byte that does not continue the sequence, so a
    // truncated character neither reads past the end nor swallows the next one.
    for (int i = 0; i < extra && text < end && (*text & 0xC0) == 0x80; ++i)
        point = (point << 6) | (*text++ & 0x3F);
    return point;
}

char32_t folded(char32_t point)
{
    // Most of the folding work is ASCII, so that range is handled without a call into Qt's Unicode
    // tables.
    if (point < 0x80)
        return point >= 'A' && point <= 'Z' ? point + 32 : point;
    return QChar::toCaseFolded(point);
}

// SQL LIKE with "%", "_" and an optional escape character, without regard to case for all
// of Unicode (SQLite's own LIKE folds ASCII only).
bool likeMatches(const unsigned char* pattern, const unsigned char* patternEnd,
                 const unsigned char* text, const unsigned char* textEnd, char32_t escape)
{
    // Remembers the latest "%": the pattern behind it and the text position from which that
    // pattern was last tried. One pair is enough, because an earlier "%" gains nothing from taking
    // more text once a later one has been reached.
    const unsigned char* starPattern = nullptr;
    const unsigned char* starText = nullptr;
    while (text < textEnd) {
        if (pattern < patternEnd) {
            const unsigned char* next = pattern;
            char32_t wanted = nextCodePoint(next, patternEnd);
            bool literal = false;
            if (escape != 0 && wanted == escape) {
                // A pattern ending in a lone escape character has nothing to escape and does not
                // match.
                if (next >= patternEnd)
                    return false;
                wanted = nextCodePoint(next, patternEnd);
                literal = true;
            }
            if (!literal && wanted == '%') {
                starPattern = next;
                starText = text;
                pattern = next;
                continue;
            }
            const unsigned char* textNext = text;
            const char32_t actual = nextCodePoint(textNext, textEnd);
            if ((!literal && wanted == '_') || folded(wanted) == folded(actual)) {
                pattern = next;
                text = textNext;
                continue;
            }
        }
        // On a mismatch the last "%" takes one more character and the rest of the pattern starts
        // again. For '%ab' against 'aab' the "a" matches, "b" fails against the second "a", and
        // the retry from the second character succeeds.
        if (starPattern) {
            nextCodePoint(starText, textEnd);
            text = starText;
            pattern = starPattern;
            continue;
        }
        return false;
    }
    // The text is used up, so what remains of the pattern may consist of "%" alone. When "%" is
    // itself the escape character it is no wildcard and the match fails.
    while (pattern < patternEnd) {
        const unsigned char* next = pattern;
        if (nextCodePoint(next, patternEnd) != '%' || escape == '%')
            return false;
        pattern = next;
    }
    return true;
}

// A plain pattern: ASCII text without "_", with or without "%" runs at either end. Most
// searches are of this shape ("%lentil%"); they compare bytes instead of decoding both sides.
struct PlainPattern
{
    const unsigned char* begin = nullptr; // the text between the "%" runs
    const unsigned char* end = nullptr;
    bool anyStart = false; // "%" before it
    bool anyEnd = false;   // "%" after it
};

std::optional<PlainPattern> plainPattern(const unsigned char* pattern,
                                         const unsigned char* patternEnd)
{
    // "%lentil%" becomes the range "lentil" with both flags set, and "lentil" alone has neither. A
    // pattern of nothing but "%" leaves an empty range with anyStart set.
    PlainPattern plain;
    plain.begin = pattern;
    plain.end = patternEnd;
    while (plain.begin < plain.end && *plain.begin == '%') {
        ++plain.begin;
        plain.anyStart = true;
    }
    while (plain.end > plain.begin && plain.end[-1] == '%') {
        --plain.end;
        plain.anyEnd = true;
    }
    // A wildcard inside the range, as in 'a%b', or a character beyond ASCII needs the general
    // matcher, so no plain pattern is given.
    for (const unsigned char* cursor = plain.begin; cursor < plain.end; ++cursor) {
        if (*cursor >= 0x80 || *cursor == '%' || *cursor == '_')
            return std::nullopt;
    }
    return plain;
}

unsigned char foldedAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// The end of the plain text matched at `text`, or nullptr; a text's characters beyond ASCII
// fold as in likeMatches (some fold to ASCII letters).
const unsigned char* plainMatchAt(const PlainPattern& plain, const unsigned char* text,
                                  const unsigned char* textEnd)
{
    // The end of the match is returned because it cannot be worked out from the pattern's length:
    // the Kelvin sign U+212A folds to "k" and takes three bytes of text for one byte of pattern.
    for (const unsigned char* wanted = plain.begin; wanted < plain.end; ++wanted) {
        if (text >= textEnd)
            return nullptr;
        const char32_t actual =
            *text < 0x80 ? foldedAscii(*text++) : folded(nextCodePoint(text, textEnd));
        if (actual != foldedAscii(*wanted))
            return nullptr;
    }
    return text;
}

// The same answer as likeMatches for a plain pattern.
bool plainMatches(const PlainPattern& plain, const unsigned char* text,
                  const unsigned char* textEnd)
{
    // Without a leading "%" there is one place to try, the start of the text. Without a trailing
    // one the match must also end exactly where the text ends.
    if (!plain.anyStart) {
        const unsigned char* matched = plainMatchAt(plain, text, textEnd);
        return matched && (plain.anyEnd || matched == textEnd);
    }
    // "%" alone matches an empty text too, which the loop below would miss because it does not run
    // for one.
    if (plain.begin == plain.end)
        return true;
    // At every character of the text, as the general matcher moves after a "%".
    for (const unsigned char* start = text; start < textEnd;) {
        const unsigned char* matched = plainMatchAt(plain, start, textEnd);
        if (matched && (plain.anyEnd || matched == textEnd))
            return true;
        // Moves by whole characters, so that no attempt starts in the middle of a multi-byte
        // sequence.
        if (*start < 0x80)
            ++start;
        else
            nextCodePoint(start, textEnd);
    }
    return false;
}

void like(sqlite3_context* context, int count, sqlite3_value** values)
{
    // SQLite calls like(pattern, text[, escape]) for "text LIKE pattern", so the pattern comes
    // first. An escape of 0 means that there is none.
    char32_t escape = 0;
    if (count == 3) {
        if (isNull(values[2])) {
            sqlite3_result_null(context);
            return;
        }
        const auto* escapeText = sqlite3_value_text(values[2]);
        const int escapeBytes = sqlite3_value_bytes(values[2]);
        const unsigned char* cursor = escapeText;
        if (escapeBytes > 0)
            escape = nextCodePoint(cursor, escapeText + escapeBytes);
        // One decoded code point must use up the whole escape text; an empty text or a second
        // character is an error.
        if (escapeBytes == 0 || cursor != escapeText + escapeBytes) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    if (isNull(values[0]) || isNull(values[1])) {
        sqlite3_result_null(context);
        return;
    }
    const auto* pattern = sqlite3_value_text(values[0]);
    const int patternBytes = sqlite3_value_bytes(values[0]);
    const auto* text = sqlite3_value_text(values[1]);
    const int textBytes = sqlite3_value_bytes(values[1]);
    // The plain form is tried only without an escape, since an escape character could turn a "%"
    // into an ordinary character.
    const std::optional<PlainPattern> plain =
        escape == 0 ? plainPattern(pattern, pattern + patternBytes) : std::nullopt;
    const bool matches =
        plain ? plainMatches(*plain, text, text + textBytes)
              : likeMatches(pattern, pattern + patternBytes, text, text + textBytes, escape);
    sqlite3_result_int(context, matches ? 1 : 0);
}

int compareJet(void*, int leftBytes, const void* leftData, int rightBytes, const void* rightData)
{
    const auto* left = static_cast<const unsigned char*>(leftData);
    const auto* right = static_cast<const unsigned char*>(rightData);
    // Compares byte by byte while both texts are ASCII and leaves the rest to Qt. Both ways have
    // to order texts alike, because an index using this collation relies on one consistent order.
    bool ascii = true;
    const int common = std::min(leftBytes, rightBytes);
    for (int i = 0; i < common; ++i) {
        if (left[i] >= 0x80 || right[i] >= 0x80) {
            ascii = false;
            break;
        }
        const int a = left[i] >= 'A' && left[i] <= 'Z' ? left[i] + 32 : left[i];
        const int b = right[i] >= 'A' && right[i] <= 'Z' ? right[i] + 32 : right[i];
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (ascii) {
        const auto* longer = leftBytes > rightBytes ? left : right;
        const int longerBytes = std::max(leftBytes, rightBytes);
        // The common part was equal, but a character beyond ASCII in the longer text still sends
        // the pair to the Qt comparison.
        for (int i = common; i < longerBytes; ++i) {
            if (longer[i] >= 0x80) {
                ascii = false;
                break;
            }
        }
    }
    // One text is the beginning of the other, ignoring case, so the shorter one sorts first.
    if (ascii)
        return leftBytes == rightBytes ? 0 : (leftBytes < rightBytes ? -1 : 1);
    const QString a = QString::fromUtf8(reinterpret_cast<const char*>(left), leftBytes);
    const QString b = QString::fromUtf8(reinterpret_cast<const char*>(right), rightBytes);
    const int result = a.compare(b, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// ---- word search ------------------------------------------------------------------------

// The words of a search text: runs of letters and digits, so punctuation and spacing between
// them do not matter.
QStringList searchWordsOf(const QString& text)
{
    // Splits at anything that is neither a letter nor a digit: "salt-&-pepper" gives "salt" and
    // "pepper". The expression is static, so it is compiled once.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

bool containsEveryWord(const QString& text, const QStringList& words)
{
    // Words are found inside longer words too: "len" is found in "lentil". For an empty list
    // all_of is true, so a search text without letters or digits accepts each text that is not
    // Null.
    return std::all_of(words.begin(), words.end(), [&text](const QString& word) {
        return text.contains(word, Qt::CaseInsensitive);
    });
}

// has_words(text, words): true when every word of the search text occurs in the text, in any
// order and without regard to case. The words of a bound search text are split once per
// statement, not once per row.
void hasWords(sqlite3_context* context, int, sqlite3_value** values)
{
    // Null gives 0 and not Null, so that NOT has_words(…) is true for a row without text.
    if (isNull(values[0]) || isNull(values[1])) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QString text = textOf(values[0]);
    // The list is kept under the index of the second argument. SQLite keeps such data across rows
    // while that argument is constant in the statement and discards it otherwise, so the words are
    // never stale.
    if (const auto* kept = static_cast<const QStringList*>(sqlite3_get_auxdata(context, 1))) {
        sqlite3_result_int(context, containsEveryWord(text, *kept));
        return;
    }
    auto* words = new QStringList(searchWordsOf(textOf(values[1])));
    // The result is computed before the list is handed over, because sqlite3_set_auxdata takes
    // ownership and may call the deleter at once.
    sqlite3_result_int(context, containsEveryWord(text, *words));
    sqlite3_set_auxdata(context, 1, words,
                        [](void* list) { delete static_cast<QStringList*>(list); });
}

// ---- registration -----------------------------------------------------------------------

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

// `arguments` is the exact number a call must have, or -1 for a variable number. `deterministic`
// promises the same result for the same arguments.
struct Registration
{
    const char* name;
    int arguments;
    Function function;
    bool deterministic;
};

// SQLite picks a function by name and number of arguments, so each permitted count has its own
// row. The "jet_" names are the ones JetSql.cpp writes into translated statements and must stay
// the same in both places. The "like" rows replace SQLite's LIKE operator.
const Registration kFunctions[] = {
    {"jet_concat", -1, concatenate, true},
    {"nz", 1, nz, true},
    {"nz", 2, nz, true},
    {"jet_format", 1, format, false}, // month names and separators follow the locale
    {"jet_format", 2, format, false},
    {"year", 1, datePiece<JetDates::Interval::Year>, true},
    {"month", 1, datePiece<JetDates::Interval::Month>, true},
    {"day", 1, datePiece<JetDates::Interval::Day>, true},
    {"hour", 1, datePiece<JetDates::Interval::Hour>, true},
    {"minute", 1, datePiece<JetDates::Interval::Minute>, true},
    {"second", 1, datePiece<JetDates::Interval::Second>, true},
    {"jet_now", 0, now, false},
    {"jet_date", 0, today, false},
    {"jet_time", 0, timeOfDay, false},
    {"ucase", 1, upperCase, true},
    {"lcase", 1, lowerCase, true},
    {"len", 1, length, true},
    {"jet_left", 2, left, true},
    {"jet_right", 2, right, true},
    {"mid", 2, mid, true},
    {"mid", 3, mid, true},
    {"jet_instr", 2, inString, true},
    {"jet_instr", 3, inString, true},
    {"jet_instr", 4, inString, true},
    {"val", 1, val, true},
    {"cstr", 1, toText, true},
    {"clng", 1, toLong, true},
    {"cint", 1, toInteger, true},
    {"cdbl", 1, toDouble, true},
    {"cbool", 1, toBoolean, true},
    {"jet_int", 1, wholePart, true},
    {"dateadd", 3, dateAdd, true},
    {"datediff", 3, dateDiff, true},
    {"datediff", 4, dateDiff, true},
    {"datepart", 2, datePart, true},
    {"datepart", 3, datePart, true},
    {"dateserial", 3, dateSerial, true},
    {"jet_round", 1, roundNumber, true},
    {"jet_round", 2, roundNumber, true},
    {"jet_isnull", 1, isNullFunction, true},
    {"like", 2, like, true},
    {"like", 3, like, true},
    {"has_words", 2, hasWords, true},
};

} // namespace

void JetSql::registerFunctions(sqlite3* database)
{
    if (!database)
        return;
    for (const Registration& registration : kFunctions) {
        // A deterministic function may be evaluated once for constant arguments and used in an
        // index, so a function depending on the clock or the locale must not carry the flag.
        // SQLITE_INNOCUOUS additionally lets views and triggers call it where the connection
        // restricts functions there.
        int flags = SQLITE_UTF8;
        if (registration.deterministic)
            flags |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        sqlite3_create_function_v2(database, registration.name, registration.arguments, flags,
                                   nullptr, registration.function, nullptr, nullptr, nullptr);
    }
    // The collation has to exist on the connection before a statement naming JET is prepared.
    sqlite3_create_collation_v2(database, "JET", SQLITE_UTF8, nullptr, compareJet, nullptr);
}

} // namespace KvADO
