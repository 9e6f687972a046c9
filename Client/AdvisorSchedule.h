#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// The rules of the download advisor that need nothing but their arguments: when a check for
// updates is due, and the support site's two query addresses.
namespace AdvisorSchedule {

// How often to check (the update frequency setting).
enum Recurrence { twRecursDaily = 0, twRecursWeekly = 1, twRecursMonthly = 2 };

// Daily: at least one day boundary between `last` and `now`; weekly: at least seven; monthly:
// at least one month boundary. Any other frequency is always due.
bool IsCheckDue(int UpdateFrequency, const QDateTime& last, const QDateTime& now);

// Major, minor and revision written one after the other: 3, 1, 5 give "315".
QString VersionDigits(int major, int minor, int revision);

// The name the support site knows a database kind by ("Standard" ... "Empty"), empty for
// any other kind.
QString DatabaseKindName(int DatabaseType);

// "http://<host>/support/latestdbupdate.asp?database=<name>&version=<version>" and
// "http://<host>/support/latestupdate.asp?product=<package code>&version=<digits>". The host
// may carry a ":port"; the values are percent-encoded. A host that is not a plain host name
// (a path, user or query in it) gives an invalid address.
QUrl DatabaseUpdateUrl(const QString& host, const QString& database, const QString& version);
QUrl ProgramUpdateUrl(const QString& host, const QString& packageCode, const QString& version);

} // namespace AdvisorSchedule
