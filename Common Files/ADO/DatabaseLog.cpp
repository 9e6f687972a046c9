#include "DatabaseLog.h"

#include "Paths.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <unistd.h>

namespace KvADO {

namespace {

const char libraryAnchor = 0;

QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}

QString folderFor(bool preferLibraryFolder)
{
    if (preferLibraryFolder) {
        return Platform::Paths::writableFolder(Platform::Paths::libraryFolder(&libraryAnchor));
    }
    return Platform::Paths::stateFolder();
}

// The folder chosen by the last start; the library's own folder until a start fails there.
bool& useLibraryFolder()
{
    static bool preferred = true;
    return preferred;
}

QString pathIn(bool preferLibraryFolder)
{
    return folderFor(preferLibraryFolder) + QLatin1Char('/') + DatabaseLog::fileName();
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
    QMutexLocker lock(&logMutex());
    return pathIn(useLibraryFolder());
}

void DatabaseLog::start(const QString& version)
{
    QMutexLocker lock(&logMutex());
    const QByteArray line = lineFor(QStringLiteral("Initialized ") + version);
    for (const bool preferLibrary : {true, false}) {
        const QString path = pathIn(preferLibrary);
        if (QFile::exists(path) && !QFile::remove(path))
            continue;
        if (appendTo(path, line)) {
            useLibraryFolder() = preferLibrary;
            return;
        }
    }
}

void DatabaseLog::write(const QString& text)
{
    QMutexLocker lock(&logMutex());
    appendTo(pathIn(useLibraryFolder()), lineFor(text));
}

} // namespace KvADO
