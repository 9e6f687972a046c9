#pragma once

#include "Dialog.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "SessionFixture.h"

#include <Application.h>
#include <Database.h>
#include <Ingredient.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <Parameters.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The shopping library's windows on a logged-on copy of the shipped databases: its panels
// bound as the main window binds them, its dialogs shown through its Dialog, a unit and a
// shopping list category of its own.
class ShoppingPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        dialog.setServer(&application());
        const QDir program(qEnvironmentVariable("PANTRIO_PROGRAM_DIR"));
        dialog.setLanguageFile(program.filePath(QStringLiteral("PantrioUS.dll")));
        dialog.setResourceFile(program.filePath(QStringLiteral("GUIRes.dll")));
        category = insert(QStringLiteral("INSERT INTO categories (name, \"type\") VALUES "
                                         "('Weekly', 7)"),
                          QStringLiteral("categories"));
        unit = insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", convert_yn) "
                                     "VALUES ('bag', 'bg', 'bags', 1, 0)"),
                      QStringLiteral("units"));
    }

    TW3Lib::Application& application() { return m_session.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }
    qint32 insert(const QString& statement, const QString& table, const QVariantList& values = {})
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, values)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    void execute(const QString& statement)
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement)) << statement.toStdString();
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
        panel->resize(900, 600);
        m_panels.emplace_back(panel);
        return panel;
    }

    std::unique_ptr<TW3Lib::Ingredient> ingredient(const QString& name, bool perishable = false)
    {
        const qint32 id = insert(QStringLiteral("INSERT INTO ingredients (name, perish_yn) "
                                                "VALUES (?, ?)"),
                                 QStringLiteral("ingredients"), {name, perishable ? 1 : 0});
        return std::unique_ptr<TW3Lib::Ingredient>(qobject_cast<TW3Lib::Ingredient*>(
            application().GetItem(TW3Lib::twItemType::Ingredient, id)));
    }
    std::unique_ptr<TW3Lib::ShoppingList> shoppingList(qint32 id = 0)
    {
        return std::unique_ptr<TW3Lib::ShoppingList>(qobject_cast<TW3Lib::ShoppingList*>(
            id > 0 ? application().GetItem(TW3Lib::twItemType::ShoppingList, id)
                   : application().CreateItem(TW3Lib::twItemType::ShoppingList)));
    }
    // A stored list of the fixture's category with one bag of each ingredient named, read back.
    std::unique_ptr<TW3Lib::ShoppingList> storedList(const QString& name,
                                                     const QStringList& ingredients = {})
    {
        auto made = shoppingList();
        made->setName(name);
        made->setCategoryID(category);
        for (const QString& each : ingredients) {
            auto what = ingredient(each);
            made->Ingredients()->Add(what.get(), 2, 1, unit);
        }
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        return shoppingList(made->ID());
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
    bool show(const char* form, const std::function<void(Window*)>& act, int recordMode = 1)
    {
        whenShownActive(act);
        dialog.setRecordMode(recordMode);
        return dialog.Show(QLatin1String(form), &bag);
    }

    SessionFixture m_session;
    PanelTestHost m_host;
    std::vector<std::unique_ptr<QWidget>> m_panels;
    pnlShopping::Dialog dialog;
    Parameters bag;
    TestSupport::MessageRecorder messages{Platform::MessageAnswer::Yes};
    qint32 category = 0;
    qint32 unit = 0;
};
