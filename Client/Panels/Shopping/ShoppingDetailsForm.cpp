/*
 * Builds the controls of the shopping list editor on three pages, one for the lines, one for the
 * recipes and one for the general fields, and fits them to a given width and height. The
 * constructor creates them once at their design positions and keeps each in a member, through
 * which the panel's code reads and fills them. The arrange step creates nothing: it moves and
 * stretches what is there, so it relies on all three build steps having run. Several of its sizes
 * are worked out from the positions set while building.
 */
#include "ShoppingDetailsForm.h"

#include <DesignedControls.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <TypeAheadCombo.h>
#include <basPanels.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using kvcmctl1::FlatButton;
using Panels::DesignedControls::place;

namespace {

using Frame = Panels::RecordForm;

constexpr int kShopTotalsHeight = 22;

// Stacks a page's buttons 28 pixels apart from 20 downwards: index 0 sits at 20 and index 3 at
// 104. The left edge of 480 is only a start value; arrange moves the column sideways and keeps the
// heights set here.
FlatButton* shopButton(QWidget* page, const char* name, int index, qint32 textId)
{
    return place<FlatButton>(
        page, name, QRect(480, 20 + index * 28, Frame::kButtonWidth, Frame::kButtonHeight), textId);
}

} // namespace

ShoppingDetailsForm::ShoppingDetailsForm(QWidget* panel)
    : RecordForm(panel, {4092, 8028, "Label2", 8023})
{
    buildIngredients(panel);
    buildRecipes(panel);
    buildGeneral(panel);
}

void ShoppingDetailsForm::buildIngredients(QWidget* panel)
{
    pbxIngredients = addPage(panel, "pbxIngredients", true);
    lnkView = place<kvcmctl1::Hyperlink>(pbxIngredients, "lnkView", QRect(0, 0, 470, 17));
    grdIngredients = place<vbalGrid>(pbxIngredients, "grdIngredients", QRect(0, 20, 470, 420));
    Panels::basPanels::ApplyLineGridLook(grdIngredients, kLineRowHeight);
    grdIngredients->setMultiSelect(true);
    // Rows are selected whole. The panel's removal of chosen rows depends on this, as it tests
    // only column 1 of each row.
    grdIngredients->setRowMode(true);
    grdIngredients->setBorderStyle(0); // the page frames the grid and its totals together
    // The strip starts 5 pixels below the grid: 20 + 420 + 5 = 445. arrange replaces these numbers
    // with ones worked out from the page's height.
    pbxTotals = place<QWidget>(pbxIngredients, "pbxTotals", QRect(0, 445, 470, kShopTotalsHeight));
    lblTotal = place<QLabel>(pbxTotals, "lblTotal", QRect(0, 3, 466, 15));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // font() gives read-only access, so a copy is changed and set back.
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    cmdAdd = shopButton(pbxIngredients, "cmdAdd", 0, 11022);
    cmdEdit = shopButton(pbxIngredients, "cmdEdit", 1, 11023);
    cmdRemove = shopButton(pbxIngredients, "cmdRemove", 2, 7011);
    cmdRemoveAll = shopButton(pbxIngredients, "cmdRemoveAll", 3, 1033);
    // These need a line to work on and the new grid has none, so they start disabled; Add stays
    // available.
    for (FlatButton* off : {cmdEdit, cmdRemove, cmdRemoveAll})
        off->setEnabledProperty(false);
}

void ShoppingDetailsForm::buildRecipes(QWidget* panel)
{
    pbxRecipes = addPage(panel, "pbxRecipes", false);
    grdRecipes = place<vbalGrid>(pbxRecipes, "grdRecipes", QRect(0, 20, 470, 450));
    Panels::basPanels::ApplyLineGridLook(grdRecipes, kLineRowHeight);
    grdRecipes->setBorderStyle(0); // the page draws its frame
    grdRecipes->setMultiSelect(true);
    grdRecipes->setRowMode(true);
    cmdRecipeAdd = shopButton(pbxRecipes, "cmdRecipeAdd", 0, 11022);
    cmdRecipeRemove = shopButton(pbxRecipes, "cmdRecipeRemove", 1, 7011);
    cmdRecipeRemoveAll = shopButton(pbxRecipes, "cmdRecipeRemoveAll", 2, 1033);
    for (FlatButton* off : {cmdRecipeRemove, cmdRecipeRemoveAll})
        off->setEnabledProperty(false);
}

