/*
 * Drives the shopping list editor against the fixture's database and checks what adding recipes,
 * favourites and dialog answers does to the list and its grids. The helpers store recipes, open an
 * editor on a new list and replay the favourites calls in their order of start, items and end.
 * Where the editor asks its host for a dialog or another panel, the tests connect to its Form or
 * Task signal and play the host. Expectations look at the list object and at the grids, since both
 * have to agree.
 */
#include "ShoppingDetails.h"
#include "ShoppingPanelFixture.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Parameters.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListRecipe.h>
#include <ShoppingListRecipes.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QCheckBox>

namespace {

// The kind handed to the favourites calls when the ids are those of recipes.
constexpr qint32 kRecipeFavourite = 14;

class ShoppingDetailsAddingTest : public ShoppingPanelTest
{
protected:
    // Refresh without a bag opens the editor on a new list, so the lines found later come from the
    // test itself.
    pnlShopping::ShoppingDetails* newListEditor()
    {
        auto* editor = makePanel<pnlShopping::ShoppingDetails>("pnlShopping_ShoppingDetails");
        editor->show();
        editor->Refresh(nullptr);
        return editor;
    }
    // A recipe of the ingredients with their quantity texts, each in the fixture's unit.
    qint32 recipe(const QString& name, const QList<std::pair<qint32, QString>>& parts)
    {
        const qint32 id = insert(QStringLiteral("INSERT INTO recipes (name) VALUES (?)"),
                                 QStringLiteral("recipes"), {name});
        // Numbers the items within the recipe; it is raised before use, so the first one gets 1.
        int counter = 0;
        // The quantity goes in as quoted text, so "1 1/2" and an empty text reach the editor just
        // as a recipe stores them. A quantity with a single quote in it would break the statement.
        for (const auto& [ingredientId, quantity] : parts)
            execute(
                QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                               "qty, unit_id) VALUES (%1, %2, 1, %3, '%4', %5)")
                    .arg(id)
                    .arg(++counter)
                    .arg(ingredientId)
                    .arg(quantity)
                    .arg(unit));
        return id;
    }
    // Finds the first line with the ingredient and gives null when there is none, which the tests
    // use to show that something stayed off the list. The pointer belongs to the list.
    static TW3Lib::ShoppingListIngredient* lineOf(pnlShopping::ShoppingDetails* editor,
                                                  qint32 ingredientId)
    {
        for (TW3Lib::ShoppingListIngredient* line : *editor->shoppingList()->Ingredients()) {
            if (line->IngredientID() == ingredientId)
                return line;
        }
        return nullptr;
    }
    static void addFavouriteRecipes(pnlShopping::ShoppingDetails* editor, const QList<qint32>& ids)
    {
        // The items have to lie between the start and the end call, with the same kind in all of
        // them.
        editor->FavoritesAddStarted(kRecipeFavourite);
        for (qint32 id : ids)
            editor->FavoritesItemAdded(kRecipeFavourite, id);
        editor->FavoritesAddEnded(kRecipeFavourite);
    }
};

} // namespace

// A recipe brings its ingredients, in the measure the ingredient knows for the unit or without
// cost, and one row of its own; the same recipe again counts twice and its lines merge. The
// pantry override the recipes switch off is back afterwards.
TEST_F(ShoppingDetailsAddingTest, RecipesBringTheirIngredientsAndCountOnceMoreWhenAddedAgain)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto salt = ingredient(QStringLiteral("Salt"));
    // Only flour gets a measure for the fixture's unit, at a cost of 1.25; salt has none, so one
    // recipe covers both cases.
    execute(
        QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, weight, cost, "
                       "default_yn) VALUES (%1, %2, 500, 1.25, 1)")
            .arg(flour->ID())
            .arg(unit));
    // Flour has a fraction as its quantity and salt an empty one, which is expected to count as 1.
    const qint32 bread = recipe(QStringLiteral("Bread"), {{flour->ID(), QStringLiteral("1 1/2")},
                                                          {salt->ID(), QStringLiteral("")}});
    pnlShopping::ShoppingDetails* editor = newListEditor();

    addFavouriteRecipes(editor, {bread});
    TW3Lib::ShoppingListIngredient* flourLine = lineOf(editor, flour->ID());
    TW3Lib::ShoppingListIngredient* saltLine = lineOf(editor, salt->ID());
    // Stops the test here if a line is missing, because the checks below dereference both
    // pointers.
    ASSERT_TRUE(flourLine && saltLine);
    EXPECT_DOUBLE_EQ(flourLine->Cost(), 1.25) << "the measure of the recipe's unit";
    EXPECT_DOUBLE_EQ(saltLine->Cost(), 0) << "no measure for the unit: no cost";
    EXPECT_DOUBLE_EQ(Vb::CDbl(saltLine->Quantity()), 1) << "no quantity counts as one";
    vbalGrid* recipes = editor->form().grdRecipes;
    ASSERT_EQ(recipes->Rows(), 1);
    EXPECT_EQ(recipes->CellText(1, QStringLiteral("Recipe")).toString(), QStringLiteral("Bread"));

    addFavouriteRecipes(editor, {bread});
    EXPECT_EQ(editor->shoppingList()->Ingredients()->Count(), 2) << "the lines merge";
    // Twice 1 1/2 makes 3. The line is looked up again, so the check does not depend on merging
    // having kept the earlier object.
    EXPECT_DOUBLE_EQ(Vb::CDbl(lineOf(editor, flour->ID())->Quantity()), 3);
    ASSERT_EQ(recipes->Rows(), 1) << "the recipe's row is written again";
    // The recipe's row counts how often it was added, while the number of rows and of recipes
    // stays 1.
    EXPECT_EQ(recipes->CellText(1, QStringLiteral("Qty")).toInt(), 2);
    EXPECT_EQ(editor->shoppingList()->Recipes()->Count(), 1);
    EXPECT_TRUE(editor->hasChanged());
    EXPECT_EQ(editor->form().grdIngredients->Rows(), 2);
}

