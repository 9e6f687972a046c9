#include "FileBatch.h"

#include "ExportPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace ImpExp {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes what the file system of `folder` holds to disk (one call for every file of the run),
// or with `entriesOnly` the folder's own entries.
bool syncFolder(const QString& folder, bool entriesOnly, QString* error)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const bool synced = handle >= 0 && (entriesOnly ? ::fsync(handle) : ::syncfs(handle)) == 0;
    if (!synced && error)
        *error = systemError();
    if (handle >= 0)
        ::close(handle);
    return synced;
}

} // namespace

FileBatch::~FileBatch()
{
    discard();
}

bool FileBatch::add(const QString& path, const QByteArray& bytes, QString* error)
{
    const QFileInfo target(path);
    // The hidden name fits the file system as the target's own name does.
    const QString pattern = QStringLiteral(".XXXXXX");
    QTemporaryFile file(target.dir().filePath(
        ExportPath::fittedName(QLatin1Char('.') + target.fileName(), pattern) + pattern));
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The hidden file is private; the file it becomes is read as any other export.
    const bool written = file.write(bytes) == bytes.size() && file.flush() &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString hidden = file.fileName();
    file.close();
    if (!written) {
        if (error)
            *error = file.errorString();
        QFile::remove(hidden);
        return false;
    }
    m_pending.append({hidden, path});
    m_reserved.insert(path);
    return true;
}

bool FileBatch::commit(QStringList* written, QString* error)
{
    return name(written, nullptr, error);
}

bool FileBatch::commitEach(QStringList* written, QStringList* failed, QString* error)
{
    return name(written, failed, error);
}

bool FileBatch::name(QStringList* written, QStringList* failed, QString* error)
{
    if (m_pending.isEmpty())
        return true;
    QSet<QString> folders;
    for (const Pending& file : std::as_const(m_pending))
        folders.insert(QFileInfo(file.target).absolutePath());
    // Names are given only to files already on disk, so a named file is always whole.
    bool named = true;
    for (const QString& folder : std::as_const(folders))
        named = named && syncFolder(folder, false, error);
    qsizetype next = 0;
    for (; named && next < m_pending.size(); ++next) {
        const Pending& file = m_pending.at(next);
        if (std::rename(QFile::encodeName(file.hidden).constData(),
                        QFile::encodeName(file.target).constData()) == 0) {
            if (written)
                written->append(file.target);
            continue;
        }
        if (error)
            *error = systemError();
        if (!failed) {
            named = false;
            break;
        }
        // The file that cannot take its name is told; the others still take theirs.
        failed->append(file.target);
        QFile::remove(file.hidden);
    }
    m_pending.remove(0, next);
    discard();
    // The new names themselves.
    for (const QString& folder : std::as_const(folders)) {
        if (!syncFolder(folder, true, named ? error : nullptr))
            named = false;
    }
    return named && (!failed || failed->isEmpty());
}

void FileBatch::discard()
{
    for (const Pending& file : std::as_const(m_pending))
        QFile::remove(file.hidden);
    m_pending.clear();
    m_reserved.clear();
}

} // namespace ImpExp
