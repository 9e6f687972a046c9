#pragma once
// For the test programs of the panel libraries, which link PantrioPanelTestSupport.

#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "SessionFixture.h"

#include <ActiveModal.h>
#include <Application.h>
#include <Database.h>
#include <Namespace.h>
#include <Parameters.h>
#include <TestSupport.h>

#include <QDir>
#include <QSize>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A panel library's windows on a logged-on copy of the shipped databases: its panels bound as
// the main window binds them, in a host's content area, and its dialogs shown through the
// library's Dialog (`LibraryDialog`) with the fixture's bag. Messages are answered Yes.
template <class LibraryDialog> class LibraryPanelTest : public ::testing::Test
{
protected:
    // `panelSize` is the size every panel of the library is made at.
    explicit LibraryPanelTest(QSize panelSize) : m_panelSize(panelSize) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        dialog.setServer(&application());
        const QDir program(qEnvironmentVariable("PANTRIO_PROGRAM_DIR"));
        dialog.setLanguageFile(program.filePath(QStringLiteral("PantrioUS.dll")));
        dialog.setResourceFile(program.filePath(QStringLiteral("GUIRes.dll")));
    }

    TW3Lib::Application& application() { return m_session.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
    // Runs an insert into the table and answers the table's highest id.
    qint32 insert(const QString& statement, const QString& table, const QVariantList& values = {})
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, values)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    int count(const QString& statement, const QVariantList& parameters = {})
    {
        return scalar(database(), statement, parameters).toInt();
    }

    // A panel of the library in the host's content area, bound and created.
    template <class Panel> Panel* makePanel(const char* instanceName)
    {
        auto* panel = new Panel(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(
            *panel, instanceName, &application(),
            QStringLiteral("Software\\Pantrio\\Pantrio\\4.0"));
        panel->CreatePanel();
        panel->resize(m_panelSize);
        m_panels.emplace_back(panel);
        return panel;
    }

    // Runs `act` on the next modal window of that class once it is up and active.
    template <class Window> static void whenShownActive(const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShownActive<Window>(act);
    }
    // Opens a form of the library's Dialog with the bag; true when it ended cancelled.
    template <class Window>
    bool show(const char* form, int recordMode, const std::function<void(Window*)>& act)
    {
        whenShownActive(act);
        dialog.setRecordMode(recordMode);
        return dialog.Show(QLatin1String(form), &bag);
    }

    SessionFixture m_session;
    PanelTestHost m_host;
    std::vector<std::unique_ptr<QWidget>> m_panels;
    LibraryDialog dialog;
    Parameters bag;
    TestSupport::MessageRecorder messages{Platform::MessageAnswer::Yes};

private:
    QSize m_panelSize;
};