// With the pantry excluded, what the pantry holds stays off the list, from a recipe and from
// the favourites; the recipe itself is still listed.
TEST_F(ShoppingDetailsAddingTest, PantryItemsStayOffWhileThePantryIsExcluded)
{
    auto sugar = ingredient(QStringLiteral("Sugar"));
    auto butter = ingredient(QStringLiteral("Butter"));
    // A row in this table is what puts sugar in the pantry; butter gets none and serves as the
    // counterexample.
    execute(QStringLiteral("INSERT INTO cabinet (ing_id) VALUES (%1)").arg(sugar->ID()));
    const qint32 fudge = recipe(QStringLiteral("Fudge"), {{sugar->ID(), QStringLiteral("2")},
                                                          {butter->ID(), QStringLiteral("1")}});
    pnlShopping::ShoppingDetails* editor = newListEditor();
    // Has to be ticked before anything is added, since the test is about what is kept off during
    // adding.
    editor->form().chkExclude->setChecked(true);

    addFavouriteRecipes(editor, {fudge});
    // Kind 12 is used with an ingredient's id, so sugar is offered a second time, now directly and
    // not through the recipe.
    editor->FavoritesAddStarted(12);
    editor->FavoritesItemAdded(12, sugar->ID());
    editor->FavoritesAddEnded(12);

    EXPECT_EQ(lineOf(editor, sugar->ID()), nullptr);
    EXPECT_NE(lineOf(editor, butter->ID()), nullptr);
    // Leaving out one of its ingredients must not drop the recipe's own row.
    EXPECT_EQ(editor->form().grdRecipes->Rows(), 1);
}

