#include "DetailsChrome.h"

#include "DesignedControls.h"

#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <vbalExplorerBarCtl.h>

#include <QFont>
#include <QFrame>
#include <QLabel>

namespace Panels {

using DesignedControls::place;

namespace {

constexpr qint32 kChromeTaskColour = 11886889;
constexpr qint32 kChromeCommonTasks = 4327;
constexpr qint32 kChromeOtherPlaces = 4328;

void addTaskPaneItems(ExplorerBar* bar, Resource::Helper* helper,
                      std::initializer_list<DetailsChrome::TaskPaneItem> items)
{
    for (const DetailsChrome::TaskPaneItem& item : items) {
        ExplorerBarItem* added =
            bar->Items()->Add(QLatin1String(item.key), helper->Translate(item.text), -1, QString(),
                              ExplorerBarItem::Link, kChromeTaskColour, true);
        if (item.tag)
            added->setTag(QLatin1String(item.tag));
    }
}

} // namespace

DetailsChrome DetailsChrome::build(QWidget* panel, qint32 titleText, qint32 linkText,
                                   int taskPaneHeight, int dividerHeight)
{
    DetailsChrome chrome;
    chrome.neoTitle = place<Neobar>(panel, "neoTitle", QRect(0, 0, 156, 38));
    chrome.neoTitle->setDrawBorderRectangle(false);
    chrome.lblNeoTitle =
        place<QLabel>(chrome.neoTitle, "lblNeoTitle", QRect(40, 12, 113, 17), titleText);
    QFont bold = chrome.lblNeoTitle->font();
    bold.setBold(true);
    chrome.lblNeoTitle->setFont(bold);
    chrome.lblNeoTitle->setAttribute(Qt::WA_TranslucentBackground);
    chrome.expTasks =
        place<vbalExplorerBarCtl>(panel, "expTasks", QRect(0, 40, 153, taskPaneHeight));
    chrome.expTasks->setLeftMargin(6);
    chrome.linTask = DesignedControls::rule(panel, "LinTask", QRect(156, 0, 1, dividerHeight));
    chrome.lnkTitle =
        place<kvcmctl1::Hyperlink>(panel, "lnkTitle", QRect(163, 4, 99, 25), linkText);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(15.75);
    chrome.lnkTitle->setFontProperty(titleFont);
    chrome.lnkTitle->setShowButton(true);
    chrome.lnkTitle->setShowSeparator(true);
    return chrome;
}

QRect DetailsChrome::arrange(const QWidget* panel, int gap) const
{
    const int taskWidth = expTasks->width();
    const int height = panel->height();
    neoTitle->resize(taskWidth, neoTitle->height());
    linTask->move(taskWidth, 0);
    linTask->resize(linTask->width(), height);
    expTasks->move(expTasks->x(), neoTitle->height());
    expTasks->resize(taskWidth, qMax(0, height - neoTitle->height()));
    const int left = taskWidth + linTask->width() + gap;
    const int top = lnkTitle->y() + lnkTitle->height() + gap;
    return QRect(left, top, qMax(0, panel->width() - left - gap), qMax(0, height - top - gap));
}

void DetailsChrome::fillTaskPane(Resource::Helper* helper,
                                 std::initializer_list<TaskPaneItem> common,
                                 std::initializer_list<TaskPaneItem> other) const
{
    expTasks->setRedraw(false);
    expTasks->Bars()->Clear();
    ExplorerBar* commonBar =
        expTasks->Bars()->Add(QStringLiteral("barCommon"), helper->Translate(kChromeCommonTasks));
    addTaskPaneItems(commonBar, helper, common);
    ExplorerBar* otherBar = expTasks->Bars()->Add(commonBar, QStringLiteral("barOther"),
                                                  helper->Translate(kChromeOtherPlaces));
    addTaskPaneItems(otherBar, helper, other);
    expTasks->setRedraw(true);
}

ExplorerBarItem* DetailsChrome::taskItem(const char* bar, const char* key) const
{
    ExplorerBar* found = expTasks->Bars()->Item(QLatin1String(bar));
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

} // namespace Panels
