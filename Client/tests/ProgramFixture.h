#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// A private copy of the program folder's language, picture and database files with empty
// registry hives, so start-up and the database opening run without touching the build's own
// files or the user's settings. The program's components are released at the end.
class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString programFolder() const { return m_program.path(); }
    // The program folder the build laid out, which this copy is made from.
    QString builtProgramFolder() const { return QString::fromLocal8Bit(m_previousProgramFolder); }
    QString defaultDatabase() const { return m_program.file(QStringLiteral("Data/Resource.box")); }
    QString lockFolder() const { return m_locks.path(); }
    // Creates the business library's root object as start-up does, with the program's title
    // and version, so its settings live under this version's key.
    void createApplication();
    // The texts of the message boxes shown since the last clear, one line each.
    std::string shownMessages() const;

    TestSupport::TempRegistry m_registry;
    TestSupport::MessageRecorder m_messages;

private:
    TestSupport::TempFolder m_program;
    TestSupport::TempFolder m_locks;
    QByteArray m_previousProgramFolder;
};
