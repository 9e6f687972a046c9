#include "RecipeLineEditor.h"
#include "IngredientLinesGrid.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipeLineFixture.h"

#include <Application.h>
#include <Conversion.h>
#include <Database.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <Namespace.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QSignalSpy>
#include <QTest>

using namespace TW3Lib;

namespace {

// Supplies the recipes these tests share and short ways to the grid and the editor. Both accessors
// go through m_panel, so showRecipe has to run before they are used.
class IngredientLineCommandsTest : public RecipeLineTest
{
protected:
    // A header, milk, egg and a text line.
    std::unique_ptr<Recipe> breakfast()
    {
        return storedRecipe(QStringLiteral("Breakfast"), [this](Recipe& recipe) {
            RecipeItems* lines = recipe.Items();
            lines->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Batter"));
            lines->Add(twRecipeIngredient, m_milk, QStringLiteral("2"), kCupUnit);
            lines->Add(twRecipeIngredient, m_egg, QStringLiteral("1"), kEachUnit);
            RecipeItem* rest = lines->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Rest."));
            // The header dialog test expects these four values back when a new text line is
            // started from this one.
            rest->setPreparationTime(20);
            rest->setReadyInTime(30);
            rest->setCalendarColor(255);
            rest->setHasReminder(true);
        });
    }

    vbalGrid* grid() const { return m_panel->form().items.grid; }
    RecipeLineEditor* editor() const { return m_panel->lineEditor(); }

    // Makes a recipe to be used as a favourite. The times are kept as text, so a test can pass
    // forms that do not parse, such as "x". The caller owns the recipe and must keep it alive
    // while a bag points to it.
    std::unique_ptr<Recipe> sideRecipe(const QString& name, const QString& preparation,
                                       const QString& cooking)
    {
        auto made = storedRecipe(name);
        made->setPreparationTime(preparation);
        made->setCookingTime(cooking);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made;
    }
};

} // namespace

// Follows one confirmed dialog through all it touches: the request sent, the new row, the recipe's
// item, the panel's settings, the help signal and the stored measure.
TEST_F(IngredientLineCommandsTest, AnIngredientFromTheDialogBecomesALineAndItsUnitWeightAMeasure)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    const qint32 flour = newIngredient(QStringLiteral("flour"));
    // The bag carries only a pointer to this object, so it has to outlive the command.
    std::unique_ptr<QObject> chosen(application().GetItem(twItemType::Ingredient, flour));
    m_dialogs.answerWith([&](const QString&, Parameters& bag) {
        // The answer arrives in the same bag that carried the request. Clearing it makes sure that
        // the values below are the only ones the editor gets.
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue(chosen.get()));
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("1 1/2"));
        bag.Add(QStringLiteral("UnitID"), kCupUnit);
        // The link is split at the colon into origin and number. The number stays text, so "012"
        // keeps its leading zero.
        bag.Add(QStringLiteral("NDBNo"), QStringLiteral("USDA:012"));
        bag.Add(QStringLiteral("Notes"), QStringLiteral("sifted"));
        bag.Add(QStringLiteral("Cost"), 0.75);
        bag.Add(QStringLiteral("ShowInCookingPlanner"), true);
        // The weight given for the chosen unit is what creates the measure: one row for flour and
        // the cup, counted at the end of the test.
        bag.Add(QStringLiteral("Weight"), 120.0);
        bag.Add(QStringLiteral("ActualUnitID"), 1);
        bag.Add(QStringLiteral("CustomMeasures"), true);
        return true;
    });
    QSignalSpy help(m_panel, &Panels::PanelControl::Help);

    ASSERT_TRUE(editor()->run(QStringLiteral("popRecipeDetailsAdd_Ingredient")));

    const DialogStandIn::Request& asked = m_dialogs.last();
    EXPECT_EQ(asked.form, QStringLiteral("FormAddRecipeIngredient"));
    // Mode 0 asks the form for a new line; the editing tests expect 1.
    EXPECT_EQ(asked.recordMode.toInt(), 0);
    EXPECT_EQ(asked.names,
              (QStringList{"Ingredients", "Caller", "MeasureSystem", "CustomMeasures", "Parent"}));
    EXPECT_EQ(asked.sent.value("Caller").toString(), QStringLiteral("Recipe"));
    // The system that the fixture's set-up put into the options.
    EXPECT_EQ(asked.sent.value("MeasureSystem").toInt(), 3);

    // Four lines of the breakfast and the new one, which goes to the end and becomes the current
    // line.
    ASSERT_EQ(grid()->Rows(), 5);
    RecipeItem* added = recipe->Items()->item(5);
    EXPECT_EQ(m_panel->ingredientLines()->currentLine(), added);
    EXPECT_EQ(cellOf(grid(), 5, "Item"), QStringLiteral("flour"));
    EXPECT_EQ(cellOf(grid(), 5, "Notes"), QStringLiteral("sifted"));
    EXPECT_EQ(added->NutrientOrigin(), twOriginUSDA);
    EXPECT_EQ(added->NutrientNo(), QStringLiteral("012"));
    EXPECT_DOUBLE_EQ(added->Cost(), 0.75);
    EXPECT_TRUE(m_panel->isChanged());
    EXPECT_TRUE(m_panel->settings().customMeasures());
    ASSERT_FALSE(help.isEmpty());
    EXPECT_EQ(help.last().at(0).toString(), QStringLiteral("NutritionInfo"));
    // The measure is stored with the ingredient at once, the recipe not.
    EXPECT_EQ(
        scalar(application().Session()->Database(),
               QStringLiteral("SELECT COUNT(*) FROM ingredients_measures WHERE ingredient_id = ? "
                              "AND unit_id = ?"),
               {flour, kCupUnit})
            .toInt(),
        1);
}

