/*
 * Keeps a list's rows apart from the Results they came from, so they can be sorted, filtered and
 * updated without moving a shared cursor. Rows live in a store under fixed numbers: m_all names
 * the live ones in load order, m_shown those that pass the filter, in display order. load fills
 * both and arrange rebuilds m_shown from m_all. A single-row change goes in two steps: a prepare
 * method works out where the row leaves and arrives, and commit then applies it.
 */
#include "ListRows.h"

#include "FilterCriteria.h"
#include "Recordset.h"
#include "Results.h"
#include "RowStore.h"
#include "Variant.h"

#include <algorithm>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

qint32 listIdOf(const QVariant& value)
{
    // An id that does not read as a whole number becomes 0, which positionOf treats as no id.
    bool read = false;
    const qlonglong id = value.toLongLong(&read);
    return read ? static_cast<qint32>(id) : 0;
}

int listIndexOf(const std::vector<int>& rows, int stored)
{
    const auto found = std::find(rows.begin(), rows.end(), stored);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

} // namespace

// The sort and filter in force. The texts are kept trimmed so that arrangedAs can compare them,
// and the keys hold column numbers already looked up.
struct ListRows::Arrangement
{
    QString sortText;
    QString filterText;
    KvADO::FilterCriteria filter;
    // Set when the filter cannot be read or names an unknown column; no row is shown then.
    bool refused = false;
    std::vector<SortKey> keys;
};

ListRows::ListRows()
    : m_store(std::make_unique<KvADO::RowStore>()), m_arrangement(std::make_unique<Arrangement>())
{
}

ListRows::~ListRows() = default;

void ListRows::clear()
{
    m_columns.clear();
    m_columnPositions.clear();
    m_store->reset(0);
    m_ids.clear();
    m_all.clear();
    m_shown.clear();
    // A fresh arrangement has neither filter nor keys, so newly loaded rows stand in the
    // recordset's order until arrange is called.
    m_arrangement = std::make_unique<Arrangement>();
}

void ListRows::load(Results* results)
{
    clear();
    KvADO::Recordset* rows = results ? results->Rows() : nullptr;
    if (!rows || rows->State() != 1)
        return;
    const KvADO::Fields* fields = rows->Fields();
    const int columns = fields->Count();
    for (int column = 0; column < columns; ++column) {
        m_columns << fields->nameAt(column);
        // Stored under the folded name, so columnOf finds "NAME" as well as "Name"; of two columns
        // whose names differ only in case, the later one is found.
        m_columnPositions.insert(fields->nameAt(column).toCaseFolded(), column);
    }
    m_store->reset(columns);
    // The recordset's own rows, shared rather than copied: its current row, which others read,
    // stays put, and the rows are held once in memory.
    const QList<KvADO::RowStore::Row>& shown = rows->shownRows();
    m_ids.reserve(static_cast<size_t>(shown.size()));
    m_all.reserve(static_cast<size_t>(shown.size()));
    for (const KvADO::RowStore::Row row : shown) {
        const int stored = m_store->appendShared(rows->rowStore(), row);
        // m_ids is indexed by stored row number. Pushing works because the store was just reset,
        // so its numbers run from 0 in step with this loop.
        m_ids.push_back(listIdOf(m_store->value(stored, 0)));
        m_all.push_back(stored);
    }
    m_shown = m_all;
}

int ListRows::storeRow(const QVariant* values)
{
    const int stored = m_store->append(values);
    // The store chooses the row number, so the ids grow to reach it before the id is set at the
    // same index.
    if (static_cast<size_t>(stored) >= m_ids.size())
        m_ids.resize(static_cast<size_t>(stored) + 1, 0);
    m_ids[static_cast<size_t>(stored)] = m_columns.isEmpty() ? 0 : listIdOf(values[0]);
    return stored;
}

int ListRows::columnOf(const QString& name) const
{
    return m_columnPositions.value(name.trimmed().toCaseFolded(), -1);
}

