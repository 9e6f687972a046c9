/*
 * Checks the ingredient details panel through its public calls and its form's widgets. The fixture
 * builds each panel, so a test starts from a panel that is already created and then resizes it,
 * switches sections or types into it. The tests compare the task pane's item texts, the box sizes,
 * the Help and Done signals and the questions asked. The view items are read through one helper
 * because their texts and tags change with the section shown while their keys stay the same.
 */
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"

#include "PanelTestSupport.h"

#include <CommandBars.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Options.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using PanelTestSupport::columnKeys;
using PanelTestSupport::itemKeys;

// The view items' texts and tags, "text/tag" each.
QStringList viewItems(vbalExplorerBarCtl* pane)
{
    QStringList shown;
    ExplorerBarItems* items = pane->Bars()->Item(QStringLiteral("barView"))->Items();
    // The keys give the order of the result, so a comparison depends on which item holds which
    // section. The nutrients item is left out.
    for (const char* key : {"itmDetails", "itmMeasures", "itmExtra", "itmDieting"}) {
        ExplorerBarItem* item = items->Item(QLatin1String(key));
        shown << item->Text() + QLatin1Char('/') + item->Tag();
    }
    return shown;
}

} // namespace

TEST_F(IngredientPanelTest, CreatePanelBuildsTaskPaneGridsAllergiesAndMenusOnce)
{
    // The option is set before the panel is made, and the flat combo count below is checked with
    // it on.
    application().Options()->setPerformanceFlatCombos(true);
    IngredientDetails* panel = makePanel();
    ASSERT_TRUE(panel->PanelCreated());
    const IngredientDetailsForm& form = panel->form();
    EXPECT_EQ(form.lblName->text(), QStringLiteral("Name:"));
    EXPECT_EQ(form.txtName->maxLength(), 100);
    EXPECT_EQ(panel->flatComboCount(), 4);

    vbalExplorerBarCtl* pane = form.expTasks;
    EXPECT_EQ(pane->LeftMargin(), 6);
    ASSERT_EQ(pane->Bars()->Count(), 4);
    // Bars can be fetched by position as well as by key; position 1 must give the view bar.
    EXPECT_EQ(pane->Bars()->Item(1)->Key(), QStringLiteral("barView"));
    // Without the glossary library there is no glossary item.
    EXPECT_EQ(itemKeys(pane, "barView"),
              (QStringList{"itmDetails", "itmMeasures", "itmExtra", "itmDieting", "itmNutrients"}));
    EXPECT_EQ(itemKeys(pane, "barCommon"), (QStringList{"itmShopList", "itmSupplier"}));
    EXPECT_EQ(itemKeys(pane, "barCabinet"), (QStringList{"itmAdd", "itmRemove"}));
    EXPECT_EQ(itemKeys(pane, "barOther"),
              (QStringList{"itmCabinet", "itmInventory", "itmIngredients"}));
    // An item's key does not name the section it leads to: itmDetails starts out leading to
    // Measures, because General is the section shown.
    EXPECT_EQ(viewItems(pane), (QStringList{"Measures/Measures", "Alternatives/Alternatives",
                                            "Extra Details/Extra", "Dieting/Dieting"}));

    EXPECT_EQ(columnKeys(form.grdMeasures),
              (QStringList{"Unit", "Display", "Cost", "Weight(hidden)", "Actual(hidden)", "Default",
                           "Key(hidden)"}));
    EXPECT_EQ(columnKeys(form.grdAlternatives),
              (QStringList{"Ingredient", "Order(hidden)", "Multiples", "Notes", "Key(hidden)"}));

    // The 25 allergies and "none", all in text order.
    ASSERT_EQ(form.cboAllergy->count(), 26);
    // Each entry carries its allergy number as item data, and 0 stands for no allergy. The place
    // has to be looked up because the entries are sorted by text.
    const int none = form.cboAllergy->findData(0);
    EXPECT_EQ(form.cboAllergy->itemText(none), QStringLiteral("None"));
    // "None" sorts after other names, so it cannot be first. This also fails if the lookup found
    // nothing, since findData then gives -1.
    EXPECT_GT(none, 0);
    EXPECT_EQ(form.cboAllergy->itemText(form.cboAllergy->findData(1)), QStringLiteral("Wheat"));
    // The strict comparison rejects a repeated name as well as a wrong order.
    for (int i = 1; i < form.cboAllergy->count(); ++i)
        EXPECT_LT(form.cboAllergy->itemText(i - 1).compare(form.cboAllergy->itemText(i),
                                                           Qt::CaseInsensitive),
                  0);

    for (const char* bar :
         {"popIngredientTitle", "popCustomMeasure", "popAlternative", "popAlternativeType"})
        EXPECT_TRUE(m_host.menu->CommandBars()->Exists(QLatin1String(bar))) << bar;

    // A second CreatePanel adds nothing.
    const int bars = m_host.menu->CommandBars()->Count();
    panel->CreatePanel();
    EXPECT_EQ(pane->Bars()->Count(), 4);
    EXPECT_EQ(form.grdMeasures->ColumnCount(), 7);
    EXPECT_EQ(form.cboAllergy->count(), 26);
    EXPECT_EQ(m_host.menu->CommandBars()->Count(), bars);
}

