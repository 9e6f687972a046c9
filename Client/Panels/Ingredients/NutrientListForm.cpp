/*
 * Creates the child controls of a nutrient panel at fixed design coordinates and lays them out
 * again for the size the panel really has. The constructor leaves pointers to the controls in
 * public members; arrange can then run whenever the size or the compact state changes. It reads
 * positions back from the controls themselves, so its steps depend on one another: widths come
 * first, then the buttons at the bottom, then the grid between link and buttons, and last the
 * header and totals strips, which copy the grid's place.
 */
#include "NutrientListForm.h"

#include "DesignedControls.h"
#include "DetailsChrome.h"

#include <EmptyGrid.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using kvcmctl1::FlatButton;
using kvcmctl1::Hyperlink;
using Panels::DesignedControls::place;

namespace {

constexpr int kFormDesignHeight = 470;
constexpr int kStripHeight = 18;
// The view link's designed height; the link itself may take the height of its font.
constexpr int kViewLinkHeight = 13;
constexpr qint32 kTitleColour = 9916710;
constexpr qint32 kViewLinkColour = 16744576;
constexpr int kEditMaxLength = 10;
constexpr int kCancelArrowDown = 3;

// Half to even, as the layout's whole numbers are taken.
int wholeNumber(double value)
{
    // nearbyint follows the current rounding mode, which by default takes halves to the even
    // neighbour: 16.5 gives 16 and 17.5 gives 18.
    return static_cast<int>(std::nearbyint(value));
}

void setWidth(QWidget* widget, int width)
{
    // A negative width keeps the old one, so a panel too narrow for its contents does not collapse
    // the control.
    if (width >= 0)
        widget->resize(width, widget->height());
}

QWidget* strip(QWidget* panel, const char* name, const QRect& geometry)
{
    auto* box = place<QWidget>(panel, name, geometry);
    // A plain child widget does not paint its palette's background unless auto fill is on; without
    // this the grey set below would not show.
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    box->setPalette(colours);
    return box;
}

QFont arial(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace

NutrientListForm::NutrientListForm(QWidget* panel)
{
    const Panels::DetailsChrome chrome =
        Panels::DetailsChrome::build(panel, 7271, 2814, 437, kFormDesignHeight + 6);
    // The chrome's controls are kept beside the panel's own because arrange moves and sizes them
    // too.
    neoTitle = chrome.neoTitle;
    lblNeoTitle = chrome.lblNeoTitle;
    expTasks = chrome.expTasks;
    linTask = chrome.linTask;
    lnkTitle = chrome.lnkTitle;
    lnkTitle->setShowButton(false);
    lnkTitle->setShowSeparator(false);
    lnkTitle->setLinkColor(kTitleColour);
    lnkTitle->setForeColor(kTitleColour);

    pbxNutrients = place<QWidget>(panel, "pbxNutrients", QRect(160, 32, 469, 53));
    lblLink = place<QLabel>(pbxNutrients, "Label1", QRect(3, 4, 141, 17), 2522);
    txtLink = place<QLineEdit>(pbxNutrients, "txtLink", QRect(148, 0, 161, 21));
    cmdLink = place<FlatButton>(pbxNutrients, "cmdLink", QRect(320, 0, 65, 21), 3089);
    cmdLink->setEnabledProperty(false);
    cmdLinkRemove = place<FlatButton>(pbxNutrients, "cmdLinkRemove", QRect(392, 0, 65, 21), 7011);
    cmdLinkRemove->setArrowDirection(kCancelArrowDown);
    lblServing = place<QLabel>(pbxNutrients, "Label7", QRect(3, 32, 141, 17), 9166);
    txtServingQuantity =
        place<QLineEdit>(pbxNutrients, "txtServingQuantity", QRect(148, 28, 77, 21));
    cboServingUnit = place<QComboBox>(pbxNutrients, "cboServingUnit", QRect(232, 28, 77, 21));

    lnkView = place<Hyperlink>(panel, "lnkView", QRect(163, 92, 145, 13));
    lnkView->setShowButton(true);
    lnkView->setShowSeparator(true);
    lnkView->setLinkColor(kViewLinkColour);

    pbxHeader = strip(panel, "pbxHeader", QRect(163, 108, 417, kStripHeight));
    // The same text ids, in the same order, as the Name, Unit, Value and DV columns of the grid,
    // whose own header is switched off.
    const qint32 headerTexts[4] = {2523, 12065, 30197, 2525};
    for (int i = 0; i < 4; ++i) {
        // All four share one object name, so they are told apart by their index. The x places 4,
        // 104, 204 and 304 hold until arrange lines them up with the columns.
        lblHeader[i] =
            place<QLabel>(pbxHeader, "lblHeader", QRect(4 + i * 100, 2, 90, 14), headerTexts[i]);
        lblHeader[i]->setFont(arial(false));
    }
    lblHeader[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linHeader =
        Panels::DesignedControls::rule(pbxHeader, "linHeader", QRect(0, kStripHeight - 1, 417, 1));

    grdList = place<vbalGrid>(panel, "grdList", QRect(164, 124, 413, 289));
    pnlEmptyGrid = place<EmptyGrid>(grdList, "pnlEmptyGrid", QRect(104, 8, 217, 45));
    pnlEmptyGrid->hide();
    // The editor is placed on the panel and not on the grid, so whoever positions it over a cell
    // must add the grid's own x and y.
    txtEdit = place<QLineEdit>(panel, "txtEdit", QRect(456, 136, 113, 19));
    txtEdit->setMaxLength(kEditMaxLength);
    txtEdit->hide();

    pbxTotals = strip(panel, "pbxTotals", QRect(163, 416, 417, kStripHeight));
    // The loop variable is a reference to the array's pointer, so the assignment fills lblTotal.
    // All four start at x 0 and are spread out by arrange.
    for (QLabel*& total : lblTotal) {
        total = place<QLabel>(pbxTotals, "lblTotal", QRect(0, 2, 104, 14));
        total->setAlignment(Qt::AlignCenter);
        total->setFont(arial(true));
    }
    linTotals = Panels::DesignedControls::rule(pbxTotals, "linTotals", QRect(0, 0, 417, 1));

    cmdOK = place<FlatButton>(panel, "cmdOK", QRect(163, 440, 77, 21), 9217);
    cmdCalculate = place<FlatButton>(panel, "cmdCalculate", QRect(247, 440, 153, 21), 9237);
    cmdClearAll = place<FlatButton>(panel, "cmdClearAll", QRect(407, 440, 77, 21), 7406);
}

void NutrientListForm::arrange(int width, int height, bool compact)
{
    // The task bar's width and the grid's x are inputs that arrange never changes, so repeated
    // calls do not drift.
    const int taskWidth = expTasks->width();
    linTask->move(taskWidth, linTask->y());
    setWidth(neoTitle, taskWidth);
    // The grid's right margin is 1.66 times its gap to the separator.
    const int margin = wholeNumber((grdList->x() - taskWidth) * 1.66);
    // The margin also covers the gap on the left: a gap of 10 gives 16.6, taken as 17, which
    // leaves 7 pixels free at the right edge.
    setWidth(grdList, width - taskWidth - margin);
    pnlEmptyGrid->move((grdList->width() - pnlEmptyGrid->width()) / 2, pnlEmptyGrid->y());

    pbxNutrients->setVisible(!compact);
    if (!compact) {
        setWidth(pbxNutrients, width - pbxNutrients->x());
        // Placed from right to left, each control from the one before. At the design width of 469
        // the remove button lands at 394, the link button at 319, and the text box gets 161.
        cmdLinkRemove->move(pbxNutrients->width() - cmdLinkRemove->width() - 10, 0);
        cmdLink->move(cmdLinkRemove->x() - cmdLink->width() - 10, 0);
        setWidth(txtLink, cmdLink->x() - txtLink->x() - 10);
    }

    grdList->setRedraw(false);
    if (grdList->ColumnCount() > 0) {
        const int gridWidth = grdList->width();
        const int unitWidth = grdList->ColumnWidth(QStringLiteral("Unit"));
        // For a grid 400 wide with a Unit column of 60, Name gets 140 and Value 80. qMax keeps
        // Name from going negative when the grid is narrower than twice the Unit column.
        grdList->setColumnWidth(QStringLiteral("Name"),
                                qMax(0, wholeNumber(gridWidth / 2.0 - unitWidth)));
        grdList->setColumnWidth(QStringLiteral("Value"), wholeNumber(gridWidth / 5.0));
        grdList->LayoutColumns();
    }
    grdList->setRedraw(true);

    linTask->resize(linTask->width(), height);
    expTasks->move(expTasks->x(), neoTitle->height());
    expTasks->resize(expTasks->width(), qMax(0, height - neoTitle->height()));

    // The buttons must be placed before the grid's height is worked out, since that height is
    // measured up from cmdOK.
    cmdOK->move(cmdOK->x(), height - cmdOK->height() - 10);
    cmdCalculate->move(cmdCalculate->x(), cmdOK->y());
    cmdClearAll->move(cmdClearAll->x(), cmdOK->y());

    lnkView->move(lnkView->x(),
                  compact ? pbxNutrients->y() : pbxNutrients->y() + pbxNutrients->height() + 5);
    // Uses the designed link height, not the real one, so a larger font does not push the grid
    // down. With the strip shown the link is at 90 and the header at 108; in the compact layout
    // they are at 32 and 50.
    pbxHeader->move(pbxHeader->x(), lnkView->y() + kViewLinkHeight + 5);
    const int gridTop = pbxHeader->y() + pbxHeader->height();
    grdList->move(grdList->x(), gridTop);
    // Leaves room for the totals strip and 10 pixels above the buttons. For a height of 470, cmdOK
    // is at 439 and the grid gets 439 - 18 - 126 - 10 = 285.
    const int gridHeight = cmdOK->y() - pbxTotals->height() - gridTop - 10;
    if (gridHeight >= 0)
        grdList->resize(grdList->width(), gridHeight);

    pbxHeader->setGeometry(grdList->x(), pbxHeader->y(), grdList->width(), pbxHeader->height());
    linHeader->setGeometry(0, pbxHeader->height() - 1, pbxHeader->width(), 1);
    if (grdList->ColumnCount() > 0) {
        const int nameWidth = grdList->ColumnWidth(QStringLiteral("Name"));
        const int unitWidth = grdList->ColumnWidth(QStringLiteral("Unit"));
        const int valueWidth = grdList->ColumnWidth(QStringLiteral("Value"));
        const int dvWidth = grdList->ColumnWidth(QStringLiteral("DV"));
        // Each caption starts from the previous one, so the order matters. Widths of 140, 60 and
        // 80 put the captions at 152, 222 and 302.
        lblHeader[1]->setGeometry(nameWidth + 12, 2, unitWidth, lblHeader[1]->height());
        lblHeader[2]->setGeometry(lblHeader[1]->x() + unitWidth + 10, 2, valueWidth,
                                  lblHeader[2]->height());
        lblHeader[3]->setGeometry(lblHeader[2]->x() + valueWidth, 2, dvWidth,
                                  lblHeader[3]->height());
    }

    pbxTotals->setGeometry(grdList->x(), grdList->y() + grdList->height(), grdList->width(),
                           pbxTotals->height());
    linTotals->setGeometry(0, 0, pbxTotals->width(), 1);
    // Whole division drops the remainder: 417 gives quarters of 104, with one pixel unused at the
    // right.
    const int quarter = pbxTotals->width() / 4;
    for (int i = 0; i < 4; ++i)
        lblTotal[i]->setGeometry(i * quarter, 2, quarter, lblTotal[i]->height());
}
