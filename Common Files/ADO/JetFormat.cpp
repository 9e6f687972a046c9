/*
 * Turns a value into display text according to a pattern. format() settles null and empty values
 * first, then named formats, and otherwise reads the value as a date, a number or text and hands
 * it to the writer that fits the symbols found in the pattern. Number patterns are cut into
 * sections and then into items, which are measured before digits are placed, while dates and text
 * are written straight from the pattern. The helpers keep no state between calls, but their output
 * follows the default QLocale.
 */
#include "JetFormat.h"

#include "JetDates.h"
#include "Variant.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <optional>

namespace KvADO::JetFormat {

namespace {

// ---- value classification ---------------------------------------------------------------

bool readNumber(const QVariant& value, double& number)
{
    if (Vb::holdsNumber(value)) {
        number = value.toDouble();
        return true;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        number = value.toBool() ? 1.0 : 0.0;
        return true;
    case QMetaType::QString: {
        bool ok = false;
        // Text is parsed with the C locale, so "1.5" reads the same whatever the user's locale is,
        // although the output follows that locale. Text that reads as infinity or NaN does not
        // count as a number.
        number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        return ok && std::isfinite(number);
    }
    default:
        return false;
    }
}

// Reads a date from a date, a date with time, or text that JetDates can parse. Plain numbers are
// refused here; the callers turn them into stamps with JetDates::fromSerial after readNumber.
bool readDate(const QVariant& value, QDateTime& stamp)
{
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime source = value.toDateTime();
        // Just the date and time fields go into the new stamp, not the time zone of the source.
        // Validity is still judged on the source.
        stamp = JetDates::makeStamp(source.date(), source.time());
        return source.isValid();
    }
    if (value.typeId() == QMetaType::QDate) {
        stamp = JetDates::makeStamp(value.toDate(), QTime(0, 0));
        return value.toDate().isValid();
    }
    if (value.typeId() != QMetaType::QString)
        return false;
    return JetDates::parseAny(value.toString(), stamp);
}

// A number as Format shows it without a pattern: all its digits, the locale's decimal point.
QString generalNumber(double number)
{
    QString text = Vb::numberText(number);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

// Fallback for values that no format fits. Floating-point values get the locale's decimal point,
// while the rest keep what QVariant::toString gives, so the text "007" stays "007".
QString plainText(const QVariant& value)
{
    double number = 0.0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        readNumber(value, number);
        return generalNumber(number);
    }
    return value.toString();
}

// ---- what a pattern holds ---------------------------------------------------------------

struct PatternTraits
{
    bool date = false;
    bool number = false;
    bool text = false;
};

// Looks for pattern symbols outside escapes and quotes, since quoted text such as "days" must not
// make a number pattern look like a date pattern. More than one trait can be set: "0.00 d" has
// both date and number, and format() decides which wins.
PatternTraits traitsOf(const QString& pattern)
{
    PatternTraits traits;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote runs to the end of the pattern. Otherwise i lands on the closing
            // quote and the loop steps past it.
            i = close < 0 ? pattern.size() : close;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 'n':
        case 's':
        case 'w':
        case 'q':
        case 'c':
        case 't':
            traits.date = true;
            break;
        case 'a': // AM/PM, A/P
            // This test catches A/P. In AM/PM the slash comes one place later, and there the
            // letter M sets the date trait.
            if (i + 2 < pattern.size() && pattern.at(i + 1) == QLatin1Char('/'))
                traits.date = true;
            break;
        case '0':
        case '#':
            traits.number = true;
            break;
        case '@':
        case '&':
        case '<':
        case '>':
        case '!':
            traits.text = true;
            break;
        default:
            break;
        }
    }
    return traits;
}

// Splits at semicolons outside quotes and escapes. Backslashes and quotes stay in the sections
// because itemsOf parses them again later. At least one section comes back, even for an empty
// pattern, so formatNumber can take index 0 without a check. "0;(0)" gives "0" and "(0)".
QStringList sectionsOf(const QString& pattern)
{
    QStringList sections;
    QString current;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            current += c;
            current += pattern.at(++i);
        } else if (c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? pattern.size() - 1 : close;
            current += pattern.mid(i, end - i + 1);
            i = end;
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    sections.append(current);
    return sections;
}

// ---- dates ------------------------------------------------------------------------------

