/*
 * Builds the controls of a cooking form on a given panel and lays them out again for a given size.
 * The constructor takes over the title and task controls from the chrome, creates the rest at
 * fixed places and leaves both grids hidden. Afterwards arrange reads the current geometry and the
 * tick box and decides which grids show. Nothing here listens for changes, so arrange has to run
 * again after a resize or a tick.
 */
#include "RecipeCookForm.h"

#include "DesignedControls.h"
#include "DetailsChrome.h"

#include <DayView.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStyle>

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kCookFormTitleColour = 9916710;
constexpr qint32 kCookFormViewLinkColour = 11886889;
// The value lies above the largest qint32, so the cast turns it into the negative number with the
// same bits.
constexpr qint32 kCookFormWindowColour = qint32(0x80000005);

void setCookWidth(QWidget* widget, int width)
{
    if (width >= 0)
        widget->resize(width, widget->height());
}

void setCookHeight(QWidget* widget, int height)
{
    if (height >= 0)
        widget->resize(widget->width(), height);
}

void setUpCookGrid(vbalGrid* grid)
{
    grid->setRowMode(true);
    grid->setMultiSelect(false);
    grid->setGridLines(true);
    grid->setHeaderButtons(false);
    grid->setDefaultRowHeight(17);
    grid->hide();
}

} // namespace

RecipeCookForm::RecipeCookForm(QWidget* panel, const Panels::DetailsChrome& chrome)
{
    neoTitle = chrome.neoTitle;
    lblNeoTitle = chrome.lblNeoTitle;
    expTasks = chrome.expTasks;
    linTask = chrome.linTask;
    lnkTitle = chrome.lnkTitle;
    lnkTitle->resize(300, lnkTitle->height());
    lnkTitle->setShowButton(false);
    lnkTitle->setShowSeparator(false);
    lnkTitle->setLinkColor(kCookFormTitleColour);
    lnkTitle->setForeColor(kCookFormTitleColour);

    lnkView = place<kvcmctl1::Hyperlink>(panel, "lnkView", QRect(164, 32, 300, 13));
    lnkView->setShowButton(true);
    lnkView->setShowSeparator(true);
    lnkView->setLinkColor(kCookFormViewLinkColour);
    chkProcedures = place<QCheckBox>(panel, "chkProcedures", QRect(498, 30, 211, 17), 7579);

    dvwPlan = place<DayView>(panel, "dvwPlan", QRect(163, 52, 547, 312));
    dvwPlan->setShowEvents(false);
    dvwPlan->setShowGroupTitle(true);
    dvwPlan->setDayBackColor(kCookFormWindowColour);
    dvwPlan->setDisabledColor(kCookFormWindowColour);
    linSep1 = Panels::DesignedControls::rule(panel, "linSep1", QRect(163, 363, 547, 1));

    grdProcedures = place<vbalGrid>(panel, "grdProcedures", QRect(164, 364, 358, 195));
    grdTechniques = place<vbalGrid>(panel, "grdTechniques", QRect(524, 364, 185, 195));
    setUpCookGrid(grdProcedures);
    setUpCookGrid(grdTechniques);
    cmdOK = place<kvcmctl1::FlatButton>(panel, "cmdOK", QRect(163, 568, 77, 21), 9217);

    imgList16 = new vbalImageList(panel);
    imgList16->setObjectName(QStringLiteral("imgList16"));
    imgList16->setImageWidth(16);
    imgList16->setImageHeight(16);
    // The one picture: the reminder mark of a block.
    imgList16->AddFromHandle(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
}

void RecipeCookForm::arrange(int width, int height, bool withTechniques)
{
    // A panel 710 wide gives 710 - 163 - 10 = 537. The tick box's right edge, the rule and,
    // without techniques, the procedures grid are derived from this width, so it is set first.
    setCookWidth(dvwPlan, width - dvwPlan->x() - 10);
    setCookWidth(chkProcedures, chkProcedures->sizeHint().width());
    chkProcedures->move(dvwPlan->x() + dvwPlan->width() - chkProcedures->width(),
                        chkProcedures->y());
    setCookWidth(linSep1, dvwPlan->width());
    if (withTechniques) {
        // With the techniques grid at 524 and this one at 164 the width is 359, which leaves a gap
        // of one pixel.
        setCookWidth(grdProcedures, grdTechniques->x() - grdProcedures->x() - 1);
        setCookWidth(grdTechniques, width - grdTechniques->x() - 11);
    } else {
        setCookWidth(grdProcedures, dvwPlan->width() - 2);
    }
    // The button moves before any height is worked out, because the grids and the day view end
    // above it. At a height of 599 it stands at 599 - 21 - 10 = 568.
    cmdOK->move(cmdOK->x(), height - cmdOK->height() - 10);
    setCookHeight(grdProcedures, cmdOK->y() - grdProcedures->y() - 10);
    setCookHeight(grdTechniques, cmdOK->y() - grdTechniques->y() - 10);
    const bool shown = chkProcedures->isChecked();
    // Ticked, the day view ends where the grids begin: 364 - 52 = 312. Unticked, it reaches to 9
    // pixels above the button: 568 - 52 - 9 = 507.
    setCookHeight(dvwPlan,
                  shown ? grdProcedures->y() - dvwPlan->y() : cmdOK->y() - dvwPlan->y() - 9);
    grdProcedures->setVisible(shown);
    grdTechniques->setVisible(shown && withTechniques);
    linSep1->setVisible(shown);
}
