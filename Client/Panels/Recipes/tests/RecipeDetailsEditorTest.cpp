/*
 * Drives the recipe editor panel on a database: filling fields, saving, reloading, switching
 * sections, running commands and answering the dialogs it asks for. The panel talks to its
 * surroundings through signals such as Done, Task, Form, Info and Stat, so the tests watch these
 * with spies or connect handlers that play the user. Message boxes are caught by a
 * MessageRecorder, which has to exist before the step that raises them. Most expected values are
 * compared in a second panel or a freshly read recipe, so that they come from the store and not
 * from the first panel's memory.
 */
#include "IngredientLinesGrid.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <Namespace.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <Results.h>
#include <ScrollBox.h>
#include <ShippedRows.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace TW3Lib;
using Platform::MessageAnswer;
using Platform::MessageRequest;

namespace {

using ShippedRows::Cup;
using ShippedRows::Each;
using ShippedRows::Gram;
using ShippedRows::Protein;
using ShippedRows::TotalFat;

// Every field of the three form sections as "name=value", the way a person reads them.
QStringList fieldsShown(RecipeDetails& panel)
{
    QStringList shown;
    for (QWidget* pane : {panel.form().pbxGeneral, panel.form().pbxExtra, panel.form().pbxMeal}) {
        for (QObject* child : pane->findChildren<QObject*>()) {
            QString value;
            // The line edit inside an editable combo box is also found as a child. It fails this
            // test and the ones after it and is skipped, so the box is listed once, by its current
            // text.
            if (auto* edit = qobject_cast<QLineEdit*>(child);
                edit && !qobject_cast<QComboBox*>(edit->parent()))
                value = edit->text();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(child))
                value = text->toPlainText();
            else if (auto* combo = qobject_cast<QComboBox*>(child))
                value = combo->currentText();
            else if (auto* box = qobject_cast<QCheckBox*>(child))
                value = box->isChecked() ? "ticked" : "-";
            else
                continue;
            shown << child->objectName() + "=" + value;
        }
    }
    // Sorting by name makes two panels comparable line by line, whatever order their children are
    // found in.
    shown.sort();
    return shown;
}

// One text per grid row, quantity and item joined by a space. Rows are counted from 1, so an empty
// grid gives an empty list.
QStringList linesShown(vbalGrid* grid)
{
    QStringList lines;
    for (int row = 1; row <= grid->Rows(); ++row)
        lines << grid->CellText(row, QStringLiteral("Display")).toString() + " " +
                     grid->CellText(row, QStringLiteral("Item")).toString();
    return lines;
}

// Looks only in the common bar. Items on the other bars need their own lookup, as in the last
// test.
ExplorerBarItem* taskItem(RecipeDetails& panel, const char* key)
{
    ExplorerBar* common = panel.form().expTasks->Bars()->Item(QStringLiteral("barCommon"));
    return common->Items()->Item(QLatin1String(key));
}

class RecipeEditorTest : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        application().Options()->setMeasureSystem(3); // US measures: cups stay cups
    }

    // An ingredient with values per 100 g and one purchase measure (unit, weight in grams,
    // cost).
    qint32 ingredient(const QString& name, double protein, double fat, qint32 unit, double grams,
                      double cost)
    {
        // The object goes away on return. The callers keep only the id and refer to the stored
        // ingredient by it.
        std::unique_ptr<Ingredient> made(
            qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
        made->setName(name);
        made->setNutrientOrigin(twOriginCustom);
        made->Nutrients()->Add(Protein, protein);
        made->Nutrients()->Add(TotalFat, fat);
        made->Measures()->Add(unit, grams, Gram, cost);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    }

    // A panel shown in the host, started on a new recipe.
    RecipeDetails* openPanel()
    {
        // The host window has to be shown and active before the panel is used, because the tests
        // that call this send keys and move the focus. The final Refresh without a bag puts a new,
        // unsaved recipe into the panel.
        RecipeDetails* panel = makePanel();
        m_host.resize(760, 620);
        m_host.show();
        panel->resize(741, 595);
        panel->show();
        m_host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_host));
        panel->Refresh(nullptr);
        return panel;
    }

    // Reads the recipe again by its id into an object the caller owns, to compare what was stored
    // with what a panel still shows.
    std::unique_ptr<Recipe> stored(qint32 id)
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(application().GetItem(twItemType::Recipe, id)));
    }

    // A missing nutrient counts as 0. A test that compares two of these values should first make
    // sure that one is above 0, or two missing values would pass as equal.
    static double perServing(Recipe& recipe, qint32 nutrient)
    {
        Nutrient* value = recipe.Nutrients()->ItemByNutrient(nutrient);
        return value ? value->Value() : 0;
    }

    // Removes the panel from the fixture's list, which owns it, so the caller's pointer is
    // dangling afterwards. The loop returns right after the erase because the iterator is no
    // longer valid.
    void disposePanel(RecipeDetails* panel)
    {
        for (auto it = m_panels.begin(); it != m_panels.end(); ++it)
            if (it->get() == panel) {
                m_panels.erase(it);
                return;
            }
    }

    KvADO::Database* database() { return application().Session()->Database(); }

    // An item shows the section its tag names at that moment, and the tag can change once the item
    // has been used. This helper therefore counts on the item still offering the ingredients.
    static void showIngredients(RecipeDetails& panel)
    {
        panel.showSection(taskItem(panel, "itmIngredients"));
    }
};

} // namespace

