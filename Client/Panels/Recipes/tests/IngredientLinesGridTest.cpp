/*
 * Drives the recipe panel's ingredient grid against recipes stored for the test and checks what
 * the rows then show, in text, hidden item data, icons, row heights and selection. The fixture
 * creates the ingredients, a helper stores a sample recipe, and another puts it in a visible panel
 * with only the ingredient section showing. From there the tests act in one of three ways: they
 * change the recipe's lines, call the grid's controller directly, or click in the viewport.
 * Results are read back from the cells, the recipe's own items and the signals the panel emits.
 * Rows and recipe items both count from 1.
 */
#include "IngredientLinesGrid.h"
#include "LibraryContext.h"
#include "RecipeDetails.h"
#include "RecipeDetailsLayout.h"
#include "RecipePanelFixture.h"

#include <CommandBar.h>
#include <CommandBars.h>
#include <Helper.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace TW3Lib;

namespace {

// Unit ids as the recipe lines take them; the grid keeps the same number as item data of the
// UnitID column, where the tests read it back.
constexpr qint32 kCup = 13;
constexpr qint32 kEach = 124;

QString cell(vbalGrid* grid, int row, const char* column)
{
    return grid->CellText(row, QLatin1String(column)).toString();
}

// The order cells of every row: "key=order".
QStringList orders(vbalGrid* grid)
{
    // Rows run from 1 to Rows() inclusive, so an empty grid gives an empty list. The cell's text
    // is the line's key and its item data the order number.
    QStringList shown;
    for (int row = 1; row <= grid->Rows(); ++row)
        shown << cell(grid, row, "Order") + "=" +
                     QString::number(grid->CellItemData(row, QStringLiteral("Order")));
    return shown;
}

// The ids in the members are filled by SetUp, so pancakes() and the tests can use them as soon as
// the body starts.
class IngredientGridTest : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines below already use the application and the
        // host window.
        RecipePanelTest::SetUp();
        application().Options()->setMeasureSystem(3); // US measures: cups stay cups
        // The main window's icons over the grid's icon columns, as the task map adds them.
        Resource::Helper pictures;
        // The icon library is found through an environment variable. When it is unset the path
        // shrinks to "/GUIRes.dll", so the variable has to be set for the pictures to come from
        // the program's own folder.
        pictures.setPicDLLName(qEnvironmentVariable("PANTRIO_PROGRAM_DIR") +
                               QStringLiteral("/GUIRes.dll"));
        for (const auto& [id, key] : {std::pair{16201, "flag_hdr"},
                                      {16202, "exclamation_hdr"},
                                      {16203, "exclamationtri16_hdr"}})
            m_host.icons->AddFromHandle(pictures.LoadPictureFromDLL(id, Resource::Helper::resIcon),
                                        1, QLatin1String(key));
        milk = newIngredient(QStringLiteral("whole milk"));
        egg = newIngredient(QStringLiteral("egg"));
        beaten = newPreparation(QStringLiteral("beaten"));
    }

    // A header, two ingredient lines, a sub-recipe and a text line.
    std::unique_ptr<Recipe> pancakes()
    {
        // The sauce is stored first because the sub-recipe line refers to it by its id.
        auto sauce = storedRecipe(QStringLiteral("Berry sauce"));
        const qint32 sauceId = sauce->ID();
        return storedRecipe(QStringLiteral("Pancakes"), [&](Recipe& recipe) {
            RecipeItems* lines = recipe.Items();
            lines->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("Batter"));
            // The only ingredient line here with notes, which is what makes row 2 taller than row
            // 3 in the tests.
            lines->Add(twRecipeIngredient, milk, QStringLiteral("2"), kCup)
                ->setNotes(QStringLiteral("cold from the fridge"));
            lines->Add(twRecipeIngredient, egg, QStringLiteral("1"), kEach, beaten);
            // With its nutrient origin set to none, this line is the one that shows the nutrient
            // link icon in row 4.
            lines->Add(twRecipeRecipe, sauceId, 1, 118)->setNutrientOrigin(twOriginNone);
            lines->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Rest the batter for an hour."));
        });
    }

    // The panel showing the recipe's ingredient section.
    RecipeDetails* shown(Recipe& recipe)
    {
        // Host and panel are shown before the recipe is loaded. The tests need visible widgets
        // later, for mouse clicks at real cell positions and for pictures.
        RecipeDetails* panel = makePanel();
        m_host.show();
        panel->show();
        show(*panel, recipe);
        // A refresh starts on the general section; the lines are in the ingredient section.
        for (QWidget* pane : panel->form().sectionPanes())
            pane->setVisible(pane == panel->form().items.pane);
        return panel;
    }

    qint32 milk = 0;
    qint32 egg = 0;
    qint32 beaten = 0;
};

} // namespace

