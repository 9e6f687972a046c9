#include "Quantities.h"

#include "Variant.h"

#include <QLocale>
#include <QStringConverter>
#include <cmath>

namespace TW3Lib::basServer {

namespace {

// Whether the locale writes "/" in its numbers: then a fraction's text is a number of its own.
// What the user's locale writes is looked at again only when the locale changed.
bool writesSlashInNumbers(const QLocale& locale)
{
    static QLocale checkedLocale = QLocale::c();
    static bool writesSlash = false;
    if (locale != checkedLocale) {
        writesSlash = locale.decimalPoint().contains(QLatin1Char('/')) ||
                      locale.groupSeparator().contains(QLatin1Char('/'));
        checkedLocale = locale;
    }
    return writesSlash;
}

// A number as the user writes it: the user's locale first, then the C locale.
bool readNumber(const QString& text, double& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Plain digits read the same in every locale: most quantities ("2", "1 1/2") are read
    // without one.
    if (trimmed.size() <= 15) {
        qint64 digits = 0;
        bool plain = true;
        for (const QChar c : trimmed) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                plain = false;
                break;
            }
            digits = digits * 10 + (c.unicode() - '0');
        }
        if (plain) {
            value = static_cast<double>(digits);
            return true;
        }
    }
    const QLocale locale;
    // A fraction ("1/2") is no number in any locale that does not write "/" in its numbers:
    // it is not read twice in vain.
    if (trimmed.contains(QLatin1Char('/')) && !writesSlashInNumbers(locale))
        return false;
    bool ok = false;
    value = locale.toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(value);
}

bool readVariantNumber(const QVariant& quantity, double& value)
{
    if (!Vb::holdsNumber(quantity))
        return readNumber(quantity.toString(), value);
    value = quantity.toDouble();
    return true;
}

// Half away from zero, as formatting the value to `places` and reading it back does.
double roundAwayFromZero(double value, int places)
{
    static constexpr double powers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0};
    const double scale = places >= 0 && places <= 5 ? powers[places] : std::pow(10.0, places);
    const double scaled = value * scale;
    // A nudge of relative size keeps 1.005 from landing just below its half.
    const double nudged = scaled + std::copysign(std::abs(scaled) * 1e-12, scaled);
    return std::round(nudged) / scale;
}

// "1½" is one and a half: a fraction sign straight after a digit stands for a blank and it.
QString expandFractionSigns(const QString& text)
{
    static const struct
    {
        QChar sign;
        const char* fraction;
    } signs[] = {{QChar(0x00BC), "1/4"}, {QChar(0x00BD), "1/2"}, {QChar(0x00BE), "3/4"}};
    QString result;
    result.reserve(text.size() + 4);
    for (const QChar c : text) {
        bool replaced = false;
        for (const auto& sign : signs) {
            if (c != sign.sign)
                continue;
            if (!result.isEmpty() && result.back().isDigit())
                result += QLatin1Char(' ');
            result += QLatin1String(sign.fraction);
            replaced = true;
        }
        if (!replaced)
            result += c;
    }
    return result;
}

// The value of a fraction or mixed-number text; false when a piece is no number.
bool readFractionText(const QString& text, double& value)
{
    const QStringList pieces = text.split(QLatin1Char('/'));
    double whole = 0.0;
    double numerator = 0.0;
    double denominator = 0.0;
    bool negative = false;
    if (pieces.at(0).contains(QLatin1Char(' '))) {
        const QStringList parts = pieces.at(0).split(QLatin1Char(' '));
        if (!readNumber(parts.at(0), whole) || !readNumber(parts.at(1), numerator))
            return false;
        // "-1 1/2" is minus one and a half: the sign covers the whole mixed number.
        negative = parts.at(0).trimmed().startsWith(QLatin1Char('-'));
    } else if (!readNumber(pieces.at(0), numerator)) {
        return false;
    }
    if (!readNumber(pieces.at(1), denominator) || denominator == 0.0)
        return false;
    const double fraction = numerator / denominator;
    value = negative ? whole - fraction : whole + fraction;
    return std::isfinite(value);
}