QVariant ListRows::storedValue(int stored, int column) const
{
    if (column < 0 || column >= columnCount())
        return QVariant();
    return m_store->value(stored, column);
}

QVariant ListRows::value(int position, int column) const
{
    if (position < 0 || position >= count())
        return QVariant();
    return storedValue(m_shown[static_cast<size_t>(position)], column);
}

qint32 ListRows::idAt(int position) const
{
    if (position < 0 || position >= count())
        return 0;
    return storedId(m_shown[static_cast<size_t>(position)]);
}

int ListRows::positionOf(qint32 id) const
{
    const int live = id == 0 ? -1 : liveIndexOf(id);
    // A row that is live but filtered out also gives -1, because only m_shown counts as a
    // position.
    return live < 0 ? -1 : listIndexOf(m_shown, m_all[static_cast<size_t>(live)]);
}

bool ListRows::arrangedAs(const QString& sort, const QString& filter) const
{
    // A refused filter never counts as in force, so asking for it again parses it again.
    return sort.trimmed() == m_arrangement->sortText &&
           filter.trimmed() == m_arrangement->filterText && !m_arrangement->refused;
}

bool ListRows::arrange(const QString& sort, const QString& filter)
{
    if (arrangedAs(sort, filter))
        return true;
    const QString sortText = sort.trimmed();
    const QString filterText = filter.trimmed();
    auto next = std::make_unique<Arrangement>();
    next->sortText = sortText;
    next->filterText = filterText;
    bool readable = filterText.isEmpty() || next->filter.parse(filterText);
    for (const QString& column : next->filter.columns())
        readable = readable && columnOf(column) >= 0;
    // Drops whatever was parsed, so no half-read filter stays behind; refused, not the emptied
    // filter, is what hides the rows.
    if (!readable)
        next->filter = KvADO::FilterCriteria();
    next->refused = !readable;
    KvADO::SortOrder order;
    bool ordered = sortText.isEmpty() || order.parse(sortText);
    for (const KvADO::SortOrder::Key& key : order.keys()) {
        const int column = columnOf(key.column);
        ordered = ordered && column >= 0;
        next->keys.push_back({column, key.descending});
    }
    // An unusable sort text keeps the former order. This also discards the keys gathered above,
    // which may hold column -1.
    if (!ordered)
        next->keys = m_arrangement->keys;
    m_arrangement = std::move(next);
    // Built anew from m_all, so rows hidden by the former filter can return and rows that tie fall
    // back to load order.
    m_shown.clear();
    if (!m_arrangement->refused) {
        for (const int stored : m_all) {
            if (passes(stored))
                m_shown.push_back(stored);
        }
        sortShown();
    }
    return readable && ordered;
}

bool ListRows::passes(int stored) const
{
    if (m_arrangement->refused)
        return false;
    if (m_arrangement->filter.isEmpty())
        return true;
    return m_arrangement->filter.matches(
        [this, stored](const QString& column) { return storedValue(stored, columnOf(column)); });
}

// A strict order: rows equal on every key give false both ways, which the search in placeOf relies
// on to place a row after its ties.
bool ListRows::before(int left, int right) const
{
    for (const SortKey& key : m_arrangement->keys) {
        const int compared =
            KvADO::SortValue::compare(KvADO::SortValue(storedValue(left, key.column)),
                                      KvADO::SortValue(storedValue(right, key.column)));
        if (compared != 0)
            return key.descending ? compared > 0 : compared < 0;
    }
    return false;
}

