/*
 * Turns dates into text and text into dates with the default locale. Writing follows a VB-style
 * format, which is either a named one or a custom pattern that qtFormatOf translates into Qt's
 * letters. Reading takes no format: parse tries a list of patterns in order and the first match
 * wins, so that order decides what an ambiguous text means. separatorsOf tells which punctuation a
 * format writes, so that a caller can allow those characters to be typed.
 */
#include "DateFormatting.h"

#include <QLocale>
#include <QStringList>

namespace kvcmctl1::DateFormatting {

namespace {

QString shortDateFormat()
{
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    // Widens a two-digit year, "M/d/yy" to "M/d/yyyy". Without the test, a pattern that already
    // has "yyyy" would have each "yy" in it doubled.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return pattern;
}

QStringList dateFormats()
{
    const QLocale locale;
    // The locale's own forms come first, so "03/04/2026" is read in the locale's order of day and
    // month. "MMMM yyyy" has no day, and Qt then takes the first: "March 2026" is 1 March 2026.
    QStringList formats{shortDateFormat(),
                        locale.dateFormat(QLocale::ShortFormat),
                        locale.dateFormat(QLocale::LongFormat),
                        QStringLiteral("dd-MMM-yy"),
                        QStringLiteral("dd-MMM-yyyy"),
                        QStringLiteral("d MMM yyyy"),
                        QStringLiteral("yyyy-MM-dd"),
                        QStringLiteral("MMMM yyyy")};
    // Qt's C locale writes "24 Dec 2026"; the POSIX short form of that locale is "12/24/26".
    if (locale.language() == QLocale::C)
        formats << QStringLiteral("M/d/yyyy") << QStringLiteral("M/d/yy");
    return formats;
}

// The Qt pattern a named or custom format writes its date with.
QString datePatternOf(const QString& formatText)
{
    // These cases must match the ones in format(). General Date gives only its date part here, so
    // the ":" of a time is not among its separators.
    const QString name = formatText.toLower();
    if (name == QLatin1String("long date"))
        return QLocale().dateFormat(QLocale::LongFormat);
    if (name == QLatin1String("medium date"))
        return QStringLiteral("dd-MMM-yy");
    if (name == QLatin1String("short date") || name == QLatin1String("general date") ||
        formatText.isEmpty())
        return shortDateFormat();
    return qtFormatOf(formatText);
}

// parse tries each of these after a date pattern and one space; the list covers 24-hour and AM/PM
// times, with and without seconds.
QStringList timeFormats()
{
    const QLocale locale;
    return {locale.timeFormat(QLocale::ShortFormat),
            locale.timeFormat(QLocale::LongFormat),
            QStringLiteral("HH:mm:ss"),
            QStringLiteral("H:mm"),
            QStringLiteral("h:mm:ss AP"),
            QStringLiteral("h:mm AP")};
}

std::optional<QDateTime> parseWith(const QString& text, const QString& pattern)
{
    const QDateTime parsed = QLocale().toDateTime(text, pattern);
    if (!parsed.isValid())
        return std::nullopt;
    QDateTime result = parsed;
    const bool twoDigitYear =
        pattern.contains(QLatin1String("yy")) && !pattern.contains(QLatin1String("yyyy"));
    // Qt reads "yy" as a year from 1900 to 1999. Years before 1930 move up a century, so "29" is
    // 2029 and "30" is 1930. A year typed with four digits is left alone.
    if (twoDigitYear && parsed.date().year() < 1930)
        result = parsed.addYears(100);
    return result;
}

} // namespace

// Names are compared in any case. The short, long and medium forms write only the date; a custom
// pattern gets the whole value, so it can write the time too.
QString format(const QDateTime& value, const QString& formatText)
{
    const QLocale locale;
    const QString name = formatText.toLower();
    if (name == QLatin1String("short date"))
        return locale.toString(value.date(), shortDateFormat());
    if (name == QLatin1String("long date"))
        return locale.toString(value.date(), QLocale::LongFormat);
    if (name == QLatin1String("medium date"))
        return locale.toString(value.date(), QStringLiteral("dd-MMM-yy"));
    if (name == QLatin1String("general date") || formatText.isEmpty()) {
        QString text = locale.toString(value.date(), shortDateFormat());
        // Midnight stands for a date without a time and is left out.
        if (value.time() != QTime(0, 0))
            text += ' ' + locale.toString(value.time(), QLocale::LongFormat);
        return text;
    }
    return locale.toString(value, qtFormatOf(formatText));
}

// Gives no date for blank text or when no pattern fits. Each date pattern is tried alone and then
// with every time pattern before the next one has its turn.
std::optional<QDateTime> parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QString& date : dateFormats()) {
        if (auto parsed = parseWith(trimmed, date))
            return parsed;
        for (const QString& time : timeFormats()) {
            if (auto parsed = parseWith(trimmed, date + ' ' + time))
                return parsed;
        }
    }
    return std::nullopt;
}

QString separatorsOf(const QString& formatText)
{
    QString separators;
    bool quoted = false;
    for (const QChar c : datePatternOf(formatText)) {
        // Quoted parts of a Qt pattern are literal text and are skipped. "dd-MMM-yy" gives "-",
        // and "dddd, MMMM d, yyyy" gives a comma and a space, each listed once.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !c.isLetterOrNumber() && !separators.contains(c))
            separators += c;
    }
    return separators;
}

// Replaces the longest token found at each position. Since "m" is the month in any case and "n"
// the minute, "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy hh:mm".
QString qtFormatOf(const QString& vbFormat)
{
    struct Token
    {
        const char* vb;
        const char* qt;
    };
    // Longest first; "n" is VB's minute.
    static const Token tokens[] = {
        {"yyyy", "yyyy"}, {"mmmm", "MMMM"}, {"dddd", "dddd"}, {"mmm", "MMM"}, {"ddd", "ddd"},
        {"AM/PM", "AP"},  {"am/pm", "ap"},  {"yy", "yy"},     {"mm", "MM"},   {"dd", "dd"},
        {"hh", "hh"},     {"nn", "mm"},     {"ss", "ss"},     {"m", "M"},     {"d", "d"},
        {"h", "h"},       {"n", "m"},       {"s", "s"},
    };
    QString result;
    int position = 0;
    while (position < vbFormat.size()) {
        bool matched = false;
        for (const Token& token : tokens) {
            const QLatin1String vb(token.vb);
            // The AM/PM marker keeps its case; the other tokens take any.
            const Qt::CaseSensitivity sensitivity =
                vb.contains('/') ? Qt::CaseSensitive : Qt::CaseInsensitive;
            if (QStringView(vbFormat).mid(position, vb.size()).compare(vb, sensitivity) == 0) {
                result += QLatin1String(token.qt);
                position += vb.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const QChar character = vbFormat.at(position++);
        // A letter that is no token is quoted so that Qt does not take it for a pattern letter:
        // "yyyy-mm-ddThh:nn" becomes "yyyy-MM-dd'T'hh:mm".
        if (character.isLetter())
            result += '\'' + QString(character) + '\'';
        else
            result += character;
    }
    return result;
}

} // namespace kvcmctl1::DateFormatting
