#include "RecipeListEditor.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipeLineEditor.h"
#include "RecipeLineFixture.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <FlatButton.h>
#include <Namespace.h>
#include <Recipe.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <RecipeResources.h>
#include <RecipeTechniques.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QTest>

using namespace TW3Lib;

namespace {

class RecipeListsTest : public RecipeLineTest
{
protected:
    void SetUp() override
    {
        // The base class must be ready before the first insertRow, which needs the database.
        RecipeLineTest::SetUp();
        // The drawer goes in first, since the whisk's row is bound to its id.
        const qint32 drawer = insertRow(
            QStringLiteral("INSERT INTO locations (name) VALUES ('Drawer')"), "locations");
        whisk = insertRow(
            QStringLiteral("INSERT INTO equipment (name, location_id) VALUES ('Whisk', ?)"),
            "equipment", {drawer});
        // The oven has no location and is marked as a resource, unlike the whisk. The tests use
        // both differences: its Location cell is empty, and the question about removing it names
        // its kind with text 7361 where the whisk's uses 7360.
        oven = insertRow(
            QStringLiteral("INSERT INTO equipment (name, resource_yn) VALUES ('Oven', 1)"),
            "equipment");
        // Folding stays out of the sample recipe, so a test can add it without meeting a
        // duplicate.
        folding = insertRow(QStringLiteral("INSERT INTO techniques (name) VALUES ('Folding')"),
                            "techniques");
        whipping = insertRow(QStringLiteral("INSERT INTO techniques (name) VALUES ('Whipping')"),
                             "techniques");
    }

    // Three steps (a heading first), two pieces of equipment and one technique.
    std::unique_ptr<Recipe> meringue()
    {
        // The caller owns the recipe and has to keep it alive as long as the panel shows it.
        return storedRecipe(QStringLiteral("Meringue"), [this](Recipe& recipe) {
            // The order of the Add calls gives the rows: the heading is row 1, the two plain steps
            // are rows 2 and 3.
            recipe.Procedures()->Add(twRecipeHeader, QStringLiteral("Whites"));
            recipe.Procedures()->Add(twRecipeText, QStringLiteral("Beat the whites."));
            recipe.Procedures()->Add(twRecipeText, QStringLiteral("Add the sugar."));
            // Notes go to the whisk alone; its row is later expected to be taller than the oven's
            // 17.
            recipe.Resources()->Add(whisk, QStringLiteral("a balloon whisk"));
            recipe.Resources()->Add(oven);
            recipe.Techniques()->Add(whipping);
        });
    }

    // m_panel starts as null, so this and gridOf may be called only after showRecipe.
    RecipeListEditor& lists() const { return m_panel->lineEditor()->lists(); }
    vbalGrid* gridOf(RecipeLineList::Kind kind) const { return lists().list(kind).grid(); }

    // The technique dialog answering with a technique id.
    void answerTechnique(qint32 id)
    {
        m_dialogs.answerWith([id](const QString&, Parameters& bag) {
            bag.Clear();
            bag.Add(QStringLiteral("TechniqueID"), id);
            bag.Add(QStringLiteral("Notes"), QStringLiteral("gently"));
            return true;
        });
    }

    qint32 whisk = 0;
    qint32 oven = 0;
    qint32 folding = 0;
    qint32 whipping = 0;
};

} // namespace

TEST_F(RecipeListsTest, TheListsShowTheRecipesStepsEquipmentAndTechniques)
{
    auto recipe = meringue();
    showRecipe(*recipe);
    vbalGrid* steps = gridOf(RecipeLineList::Procedures);
    // The checks below address rows by number, so the test stops here when the count is wrong.
    ASSERT_EQ(steps->Rows(), 3);
    EXPECT_EQ(cellOf(steps, 1, "Notes"), QStringLiteral("Whites"));
    EXPECT_TRUE(steps->CellFont(1, QStringLiteral("Notes")).bold());
    EXPECT_FALSE(steps->CellFont(2, QStringLiteral("Notes")).bold());
    // The cell carries the kind of the step as item data beside its text; bold type is how a
    // heading differs on screen.
    EXPECT_EQ(steps->CellItemData(2, QStringLiteral("Type")), twRecipeText);
    vbalGrid* equipment = gridOf(RecipeLineList::Equipment);
    ASSERT_EQ(equipment->Rows(), 2);
    EXPECT_EQ(cellOf(equipment, 1, "Equipment"), QStringLiteral("Whisk"));
    EXPECT_EQ(cellOf(equipment, 1, "Location"), QStringLiteral("Drawer"));
    EXPECT_EQ(cellOf(equipment, 2, "Location"), QString());
    EXPECT_EQ(equipment->RowHeight(2), 17);
    EXPECT_GT(equipment->RowHeight(1), 17);
    EXPECT_EQ(rowOrders(equipment), (QStringList{"1", "2"}));
    vbalGrid* techniques = gridOf(RecipeLineList::Techniques);
    ASSERT_EQ(techniques->Rows(), 1);
    EXPECT_EQ(techniques->CellItemData(1, QStringLiteral("Technique")), whipping);
    // Only Add works until a row is chosen; the grid menu's entries follow the buttons.
    EXPECT_TRUE(lists().list(RecipeLineList::Techniques).pane().add->Enabled());
    EXPECT_FALSE(lists().list(RecipeLineList::Techniques).pane().edit->Enabled());
    CommandBarButton* details =
        m_host.menu->Buttons()->Item(QStringLiteral("popRecipeDetailsTechnique_Details"));
    ASSERT_TRUE(details);
    EXPECT_FALSE(details->isEnabled());
    // The button was fetched before the choice and is read again after it, so the same object has
    // to change its state.
    choose(techniques, 1);
    EXPECT_TRUE(details->isEnabled());
    EXPECT_TRUE(m_host.menu->Buttons()
                    ->Item(QStringLiteral("popRecipeDetailsTechnique_Remove"))
                    ->isEnabled());
}

