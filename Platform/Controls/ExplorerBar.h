#pragma once

#include <QObject>
#include <QString>

class ExplorerBarItems;
class vbalExplorerBarCtl;

// One titled bar of a task pane with its items. A special bar has a dark title; a bar whose
// State is 0 shows its title only. Top is the bar's vertical offset within the pane (pixels).
class ExplorerBar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key CONSTANT)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(bool IsSpecial READ IsSpecial WRITE setIsSpecial)
    Q_PROPERTY(int State READ State WRITE setState)
    Q_PROPERTY(int Top READ Top)
    Q_PROPERTY(int Height READ Height)

public:
    enum BarState { Collapsed = 0, Expanded = 1 };

    ExplorerBar(vbalExplorerBarCtl* pane, const QString& key, const QString& title);

    vbalExplorerBarCtl* Pane() const { return m_pane; }
    QString Key() const { return m_key; }
    QString Title() const { return m_title; }
    void setTitle(const QString& title);
    bool IsSpecial() const { return m_special; }
    void setIsSpecial(bool special);
    int State() const { return m_state; }
    void setState(int state);
    ExplorerBarItems* Items() const { return m_items; }

    int Top() const;
    int Height() const { return m_height; }
    void setLayout(int top, int height);

    // Something shown changed: the pane lays out and draws again (unless its Redraw is off).
    void changed();

private:
    vbalExplorerBarCtl* m_pane;
    QString m_key;
    QString m_title;
    bool m_special = false;
    int m_state = Expanded;
    ExplorerBarItems* m_items;
    int m_top = 0;
    int m_height = 0;
};
