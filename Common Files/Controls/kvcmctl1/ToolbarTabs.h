#pragma once

#include "ToolbarTab.h"

#include "KeyedItemList.h"

// The toolbar's tabs in order, keyed without regard to case, positions from 1. Tabs are bold,
// laid out left to right as they are added, and take the list's default text colour.
class ToolbarTabs : public kvcmctl1::KeyedItemList<ToolbarTab>
{
public:
    ToolbarTabs(const kvcmctl1::pcMetrics* metrics, kvcmctl1::OleColor defaultForeColor);

    // Reading gives the first tab's ForeColor, 0 when there is none; writing sets every tab's.
    kvcmctl1::OleColor ForeColor() const;
    void setForeColor(kvcmctl1::OleColor colour);
    // The first selected tab, null when none is.
    ToolbarTab* SelectedTab() const;
    // Null when the key is taken or Before names no tab. An empty key becomes "tab" and the
    // count plus one.
    ToolbarTab* Add(const QString& caption, const QString& key = QString(),
                    const QVariant& before = QVariant());

    // "<tabs>", every tab followed by CR LF, then "</tabs>".
    QString ToXML() const;

private:
    const kvcmctl1::pcMetrics* m_metrics;
    kvcmctl1::OleColor m_defaultForeColor;
};