TEST_F(RecipeListsTest, StepsAreAddedInsertedAndEditedInTheDialogOfTheirKind)
{
    auto recipe = meringue();
    showRecipe(*recipe);
    vbalGrid* steps = gridOf(RecipeLineList::Procedures);
    // This answer stays in force for the whole test. It serves the heading's dialog too, which is
    // why row 1 ends up with the same text as the new step.
    m_dialogs.answerWith([](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Text"), QStringLiteral("Separate the eggs."));
        return true;
    });
    // The insert goes below the chosen row: with row 1 chosen the new step becomes row 2, and the
    // old rows 2 and 3 become 3 and 4.
    choose(steps, 1);
    m_panel->lineEditor()->run(QStringLiteral("popRecipeDetailsProcedureInsert_Text"));
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormAddProcedure"));
    // The record mode is 0 when the dialog adds a line and 1 when it edits one.
    EXPECT_EQ(m_dialogs.last().recordMode.toInt(), 0);
    ASSERT_EQ(steps->Rows(), 4);
    EXPECT_EQ(cellOf(steps, 2, "Notes"), QStringLiteral("Separate the eggs."));
    EXPECT_EQ(rowOrders(steps), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(m_panel->isChanged());

    // A heading is edited in the header dialog, from the button as from the menu, and stays
    // a heading.
    choose(steps, 1);
    QTest::mouseClick(lists().list(RecipeLineList::Procedures).pane().edit, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormHeaderText"));
    EXPECT_EQ(m_dialogs.last().recordMode.toInt(), 1);
    // The panel sends Header, but the answer clears the bag and returns Text alone. The line must
    // therefore keep its kind by itself, which the ItemType check below confirms.
    EXPECT_TRUE(m_dialogs.last().sent.value("Header").toBool());
    EXPECT_EQ(m_dialogs.last().sent.value("Text").toString(), QStringLiteral("Whites"));
    auto* heading =
        qobject_cast<RecipeProcedure*>(recipe->Procedures()->Item(cellOf(steps, 1, "Order")));
    EXPECT_EQ(heading->ItemType(), twRecipeHeader);
    EXPECT_EQ(cellOf(steps, 1, "Notes"), QStringLiteral("Separate the eggs."));
    EXPECT_TRUE(steps->CellFont(1, QStringLiteral("Notes")).bold());

    // Edit with nothing chosen adds.
    steps->ClearSelection();
    // The signal is sent by hand so that the panel hears of the empty selection; as rows count
    // from 1, 0 names none.
    emit steps->SelectionChange(0, 0);
    m_panel->lineEditor()->run(QStringLiteral("popRecipeDetailsProcedure_Edit"));
    lists().EditRecipeProcedure(false, false, false);
    EXPECT_EQ(m_dialogs.last().recordMode.toInt(), 0);
    // Two calls were made, yet the count goes from 4 to 5, so just one of them may add a step.
    EXPECT_EQ(steps->Rows(), 5);
}

TEST_F(RecipeListsTest, ATechniqueIsListedOnce)
{
    auto recipe = meringue();
    showRecipe(*recipe);
    vbalGrid* techniques = gridOf(RecipeLineList::Techniques);
    answerTechnique(whipping);
    // The first argument chooses between adding a line (true) and editing the chosen one (false).
    // Whipping is in the recipe already, so this add ends in message 7367 and the row count stays
    // at 1.
    lists().EditRecipeTechnique(true, false);
    EXPECT_EQ(m_messages.messages().last().text, text(7367));
    EXPECT_EQ(techniques->Rows(), 1);

    // Its own technique again is accepted; another row's is refused.
    answerTechnique(folding);
    lists().EditRecipeTechnique(true, false);
    ASSERT_EQ(techniques->Rows(), 2);
    choose(techniques, 1);
    // The refusal from above is still recorded; without this the check for no messages would fail.
    m_messages.clear();
    answerTechnique(whipping);
    lists().EditRecipeTechnique(false, false);
    EXPECT_TRUE(m_messages.messages().isEmpty());
    EXPECT_EQ(m_dialogs.last().sent.value("TechniqueID").toInt(), whipping);
    answerTechnique(folding);
    lists().EditRecipeTechnique(false, false);
    EXPECT_EQ(m_messages.messages().last().text, text(7367));
    EXPECT_EQ(techniques->CellItemData(1, QStringLiteral("Technique")), whipping);
}

TEST_F(RecipeListsTest, RemovingEquipmentAsksByKindAndNameAndAReusedLineGetsItsOwnRow)
{
    auto recipe = meringue();
    showRecipe(*recipe);
    RecipeLineList& equipment = lists().list(RecipeLineList::Equipment);
    vbalGrid* grid = equipment.grid();
    choose(grid, 2);
    // The answer must be set before Remove, which asks its question during the call.
    m_messages.setAnswer(Platform::MessageAnswer::No);
    equipment.Remove();
    EXPECT_EQ(m_messages.messages().last().text, text(7359, text(7361), QStringLiteral("Oven")));
    EXPECT_EQ(grid->Rows(), 2);

    choose(grid, 1);
    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    m_panel->lineEditor()->run(QStringLiteral("popRecipeDetailsResource_Remove"));
    EXPECT_EQ(m_messages.messages().last().text, text(7359, text(7360), QStringLiteral("Whisk")));
    ASSERT_EQ(grid->Rows(), 1);
    EXPECT_EQ(cellOf(grid, 1, "Equipment"), QStringLiteral("Oven"));
    // The oven moves up from order 2 to 1, so the numbering closes the gap.
    EXPECT_EQ(rowOrders(grid), QStringList{"1"});

    // The whisk, removed but not yet deleted, comes back as its old line: in a row of its
    // own, not over the oven's.
    choose(grid, 1);
    // The oven's row is the chosen one here. If the returning line were written into the chosen
    // row, row 1 would no longer say Oven.
    m_dialogs.answerWith([this](const QString&, Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("EquipmentID"), whisk);
        bag.Add(QStringLiteral("Notes"), QStringLiteral("again"));
        return true;
    });
    lists().EditRecipeResource(true, false);
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(cellOf(grid, 1, "Equipment"), QStringLiteral("Oven"));
    EXPECT_EQ(cellOf(grid, 2, "Equipment"), QStringLiteral("Whisk"));
    EXPECT_EQ(cellOf(grid, 2, "Notes"), QStringLiteral("again"));

    // Remove All, saved and read again, leaves no equipment.
    m_panel->lineEditor()->run(QStringLiteral("popRecipeDetailsResource_Remove"));
    // One line was removed singly just before, so RemoveAll and the save after it deal with lines
    // removed in both ways.
    equipment.RemoveAll();
    EXPECT_EQ(m_messages.messages().last().text, text(7363));
    EXPECT_EQ(grid->Rows(), 0);
    // The query below reads the table itself, and removed lines leave it only when the recipe is
    // saved.
    ASSERT_EQ(recipe->Save(), twRecordSuccess);
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM recipes_equipment WHERE recipe_id = ?"),
                     {recipe->ID()})
                  .toInt(),
              0);
}

