/*
 * Provides the common behaviour of the preview panels. The constructor sets up the frame,
 * createContent fills the task pane and loads the host's menu, and keepObjectAndPrevious takes in
 * the object shown and the panel to return to. From then on a task click opens a popup, goes to
 * taskChosen or goes back, while a menu button with a print target sends PrintTo to the object.
 * The object is held by a QPointer, so it may be destroyed elsewhere at any time.
 */
#include "PreviewPanel.h"

#include "LibraryContext.h"
#include "basMenu.h"
#include "basReports.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>

#include <QHash>
#include <QKeyEvent>

namespace {

constexpr int kPreviewPanelDesignWidth = 714;
constexpr int kPreviewPanelDesignHeight = 470;
constexpr qint32 kPreviewPanelTitleText = 15031;
constexpr qint32 kPreviewPanelDoneColour = 11886889;
constexpr int kPreviewPanelPopupDrop = 18;

// Where each print and send button of the previews' menus prints the object shown.
const QHash<QString, int>& previewPrintTargets()
{
    // Keyed by the button's own key; a button missing here is not a print command for ButtonClick,
    // which passes it to the base class.
    static const QHash<QString, int> targets = {
        {QStringLiteral("popPrintTo_Printer"), TW3Lib::twPrintToPrinter},
        {QStringLiteral("popPrintTo_File"), TW3Lib::twPrintToFile},
        {QStringLiteral("popSendTo_Recipient"), TW3Lib::twPrintToMailRecipient},
        // The template preview adds it to the send menu both previews share.
        {QStringLiteral("popSendTo_RecipientText"), TW3Lib::twPrintToMailRecipientText},
        {QStringLiteral("popSendTo_Fax"), TW3Lib::twPrintToFax},
        {QStringLiteral("popSendTo_Desktop"), TW3Lib::twPrintToDesktop},
    };
    return targets;
}

} // namespace

// Neither the tasks nor the print name are copied: the span and the pointer refer to the caller's
// data, which has to live as long as the panel.
PreviewPanel::PreviewPanel(const QString& control, std::span<const PreviewTask> tasks,
                           const char* printWork, QWidget* parent)
    : PanelControl(basReports::Library(), parent), m_control(control), m_tasks(tasks),
      m_printWork(printWork)
{
    setObjectName(control);
    resize(kPreviewPanelDesignWidth, kPreviewPanelDesignHeight);
    m_chrome = Panels::DetailsChrome::build(this, kPreviewPanelTitleText, kPreviewPanelTitleText,
                                            kPreviewPanelDesignHeight, kPreviewPanelDesignHeight);
    connect(m_chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this, &PreviewPanel::taskClicked);
    setUnansweredFormsCancel(true);
}

QString PreviewPanel::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

std::array<qint32, 3> PreviewPanel::defaultScheme() const
{
    return {13543060, 15656927, 9916710};
}

void PreviewPanel::createContent()
{
    // Stops before anything is built, as the captions need the helper and the later steps use both
    // objects.
    if (!library().helper() || !library().application())
        throw std::runtime_error("the panel has no server or texts");
    library().helper()->TranslateForm(this);
    Redraw();
    buildTaskPane();
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), m_control, host.hostMenu(), host.hostIcons(), true);
    // Comes last, once the task pane is filled and the menu loaded.
    arrange();
}

void PreviewPanel::disposeContent()
{
    // Only the reference is dropped; the panel does not own the object and does not delete it.
    m_activeObject.clear();
}

void PreviewPanel::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    // Redrawing is off while the bar is cleared and refilled, and must be turned on again at the
    // end for the pane to show the new items.
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* bar = pane->Bars()->Add(QStringLiteral("barCommon"), text(4327));
    bar->setIsSpecial(false);
    bar->setState(ExplorerBar::Expanded);
    // The items keep the order of the task table, and each one's key is what taskClicked later
    // looks up.
    for (const PreviewTask& task : m_tasks)
        bar->Items()->Add(QString::fromLatin1(task.key), text(task.caption), -1, QString(),
                          ExplorerBarItem::Link, -1, false);
    // Done is added here and not through the table, which is why taskClicked tests for its key
    // separately.
    bar->Items()->Add(QStringLiteral("itmDone"), text(9217), -1, QString(), ExplorerBarItem::Link,
                      kPreviewPanelDoneColour, true);
    pane->setRedraw(true);
}

void PreviewPanel::keepObjectAndPrevious(Parameters* parameters)
{
    // The two entries are taken independently. An Object entry that holds no QObject pointer gives
    // null and so clears the one kept.
    if (parameters->contains(QStringLiteral("Object")))
        m_activeObject = parameters->valueOr(QStringLiteral("Object")).value<QObject*>();
    if (parameters->contains(QStringLiteral("Previous")))
        m_previous = parameters->valueOr(QStringLiteral("Previous")).toString();
}

void PreviewPanel::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    const auto target = previewPrintTargets().constFind(button->Key());
    if (target == previewPrintTargets().constEnd()) {
        PanelControl::ButtonClick(button);
        return;
    }
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    printActiveObject(target.value());
}

// The print asks for a file or a recipient and shows its progress: the panel may go
// meanwhile, and it touches nothing of its own afterwards.
void PreviewPanel::printActiveObject(int target)
{
    // The callback captures this copy and the target, not the panel. If the object is already
    // gone, or was never set, the print does nothing.
    QPointer<QObject> shown = m_activeObject;
    Platform::guardCommand(m_printWork, "the preview stays as it was", [shown, target] {
        if (shown)
            Platform::Component::call(shown.data(), QStringLiteral("PrintTo"), {target});
    });
}

void PreviewPanel::taskClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickTask);
    const QString key = item->Key();
    // Done returns before the table is searched.
    if (key == QLatin1String("itmDone")) {
        goBack();
        return;
    }
    for (const PreviewTask& task : m_tasks) {
        if (key != QLatin1String(task.key))
            continue;
        // A task with a popup opens its menu and does not reach taskChosen; the later choice
        // arrives as a button click.
        if (task.popup)
            showTaskMenu(item, QString::fromLatin1(task.popup));
        else
            taskChosen(key);
        return;
    }
}

// Beside the clicked item, at the task pane's right edge.
void PreviewPanel::showTaskMenu(ExplorerBarItem* item, const QString& menu)
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    ExplorerBar* bar = pane->Bars()->Item(QStringLiteral("barCommon"));
    // The item's top counts from its bar and the bar's from the pane, so all are added up. With
    // the pane at 0, the bar at 10 and the item at 30, the popup opens at 0 + 10 + 30 + 18 = 58.
    Panels::basMenu::ShowPopupAt(
        this, services().hostMenu(), pane->width(),
        pane->y() + (bar ? bar->Top() : 0) + item->Top() + kPreviewPanelPopupDrop, menu);
}

// A panel without a previous name has nowhere to return to by name and just reports that it is
// done.
void PreviewPanel::goBack()
{
    if (m_previous.isEmpty())
        emit Done();
    else
        emit Back(m_previous);
}

void PreviewPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape is used up here and is not passed to the base class; other keys are.
    if (event->key() == Qt::Key_Escape) {
        goBack();
        return;
    }
    PanelControl::keyPressEvent(event);
}

void PreviewPanel::Resize()
{
    // The base class goes first, so that arrange places the page after the frame has reacted to
    // the new size. The same order holds in resizeEvent.
    PanelControl::Resize();
    arrange();
}

void PreviewPanel::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrange();
}
