/*
 * Decides whether a linked file may be attached to a database, by its file name and folder,
 * against a process-wide list of declared reference files. Paths are cleaned when declared, and
 * the list must be filled before links are checked: while it is empty, allows() refuses them all.
 */
#include "LinkPolicy.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace KvADO {

namespace {

QString folderOf(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

bool sameFolder(const QString& first, const QString& second)
{
    // Compared as the names lead, and as the files they are (a link or another spelling).
    if (first == second)
        return true;
    const QString canonical = QFileInfo(first).canonicalFilePath();
    // A folder that does not exist has an empty canonical path; without this test two missing
    // folders would compare equal.
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

} // namespace

QStringList& LinkPolicy::declared()
{
    static QStringList paths;
    return paths;
}

void LinkPolicy::allowReferenceFile(const QString& path)
{
    const QString cleaned =
        QDir::cleanPath(QFileInfo(Platform::Paths::toInternal(path)).absoluteFilePath());
    if (!path.trimmed().isEmpty() && !declared().contains(cleaned))
        declared().append(cleaned);
}

void LinkPolicy::reset()
{
    declared().clear();
}

bool LinkPolicy::allows(const QString& path, const QString& databasePath)
{
    const QFileInfo link(path);
    const QString folder = folderOf(path);
    for (const QString& reference : std::as_const(declared())) {
        const QFileInfo declaredFile(reference);
        // File names are compared without regard to case; a mismatch moves on to the next
        // declaration.
        if (link.fileName().compare(declaredFile.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& allowedFolder : {folderOf(reference), folderOf(databasePath),
                                             QDir::cleanPath(Platform::Paths::dataFolder())}) {
            if (sameFolder(folder, allowedFolder))
                return true;
        }
    }
    return false;
}

} // namespace KvADO
