#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;
class TabControl;
class TabControlTab;

// The tabs of a tab control, left to right, counted from 1, keyed without regard to case.
class TabControlTabs : public QObject
{
    Q_OBJECT

public:
    explicit TabControlTabs(TabControl* control);

    // Adds a tab at the right end showing `page` (an existing widget of the form, which the
    // control shows, hides and places, but never owns). The first tab added is selected.
    // nullptr for an empty or duplicate key.
    TabControlTab* Add(const QString& key, const QString& caption, int iconIndex = -1,
                       QWidget* page = nullptr);
    // nullptr for an unknown key or a position out of range.
    TabControlTab* Item(const QString& key) const;
    TabControlTab* Item(int position) const;
    int Count() const { return m_tabs.size(); }
    int IndexOf(const TabControlTab* tab) const
    {
        return m_tabs.indexOf(const_cast<TabControlTab*>(tab)) + 1;
    }
    // Removes the tab and hides its page; false for an unknown key.
    bool Remove(const QString& key);
    void Clear();

private:
    TabControl* m_control;
    QList<TabControlTab*> m_tabs;
};
