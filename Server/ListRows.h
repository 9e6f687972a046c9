#pragma once

#include "ListRow.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace KvADO {
class Fields;
class RowStore;
class SortValue;
} // namespace KvADO

namespace TW3Lib {

class Results;

// A list's own copy of the rows of a Results, ordered and narrowed by the same rules as a
// recordset's Sort and Filter. Windows that show a list read it here, so drawing moves no
// cursor of a Results others hold; a row added, changed or removed elsewhere is placed by
// itself (a binary search in the order) instead of ordering the whole list again.
class ListRows
{
public:
    // Where a live change moves a row among the shown rows: `from` its place before (-1 when
    // it was not shown), `to` its place once it left `from` (-1 when it is not shown after).
    struct Change
    {
        int from = -1;
        int to = -1;
        int stored = -1; // the row's new values, -1 for a removal
        qint32 id = 0;
        bool added = false; // a row of its own, though its id is listed already
    };

    ListRows();
    ~ListRows();
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    // Copies the rows the Results shows, in its order; its current row is put back after.
    void load(Results* results);
    void clear();

    int count() const { return static_cast<int>(m_shown.size()); }
    int columnCount() const { return m_columns.size(); }
    // The column's position by name without regard to case, -1 when none.
    int columnOf(const QString& name) const;
    ListRow row(int position) const { return ListRow(*this, m_shown.at(position)); }
    QVariant value(int position, int column) const;
    // The id of a shown row, 0 when none; the position of an id, -1 when it is not shown.
    qint32 idAt(int position) const;
    int positionOf(qint32 id) const;

    // Orders ("Name DESC, ID") and narrows (criteria as a recordset's Filter) the shown rows.
    // False when either cannot be read or names an unknown column: a filter refused so shows
    // no row, as a recordset's does; a refused order leaves the order as it was.
    bool arrange(const QString& sort, const QString& filter);
    // Whether the rows are ordered and narrowed so already (a refused filter never is).
    bool arrangedAs(const QString& sort, const QString& filter) const;

    // A row of the same list view, new or changed (matched by its id), and where it goes.
    // Nothing shown changes until the change is committed.
    Change prepareChange(const KvADO::Fields& item);
    // A new row, also where a row of its id is listed (a plan stands once for each day).
    Change prepareAddition(const KvADO::Fields& item);
    Change prepareRemoval(qint32 id);
    void commit(const Change& change);

    // What a Results raised about one of its rows.
    enum class Event { Added, Changed, Removed };
    using Place = std::function<void(Event event, const Change& change)>;
    // Follows the row events of a Results (ItemAdd, ItemChange, ItemRemove) while `context`
    // lives: each row becomes a change prepared here, handed to `place`, which commits it.
    QList<QMetaObject::Connection> follow(Results* results, QObject* context, const Place& place);

    // Library-internal, for ListRow.
    QVariant storedValue(int stored, int column) const;
    qint32 storedId(int stored) const { return m_ids.at(static_cast<size_t>(stored)); }

private:
    struct SortKey
    {
        int column;
        bool descending;
    };
    struct Arrangement;

    int storeRow(const QVariant* values);
    // Stores the item's values by column name; its id is the change's.
    Change storeItem(const KvADO::Fields& item);
    bool passes(int stored) const;
    // A stored value as a sort reads it; a blank one for a column the list has not.
    KvADO::SortValue sortValueOf(int stored, int column) const;
    // Whether stored row `left` comes before `right` in the list's order.
    bool before(int left, int right) const;
    bool shownInOrder() const;
    void sortShown();
    // The place in m_all of the live row of an id, -1 when none.
    int liveIndexOf(qint32 id) const;
    // The place a stored row takes among the shown rows, leaving out the one at `skip`.
    int placeOf(int stored, int skip) const;

    QStringList m_columns;
    QHash<QString, int> m_columnPositions; // by folded name
    std::unique_ptr<KvADO::RowStore> m_store;
    std::vector<qint32> m_ids; // by stored row
    std::vector<int> m_all;    // live stored rows, in the order read
    std::vector<int> m_shown;  // stored rows passing the filter, in the list's order
    std::unique_ptr<Arrangement> m_arrangement;
};

} // namespace TW3Lib