TEST_F(RecipeEditorTest, ARecipeSavedClosedAndReopenedShowsTheSameLinesServingsNutritionAndCost)
{
    // The test writes down no fixed nutrient or cost figures. It takes them from the first panel's
    // recipe before the save and expects the same from the recipe read back.
    const qint32 milk = ingredient(QStringLiteral("whole milk"), 3.2, 3.3, Cup, 244, 0.45);
    const qint32 egg = ingredient(QStringLiteral("large egg"), 12.6, 9.5, Each, 50, 0.3);
    RecipeDetails* panel = openPanel();
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    QTest::keyClicks(panel->form().txtName, QStringLiteral("Eggnog"));
    // Any category will do, but one must be chosen: a save without it is refused.
    panel->form().cboCategory->setCurrentIndex(0);
    panel->form().txtServes->setText(QStringLiteral("2"));
    // The lines come as the ingredient dialog adds them.
    Recipe* made = panel->recipe();
    made->Items()->Add(twRecipeIngredient, milk, QStringLiteral("2"), Cup);
    made->Items()->Add(twRecipeIngredient, egg, QStringLiteral("1"), Each);
    panel->ingredientLines()->SelectionChange(2, 1); // the added line is selected
    // The recipe gets the servings directly as well, so that the calculation below divides by 2
    // whether or not the panel has passed the field on yet.
    made->setServes(2);
    ASSERT_EQ(made->CalculateNutrients(), twErrSuccess);
    const double cost = made->CalculateCost();
    // With a cost of 0 the comparison after reopening would also pass for a recipe that had lost
    // its prices.
    ASSERT_GT(cost, 0);
    panel->form().txtCost->setText(QLocale().toCurrencyString(cost));
    const QStringList lines = linesShown(panel->form().items.grid);
    ASSERT_EQ(lines.size(), 2);
    const double protein = perServing(*made, Protein);
    const double fat = perServing(*made, TotalFat);
    ASSERT_GT(protein, 0);
    showIngredients(*panel);
    savePicture(*panel, QStringLiteral("RecipeDetails_beforeReload.png"));

    // Set up before the click, so that a message raised by the save is recorded and fails the
    // check below.
    TestSupport::MessageRecorder messages;
    QTest::mouseClick(panel->form().cmdOK, Qt::LeftButton);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(done.count(), 1);
    // The id exists only from the save on; a new recipe has 0.
    const qint32 id = made->ID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(panel->form().lnkTitle->Text(), QStringLiteral("Eggnog"));
    EXPECT_TRUE(taskItem(*panel, "itmDelete")->Enabled());
    // Read after the save and before the panel goes, as this is the text a person last saw.
    const QString costShown = panel->form().txtCost->text();
    // From here on the checks use only what was copied out before: the id, the lines, the two
    // nutrients, the cost and its text.
    disposePanel(panel);

    auto reopened = stored(id);
    RecipeDetails* again = makePanel();
    again->resize(741, 595);
    again->show();
    show(*again, *reopened);
    EXPECT_EQ(again->form().txtName->text(), QStringLiteral("Eggnog"));
    EXPECT_EQ(again->form().txtServes->text(), QStringLiteral("2"));
    EXPECT_EQ(again->form().txtCost->text(), costShown);
    EXPECT_EQ(linesShown(again->form().items.grid), lines);
    // The values are calculated doubles, so they are compared with a tiny tolerance and not bit by
    // bit.
    EXPECT_NEAR(perServing(*reopened, Protein), protein, 1e-9);
    EXPECT_NEAR(perServing(*reopened, TotalFat), fat, 1e-9);
    EXPECT_NEAR(reopened->CalculateCost(), cost, 1e-9);
    // Filling the fields from a stored recipe must not count as an edit, or closing an untouched
    // panel would ask about changes.
    EXPECT_FALSE(again->hasChanged());
    showIngredients(*again);
    savePicture(*again, QStringLiteral("RecipeDetails_afterReload.png"));
}

TEST_F(RecipeEditorTest, AnEditedRecipeReloadsEveryGeneralExtraAndMealFieldIdentically)
{
    // The recipe starts with little more than a name and a line. The test then edits the fields of
    // three sections, saves, and compares a second panel with the first one, field by field.
    auto recipe = storedRecipe(QStringLiteral("Pancakes"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("flour")),
                          QStringLiteral("1"), Cup);
    });
    RecipeDetails* panel = makePanel();
    show(*panel, *recipe);
    const RecipeDetailsForm& form = panel->form();
    EXPECT_FALSE(panel->hasChanged());
    form.txtName->setText(QStringLiteral("Buttermilk pancakes"));
    form.cboCategory->setCurrentIndex(1);
    form.chkFavorite->setChecked(true);
    form.chkExplicit->setChecked(true);
    form.txtAka->setText(QStringLiteral("Flapjacks"));
    form.txtNotes->setPlainText(QStringLiteral("Rest the batter."));
    form.txtAuthor->setText(QStringLiteral("Grandma"));
    form.txtSource->setText(QStringLiteral("Family book"));
    form.txtWebsite->setText(QStringLiteral("https://example.org/pancakes"));
    // The words after the number are there on purpose. The save takes the leading 4, so a reloaded
    // panel shows just that.
    form.txtServes->setText(QStringLiteral("4 people"));
    form.txtYield->setText(QStringLiteral("12 pancakes"));
    form.cboRating->setCurrentIndex(3);
    form.cboSeason->setCurrentIndex(2);
    form.cboTemperature->setCurrentIndex(4);
    form.txtOccasion->setText(QStringLiteral("Sunday"));
    form.txtPrice->setText(QStringLiteral("2.5"));
    form.txtComments->setPlainText(QStringLiteral("Best warm."));
    form.txtAccompaniments->setPlainText(QStringLiteral("Maple syrup"));
    form.cboEffort->setCurrentIndex(1);
    form.txtPrepTime->setText(QStringLiteral("10 min"));
    form.txtCookTime->setText(QStringLiteral("20 min"));
    form.txtPoints->setText(QStringLiteral("4"));
    form.txtGIndex->setText(QStringLiteral("55"));
    form.chkHealthy->setChecked(true);
    // The five boxes get the entries 0, 1, 2, 3 and 0, so neighbouring boxes differ and two of
    // them swapped on the way to the store would show.
    for (int taste = 0; taste < 5; ++taste)
        form.cboTaste[taste]->setCurrentIndex(taste % 4);
    // The entries of these boxes come from stored tables. A box with fewer than two entries is
    // left as it is, since there is no entry 1 to choose.
    for (QComboBox* lookup : {form.cboGlass, form.cboCuisine, form.cboMealType, form.cboCourse})
        if (lookup->count() > 1)
            lookup->setCurrentIndex(1);
    ASSERT_TRUE(panel->hasChanged());

    TestSupport::MessageRecorder messages;
    ASSERT_EQ(panel->saveRecipe(true), twRecordSuccess);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(panel->hasChanged());
    // What the save read: the leading number of the servings, the price as money; the new
    // points came back from the recipe with two decimals.
    EXPECT_EQ(form.txtPoints->text(), QLocale().toString(4.0, 'f', 2));
    // Three fields of the saved panel still differ in form from what a reload shows. They are
    // rewritten to that form, 4 for the points, 4 for the servings and 2.5 as currency, before the
    // snapshot is taken.
    form.txtPoints->setText(QStringLiteral("4"));
    form.txtServes->setText(QStringLiteral("4"));
    form.txtPrice->setText(QLocale().toCurrencyString(2.5));
    const QStringList before = fieldsShown(*panel);

    auto reread = stored(recipe->ID());
    RecipeDetails* again = makePanel();
    show(*again, *reread);
    // Joined into one standard string, so that a failure prints the fields in readable form.
    EXPECT_EQ(fieldsShown(*again).join("\n").toStdString(), before.join("\n").toStdString());
    EXPECT_EQ(reread->Name(), QStringLiteral("Buttermilk pancakes"));
    again->resize(741, 595);
    again->show();
    savePicture(*again, QStringLiteral("RecipeDetails_generalAfterReload.png"));
    again->showSection(taskItem(*again, "itmDetails"));
    savePicture(*again, QStringLiteral("RecipeDetails_extraAfterReload.png"));
    again->showSection(taskItem(*again, "itmMeal"));
    savePicture(*again, QStringLiteral("RecipeDetails_mealAfterReload.png"));
    EXPECT_TRUE(reread->Tried());
    EXPECT_EQ(reread->Accompaniments(), QStringLiteral("Maple syrup"));
}

