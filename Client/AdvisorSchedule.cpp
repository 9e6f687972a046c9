/*
 * Works out when an update check is due and builds the addresses to query, from the arguments
 * alone and without shared state. Both address functions go through queryUrl, which has
 * setAuthority vet the host before path and query are added. A refused host yields an empty,
 * invalid QUrl, so callers can test isValid().
 */
#include "AdvisorSchedule.h"

#include "twEnums.h"

#include <QByteArray>

namespace AdvisorSchedule {

namespace {

constexpr int kDaysPerWeek = 7;

int monthIndex(const QDate& date)
{
    // Puts months on one scale, so a difference works across the turn of the year: December 2023
    // gives 24288 and January 2024 gives 24289, one apart.
    return date.year() * 12 + date.month();
}

// "host" or "host:port", nothing else: the setting must not be able to add a path, a user or
// a query to the address.
bool setAuthority(QUrl& url, const QString& host)
{
    QString name = host.trimmed();
    // The last colon splits off the port, so "a:1:2" leaves "a:1" as the name, which the character
    // check below turns down.
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool isNumber = false;
        const int port = name.mid(colon + 1).toInt(&isNumber);
        if (!isNumber || port <= 0 || port > 65535)
            return false;
        url.setPort(port);
        name.truncate(colon);
    }
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')))
            return false;
    url.setHost(name, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QUrl queryUrl(const QString& host, const QString& page, const char* key, const QString& value,
              const QString& version)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    if (!setAuthority(url, host))
        return QUrl();
    url.setPath(QStringLiteral("/support/") + page);
    // Encoding keeps separators inside a value from ending it: a database named "A&B" is sent as
    // database=A%26B and starts no parameter of its own.
    const QByteArray query = QByteArray(key) + '=' + QUrl::toPercentEncoding(value) +
                             "&version=" + QUrl::toPercentEncoding(version);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

bool IsCheckDue(int UpdateFrequency, const QDateTime& last, const QDateTime& now)
{
    // Calendar dates count, not elapsed hours: from 23:59 to 00:01 the next day is one day.
    const qint64 days = last.date().daysTo(now.date());
    switch (UpdateFrequency) {
    case twRecursDaily:
        return days >= 1;
    case twRecursWeekly:
        // Integer division gives whole weeks: 6 days make 0, 7 to 13 days make 1.
        return days / kDaysPerWeek >= 1;
    case twRecursMonthly:
        return monthIndex(now.date()) - monthIndex(last.date()) >= 1;
    default:
        return true;
    }
}

QString VersionDigits(int major, int minor, int revision)
{
    return QString::number(major) + QString::number(minor) + QString::number(revision);
}

QString DatabaseKindName(int DatabaseType)
{
    switch (DatabaseType) {
    case TW3Lib::twDatabaseStandard:
        return QStringLiteral("Standard");
    case TW3Lib::twDatabaseCommon:
        return QStringLiteral("Common");
    case TW3Lib::twDatabaseGlossary:
        return QStringLiteral("Glossary");
    case TW3Lib::twDatabaseResource:
        return QStringLiteral("Resource");
    case TW3Lib::twDatabaseEmpty:
        return QStringLiteral("Empty");
    default:
        return QString();
    }
}

QUrl DatabaseUpdateUrl(const QString& host, const QString& database, const QString& version)
{
    return queryUrl(host, QStringLiteral("latestdbupdate.asp"), "database", database, version);
}

QUrl ProgramUpdateUrl(const QString& host, const QString& packageCode, const QString& version)
{
    return queryUrl(host, QStringLiteral("latestupdate.asp"), "product", packageCode, version);
}

} // namespace AdvisorSchedule
