#pragma once

#include "Application.h"
#include "twEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace KvADO {
class Database;
}

namespace TW3Lib {

class Application;

// The database session: one user database file with its linked reference databases, opened
// with the shared credentials, brought up to date at log-on, compacted with backups, and
// asked for the schema versions of the system's databases.
class Namespace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KvADO::Database* Database READ Database)
    Q_PROPERTY(QString GUID READ GUID)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Database.h")

public:
    explicit Namespace(QObject* parent = nullptr);
    ~Namespace() override;

    KvADO::Database* Database() const { return m_database; }
    // The open user database's file and its collating order, as the database tells them; empty
    // and 0 without a database.
    QString DatabaseFile() const;
    int DatabaseLocale() const;
    QString GUID() const { return m_guid; }
    int Class() const { return twNameSpace; }

    Q_INVOKABLE QString Version(int DatabaseType);
    Q_INVOKABLE bool CompactDatabase(int Locale = 1033);
    bool CompactDatabase(int Locale, QString& sDB1, QString& sDB2);
    Q_INVOKABLE bool GetDatabase(const QString& Source);
    Q_INVOKABLE bool CreateDatabase(const QString& Destination);
    bool CreateDatabase(QString& Destination);
    Q_INVOKABLE bool Logon(const QString& User = QString(), const QString& Password = QString());
    Q_INVOKABLE void Logoff();

    // Library-internal: the owning application (none for picture library sessions).
    void setApplication(TW3Lib::Application* application) { m_application = application; }
    TW3Lib::Application* application() const { return m_application; }

Q_SIGNALS:
    void CompactStart(int MaxSteps);
    void CompactProgress(int Step);
    void CompactEnd();

private:
    bool IsLinkCurrent(const QString& column, const QString& path);
    void checkIdentity();
    // The reference files the library's settings name are the only files links may attach.
    void declareReferenceFiles();
    void refreshLinks();
    void addFirstUser();
    bool compactWithBackups(int locale, QString& sDB1, QString& sDB2);
    bool compactReference(const QString& path, int locale);
    KvADO::Database* openOther(const QString& file);

    KvADO::Database* m_database;
    QPointer<TW3Lib::Application> m_application;
    QString m_guid;
    bool m_loggedOff = false;
};

} // namespace TW3Lib
