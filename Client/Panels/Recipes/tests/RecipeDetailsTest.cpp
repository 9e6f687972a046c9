/*
 * Drives the recipe editor panel on the fixture's logged-on session and checks how it is built,
 * how it reads and stores its settings, when it empties its controls, and how it saves and leaves.
 * The tests get their panels from makePanel(); passing false leaves CreatePanel to the test, so
 * that it can change the surroundings first. Panel and tests share the session's Options object, a
 * per-user registry key and the host m_host, whose active member says which panel is current. The
 * emptying of controls is decided some time after a hide, so those tests wait on the event loop
 * instead of checking at once.
 */
#include "RecipeDetails.h"
#include "LibraryContext.h"
#include "RecipePanelFixture.h"

#include "PanelTestSupport.h"

#include <CommandBars.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Options.h>
#include <Recipe.h>
#include <Registry.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using Platform::Registry;

namespace {

using PanelTestSupport::columnKeys;
using PanelTestSupport::itemKeys;

// Has to be the key the panel's settings use. With another one the texts stored by the test would
// not reach isOn(), and reading back a changed switch would find nothing.
QString panelKey()
{
    return QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Panels\\Recipes\\RecipeDetails");
}

} // namespace

// Counts bars, columns, menus and icons after the first construction and again after a second
// CreatePanel, so a step that is not guarded against repetition shows up as a larger count.
TEST_F(RecipePanelTest, CreatePanelBuildsTranslatedControlsTaskPaneListsGridsAndMenusOnce)
{
    RecipeDetails* panel = makePanel();
    ASSERT_TRUE(panel->PanelCreated());
    const RecipeDetailsForm& form = panel->form();
    EXPECT_EQ(form.lblName->text(), QStringLiteral("Name:"));
    EXPECT_EQ(form.lblYield->text(), QStringLiteral("Yield:"));
    // The panel is not shown yet, so isVisible() would be false for any control; isVisibleTo()
    // tells whether the button would appear along with the panel.
    EXPECT_FALSE(form.cmdSuggestWine->isVisibleTo(panel));

    vbalExplorerBarCtl* pane = form.expTasks;
    // An ASSERT, because the lookups below dereference the bars they ask for.
    ASSERT_EQ(pane->Bars()->Count(), 5);
    EXPECT_EQ(itemKeys(pane, "barCommon"),
              (QStringList{"itmDetails", "itmMeal", "itmIngredients", "itmProcedures",
                           "itmTechniques", "itmDelete"}));
    // Without the glossary library there is no gallery.
    EXPECT_EQ(itemKeys(pane, "barAdvanced"), (QStringList{"itmNutrients", "itmCook"}));
    EXPECT_EQ(itemKeys(pane, "barOther"), (QStringList{"itmWork", "itmMore", "itmRecipes"}));
    ExplorerBarItems* common = pane->Bars()->Item(QStringLiteral("barCommon"))->Items();
    EXPECT_EQ(common->Item(QStringLiteral("itmIngredients"))->Tag(), QStringLiteral("Ingredients"));
    EXPECT_TRUE(pane->Bars()->Item(QStringLiteral("barOther"))->Items()->Item(1)->IsPopup());

    EXPECT_EQ(form.cboSeason->currentData().toInt(), 0);
    EXPECT_EQ(form.cboSeason->count(), 5);
    EXPECT_EQ(form.cboTemperature->currentData().toInt(), 4);
    EXPECT_EQ(form.cboRating->count(), 6);
    EXPECT_EQ(form.cboEffort->count(), 3);
    for (QComboBox* taste : form.tasteCombos())
        EXPECT_EQ(taste->count(), 4);

    // The lists are compared in order, so a column that is moved fails the test just as a missing
    // one does.
    EXPECT_EQ(columnKeys(form.items.grid),
              (QStringList{"Cabinet", "Supplier", "Zavazadiz", "Type", "Display", "Item", "Prep",
                           "Qty(hidden)", "UnitID(hidden)", "Order(hidden)", "Notes"}));
    EXPECT_EQ(form.items.grid->ColumnHeader(QStringLiteral("Item")), QStringLiteral("Item"));
    EXPECT_EQ(columnKeys(form.equipment.grid),
              (QStringList{"Equipment", "Location", "Order(hidden)", "Notes"}));
    EXPECT_EQ(columnKeys(form.procedures.grid),
              (QStringList{"Notes", "Type(hidden)", "Order(hidden)"}));
    EXPECT_EQ(columnKeys(form.techniques.grid),
              (QStringList{"Technique", "Order(hidden)", "Notes"}));
    EXPECT_EQ(panel->gridIcons()->ImageCount(), 3);
    EXPECT_TRUE(form.items.add->Enabled());
    EXPECT_FALSE(form.items.remove->Enabled());

    // The line menus live in the main window's command bar control.
    for (const char* bar :
         {"popRecipeDetailsItem", "popRecipeDetailsItemConvert", "popRecipeDetailsAdd",
          "popRecipeDetailsTitleAdd", "popRecipeDetailsMoreTasksFlag"})
        EXPECT_TRUE(m_host.menu->CommandBars()->Exists(QLatin1String(bar))) << bar;

    // A second CreatePanel adds nothing.
    const int bars = m_host.menu->CommandBars()->Count();
    // 11 is the length of the items column list above; columns added a second time would raise it.
    panel->CreatePanel();
    EXPECT_EQ(pane->Bars()->Count(), 5);
    EXPECT_EQ(form.items.grid->ColumnCount(), 11);
    EXPECT_EQ(m_host.menu->CommandBars()->Count(), bars);
    EXPECT_EQ(panel->gridIcons()->ImageCount(), 3);
}

