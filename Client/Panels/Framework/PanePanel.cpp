/*
 * Builds the title, divider and task pane from the declaration and routes the user's clicks to the
 * actions the deriving panel registered. A task click is looked up in the tables that addTask and
 * addTaskPrefix fill, while a menu click goes to the command table first and to the base if that
 * does not hold its key. Sizing runs through arrangeForSize, which places the chrome and passes
 * the room left over to arrangeContent.
 */
#include "PanePanel.h"

#include "LibraryContext.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <ExplorerBarItem.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>

#include <QKeyEvent>

namespace Panels {

PanePanel::PanePanel(LibraryContext& library, const Declaration& declaration, QWidget* parent)
    : PanelControl(library, parent), m_declaration(declaration)
{
    if (declaration.objectName)
        setObjectName(QLatin1String(declaration.objectName));
    // A widget not yet shown gets its resize event only when it is shown, so this call does not
    // reach the pure virtual arrangeContent during construction.
    if (declaration.designWidth > 0)
        resize(declaration.designWidth, declaration.designHeight);
    m_chrome = DetailsChrome::build(this, declaration.titleText, declaration.linkText,
                                    declaration.taskPaneHeight, declaration.dividerHeight);
    connect(m_chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this, &PanePanel::taskClicked);
}

void PanePanel::addTask(const QString& key, const std::function<void()>& action)
{
    // Wrapped to take the item and drop it, so both kinds of action share one table; a key added
    // twice keeps the later action.
    m_tasks.insert(key, [action](ExplorerBarItem&) { action(); });
}

void PanePanel::addTask(const QString& key, TaskAction action)
{
    m_tasks.insert(key, std::move(action));
}

void PanePanel::addTaskPrefix(const QString& prefix, TaskAction action)
{
    m_taskPrefixes.emplace_back(prefix, std::move(action));
}

void PanePanel::taskClicked(ExplorerBarItem* item)
{
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickTask);
    if (!item)
        return;
    Platform::guardCommand("a task of the pane", "the panel stays as it was", [&] {
        const QString key = item->Key();
        // An exact key wins over any prefix. Prefixes are then tried in the order they were added:
        // with "A" before "AB", the key "ABC" runs the action of "A".
        const auto found = m_tasks.constFind(key);
        if (found != m_tasks.constEnd()) {
            (*found)(*item);
            return;
        }
        for (const auto& [prefix, action] : m_taskPrefixes) {
            if (key.startsWith(prefix)) {
                action(*item);
                return;
            }
        }
    });
}

void PanePanel::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    // Checked before the sound, so a key outside the table makes no menu click here.
    if (!m_commands.handles(button->Key())) {
        PanelControl::ButtonClick(button);
        return;
    }
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    Platform::guardCommand("a menu command of the pane", "the panel stays as it was",
                           [&] { m_commands.run(*button); });
}

void PanePanel::announceTool()
{
    emit Tool(QLatin1String(m_declaration.tool));
}

void PanePanel::arrangeForSize()
{
    arrangeContent(m_chrome.arrange(this, m_declaration.gap));
}

void PanePanel::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    if (m_declaration.helpContext != 0)
        emit Help(library().helpFile, m_declaration.helpContext, nullptr,
                  QLatin1String(m_declaration.helpLibrary));
}

void PanePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit Done();
        return;
    }
    PanelControl::keyPressEvent(event);
}

} // namespace Panels