// Tells a cancelled dialog from one confirmed with an empty bag. Neither adds a row, but only the
// second marks the panel as changed, so the cancelled round has to come first.
TEST_F(IngredientLineCommandsTest, ACancelledOrEmptyDialogAddsNothing)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    m_dialogs.answerWith([](const QString&, Parameters&) { return false; });
    // A single panel serves all four commands, so a changed mark left by one of them would also
    // show in the rounds after it.
    for (const char* key : {"popRecipeDetailsAdd_Ingredient", "popRecipeDetailsAdd_Favorite",
                            "popRecipeDetailsAdd_Other", "popRecipeDetailsAdd_Header"}) {
        editor()->run(QLatin1String(key));
        EXPECT_EQ(grid()->Rows(), 4) << key;
        EXPECT_FALSE(m_panel->isChanged()) << key;
    }
    // Confirmed without an ingredient: nothing is added, yet the panel counts as changed.
    m_dialogs.answerWith([](const QString&, Parameters& bag) {
        bag.Clear();
        return true;
    });
    editor()->AddIngredientLine(false);
    EXPECT_EQ(grid()->Rows(), 4);
    EXPECT_TRUE(m_panel->isChanged());
}

// A measure system chosen while the recipe is open (in the recipe list or the unit settings) is
// the one the next line dialog lists its units in, adding or editing: no restart.
TEST_F(IngredientLineCommandsTest, TheNextLineDialogOffersTheMeasureSystemOfTheMoment)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    m_dialogs.answerWith([](const QString&, Parameters&) { return false; });
    for (const qint32 system : {1, 2, 3}) {
        // The option changes after the panel was made. The test passes only if the editor reads it
        // afresh for each dialog and keeps no copy from the time the panel opened.
        application().Options()->setMeasureSystem(system);
        editor()->run(QStringLiteral("popRecipeDetailsAdd_Ingredient"));
        EXPECT_EQ(m_dialogs.last().sent.value("MeasureSystem").toInt(), system);
        choose(grid(), 2); // the milk
        editor()->EditIngredientLine();
        EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormAddRecipeIngredient"));
        EXPECT_EQ(m_dialogs.last().sent.value("MeasureSystem").toInt(), system);
    }
}

