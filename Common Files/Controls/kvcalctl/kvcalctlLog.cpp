/*
 * Appends each message to a log file as one line, opening and closing the file every time. Both
 * logError overloads end in WriteLogEntry with level -1 and a text made of number, dash and
 * description; a standard exception, which carries no number, gets 440.
 */
#include "kvcalctlLog.h"

#include "KvError.h"
#include "Paths.h"

#include <QDateTime>
#include <QFile>
#include <unistd.h>

namespace kvcalctl {

namespace {

QString levelText(qint32 level)
{
    if (level == -2)
        return QStringLiteral(": WARN : ");
    if (level == -1)
        return QStringLiteral(": ERROR: ");
    return QStringLiteral(": DEBUG: ");
}

} // namespace

QString logFilePath()
{
    return Platform::Paths::stateFolder() + QStringLiteral("/kvcalctl.log");
}

void WriteLogEntry(qint32 level, const QString& place, const QString& text)
{
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QString line = stamp + QStringLiteral(" - ") + QString::number(::gettid()) +
                         levelText(level) + place + QStringLiteral(": ") + text +
                         QStringLiteral("\r\n");
    // A failed open drops the entry quietly: trapped logs from its catch handlers, after which the
    // member is meant to carry on.
    QFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(line.toUtf8());
}

void logError(const QString& place, const KvError& error)
{
    WriteLogEntry(-1, place,
                  QString::number(error.number()) + QStringLiteral(" - ") + error.description());
}

void logError(const QString& place, const std::exception& error)
{
    // Errors of the run time that carry no number of their own count as "application-defined".
    WriteLogEntry(-1, place, QStringLiteral("440 - ") + QString::fromLocal8Bit(error.what()));
}

QString TrimAtNul(const QString& text)
{
    // A NUL in first place gives an empty text; -1 means none was found.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

} // namespace kvcalctl
