#pragma once

#include <QString>
#include <QStringList>

namespace KvADO {

// Which files a database's links may attach. A database file names its linked files itself,
// and a file sent from elsewhere could name any file on the machine (attached read-write): a
// link is followed only to a reference file the program declared, by its file name, in the
// database's own folder, the program's data folder or the folder the program declared it in.
// Any other link is refused and logged.
class LinkPolicy
{
public:
    // Declares a reference file (its name and its folder) for every database of the process.
    static void allowReferenceFile(const QString& path);
    // Forgets every declaration (tests).
    static void reset();
    // Whether `path` (resolved, absolute) may be attached to the database at `databasePath`.
    static bool allows(const QString& path, const QString& databasePath);

private:
    static QStringList& declared();
};

} // namespace KvADO