// The value of a plain fraction or mixed number of ASCII digits ("1/2", "1 1/2"), read as the
// general reading reads it; false for any other text.
bool readPlainFraction(const QVariant& quantity, double& value)
{
    if (quantity.typeId() != QMetaType::QString)
        return false;
    const QString text = quantity.toString();
    double numbers[3] = {0.0, 0.0, 0.0}; // whole, numerator, denominator
    int index = 0;
    bool digits = false;
    bool mixed = false;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= u'0' && unit <= u'9') {
            numbers[index] = numbers[index] * 10 + (unit - u'0');
            digits = true;
        } else if (unit == u' ' && index == 0 && digits && !mixed) {
            mixed = true;
            index = 1;
            digits = false;
        } else if (unit == u'/' && index < 2 && digits && (index == 1) == mixed) {
            index = 2;
            digits = false;
        } else {
            return false;
        }
    }
    if (index != 2 || !digits || numbers[2] == 0.0 || text.size() > 15)
        return false;
    // A locale that writes "/" in its numbers reads the text as a number of its own.
    if (writesSlashInNumbers(QLocale()))
        return false;
    const double whole = mixed ? numbers[0] : 0.0;
    const double numerator = mixed ? numbers[1] : numbers[0];
    value = whole + numerator / numbers[2];
    return std::isfinite(value);
}

} // namespace

double ParseQuantity(const QVariant& quantity, int decimalPlaces)
{
    if (Vb::isNull(quantity) || Vb::isEmpty(quantity))
        return 0.0;
    double value = 0.0;
    if (readPlainFraction(quantity, value))
        return value == std::trunc(value) || decimalPlaces >= 6
                   ? value
                   : roundAwayFromZero(value, decimalPlaces <= 0 ? 2 : decimalPlaces);
    // A number's text is never blank: only other values are made into text to be read.
    if (!readVariantNumber(quantity, value)) {
        if (quantity.toString().trimmed().isEmpty())
            return 0.0;
        const QString text = expandFractionSigns(quantity.toString());
        const bool read = text.contains(QLatin1Char('/')) ? readFractionText(text, value)
                                                          : readNumber(text, value);
        if (!read)
            return -1.0;
    }
    if (value == std::trunc(value))
        return value;
    if (decimalPlaces >= 6)
        return value;
    return roundAwayFromZero(value, decimalPlaces <= 0 ? 2 : decimalPlaces);
}

QString FractionText(const QVariant& value, double tolerance)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return QString();
    const QString text = value.toString();
    if (text.contains(QLatin1Char('/')))
        return text;
    double number = 0.0;
    if (!readVariantNumber(value, number))
        return text;
    number = Vb::roundHalfEven(number * 1000.0) / 1000.0;
    if (number == 0.0)
        return QStringLiteral("0");
    if (number < 0.0)
        return QLatin1Char('-') + FractionText(-number, tolerance);

    number += 1e-10;
    // A 64-bit whole part: large quantities keep their fraction.
    const qint64 whole = static_cast<qint64>(std::trunc(number));
    const double fraction = number - static_cast<double>(whole);

    // Only what a cook's cups and spoons measure: halves, thirds, quarters, eighths and
    // sixteenths, the nearest one; a finer one wins only when it is nearer by more than the
    // tolerance, counted in sixteenths.
    constexpr int kCooksDenominators[] = {2, 3, 4, 8, 16};
    constexpr double kFinest = 16.0;
    double bestError = kFinest;
    int bestDenominator = 1;
    for (const int denominator : kCooksDenominators) {
        const double scaled = fraction * denominator;
        const double error = std::abs(scaled - Vb::roundHalfEven(scaled)) * kFinest / denominator;
        if (error + tolerance < bestError) {
            bestError = error;
            bestDenominator = denominator;
        }
    }
    const QString prefix = whole > 0 ? QString::number(whole) + QLatin1Char(' ') : QString();
    const double numerator = Vb::roundHalfEven(fraction * bestDenominator);
    if (numerator != 0.0 && numerator != bestDenominator)
        return prefix + QString::number(numerator, 'f', 0) + QLatin1Char('/') +
               QString::number(bestDenominator);

    const double tenths = Vb::roundHalfEven(fraction * 10.0);
    if (fraction >= 0.05 && tenths < 10.0)
        return prefix + QString::number(tenths, 'f', 0) + QStringLiteral("/10");
    const double hundredths = Vb::roundHalfEven(fraction * 100.0);
    if (fraction >= 0.01 && hundredths < 100.0)
        return prefix + QString::number(hundredths, 'f', 0) + QStringLiteral("/100");
    const double thousandths = Vb::roundHalfEven(fraction * 1000.0);
    if (thousandths > 0.0)
        return prefix + QString::number(thousandths, 'f', 0) + QStringLiteral("/1000");
    return prefix;
}

