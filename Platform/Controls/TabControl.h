#pragma once

#include "TabControlTab.h"
#include "vbalImageList.h"

#include <QPointer>
#include <QWidget>

class QTabBar;
class TabControlTabs;

// A strip of tabs over a page area. The pages are widgets the form already has: the control
// shows the selected tab's page over its page area and hides the others. ShowTabs off leaves
// the page area alone; ShowBorder draws a frame round it; ShowFocusRect lets the strip take
// the focus and show it.
class TabControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool ShowTabs READ ShowTabs WRITE setShowTabs)
    Q_PROPERTY(bool ShowBorder READ ShowBorder WRITE setShowBorder)
    Q_PROPERTY(bool ShowFocusRect READ ShowFocusRect WRITE setShowFocusRect)

public:
    explicit TabControl(QWidget* parent = nullptr);

    TabControlTabs* Tabs() const { return m_tabs; }
    // The selected tab, nullptr when there are no tabs.
    TabControlTab* SelectedTab() const;
    // Selecting a tab of another control, or nothing, is ignored.
    void setSelectedTab(TabControlTab* tab);
    void setSelectedTab(const QString& key);

    vbalImageList* ImageList() const { return m_images; }
    void setImageList(vbalImageList* images);

    bool ShowTabs() const { return m_showTabs; }
    void setShowTabs(bool show);
    bool ShowBorder() const { return m_showBorder; }
    void setShowBorder(bool show);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);

    QTabBar* tabBar() const { return m_bar; }
    // The page area, in the control's coordinates.
    QRect pageRect() const;

    // Used by the tab list.
    void tabAdded(TabControlTab* tab);
    void tabRemoved(int position, TabControlTab* tab);
    void showTab(TabControlTab* tab);

Q_SIGNALS:
    void TabSelected(TabControlTab* tab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void selectionChanged(int index);
    void placePages();

    TabControlTabs* m_tabs;
    QTabBar* m_bar;
    QPointer<vbalImageList> m_images;
    bool m_showTabs = true;
    bool m_showBorder = true;
    bool m_showFocusRect = true;
    bool m_quiet = false;
};