// The option is set before each panel is built, since the combos take their look during
// construction: 15 flat ones with it on, none with it off. An empty resource file name leaves the
// icon list empty but does not stop the construction.
TEST_F(RecipePanelTest, FlatCombosAndGridIconsFollowTheOptionAndThePictureFile)
{
    application().Options()->setPerformanceFlatCombos(true);
    EXPECT_EQ(makePanel()->flatComboCount(), 15);

    application().Options()->setPerformanceFlatCombos(false);
    // Built in two steps, because CreatePanel must find the resource file name already emptied.
    RecipeDetails* plain = makePanel(false);
    plain->setResourceFile(QString());
    plain->CreatePanel();
    EXPECT_TRUE(plain->PanelCreated());
    EXPECT_EQ(plain->flatComboCount(), 0);
    EXPECT_EQ(plain->gridIcons()->ImageCount(), 0);
}

// The task pane is built before the application is needed. With a null application its five bars
// exist, the season list stays empty and PanelCreated() stays false.
TEST_F(RecipePanelTest, WithoutAServerConstructionStopsAfterTheTaskPane)
{
    RecipeDetails* panel = makePanel(false);
    panel->library().setApplication(nullptr);
    panel->CreatePanel();
    EXPECT_FALSE(panel->PanelCreated());
    EXPECT_EQ(panel->form().expTasks->Bars()->Count(), 5);
    EXPECT_EQ(panel->form().cboSeason->count(), 0);
}

// A missing or empty value counts as on. Other text is on when it reads as a number other than
// zero: "2" and "-1" are on, while "0", two blanks and "abc" are off.
TEST_F(RecipePanelTest, PanelSwitchesReadTheirStoredTextAndAreWrittenWhenTheyChange)
{
    const struct
    {
        const char* stored; // nullptr: no value
        bool on;
    } cases[] = {{nullptr, true}, {"", true},  {"0", false},  {"-1", true},
                 {"1", true},     {"2", true}, {"  ", false}, {"abc", false}};
    for (const auto& item : cases) {
        // Clears what the previous case left behind; otherwise the nullptr case, which writes
        // nothing, would read an older text.
        Registry::deleteValue(Registry::CurrentUser, panelKey(),
                              QStringLiteral("CalcCostsWarning"));
        if (item.stored)
            Registry::write(Registry::CurrentUser, panelKey(), QStringLiteral("CalcCostsWarning"),
                            QLatin1String(item.stored));
        RecipeDetails* panel = makePanel();
        EXPECT_EQ(panel->settings().isOn(RecipeDetailsSettings::CalcCostsWarning), item.on)
            << (item.stored ? item.stored : "(none)");
        // No case touches this switch, so it shows that the text of one switch does not change
        // another.
        EXPECT_TRUE(panel->settings().isOn(RecipeDetailsSettings::NutrientsWarning));
    }

    // Ticking the box off is stored at once and seen by the next panel.
    Registry::deleteValue(Registry::CurrentUser, panelKey(), QStringLiteral("CalcCostsWarning"));
    RecipeDetails* panel = makePanel();
    // The registry is read back while the panel still lives, so the write cannot have waited for
    // Dispose().
    panel->settings().setOn(RecipeDetailsSettings::CalcCostsWarning, false);
    QString stored;
    Registry::read(Registry::CurrentUser, panelKey(), QStringLiteral("CalcCostsWarning"), stored);
    EXPECT_EQ(stored, QStringLiteral("0"));
    EXPECT_FALSE(makePanel()->settings().isOn(RecipeDetailsSettings::CalcCostsWarning));
}

// Dispose() may write back only what was changed through the panel. The panel starts with measure
// system 3 and the option then becomes 1 elsewhere; writing back every setting would restore the
// 3, while the custom measures and the template folder must still arrive.
TEST_F(RecipePanelTest, ClosingThePanelKeepsOptionsChangedMeanwhileElsewhere)
{
    TW3Lib::Options* options = application().Options();
    options->setMeasureSystem(3);
    options->setCustomMeasures(false);
    RecipeDetails* panel = makePanel();
    EXPECT_EQ(panel->settings().measureSystem(), 3);

    // The settings dialog changes the measure system while the panel lives.
    options->setMeasureSystem(1);
    panel->settings().setCustomMeasures(true);
    panel->settings().setTemplateFolder(QStringLiteral("/templates/recipes/"));
    panel->Dispose();
    EXPECT_EQ(options->MeasureSystem(), 1);
    EXPECT_TRUE(options->CustomMeasures());
    EXPECT_EQ(options->TemplateFolder(TW3Lib::twItemType::Recipe),
              QStringLiteral("/templates/recipes/"));
}

