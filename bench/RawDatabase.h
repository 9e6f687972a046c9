#pragma once

#include <QString>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Bench {

// The raw side of a benchmark: a database file opened through SQLite's C API as the database
// layer opens it (same flags, the Jet functions and collation), with every setting the layer's
// own open connection has (page cache, memory map, journal, synchronous writes, …) read from
// that connection and applied here. Whatever the layer sets at open, both sides run alike.
class RawDatabase
{
public:
    RawDatabase(const QString& path, sqlite3* layerConnection);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    sqlite3* handle() const { return m_database; }
    // Runs statements to their end; fails the benchmark on an error.
    void exec(const std::string& sql);
    // The settings copied from the layer, for the program's header.
    const std::string& settings() const { return m_settings; }

    // A prepared statement, finalized with the object.
    class Statement
    {
    public:
        Statement(RawDatabase& database, const std::string& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return m_statement; }
        // True while a row comes; fails the benchmark on an error.
        bool step();
        // Steps to the end and resets, for writes.
        void run();
        void reset();
        std::string text(int column) const;

    private:
        sqlite3* m_database;
        sqlite3_stmt* m_statement = nullptr;
    };

private:
    void copySettings(sqlite3* layerConnection);

    sqlite3* m_database = nullptr;
    std::string m_settings;
};

} // namespace Bench
