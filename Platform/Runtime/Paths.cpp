/*
 * Works out the folders the program uses and cleans up path and file names. Environment variables
 * are consulted first where a folder has one, with fallbacks behind them. The private temp and
 * state folders are created on request; the other functions only compute a path.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Paths {

namespace {

bool ensurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // A folder that already exists is no failure here; the checks below decide whether it can be
    // used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {
    };
    // lstat reports on a link itself, where stat would follow it and describe its target.
    if (::lstat(native.constData(), &info) != 0)
        return false;
    // Refuse a link or a folder of another user planted at our name.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // An existing folder of ours with wider rights, such as 0755, is narrowed to 0700.
    if ((info.st_mode & 0077) != 0)
        ::chmod(native.constData(), 0700);
    return true;
}

} // namespace

QString programFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object the executable's link is resolved and its last part cut off:
    // /opt/app/bin/tool gives /opt/app/bin.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString dataFolder()
{
    return programFolder() + QStringLiteral("/Data");
}

QString libraryFolder(const void* symbol)
{
    Dl_info info{};
    // dladdr finds the loaded binary that contains the symbol, so pass the address of something
    // defined in the library in question.
    if (::dladdr(symbol, &info) == 0 || !info.dli_fname)
        return programFolder();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

QString privateTempFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isWritable())
        base = QDir::tempPath();
    // The user id keeps users of one shared temp folder apart.
    const QString folder = base + QStringLiteral("/pantrio-") + QString::number(::getuid());
    if (ensurePrivateFolder(folder))
        return folder;
    // Someone else holds the name: fall back to a folder under the user's cache.
    const QString fallback =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
        QStringLiteral("/pantrio-tmp");
    // mkdir creates a single level, so the parent has to exist first.
    QDir().mkpath(QFileInfo(fallback).absolutePath());
    ensurePrivateFolder(fallback);
    return fallback;
}

QString stateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/state");
    const QString folder = base + QStringLiteral("/pantrio");
    QDir().mkpath(folder);
    return folder;
}

QString toInternal(const QString& path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString safeFileName(const QString& name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            result.append(QLatin1Char('_'));
        else
            result.append(c);
    }
    // Runs after the separators are replaced: "../a" becomes ".._a" and then "_a". A name of dots
    // alone ends up empty, which callers must expect.
    while (result.startsWith(QLatin1Char('.')))
        result.remove(0, 1);
    return result.trimmed();
}

} // namespace Platform::Paths