// The source name in a link is matched with its case: "USDA:012" gives the USDA origin and "012",
// while "usda:012" gives no origin and drops the number too. CUSTOM stands alone and has no
// number.
TEST_F(IngredientLineCommandsTest, TheNutrientLinkNamesTheSourceExactly)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    std::unique_ptr<QObject> egg(application().GetItem(twItemType::Ingredient, m_egg));
    const struct
    {
        const char* link;
        qint32 origin;
        const char* number;
    } cases[] = {{"USDA:012", twOriginUSDA, "012"},
                 {"usda:012", twOriginNone, ""},
                 {"Ingredient:7", twOriginIngredient, "7"},
                 {"Recipe:9", twOriginRecipe, "9"},
                 {"CUSTOM", twOriginCustom, ""},
                 {"", twOriginNone, ""}};
    for (const auto& item : cases) {
        RecipeLineValues values;
        values.itemType = twRecipeIngredient;
        values.item = egg.get();
        values.quantity = 1;
        values.unitId = kEachUnit;
        values.nutrientLink = QLatin1String(item.link);
        // Saves without a dialog, so the link reaches the editor exactly as written in the table.
        // The saved line becomes the current one, which lets each round check its own.
        editor()->SaveRecipeItem(values);
        RecipeItem* line = m_panel->ingredientLines()->currentLine();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->NutrientOrigin(), item.origin) << item.link;
        EXPECT_EQ(line->NutrientNo(), QLatin1String(item.number)) << item.link;
    }
}

