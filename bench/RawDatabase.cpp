/*
 * Opens a second SQLite connection to the benchmarked file and gives it the settings read from the
 * layer's connection, then runs statements on it. The constructor opens the file, registers the
 * Jet functions and copies the settings, in that order, before a caller can prepare anything.
 * Errors end the program through fail, so callers get no error codes to check. A Statement borrows
 * the connection handle and finalizes only itself.
 */
#include "RawDatabase.h"

#include "JetSql.h"
#include "PairedRun.h"

#include <QFile>
#include <sqlite3.h>

namespace Bench {

namespace {

// What a connection of the layer may set at open, and whether the setting belongs to a file
// ("main.") or to the connection. The locking mode is left out: an exclusive lock would keep
// the other side out of the file.
struct Setting
{
    const char* name;
    bool perFile;
};
const Setting kSettings[] = {
    {"cache_size", true},       {"mmap_size", true},     {"journal_mode", true},
    {"synchronous", true},      {"cache_spill", true},   {"temp_store", false},
    {"automatic_index", false}, {"foreign_keys", false}, {"busy_timeout", false},
    {"threads", false},
};

std::string valueOf(sqlite3* database, const std::string& pragma)
{
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(database, ("PRAGMA " + pragma).c_str(), -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? text : "";
    }
    sqlite3_finalize(statement);
    return value;
}

} // namespace

RawDatabase::RawDatabase(const QString& path, sqlite3* layerConnection)
{
    // Without the CREATE flag a missing file is an error, not a new empty database. NOMUTEX leaves
    // it to the caller to use the connection from one thread at a time.
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (opened != SQLITE_OK)
        fail("raw SQLite cannot open " + path.toStdString());
    KvADO::JetSql::registerFunctions(m_database);
    copySettings(layerConnection);
}

RawDatabase::~RawDatabase()
{
    sqlite3_close_v2(m_database);
}

void RawDatabase::copySettings(sqlite3* layerConnection)
{
    for (const Setting& setting : kSettings) {
        const std::string name = setting.name;
        const std::string pragma = setting.perFile ? "main." + name : name;
        const std::string value = valueOf(layerConnection, pragma);
        if (value.empty())
            continue;
        if (valueOf(m_database, pragma) != value)
            valueOf(m_database, pragma + " = " + value);
        if (valueOf(m_database, pragma) != value)
            fail("raw SQLite cannot take the layer's setting " + name + " = " + value);
        m_settings += (m_settings.empty() ? "" : ", ") + name + " " + value;
    }
}

void RawDatabase::exec(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        fail("raw SQLite: " + text + " in " + sql);
    }
}

RawDatabase::Statement::Statement(RawDatabase& database, const std::string& sql)
    : m_database(database.handle())
{
    if (sqlite3_prepare_v2(m_database, sql.c_str(), static_cast<int>(sql.size()), &m_statement,
                           nullptr) != SQLITE_OK) {
        fail("raw SQLite: " + std::string(sqlite3_errmsg(m_database)) + " in " + sql);
    }
}

RawDatabase::Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

bool RawDatabase::Statement::step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail("raw SQLite: " + std::string(sqlite3_errmsg(m_database)));
    return false;
}

void RawDatabase::Statement::run()
{
    while (step()) {
    }
    reset();
}

// sqlite3_reset keeps the bound values, so they are cleared separately. Every parameter is NULL
// afterwards and has to be bound again before the next step.
void RawDatabase::Statement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

// The text is fetched before its byte count, so the count is that of the UTF-8 form, and embedded
// nulls survive. NULL and empty text both come back as an empty string.
std::string RawDatabase::Statement::text(int column) const
{
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return value ? std::string(value, sqlite3_column_bytes(m_statement, column)) : std::string();
}

} // namespace Bench
