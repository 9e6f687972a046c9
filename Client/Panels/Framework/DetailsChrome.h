#pragma once

#include <QRect>
#include <QtGlobal>
#include <initializer_list>

class ExplorerBarItem;
class Neobar;
class QFrame;
class QLabel;
class QWidget;
class vbalExplorerBarCtl;
namespace kvcmctl1 {
class Hyperlink;
}
namespace Resource {
class Helper;
}

namespace Panels {

// The frame every details panel has at the same design places: the title bar over the task
// pane, the divider right of it and the title link that opens the record's menu.
struct DetailsChrome
{
    Neobar* neoTitle = nullptr;
    QLabel* lblNeoTitle = nullptr;
    vbalExplorerBarCtl* expTasks = nullptr;
    QFrame* linTask = nullptr;
    kvcmctl1::Hyperlink* lnkTitle = nullptr;

    // `titleText` is the text id of the title bar and of the title link until a record is
    // shown; the task pane and the divider reach down to the panel's design height.
    static DetailsChrome build(QWidget* panel, qint32 titleText, qint32 linkText,
                               int taskPaneHeight, int dividerHeight);

    // Stretches the task pane and the divider down the panel's whole height and gives back
    // the room right of the divider and under the title link, `gap` pixels in from each side.
    QRect arrange(const QWidget* panel, int gap) const;

    // An item of the task pane: its key, its text id and the tag it starts with (none for
    // nullptr).
    struct TaskPaneItem
    {
        const char* key;
        qint32 text;
        const char* tag = nullptr;
    };
    // The task pane anew: the common tasks ("barCommon") over the other places ("barOther"),
    // each item a link in the task colour.
    void fillTaskPane(Resource::Helper* helper, std::initializer_list<TaskPaneItem> common,
                      std::initializer_list<TaskPaneItem> other) const;
    // The task pane's item `key` of its bar `bar`; none while either is missing.
    ExplorerBarItem* taskItem(const char* bar, const char* key) const;
};

} // namespace Panels
