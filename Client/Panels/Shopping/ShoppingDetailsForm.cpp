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

constexpr int kShopPaneLeft = 163;
constexpr int kShopPaneTop = 72;
constexpr int kShopCaptionWidth = 100;
constexpr int kShopFieldX = 105;
constexpr int kShopButtonWidth = 90;
constexpr int kShopButtonHeight = 21;
constexpr int kShopRowHeight = 17;
constexpr int kShopFieldRow = 28;
constexpr int kShopTotalsHeight = 22;

QLabel* shopCaption(QWidget* parent, const char* name, int row, qint32 textId)
{
    return place<QLabel>(parent, name, QRect(0, row + 4, kShopCaptionWidth, 15), textId);
}

FlatButton* shopButton(QWidget* page, const char* name, int index, qint32 textId)
{
    return place<FlatButton>(
        page, name, QRect(480, 20 + index * 28, kShopButtonWidth, kShopButtonHeight), textId);
}

} // namespace

ShoppingDetailsForm::ShoppingDetailsForm(QWidget* panel)
    : chrome(Panels::DetailsChrome::build(panel, 4092, 8028, 555, 595)),
      lblName(place<QLabel>(panel, "Label2", QRect(kShopPaneLeft, 46, 95, 15), 8023)),
      txtName(place<QLineEdit>(panel, "txtName", QRect(kShopPaneLeft + kShopFieldX, 42, 460, 21))),
      cmdOK(place<FlatButton>(panel, "cmdOK", QRect(650, 564, 77, kShopButtonHeight), 9217))
{
    txtName->setMaxLength(100);
    buildIngredients(panel);
    buildRecipes(panel);
    buildGeneral(panel);
}

void ShoppingDetailsForm::buildIngredients(QWidget* panel)
{
    pbxIngredients =
        place<QWidget>(panel, "pbxIngredients", QRect(kShopPaneLeft, kShopPaneTop, 570, 480));
    lnkView = place<kvcmctl1::Hyperlink>(pbxIngredients, "lnkView", QRect(0, 0, 470, 17));
    grdIngredients = place<vbalGrid>(pbxIngredients, "grdIngredients", QRect(0, 20, 470, 420));
    Panels::basPanels::ApplyLineGridLook(grdIngredients, kShopRowHeight);
    grdIngredients->setMultiSelect(true);
    grdIngredients->setRowMode(true);
    grdIngredients->setBorderStyle(0); // the page frames the grid and its totals together
    pbxTotals = place<QWidget>(pbxIngredients, "pbxTotals", QRect(0, 445, 470, kShopTotalsHeight));
    lblTotal = place<QLabel>(pbxTotals, "lblTotal", QRect(0, 3, 466, 15));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    cmdAdd = shopButton(pbxIngredients, "cmdAdd", 0, 11022);
    cmdEdit = shopButton(pbxIngredients, "cmdEdit", 1, 11023);
    cmdRemove = shopButton(pbxIngredients, "cmdRemove", 2, 7011);
    cmdRemoveAll = shopButton(pbxIngredients, "cmdRemoveAll", 3, 1033);
    for (FlatButton* off : {cmdEdit, cmdRemove, cmdRemoveAll})
        off->setEnabledProperty(false);
}