QString shortDatePattern()
{
    // A locale format of "d/M/yy" becomes "d/M/yyyy". The test for four letters is needed because
    // replacing inside "yyyy" would double it.
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    // Short dates show the whole year.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return pattern;
}

bool localeUsesTwelveHours()
{
    // Qt writes the AM/PM marker in a time pattern as a or ap in either case, so a letter a in the
    // short format tells a twelve-hour locale.
    const QString pattern = QLocale().timeFormat(QLocale::ShortFormat);
    return pattern.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString shortDate(const QDateTime& stamp)
{
    return QLocale().toString(stamp.date(), shortDatePattern());
}

QString longDate(const QDateTime& stamp)
{
    return QLocale().toString(stamp.date(), QLocale::LongFormat);
}

QString longTime(const QDateTime& stamp)
{
    const QString pattern =
        localeUsesTwelveHours() ? QStringLiteral("h:mm:ss AP") : QStringLiteral("HH:mm:ss");
    return QLocale().toString(stamp.time(), pattern);
}

// Leaves out the part that carries nothing: midnight gives the date alone, and zeroDate() gives
// the time alone. The order matters for a stamp that is both, which is shown as a date.
QString generalDate(const QDateTime& stamp)
{
    if (stamp.time() == QTime(0, 0))
        return shortDate(stamp);
    if (stamp.date() == JetDates::zeroDate())
        return longTime(stamp);
    return shortDate(stamp) + QLatin1Char(' ') + longTime(stamp);
}

QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Counts equal letters without regard to case, so "Dd" is a run of two. The result is at least 1,
// which keeps the loop in formatDate moving forward.
int runLength(const QString& pattern, qsizetype position)
{
    const QChar letter = pattern.at(position).toLower();
    int length = 0;
    while (position + length < pattern.size() && pattern.at(position + length).toLower() == letter)
        ++length;
    return length;
}

bool matchesAt(const QString& pattern, qsizetype position, QLatin1StringView word)
{
    return QStringView(pattern).mid(position).startsWith(word, Qt::CaseInsensitive);
}

// Walks the pattern from left to right: escapes, quoted text and AM/PM markers are taken first,
// then a run of equal letters, whose length picks the form of the date or time part.
QString formatDate(const QDateTime& stamp, const QString& pattern)
{
    const QDate date = stamp.date();
    const QTime time = stamp.time();
    const QLocale locale;
    // The whole pattern is searched beforehand, because the hour usually stands before the marker
    // that switches it to twelve hours.
    bool twelveHours = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (matchesAt(pattern, i, QLatin1StringView("am/pm")) ||
            matchesAt(pattern, i, QLatin1StringView("a/p")) ||
            matchesAt(pattern, i, QLatin1StringView("ampm")))
            twelveHours = true;
    }
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size())
                out += pattern.at(i + 1);
            i += 2;
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // Markers are tested before runs, or the m in am/pm would be written as a month or minute.
        // The case of the first letter decides between AM and am.
        if (matchesAt(pattern, i, QLatin1StringView("am/pm"))) {
            const bool upper = c.isUpper();
            const QString text = time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            out += upper ? text : text.toLower();
            i += 5;
            continue;
        }
        if (matchesAt(pattern, i, QLatin1StringView("a/p"))) {
            const QString text = time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
            out += c.isUpper() ? text : text.toLower();
            i += 3;
            continue;
        }
        // This form takes the locale's own words for the two halves of the day, where the two
        // above write fixed letters.
        if (matchesAt(pattern, i, QLatin1StringView("ampm"))) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            continue;
        }
        const int run = runLength(pattern, i);
        switch (c.toLower().unicode()) {
        case 'd':
            // Up to four letters go from the bare day number to the full day name; five give the
            // short date and six or more the long date.
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += padded(date.day(), 2);
            else if (run == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (run == 5)
                out += shortDate(stamp);
            else
                out += longDate(stamp);
            afterHour = false;
            break;
        case 'w':
            out += QString::number(run == 1 ? JetDates::weekday(date, 1)
                                            : JetDates::part(JetDates::Interval::Week, stamp, 1));
            afterHour = false;
            break;
        case 'm':
            // The letter m means minutes only as m or mm after an hour. Separators and literals in
            // between leave afterHour set, while another date or time part clears it. So "h:mm"
            // shows minutes, "mm/dd" a month, and "h mmm" a month name.
            if (run <= 2 && afterHour)
                out += run == 1 ? QString::number(time.minute()) : padded(time.minute(), 2);
            else if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += padded(date.month(), 2);
            else if (run == 3)
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(date.month(), QLocale::LongFormat);
            afterHour = false;
            break;
        case 'q':
            // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
            out += QString::number((date.month() - 1) / 3 + 1);
            afterHour = false;
            break;
        case 'y':
            // One letter is the day of the year, two are the year within the century, so 2007
            // gives 07, and three or more are the full year.
            if (run == 1)
                out += QString::number(date.dayOfYear());
            else if (run == 2)
                out += padded(date.year() % 100, 2);
            else
                out += padded(date.year(), 4);
            afterHour = false;
            break;
        case 'h': {
            int hour = time.hour();
            // Hours 0 and 12 both show as 12, and 15 becomes 3.
            if (twelveHours)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += run == 1 ? QString::number(hour) : padded(hour, 2);
            afterHour = true;
            break;
        }
        case 'n':
            out += run == 1 ? QString::number(time.minute()) : padded(time.minute(), 2);
            afterHour = false;
            break;
        case 's':
            out += run == 1 ? QString::number(time.second()) : padded(time.second(), 2);
            afterHour = false;
            break;
        case 't':
            // Runs of fewer than five letters have no meaning here and are copied as text.
            if (run >= 5)
                out += longTime(stamp);
            else
                out += pattern.mid(i, run);
            afterHour = false;
            break;
        case 'c':
            out += generalDate(stamp);
            afterHour = false;
            break;
        default:
            // Copied from the pattern itself, which keeps the case of each letter although
            // runLength ignores it.
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

// ---- numbers ----------------------------------------------------------------------------

struct Digits
{
    QString whole;    // without leading zeros; "0" for none
    QString fraction; // exactly the requested number of digits
};

// The value rounded half away from zero at `decimals` places, read from its 15 significant
// digits so that 1.005 rounds as the written number does.
Digits decimalDigits(double value, int decimals)
{
    value = std::fabs(value);
    // Fourteen decimals in exponent form give the 15 digits. For 1.005 they are 100500000000000,
    // and point, the number of digits before the decimal point, is 1. With two decimals keep is 3,
    // the digit at index 3 is 5, and so 100 is raised to 101, which reads as 1.01.
    const QString scientific = QString::number(value, 'e', 14);
    const qsizetype exponentAt = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(exponentAt);
    digits.remove(QLatin1Char('.'));
    int point = scientific.mid(exponentAt + 1).toInt() + 1;
    const int keep = point + decimals;
    Digits result;
    // A negative keep means that the first digit lies too far right to affect the last place
    // wanted, so the result is zero: 0.0006 at two decimals has point -3 and keep -1.
    if (value == 0.0 || keep < 0) {
        result.whole = QStringLiteral("0");
        result.fraction = QString(decimals, QLatin1Char('0'));
        return result;
    }
    // keep can be 0, and then the first digit alone decides: 0.006 at two decimals drops all its
    // digits, rounds up to a single 1 and ends as 0.01.
    const bool roundUp = keep < digits.size() && digits.at(keep) >= QLatin1Char('5');
    if (keep < digits.size())
        digits.truncate(keep);
    else
        digits += QString(keep - digits.size(), QLatin1Char('0'));
    if (roundUp) {
        // The carry runs left through the nines. If it passes the first digit, a 1 goes in front
        // and the decimal point moves: 9.996 at two decimals turns 999 into 1000 with point 2,
        // that is 10.00.
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits.at(i) == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        } else {
            digits.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    // Values below 1 may need zeros between the decimal point and their first digit; 0.05 has
    // point -1 and gets one.
    if (point <= 0) {
        result.whole = QStringLiteral("0");
        result.fraction = QString(-point, QLatin1Char('0')) + digits;
    } else {
        result.whole = digits.left(point);
        result.fraction = digits.mid(point);
    }
    while (result.whole.size() > 1 && result.whole.startsWith(QLatin1Char('0')))
        result.whole.remove(0, 1);
    return result;
}

// Zero and Hash both take a digit, but Zero makes one appear even where the value has none.
enum class ItemType { Zero, Hash, Point, Comma, Percent, Exponent, Literal };

struct Item
{
    ItemType type;
    QString text;            // literal text
    bool alwaysSign = false; // E+ rather than E-
    int exponentDigits = 0;
};

// Cuts one section into elements, so that applyNumberSection can look ahead without parsing quotes
// and escapes again. The first unquoted point is the decimal point; a later one is literal text.
QList<Item> itemsOf(const QString& section)
{
    QList<Item> items;
    bool pointSeen = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < section.size())
                items.append({ItemType::Literal, QString(section.at(++i))});
        } else if (c == QLatin1Char('"')) {
            const qsizetype close = section.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            items.append({ItemType::Literal, section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (c == QLatin1Char('0')) {
            items.append({ItemType::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            items.append({ItemType::Hash, {}});
        } else if (c == QLatin1Char('.') && !pointSeen) {
            pointSeen = true;
            items.append({ItemType::Point, {}});
        } else if (c == QLatin1Char(',')) {
            items.append({ItemType::Comma, {}});
        } else if (c == QLatin1Char('%')) {
            items.append({ItemType::Percent, QStringLiteral("%")});
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size() &&
                   (section.at(i + 1) == QLatin1Char('+') ||
                    section.at(i + 1) == QLatin1Char('-'))) {
            // E or e is an exponent only with a sign behind it. "E+00" sets alwaysSign and asks
            // for two digits; a # after the sign is consumed but asks for none.
            Item item{ItemType::Exponent, QString(c)};
            item.alwaysSign = section.at(i + 1) == QLatin1Char('+');
            i += 2;
            while (i < section.size() &&
                   (section.at(i) == QLatin1Char('0') || section.at(i) == QLatin1Char('#'))) {
                if (section.at(i) == QLatin1Char('0'))
                    ++item.exponentDigits;
                ++i;
            }
            // The inner loop stopped on the first character after the exponent, and the outer
            // loop's own step must not skip it.
            --i;
            items.append(item);
        } else {
            items.append({ItemType::Literal, QString(c)});
        }
    }
    return items;
}

bool isPlaceholder(const Item& item)
{
    return item.type == ItemType::Zero || item.type == ItemType::Hash;
}

// Writes an amount that callers pass without its sign; minus says whether one goes in front. The
// section is measured first, then the value is scaled and rounded, and only then is text written,
// since the digits to place depend on elements further right.
QString applyNumberSection(double value, const QString& section, bool minus)
{
    const QList<Item> items = itemsOf(section);
    const QLocale locale;
    qsizetype pointAt = -1;
    qsizetype exponentAt = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].type == ItemType::Point && pointAt < 0)
            pointAt = i;
        if (items[i].type == ItemType::Exponent && exponentAt < 0)
            exponentAt = i;
    }
    // Whole-number placeholders end at the decimal point or, without one, at the exponent or the
    // end of the section.
    const qsizetype wholeEnd =
        pointAt >= 0 ? pointAt : (exponentAt >= 0 ? exponentAt : items.size());
    const qsizetype fractionEnd = exponentAt >= 0 ? exponentAt : items.size();

    QList<qsizetype> wholePlaces;
    int wholeZeros = 0;
    bool grouping = false;
    int scaling = 0;
    bool interleaved = false;
    for (qsizetype i = 0; i < wholeEnd; ++i) {
        if (isPlaceholder(items[i])) {
            if (items[i].type == ItemType::Zero)
                ++wholeZeros;
            wholePlaces.append(i);
        }
    }
    for (qsizetype i = 0; i < wholeEnd; ++i) {
        // A comma between whole placeholders asks for digit groups, and one after the last of them
        // divides by 1000. "#,##0," does both: 1234567 becomes 1234.567 and is written as 1,235
        // where the locale groups with a comma.
        if (items[i].type == ItemType::Comma && !wholePlaces.isEmpty() && i > wholePlaces.first()) {
            if (i < wholePlaces.last())
                grouping = true;
            else
                ++scaling;
        }
        if (items[i].type == ItemType::Literal && !wholePlaces.isEmpty() &&
            i > wholePlaces.first() && i < wholePlaces.last())
            interleaved = true;
    }
    int fractionPlaces = 0;
    int fractionMinimum = 0;
    if (pointAt >= 0) {
        for (qsizetype i = pointAt + 1; i < fractionEnd; ++i) {
            if (isPlaceholder(items[i])) {
                ++fractionPlaces;
                // The last 0 after the point sets how many decimals must stay. In "0.0##" that is
                // one of three, so 2.5 is not filled up to 2.500.
                if (items[i].type == ItemType::Zero)
                    fractionMinimum = fractionPlaces;
            }
        }
    }
    // Scaling has to come before rounding, or digits that the percent sign moves into view would
    // be lost: 0.256 under "0.0%" gives 25.6%.
    for (const Item& item : items) {
        if (item.type == ItemType::Percent)
            value *= 100.0;
    }
    for (int i = 0; i < scaling; ++i)
        value /= 1000.0;

    int exponent = 0;
    // Zero has no logarithm, so its exponent stays 0.
    if (exponentAt >= 0 && value != 0.0) {
        const int wholeCount = std::max<int>(1, static_cast<int>(wholePlaces.size()));
        // Leaves as many whole digits as there are whole placeholders, but at least one: 12345
        // under "0.00E+00" gets exponent 4 and the value 1.2345.
        exponent = static_cast<int>(std::floor(std::log10(value))) - (wholeCount - 1);
        // Rounding may add a whole digit. 9996 under "0.00E+00" starts with exponent 3, but 9.996
        // rounds to 10.00, so the exponent is raised to 4 and the output is 1.00E+04.
        Digits probe = decimalDigits(value / std::pow(10.0, exponent), fractionPlaces);
        if (probe.whole.size() > wholeCount)
            ++exponent;
        value /= std::pow(10.0, exponent);
    }
    Digits digits = decimalDigits(value, fractionPlaces);
    while (digits.fraction.size() > fractionMinimum && digits.fraction.endsWith(QLatin1Char('0')))
        digits.fraction.chop(1);
    // Without a 0 among the whole placeholders a lone zero is left out, so 0.5 under "#.##" starts
    // with the decimal point.
    if (digits.whole == QLatin1String("0") && wholeZeros == 0)
        digits.whole.clear();
    if (digits.whole.size() < wholeZeros)
        digits.whole = digits.whole.rightJustified(wholeZeros, QLatin1Char('0'));
    if (digits.whole.isEmpty() && digits.fraction.isEmpty() && wholeZeros == 0 &&
        fractionMinimum == 0 && minus)
        minus = false;
    // Judged on the rounded digits: -0.001 under "0.00" has only zeros left and loses its sign.
    if (digits.whole.count(QLatin1Char('0')) == digits.whole.size() &&
        digits.fraction.count(QLatin1Char('0')) == digits.fraction.size())
        minus = false; // no "-0.00"

    // The whole digits, spread over the placeholders from the right when literals sit
    // between them ("000-0000"), otherwise written at the first placeholder.
    QHash<qsizetype, QString> wholeText;
    if (!wholePlaces.isEmpty()) {
        if (interleaved && !grouping) {
            QString remaining = digits.whole;
            // Goes from the last placeholder to the first, one digit each, and the first takes all
            // that remain, so extra digits are kept. 5551234 under "000-0000" gives 555-1234.
            for (qsizetype p = wholePlaces.size() - 1; p >= 0; --p) {
                QString piece;
                if (p == 0) {
                    piece = remaining;
                } else if (!remaining.isEmpty()) {
                    piece = remaining.right(1);
                    remaining.chop(1);
                } else if (items[wholePlaces[p]].type == ItemType::Zero) {
                    piece = QStringLiteral("0");
                }
                wholeText.insert(wholePlaces[p], piece);
            }
        } else {
            QString whole = digits.whole;
            if (grouping) {
                const QString separator = locale.groupSeparator();
                // Separators go in from the right, which keeps the positions still to come valid:
                // 1234567 gets them at 4 and then at 1.
                for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
                    whole.insert(at, separator);
            }
            wholeText.insert(wholePlaces.first(), whole);
            for (qsizetype p = 1; p < wholePlaces.size(); ++p)
                wholeText.insert(wholePlaces[p], QString());
        }
    }

    QString out;
    qsizetype fractionIndex = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        switch (item.type) {
        case ItemType::Zero:
        case ItemType::Hash:
            // Whole placeholders print their prepared text, while those of the fraction take one
            // digit each until the trimmed fraction is used up.
            if (i < wholeEnd) {
                out += wholeText.value(i);
            } else if (fractionIndex < digits.fraction.size()) {
                out += digits.fraction.at(fractionIndex++);
            }
            break;
        case ItemType::Point:
            out += locale.decimalPoint();
            break;
        case ItemType::Comma:
            if (wholePlaces.isEmpty() || i < wholePlaces.first())
                out += QLatin1Char(','); // a comma before any digit is plain text
            break;
        case ItemType::Percent:
        case ItemType::Literal:
            out += item.text;
            break;
        case ItemType::Exponent: {
            QString number = QString::number(std::abs(exponent));
            // Padding only fills up to the zeros asked for; a longer exponent is written in full.
            number = number.rightJustified(item.exponentDigits, QLatin1Char('0'));
            const QString sign = exponent < 0 ? QStringLiteral("-")
                                              : (item.alwaysSign ? QStringLiteral("+") : QString());
            out += item.text + sign + number;
            break;
        }
        }
    }
    return minus ? QLatin1Char('-') + out : out;
}

QString formatNumber(double value, const QString& pattern)
{
    const QStringList sections = sectionsOf(pattern);
    // The negative section gets the bare amount and no minus sign, since it brings its own marks:
    // -3.5 under "0.00;(0.00)" gives (3.50). An empty section falls back to the first, where the
    // sign is added.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return applyNumberSection(-value, sections.at(1), false);
    if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return applyNumberSection(0, sections.at(2), false);
    return applyNumberSection(std::fabs(value), sections.at(0), value < 0);
}

// ---- text -------------------------------------------------------------------------------

QString formatText(const QString& text, const QString& pattern)
{
    // Case and direction marks act on the whole text wherever they stand in the pattern, so they
    // are taken out first and body keeps the rest.
    QString source = text;
    QString body;
    bool leftToRight = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('>'))
            source = source.toUpper();
        else if (c == QLatin1Char('<'))
            source = source.toLower();
        else if (c == QLatin1Char('!'))
            leftToRight = true;
        else
            body += c;
    }
    int places = 0;
    for (const QChar c : body) {
        if (c == QLatin1Char('@') || c == QLatin1Char('&'))
            ++places;
    }
    // With no placeholders the rest of the pattern follows the text; for ">" alone that is just
    // the text in capitals.
    if (places == 0)
        return source + body;
    // Characters fill the placeholders from the right ("!" from the left); "@" shows a blank
    // when no character is left, "&" nothing.
    QString out;
    if (leftToRight) {
        qsizetype next = 0;
        for (const QChar c : body) {
            if (c == QLatin1Char('@') || c == QLatin1Char('&')) {
                if (next < source.size())
                    out += source.at(next++);
                else if (c == QLatin1Char('@'))
                    out += QLatin1Char(' ');
            } else {
                out += c;
            }
        }
        // Characters beyond the last placeholder are appended, not cut off.
        return out + source.mid(next);
    }
    // Filling from the right puts "abc" under "@@@@@" behind two blanks, where "!@@@@@" puts the
    // blanks after it.
    qsizetype next = source.size() - 1;
    for (qsizetype i = body.size() - 1; i >= 0; --i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('@') || c == QLatin1Char('&')) {
            if (next >= 0)
                out.prepend(source.at(next--));
            else if (c == QLatin1Char('@'))
                out.prepend(QLatin1Char(' '));
        } else {
            out.prepend(c);
        }
    }
    // The first next + 1 characters found no placeholder and go in front; when all were used, next
    // is -1 and nothing is added.
    return source.left(next + 1) + out;
}

