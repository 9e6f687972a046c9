#pragma once

#include <QString>

namespace KvADO {
class Database;
}

// "Save a copy" of the open database. The engine writes the copy under a name of its own in
// the target's folder, which is renamed to the chosen name only once the copy is whole, so a
// copy cut short never leaves a file under that name. The names of copies in progress are
// kept in a list in the state folder; a copy the program did not live to finish is removed
// at the next start.
class DatabaseCopy
{
public:
    // A consistent copy of `database` at `target`; false when `target` exists, the copy fails
    // or cannot be put in place (nothing is then left behind).
    static bool Write(KvADO::Database& database, const QString& target);
    // Removes the unfinished copies the list names, with the engine's journals beside them, and
    // only those. Run once at start, when no other instance of the program can be copying.
    static void RemoveLeftovers();
    // The list of copies in progress.
    static QString JournalPath();
};
