#pragma once

#include "DetailsChrome.h"
#include "ListCommands.h"
#include "PanelControl.h"

#include <QHash>
#include <functional>
#include <vector>

class ExplorerBarItem;

namespace Panels {

// A panel that is neither a list nor a record editor (the report list, the tutorials, the
// calendar…): the kit builds and places the title bar, the divider and the task pane, runs the
// task pane's items and the menus' commands from tables with the click sounds, raises the
// panel's help topic when shown, says which toolbar it wants on Refresh and goes back on
// Escape. The panel declares what it is, fills its tables and places its own controls in the
// room the chrome leaves.
class PanePanel : public PanelControl
{
    Q_OBJECT

public:
    struct Declaration
    {
        // The panel's name; none where each variant names itself.
        const char* objectName;
        qint32 titleText;
        qint32 linkText;
        // The design size the panel starts at (a width of 0 keeps the size it is given); the
        // task pane and the divider reach down to their design heights until the first layout.
        int designWidth;
        int designHeight;
        int taskPaneHeight;
        int dividerHeight;
        // The space between the chrome and the panel's own controls, and round them.
        int gap = 6;
        // The help topic raised when the panel is shown and the library it belongs to.
        qint32 helpContext = 0;
        const char* helpLibrary = nullptr;
        // The toolbar item the panel asks for on Refresh ("none" for none).
        const char* tool = "none";
    };

    PanePanel(LibraryContext& library, const Declaration& declaration, QWidget* parent = nullptr);

    // A menu entry of the panel's command table, after the menu click sound; an entry the
    // table does not hold goes to the base.
    Q_INVOKABLE void ButtonClick(CommandBarButton* button) override;

    const DetailsChrome& chrome() const { return m_chrome; }

protected:
    using TaskAction = std::function<void(ExplorerBarItem& item)>;
    // The task pane's item `key` runs `action` after the task click sound; a prefix entry
    // serves every key that starts with it (items a panel adds at run time).
    void addTask(const QString& key, const std::function<void()>& action);
    void addTask(const QString& key, TaskAction action);
    void addTaskPrefix(const QString& prefix, TaskAction action);
    ListCommands& commands() { return m_commands; }

    // Says which toolbar the panel wants; every Refresh starts with it.
    void announceTool();
    // Places the panel's own controls in `room`: right of the divider, under the title link,
    // the gap in from each side.
    virtual void arrangeContent(const QRect& room) = 0;

    void arrangeForSize() final;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void taskClicked(ExplorerBarItem* item);

    Declaration m_declaration;
    DetailsChrome m_chrome;
    ListCommands m_commands;
    QHash<QString, TaskAction> m_tasks;
    std::vector<std::pair<QString, TaskAction>> m_taskPrefixes;
};

} // namespace Panels
