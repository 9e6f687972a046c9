#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace ImpExp {

// One component of a calendar file ("VEVENT", "VTODO") with its content lines in order: a
// line's head ("DTSTART;VALUE=DATE") and its value, already in the file's form.
struct ICalendarComponent
{
    QString kind;
    QList<QPair<QString, QString>> lines;

    void add(const QString& head, const QString& value) { lines.append({head, value}); }
    // A text value, escaped; control characters but the tab are left out (line breaks are
    // written as "\n").
    void addText(const QString& head, const QString& text);
};

// Calendar files (iCalendar 2.0) as calendar programs import them: CR LF line ends, lines
// folded at 75 bytes, text values escaped.
class ICalendarFile
{
public:
    static QString date(const QDate& day);
    // A local time without a zone ("floating"), as a meal is eaten wherever one is.
    static QString localDateTime(const QDateTime& moment);
    static QString utcDateTime(const QDateTime& moment);
    // "BEGIN:VCALENDAR", the version and product lines, the components, "END:VCALENDAR".
    static QByteArray write(const QList<ICalendarComponent>& components);
};

} // namespace ImpExp