QVariant FormatQuantity(const QVariant& value, int decimalPlaces, int quantitySystem)
{
    switch (quantitySystem) {
    case twQuantityFraction:
        return FractionText(value, 0.11);
    case twQuantityDecimal:
        return ParseQuantity(value, decimalPlaces);
    default:
        return value;
    }
}

QString SoundexCode(const QString& name)
{
    if (name.isEmpty())
        return QString();
    // A name that begins with a digit or an accented letter has no code, even though such
    // characters are dropped from the rest of the name.
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty() || trimmedName.at(0).unicode() > 127 || !trimmedName.at(0).isLetter())
        return QStringLiteral("00000");
    // Letters are judged by their Windows-1252 code: A (65) to z (122) and the blank stay.
    QStringEncoder encoder("windows-1252");
    QString kept;
    for (const QChar c : name) {
        const QByteArray ansi = encoder.encode(QString(c));
        const int code = ansi.size() == 1 ? static_cast<unsigned char>(ansi.at(0)) : '?';
        if (c == QLatin1Char(' ') || (code >= 65 && code <= 122))
            kept += c;
    }
    kept = kept.trimmed().toUpper();
    static const char kDigits[] = "01230120022455012623010202"; // A..Z
    const auto isLetter = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    if (kept.isEmpty() || !isLetter(kept.at(0)))
        return QStringLiteral("00000");
    QString code(kept.at(0));
    char lastDigit = kDigits[kept.at(0).unicode() - 'A'];
    for (int i = 1; i < kept.size() && code.size() < 5; ++i) {
        if (!isLetter(kept.at(i)))
            continue;
        const char digit = kDigits[kept.at(i).unicode() - 'A'];
        if (digit != '0' && digit != lastDigit)
            code += QLatin1Char(digit);
        lastDigit = digit;
    }
    return code.leftJustified(5, QLatin1Char('0'));
}

QVariant QuantityForTextColumn(const QVariant& quantity)
{
    if (quantity.typeId() != QMetaType::Double)
        return quantity;
    const double value = quantity.toDouble();
    bool read = false;
    const double written = QString::number(value, 'g', 15).toDouble(&read);
    if (!std::isfinite(value) || (read && std::isfinite(written)))
        return quantity;
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool IsFiniteQuantity(const QVariant& quantity)
{
    if (quantity.typeId() == QMetaType::Double || quantity.typeId() == QMetaType::Float)
        return std::isfinite(quantity.toDouble());
    if (quantity.typeId() != QMetaType::QString)
        return true;
    QString text = quantity.toString().trimmed().toLower();
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (ok || std::isinf(value)) // a number out of range reads as infinity, without ok
        return std::isfinite(value);
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text != QLatin1String("infinity") && text != QLatin1String("inf") &&
           text != QLatin1String("nan");
}

} // namespace TW3Lib::basServer