// Three favourites go in below row 2, so they take rows 3 to 5 in the order of the bag and push
// the egg from row 3 to row 6. Their time texts become minutes on the new lines.
TEST_F(IngredientLineCommandsTest, FavouritesInsertedBelowTheSelectionKeepTheirOrderAndTimes)
{
    auto recipe = breakfast();
    auto jam = sideRecipe(QStringLiteral("Jam"), QStringLiteral("45"), QStringLiteral("1:30"));
    auto stock = sideRecipe(QStringLiteral("Stock"), QStringLiteral("5:00"), QStringLiteral("x"));
    auto bread = sideRecipe(QStringLiteral("Bread"), QStringLiteral("a:5"), QString());
    showRecipe(*recipe);
    choose(grid(), 2);
    m_dialogs.answerWith([&](const QString& form, Parameters& bag) {
        EXPECT_EQ(form, QStringLiteral("FormSelectFavorite"));
        bag.Clear();
        // All three entries have the same name. The bag has to keep repeats and their order, and
        // the editor has to go through them by position.
        for (Recipe* favourite : {jam.get(), stock.get(), bread.get()})
            bag.Add(QStringLiteral("Favorite"), QVariant::fromValue<QObject*>(favourite));
        return true;
    });

    editor()->run(QStringLiteral("popRecipeDetailsInsert_Favorite"));

    ASSERT_EQ(grid()->Rows(), 7);
    EXPECT_EQ(cellOf(grid(), 3, "Item"), QStringLiteral("Jam"));
    EXPECT_EQ(cellOf(grid(), 4, "Item"), QStringLiteral("Stock"));
    EXPECT_EQ(cellOf(grid(), 5, "Item"), QStringLiteral("Bread"));
    EXPECT_EQ(cellOf(grid(), 6, "Item"), QStringLiteral("egg"));
    EXPECT_EQ(rowOrders(grid()), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Finds the item through the row's Order cell, so the checks below also prove that the rows
    // point to the right items after the insertion.
    const auto lineOfRow = [&](int row) {
        return recipe->Items()->item(cellOf(grid(), row, "Order"));
    };
    EXPECT_EQ(lineOfRow(3)->ItemType(), twRecipeRecipe);
    EXPECT_EQ(lineOfRow(3)->Quantity().toString(), QStringLiteral("1"));
    // A favourite is added as one portion of the recipe line kind, with this unit and kept out of
    // the cooking planner.
    EXPECT_EQ(lineOfRow(3)->Unit()->ID(), 118);
    EXPECT_FALSE(lineOfRow(3)->ShowInCookingPlanner());
    EXPECT_EQ(lineOfRow(3)->PreparationTime(), 45);
    // "1:30" is read as hours and minutes: 1 * 60 + 30 = 90. The plain "45" above is taken as
    // minutes.
    EXPECT_EQ(lineOfRow(3)->ReadyInTime(), 90);
    // Five hours do not fit a line's timing: they are cut to 255 minutes and the line stays.
    EXPECT_EQ(lineOfRow(4)->PreparationTime(), 255);
    // A text that is not a time, here "x", counts as 0 and does not stop the line from being
    // added.
    EXPECT_EQ(lineOfRow(4)->ReadyInTime(), 0);
    // "a:5" gives 0, not 5: one unreadable part spoils the whole time.
    EXPECT_EQ(lineOfRow(5)->PreparationTime(), 0);
    EXPECT_TRUE(m_panel->isChanged());
}

TEST_F(IngredientLineCommandsTest, HeadersAndTextLinesGoThroughTheHeaderDialog)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    choose(grid(), 2);
    // This one answer serves the insert, the added text line and the edit of the header further
    // down.
    m_dialogs.answerWith([](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Text"), QStringLiteral("Topping"));
        return true;
    });
    editor()->run(QStringLiteral("popRecipeDetailsInsert_Header"));
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormHeaderText"));
    EXPECT_EQ(m_dialogs.last().recordMode.toInt(), 0);
    // Headers and text lines share the form; this flag is what tells it which of the two it is
    // asked for.
    EXPECT_TRUE(m_dialogs.last().sent.value("Header").toBool());
    ASSERT_EQ(grid()->Rows(), 5);
    // Row 3 is directly below the selected row 2. The old rows 3 and 4 move down one, which puts
    // the "Rest." line in row 5 for the next step.
    EXPECT_EQ(cellOf(grid(), 3, "Notes"), QStringLiteral("Topping"));
    EXPECT_TRUE(grid()->CellFont(3, QStringLiteral("Notes")).bold());
    EXPECT_EQ(rowOrders(grid()), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(recipe->Items()->item(cellOf(grid(), 3, "Order"))->ShowInCookingPlanner());

    // A new text line starts from the timing of the selected text line, without its text.
    choose(grid(), 5);
    editor()->run(QStringLiteral("popRecipeDetailsAdd_Text"));
    const DialogStandIn::Request& asked = m_dialogs.last();
    EXPECT_FALSE(asked.sent.value("Header").toBool());
    EXPECT_FALSE(asked.sent.contains("Text"));
    EXPECT_EQ(asked.sent.value("Time").toInt(), 20);
    EXPECT_EQ(asked.sent.value("Ready").toInt(), 30);
    EXPECT_EQ(asked.sent.value("Color").toInt(), 255);
    EXPECT_TRUE(asked.sent.value("HasReminder").toBool());

    // Editing a header from the Edit button keeps it a header; its text changes.
    choose(grid(), 1);
    m_panel->form().items.edit->setEnabledProperty(true);
    editor()->EditIngredientLine();
    EXPECT_EQ(m_dialogs.last().recordMode.toInt(), 1);
    EXPECT_EQ(m_dialogs.last().sent.value("Text").toString(), QStringLiteral("Batter"));
    // The answer holds nothing but a text, so the kind of the line has to come from the line being
    // edited.
    EXPECT_EQ(recipe->Items()->item(1)->ItemType(), twRecipeHeader);
    EXPECT_EQ(cellOf(grid(), 1, "Notes"), QStringLiteral("Topping"));
}

// Goes through three edits: a sub-recipe line, an ingredient line that gets another ingredient,
// and a cancelled one.
TEST_F(IngredientLineCommandsTest, EditingLinesKeepsTheirKindAndTakesTheDialogsValues)
{
    auto sauce = storedRecipe(QStringLiteral("Sauce"));
    const qint32 sauceId = sauce->ID();
    auto recipe = storedRecipe(QStringLiteral("Plate"), [&](Recipe& made) {
        // The cost starts at 4 so that the 0 expected after the edit shows a real change: the
        // dialog's answer has no cost, and the old one must not survive.
        made.Items()->Add(twRecipeRecipe, sauceId, 1, 118)->setCost(4);
        made.Items()->Add(twRecipeIngredient, m_milk, QStringLiteral("1"), kCupUnit);
    });
    showRecipe(*recipe);

    // A sub-recipe line: its recipe stays, the quantity is the dialog's and the cost 0.
    choose(grid(), 1);
    m_dialogs.answerWith([](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("3"));
        bag.Add(QStringLiteral("UnitID"), 118);
        return true;
    });
    editor()->EditIngredientLine();
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormEditRecipe"));
    // The names are checked because a form can depend on the order of the entries, and because
    // PreparationID must be sent once and not repeated.
    EXPECT_EQ(m_dialogs.last().names.first(), QStringLiteral("Name"));
    EXPECT_EQ(m_dialogs.last().names.count(QStringLiteral("PreparationID")), 1);
    RecipeItem* subLine = recipe->Items()->item(1);
    EXPECT_EQ(subLine->ItemType(), twRecipeRecipe);
    EXPECT_EQ(subLine->ItemID(), sauceId);
    EXPECT_EQ(subLine->Quantity().toString(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(subLine->Cost(), 0);

    // An ingredient line given another ingredient shows the new name in its row.
    std::unique_ptr<QObject> egg(application().GetItem(twItemType::Ingredient, m_egg));
    choose(grid(), 2);
    m_dialogs.answerWith([&](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue(egg.get()));
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("2"));
        bag.Add(QStringLiteral("UnitID"), kEachUnit);
        return true;
    });
    editor()->EditIngredientLine();
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormAddRecipeIngredient"));
    // Mode 1 marks the edit of an existing line, although the form is the same one that adds
    // ingredients.
    EXPECT_EQ(m_dialogs.last().recordMode.toInt(), 1);
    EXPECT_EQ(m_dialogs.last().sent.value("Fluid").toBool(), false);
    EXPECT_EQ(cellOf(grid(), 2, "Item"), QStringLiteral("egg"));
    EXPECT_EQ(recipe->Items()->item(2)->ItemType(), twRecipeIngredient);

    // A cancelled edit leaves the line and the changed mark alone.
    auto fresh = storedRecipe(QStringLiteral("Plain"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, m_milk, QStringLiteral("1"), kCupUnit);
    });
    // Showing a recipe makes a new panel, so the changed mark left by the edits above does not
    // count here.
    showRecipe(*fresh);
    choose(grid(), 1);
    m_dialogs.answerWith([](const QString&, Parameters&) { return false; });
    editor()->EditIngredientLine();
    EXPECT_FALSE(m_panel->isChanged());
    EXPECT_EQ(cellOf(grid(), 1, "Item"), QStringLiteral("whole milk"));
}

