/*
 * Checks the recipe panel's layout rules, first as plain arithmetic on the grid widths and then on
 * a real panel that is resized and measured. The panel tests share one course: make the panel,
 * show its host and then the panel, resize it to 741 by 595, and read the child widgets' geometry
 * through the form. That size is the baseline from which the growing, narrow and short cases
 * depart, so a changed design measure shows up in several tests at once.
 */
#include "RecipeDetailsLayout.h"
#include "PaneScroller.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"

#include <FlatButton.h>
#include <Neobar.h>
#include <ScrollBox.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// What the rules move and stretch, in one text per control.
QStringList geometry(const RecipeDetailsForm& form)
{
    // A widget's geometry is relative to its parent, so controls inside a section are given in
    // pane coordinates, while the panes themselves are given in those of their own parent.
    const auto rect = [](const char* name, const QWidget* control) {
        const QRect r = control->geometry();
        return QStringLiteral("%1 %2,%3 %4x%5")
            .arg(QLatin1String(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    // The order and the name texts matter: the design size test compares this list as a whole, so
    // an entry added or moved here needs the same change there.
    return {rect("txtName", form.txtName),
            rect("pbxItems", form.items.pane),
            rect("cmdRemoveCategory", form.cmdRemoveCategory),
            rect("cboCategory", form.cboCategory),
            rect("cmdAdd", form.items.add),
            rect("cmdEquipmentRemoveAll", form.equipment.removeAll),
            rect("grdItems", form.items.grid),
            rect("grdProcedures", form.procedures.grid),
            rect("cmdOK", form.cmdOK),
            rect("cmdCalculate", form.cmdCalculate),
            rect("expTasks", form.expTasks),
            rect("LinTask", form.linTask)};
}

} // namespace

TEST(RecipeDetailsLayout, ColumnWidthsShareTheGridWidthRoundedToEven)
{
    // The expected shares agree with (itemsWidth - 57) / 6 and the equipment widths with five
    // times equipmentWidth / 7, each quotient rounded first: 479 gives 70.33, so 70, and 68.43, so
    // 68 * 5 = 340. The last two rows are ties for the share: 60 gives 0.5 and 120 gives 10.5,
    // which go to the even 0 and 10.
    const struct
    {
        int itemsWidth;
        int equipmentWidth;
        int share;
        int equipment;
    } cases[] = {{479, 479, 70, 340},
                 {469, 469, 69, 335},
                 {60, 7, 0, 5},
                 {57 + 6 * 10 + 3, 3 * 7 + 7 / 2, 10, 15}};
    for (const auto& item : cases) {
        const auto widths =
            RecipeDetailsLayout::GridColumnWidths(item.itemsWidth, item.equipmentWidth);
        EXPECT_EQ(widths.type, item.share) << item.itemsWidth;
        EXPECT_EQ(widths.display, item.share);
        EXPECT_EQ(widths.item, 2 * item.share);
        EXPECT_EQ(widths.prep, item.share);
        EXPECT_EQ(widths.equipment, item.equipment) << item.equipmentWidth;
    }
    // Both ties go to the even neighbour; rounding halves up would turn 2.5 into 3.
    EXPECT_EQ(RecipeDetailsLayout::RoundHalfEven(2.5), 2);
    EXPECT_EQ(RecipeDetailsLayout::RoundHalfEven(3.5), 4);
}

TEST_F(RecipePanelTest, AtTheDesignSizeEverySectionFitsWithItsMargins)
{
    RecipeDetails* panel = makePanel();
    m_host.show();
    panel->show();
    // The resize follows show() because Qt holds back the resize event of a hidden widget until it
    // is shown, and the geometry is read straight afterwards.
    panel->resize(741, 595);
    const RecipeDetailsForm& form = panel->form();
    // The numbers interlock: the pane's 160 + 581 reaches the panel's right edge at 741, its 60 +
    // 504 ends at 564 where the OK button starts, and the grid's 5 + 479 leaves 10 before the
    // button column at 494.
    EXPECT_EQ(geometry(form),
              (QStringList{"txtName 276,36 455x21", "pbxItems 160,60 581x504",
                           "cmdRemoveCategory 494,4 77x21", "cboCategory 116,4 373x21",
                           "cmdAdd 494,4 77x21", "cmdEquipmentRemoveAll 494,172 77x21",
                           "grdItems 5,5 479x489", "grdProcedures 5,5 479x489",
                           "cmdOK 163,564 77x21", "cmdCalculate 247,564 153x21",
                           "expTasks 0,38 153x557", "LinTask 153,0 1x595"}));
    EXPECT_EQ(form.expTasks->LeftMargin(), 6);
    for (QWidget* pane : form.sectionPanes())
        EXPECT_EQ(pane->geometry(), QRect(160, 60, 581, 504)) << qPrintable(pane->objectName());
    vbalGrid* items = form.items.grid;
    EXPECT_EQ(items->ColumnWidth(QStringLiteral("Type")), 70);
    EXPECT_EQ(items->ColumnWidth(QStringLiteral("Display")), 70);
    EXPECT_EQ(items->ColumnWidth(QStringLiteral("Item")), 140);
    EXPECT_EQ(items->ColumnWidth(QStringLiteral("Prep")), 70);
    EXPECT_EQ(form.equipment.grid->ColumnWidth(QStringLiteral("Equipment")), 340);
}

TEST_F(RecipePanelTest, GrowingThePanelStretchesFieldsAndGridsAndMovesTheButtonColumns)
{
    RecipeDetails* panel = makePanel();
    m_host.show();
    panel->show();
    panel->resize(741, 595);
    const RecipeDetailsForm& form = panel->form();
    const QSize fixedShort = form.txtServes->size();
    const QSize picture = form.sbxPicture->size();
    const int rating = form.cboRating->width();
    // The lambda reads the live controls at each call, so the same list serves before and after
    // the resize; the index in a failure message below counts along it.
    const auto widths = [&form] {
        return QList<int>{form.txtName->width(),     form.pbxGeneral->width(),
                          form.cboCategory->width(), form.cboWine->width(),
                          form.txtNotes->width(),    form.txtAccompaniments->width(),
                          form.txtComments->width(), form.txtYield->width(),
                          form.items.grid->width(),  form.techniques.grid->width(),
                          form.cboTaste[4]->width(), form.line2->width()};
    };
    const QList<int> before = widths();
    const int buttonsBefore = form.cmdRemoveWine->x();

    // Both directions grow by 100, so a stretching control must gain exactly 100 and a moving one
    // must shift by exactly 100.
    panel->resize(841, 695);
    const QList<int> after = widths();
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i] - before[i], 100) << "control " << i;
    EXPECT_EQ(form.cmdRemoveWine->x() - buttonsBefore, 100);
    // The pane is now 681 wide; taking off 65 and the margin of 10 puts the button at 606.
    EXPECT_EQ(form.cmdSite->x(), 581 + 100 - 65 - 10);
    EXPECT_EQ(form.cmdOK->y(), 664);
    EXPECT_EQ(form.items.grid->height(), 589);
    EXPECT_EQ(form.pbxMeal->height(), 604);
    EXPECT_EQ(form.txtServes->size(), fixedShort);
    EXPECT_EQ(form.sbxPicture->size(), picture);
    EXPECT_EQ(form.cboRating->width(), rating);
}

