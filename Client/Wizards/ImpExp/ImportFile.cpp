/*
 * Finds the files an import may read and loads their bytes under a size bound. A "folder" may also
 * be the path of one file: list then gives that file alone and folders gives nothing, while in
 * other cases both leave the walk and the name matching to entries. read takes a path and tells
 * the outcome by its result; with a result other than Read the caller's bytes are empty.
 */
#include "ImportFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ImpExp {

void ImportFile::Delete(bool)
{
    if (!Path.isEmpty() && QFile::exists(Path))
        QFile::remove(Path);
}

QString ImportFile::chosenFile(const QString& folder)
{
    QString path = folder;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The size test keeps a lone "/" whole; "C:\Recipes\a.txt\" becomes "C:/Recipes/a.txt".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QList<std::pair<QString, QString>> ImportFile::list(const QString& folder, const QString& pattern)
{
    // One file chosen by its path is read whatever its name.
    if (const QString file = chosenFile(folder); !file.isEmpty())
        return {{QFileInfo(file).fileName(), file}};
    return entries(folder, pattern, false);
}

QList<std::pair<QString, QString>> ImportFile::folders(const QString& folder,
                                                       const QString& pattern)
{
    if (!chosenFile(folder).isEmpty())
        return {};
    return entries(folder, pattern, true);
}

QList<std::pair<QString, QString>> ImportFile::entries(const QString& folder,
                                                       const QString& pattern, bool folders)
{
    QList<std::pair<QString, QString>> found;
    QString base = folder;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // To Qt's wildcards "*.*" demands a dot, so it is widened to "*" and a name like "README" is
    // found too.
    const QString wildcard =
        pattern.isEmpty() || pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    // The expression is anchored at both ends: "*.txt" takes "A.TXT" but not "a.txt.bak".
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(wildcard),
                                   QRegularExpression::CaseInsensitiveOption);
    QDirIterator iterator(base, (folders ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot);
    while (iterator.hasNext()) {
        const QFileInfo info(iterator.next());
        // An unreadable file is listed: its reader reports it instead of skipping it unseen.
        if (info.isHidden() || (folders ? !info.isDir() : !info.isFile()))
            continue;
        if (match.match(info.fileName()).hasMatch())
            found.append({info.fileName(), base + info.fileName()});
    }
    return found;
}

ImportFile::ReadResult ImportFile::read(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    if (file.size() > MaxFileSize)
        return ReadResult::TooLarge;
    bytes = file.read(file.size());
    // A file that does not tell its size, or grew since, is read on up to the bound.
    while (bytes.size() <= MaxFileSize) {
        // Each round adds at most 64 KB, so the buffer passes the bound by no more than one chunk
        // before the loop ends.
        const QByteArray more = file.read(64 * 1024);
        if (more.isEmpty())
            break;
        bytes += more;
    }
    // A file of exactly MaxFileSize passes; with one byte more, all that was read is dropped.
    if (bytes.size() > MaxFileSize) {
        bytes.clear();
        return ReadResult::TooLarge;
    }
    return ReadResult::Read;
}

} // namespace ImpExp
