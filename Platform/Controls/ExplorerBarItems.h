#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ExplorerBar;
class ExplorerBarItem;

// The items of one bar in order, counted from 1, keyed without regard to case.
class ExplorerBarItems : public QObject
{
    Q_OBJECT

public:
    explicit ExplorerBarItems(ExplorerBar* bar);

    // Adds an item at the end; nullptr for an empty or duplicate key. The trailing values set
    // IconIndex, ToolTipText, ItemType, TextColor and HoverUnderline.
    ExplorerBarItem* Add(const QString& key, const QString& text, int iconIndex = -1,
                         const QString& toolTip = QString(), int itemType = 0,
                         qint32 textColor = -1, bool hoverUnderline = true);
    // nullptr for an unknown key or a position out of range.
    ExplorerBarItem* Item(const QString& key) const;
    ExplorerBarItem* Item(int position) const;
    bool Exists(const QString& key) const { return Item(key) != nullptr; }
    int Count() const { return m_items.size(); }
    bool Remove(const QString& key);
    void Clear();

    QList<ExplorerBarItem*> all() const;

private:
    ExplorerBar* m_bar;
    QList<QPointer<ExplorerBarItem>> m_items;
};