TEST_F(IngredientGridTest, ARecipeShowsEveryLineInItsOrderWithTheLastSelected)
{
    auto recipe = pancakes();
    RecipeDetails* panel = shown(*recipe);
    vbalGrid* grid = panel->form().items.grid;
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->SelectedRow(), 5);
    // Filling the grid must not count as an edit, or a recipe merely opened would appear modified.
    EXPECT_FALSE(panel->isChanged());
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Pancakes"));

    // The header: nothing in its cells but its text, in bold, across the row.
    EXPECT_EQ(cell(grid, 1, "Type"), QString());
    EXPECT_EQ(cell(grid, 1, "Display"), QString());
    EXPECT_EQ(cell(grid, 1, "Prep"), QString());
    EXPECT_EQ(cell(grid, 1, "Item"), QString());
    EXPECT_EQ(cell(grid, 1, "Notes"), QStringLiteral("Batter"));
    EXPECT_TRUE(grid->CellFont(1, QStringLiteral("Notes")).bold());
    // The visible text is empty, yet the item data still holds the kind of line, so code can tell
    // a header from a blank cell.
    EXPECT_EQ(grid->CellItemData(1, QStringLiteral("Type")), twRecipeHeader);

    RecipeItem* milkLine = recipe->Items()->item(2);
    EXPECT_EQ(cell(grid, 2, "Type"), QStringLiteral("Ingredient"));
    EXPECT_EQ(cell(grid, 2, "Item"), QStringLiteral("whole milk"));
    EXPECT_EQ(grid->CellItemData(2, QStringLiteral("Item")), milk);
    EXPECT_EQ(cell(grid, 2, "Display"), milkLine->Capacity());
    EXPECT_EQ(cell(grid, 2, "Qty"), QStringLiteral("2"));
    EXPECT_EQ(grid->CellItemData(2, QStringLiteral("UnitID")), kCup);
    EXPECT_EQ(cell(grid, 2, "Notes"), QStringLiteral("cold from the fridge"));
    EXPECT_FALSE(grid->CellFont(2, QStringLiteral("Notes")).bold());
    EXPECT_GT(grid->RowHeight(2), grid->RowHeight(3)); // the notes take a second part
    EXPECT_EQ(grid->RowHeight(3), 17);
    EXPECT_EQ(cell(grid, 3, "Prep"), QStringLiteral("beaten"));
    EXPECT_EQ(grid->CellItemData(3, QStringLiteral("Prep")), beaten);
    EXPECT_EQ(cell(grid, 4, "Type"), QStringLiteral("Recipe"));
    EXPECT_EQ(cell(grid, 5, "Notes"), QStringLiteral("Rest the batter for an hour."));
    EXPECT_FALSE(grid->CellFont(5, QStringLiteral("Notes")).bold());
    EXPECT_EQ(orders(grid).size(), 5);
    // The Order cell's text is the line's key, which leads from a grid row back to its recipe item
    // even after rows move.
    EXPECT_EQ(cell(grid, 2, "Order"), milkLine->Key());
}

TEST_F(IngredientGridTest, IconsTellPantrySupplierAndMissingNutrients)
{
    // Egg gets a pantry row here and a supplier price below, while milk gets neither. Both are
    // stored before the panel is filled, so the icons reflect them.
    execute(
        QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id) VALUES (?, '1', 1, ?)"),
        {egg, kEach});
    execute(
        QStringLiteral("INSERT INTO suppliers (id, name, deleted_yn) VALUES (61, 'Corner', 0)"));
    execute(QStringLiteral(
                "INSERT INTO suppliers_ingredients (supp_id, ing_id, cost) VALUES (61, ?, 2)"),
            {egg});
    auto recipe = pancakes();
    vbalGrid* grid = shown(*recipe)->form().items.grid;
    // Collects pantry, supplier and nutrient icons in that order; -1 means the cell has no icon.
    const auto icons = [grid](int row) {
        return QList<int>{grid->CellIcon(row, QStringLiteral("Cabinet")),
                          grid->CellIcon(row, QStringLiteral("Supplier")),
                          grid->CellIcon(row, QStringLiteral("Zavazadiz"))};
    };
    EXPECT_EQ(icons(1), (QList<int>{-1, -1, -1}));                 // header
    EXPECT_EQ(icons(2), (QList<int>{IngredientLinesGrid::IconFlag, // milk: neither
                                    IngredientLinesGrid::IconExclamation, -1}));
    EXPECT_EQ(icons(3), (QList<int>{-1, -1, -1})); // egg: both
    EXPECT_EQ(icons(4), (QList<int>{-1, -1, IngredientLinesGrid::IconNutrientLink}));
}