TEST_F(IngredientPanelTest, LayoutFollowsThePanelSizeAndSkipsSizesThatCannotBe)
{
    IngredientDetails* panel = makePanel();
    const IngredientDetailsForm& form = panel->form();
    m_host.show();
    panel->show();
    // Task pane 153 wide, general box 7 to its right: a margin of 12 (11.62 rounded).
    panel->resize(500, 500);
    // 500 less the pane's 153 and the margin of 12 leaves 335.
    EXPECT_EQ(form.pbxDetails->width(), 335);
    EXPECT_EQ(form.cmdOK->y(), 500 - form.cmdOK->height() - 10);
    EXPECT_EQ(form.pbxMeasures->size(), form.pbxDetails->size());
    EXPECT_EQ(form.txtName->width(), 500 - form.txtName->x() - 10);

    // Grids 402 wide: 80.4 rounds to 80, and 100.5 to the even 100.
    panel->resize(677, 500);
    // The column widths below are worked out for a grid of 402, so another width ends the test
    // here.
    ASSERT_EQ(form.grdMeasures->width(), 402);
    // Twice the rounded 80. Rounding 40 percent of 402, which is 160.8, would give 161 instead.
    EXPECT_EQ(form.grdMeasures->ColumnWidth(QStringLiteral("Unit")), 160);
    EXPECT_EQ(form.grdMeasures->ColumnWidth(QStringLiteral("Display")), 80);
    EXPECT_EQ(form.grdMeasures->ColumnWidth(QStringLiteral("Cost")), 80);
    EXPECT_EQ(form.grdAlternatives->ColumnWidth(QStringLiteral("Ingredient")), 100);
    // One and a half times the rounded 100; 150.75 rounded by itself would give 151.
    EXPECT_EQ(form.grdAlternatives->ColumnWidth(QStringLiteral("Multiples")), 150);

    // Too small for the boxes: what cannot be set keeps its value, the rest still moves.
    const int nameWidth = form.txtName->width();
    // 120 less 153 and 12 is below zero, so the boxes have no valid width at this size.
    panel->resize(120, 90);
    EXPECT_EQ(form.txtName->width(), nameWidth);
    // The button's place depends on the height alone, so it still follows the panel.
    EXPECT_EQ(form.cmdOK->y(), 90 - form.cmdOK->height() - 10);
}