TEST_F(RecipeEditorTest, RefusedSavesSayWhyAndKeepTheUsersWork)
{
    // The third case below collides with this recipe. Its name differs only in the case of the
    // first letter, so it shows that names are compared without regard to case.
    storedRecipe(QStringLiteral("Pancakes"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("flour")),
                          QStringLiteral("1"), Cup);
    });
    const qint32 milk = newIngredient(QStringLiteral("milk"));
    // One refused save: what is filled in, the status saveRecipe must return and the single
    // message the user must see. category tells whether the first category is chosen or none.
    struct Case
    {
        const char* name;
        bool category;
        qint32 status;
        const char* message;
        MessageRequest::Icon icon;
    };
    // Each case has one thing wrong. The two missing entries are named in a plain information
    // message, while the duplicate name gets the general warning that the changes are still in the
    // panel.
    const Case cases[] = {{"", true, twErrRecipeNoName, "Please give the recipe a name.",
                           MessageRequest::Icon::Information},
                          {"Soup", false, twErrRecipeNoCategory,
                           "Please choose a category for the recipe.",
                           MessageRequest::Icon::Information},
                          {"pancakes", true, twErrRecipeDuplicateName,
                           "The recipe could not be saved. Your changes are still in the panel.",
                           MessageRequest::Icon::Warning}};
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Every case gets a panel of its own, so edits left over from one refusal cannot affect
        // the next.
        RecipeDetails* panel = openPanel();
        QSignalSpy done(panel, &Panels::PanelControl::Done);
        panel->recipe()->Items()->Add(twRecipeIngredient, milk, QStringLiteral("1"), Cup);
        panel->form().txtName->setText(QLatin1String(refused.name));
        // An index of -1 takes the selection away, which is how a box without a chosen category
        // looks.
        panel->form().cboCategory->setCurrentIndex(refused.category ? 0 : -1);
        panel->form().txtNotes->setPlainText(QStringLiteral("my notes"));
        TestSupport::MessageRecorder messages;
        EXPECT_EQ(panel->saveRecipe(false), refused.status);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, QLatin1String(refused.message));
        EXPECT_EQ(messages.messages().first().icon, refused.icon);
        // Done would tell the surroundings that the editing is finished, so a refused save must
        // not raise it. The edits, the notes and the id of 0 show that the panel is still where
        // the user left it.
        EXPECT_EQ(done.count(), 0);
        EXPECT_TRUE(panel->hasChanged());
        EXPECT_EQ(panel->form().txtNotes->toPlainText(), QStringLiteral("my notes"));
        EXPECT_EQ(panel->recipe()->ID(), 0);
    }
}

