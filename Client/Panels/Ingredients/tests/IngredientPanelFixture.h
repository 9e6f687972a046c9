#pragma once

#include "PanelTestHost.h"
#include "SessionFixture.h"

#include <ActiveModal.h>

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class IngredientDetails;

namespace TW3Lib {
class Ingredient;
}

// An ingredient panel bound the way the main window binds one, on a logged-on copy of the
// shipped databases with private settings.
class IngredientPanelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new panel in the host's content area, bound and (unless told otherwise) created.
    IngredientDetails* makePanel(bool create = true);
    TW3Lib::Application& application() { return m_session.application(); }
    void execute(const QString& statement, const QVariantList& parameters = {});
    // A stored ingredient read back from the database.
    std::unique_ptr<TW3Lib::Ingredient> storedIngredient(const QString& name);
    std::unique_ptr<TW3Lib::Ingredient> reload(qint32 id);
    // The id of the newest row of that name in a table.
    qint32 idOf(const char* table, const QString& name);
    // Hands the ingredient over through Refresh, as the main window does.
    void show(IngredientDetails& panel, TW3Lib::Ingredient& ingredient);
    // Runs `act` on the next modal window of that class once it is up and active: focus moves
    // and the checks on leaving a box need it active, as a user's is.
    template <class Window> static void whenShownActive(const std::function<void(Window*)>& act)
    {
        TestSupport::whenModalShownActive<Window>(act);
    }
    // Saves the picture of a widget beside the test program and gives its path.
    static QString savePicture(QWidget& widget, const QString& name);

    SessionFixture m_session;
    PanelTestHost m_host;
    std::vector<std::unique_ptr<IngredientDetails>> m_panels;
};