TEST_F(IngredientGridTest, ALineThatCannotBeWeighedIsMarkedAndTheStatusBarSaysWhy)
{
    // Flour with values of its own and no measure: what a cup of it weighs is not known.
    const qint32 flour = newIngredient(QStringLiteral("flour"));
    execute(QStringLiteral("UPDATE ingredients SET ndb_origin = 3 WHERE id = ?"), {flour});
    execute(QStringLiteral("INSERT INTO ingredients_nutrients (ingredient_id, nutrient_id, value) "
                           "VALUES (?, 1, 10)"),
            {flour});
    // The same ingredient is used twice so that only the unit differs: 2 cups cannot be turned
    // into a weight, 200 grams already is one. Only row 1 may carry the icon.
    auto recipe = storedRecipe(QStringLiteral("Bread"), [&](Recipe& r) {
        r.Items()->Add(twRecipeIngredient, flour, 2, kCup);
        r.Items()->Add(twRecipeIngredient, flour, 200, 71); // grams
    });
    RecipeDetails* panel = shown(*recipe);
    vbalGrid* grid = panel->form().items.grid;
    EXPECT_EQ(grid->CellIcon(1, QStringLiteral("Zavazadiz")),
              IngredientLinesGrid::IconNutrientLink);
    EXPECT_EQ(grid->CellIcon(2, QStringLiteral("Zavazadiz")), -1);

    // The spy is attached after the recipe is shown, so messages sent while loading do not enter
    // the counts.
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    // Selects the row and then calls the handler directly, so one call stands for one change of
    // selection.
    const auto choose = [&](int row) {
        grid->ClearSelection();
        grid->setSelectedRow(row);
        panel->ingredientLines()->SelectionChange(row, 1);
    };
    choose(1);
    ASSERT_EQ(status.count(), 1);
    const QString reason = panel->library().helper()->Translate(7582);
    // Guards the comparison below: a text that came back as a mere placeholder would match itself
    // and prove nothing.
    EXPECT_NE(reason, QStringLiteral("Placeholder"));
    EXPECT_EQ(status.last().at(0).toString(), reason);
    // The next line weighs what it says: the reason goes, and only once.
    choose(2);
    // Choosing row 2 again must stay silent. Three choices therefore give two messages: the reason
    // for row 1, then one empty text that clears it.
    choose(2);
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status.last().at(0).toString(), QString());
}

TEST_F(IngredientGridTest, PreparationsSayHowManyDaysAheadTheyAreDone)
{
    // Covers the three wordings: 0 days adds nothing, 1 day has a phrase of its own, and 3 days
    // puts the number into the text.
    const struct
    {
        int days;
        const char* shown;
    } cases[] = {{0, "beaten"}, {1, "beaten (the day before)"}, {3, "beaten (3 days before)"}};
    for (const auto& item : cases) {
        auto recipe = storedRecipe(QStringLiteral("Omelette %1").arg(item.days), [&](Recipe& r) {
            r.Items()
                ->Add(twRecipeIngredient, egg, 2, kEach, beaten)
                ->setPreparationDays(item.days);
        });
        vbalGrid* grid = shown(*recipe)->form().items.grid;
        // The day count is streamed into the failure message to show which case of the loop broke.
        EXPECT_EQ(cell(grid, 1, "Prep"), QLatin1String(item.shown)) << item.days;
    }
}