TEST_F(RecipeEditorTest, AFailedStoreShowsTheFailureAndLeavesNoHalfSavedRecipe)
{
    RecipeDetails* panel = openPanel();
    panel->recipe()->Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("milk")),
                                  QStringLiteral("1"), Cup);
    panel->form().txtName->setText(QStringLiteral("Cocoa"));
    panel->form().cboCategory->setCurrentIndex(0);
    // The lines cannot be stored: the recipe's row must not stay behind alone.
    execute(QStringLiteral("CREATE TEMP TRIGGER refuse_lines BEFORE INSERT ON recipes_items "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TestSupport::MessageRecorder messages;
    EXPECT_NE(panel->saveRecipe(true), twRecordSuccess);
    // Dropped before the checks, because an ASSERT that fails leaves the test at once, and because
    // the second save below needs the table to accept lines again.
    execute(QStringLiteral("DROP TRIGGER refuse_lines"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(
        messages.messages().first().text,
        QStringLiteral("The recipe could not be saved. Your changes are still in the panel."));
    EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Warning);
    EXPECT_TRUE(panel->hasChanged());
    // SQLite's ABORT undoes only the statement that failed, here the insert of the line. The
    // recipe's own row, written under the name Cocoa, is gone only if the save takes back all of
    // its work.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Cocoa'"))
                  .toInt(),
              0);
    // Once the store works again the same edits are saved.
    messages.clear();
    // The same panel and recipe are used again, so the failed save must have left the recipe able
    // to be stored as a new one.
    EXPECT_EQ(panel->saveRecipe(true), twRecordSuccess);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RecipeEditorTest, WithoutARecipeTheEditorStartsANewStandardRecipeUnchanged)
{
    RecipeDetails* panel = makePanel();
    QSignalSpy tool(panel, &Panels::PanelControl::Tool);
    // The first pass refreshes without a bag, the second with a bag that has no Recipe entry. Both
    // must lead to the same new recipe, also when the panel already shows one.
    for (const bool withObject : {false, true}) {
        Parameters bag;
        bag.Add(QStringLiteral("Object"), 1);
        panel->Refresh(withObject ? &bag : nullptr);
        ASSERT_NE(panel->recipe(), nullptr);
        EXPECT_EQ(panel->recipe()->ID(), 0);
        EXPECT_EQ(panel->recipe()->RecipeType(), twRecipeStandard);
        EXPECT_EQ(panel->form().lnkTitle->Text(), QStringLiteral("New Recipe"));
        // isVisibleTo answers for the label within its box, which works although this panel is not
        // shown on the screen.
        EXPECT_TRUE(panel->form().lblPicture->isVisibleTo(panel->form().sbxPicture));
        EXPECT_TRUE(panel->form().chkCalendar->isChecked());
        EXPECT_EQ(panel->form().txtYield->text(), QStringLiteral("servings"));
        // The ticked calendar box and the word servings are defaults set by the panel, so they
        // must not count as edits.
        EXPECT_FALSE(panel->hasChanged());
        EXPECT_FALSE(panel->IsExportable());
        EXPECT_FALSE(panel->IsPrintable());
    }
    EXPECT_EQ(tool.first().first().toString(), QStringLiteral("pnlRecipes.RecipeList"));
    EXPECT_EQ(panel->DataType(), 1);
}

TEST_F(RecipeEditorTest, ShowingTheSameRecipeKeepsItsRowsAndForceRebuildsThem)
{
    auto recipe = storedRecipe(QStringLiteral("Toast"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("bread")),
                          QStringLiteral("2"), Each);
    });
    // Two lists, to tell whether a second Refresh with the same recipe swaps the list the recipe
    // belongs to.
    Results firstList;
    Results secondList;
    RecipeDetails* panel = makePanel();
    Parameters bag;
    bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe.get()));
    bag.Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(&firstList));
    panel->Refresh(&bag);
    vbalGrid* grid = panel->form().items.grid;
    ASSERT_EQ(grid->Rows(), 1);
    EXPECT_EQ(recipe->Results(), &firstList);
    EXPECT_TRUE(panel->IsExportable());

    // RetrieveStarted is raised when the recipe reads its data again, so the count separates a
    // real reload from a Refresh that keeps the rows.
    QSignalSpy retrieved(recipe.get(), &Recipe::RetrieveStarted);
    // Only the list in the bag changes; the recipe is the one already shown. The panel must then
    // leave both the rows and the recipe's first list alone.
    bag.Item(QStringLiteral("Results")).setValue(QVariant::fromValue<QObject*>(&secondList));
    panel->Refresh(&bag);
    EXPECT_EQ(retrieved.count(), 0);
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(recipe->Results(), &firstList); // the first list stays

    // Force makes the panel read the same recipe once more. The grid must still have one row, so
    // the old rows are cleared before the new ones are added.
    bag.Add(QStringLiteral("Force"), true);
    panel->Refresh(&bag);
    EXPECT_EQ(retrieved.count(), 1);
    EXPECT_EQ(grid->Rows(), 1);

    // A recipe made elsewhere and not saved counts as changed when shown.
    std::unique_ptr<Recipe> unsaved(
        qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
    Parameters fresh;
    fresh.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(unsaved.get()));
    panel->Refresh(&fresh);
    EXPECT_EQ(panel->form().lnkTitle->Text(), QStringLiteral("New Recipe"));
    // The row of the recipe shown before must be gone as well.
    EXPECT_EQ(grid->Rows(), 0);
    EXPECT_TRUE(panel->hasChanged());
}

TEST_F(RecipeEditorTest, SectionItemsShowTheirSectionAndOfferTheOthers)
{
    RecipeDetails* panel = makePanel();
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    ExplorerBarItem* details = taskItem(*panel, "itmDetails");
    ExplorerBarItem* meal = taskItem(*panel, "itmMeal");
    // Collects the tag of each section item in a fixed order. The tag names the section the item
    // will show when it is used next, so the list tells what the panel offers at that moment.
    const auto offers = [&] {
        QStringList tags;
        for (const char* key :
             {"itmDetails", "itmMeal", "itmIngredients", "itmProcedures", "itmTechniques"})
            tags << taskItem(*panel, key)->Tag();
        return tags;
    };
    // Showing the extra section turns the tag of its own item to General, and the item's text
    // follows. Using it again would lead back.
    panel->showSection(details);
    EXPECT_EQ(panel->visibleSection(), panel->form().pbxExtra);
    // Help is raised with a number that goes with the section now on show, which is why it is
    // checked after a switch.
    EXPECT_EQ(help.last().at(1).toInt(), 1160);
    EXPECT_EQ(offers(),
              (QStringList{"General", "Meal", "Ingredients", "Procedures", "Techniques"}));
    EXPECT_EQ(details->Text(), QStringLiteral("General Details"));

    // Coming from the extra section, the meal item now offers the way back to Extra, while the
    // details item goes on offering General.
    panel->showSection(meal);
    EXPECT_EQ(panel->visibleSection(), panel->form().pbxMeal);
    EXPECT_EQ(offers(),
              (QStringList{"General", "Extra", "Ingredients", "Procedures", "Techniques"}));
    panel->showSection(meal); // Extra again: the meal item offers the meal section again
    EXPECT_EQ(panel->visibleSection(), panel->form().pbxExtra);
    EXPECT_EQ(offers(),
              (QStringList{"General", "Meal", "Ingredients", "Procedures", "Techniques"}));

    // The procedures item serves two sections in turn. The first use shows the procedures and sets
    // the tag to Resources; the second shows the equipment pane and sets the tag back to
    // Procedures.
    panel->showSection(taskItem(*panel, "itmProcedures"));
    EXPECT_EQ(taskItem(*panel, "itmProcedures")->Tag(), QStringLiteral("Resources"));
    panel->showSection(taskItem(*panel, "itmProcedures"));
    EXPECT_EQ(panel->visibleSection(), panel->form().equipment.pane);
    EXPECT_EQ(help.last().at(1).toInt(), 1141);
    EXPECT_EQ(offers(),
              (QStringList{"General", "Meal", "Ingredients", "Procedures", "Techniques"}));

    // A refresh starts on the general section.
    panel->Refresh(nullptr);
    EXPECT_EQ(panel->visibleSection(), panel->form().pbxGeneral);
    // A tag that names no section must change nothing: no further Help signal and the same section
    // on show.
    const int helped = help.count();
    details->setTag(QStringLiteral("Nowhere"));
    panel->showSection(details);
    EXPECT_EQ(help.count(), helped);
    EXPECT_EQ(panel->visibleSection(), panel->form().pbxGeneral);
}