void ShoppingDetailsForm::buildGeneral(QWidget* panel)
{
    pbxDetails = addPage(panel, "pbxDetails", false);
    QWidget* pane = pbxDetails;
    // The category takes row 0, and each further field sits at a multiple of kFieldRow. A new
    // field in between means renumbering the rows after it.
    const CategoryRow category = addCategoryRow(pane, 0);
    cboCategories = category.box;
    cmdRemoveCategory = category.remove;
    chkExclude = place<QCheckBox>(pane, "chkExclude", QRect(kFieldLeft, kFieldRow, 250, 17), 8172);
    lnkExclude = place<kvcmctl1::Hyperlink>(pane, "lnkExclude",
                                            QRect(kFieldLeft + 260, kFieldRow, 180, 17), 8183);
    chkSeparate =
        place<QCheckBox>(pane, "chkSeparate", QRect(kFieldLeft, 2 * kFieldRow, 440, 17), 8173);
    chkFavorite =
        place<QCheckBox>(pane, "chkFavorite", QRect(kFieldLeft, 3 * kFieldRow, 440, 17), 2513);
    caption(pane, "lblPrinting", 4 * kFieldRow, 8137);
    cboPrinting = place<QComboBox>(pane, "cboPrinting", QRect(kFieldLeft, 4 * kFieldRow, 250, 21));
    caption(pane, "lblTemplate", 5 * kFieldRow, 11081);
    txtTemplate = place<QLineEdit>(pane, "txtTemplate", QRect(kFieldLeft, 5 * kFieldRow, 360, 21));
    // The path can't be typed; it comes from the list or from the template chooser.
    txtTemplate->setReadOnly(true);
    // The limit holds for text set by code as well: anything beyond 255 characters is cut.
    txtTemplate->setMaxLength(255);
    cmdTemplate =
        place<FlatButton>(pane, "cmdTemplate", QRect(470, 5 * kFieldRow, 77, kButtonHeight), 30220);
    caption(pane, "lblNotes", 6 * kFieldRow, 15261);
    txtNotes = place<QPlainTextEdit>(pane, "txtNotes", QRect(kFieldLeft, 6 * kFieldRow, 442, 260));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The pages reach from the name down to Done and across to the right edge; the line buttons
// and the general page's buttons keep to the right edge, the grids and fields grow between.
void ShoppingDetailsForm::arrange(int width, int height)
{
    const QSize pane = arrangeFrame(width, height, {pbxIngredients, pbxRecipes, pbxDetails});
    const int paneWidth = pane.width();
    const int paneHeight = pane.height();

    const int buttonLeft = paneWidth - kButtonWidth - 10;
    for (FlatButton* button : {cmdAdd, cmdEdit, cmdRemove, cmdRemoveAll, cmdRecipeAdd,
                               cmdRecipeRemove, cmdRecipeRemoveAll})
        button->move(buttonLeft, button->y());
    const int gridWidth = qMax(100, buttonLeft - 10);
    lnkView->resize(gridWidth, lnkView->height());
    // Takes off the 20 pixels above the grid, the totals strip and a gap of 5. A page 500 high
    // gives 500 - 20 - 22 - 5 = 453; a very low page still gets 50.
    const int linesHeight = qMax(50, paneHeight - 20 - kShopTotalsHeight - 5);
    // One pixel in from the page's edge, for the frame the page draws round the grids.
    grdIngredients->setGeometry(1, 21, gridWidth - 1, linesHeight - 1);
    // Follows directly on the grid. With 453 from above it starts at 473 and ends at 495, 5 pixels
    // above the page's bottom.
    pbxTotals->setGeometry(1, 20 + linesHeight, gridWidth - 1, kShopTotalsHeight);
    // Leaves 20 pixels free at the strip's right end, so the right-aligned total doesn't touch the
    // edge.
    lblTotal->setGeometry(0, 3, gridWidth - 21, 15);
    // The 26 is the top offset of 21 plus 5 pixels left free at the bottom.
    grdRecipes->setGeometry(1, 21, gridWidth - 1, qMax(50, paneHeight - 26));

    const int rightButtonLeft = paneWidth - cmdRemoveCategory->width() - 10;
    cmdRemoveCategory->move(rightButtonLeft, cmdRemoveCategory->y());
    cmdTemplate->move(rightButtonLeft, cmdTemplate->y());
    // Both boxes get this width, although it is measured from the category box alone, so the two
    // must start at the same left edge. It ends 5 pixels before the buttons.
    const int boxWidth = qMax(100, rightButtonLeft - 5 - cboCategories->x());
    cboCategories->resize(boxWidth, cboCategories->height());
    txtTemplate->resize(boxWidth, txtTemplate->height());
    const int fieldWidth = qMax(100, paneWidth - kFieldLeft - 10);
    // The notes take the height left below their own top edge, less 5 pixels, but at least 50.
    txtNotes->setGeometry(txtNotes->x(), txtNotes->y(), fieldWidth,
                          qMax(50, paneHeight - txtNotes->y() - 5));
}