TEST_F(RecipeListsTest, MovingAStepReordersTheStepsOfTheRecipe)
{
    auto recipe = meringue();
    showRecipe(*recipe);
    vbalGrid* steps = gridOf(RecipeLineList::Procedures);
    choose(steps, 3);
    QTest::mouseClick(lists().list(RecipeLineList::Procedures).pane().moveUp, Qt::LeftButton);
    EXPECT_EQ(cellOf(steps, 2, "Notes"), QStringLiteral("Add the sugar."));
    // The choice travels with the step from row 3 to row 2, so a second click would move the same
    // step again.
    EXPECT_EQ(steps->SelectedRow(), 2);
    auto* moved =
        qobject_cast<RecipeProcedure*>(recipe->Procedures()->Item(cellOf(steps, 2, "Order")));
    EXPECT_EQ(moved->Order(), 2);
    EXPECT_EQ(moved->Text(), QStringLiteral("Add the sugar."));
    // A step's height is its text's own; no default row height is added.
    EXPECT_LT(steps->RowHeight(2), 17 + 17);
}

TEST_F(RecipeListsTest, EachListSectionShowsItsLinesWithTheCommandsOfTheSelection)
{
    auto recipe = meringue();
    showRecipe(*recipe);
    const struct
    {
        RecipeLineList::Kind kind;
        const char* picture;
    } sections[] = {{RecipeLineList::Procedures, "recipe_lines_procedures.png"},
                    {RecipeLineList::Equipment, "recipe_lines_equipment.png"},
                    {RecipeLineList::Techniques, "recipe_lines_techniques.png"}};
    for (const auto& section : sections) {
        RecipeLineList& list = lists().list(section.kind);
        // Just the pane of this section stays visible, so its list alone appears in the picture.
        for (QWidget* pane : m_panel->form().sectionPanes())
            pane->setVisible(pane == list.pane().pane);
        choose(list.grid(), 1);
        EXPECT_TRUE(list.pane().edit->Enabled());
        // Row 1 has nothing above it, so it can be edited but not moved up.
        EXPECT_FALSE(list.pane().moveUp->Enabled());
        savePicture(*m_panel, QLatin1String(section.picture));
    }
}