TEST_F(IngredientGridTest, AnInsertedLineGoesBelowTheSelectionAndTheRowsAreRenumbered)
{
    auto recipe = pancakes();
    RecipeDetails* panel = shown(*recipe);
    vbalGrid* grid = panel->form().items.grid;
    IngredientLinesGrid* lines = panel->ingredientLines();

    grid->ClearSelection();
    grid->setSelectedRow(2);
    // The pending flag must be set before the line is added, since the grid responds to Add itself
    // and no write is called here. The flag is used up by one insertion, as checked below.
    lines->setInsertPending(true);
    RecipeItem* added = recipe->Items()->Add(twRecipeIngredient, egg, 1, kEach);
    ASSERT_TRUE(added);
    EXPECT_EQ(grid->Rows(), 6);
    // With row 2 selected the new line becomes row 3 and is selected, and the former rows 3 to 5
    // move to 4 to 6.
    EXPECT_EQ(grid->SelectedRow(), 3);
    EXPECT_EQ(cell(grid, 3, "Order"), added->Key());
    EXPECT_FALSE(lines->insertPending());
    // Grid and recipe must agree after the shift. The row's item data and the Order() of the item
    // found by its key both have to equal the row number.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(grid->CellItemData(row, QStringLiteral("Order")), row);
        EXPECT_EQ(recipe->Items()->item(cell(grid, row, "Order"))->Order(), row);
    }
    EXPECT_TRUE(panel->isChanged());

    // With the last row selected the line is appended.
    grid->ClearSelection();
    grid->setSelectedRow(6);
    lines->setInsertPending(true);
    recipe->Items()->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Serve warm."));
    EXPECT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->SelectedRow(), 7);
    EXPECT_EQ(cell(grid, 7, "Notes"), QStringLiteral("Serve warm."));
}

TEST_F(IngredientGridTest, SelectingALineMakesItCurrentAndSendsItsNutrientsToTheHelpPane)
{
    auto recipe = pancakes();
    RecipeDetails* panel = shown(*recipe);
    vbalGrid* grid = panel->form().items.grid;
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid->CellBoundary(2, QStringLiteral("Item"), left, top, width, height));
    // CellBoundary fills in the cell's corner. The point lies 2 pixels inside it, and subtracting
    // the viewport's position turns grid coordinates into the viewport coordinates that the click
    // expects.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(left + 2, top + 2) - grid->viewport()->pos());
    EXPECT_EQ(panel->ingredientLines()->currentLine(), recipe->Items()->item(2));
    ASSERT_FALSE(help.isEmpty());
    EXPECT_EQ(help.last().at(0).toString(), QStringLiteral("NutritionInfo"));
    EXPECT_EQ(help.last().at(1).toInt(), -1);

    // The header is current too, but sends no nutrients.
    help.clear();
    // The Notes cell is the target because a header's text is shown there.
    ASSERT_TRUE(grid->CellBoundary(1, QStringLiteral("Notes"), left, top, width, height));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(left + 2, top + 2) - grid->viewport()->pos());
    EXPECT_EQ(panel->ingredientLines()->currentLine(), recipe->Items()->item(1));
    EXPECT_TRUE(help.isEmpty());
}

TEST_F(IngredientGridTest, RightClickBelowTheLastRowOpensTheLineMenuAndKeepsTheSelection)
{
    auto recipe = pancakes();
    RecipeDetails* panel = shown(*recipe);
    vbalGrid* grid = panel->form().items.grid;
    grid->ClearSelection();
    grid->setSelectedRow(3);
    // Makes row 3 the current line first, so there is something the right click could wrongly
    // change.
    panel->ingredientLines()->SelectionChange(3, 1);
    RecipeItem* current = panel->ingredientLines()->currentLine();
    ASSERT_TRUE(current);

    // The point is 5 pixels above the bottom edge of the viewport, below the five rows, so the
    // click hits no line.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {},
                      QPoint(40, grid->viewport()->height() - 5));
    EXPECT_EQ(grid->SelectedRow(), 3);
    EXPECT_EQ(panel->ingredientLines()->currentLine(), current);
    CommandBar* menu = m_host.menu->CommandBars()->Item(QStringLiteral("popRecipeDetailsItem"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->menu()->isVisible());
    // Closes the popup so that it does not stay open beyond this test.
    menu->menu()->close();
}

