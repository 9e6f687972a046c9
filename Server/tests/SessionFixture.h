#pragma once

#include "Application.h"
#include "TestSupport.h"

#include <memory>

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