TEST_F(RecipeEditorTest, CommandsRunByTheirExactKeysAndFollowTheRecipe)
{
    RecipeDetails* panel = openPanel();
    QSignalSpy tasks(panel, &Panels::PanelControl::Task);
    CommandBarButtons* buttons = m_host.menu->Buttons();
    const auto enabled = [&](const char* key) {
        return buttons->Item(QLatin1String(key))->isEnabled();
    };
    // A recipe that is not stored yet can be neither deleted nor given a reminder. The menu and
    // the task pane have to agree on this.
    EXPECT_FALSE(enabled("popRecipeDetailsTitle_Delete"));
    EXPECT_FALSE(enabled("popRecipeDetailsMoreTasksFlag_Reminder"));
    EXPECT_FALSE(taskItem(*panel, "itmDelete")->Enabled());

    // Of these four commands two raise Task. The lower-case spelling of the first is not
    // recognised, because keys are compared exactly, and Fit is a matter for the panel alone.
    panel->runCommand(QStringLiteral("popRecipeDetailsTitle_GoTo"));
    panel->runCommand(QStringLiteral("poprecipedetailstitle_goto"));
    panel->runCommand(QStringLiteral("popRecipeDetailsPicture_Fit"));
    panel->runCommand(QStringLiteral("popRecipeDetailsTitleAdd_Simple"));
    ASSERT_EQ(tasks.count(), 2);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskRecipesList"));
    // Going to the list needs no details, so the signal carries no bag.
    EXPECT_EQ(tasks.at(0).at(1).value<Parameters*>(), nullptr);
    EXPECT_EQ(tasks.at(1).at(0).toString(), QStringLiteral("TaskRecipeSimpleChange"));

    // Flagging an unnamed recipe names it only in the status text.
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    panel->runCommand(QStringLiteral("popRecipeDetailsMoreTasksFlag_Flag"));
    EXPECT_EQ(status.last().at(0).toString(),
              QStringLiteral("Unnamed recipe is flagged for follow up."));
    // The wording for the unnamed recipe must not be written into its name, which is checked next.
    EXPECT_EQ(panel->recipe()->Flag(), 1);
    EXPECT_TRUE(panel->recipe()->Name().isEmpty());
    // Flag and Clear exclude each other: running one disables it and enables the other.
    EXPECT_FALSE(enabled("popRecipeDetailsMoreTasksFlag_Flag"));
    EXPECT_TRUE(enabled("popRecipeDetailsMoreTasksFlag_Clear"));
    panel->runCommand(QStringLiteral("popRecipeDetailsMoreTasksFlag_Clear"));
    EXPECT_TRUE(enabled("popRecipeDetailsMoreTasksFlag_Flag"));
    EXPECT_FALSE(enabled("popRecipeDetailsMoreTasksFlag_Clear"));
    // The flag is back to cleared, yet the recipe still counts as changed.
    EXPECT_TRUE(panel->isChanged());
}

TEST_F(RecipeEditorTest, GridButtonsFollowTheSelectedLine)
{
    const qint32 egg = newIngredient(QStringLiteral("egg"));
    auto recipe = storedRecipe(QStringLiteral("Omelette"), [&](Recipe& made) {
        // The same ingredient three times, since only the position of a line matters here; the
        // quantities tell the lines apart.
        for (const char* quantity : {"1", "2", "3"})
            made.Items()->Add(twRecipeIngredient, egg, QLatin1String(quantity), Each);
    });
    RecipeDetails* panel = makePanel();
    show(*panel, *recipe);
    const RecipeDetailsForm::ListPane& items = panel->form().items;
    // One digit per button, 1 for enabled, in the order buttons() gives them. A failure then shows
    // at a glance which button is wrong.
    const auto states = [&] {
        QString shown;
        for (kvcmctl1::FlatButton* button : items.buttons())
            shown += button->Enabled() ? '1' : '0';
        return shown; // add, insert, edit, up, down, remove, remove all
    };
    // The first line cannot move up, so the fourth digit is 0 for row 1. The last cannot move
    // down, so the fifth is 0 for row 3. The middle line has all seven buttons.
    for (const auto& [row, expected] : {std::pair{1, "1110111"}, {2, "1111111"}, {3, "1111011"}}) {
        SCOPED_TRACE(row);
        items.grid->setSelectedRow(row);
        // Called directly, so the test does not depend on the grid reporting a selection made from
        // code.
        panel->ingredientLines()->SelectionChange(row, 1);
        EXPECT_EQ(states(), QLatin1String(expected));
    }
}

TEST_F(RecipeEditorTest, PrintingAsksForAMissingTemplateAndHandsOverTheSavedRecipe)
{
    auto recipe = storedRecipe(QStringLiteral("Tea"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("tea")),
                          QStringLiteral("1"), Each);
    });
    RecipeDetails* panel = makePanel();
    show(*panel, *recipe);
    // Without a template the panel asks a question. With No as the answer it hands over no recipe
    // and raises no Info.
    panel->form().txtTemplate->clear();
    QSignalSpy info(panel, &Panels::PanelControl::Info);
    TestSupport::MessageRecorder answers(MessageAnswer::No);
    EXPECT_EQ(panel->PrintTo(QVariant()), nullptr);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.messages().first().icon, MessageRequest::Icon::Question);
    EXPECT_EQ(info.count(), 0);

    panel->form().txtTemplate->setText(QStringLiteral("/templates/recipe.htm"));
    panel->form().txtAka->setText(QStringLiteral("Cuppa"));
    // The changed Aka makes the panel save before printing, and a save is refused without a
    // category.
    panel->form().cboCategory->setCurrentIndex(0);
    EXPECT_EQ(panel->PrintTo(QVariant()), recipe.get());
    EXPECT_EQ(recipe->Template(), QStringLiteral("/templates/recipe.htm"));
    EXPECT_EQ(stored(recipe->ID())->Aka(), QStringLiteral("Cuppa")); // saved first
    ASSERT_GE(info.count(), 2);
    // Only the last signal is pinned down; the number of signals before it is a lower bound.
    EXPECT_EQ(info.last().at(0).toInt(), 2);
}

