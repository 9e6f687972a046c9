#pragma once

#include <QList>
#include <QObject>

// The sort keys of a vbalGrid: key 1 sorts first. Each key names a column (1-based), an order
// (1 ascending, 2 descending) and a sort type (100 numbers, 102 text without regard to case,
// 200 dates, 300 icon numbers, 800 item data). Writing key n makes Count at least n.
class GridSortObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count WRITE setCount)

public:
    enum SortType {
        SortNumeric = 100,
        SortText = 102,
        SortDate = 200,
        SortIcon = 300,
        SortItemData = 800
    };
    enum SortOrder { SortNone = 0, SortAscending = 1, SortDescending = 2 };

    explicit GridSortObject(QObject* parent = nullptr);

    Q_INVOKABLE void Clear();
    int Count() const { return m_keys.size(); }
    void setCount(int count);

    Q_INVOKABLE int SortColumn(int key) const;
    Q_INVOKABLE void setSortColumn(int key, int column);
    Q_INVOKABLE int SortOrder(int key) const;
    Q_INVOKABLE void setSortOrder(int key, int order);
    Q_INVOKABLE int SortType(int key) const;
    Q_INVOKABLE void setSortType(int key, int type);

private:
    struct Key
    {
        int column = 0;
        int order = SortAscending;
        int type = SortText;
    };
    const Key& key(int index) const;
    Key& keyForWrite(int index);

    QList<Key> m_keys;
};
