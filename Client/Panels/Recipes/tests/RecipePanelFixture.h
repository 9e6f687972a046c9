#pragma once

#include "PanelTestHost.h"
#include "RecipeDetails.h"
#include "SessionFixture.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace TW3Lib {
class Recipe;
}

// A recipe panel bound the way the main window binds one, on a logged-on copy of the shipped
// databases with private settings.
class RecipePanelTest : public ::testing::Test
{
protected:
    static const QString kAppKey;

    void SetUp() override;
    void TearDown() override;

    // A new panel in the host's content area, bound and (unless told otherwise) created.
    RecipeDetails* makePanel(bool create = true);
    TW3Lib::Application& application() { return m_session.application(); }
    void execute(const QString& statement, const QVariantList& parameters = {});
    qint32 newIngredient(const QString& name);
    qint32 newPreparation(const QString& name);
    // A stored recipe, read back, with the lines added by `addLines` saved with it.
    std::unique_ptr<TW3Lib::Recipe>
    storedRecipe(const QString& name, const std::function<void(TW3Lib::Recipe&)>& addLines = {});
    // Binds the recipe through Refresh, as the recipe list hands it over.
    void show(RecipeDetails& panel, TW3Lib::Recipe& recipe);
    // Saves the picture of a widget in the test folder and gives its path.
    static QString savePicture(QWidget& widget, const QString& name);

    SessionFixture m_session;
    PanelTestHost m_host;
    std::vector<std::unique_ptr<RecipeDetails>> m_panels;
};
