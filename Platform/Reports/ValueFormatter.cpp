/*
 * Turns a field's value into the text shown for its output format. format() first swaps a named
 * number format for its pattern, then picks one of three paths: date patterns go to formatDate(),
 * numbers to formatNumber() and the rest to plainText(). The pattern is tested before the value,
 * so a date letter in it leads to the date path even when the value is a number. A value that the
 * date path cannot read falls back to its plain text.
 */
#include "ValueFormatter.h"
#include "KvError.h"
#include "Variant.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace Reports {

namespace {

// Accepts a QDateTime, a QDate or text in one of two exact layouts. Anything else gives an invalid
// result, which formatDate() tests for.
QDateTime dateTimeOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    // Dates are stored as "YYYY-MM-DD HH:MM:SS" text.
    QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid())
        parsed = QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).startOfDay();
    return parsed;
}

// This lookup has to run before isDatePattern(), because the names themselves contain date
// letters, such as the n and y of "currency" or the d of "fixed". Text that is not one of the
// names comes back unchanged.
QString named(const QString& pattern)
{
    static const QHash<QString, QString> patterns = {
        {QStringLiteral("currency"), QStringLiteral("$#,##0.00")},
        {QStringLiteral("fixed"), QStringLiteral("0.00")},
        {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
        {QStringLiteral("percent"), QStringLiteral("0.00%")},
    };
    return patterns.value(pattern.trimmed().toLower(), pattern);
}

} // namespace

QString ValueFormatter::format(const QVariant& value, const QString& pattern)
{
    if (Vb::isNull(value) || Vb::isEmpty(value))
        return QString();
    const QString resolved = named(pattern);
    if (resolved.isEmpty())
        return plainText(value);
    if (isDatePattern(resolved))
        return formatDate(value, resolved);
    // A Bool is kept out so that it shows as its text and not as a formatted number.
    if (Vb::isNumeric(value) && value.typeId() != QMetaType::Bool)
        return formatNumber(Vb::Val(value.toString()), resolved);
    return plainText(value);
}

QString ValueFormatter::plainText(const QVariant& value)
{
    // CStr can refuse a value by throwing KvError. QVariant's own conversion then stands in, so
    // that error does not reach the caller.
    try {
        return Vb::CStr(value);
    } catch (const KvError&) {
        return value.toString();
    }
}

bool ValueFormatter::isDatePattern(const QString& pattern)
{
    static const QStringList namedDates = {
        QStringLiteral("short date"), QStringLiteral("long date"), QStringLiteral("short time"),
        QStringLiteral("long time"), QStringLiteral("general date")};
    if (namedDates.contains(pattern.trimmed().toLower()))
        return true;
    // One of these letters in either case is enough, so a number pattern cannot carry them in its
    // prefix or suffix: "0 s" counts as a date pattern.
    for (const QChar c : pattern) {
        if (QStringLiteral("dmyhns").contains(c.toLower()))
            return true;
    }
    return false;
}

QString ValueFormatter::formatDate(const QVariant& value, const QString& pattern)
{
    const QDateTime when = dateTimeOf(value);
    if (!when.isValid())
        return plainText(value);
    const QLocale locale;
    const QString key = pattern.trimmed().toLower();
    // The names are compared before qtDatePattern() gets the text, as it would read their letters
    // as date parts.
    if (key == QLatin1String("short date"))
        return locale.toString(when.date(), QLocale::ShortFormat);
    if (key == QLatin1String("long date"))
        return locale.toString(when.date(), QLocale::LongFormat);
    if (key == QLatin1String("short time"))
        return when.time().toString(QStringLiteral("HH:mm"));
    if (key == QLatin1String("long time"))
        return locale.toString(when.time(), QLocale::LongFormat);
    if (key == QLatin1String("general date"))
        return locale.toString(when, QLocale::ShortFormat);
    return locale.toString(when, qtDatePattern(pattern));
}

QString ValueFormatter::formatNumber(double number, const QString& pattern)
{
    static const QString numberCharacters = QStringLiteral("0#,.");
    int first = -1;
    int last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        if (numberCharacters.contains(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    // The body runs from the first to the last number character and the rest is literal.
    // "$#,##0.00" gives first 1 and last 8, so the prefix is "$" and the body "#,##0.00"; its
    // point is at 5, which leaves 8 - 5 - 1 = 2 decimals.
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    // Scaled before rounding: 0.125 under "0.0%" becomes 12.5 and prints as "12.5%".
    if (suffix.contains(QLatin1Char('%')))
        number *= 100;
    const int point = body.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(body.size() - point - 1);
    QLocale locale = QLocale::c();
    locale.setNumberOptions(body.contains(QLatin1Char(',')) ? QLocale::DefaultNumberOptions
                                                            : QLocale::OmitGroupSeparator);
    const double magnitude = std::abs(number);
    QString digits = locale.toString(magnitude, 'f', decimals);
    if (body.startsWith(QLatin1Char('#')) && digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    // The sign goes in front of the prefix, so -1234.5 gives "-$1,234.50". It is dropped when
    // rounding leaves only zeros: -0.001 under "0.00" gives "0.00".
    const bool negative =
        number < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negative ? QStringLiteral("-") : QString()) + prefix + digits + suffix;
}

// Rewrites the pattern in Qt's letters, run by run and without regard to case: m is the month and
// n the minutes, so "hh:nn AM/PM" becomes "hh:mm AP".
QString ValueFormatter::qtDatePattern(const QString& pattern)
{
    QString result;
    QString literal;
    const bool twelveHours = pattern.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    const QChar hourLetter = twelveHours ? u'h' : u'H';
    const auto flushLiteral = [&]() {
        if (!literal.isEmpty()) {
            result += QLatin1Char('\'') + literal + QLatin1Char('\'');
            literal.clear();
        }
    };
    for (int i = 0; i < pattern.size();) {
        // Tested before the single letters, since the M in it would otherwise be taken for a
        // month.
        if (pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            flushLiteral();
            result += QStringLiteral("AP");
            i += 5;
            continue;
        }
        const QChar c = pattern[i].toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        if (QStringLiteral("dmyhns").contains(c)) {
            flushLiteral();
            const QChar qtLetter = c == u'm' ? u'M' : c == u'n' ? u'm' : c == u'h' ? hourLetter : c;
            result += QString(run, qtLetter);
        } else if (c.isLetter() || c == u'\'') {
            // Letters without a date meaning are gathered into one quoted piece, so that Qt prints
            // them instead of reading them as its own codes. A quote inside is doubled to stand
            // for itself.
            literal += pattern.mid(i, run).replace(QLatin1String("'"), QLatin1String("''"));
        } else {
            flushLiteral();
            result += pattern.mid(i, run);
        }
        i += run;
    }
    flushLiteral();
    return result;
}

} // namespace Reports
