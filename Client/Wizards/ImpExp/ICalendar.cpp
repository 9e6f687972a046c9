/*
 * Turns components held in memory into the bytes of a calendar file. A component collects content
 * lines through add, which takes the value as it stands, or addText, which cleans and escapes it
 * first. The date functions give moments the form such lines need, and write joins each head to
 * its value and folds the result.
 */
#include "ICalendar.h"

#include "VCard.h"

namespace ImpExp {

namespace {

// A text value holds no control character but the tab; line breaks become "\n" when escaped.
QString withoutControls(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = code < 0x20 || code == 0x7F; // RFC 5545 CONTROL
        if (!control || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            kept.append(c);
    }
    return kept;
}

} // namespace

void ICalendarComponent::addText(const QString& head, const QString& text)
{
    add(head, VCardFile::escape(withoutControls(text)));
}

QString ICalendarFile::date(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMMdd"));
}

QString ICalendarFile::localDateTime(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QString ICalendarFile::utcDateTime(const QDateTime& moment)
{
    // The conversion comes first because the Z only labels the digits as UTC: 14:30 at two hours
    // ahead of UTC ends in T123000Z.
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QByteArray ICalendarFile::write(const QList<ICalendarComponent>& components)
{
    QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                      "PRODID:-//Pantrio//Pantrio Kitchen//EN\r\nCALSCALE:GREGORIAN\r\n";
    for (const ICalendarComponent& component : components) {
        // Lines become UTF-8 before they are folded, since the length limit counts bytes and a
        // letter such as é takes two.
        file += VCardFile::foldLine(("BEGIN:" + component.kind).toUtf8());
        for (const auto& [head, value] : component.lines)
            file += VCardFile::foldLine((head + QLatin1Char(':') + value).toUtf8());
        file += VCardFile::foldLine(("END:" + component.kind).toUtf8());
    }
    file += "END:VCALENDAR\r\n";
    return file;
}

} // namespace ImpExp
