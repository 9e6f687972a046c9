/*
 * Logs on a test session, builds and binds ingredient panels, and stores, reloads and shows
 * ingredients for the tests. SetUp has to run first, since the helpers work on its session. Panels
 * stay owned by the fixture, while ingredients are handed to the caller. The dialog fixture adds a
 * server and a measure system on top.
 */
#include "IngredientPanelFixture.h"

#include "IngredientDetails.h"
#include "IngredientDialogFixture.h"
#include "PanelTestSupport.h"
#include "Parameters.h"

#include <Database.h>
#include <Ingredient.h>
#include <Namespace.h>
#include <Options.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalImageList.h>

#include <QCoreApplication>

void IngredientPanelTest::SetUp()
{
    ASSERT_TRUE(m_session.logon());
}

void IngredientPanelTest::TearDown()
{
    // Panels also have the host's content area as Qt parent. Destroying them here takes them out
    // of it, and does so before a test's own members, such as the ingredient on show, are gone.
    m_panels.clear();
}

IngredientDetails* IngredientPanelTest::makePanel(bool create)
{
    auto panel = std::make_unique<IngredientDetails>(m_host.content);
    PanelTestSupport::bindAsTheMainWindowDoes(*panel, "pnlIngredients_IngredientDetails",
                                              &application(),
                                              QStringLiteral("Software\\Pantrio\\Pantrio\\4.0"));
    if (create)
        panel->CreatePanel();
    m_panels.push_back(std::move(panel));
    return m_panels.back().get();
}

void IngredientPanelTest::execute(const QString& statement, const QVariantList& parameters)
{
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(statement, parameters))
        << statement.toStdString();
}

std::unique_ptr<TW3Lib::Ingredient> IngredientPanelTest::storedIngredient(const QString& name)
{
    std::unique_ptr<TW3Lib::Ingredient> made(qobject_cast<TW3Lib::Ingredient*>(
        application().CreateItem(TW3Lib::twItemType::Ingredient)));
    made->setName(name);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one.
    EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
    return reload(made->ID());
}

std::unique_ptr<TW3Lib::Ingredient> IngredientPanelTest::reload(qint32 id)
{
    return std::unique_ptr<TW3Lib::Ingredient>(qobject_cast<TW3Lib::Ingredient*>(
        application().GetItem(TW3Lib::twItemType::Ingredient, id)));
}

qint32 IngredientPanelTest::idOf(const char* table, const QString& name)
{
    // The table name is joined into the text because a placeholder cannot stand for an identifier;
    // the name is bound. With no matching row MAX yields null, which becomes 0.
    return scalar(application().Session()->Database(),
                  QStringLiteral("SELECT MAX(id) FROM ") + QLatin1String(table) +
                      QStringLiteral(" WHERE name = ?"),
                  {name})
        .toInt();
}

void IngredientPanelTest::show(IngredientDetails& panel, TW3Lib::Ingredient& ingredient)
{
    // The bag lives just for this call, but the panel goes on referring to the ingredient, so the
    // caller has to keep that alive.
    Parameters bag;
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(&ingredient));
    panel.Refresh(&bag);
}

QString IngredientPanelTest::savePicture(QWidget& widget, const QString& name)
{
    return TestSupport::savePicture(widget, name);
}

void IngredientDialogTest::SetUp()
{
    IngredientPanelTest::SetUp();
    makePanel(); // binds the library's resource files as the host does
    dialog.setServer(&application());
    application().Options()->setMeasureSystem(1);
}
