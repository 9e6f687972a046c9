#pragma once

#include "ToolbarEntry.h"
#include "ToolbarItems.h"

#include <memory>

// One tab of the toolbar with its own list of items.
class ToolbarTab : public ToolbarEntry
{
    Q_OBJECT

public:
    ToolbarTab() : ToolbarEntry(7) {}

    // Made on first use, with the tab's metrics.
    ToolbarItems& Items();
    bool hasItems() const { return m_items != nullptr; }

    // The tab's opening line, its items' lines and "</tab>", without a final line end.
    QString ToXML() const;

private:
    std::unique_ptr<ToolbarItems> m_items;
};
