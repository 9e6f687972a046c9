/*
 * Places the controls round a record editor's pages and fits them to the panel. The constructor
 * sets them at the design's positions and keeps the four design values that `arrangeFrame` needs
 * later; the static helpers put captions, pages and the category row in place. `arrangeFrame`
 * works from the controls' current positions and sizes, so it can run again for every new panel
 * size.
 */
#include "RecordForm.h"

#include "DesignedControls.h"
#include "TypeAheadCombo.h"

#include <FlatButton.h>
#include <Neobar.h>
#include <vbalExplorerBarCtl.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace Panels {

using DesignedControls::place;

namespace {

constexpr qint32 kRecordFormDoneText = 9217;
constexpr qint32 kRecordFormCategoryText = 2035;
constexpr qint32 kRecordFormRemoveText = 7011;
constexpr int kRecordNameLength = 100;
constexpr int kRecordFormMargin = 10;

} // namespace

RecordForm::RecordForm(QWidget* panel, const Design& design)
    : chrome(DetailsChrome::build(panel, design.titleText, design.linkText, design.taskPaneHeight,
                                  design.dividerHeight)),
      nameCaption(place<QLabel>(panel, design.captionName, design.caption, design.captionText)),
      txtName(place<QLineEdit>(panel, "txtName", design.name)),
      cmdOK(place<kvcmctl1::FlatButton>(panel, "cmdOK", design.done, kRecordFormDoneText)),
      m_doneStaysLeft(design.doneStaysLeft), m_leastPage(design.leastPage),
      m_rightGap(design.rightGap), m_gapAboveDone(design.gapAboveDone)
{
    txtName->setMaxLength(kRecordNameLength);
}

QLabel* RecordForm::caption(QWidget* page, const char* name, int top, qint32 textId)
{
    // Four pixels centre the caption roughly on its field: beside a 21-pixel field at 28 (to 49)
    // the caption runs from 32 to 47.
    return place<QLabel>(page, name, QRect(0, top + 4, kCaptionWidth, 15), textId);
}

QWidget* RecordForm::addPage(QWidget* panel, const char* name, bool shown)
{
    // The size is only a start value: `arrangeFrame` replaces it for each page it is given and
    // keeps the position.
    auto* page = place<QWidget>(panel, name, QRect(kPageLeft, kPageTop, 570, 480));
    if (!shown)
        page->hide();
    return page;
}

RecordForm::CategoryRow RecordForm::addCategoryRow(QWidget* page, int top)
{
    caption(page, "lblCategory", top, kRecordFormCategoryText);
    CategoryRow row{place<TypeAheadCombo>(page, "cboCategories", QRect(kFieldLeft, top, 360, 21)),
                    place<kvcmctl1::FlatButton>(page, "cmdRemoveCategory",
                                                QRect(470, top, 77, kButtonHeight),
                                                kRecordFormRemoveText)};
    row.remove->setEnabledProperty(false);
    return row;
}

// The divider stands a few pixels right of the task pane, and the title bar reaches it.
QSize RecordForm::arrangeFrame(int width, int height, std::initializer_list<QWidget*> pages) const
{
    const int divider = chrome.expTasks->width() + 3;
    chrome.linTask->setGeometry(divider, 0, 1, height);
    chrome.neoTitle->resize(divider, chrome.neoTitle->height());
    chrome.expTasks->resize(chrome.expTasks->width(), qMax(0, height - chrome.expTasks->y()));
    const int doneLeft = m_doneStaysLeft ? cmdOK->x() : width - cmdOK->width() - kRecordFormMargin;
    // Done moves before the pages are measured, because their height ends at its new top. A 77 by
    // 21 button in a panel of 737 by 595 lands at 650, 564.
    cmdOK->move(doneLeft, height - cmdOK->height() - kRecordFormMargin);
    // `pages` must hold at least one page. The first one's position sets the size for all: at 163,
    // 72 with Done at 650, 564 and both gaps 10, a panel 737 wide gives 564 by 482.
    const QWidget* first = *pages.begin();
    const QSize page(qMax(m_leastPage.width(), width - first->x() - m_rightGap),
                     qMax(m_leastPage.height(), cmdOK->y() - first->y() - m_gapAboveDone));
    for (QWidget* each : pages)
        each->setGeometry(each->x(), each->y(), page.width(), page.height());
    txtName->resize(qMax(100, width - txtName->x() - kRecordFormMargin), txtName->height());
    return page;
}

} // namespace Panels