// ---- named formats ----------------------------------------------------------------------

std::optional<QString> namedFormat(const QVariant& value, const QString& name)
{
    // Names are compared without regard to case or outer blanks. An unknown name ends in nullopt,
    // which tells format() to read the string as a pattern.
    const QString key = name.trimmed().toLower();
    QDateTime stamp;
    double number = 0.0;
    // The date reading comes first and rules out the number reading. A number gets a stamp from
    // its serial, and further down a date gets its serial as number, so date names accept numbers
    // and number names accept dates.
    const bool isDate = readDate(value, stamp);
    const bool isNumber = !isDate && readNumber(value, number);
    if (!isDate && isNumber)
        stamp = JetDates::fromSerial(number);
    const bool hasStamp = stamp.isValid();
    const QLocale locale;

    if (key == QLatin1String("general date"))
        return hasStamp ? generalDate(stamp) : plainText(value);
    if (key == QLatin1String("long date"))
        return hasStamp ? longDate(stamp) : plainText(value);
    if (key == QLatin1String("medium date"))
        return hasStamp ? locale.toString(stamp.date(), QStringLiteral("dd-MMM-yy"))
                        : plainText(value);
    if (key == QLatin1String("short date"))
        return hasStamp ? shortDate(stamp) : plainText(value);
    if (key == QLatin1String("long time"))
        return hasStamp ? longTime(stamp) : plainText(value);
    if (key == QLatin1String("medium time"))
        return hasStamp ? locale.toString(stamp.time(), QStringLiteral("hh:mm AP"))
                        : plainText(value);
    if (key == QLatin1String("short time"))
        return hasStamp ? locale.toString(stamp.time(), QStringLiteral("HH:mm")) : plainText(value);

    if (isDate)
        number = JetDates::toSerial(stamp);
    const bool numeric = isNumber || isDate;
    if (key == QLatin1String("general number"))
        return numeric ? generalNumber(number) : plainText(value);
    if (key == QLatin1String("currency"))
        return numeric ? locale.toCurrencyString(number) : plainText(value);
    if (key == QLatin1String("fixed"))
        return numeric ? formatNumber(number, QStringLiteral("0.00")) : plainText(value);
    if (key == QLatin1String("standard"))
        return numeric ? formatNumber(number, QStringLiteral("#,##0.00")) : plainText(value);
    if (key == QLatin1String("percent"))
        return numeric ? formatNumber(number, QStringLiteral("0.00%")) : plainText(value);
    if (key == QLatin1String("scientific"))
        return numeric ? formatNumber(number, QStringLiteral("0.00E+00")) : plainText(value);
    // A number other than zero counts as true in this and the next two formats, and a date is
    // judged by its serial.
    if (key == QLatin1String("yes/no"))
        return numeric ? (number != 0 ? QStringLiteral("Yes") : QStringLiteral("No"))
                       : plainText(value);
    if (key == QLatin1String("true/false"))
        return numeric ? (number != 0 ? QStringLiteral("True") : QStringLiteral("False"))
                       : plainText(value);
    if (key == QLatin1String("on/off"))
        return numeric ? (number != 0 ? QStringLiteral("On") : QStringLiteral("Off"))
                       : plainText(value);
    return std::nullopt;
}

} // namespace