// A hide only starts a pending decision, which depends on the host's active panel when it is
// taken. The properties panel counts as related and keeps the fields; the recipe list does not.
TEST_F(RecipePanelTest, TheControlsAreEmptiedOnlyOnceTheHostAnnouncesAnUnrelatedPanel)
{
    RecipeDetails* panel = makePanel();
    QWidget properties;
    properties.setObjectName(QStringLiteral("pnlCommon_Properties"));
    QWidget other;
    other.setObjectName(QStringLiteral("pnlRecipes_RecipeList"));
    m_host.active = panel;
    m_host.show();
    panel->show();
    panel->form().txtName->setText(QStringLiteral("Pancakes"));

    // Back to this panel before the decision, and on to a related panel: the fields stay.
    panel->hide();
    panel->show();
    panel->hide();
    m_host.active = &properties;
    // Without a pending decision the wait below would succeed at once and prove nothing.
    ASSERT_TRUE(panel->releasePending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->releasePending(); }, 2000));
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Pancakes"));

    // No further hide follows: the change of the host's active panel is enough to make the hidden
    // panel empty its fields.
    m_host.active = &other;
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->form().txtName->text().isEmpty(); }, 2000));
    EXPECT_FALSE(panel->releasePending());
    // -1 is Qt's index for no selection, so the combos are released along with the text boxes.
    EXPECT_EQ(panel->form().cboSeason->currentIndex(), -1);
}

// Once the controls are released, a save that took them as they stand would store an empty name.
// The name must therefore be back in its field and still be in the stored recipe.
TEST_F(RecipePanelTest, ASaveAfterTheReleaseShowsTheRecipeAgainAndWritesNoBlanks)
{
    std::unique_ptr<TW3Lib::Recipe> pancakes = storedRecipe(QStringLiteral("Pancakes"));
    RecipeDetails* panel = makePanel();
    QWidget other;
    other.setObjectName(QStringLiteral("pnlRecipes_RecipeList"));
    m_host.show();
    panel->show();
    show(*panel, *pancakes);
    panel->setIsChanged(true); // a line changed in memory

    panel->hide();
    m_host.active = &other;
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->controlsReleased(); }, 2000));
    EXPECT_TRUE(panel->form().txtName->text().isEmpty());

    m_host.active = panel;
    panel->show();
    // Called straight after show(), without a turn of the event loop, so the refill cannot depend
    // on a later event.
    EXPECT_EQ(panel->saveRecipe(true), TW3Lib::twRecordSuccess);
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Pancakes"));
    // Fetched by ID instead of looking at the object the panel was given; the unique_ptr owns the
    // result.
    std::unique_ptr<QObject> stored(
        application().GetItem(TW3Lib::twItemType::Recipe, pancakes->ID()));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->property("Name").toString(), QStringLiteral("Pancakes"));
}

// Counts Done signals: 1 after the unchanged Escape, still 1 after Cancel, 2 after No.
TEST_F(RecipePanelTest, EscapeIsDoneAtOnceWithoutChangesAndAsksWithThem)
{
    RecipeDetails* panel = makePanel();
    m_host.show();
    panel->show();
    m_host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    // Answers each question in place of a user, so keyClick() returns with the decision already
    // made.
    TestSupport::MessageRecorder answers(Platform::MessageAnswer::Cancel);
    panel->form().txtName->setFocus();
    QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(answers.messages().isEmpty());

    // A changed recipe asks first; Cancel stays in the panel, No leaves without saving.
    panel->form().txtName->setProperty("DataChanged", true);
    QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
    ASSERT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(answers.messages().first().text,
              QStringLiteral("The recipe has changed. Do you want to save the changes?"));
    EXPECT_EQ(done.count(), 1);
    answers.setAnswer(Platform::MessageAnswer::No);
    // The field is still marked as changed, because Cancel left it so; this Escape asks again.
    QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 2);
}

// The spy is connected before show(), since showing the panel is what emits the signal. Exactly
// one request is expected, and the ASSERT protects the first() calls below.
TEST_F(RecipePanelTest, ShowingThePanelAsksForTheGeneralHelpTopic)
{
    RecipeDetails* panel = makePanel();
    QSignalSpy help(panel, &Panels::PanelControl::Help);
    m_host.show();
    panel->show();
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.first().at(1).toInt(), 1122);
    EXPECT_EQ(help.first().at(3).toString(), QStringLiteral("pnlRecipes"));
    EXPECT_TRUE(panel->nutrientsReady());
}
