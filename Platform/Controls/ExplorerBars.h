#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ExplorerBar;
class vbalExplorerBarCtl;

// The bars of a task pane, top to bottom, counted from 1, keyed without regard to case.
class ExplorerBars : public QObject
{
    Q_OBJECT

public:
    explicit ExplorerBars(vbalExplorerBarCtl* pane);

    // Adds a bar at the end, or right after `after`; nullptr for an empty or duplicate key or
    // an `after` bar of another pane.
    ExplorerBar* Add(const QString& key, const QString& title);
    ExplorerBar* Add(ExplorerBar* after, const QString& key, const QString& title);
    // nullptr for an unknown key or a position out of range.
    ExplorerBar* Item(const QString& key) const;
    ExplorerBar* Item(int position) const;
    bool Exists(const QString& key) const { return Item(key) != nullptr; }
    int Count() const { return m_bars.size(); }
    bool Remove(const QString& key);
    void Clear();

    QList<ExplorerBar*> all() const;

private:
    vbalExplorerBarCtl* m_pane;
    QList<QPointer<ExplorerBar>> m_bars;
};
