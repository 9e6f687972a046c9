/*
 * Copies and moves files, links and folder trees. A transfer first settles the target path and
 * refuses a folder that would land inside itself, then walks the tree recursively, deciding each
 * name collision on the way. Single files go through the copy routine, which writes to a temporary
 * file and puts it in place on commit. A move tries a plain rename first and otherwise copies,
 * then removes the source.
 */
#include "FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvcmnfnc::FileOperations {

namespace {

constexpr qint64 kChunkSize = 64 * 1024;

// "Copy of name", then "Copy (2) of name" and so on, whichever is free.
QString freeName(const QString& taken)
{
    const QFileInfo info(taken);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    QString candidate = folder + QStringLiteral("Copy of ") + info.fileName();
    // A dangling link does not "exist" but still takes the name, hence the second test.
    for (int number = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink();
         ++number) {
        candidate = folder + QStringLiteral("Copy (%1) of ").arg(number) + info.fileName();
    }
    return candidate;
}

// The path with links resolved as far as it exists.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // Missing tail names are collected until an existing ancestor is found. With /link pointing to
    // /data, /link/new/x gives the rest "/new/x" and the result /data/new/x.
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest.prepend(QLatin1Char('/') + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).absolutePath();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

bool isWithin(const QString& path, const QString& folder)
{
    // The added slash keeps /a/bc from counting as inside /a/b.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool transferEntry(const QFileInfo& source, QString target, int confirmations, bool move)
{
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        const bool bothFolders =
            source.isDir() && !source.isSymLink() && existing.isDir() && !existing.isSymLink();
        const bool bothFiles = source.isFile() && existing.isFile();
        // Renaming takes precedence over replacing. Otherwise two real folders merge, and a file
        // replaces a file only with NoConfirmation.
        if (confirmations & RenameOnCollision)
            target = freeName(target);
        else if (!bothFolders && !(bothFiles && (confirmations & NoConfirmation)))
            return false; // the one at the destination is kept
    }
    const QString sourcePath = source.absoluteFilePath();
    // A folder being merged has an existing target, so it skips the rename and is moved child by
    // child. A failed rename falls through to copying.
    if (move && !QFileInfo::exists(target) && QDir().rename(sourcePath, target))
        return true;

    bool done = true;
    // Links come before folders because isDir() follows them; a linked folder would otherwise be
    // copied with its contents, and a move would empty the folder it points to.
    if (source.isSymLink()) {
        done = QFile::link(source.symLinkTarget(), target);
        if (move && done)
            done = QFile::remove(sourcePath);
    } else if (source.isDir()) {
        if (!QFileInfo(target).isDir() && !QDir().mkpath(target))
            return false;
        const QFileInfoList children =
            QDir(sourcePath)
                .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& child : children) {
            const QString childTarget = target + QLatin1Char('/') + child.fileName();
            // One failed child does not stop its siblings, but it keeps the source folder from
            // being removed.
            if (!transferEntry(child, childTarget, confirmations, move))
                done = false;
        }
        if (move && done)
            done = QDir().rmdir(sourcePath);
    } else {
        // Overwriting is allowed here because the collision was already decided above.
        done = copyFile(sourcePath, target, true);
        if (move && done)
            done = QFile::remove(sourcePath);
    }
    return done;
}

} // namespace

bool copyFile(const QString& source, const QString& destination, bool overwrite)
{
    const QFileInfo from(source);
    const QFileInfo to(destination);
    if (!from.isFile())
        return false;
    if (to.exists()) {
        // Canonical paths reveal a source and destination that are one file reached by different
        // names.
        if (!overwrite || !to.isFile() || from.canonicalFilePath() == to.canonicalFilePath())
            return false;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(kChunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        // Returning before commit() discards the temporary file and leaves the destination as it
        // was.
        if (output.write(chunk) != chunk.size())
            return false;
    }
    if (!output.commit())
        return false;
    // Permissions follow the commit, since that is what puts the new file under this name.
    QFile::setPermissions(destination, input.permissions());
    return true;
}

bool transfer(const QString& source, const QString& destination, int confirmations, bool move)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    // Cleaning drops a trailing slash, so "a/b/" still yields the file name "b" below.
    const QFileInfo from(QDir::cleanPath(source));
    if (!from.exists() && !from.isSymLink())
        return false;
    const QFileInfo to(destination);
    const QString target = to.isDir() ? to.absoluteFilePath() + QLatin1Char('/') + from.fileName()
                                      : to.absoluteFilePath();
    // A folder never goes into itself.
    if (from.isDir() && isWithin(resolvedPath(target), resolvedPath(from.filePath())))
        return false;
    return transferEntry(from, target, confirmations, move);
}

} // namespace kvcmnfnc::FileOperations
