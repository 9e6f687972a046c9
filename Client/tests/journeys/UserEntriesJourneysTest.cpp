#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace UserInput;

// A cook's ways through a recipe's user links and user properties: each is added in its
// dialog from the recipe editor's task pane, shows in its list, and is still there when the
// list is opened again.
class UserEntriesJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }
    // The list on screen; the other panel stays loaded behind it.
    QWidget* entries() const
    {
        for (vbalGrid* grid : contentArea()->findChildren<vbalGrid*>("grdList"))
            if (grid->isVisible())
                return grid;
        return nullptr;
    }

    // The recipe editor's task, then the list's title; the editor first offers to save what
    // changed, and the cook saves.
    void openFromEditor(const char* task, const QString& title, bool changed = true)
    {
        std::shared_ptr<QString> asked;
        if (changed)
            asked = answer(QStringLiteral("Yes"));
        ASSERT_TRUE(click(task, taskPane()));
        ASSERT_TRUE(waitForText(title, contentArea())) << OnScreen::describe().toStdString();
    }
};

TEST_F(UserEntriesJourneys, aLinkAndAPropertyAreAddedAndKept)
{
    startProgram(QSize(1280, 800));
    startRecipe(QStringLiteral("Picnic Scones"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"), false);

    openFromEditor("User Links", QStringLiteral("Links of Picnic Scones"));
    // Each dialog opens ready for the name: the cook types it at once.
    whenWindowShows("New Link", [](QWidget* dialog) {
        type(QStringLiteral("  Video  "));
        EXPECT_EQ(fieldText("Name:"), QStringLiteral("  Video  "));
        EXPECT_TRUE(fill("Value:", QStringLiteral("https://example.org/scones")));
        picture(QStringLiteral("link_dialog"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New...", contentArea()));
    ASSERT_TRUE(waitForText("https://example.org/scones", entries()))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Video", entries()).isValid());
    picture(QStringLiteral("links_panel"));
    // Here no program opens web addresses: Open... says so rather than nothing.
    ASSERT_TRUE(click("Video", entries()));
    auto told = answer(QStringLiteral("OK"));
    ASSERT_TRUE(click("Open...", contentArea()));
    EXPECT_TRUE(waitFor([told] { return !told->isEmpty(); }));
    EXPECT_EQ(*told, QStringLiteral("https://example.org/scones could not be opened: no program "
                                    "on this computer opens it."));
    ASSERT_TRUE(click("Done", contentArea()));
    ASSERT_TRUE(waitForText("Picnic Scones", contentArea()));

    openFromEditor("User Properties", QStringLiteral("Properties of Picnic Scones"));
    whenWindowShows("New Property", [](QWidget* dialog) {
        type(QStringLiteral("Oven"));
        EXPECT_EQ(fieldText("Name:"), QStringLiteral("Oven"));
        auto* value = OnScreen::first<QPlainTextEdit>(dialog);
        ASSERT_TRUE(value);
        OnScreen::Spot inBox;
        inBox.widget = value;
        inBox.point = QPoint(10, 10);
        click(inBox);
        type(QStringLiteral("fan 200 degrees"));
        picture(QStringLiteral("property_dialog"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New...", contentArea()));
    ASSERT_TRUE(waitForText("fan 200 degrees", entries())) << OnScreen::describe().toStdString();
    picture(QStringLiteral("properties_panel"));
    ASSERT_TRUE(click("Done", contentArea()));

    // The links list opened again shows the link the cook added, once.
    openFromEditor("User Links", QStringLiteral("Links of Picnic Scones"));
    EXPECT_EQ(storedRecipes(QStringLiteral("Picnic Scones")), 1);
    ASSERT_TRUE(waitForText("https://example.org/scones", entries()));
    EXPECT_EQ(OnScreen::findAll(QStringLiteral("Video"), entries()).size(), 1);
}
