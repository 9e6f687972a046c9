/*
 * Appends time-stamped lines to one text file that is opened and closed for each of them. Both
 * start and write take the same mutex, work out the path anew and hand a line from lineFor to
 * appendTo, whose result they ignore. The mutex orders the threads of this process, not other
 * processes.
 */
#include "DatabaseLog.h"

#include "Paths.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <unistd.h>

namespace KvADO {

namespace {

QMutex& logMutex()
{
    // Made on first use, so logging also works while other static objects are still being
    // constructed.
    static QMutex mutex;
    return mutex;
}

// The program folder is read-only once installed, so the log lives in the user's state folder.
QString logPath()
{
    return Platform::Paths::stateFolder() + QLatin1Char('/') + DatabaseLog::fileName();
}

QByteArray lineFor(const QString& text)
{
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QString line = stamp + QStringLiteral(" - ") + QString::number(::gettid()) +
                         QStringLiteral(" - ") + text + QStringLiteral("\r\n");
    return line.toUtf8();
}

bool appendTo(const QString& path, const QByteArray& line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool written = file.write(line) == line.size();
    file.close();
    return written;
}

} // namespace

QString DatabaseLog::fileName()
{
    return QStringLiteral("Dataloom.log");
}

QString DatabaseLog::filePath()
{
    return logPath();
}

void DatabaseLog::start(const QString& version)
{
    // Held over the removal and the first line, so no other thread's line can land between them.
    QMutexLocker lock(&logMutex());
    const QString path = logPath();
    QFile::remove(path);
    appendTo(path, lineFor(QStringLiteral("Initialized ") + version));
}

void DatabaseLog::write(const QString& text)
{
    QMutexLocker lock(&logMutex());
    appendTo(logPath(), lineFor(text));
}

} // namespace KvADO