TEST_F(RecipePanelTest, ANarrowPanelKeepsTheLastValidWidths)
{
    RecipeDetails* panel = makePanel();
    m_host.show();
    panel->show();
    panel->resize(741, 595);
    // The panel loses 461 in width. The name field would come to 455 - 461 = -6, so it keeps its
    // last width, while the pane still has 581 - 461 = 120 and follows.
    panel->resize(280, 595);
    EXPECT_EQ(panel->form().txtName->width(), 455);
    EXPECT_EQ(panel->form().pbxGeneral->width(), 120);
}

// On a short panel the general section scrolls instead of cutting off its pictures: its bar
// reaches the bottom of the glass picture and its fields end before the bar. With room enough
// the bar hides again and the controls stand at their design places.
TEST_F(RecipePanelTest, AShortPanelScrollsTheGeneralSectionInsteadOfCuttingItOff)
{
    RecipeDetails* panel = makePanel();
    m_host.show();
    panel->show();
    panel->resize(741, 595);
    const RecipeDetailsForm& form = panel->form();
    QScrollBar* bar = form.generalScroll->bar();
    // A widget counts as visible only when its ancestors are shown too, so this check means
    // something only after both show() calls above.
    EXPECT_FALSE(bar->isVisible());
    const int glassTop = form.imgGlass->y();

    panel->resize(741, 420);
    ASSERT_TRUE(bar->isVisible());
    // QRect::right() is x + width - 1, hence the - 1 for a bar flush with the pane's edge.
    EXPECT_EQ(bar->geometry().right(), form.pbxGeneral->width() - 1);
    EXPECT_LT(form.cmdRemoveCategory->geometry().right(), bar->x());
    EXPECT_LT(form.txtNotes->geometry().right(), bar->x());
    bar->setValue(bar->maximum());
    EXPECT_LE(form.imgGlass->geometry().bottom(), form.pbxGeneral->height() - 1);
    EXPECT_LT(form.cboCategory->y(), 0) << "the top moved up out of sight";
    // Keyboard focus reaches a widget only in the active window, so the window must be active
    // before setFocus() can make the pane scroll.
    m_host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_host));
    form.cboCategory->setFocus();
    EXPECT_EQ(form.cboCategory->y(), 4) << "the focused field comes into sight";

    // The pane was scrolled and its fields narrowed in between, so this also proves that neither
    // the offset nor the room for the bar is left behind.
    panel->resize(741, 595);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(form.imgGlass->y(), glassTop);
    EXPECT_EQ(form.cmdRemoveCategory->x(), 494);
}