// Whether the shown rows stand in the list's order already, as a statement's ORDER BY gives
// them: each row is compared with the one before it, making one value of the first key per row
// and holding none, where a sort would hold values of every key for every row.
bool ListRows::shownInOrder() const
{
    // Needs at least one key and one shown row, as front() is called on both; sortShown checks
    // this before calling.
    const std::vector<SortKey>& keys = m_arrangement->keys;
    const SortKey& first = keys.front();
    // Rows that tie on the first key are told apart by the others alone: the first is not read
    // again.
    const auto tieBefore = [this, &keys](int left, int right) {
        for (size_t index = 1; index < keys.size(); ++index) {
            const int compared =
                KvADO::SortValue::compare(KvADO::SortValue(storedValue(left, keys[index].column)),
                                          KvADO::SortValue(storedValue(right, keys[index].column)));
            if (compared != 0)
                return keys[index].descending ? compared > 0 : compared < 0;
        }
        return false;
    };
    KvADO::SortValue previous(storedValue(m_shown.front(), first.column));
    for (size_t position = 1; position < m_shown.size(); ++position) {
        KvADO::SortValue current(storedValue(m_shown[position], first.column));
        const int compared = KvADO::SortValue::compare(previous, current);
        if (first.descending ? compared < 0 : compared > 0)
            return false;
        // The later row is asked whether it belongs before the earlier one. With rows (Egg, 7) and
        // (Egg, 3) sorted by both columns, the first key ties and 3 comes before 7, so a sort is
        // needed.
        if (compared == 0 && tieBefore(m_shown[position], m_shown[position - 1]))
            return false;
        previous = std::move(current);
    }
    return true;
}

// As a recordset orders its view (the same ordering routine): each value is read once, rows
// that tie keep their order.
void ListRows::sortShown()
{
    const std::vector<SortKey>& keys = m_arrangement->keys;
    // The order of the tests matters: shownInOrder may only run once keys and rows are known to
    // exist.
    if (keys.empty() || m_shown.size() < 2 || shownInOrder())
        return;
    std::vector<KvADO::SortColumn> columns;
    for (const SortKey& key : keys) {
        KvADO::SortColumn values{{}, key.descending};
        values.values.reserve(m_shown.size());
        for (const int stored : m_shown)
            values.values.emplace_back(storedValue(stored, key.column));
        columns.push_back(std::move(values));
    }
    std::vector<int> sorted;
    sorted.reserve(m_shown.size());
    // sortedPositions answers with places in the present m_shown, so the result is gathered in a
    // second vector while the first is still being read.
    for (const int position : KvADO::sortedPositions(columns))
        sorted.push_back(m_shown[static_cast<size_t>(position)]);
    m_shown = std::move(sorted);
}

