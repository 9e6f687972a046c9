#pragma once

#include "Application.h"
#include "TestSupport.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>

struct sqlite3;

namespace KvADO {
class Database;
}

// An application with private settings, logged on to a copy of a user database and the shipped
// reference databases in a temporary folder. The user database is the shipped default one, or
// the same without its starter catalogue (no ingredients, aisles, pantry locations or
// ingredient categories) for tests that make every such row they need.
class SessionFixture
{
public:
    enum class UserDatabase { WithoutCatalogue, Shipped };

    explicit SessionFixture(UserDatabase start = UserDatabase::WithoutCatalogue);
    ~SessionFixture();

    TW3Lib::Application& application() { return *m_application; }
    QString dataFolder() const { return m_folder.path(); }
    QString userDatabase() const { return m_folder.file(QStringLiteral("Resource.box")); }
    bool logon();

private:
    TestSupport::TempRegistry m_registry;
    TestSupport::TempFolder m_folder;
    TestSupport::MessageRecorder m_messages;
    std::unique_ptr<TW3Lib::Application> m_application;
};

// The first column of the first row a statement returns; null when it returns no row.
QVariant scalar(KvADO::Database* database, const QString& statement,
                const QVariantList& parameters = {});

// The key a record list gives the item of a record id.
QString keyOf(qint32 id);

// Dates in a failed expectation, as ISO text.
void PrintTo(const QDate& date, std::ostream* out);

// While it lives, the library's error traces become messages it records instead of log lines.
class ErrorTraces
{
public:
    ErrorTraces();
    ~ErrorTraces();
    ErrorTraces(const ErrorTraces&) = delete;
    ErrorTraces& operator=(const ErrorTraces&) = delete;

    const QList<Platform::MessageRequest>& messages() const { return m_recorder.messages(); }
    bool mention(const QString& text) const;
    void clear() { m_recorder.clear(); }

private:
    QPointer<QObject> m_trace;
    TestSupport::MessageRecorder m_recorder;
};

// While it lives, keeps the statements a database starts (not those its triggers run), so that
// a test can hold a member to the statements it may take.
class StatementLog
{
public:
    explicit StatementLog(KvADO::Database* database);
    ~StatementLog();
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    const QStringList& statements() const { return m_statements; }
    void clear() { m_statements.clear(); }

private:
    static int traced(unsigned kind, void* log, void* statement, void* text);

    sqlite3* m_handle = nullptr;
    QStringList m_statements;
};
