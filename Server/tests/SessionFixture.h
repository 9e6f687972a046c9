#pragma once

#include "Application.h"
#include "TestSupport.h"

#include <QVariant>

#include <memory>

namespace KvADO {
class Database;
}

// An application with private settings, logged on to a copy of the shipped default database
// and its reference databases in a temporary folder.
class SessionFixture
{
public:
    SessionFixture();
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