// Finds where a stored row belongs among the shown ones, or -1 when the filter hides it. skip is
// the position the row holds now, or -1 for none; the answer counts positions as if that row were
// already taken out.
int ListRows::placeOf(int stored, int skip) const
{
    if (!passes(stored))
        return -1;
    const int others = count() - (skip >= 0 ? 1 : 0);
    // Without an order a changed row keeps its place and a new one comes last.
    if (m_arrangement->keys.empty())
        return skip >= 0 ? skip : others;
    // Reads the shown rows as if the skipped one were gone: with five rows and skip 2, positions 0
    // to 3 read rows 0, 1, 3 and 4.
    const auto other = [this, skip](int position) {
        return m_shown[static_cast<size_t>(skip >= 0 && position >= skip ? position + 1
                                                                         : position)];
    };
    // After the rows it ties with, as a row appended and then ordered with the others.
    int low = 0;
    int high = others;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Placing 20 among 10, 20, 20, 30: middle 2 is a tie, so low becomes 3; middle 3 holds 30,
        // so high becomes 3 and the row goes in at 3, after both ties.
        if (before(stored, other(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

ListRows::Change ListRows::storeItem(const KvADO::Fields& item)
{
    // A list without columns takes them from the first item it receives, so a row can arrive
    // before any load brought columns.
    if (m_columns.isEmpty()) {
        for (int column = 0; column < item.Count(); ++column) {
            m_columns << item.nameAt(column);
            m_columnPositions.insert(item.nameAt(column).toCaseFolded(), column);
        }
        m_store->reset(static_cast<int>(m_columns.size()));
        // Resetting the store starts the row numbers again, so ids kept under the old numbers must
        // go.
        m_ids.clear();
    }
    std::vector<QVariant> values(static_cast<size_t>(columnCount()));
    for (int column = 0; column < columnCount(); ++column) {
        // Values are matched by column name, not position; a column the item lacks stays an
        // invalid value.
        const int position = item.positionOf(m_columns.at(column));
        if (position >= 0)
            values[static_cast<size_t>(column)] = item.valueAt(position);
    }
    Change change;
    // The new version is only stored here. m_all and m_shown still name the old row until commit,
    // so the list reads as before in the meantime.
    change.stored = storeRow(values.data());
    change.id = storedId(change.stored);
    return change;
}

ListRows::Change ListRows::prepareChange(const KvADO::Fields& item)
{
    Change change = storeItem(item);
    // The old position is needed first, as placeOf leaves that row out. A filter can make the row
    // vanish (to is -1) or appear (from is -1).
    change.from = positionOf(change.id);
    change.to = placeOf(change.stored, change.from);
    return change;
}

ListRows::Change ListRows::prepareAddition(const KvADO::Fields& item)
{
    Change change = storeItem(item);
    // Tells commit to append the row without looking for a live one with the same id.
    change.added = true;
    change.to = placeOf(change.stored, -1);
    return change;
}

ListRows::Change ListRows::prepareRemoval(qint32 id)
{
    // Nothing is stored for a removal; commit recognises one by its negative stored number.
    Change change;
    change.id = id;
    change.from = positionOf(id);
    return change;
}

// Connects the signals of the Results to a callback that gets each prepared change; committing it
// is left to that callback. The connections capture this object, so it must outlive them; they end
// with context or when the caller disconnects the returned handles.
QList<QMetaObject::Connection> ListRows::follow(Results* results, QObject* context,
                                                const Place& place)
{
    QList<QMetaObject::Connection> connections;
    if (!results)
        return connections;
    connections << QObject::connect(results, &Results::ItemAdd, context,
                                    [this, place](KvADO::Fields* item) {
                                        if (item)
                                            place(Event::Added, prepareAddition(*item));
                                    });
    connections << QObject::connect(results, &Results::ItemChange, context,
                                    [this, place](KvADO::Fields* item) {
                                        if (item)
                                            place(Event::Changed, prepareChange(*item));
                                    });
    connections << QObject::connect(
        results, &Results::ItemRemove, context,
        [this, place](const QVariant& id) { place(Event::Removed, prepareRemoval(Vb::CLng(id))); });
    return connections;
}

// A look through the live rows, the last read first, as a table by id would give the row read
// last: a list changes a row at a time, and a table of every id would cost a long list's memory.
int ListRows::liveIndexOf(qint32 id) const
{
    // Testing before decrementing lets the unsigned index end at 0 without wrapping: three rows
    // are visited as 2, 1, 0.
    for (size_t index = m_all.size(); index-- > 0;) {
        if (m_ids[static_cast<size_t>(m_all[index])] == id)
            return static_cast<int>(index);
    }
    return -1;
}

// Positions in the change hold only for the list as it was when prepared, so changes must be
// committed in turn, with no arrange or load between.
void ListRows::commit(const Change& change)
{
    // Finds the old version although the new one is stored under the same id, because only rows in
    // m_all are searched.
    const int kept = change.added ? -1 : liveIndexOf(change.id);
    // Erasing comes before inserting because to does not count the old row: in A, B, C with B
    // moving last, from is 1 and to is 2, giving A, C and then A, C, B.
    if (change.from >= 0)
        m_shown.erase(m_shown.begin() + change.from);
    if (change.stored < 0) {
        if (kept >= 0)
            m_all.erase(m_all.begin() + kept);
        return;
    }
    // The new version takes the old one's slot, so the load order that settles ties is kept; an id
    // not yet live goes last.
    if (kept >= 0)
        m_all[static_cast<size_t>(kept)] = change.stored;
    else
        m_all.push_back(change.stored);
    // A row the filter hides is left out here but stays in m_all, so a later arrange can show it.
    if (change.to >= 0)
        m_shown.insert(m_shown.begin() + change.to, change.stored);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
