/*
 * Sets up the application that session tests log on with, and defines the helpers they share. The
 * constructor copies the databases into a temporary folder, then writes their paths and the
 * options to the registry; logon() comes after that and opens the copy. The two recorders work by
 * scope: they take over the library's trace log or SQLite's trace hook when made and let go of it
 * when destroyed.
 */
#include "SessionFixture.h"

#include "Connection.h"
#include "Database.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Recordset.h"
#include "Registry.h"

#include <QFile>
#include <sqlite3.h>

SessionFixture::SessionFixture(UserDatabase start)
{
    // Either source is copied to the one path userDatabase() returns, so the choice affects the
    // contents and not the name.
    const QString user = start == UserDatabase::Shipped ? QStringLiteral("Resource.box")
                                                        : QStringLiteral("ResourceBare.box");
    QFile::copy(TestSupport::pristineFile(user), userDatabase());
    for (const char* name : {"Standard.abz", "Common.abz"}) {
        QFile::copy(TestSupport::pristineFile(QLatin1String(name)),
                    m_folder.file(QLatin1String(name)));
    }
    m_application = std::make_unique<TW3Lib::Application>();
    m_application->setTitle(QStringLiteral("Pantrio"));
    m_application->setVersion(QStringLiteral("4.0"));
    const QString key = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database");
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("STD_PATH"),
                              m_folder.file(QStringLiteral("Standard.abz")));
    Platform::Registry::write(Platform::Registry::LocalMachine, key, QStringLiteral("CMN_PATH"),
                              m_folder.file(QStringLiteral("Common.abz")));
    m_application->setEdition(4);
    // The cases are written for a metric kitchen showing decimals; the cases of the locale's
    // defaults delete these two values.
    const QString options = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Options");
    Platform::Registry::write(Platform::Registry::CurrentUser, options,
                              QStringLiteral("MeasureSystem"), QStringLiteral("1"));
    Platform::Registry::write(Platform::Registry::CurrentUser, options,
                              QStringLiteral("QuantitySystem"), QStringLiteral("2"));
}

// Members go in reverse order of declaration, so the application is destroyed before the folder
// and the registry it works with.
SessionFixture::~SessionFixture() = default;

bool SessionFixture::logon()
{
    TW3Lib::Namespace* session = m_application->GetNamespace(userDatabase());
    return session && session->Logon();
}

QVariant scalar(KvADO::Database* database, const QString& statement, const QVariantList& parameters)
{
    std::unique_ptr<KvADO::Recordset> rows(database->OpenRecordset(statement, parameters));
    if (!rows || rows->isEOF())
        return {};
    return rows->Fields()->Item(1)->Value();
}

QString keyOf(qint32 id)
{
    return QStringLiteral("O") + QString::number(id);
}

void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

ErrorTraces::ErrorTraces() : m_trace(TW3Lib::library().TraceLog)
{
    TW3Lib::library().TraceLog = nullptr;
}

ErrorTraces::~ErrorTraces()
{
    // The pointer is a QPointer, so if the log object was destroyed in the meantime this puts back
    // null and not a dangling address.
    TW3Lib::library().TraceLog = m_trace;
}

bool ErrorTraces::mention(const QString& text) const
{
    for (const auto& message : m_recorder.messages()) {
        if (message.text.contains(text))
            return true;
    }
    return false;
}

StatementLog::StatementLog(KvADO::Database* database) : m_handle(database->Connection()->handle())
{
    // A connection has one trace callback, and setting another replaces it, so two logs on the
    // same database cannot record side by side.
    sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementLog::traced, this);
}

StatementLog::~StatementLog()
{
    // Without this SQLite would go on calling traced() with a pointer to a destroyed log.
    sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

int StatementLog::traced(unsigned, void* log, void* statement, void* text)
{
    // Statements that triggers run are traced as comments.
    const auto* sql = static_cast<const char*>(text);
    if (sql && sql[0] == '-' && sql[1] == '-')
        return 0;
    // sqlite3_sql() gives the text with its ? placeholders, not the bound values.
    static_cast<StatementLog*>(log)->m_statements.append(
        QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
    return 0;
}