void ShoppingDetailsForm::buildRecipes(QWidget* panel)
{
    pbxRecipes = place<QWidget>(panel, "pbxRecipes", QRect(kShopPaneLeft, kShopPaneTop, 570, 480));
    pbxRecipes->hide();
    grdRecipes = place<vbalGrid>(pbxRecipes, "grdRecipes", QRect(0, 20, 470, 450));
    Panels::basPanels::ApplyLineGridLook(grdRecipes, kShopRowHeight);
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
    pbxDetails = place<QWidget>(panel, "pbxDetails", QRect(kShopPaneLeft, kShopPaneTop, 570, 480));
    pbxDetails->hide();
    QWidget* pane = pbxDetails;
    shopCaption(pane, "lblCategory", 0, 2035);
    cboCategories = place<TypeAheadCombo>(pane, "cboCategories", QRect(kShopFieldX, 0, 360, 21));
    cmdRemoveCategory =
        place<FlatButton>(pane, "cmdRemoveCategory", QRect(470, 0, 77, kShopButtonHeight), 7011);
    cmdRemoveCategory->setEnabledProperty(false);
    chkExclude =
        place<QCheckBox>(pane, "chkExclude", QRect(kShopFieldX, kShopFieldRow, 250, 17), 8172);
    lnkExclude = place<kvcmctl1::Hyperlink>(pane, "lnkExclude",
                                            QRect(kShopFieldX + 260, kShopFieldRow, 180, 17), 8183);
    chkSeparate =
        place<QCheckBox>(pane, "chkSeparate", QRect(kShopFieldX, 2 * kShopFieldRow, 440, 17), 8173);
    chkFavorite =
        place<QCheckBox>(pane, "chkFavorite", QRect(kShopFieldX, 3 * kShopFieldRow, 440, 17), 2513);
    shopCaption(pane, "lblPrinting", 4 * kShopFieldRow, 8137);
    cboPrinting =
        place<QComboBox>(pane, "cboPrinting", QRect(kShopFieldX, 4 * kShopFieldRow, 250, 21));
    shopCaption(pane, "lblTemplate", 5 * kShopFieldRow, 11081);
    txtTemplate =
        place<QLineEdit>(pane, "txtTemplate", QRect(kShopFieldX, 5 * kShopFieldRow, 360, 21));
    txtTemplate->setReadOnly(true);
    txtTemplate->setMaxLength(255);
    cmdTemplate = place<FlatButton>(pane, "cmdTemplate",
                                    QRect(470, 5 * kShopFieldRow, 77, kShopButtonHeight), 30220);
    shopCaption(pane, "lblNotes", 6 * kShopFieldRow, 15261);
    txtNotes =
        place<QPlainTextEdit>(pane, "txtNotes", QRect(kShopFieldX, 6 * kShopFieldRow, 442, 260));
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The pages reach from the name down to Done and across to the right edge; the line buttons
// and the general page's buttons keep to the right edge, the grids and fields grow between.
void ShoppingDetailsForm::arrange(int width, int height)
{
    const int divider = chrome.expTasks->width() + 3;
    chrome.linTask->setGeometry(divider, 0, 1, height);
    chrome.neoTitle->resize(divider, chrome.neoTitle->height());
    chrome.expTasks->resize(chrome.expTasks->width(), qMax(0, height - chrome.expTasks->y()));
    cmdOK->move(width - cmdOK->width() - 10, height - cmdOK->height() - 10);
    const int paneWidth = qMax(300, width - pbxIngredients->x() - 10);
    const int paneHeight = qMax(100, cmdOK->y() - pbxIngredients->y() - 10);
    for (QWidget* pane : {pbxIngredients, pbxRecipes, pbxDetails})
        pane->setGeometry(pane->x(), pane->y(), paneWidth, paneHeight);
    txtName->resize(qMax(100, width - txtName->x() - 10), txtName->height());

    const int buttonLeft = paneWidth - kShopButtonWidth - 10;
    for (FlatButton* button : {cmdAdd, cmdEdit, cmdRemove, cmdRemoveAll, cmdRecipeAdd,
                               cmdRecipeRemove, cmdRecipeRemoveAll})
        button->move(buttonLeft, button->y());
    const int gridWidth = qMax(100, buttonLeft - 10);
    lnkView->resize(gridWidth, lnkView->height());
    const int linesHeight = qMax(50, paneHeight - 20 - kShopTotalsHeight - 5);
    // One pixel in from the page's edge, for the frame the page draws round the grids.
    grdIngredients->setGeometry(1, 21, gridWidth - 1, linesHeight - 1);
    pbxTotals->setGeometry(1, 20 + linesHeight, gridWidth - 1, kShopTotalsHeight);
    lblTotal->setGeometry(0, 3, gridWidth - 21, 15);
    grdRecipes->setGeometry(1, 21, gridWidth - 1, qMax(50, paneHeight - 26));

    const int rightButtonLeft = paneWidth - cmdRemoveCategory->width() - 10;
    cmdRemoveCategory->move(rightButtonLeft, cmdRemoveCategory->y());
    cmdTemplate->move(rightButtonLeft, cmdTemplate->y());
    const int boxWidth = qMax(100, rightButtonLeft - 5 - cboCategories->x());
    cboCategories->resize(boxWidth, cboCategories->height());
    txtTemplate->resize(boxWidth, txtTemplate->height());
    const int fieldWidth = qMax(100, paneWidth - kShopFieldX - 10);
    txtNotes->setGeometry(txtNotes->x(), txtNotes->y(), fieldWidth,
                          qMax(50, paneHeight - txtNotes->y() - 5));
}