// A line whose unit cannot be converted carries a warning icon. Giving the unit's weight in the
// dialog has to clear both the icon in the row and the warning on the item, without reopening the
// recipe.
TEST_F(IngredientLineCommandsTest, AWeightGivenForTheLinesOwnUnitTakesAwayItsMark)
{
    // Flour with values of its own, bought by the can it has no measure of yet.
    constexpr qint32 canUnit = 125;
    const qint32 flour = newIngredient(QStringLiteral("flour"));
    // Written straight to the tables before the recipe is made, so the line finds the ingredient
    // with its own nutrient values.
    execute(QStringLiteral("UPDATE ingredients SET ndb_origin = 3 WHERE id = ?"), {flour});
    execute(QStringLiteral("INSERT INTO ingredients_nutrients (ingredient_id, nutrient_id, value) "
                           "VALUES (?, 1, 10)"),
            {flour});
    auto recipe = storedRecipe(QStringLiteral("Bread"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, flour, QStringLiteral("1"), canUnit);
    });
    showRecipe(*recipe);
    // The can has no measure for flour, so the line starts with the mark. Without this check the
    // test could pass on a line that never had one.
    ASSERT_EQ(grid()->CellIcon(1, QStringLiteral("Zavazadiz")),
              IngredientLinesGrid::IconNutrientLink);

    // The dialog hands the line's own ingredient back, with the same amount and its weight.
    choose(grid(), 1);
    m_dialogs.answerWith([flour](const QString&, Parameters& bag) {
        // Taken out before Clear, which would drop the entry. The editor has to cope with getting
        // the very object it sent.
        const QVariant own = bag.valueOr(QStringLiteral("Ingredient"));
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), own);
        bag.Add(QStringLiteral("NDBNo"), QStringLiteral("Ingredient:%1").arg(flour));
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("1"));
        bag.Add(QStringLiteral("UnitID"), canUnit);
        // 400 grams for one can is the missing link between the line's unit and the weight.
        bag.Add(QStringLiteral("Weight"), 400.0);
        bag.Add(QStringLiteral("ActualUnitID"), 71); // grams
        return true;
    });
    editor()->EditIngredientLine();
    // -1 means that the cell has no icon.
    EXPECT_EQ(grid()->CellIcon(1, QStringLiteral("Zavazadiz")), -1);
    EXPECT_EQ(recipe->Items()->item(1)->nutrientWarning(), RecipeItem::NutrientWarning::None);
}

