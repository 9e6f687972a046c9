#pragma once

#include "ItemStyle.h"
#include "ToolbarEntry.h"

// One item of a toolbar tab. Being selected shows its caption in bold.
class ToolbarItem : public ToolbarEntry
{
    Q_OBJECT
    Q_PROPERTY(int ItemStyle READ itemStyle WRITE setItemStyle)

public:
    ToolbarItem() : ToolbarEntry(29) {}

    int itemStyle() const { return m_itemStyle; }
    // Only stored: the width is measured when the caption is next written.
    void setItemStyle(int style) { m_itemStyle = style; }

    void setSelected(bool selected) override;
    // The item's line of the layout file, without its line end.
    QString ToXML() const;

protected:
    int extraWidth() const override { return m_itemStyle == itmDropDown ? 14 : 0; }

private:
    int m_itemStyle = itmStandard;
};