TEST_F(RecipeEditorTest, LookupBoxesCompleteTypingAndAddMissingEntriesOnTheFly)
{
    RecipeDetails* panel = openPanel();
    QComboBox* cuisine = panel->form().cboCuisine;
    // The stored cuisines are replaced by three known entries with the ids 901, 902 and 903, so
    // that the completion does not depend on what the table holds.
    cuisine->clear();
    for (const char* name : {"Bar", "Beer", "Bowl"})
        cuisine->addItem(QLatin1String(name), int(cuisine->count() + 901));
    // The box must be on a visible section to take the focus.
    panel->showSection(taskItem(*panel, "itmMeal"));
    cuisine->setCurrentIndex(-1);
    cuisine->clearEditText();
    cuisine->setFocus();
    // A single b is completed to Beer and not to Bar, the first entry. The added part is selected,
    // so the next key typed replaces it.
    QTest::keyClick(cuisine, Qt::Key_B);
    EXPECT_EQ(cuisine->currentText(), QStringLiteral("Beer"));
    EXPECT_EQ(cuisine->lineEdit()->selectedText(), QStringLiteral("eer"));
    EXPECT_TRUE(panel->form().cmdRemoveCuisine->Enabled());
    // Backspace takes away the selected part and must not complete again, or the user could not
    // shorten the text. The capital B remains from the entry, although the key typed a small one.
    QTest::keyClick(cuisine, Qt::Key_Backspace);
    EXPECT_EQ(cuisine->currentText(), QStringLiteral("B"));
    QTest::keyClick(cuisine, Qt::Key_A);
    EXPECT_EQ(cuisine->currentText(), QStringLiteral("Bar"));
    cuisine->lineEdit()->selectAll();
    // No entry starts with x, so nothing is selected and there is nothing to remove.
    QTest::keyClick(cuisine, Qt::Key_X);
    EXPECT_EQ(cuisine->currentIndex(), -1);
    EXPECT_FALSE(panel->form().cmdRemoveCuisine->Enabled());

    // Leaving the box with a new name asks the add dialog, stores the cuisine and selects it.
    QStringList forms;
    // Plays the user at the add dialog. The name is added to the list first, so its size is 1 for
    // the first request, which is cancelled, and 2 for the second, which is accepted with the bag
    // unchanged.
    QObject::connect(panel, &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancel, QVariant*) {
                         forms << name;
                         *cancel = forms.size() == 1; // the first time the user cancels
                         // The new cuisine travels as a plain QObject pointer, so its name is read
                         // as a property and needs no cuisine type here.
                         EXPECT_EQ(bag->Item(QStringLiteral("Cuisine"))
                                       .Value()
                                       .value<QObject*>()
                                       ->property("Name")
                                       .toString(),
                                   QStringLiteral("x"));
                     });
    panel->form().txtPrepTime->setFocus();
    // The waits let the event loop run, as the panel may react to the lost focus only after
    // setFocus has returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms.size() == 1; }, 2000));
    // After the cancel the focus comes back to the box and the typed name is kept, so the user can
    // correct it or try again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cuisine->hasFocus(); }, 2000));
    EXPECT_EQ(cuisine->currentText(), QStringLiteral("x"));
    TestSupport::MessageRecorder messages;
    panel->form().txtPrepTime->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms.size() == 2; }, 2000));
    // The text after the check is evaluated only when the check fails, so first() is not called on
    // an empty list.
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().first().text.toStdString();
    EXPECT_EQ(cuisine->currentText(), QStringLiteral("x"));
    ASSERT_GE(cuisine->currentIndex(), 0);
    // The data of the selected entry is the id of the new row. Reading the name by that id shows
    // that the box points at what was stored.
    const qint32 id = cuisine->currentData().toInt();
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT name FROM cuisine WHERE id = ?"), {id})
                  .toString(),
              QStringLiteral("x"));
}

TEST_F(RecipeEditorTest, FieldsSayWhatTheyHoldAndPriceIsMoneyOutsideTheBox)
{
    RecipeDetails* panel = openPanel();
    const RecipeDetailsForm& form = panel->form();
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    form.txtName->setText(QStringLiteral("Cocoa"));
    form.chkFavorite->setChecked(true);
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Cocoa is one of your favorites."));
    // The button follows the text as it changes: off for text that is no address, on again for one
    // that is.
    form.txtWebsite->setText(QStringLiteral("not an address"));
    EXPECT_FALSE(form.cmdSite->Enabled());
    form.txtWebsite->setText(QStringLiteral("https://example.org"));
    EXPECT_TRUE(form.cmdSite->Enabled());

    panel->showSection(taskItem(*panel, "itmDetails"));
    // The price is formatted when the focus moves, so the test goes to another field of the same
    // section and back instead of only setting the text.
    form.txtPrice->setFocus();
    form.txtPrice->setText(QStringLiteral("1234.5"));
    form.txtOccasion->setFocus();
    EXPECT_EQ(form.txtPrice->text(), QLocale().toCurrencyString(1234.5));
    form.txtPrice->setFocus();
    // Inside the box the price is a bare number that can be edited, without currency sign or group
    // separators. In a US locale 1234.5 shows as $1,234.50 outside the box and as 1234.5 inside.
    EXPECT_EQ(form.txtPrice->text(), QLocale()
                                         .toString(1234.5, 'f', QLocale::FloatingPointShortest)
                                         .remove(QLocale().groupSeparator()));
    EXPECT_EQ(panel->ActiveControl(), form.txtPrice);

    // The categories come from the selection dialog as names and ids.
    QObject::connect(panel, &Panels::PanelControl::Form,
                     [](const QString& name, Parameters* bag, bool* cancel, QVariant*) {
                         ASSERT_EQ(name, QStringLiteral("FormSelectCategory"));
                         EXPECT_EQ(bag->Item(QStringLiteral("Caller")).Value().toInt(), 14);
                         // The answer takes the place of the request in the same bag, so the panel
                         // has to read the names and ids after the signal returns.
                         bag->Clear();
                         bag->Add(QStringLiteral("Names"), QStringLiteral("Drinks, Hot"));
                         bag->Add(QStringLiteral("Categories"), QStringLiteral("3,7"));
                         *cancel = false;
                     });
    QTest::mouseClick(form.cmdSelectCategories, Qt::LeftButton);
    EXPECT_EQ(form.txtCategories->text(), QStringLiteral("Drinks, Hot"));
    // The field shows the names, while the ids that belong to them are kept in its Tag property.
    EXPECT_EQ(form.txtCategories->property("Tag").toString(), QStringLiteral("3,7"));
    EXPECT_TRUE(form.cmdRemoveCategories->Enabled());
    QTest::mouseClick(form.cmdRemoveCategories, Qt::LeftButton);
    EXPECT_TRUE(form.txtCategories->text().isEmpty());
    EXPECT_FALSE(form.cmdRemoveCategories->Enabled());
}

