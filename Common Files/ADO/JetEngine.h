#pragma once

#include <QString>

struct sqlite3;

namespace KvADO {

// Compaction of a closed database file, in place of the Jet engine's: the file named by a
// connection string's "Data Source" is compacted in place by SQLite, so that it stays the same
// file and the connections other processes keep to it stay valid and see the compacted
// content. A non-empty `locale` is stored in the file as its "Locale Identifier". While another
// connection keeps the file busy nothing is changed and the failure says the file is in use.
// A file that is no database of the program (Connection::isOwnDatabase) is refused untouched.
// Failures throw KvError.
class JetEngine
{
public:
    JetEngine() = default;
    JetEngine(const JetEngine&) = delete;
    JetEngine& operator=(const JetEngine&) = delete;
    ~JetEngine();

    void CompactDatabase(const QString& sourceConnection, const QString& locale = QString());

private:
    void release();

    sqlite3* m_source = nullptr;
    QString m_sourcePath;
};

} // namespace KvADO
