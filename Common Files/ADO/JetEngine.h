#pragma once

#include <QString>

struct sqlite3;

namespace KvADO {

// Compaction of a closed database file, in place of the Jet engine's: the source (named by
// a connection string's "Data Source") is copied compactly into the destination file, which
// must be empty or missing; a "Locale Identifier" in the destination string is given to the
// copy. From the copy until this object ends, the source is locked against every other writer,
// so that replaceSource() can put the copy in its place without losing a change. Failures
// throw KvError.
class JetEngine
{
public:
    JetEngine() = default;
    JetEngine(const JetEngine&) = delete;
    JetEngine& operator=(const JetEngine&) = delete;
    ~JetEngine();

    void CompactDatabase(const QString& sourceConnection, const QString& destinationConnection);
    // Copies are named after their source with this and a unique ending; those left behind by
    // a compaction that failed are deleted by the next one.
    static QString temporarySuffix() { return QStringLiteral(".compact-"); }
    // Flushes the copy to disk and renames it over the source (atomic on one file system).
    void replaceSource();

private:
    void release();
    void removeLeftovers() const;

    sqlite3* m_source = nullptr;
    QString m_sourcePath;
    QString m_destinationPath;
};

} // namespace KvADO
