#pragma once

#include "Dialog.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "SessionFixture.h"

#include <Application.h>
#include <Category.h>
#include <Database.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <Parameters.h>
#include <Technique.h>
#include <TechniqueItems.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The meal plan library's technique windows on a logged-on copy of the shipped databases: its
// panels bound as the main window binds them, its dialogs shown through its Dialog, and a
// technique category with stored techniques to show.
class TechniquePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        dialog.setServer(&application());
        const QDir program(qEnvironmentVariable("PANTRIO_PROGRAM_DIR"));
        dialog.setLanguageFile(program.filePath(QStringLiteral("PantrioUS.dll")));
        dialog.setResourceFile(program.filePath(QStringLiteral("GUIRes.dll")));
        execute(
            QStringLiteral("INSERT INTO categories (name, \"type\") VALUES ('Knife work', 10)"));
        category = scalar(database(), QStringLiteral("SELECT MAX(id) FROM categories")).toInt();
    }

    TW3Lib::Application& application() { return m_session.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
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
        panel->resize(741, 595);
        m_panels.emplace_back(panel);
        return panel;
    }

    std::unique_ptr<TW3Lib::Technique> technique(qint32 id = 0)
    {
        return std::unique_ptr<TW3Lib::Technique>(qobject_cast<TW3Lib::Technique*>(
            id > 0 ? application().GetItem(TW3Lib::twItemType::Technique, id)
                   : application().CreateItem(TW3Lib::twItemType::Technique)));
    }
    // A stored technique of the fixture's category with these steps, read back.
    std::unique_ptr<TW3Lib::Technique>
    storedTechnique(const QString& name, const QStringList& steps = {}, qint32 effort = 1)
    {
        auto made = technique();
        made->setName(name);
        made->setCategoryID(category);
        made->setEffort(effort);
        for (const QString& step : steps)
            made->Items()->Add(step);
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        return technique(made->ID());
    }

    // Runs `act` on the next modal window of that class once it is up and active.
    template <class Window> static void whenShownActive(const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShown<Window>([act](Window* window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                ADD_FAILURE() << "the window did not become active";
            act(window);
        });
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
    pnlMealPlans::Dialog dialog;
    Parameters bag;
    TestSupport::MessageRecorder messages{Platform::MessageAnswer::Yes};
    qint32 category = 0;
};
