#include "ICalendar.h"

#include "VCard.h"

namespace ImpExp {

void ICalendarComponent::addText(const QString& head, const QString& text)
{
    add(head, VCardFile::escape(text));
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
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QByteArray ICalendarFile::write(const QList<ICalendarComponent>& components)
{
    QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                      "PRODID:-//Pantrio//Pantrio Kitchen//EN\r\nCALSCALE:GREGORIAN\r\n";
    for (const ICalendarComponent& component : components) {
        file += VCardFile::foldLine(("BEGIN:" + component.kind).toUtf8());
        for (const auto& [head, value] : component.lines)
            file += VCardFile::foldLine((head + QLatin1Char(':') + value).toUtf8());
        file += VCardFile::foldLine(("END:" + component.kind).toUtf8());
    }
    file += "END:VCALENDAR\r\n";
    return file;
}

} // namespace ImpExp