TEST_F(RecipeEditorTest, SaveAsStoresACopyAndGoesToItOnlyWhenAsked)
{
    auto recipe = storedRecipe(QStringLiteral("Stew"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("beans")),
                          QStringLiteral("1"), Cup);
    });
    RecipeDetails* panel = makePanel();
    show(*panel, *recipe);
    // Steers the handler below, which captures it by reference: false stores Stew copy and stays,
    // true stores Stew again and asks to go there.
    bool go = false;
    QStringList forms;
    QObject::connect(panel, &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool* cancel, QVariant*) {
                         // Recorded before Clear, which would take the suggested name away.
                         forms << name + ":" + bag->Item(QStringLiteral("Name")).Value().toString();
                         bag->Clear();
                         bag->Add(QStringLiteral("SaveAs"), go ? "Stew again" : "Stew copy");
                         bag->Add(QStringLiteral("Goto"), go);
                         *cancel = false;
                     });
    panel->runCommand(QStringLiteral("popRecipeDetailsTitle_SaveAs"));
    EXPECT_EQ(forms, QStringList{"FormSaveAsItem:Stew"});
    // The copy is stored, but the panel stays with the original because Goto was false.
    EXPECT_EQ(panel->recipe(), recipe.get());
    EXPECT_EQ(database()->GetCount(QStringLiteral("recipes"), QStringLiteral("name"),
                                   QStringLiteral("Stew copy")),
              1);

    // Unsaved edits are asked about first; No does nothing.
    panel->form().txtAka->setText(QStringLiteral("Hotpot"));
    // With an unsaved edit the panel asks before it opens the form. No ends the command there, so
    // the number of forms stays at 1.
    TestSupport::MessageRecorder answers(MessageAnswer::No);
    panel->runCommand(QStringLiteral("popRecipeDetailsTitle_SaveAs"));
    EXPECT_EQ(forms.size(), 1);
    answers.setAnswer(MessageAnswer::Yes);
    go = true;
    // Yes saves the original first, and that save needs a category.
    panel->form().cboCategory->setCurrentIndex(0);
    panel->runCommand(QStringLiteral("popRecipeDetailsTitle_SaveAs"));
    EXPECT_EQ(forms.size(), 2);
    // The panel now holds another recipe object. The copy was made after the save, so it carries
    // the new Aka as well as the ingredient line.
    ASSERT_NE(panel->recipe(), recipe.get());
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Stew again"));
    EXPECT_EQ(panel->form().txtAka->text(), QStringLiteral("Hotpot"));
    EXPECT_EQ(panel->form().items.grid->Rows(), 1);
}

TEST_F(RecipeEditorTest, DeletingAskedForStartsANewRecipeAndARecipeInUseStays)
{
    auto recipe = storedRecipe(QStringLiteral("Sauce"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("cream")),
                          QStringLiteral("1"), Cup);
    });
    const qint32 sauce = recipe->ID();
    auto user = storedRecipe(QStringLiteral("Pasta"), [&](Recipe& made) {
        // Pasta has Sauce as one of its lines, which puts Sauce in use and keeps it from being
        // deleted.
        made.Items()->Add(twRecipeRecipe, sauce, 1, ShippedRows::Serving);
    });
    RecipeDetails* panel = makePanel();
    show(*panel, *recipe);
    QSignalSpy info(panel, &Panels::PanelControl::Info);
    TestSupport::MessageRecorder answers(MessageAnswer::Yes);
    panel->runCommand(QStringLiteral("popRecipeDetailsTitle_Delete"));
    // The first message asks, the second explains the refusal in text with a blank line in it. No
    // Info is raised and the recipe stays on show.
    ASSERT_EQ(answers.messages().size(), 2);
    EXPECT_TRUE(answers.messages().at(1).text.contains(QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(info.count(), 0);
    EXPECT_EQ(panel->recipe(), recipe.get());

    // No recipe uses Pasta, so one question is enough. Info then reports the deletion and the
    // panel moves on to a new, empty recipe.
    show(*panel, *user);
    answers.clear();
    panel->runCommand(QStringLiteral("popRecipeDetailsTitle_Delete"));
    EXPECT_EQ(answers.messages().size(), 1);
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.first().first().toInt(), 1);
    EXPECT_EQ(panel->recipe()->ID(), 0);
    EXPECT_EQ(panel->form().txtName->text(), QString());
}