TEST_F(IngredientPanelTest, SectionsSwitchByTheirViewItemsAndRefreshReturnsToGeneral)
{
    IngredientDetails* panel = makePanel();
    const IngredientDetailsForm& form = panel->form();
    // The spy starts after the panel is made, so it counts only the help requests of the section
    // changes below.
    QSignalSpy help(panel, &Panels::PanelControl::Help);

    panel->ShowSection(QStringLiteral("Measures"));
    // isVisibleTo tells whether the box would show if the panel did, so this test needs no window
    // on screen.
    EXPECT_TRUE(form.pbxMeasures->isVisibleTo(panel));
    EXPECT_FALSE(form.pbxDetails->isVisibleTo(panel));
    ASSERT_EQ(help.count(), 1);
    // The signal's second argument is the help topic number, which differs by section.
    EXPECT_EQ(help.last().at(1).toInt(), 1174);
    panel->ShowSection(QStringLiteral("Alternatives"));
    EXPECT_EQ(help.last().at(1).toInt(), 1178);
    // The section shown never has an item of its own: with Alternatives open, General and Measures
    // take the first two items.
    EXPECT_EQ(viewItems(form.expTasks), (QStringList{"General/General", "Measures/Measures",
                                                     "Extra Details/Extra", "Dieting/Dieting"}));

    // Extra asks for no help topic; its third item leads back to General.
    panel->ShowSection(QStringLiteral("Extra"));
    // Still the two requests from Measures and Alternatives.
    EXPECT_EQ(help.count(), 2);
    EXPECT_TRUE(form.pbxExtra->isVisibleTo(panel));
    EXPECT_EQ(viewItems(form.expTasks),
              (QStringList{"Measures/Measures", "Alternatives/Alternatives", "General/General",
                           "Dieting/Dieting"}));
    panel->ShowSection(QStringLiteral("Dieting"));
    EXPECT_TRUE(form.pbxDiet->isVisibleTo(panel));
    EXPECT_FALSE(form.pbxExtra->isVisibleTo(panel));

    // Unknown names and other letter cases change nothing.
    for (const char* ignored : {"", "general", "Diet"}) {
        // The match is on the whole name and its letter case, so "general" and the shortened
        // "Diet" both leave Dieting open.
        panel->ShowSection(QLatin1String(ignored));
        EXPECT_EQ(panel->section(), QStringLiteral("Dieting")) << ignored;
    }

    panel->Refresh();
    EXPECT_TRUE(form.pbxDetails->isVisibleTo(panel));
    EXPECT_FALSE(form.pbxDiet->isVisibleTo(panel));
    // The items are back to the texts they had when the panel was created.
    EXPECT_EQ(viewItems(form.expTasks),
              (QStringList{"Measures/Measures", "Alternatives/Alternatives", "Extra Details/Extra",
                           "Dieting/Dieting"}));
}

TEST_F(IngredientPanelTest, EscapeIsDoneAtOnceWithoutChangesAndAsksWithThem)
{
    IngredientDetails* panel = makePanel();
    panel->Refresh();
    m_host.show();
    panel->show();
    m_host.activateWindow();
    // Key presses and the focus check below need the window to be active, so the test stops here
    // if it never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    // The recorder answers the panel's questions with Cancel and keeps their texts, so no message
    // box waits for a user.
    TestSupport::MessageRecorder answers(Platform::MessageAnswer::Cancel);
    panel->form().txtName->setFocus();
    QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(answers.messages().isEmpty());

    // Typing makes the panel changed: Cancel stays, No leaves without saving.
    QTest::keyClicks(panel->form().txtName, QStringLiteral("Leek"));
    QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
    ASSERT_EQ(answers.messages().size(), 1);
    // Cancel keeps the panel open: Done has still been sent only once, by the first Escape.
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(panel->form().txtName->hasFocus());
    answers.setAnswer(Platform::MessageAnswer::No);
    QTest::keyClick(panel->form().txtName, Qt::Key_Escape);
    // With No the same key press ends the panel, and the count goes from 1 to 2.
    EXPECT_EQ(done.count(), 2);
}