TEST_F(IngredientGridTest, ARecipeOfAFewLinesIsShownMaximisedAndSmall)
{
    auto recipe = pancakes();
    RecipeDetails* panel = shown(*recipe);
    const auto showSection = [&](QWidget* section) {
        for (QWidget* pane : panel->form().sectionPanes())
            pane->setVisible(pane == section);
    };
    showSection(panel->form().items.pane);
    vbalGrid* grid = panel->form().items.grid;
    m_host.resize(1280, 900);
    panel->resize(1280, 900);
    savePicture(*panel, QStringLiteral("RecipeDetails_ingredients_large.png"));
    // The flag over the pantry column is drawn in the header.
    const QImage header = grid->grab(QRect(0, 0, 19, 18)).toImage();
    // A pixel counts as red when its red part is above 150 and its green part below 100. One such
    // pixel in the 19 by 18 corner is enough.
    bool red = false;
    for (int y = 0; y < header.height(); ++y)
        for (int x = 0; x < header.width(); ++x)
            red = red || (qRed(header.pixel(x, y)) > 150 && qGreen(header.pixel(x, y)) < 100);
    EXPECT_TRUE(red);
    // The grid takes what the fixed parts leave: 1280 less 262 is 1018 pixels.
    EXPECT_EQ(grid->width(), 1280 - 160 - 77 - 10 - 10 - 5);
    // The Item column is two of six shares of the remaining width: (1018 - 57) / 6 is about
    // 160.17, rounded to 160, giving 320. Rounding happens before doubling, so the result is an
    // even number.
    EXPECT_EQ(grid->ColumnWidth(QStringLiteral("Item")),
              2 * RecipeDetailsLayout::RoundHalfEven((grid->width() - 57) / 6.0));

    panel->resize(741, 595);
    savePicture(*panel, QStringLiteral("RecipeDetails_ingredients_small.png"));
    // The same 262 pixels are taken off the small size: 741 - 262 = 479.
    EXPECT_EQ(grid->width(), 479);
    for (QWidget* section :
         {panel->form().pbxGeneral, panel->form().pbxExtra, panel->form().pbxMeal}) {
        showSection(section);
        // Cutting three characters drops the prefix of the object name, so a section named
        // pbxGeneral is saved under "general".
        savePicture(*panel, QStringLiteral("RecipeDetails_%1_small.png")
                                .arg(section->objectName().mid(3).toLower()));
    }
}

TEST_F(IngredientGridTest, AChangedLineRewritesTheSelectedRowAsItsNewKind)
{
    // Row 1 starts with a preparation, a unit and a pantry icon, so that the conversion has
    // something to clear.
    auto recipe = storedRecipe(QStringLiteral("Custard"), [&](Recipe& r) {
        r.Items()->Add(twRecipeIngredient, milk, 0, kCup, beaten);
        r.Items()->Add(twRecipeIngredient, egg, 3, kEach);
    });
    RecipeDetails* panel = shown(*recipe);
    vbalGrid* grid = panel->form().items.grid;
    EXPECT_EQ(cell(grid, 1, "Qty"), QString()); // a quantity of 0 shows nothing
    EXPECT_EQ(grid->CellIcon(1, QStringLiteral("Cabinet")), IngredientLinesGrid::IconFlag);

    grid->ClearSelection();
    // Loading leaves the last row selected, and WriteLine with false rewrites the selected row.
    // Without this step the header would overwrite the egg line.
    grid->setSelectedRow(1);
    RecipeItem* line = recipe->Items()->item(1);
    ASSERT_TRUE(line->ConvertTo(twRecipeHeader));
    panel->ingredientLines()->WriteLine(false, line);
    // The count stays at 2, which shows that the row was rewritten and none was added.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->CellIcon(1, QStringLiteral("Cabinet")), -1);
    EXPECT_EQ(grid->CellIcon(1, QStringLiteral("Supplier")), -1);
    EXPECT_EQ(cell(grid, 1, "Display"), QString());
    EXPECT_EQ(cell(grid, 1, "Prep"), QString());
    EXPECT_EQ(grid->CellItemData(1, QStringLiteral("UnitID")), 0);
    // The converted line keeps the ingredient's name as its header text, moved from the Item cell
    // to Notes.
    EXPECT_EQ(cell(grid, 1, "Notes"), QStringLiteral("whole milk"));
    EXPECT_TRUE(grid->CellFont(1, QStringLiteral("Notes")).bold());
    EXPECT_EQ(cell(grid, 2, "Item"), QStringLiteral("egg")); // the other row is untouched
}