// The question depends on the selection: all four rows ask 7195, two of them ask 7194, and a
// single row asks 7193 with the name of its item.
TEST_F(IngredientLineCommandsTest, RemovingAsksByTheSelectionAndRenumbersWhatStays)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    // Marks cells one by one, which gives a selection of several rows; choose() handles just one
    // row and also emits the selection signal.
    const auto select = [this](std::initializer_list<int> rows) {
        grid()->ClearSelection();
        for (int row : rows)
            grid()->setCellSelected(row, 1, true);
    };
    const struct
    {
        std::initializer_list<int> rows;
        qint32 question;
    } cases[] = {{{1, 2, 3, 4}, 7195}, {{2, 3}, 7194}};
    // Answering No lets both cases run on the same four rows.
    m_messages.setAnswer(Platform::MessageAnswer::No);
    for (const auto& item : cases) {
        select(item.rows);
        // Messages add up over the rounds, so the list is emptied to count the one question of
        // this round.
        m_messages.clear();
        editor()->RemoveIngredientLines();
        ASSERT_EQ(m_messages.messages().size(), 1);
        EXPECT_EQ(m_messages.messages().first().text, text(item.question));
        EXPECT_EQ(grid()->Rows(), 4);
    }

    // One row and its line: named in the question; Yes takes it out.
    choose(grid(), 2);
    m_messages.clear();
    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    editor()->RemoveIngredientLines();
    EXPECT_EQ(m_messages.messages().first().text, text(7193, QStringLiteral("whole milk")));
    ASSERT_EQ(grid()->Rows(), 3);
    EXPECT_EQ(rowOrders(grid()), (QStringList{"1", "2", "3"}));
    // The removed line must not stay behind as the current one; later commands would work on an
    // item that has left the recipe.
    EXPECT_EQ(m_panel->ingredientLines()->currentLine(), nullptr);
    EXPECT_TRUE(m_panel->isChanged());
    // Header, egg and text remain. The middle row can still move down, while row 3 is now the last
    // and can only move up, so the buttons follow the new row count.
    choose(grid(), 2);
    EXPECT_TRUE(m_panel->form().items.moveDown->Enabled());
    choose(grid(), 3);
    EXPECT_FALSE(m_panel->form().items.moveDown->Enabled());
    EXPECT_TRUE(m_panel->form().items.moveUp->Enabled());
}

// Checks that lines removed in the panel also leave the database on saving. The reloaded recipe
// has to hold 2 lines, not 6 with the old four still stored.
TEST_F(IngredientLineCommandsTest, RemoveAllThenTwoNewLinesStoresExactlyThose)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    editor()->RemoveAllIngredientLines();
    EXPECT_EQ(m_messages.messages().last().text, text(7195));
    EXPECT_EQ(grid()->Rows(), 0);
    // Insert needs a row to work from and goes off with the last one; Add appends and stays on.
    EXPECT_FALSE(m_panel->form().items.insert->Enabled());
    EXPECT_TRUE(m_panel->form().items.add->Enabled());
    std::unique_ptr<QObject> egg(application().GetItem(twItemType::Ingredient, m_egg));
    for (int count = 0; count < 2; ++count) {
        RecipeLineValues values;
        values.itemType = twRecipeIngredient;
        values.item = egg.get();
        values.quantity = count + 1;
        values.unitId = kEachUnit;
        editor()->SaveRecipeItem(values);
    }
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    // A fresh object is loaded, because the recipe in hand would show its own lines whatever had
    // been stored.
    std::unique_ptr<QObject> reloaded(application().GetItem(twItemType::Recipe, recipe->ID()));
    EXPECT_EQ(qobject_cast<Recipe*>(reloaded.get())->Items()->Count(), 2);
}