TEST_F(RecipeEditorTest, TheRecipesOwnEventsShowPointsProgressAndPictures)
{
    RecipeDetails* panel = openPanel();
    Recipe* recipe = panel->recipe();
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    // Points are shown without asking while the question is off and updating is on.
    panel->settings().setPointsWarning(false);
    panel->settings().setPointsUpdated(true);
    // Setting the points on the recipe raises its event, and the panel shows them with two
    // decimals in the format of the locale.
    recipe->setFlexPoints(1234.5);
    EXPECT_EQ(panel->form().txtPoints->text(), QLocale().toString(1234.5, 'f', 2));
    // Asked, and cancelled: the field keeps its value and the question stays on.
    panel->settings().setPointsWarning(true);
    QStringList forms;
    QObject::connect(panel, &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters*, bool* cancel, QVariant*) {
                         forms << name;
                         *cancel = true;
                     });
    // The recipe's points change to 7, but the cancelled question must keep the panel from showing
    // them.
    recipe->setFlexPoints(7);
    EXPECT_EQ(forms, QStringList{"FormMsgBoxCheck"});
    EXPECT_EQ(panel->form().txtPoints->text(), QLocale().toString(1234.5, 'f', 2));
    EXPECT_TRUE(panel->settings().pointsWarning());

    TestSupport::MessageRecorder messages;
    // The test raises the recipe's own signals instead of running a calculation, which lets it
    // report a failure without preparing bad data.
    emit recipe->CalculateStarted(twCalculationNutrients);
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Calculating the nutrients..."));
    // An end with an error clears the status text and shows one warning.
    emit recipe->CalculateEnded(twCalculationNutrients, twErrRecipeCalcNutrients);
    EXPECT_TRUE(status.last().at(0).toString().isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Warning);
    // The override cursor is shared by the whole application, so a wait cursor left behind would
    // stay after the panel is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A dropped picture replaces the shown one; dropped files do not.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.png"))});
    QMimeData picture;
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    picture.setImageData(red);
    // The drop signal hands over its arguments by pointer. Their values play no part in the
    // checks, so all three drops share them.
    qint32 effect = 1;
    qint16 button = 1, shift = 0;
    float x = 0, y = 0;
    emit panel->form().sbxPicture->OLEDragDrop(&files, &effect, &button, &shift, &x, &y);
    // Only addresses came with this drop and no image data, so the box stays empty.
    EXPECT_FALSE(panel->form().sbxPicture->showsPicture());
    // Stands for the file of an earlier picture. The dropped image does not come from that file,
    // so the drop has to clear the tag.
    panel->form().sbxPicture->setTag(QStringLiteral("/pictures/old.png"));
    emit panel->form().sbxPicture->OLEDragDrop(&picture, &effect, &button, &shift, &x, &y);
    EXPECT_TRUE(panel->form().sbxPicture->showsPicture());
    EXPECT_TRUE(panel->form().sbxPicture->Tag().isEmpty());
    EXPECT_FALSE(panel->form().lblPicture->isVisibleTo(panel->form().sbxPicture));
    // A picture dragged from a file manager or a web page brings its file's address along.
    QMimeData pictureWithFile;
    QImage green(20, 10, QImage::Format_RGB32);
    green.fill(Qt::green);
    pictureWithFile.setImageData(green);
    pictureWithFile.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/green.png"))});
    emit panel->form().sbxPicture->OLEDragDrop(&pictureWithFile, &effect, &button, &shift, &x, &y);
    // The second image is 20 by 10 and the first was 40 by 30, so the size shows that the new
    // picture replaced the old one. It comes from the image data; the file named in the address is
    // not needed.
    EXPECT_EQ(panel->form().sbxPicture->Picture().value<QImage>().size(), QSize(20, 10));
}

TEST_F(RecipeEditorTest, TaskItemsCookMailAndStartANewRecipeAfterAskingAboutEdits)
{
    RecipeDetails* panel = openPanel();
    // Takes the bar by name as well, because the items used here are not on the common bar that
    // taskItem reads.
    const auto item = [&](const char* bar, const char* key) {
        return panel->form()
            .expTasks->Bars()
            ->Item(QLatin1String(bar))
            ->Items()
            ->Item(QLatin1String(key));
    };
    QStringList raised;
    // Notes each signal with the name of one bag entry, to show what was handed over. The task
    // carries the recipe as its first entry; the form carries it as its second, hence Item(2) in
    // the next handler.
    QObject::connect(panel, &Panels::PanelControl::Task, [&](const QString& name, Parameters* bag) {
        raised << name + ":" + (bag ? bag->Item(1).Name() : QString());
    });
    QObject::connect(panel, &Panels::PanelControl::Form,
                     [&](const QString& name, Parameters* bag, bool*, QVariant*) {
                         raised << name + ":" + bag->Item(2).Name();
                     });
    TestSupport::MessageRecorder messages(MessageAnswer::Cancel);
    // The recipe has no id yet, so mailing stops at the message. The final comparison of the list
    // also shows that no form was asked for here.
    panel->taskClicked(item("barOnline", "itmEmail"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Please save the recipe before you send it."));

    // A new recipe with an edit: Cancel keeps it, No starts afresh without saving.
    Recipe* first = panel->recipe();
    // Typing a name makes the recipe count as edited, so the command has to ask before it throws
    // the recipe away.
    panel->form().txtName->setText(QStringLiteral("Lemonade"));
    panel->runCommand(QStringLiteral("popRecipeDetailsTitleAdd_Standard"));
    EXPECT_EQ(panel->recipe(), first);
    messages.setAnswer(MessageAnswer::No);
    panel->runCommand(QStringLiteral("popRecipeDetailsTitleAdd_Standard"));
    EXPECT_NE(panel->recipe(), first);
    EXPECT_TRUE(panel->form().txtName->text().isEmpty());

    // Cooking saves first and hands the stored recipe over.
    panel->recipe()->Items()->Add(twRecipeIngredient, newIngredient(QStringLiteral("lemon")),
                                  QStringLiteral("2"), Each);
    panel->form().txtName->setText(QStringLiteral("Lemonade"));
    panel->form().cboCategory->setCurrentIndex(0);
    // Cooking needs a stored recipe, so the panel saves on its own; the id above 0 proves it. That
    // is also why the same mail item, refused at the start, now raises its form.
    panel->taskClicked(item("barAdvanced", "itmCook"));
    EXPECT_GT(panel->recipe()->ID(), 0);
    panel->taskClicked(item("barOnline", "itmEmail"));
    EXPECT_EQ(raised, (QStringList{"TaskRecipeCook:Recipe", "FormEmailRecipe:Recipe"}));
}
