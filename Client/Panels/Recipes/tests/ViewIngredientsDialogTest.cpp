/*
 * Checks the tree that the ingredients window builds from a recipe whose sub-recipes refer back to
 * it, and how the window's ways of closing differ. Recipes are stored through the fixture and
 * passed in the bag as object pointers. The open tree is flattened to indented text lines, which
 * are compared once the window has closed.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "frmViewIngredients.h"

#include <Recipe.h>
#include <RecipeItems.h>
#include <twEnums.h>

#include <QTreeWidget>

namespace {

const QString kViewForm = QStringLiteral("ViewIngredients");

// The tree as indented lines, bold recipe nodes marked with "*".
QStringList outline(QTreeWidgetItem* node, int depth = 0)
{
    // Two spaces per level: a bold node Dough at depth 1 becomes "  Dough *", and a plain one at
    // depth 2 starts with four spaces and has no star.
    QStringList lines{QString(depth * 2, QLatin1Char(' ')) + node->text(0) +
                      (node->font(0).bold() ? QStringLiteral(" *") : QString())};
    for (int child = 0; child < node->childCount(); ++child)
        lines << outline(node->child(child), depth + 1);
    return lines;
}

class ViewIngredientsDialog : public LineDialogTest
{
};

} // namespace

TEST_F(ViewIngredientsDialog, ShowsSubRecipesAsBranchesAndStopsAtACycle)
{
    using namespace TW3Lib;
    const qint32 flour = newIngredient(QStringLiteral("flour"));
    const qint32 egg = newIngredient(QStringLiteral("egg"));
    auto dough = storedRecipe(QStringLiteral("Dough"), [&](Recipe& r) {
        r.Items()->Add(twRecipeIngredient, flour, 2, kCup);
        r.Items()->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Knead well."));
    });
    auto pie = storedRecipe(QStringLiteral("Pie"), [&](Recipe& r) {
        // The dough is used twice on purpose, to show that a repeat beside itself is drawn again,
        // while only a repeat inside its own branch ends the walk.
        r.Items()->Add(twRecipeRecipe, dough->ID(), 1, kServing);
        r.Items()->Add(twRecipeIngredient, egg, 1, kServing);
        r.Items()->Add(twRecipeRecipe, dough->ID(), 1, kServing);
    });
    // The dough uses the pie again: a cycle that a careless walk follows without end.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", rcp_id, qty, unit_id) "
                           "VALUES (?, 2, ?, 1, ?)"),
            {dough->ID(), pie->ID(), kServing});
    // The pie is fetched again after the extra row is stored. The bag carries only a bare pointer,
    // so this owner has to outlive the call to show.
    auto reread = std::unique_ptr<Recipe>(
        qobject_cast<Recipe*>(application().GetItem(twItemType::Recipe, pie->ID())));

    Parameters bag;
    bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(reread.get()));
    QStringList shown;
    EXPECT_FALSE(show<frmViewIngredients>(kViewForm, bag, 0, [&](frmViewIngredients* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("View Ingredients"));
        // A failed ASSERT leaves just this callback, not the test. The list shown then stays
        // empty, and the size check after show stops the test before it indexes the lines.
        ASSERT_EQ(window->tree()->topLevelItemCount(), 1);
        shown = outline(window->tree()->topLevelItem(0));
        EXPECT_TRUE(window->tree()->topLevelItem(0)->isExpanded());
        savePicture(*window, QStringLiteral("frmViewIngredients.png"));
        QTest::keyClick(window->tree(), Qt::Key_Escape);
    }));
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown.at(0), QStringLiteral("Pie *"));
    EXPECT_EQ(shown.at(1), QStringLiteral("  Dough *"));
    // The line added to the stored dough comes first; the pie shows there without its lines.
    EXPECT_EQ(shown.at(2), QStringLiteral("    Pie *")) << "the cycle ends at the repeated recipe";
    // Only the start is compared, since the amount follows in the parentheses.
    EXPECT_TRUE(shown.at(3).startsWith(QLatin1String("    flour ("))) << shown.at(3).toStdString();
    // The dough's text line is no ingredient and must not get a node.
    EXPECT_FALSE(shown.join(QLatin1Char('|')).contains(QLatin1String("Knead")));
    EXPECT_EQ(shown.count(QStringLiteral("  Dough *")), 2)
        << "a repeated sub-recipe shows each time";
    EXPECT_EQ(bag.Count(), 0) << "Esc empties the bag as OK does";
}

TEST_F(ViewIngredientsDialog, TheCloseBoxCancels)
{
    auto plain = storedRecipe(QStringLiteral("Toast"));
    Parameters bag;
    bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(plain.get()));
    EXPECT_TRUE(show<frmViewIngredients>(kViewForm, bag, 0,
                                         [](frmViewIngredients* window) { window->close(); }));
    // Closing by the window's box leaves the Recipe entry in place, unlike Esc in the test above,
    // which empties the bag and counts as not cancelled.
    EXPECT_EQ(bag.Count(), 1);
}