TEST_F(IngredientLineCommandsTest, MovingARowMovesItsLineAndTheRecipeKeepsThatOrder)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    choose(grid(), 1);
    // The first row has nowhere to go.
    EXPECT_FALSE(m_panel->form().items.moveUp->Enabled());
    choose(grid(), 3);
    // The cancelled edit comes first to show that it does not disturb the selection, on which the
    // move below relies.
    editor()->run(QStringLiteral("popRecipeDetailsItem_Edit")); // the dialog is cancelled
    QTest::mouseClick(m_panel->form().items.moveUp, Qt::LeftButton);
    EXPECT_EQ(cellOf(grid(), 2, "Item"), QStringLiteral("egg"));
    EXPECT_EQ(cellOf(grid(), 3, "Item"), QStringLiteral("whole milk"));
    // The selection goes along with the moved row, so a further click would move the same line
    // again.
    EXPECT_EQ(grid()->SelectedRow(), 2);
    EXPECT_EQ(rowOrders(grid()), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(m_panel->isChanged());
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    // Offset 1 in counter order is the second stored line. It was milk before the move and has to
    // be the egg now.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT ing_id FROM recipes_items WHERE recipe_id = ? "
                                    "ORDER BY counter LIMIT 1 OFFSET 1"),
                     {recipe->ID()})
                  .toInt(),
              m_egg);
}

// Converting changes the line in place: it keeps its position and loses its ingredient, which
// empties the Item cell.
TEST_F(IngredientLineCommandsTest, ConvertingALineMakesItATextLine)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    choose(grid(), 2);
    editor()->run(QStringLiteral("popRecipeDetailsItemConvert_Text"));
    EXPECT_EQ(recipe->Items()->item(2)->ItemType(), twRecipeText);
    EXPECT_EQ(cellOf(grid(), 2, "Item"), QString());
    EXPECT_TRUE(m_panel->isChanged());
}

TEST_F(IngredientLineCommandsTest, AMeasureThatCannotBeStoredIsToldInTheStatusBar)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    const qint32 salt = newIngredient(QStringLiteral("salt"));
    // Loaded before the row is deleted, so the object is still usable in memory while storing it
    // must fail.
    std::unique_ptr<QObject> chosen(application().GetItem(twItemType::Ingredient, salt));
    // The ingredient's row is gone, so storing it changes nothing and fails.
    execute(QStringLiteral("DELETE FROM ingredients WHERE id = ?"), {salt});
    m_dialogs.answerWith([&](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue(chosen.get()));
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("1"));
        bag.Add(QStringLiteral("UnitID"), kCupUnit);
        bag.Add(QStringLiteral("Weight"), 300.0);
        bag.Add(QStringLiteral("ActualUnitID"), 1);
        return true;
    });
    QSignalSpy status(m_panel, &Panels::PanelControl::Stat);
    editor()->AddIngredientLine(false);
    ASSERT_FALSE(status.isEmpty());
    // The failure is reported through the Stat signal, whose first argument is the message text.
    EXPECT_EQ(status.last().at(0).toString(), text(7595));
    EXPECT_EQ(grid()->Rows(), 5); // the line itself is added
}

// The dialog is modal, so the panel can be destroyed before the editor gets its answer. After the
// dialog the editor has to notice this and stop, even though the answer was a confirmation.
TEST_F(IngredientLineCommandsTest, APanelThatGoesDuringItsDialogIsLeftAlone)
{
    auto recipe = breakfast();
    showRecipe(*recipe);
    choose(grid(), 2);
    m_dialogs.answerWith([this](const QString&, Parameters&) {
        // The main window let the panel go while the dialog was open.
        for (auto& panel : m_panels) {
            if (panel.get() == m_panel)
                panel.reset();
        }
        return true;
    });
    editor()->EditIngredientLine();
    EXPECT_EQ(m_dialogs.requests().size(), 1);
}