// The line dialog is asked with the line to change in the order it reads, and an answer
// without a supplier or an aisle puts nothing on the list.
TEST_F(ShoppingDetailsAddingTest, TheLineDialogIsAskedInItsOrderAndAnIncompleteAnswerAddsNothing)
{
    auto stored = storedList(QStringLiteral("Market"), {QStringLiteral("Leeks")});
    auto* editor = makePanel<pnlShopping::ShoppingDetails>("pnlShopping_ShoppingDetails");
    editor->show();
    Parameters opened;
    // The bag carries a bare pointer, so the stored list has to outlive the editor's use of it.
    opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(stored.get()));
    editor->Refresh(&opened);
    QStringList asked;
    bool answerSupplier = false;
    // This variable holds the ingredient Onions, which differs from the Leeks already on the
    // stored list; finding its line therefore proves that the answer was added.
    auto leeks = ingredient(QStringLiteral("Onions"));
    auto chives = ingredient(QStringLiteral("Chives"));
    // The handler captures this, the quantity and answerSupplier by reference, so changing them
    // between calls changes the next answer.
    TW3Lib::Ingredient* answered = leeks.get();
    QVariant typedQuantity = 3;
    // Plays the line dialog: it notes the names it was asked with, empties the bag, answers in it
    // and reports that it was not cancelled.
    QObject::connect(
        editor, &Panels::PanelControl::Form, editor,
        [&](const QString&, Parameters* bag, bool* cancel, QVariant*) {
            asked.clear();
            // The names must be read before Clear, and in the bag's order, because the order is
            // what the test compares.
            for (const Parameter& each : *bag)
                asked << each.Name();
            bag->Clear();
            bag->Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(answered));
            bag->Add(QStringLiteral("Quantity"), typedQuantity);
            bag->Add(QStringLiteral("UnitID"), unit);
            // Present with a null value is not the same as absent: the null supplier and aisle are
            // accepted, the missing ones are not.
            if (answerSupplier) {
                bag->Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(nullptr));
                bag->Add(QStringLiteral("Aisle"), QVariant::fromValue<QObject*>(nullptr));
            }
            *cancel = false;
        });
    vbalGrid* grid = editor->form().grdIngredients;
    grid->setSelectedRow(1);
    // The signal is emitted by hand so that the editor's handler surely runs for the row selected
    // above.
    Q_EMIT grid->SelectionChange(1, 1);
    // With 2 the editor asks about the selected line and sends its values along; the calls with 1
    // below ask for a new line.
    editor->EditIngredient(2);
    EXPECT_EQ(asked, QStringList({"Ingredient", "MeasureSystem", "CustomMeasures",
                                  "OverrideInventory", "IngredientID", "SupplierID", "AisleID",
                                  "Coupon", "Cost", "Quantity", "Total", "UnitID", "ParentCtl"}));
    EXPECT_EQ(lineOf(editor, leeks->ID()), nullptr) << "no supplier answered";

    answerSupplier = true;
    editor->EditIngredient(1);
    // A new line has no values to send, so only the general settings are asked with, after
    // "Ingredients" in place of "Ingredient".
    EXPECT_EQ(asked, QStringList({"Ingredients", "MeasureSystem", "CustomMeasures",
                                  "OverrideInventory", "ParentCtl"}));
    ASSERT_NE(lineOf(editor, leeks->ID()), nullptr);
    // The stored Leeks and the added Onions make two rows.
    EXPECT_EQ(grid->Rows(), 2);

    // A quantity typed as a fraction is put on the list as its value.
    answered = chives.get();
    // The answer is a text this time, and 1 1/2 has to arrive on the line as 1.5.
    typedQuantity = QStringLiteral("1 1/2");
    editor->EditIngredient(1);
    ASSERT_NE(lineOf(editor, chives->ID()), nullptr);
    EXPECT_DOUBLE_EQ(Vb::CDbl(lineOf(editor, chives->ID())->Quantity()), 1.5);
    EXPECT_EQ(grid->Rows(), 3);
}

// The selected line's supplier goes to the supplier panel also when the line has none; the
// selected recipe opens in the editor of its kind.
TEST_F(ShoppingDetailsAddingTest, TheSelectionsLinksOpenTheirPanels)
{
    auto stored = storedList(QStringLiteral("Corner shop"), {QStringLiteral("Chives")});
    // Stored with type 3, the kind whose own task is expected at the end of the test.
    const qint32 scanned =
        insert(QStringLiteral("INSERT INTO recipes (name, \"type\") VALUES ('Scanned stew', 3)"),
               QStringLiteral("recipes"));
    auto* editor = makePanel<pnlShopping::ShoppingDetails>("pnlShopping_ShoppingDetails");
    editor->show();
    Parameters opened;
    opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(stored.get()));
    editor->Refresh(&opened);
    QStringList tasks;
    QVariantList handed;
    // Notes the name of each task and the first value in its bag; a missing or empty bag gives an
    // invalid value, so both lists keep the same length.
    QObject::connect(editor, &Panels::PanelControl::Task, editor,
                     [&](const QString& name, Parameters* bag) {
                         tasks << name;
                         handed << (bag && bag->Count() > 0 ? bag->Item(1).Value() : QVariant());
                     });
    vbalGrid* lines = editor->form().grdIngredients;
    lines->setSelectedRow(1);
    Q_EMIT lines->SelectionChange(1, 1);
    // The button is taken from the host's menu, so the click reaches the editor just as a menu
    // choice would.
    editor->ButtonClick(
        m_host.menu->Buttons()->Item(QStringLiteral("popShoppingIngredient_Supplier")));
    // An assertion that ends the test, because handed is read at index 0 next.
    ASSERT_EQ(tasks, QStringList{QStringLiteral("TaskSupplierChange")});
    EXPECT_EQ(handed.at(0).value<QObject*>(), nullptr);

    // The recipe is put on the list through the favourites, which gives the recipe grid the row
    // selected below.
    editor->FavoritesAddStarted(kRecipeFavourite);
    editor->FavoritesItemAdded(kRecipeFavourite, scanned);
    editor->FavoritesAddEnded(kRecipeFavourite);
    vbalGrid* recipes = editor->form().grdRecipes;
    recipes->setSelectedRow(1);
    Q_EMIT recipes->SelectionChange(1, 1);
    editor->ButtonClick(m_host.menu->Buttons()->Item(QStringLiteral("popShoppingRecipe_Details")));
    // Both tasks must be there before index 1 is read; the second name shows that the recipe's
    // type chose the panel.
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(1), QStringLiteral("TaskRecipeScanChange"));
}
