/*
 * Gives the recipe panel tests a logged-on session, panels bound to it and rows to work on. SetUp
 * logs on, makePanel builds panels that the fixture owns until TearDown, and the helpers write
 * rows through execute or through the program's own Recipe object. storedRecipe returns a recipe
 * read back from storage, which show then passes to a panel in a parameter bag.
 */
#include "RecipePanelFixture.h"

#include "PanelTestSupport.h"
#include "Parameters.h"
#include "RecipeDetails.h"

#include <Database.h>
#include <Namespace.h>
#include <Recipe.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalImageList.h>

#include <QCoreApplication>

const QString RecipePanelTest::kAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");

void RecipePanelTest::SetUp()
{
    ASSERT_TRUE(m_session.logon());
}

void RecipePanelTest::TearDown()
{
    // Destroys the panels while the host widget they were built on and the session they are bound
    // to still exist.
    m_panels.clear();
}

RecipeDetails* RecipePanelTest::makePanel(bool create)
{
    auto panel = std::make_unique<RecipeDetails>(m_host.content);
    PanelTestSupport::bindAsTheMainWindowDoes(*panel, "pnlRecipes_RecipeDetails", &application(),
                                              kAppKey);
    if (create)
        panel->CreatePanel();
    m_panels.push_back(std::move(panel));
    return m_panels.back().get();
}

void RecipePanelTest::execute(const QString& statement, const QVariantList& parameters)
{
    // A failed ASSERT_TRUE leaves only this helper: the calling test runs on with the failure and
    // the statement's text recorded.
    ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(statement, parameters))
        << statement.toStdString();
}

qint32 RecipePanelTest::newIngredient(const QString& name)
{
    execute(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"), {name});
    // The highest id is taken as that of the row just inserted, which holds as long as ids ascend
    // and nothing else inserts in between.
    return scalar(application().Session()->Database(),
                  QStringLiteral("SELECT MAX(id) FROM ingredients"))
        .toInt();
}

qint32 RecipePanelTest::newPreparation(const QString& name)
{
    execute(QStringLiteral("INSERT INTO preparation (name) VALUES (?)"), {name});
    return scalar(application().Session()->Database(),
                  QStringLiteral("SELECT MAX(id) FROM preparation"))
        .toInt();
}

std::unique_ptr<TW3Lib::Recipe>
RecipePanelTest::storedRecipe(const QString& name,
                              const std::function<void(TW3Lib::Recipe&)>& addLines)
{
    std::unique_ptr<TW3Lib::Recipe> made(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    made->setName(name);
    // A meal category the shipped database holds, which the editor's category list offers.
    made->setCategoryID(scalar(application().Session()->Database(),
                               QStringLiteral("SELECT MIN(id) FROM categories WHERE \"type\" = 11"))
                            .toInt());
    // Lines go in before Save, so they are stored together with the recipe.
    if (addLines)
        addLines(*made);
    EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
    // Reads the recipe again by its new id, so the test works on what was stored and not on the
    // object that was saved.
    return std::unique_ptr<TW3Lib::Recipe>(qobject_cast<TW3Lib::Recipe*>(
        application().GetItem(TW3Lib::twItemType::Recipe, made->ID())));
}

void RecipePanelTest::show(RecipeDetails& panel, TW3Lib::Recipe& recipe)
{
    Parameters bag;
    // The bag carries a plain pointer, so the caller keeps ownership and must keep the recipe
    // alive while the panel shows it.
    bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(&recipe));
    panel.Refresh(&bag);
}

QString RecipePanelTest::savePicture(QWidget& widget, const QString& name)
{
    return TestSupport::savePicture(widget, name);
}