QVariant format(const QVariant& value, const QString& pattern)
{
    // Null and empty values use the fourth section, written as the number 0. With fewer sections
    // the result is a null QVariant, not an empty string.
    if (Vb::isNull(value) || Vb::isEmpty(value)) {
        const QStringList sections = sectionsOf(pattern);
        if (sections.size() >= 4)
            return applyNumberSection(0, sections.at(3), false);
        return QVariant();
    }
    if (pattern.isEmpty()) {
        QDateTime stamp;
        if (readDate(value, stamp))
            return generalDate(stamp);
        return plainText(value);
    }
    // Names must be tried before the pattern letters are examined, because the d and m in "medium
    // date" would otherwise be taken for date parts.
    if (const std::optional<QString> named = namedFormat(value, pattern))
        return *named;

    const PatternTraits traits = traitsOf(pattern);
    QDateTime stamp;
    double number = 0.0;
    if (readDate(value, stamp)) {
        if (traits.date)
            return formatDate(stamp, pattern);
        return plainText(value);
    }
    if (readNumber(value, number)) {
        // A number is treated as a date serial only when the pattern has date letters and no 0 or
        // #; those two outrank text marks as well.
        if (traits.date && !traits.number)
            return formatDate(JetDates::fromSerial(number), pattern);
        // Numeric text keeps its own spelling here, so "0123" under "@@@@@" still shows its
        // leading zero after one blank.
        if (traits.text && !traits.number)
            return formatText(plainText(value), pattern);
        return formatNumber(number, pattern);
    }
    // Text that reads as neither date nor number can only be shaped by text marks; under other
    // patterns it comes back unchanged.
    if (traits.text)
        return formatText(value.toString(), pattern);
    return value.toString();
}

} // namespace KvADO::JetFormat
