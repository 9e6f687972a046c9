#include "Variant.h"

#include "KvError.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <limits>

namespace Vb {

namespace {

const QString kSource = QStringLiteral("Variant");

// Tells by its return whether the entire trimmed text is a number; `result` may be written even on
// failure, so callers look at it only after true.
bool parseNumber(const QString& text, double& result)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        trimmed.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        bool ok = false;
        // The letter after "&" picks the base: "&H1F" is 31 and "&O17" is 15. "&H" with nothing
        // behind it leaves `ok` false.
        const int base = trimmed.at(1).toUpper() == QLatin1Char('H') ? 16 : 8;
        const qint64 value = trimmed.mid(2).toLongLong(&ok, base);
        result = static_cast<double>(value);
        return ok;
    }
    bool ok = false;
    QString normalised = trimmed;
    // Basic also writes exponents with D, which QLocale does not know: "1D3" is read as "1E3",
    // 1000. The change is made in a copy because the second try below needs the text as typed.
    normalised.replace(QLatin1Char('D'), QLatin1Char('E'), Qt::CaseInsensitive);
    result = QLocale::c().toDouble(normalised, &ok);
    // The C locale goes first, so a text with a decimal point does not depend on the machine's
    // settings; only what it refuses is tried with the user's own number format.
    if (!ok)
        result = QLocale::system().toDouble(trimmed, &ok);
    return ok && std::isfinite(result);
}

// The common step behind the numeric conversions. Null throws 94, Empty counts as 0, and what
// cannot be read as a number throws 13.
double toDouble(const QVariant& value)
{
    if (isNull(value))
        throw KvError::invalidUseOfNull(kSource);
    if (isEmpty(value))
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True is -1 in Basic, not the 1 that QVariant would give; the text "True" below follows
        // suit.
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: {
        double result = 0.0;
        const QString text = value.toString();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0.0;
        if (!parseNumber(text, result))
            throw KvError::typeMismatch(kSource);
        return result;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // Dates count days from 30 December 1899, as stored date numbers do.
        const QDateTime stamp = value.toDateTime();
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Dividing by the milliseconds of a day leaves the time of day as the fraction: a day and
        // a half past the base is 1.5.
        return static_cast<double>(base.msecsTo(stamp)) / 86400000.0;
    }
    default:
        break;
    }
    bool ok = false;
    const double result = value.toDouble(&ok);
    if (!ok)
        throw KvError::typeMismatch(kSource);
    return result;
}

} // namespace

QVariant empty()
{
    return QVariant::fromValue(EmptyValue{});
}

bool isEmpty(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<EmptyValue>();
}

bool isNull(const QVariant& value)
{
    // Only an invalid variant is Null. QVariant::isNull() would not do, since it is also true for
    // a valid variant holding a null QString, which counts here as an empty text.
    return !value.isValid();
}

bool isBlank(const QVariant& value)
{
    if (isNull(value) || isEmpty(value))
        return true;
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // A whole number below 15 digits is written as its digits alone, as 'g' writes it.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // 1e+20 is written 1E+20
        text.replace(QLatin1Char('e'), QLatin1Char('E'));
    }
    return text;
}

QString CStr(const QVariant& value)
{
    if (isNull(value))
        throw KvError::invalidUseOfNull(kSource);
    if (isEmpty(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        // A stamp at exactly midnight is written as a date alone, so its text cannot be told from
        // that of a plain date.
        if (stamp.time() == QTime(0, 0))
            return stamp.date().toString(QStringLiteral("yyyy-MM-dd"));
        return stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

namespace {

// The value rounded as VB rounds, overflowing (error 6) outside the range of `Whole`.
template <class Whole> Whole roundedWhole(const QVariant& value)
{
    // Rounding comes before the range check, so for a byte 255.4 passes as 255 while 255.5 goes to
    // the even 256 and overflows. The check must precede the cast, which is undefined for values
    // out of range.
    const double rounded = roundHalfEven(toDouble(value));
    if (rounded > std::numeric_limits<Whole>::max() || rounded < std::numeric_limits<Whole>::min())
        throw KvError(6, kSource, QStringLiteral("Overflow"));
    return static_cast<Whole>(rounded);
}

} // namespace

qint32 CLng(const QVariant& value)
{
    // The kind rows hold most: already whole and in range.
    if (value.typeId() == QMetaType::Int)
        return *static_cast<const int*>(value.constData());
    return roundedWhole<qint32>(value);
}

qint16 CInt(const QVariant& value)
{
    return roundedWhole<qint16>(value);
}

quint8 CByte(const QVariant& value)
{
    return roundedWhole<quint8>(value);
}

double CDbl(const QVariant& value)
{
    return toDouble(value);
}

bool CBool(const QVariant& value)
{
    // Texts must read as numbers or as True or False: "0" is false, "2" is true, other words throw
    // 13.
    return toDouble(value) != 0.0;
}

// Narrower than CDbl() for some values: the text "True" and dates convert there but are not
// numeric here. Empty is numeric, Null is not.
bool isNumeric(const QVariant& value)
{
    if (isNull(value))
        return false;
    if (isEmpty(value))
        return true;
    if (value.typeId() == QMetaType::QString) {
        double ignored = 0.0;
        return parseNumber(value.toString(), ignored);
    }
    bool ok = false;
    value.toDouble(&ok);
    return ok;
}

NumberType numberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return NumberType::Whole;
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberType::Fractional;
    default:
        return NumberType::None;
    }
}

double Val(const QString& text)
{
    // Most texts begin with a letter, or with whole digits ended by a character that cannot go
    // on with a number: those are read without a copy.
    qint64 whole = 0;
    // Counts digits, leading zeros included. Stopping at 15 keeps `whole` exact both as a qint64
    // and as a double; a sixteenth digit sends the text to the full reading below.
    int digitCount = 0;
    bool plain = true;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        const char16_t unit = c.unicode();
        if (unit >= u'0' && unit <= u'9' && digitCount < 15) {
            whole = whole * 10 + (unit - u'0');
            ++digitCount;
            continue;
        }
        if (digitCount == 0 && unit != u'+' && unit != u'-' && unit != u'.' && unit != u'&')
            return 0.0; // no number begins with it
        // A further digit, a point or an exponent letter may still belong to the number, so only
        // other characters end it here: "3-4" gives 3 at once, "1.5 cups" takes the full reading.
        const bool goesOn = (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'e' ||
                            unit == u'E' || unit == u'd' || unit == u'D';
        if (digitCount > 0 && !goesOn)
            return static_cast<double>(whole);
        plain = false;
        break;
    }
    // Still true when the text ran out with nothing but digits and blanks: "1 2 3" gives 123, an
    // empty text 0.
    if (plain)
        return static_cast<double>(whole);
    // Blanks, tabs and line feeds are skipped anywhere; the number ends at the first other
    // character that cannot continue it.
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compact.append(c);
    }
    if (compact.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        compact.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const bool hex = compact.at(1).toUpper() == QLatin1Char('H');
        qint64 result = 0;
        // Stops at the first character that is no digit of the base. For "&H1F" the result goes 1,
        // then 1 * 16 + 15 = 31. Validity is tested apart because toInt() gives 0 for a bad digit
        // too.
        for (int i = 2; i < compact.size(); ++i) {
            const int digit = QString(compact.at(i)).toInt(nullptr, hex ? 16 : 8);
            const bool valid =
                hex ? compact.at(i).isDigit() ||
                          QStringLiteral("abcdefABCDEF").contains(compact.at(i))
                    : (compact.at(i) >= QLatin1Char('0') && compact.at(i) <= QLatin1Char('7'));
            if (!valid)
                break;
            result = result * (hex ? 16 : 8) + digit;
        }
        return static_cast<double>(result);
    }
    int end = 0;
    const int size = compact.size();
    if (end < size && (compact.at(end) == QLatin1Char('+') || compact.at(end) == QLatin1Char('-')))
        ++end;
    bool digits = false;
    // isDigit() also accepts digits of other scripts; the limit of 128 keeps the scan to 0 to 9.
    while (end < size && compact.at(end).isDigit() && compact.at(end).unicode() < 128) {
        ++end;
        digits = true;
    }
    if (end < size && compact.at(end) == QLatin1Char('.')) {
        ++end;
        while (end < size && compact.at(end).isDigit() && compact.at(end).unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    // A lone sign or point is no number; ".5" is, since digits on either side of the point will
    // do.
    if (!digits)
        return 0.0;
    int mantissaEnd = end;
    if (end < size && QStringLiteral("eEdD").contains(compact.at(end))) {
        int exponent = end + 1;
        if (exponent < size &&
            (compact.at(exponent) == QLatin1Char('+') || compact.at(exponent) == QLatin1Char('-')))
            ++exponent;
        const int exponentDigits = exponent;
        while (exponent < size && compact.at(exponent).isDigit() &&
               compact.at(exponent).unicode() < 128)
            ++exponent;
        // The exponent counts only if it has digits: "2e2x" is cut to "2e2", 200, while "3e" is
        // cut back to "3".
        if (exponent > exponentDigits)
            mantissaEnd = exponent;
    }
    QString number = compact.left(mantissaEnd);
    number.replace(QLatin1Char('d'), QLatin1Char('e'));
    number.replace(QLatin1Char('D'), QLatin1Char('e'));
    const double result = QLocale::c().toDouble(number);
    // A number too large for a double, such as "1e999", reads as infinity and is returned as 0.
    return std::isfinite(result) ? result : 0.0;
}

} // namespace Vb
