#include "ChangeFeed.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Results.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// Bound values per reading of changed rows: well under SQLite's limit of variables.
constexpr qsizetype kIdsPerReading = 500;

// The open guarded parts of every database, innermost last, each with what was recorded while
// it was the innermost. Registered when the library loads, so that a feed made inside an open
// transaction still knows its parts.
class PartTracker : public KvADO::Transaction::Observer
{
public:
    PartTracker() { KvADO::Transaction::addObserver(this); }
    ~PartTracker() override { KvADO::Transaction::removeObserver(this); }
    PartTracker(const PartTracker&) = delete;
    PartTracker& operator=(const PartTracker&) = delete;

    // False when no guarded part is open on the database.
    bool keep(KvADO::Database* database, const RowChange& change)
    {
        const auto parts = m_parts.find(database);
        if (parts == m_parts.end() || parts->empty())
            return false;
        parts->back().changes.append(change);
        return true;
    }

    void partBegan(KvADO::Database* database, const KvADO::Transaction* part) override
    {
        if (database)
            m_parts[database].push_back(Part{part, {}});
    }

    void partEnded(KvADO::Database*, const KvADO::Transaction* part, bool committed) override
    {
        // Found by the guard: its database may be gone by now.
        for (auto parts = m_parts.begin(); parts != m_parts.end(); ++parts) {
            for (auto found = parts->begin(); found != parts->end(); ++found) {
                if (found->guard != part)
                    continue;
                QList<RowChange> changes = std::move(found->changes);
                const auto below = parts->erase(found);
                KvADO::Database* database = parts.key();
                if (parts->empty())
                    m_parts.erase(parts);
                if (committed)
                    handOn(database, std::move(changes), below);
                return;
            }
        }
    }

private:
    struct Part
    {
        const KvADO::Transaction* guard;
        QList<RowChange> changes;
    };

    // A committed part's changes go to the part around it, or out once none is left open (a
    // transaction begun without a guard is not followed: its changes go out at once).
    void handOn(KvADO::Database* database, QList<RowChange> changes,
                std::vector<Part>::iterator below)
    {
        if (changes.isEmpty())
            return;
        const auto parts = m_parts.find(database);
        if (parts != m_parts.end() && below != parts->begin()) {
            (below - 1)->changes.append(changes);
            return;
        }
        if (ChangeFeed* feed = ChangeFeed::of(database))
            feed->publish(changes);
    }

    QHash<KvADO::Database*, std::vector<Part>> m_parts;
};

PartTracker& tracker()
{
    static PartTracker parts;
    return parts;
}

// Made when the library loads.
[[maybe_unused]] const PartTracker& kTracker = tracker();

// Each row once, where it first came, with what the transaction did to it in the end.
QList<RowChange> eachRowOnce(const QList<RowChange>& changes)
{
    QList<RowChange> rows;
    QHash<QPair<QString, qint32>, qsizetype> seen;
    for (const RowChange& change : changes) {
        const QPair<QString, qint32> key{change.view.toLower(), change.id};
        const auto found = seen.constFind(key);
        if (found == seen.constEnd()) {
            seen.insert(key, rows.size());
            rows.append(change);
            continue;
        }
        RowChange& row = rows[*found];
        if (change.kind == RowChange::Removed)
            row.kind = RowChange::Removed;
        else if (row.kind == RowChange::Removed)
            row.kind = RowChange::Changed;
        if (change.shownIn)
            row.shownIn = change.shownIn;
    }
    return rows;
}

// The current rows of a view (or of a list's statement on it) for a set of ids, read in a few
// statements.
class ChangedRows
{
public:
    // `source` reads the rows, `values` bound to it; the ids narrow it.
    ChangedRows(KvADO::Database* database, const QString& source, const QVariantList& values,
                const QList<qint32>& ids)
    {
        for (qsizetype start = 0; start < ids.size(); start += kIdsPerReading)
            read(database, source, values, ids.mid(start, kIdsPerReading));
    }

    // The row of an id, or none when the view no longer shows it.
    KvADO::Fields* row(qint32 id) const { return row(id, 0); }
    // How many rows the id has (a plan has one a planned day), and one of them.
    int rowCount(qint32 id) const { return static_cast<int>(m_positions.value(id).size()); }
    KvADO::Fields* row(qint32 id, int index) const
    {
        const auto found = m_positions.constFind(id);
        if (found == m_positions.constEnd() || index >= found->size())
            return nullptr;
        const auto [reading, position] = found->at(index);
        KvADO::Recordset* rows = m_readings[reading].get();
        rows->setAbsolutePosition(position);
        return rows->Fields();
    }

private:
    void read(KvADO::Database* database, const QString& source, QVariantList values,
              const QList<qint32>& ids)
    {
        QString marks = QStringLiteral("?");
        values.append(ids.first());
        for (qsizetype index = 1; index < ids.size(); ++index) {
            marks += QStringLiteral(",?");
            values.append(ids[index]);
        }
        const QString statement =
            source + QStringLiteral(" WHERE id IN (") + marks + QLatin1Char(')');
        OpenRows rows(database, database->OpenRecordset(statement, values, false,
                                                        KvADO::Recordset::adOpenKeyset));
        if (!rows)
            return;
        const qsizetype reading = m_readings.size();
        int position = 0;
        for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext())
            m_positions[Vb::CLng(rows->Fields()->Item(1)->Value())].append({reading, ++position});
        m_readings.push_back(std::move(rows));
    }

    std::vector<OpenRows> m_readings;
    QHash<qint32, QList<std::pair<qsizetype, int>>> m_positions;
};

// The changes a list follows: all of its view's when it watches the view, else those of the
// records it was handed.
void followChanges(const QPointer<TW3Lib::Results>& list, const QList<RowChange>& changes,
                   const ChangedRows& rows, bool watching)
{
    const QSet<qint32> held = list->idsHeld();
    for (const RowChange& change : changes) {
        if (!list)
            return;
        if (!watching && change.shownIn != list)
            continue;
        const bool removed = change.kind == RowChange::Removed;
        list->followRow(change.id, removed ? nullptr : rows.row(change.id),
                        held.contains(change.id));
    }
}

} // namespace

ChangeFeed::ChangeFeed(KvADO::Database* database) : QObject(database), m_database(database) {}

ChangeFeed::~ChangeFeed() = default;

ChangeFeed* ChangeFeed::of(KvADO::Database* database)
{
    if (!database)
        return nullptr;
    if (auto* feed = database->findChild<ChangeFeed*>(QString(), Qt::FindDirectChildrenOnly))
        return feed;
    return new ChangeFeed(database);
}

void ChangeFeed::record(const RowChange& change)
{
    if (!tracker().keep(m_database, change))
        publish({change});
}

void ChangeFeed::watch(TW3Lib::Results* results, const QString& view, const ListStatement& listed)
{
    m_watches.removeIf(
        [results](const Watch& watch) { return !watch.results || watch.results == results; });
    if (results && !view.isEmpty())
        m_watches.append(Watch{results, view.toLower(), listed});
}

void ChangeFeed::followListed(const QPointer<TW3Lib::Results>& list, const QString& view,
                              const ListStatement& listed, const QList<RowChange>& changes)
{
    QList<qint32> filtered;
    QList<qint32> handed;
    const bool keepsToStatement = list->KeepsToStatement();
    const auto byColumns = [&list, keepsToStatement](const RowChange& change) {
        return change.shownIn == list && !keepsToStatement;
    };
    for (const RowChange& change : changes) {
        if (change.kind != RowChange::Removed)
            (byColumns(change) ? handed : filtered).append(change.id);
    }
    const ChangedRows read(m_database,
                           QStringLiteral("SELECT * FROM (") + listed.statement + QLatin1Char(')'),
                           listed.values, filtered);
    const ChangedRows readHanded(
        m_database, QStringLiteral("SELECT ") + listed.columns + QStringLiteral(" FROM ") + view,
        {}, handed);
    const QHash<qint32, int> held = list->rowsHeldById();
    for (const RowChange& change : changes) {
        if (!list)
            return;
        const ChangedRows& rows = byColumns(change) ? readHanded : read;
        const int stored = change.kind == RowChange::Removed ? 0 : rows.rowCount(change.id);
        list->followRows(
            change.id, stored, [&rows, &change](int index) { return rows.row(change.id, index); },
            held.value(change.id));
    }
}

ChangeFeed::Watch ChangeFeed::watchOf(const TW3Lib::Results* results, const QString& view) const
{
    const QString folded = view.toLower();
    for (const Watch& watch : m_watches) {
        if (watch.results == results && watch.view == folded)
            return watch;
    }
    return Watch{};
}

ChangeFeed::Hold::Hold(ChangeFeed* feed) : m_feed(feed)
{
    if (m_feed)
        ++m_feed->m_holds;
}

ChangeFeed::Hold::~Hold()
{
    if (!m_feed || --m_feed->m_holds > 0 || m_feed->m_held.isEmpty())
        return;
    const QList<RowChange> held = std::exchange(m_feed->m_held, {});
    m_feed->publish(held);
}

void ChangeFeed::publish(const QList<RowChange>& changes)
{
    if (m_holds > 0) {
        m_held.append(changes);
        return;
    }
    const QList<RowChange> rows = eachRowOnce(changes);
    deliver(rows);
    Q_EMIT Committed(rows);
}

void ChangeFeed::deliver(const QList<RowChange>& changes)
{
    QStringList views;
    for (const RowChange& change : changes) {
        if (!views.contains(change.view, Qt::CaseInsensitive))
            views.append(change.view);
    }
    for (const QString& view : std::as_const(views)) {
        QList<RowChange> ofView;
        for (const RowChange& change : changes) {
            if (change.view.compare(view, Qt::CaseInsensitive) == 0)
                ofView.append(change);
        }
        deliverView(view, ofView);
    }
}

QList<QPointer<TW3Lib::Results>> ChangeFeed::listsFollowing(const QString& view,
                                                            const QList<RowChange>& changes)
{
    QList<QPointer<TW3Lib::Results>> lists;
    const QString folded = view.toLower();
    for (const Watch& watch : std::as_const(m_watches)) {
        if (watch.results && watch.view == folded && !lists.contains(watch.results))
            lists.append(watch.results);
    }
    for (const RowChange& change : changes) {
        if (change.shownIn && !lists.contains(change.shownIn))
            lists.append(change.shownIn);
    }
    return lists;
}

void ChangeFeed::deliverView(const QString& view, const QList<RowChange>& changes)
{
    // Guarded: a handler of an earlier event may close a list.
    const QList<QPointer<TW3Lib::Results>> lists = listsFollowing(view, changes);
    if (lists.isEmpty() || view.isEmpty())
        return;
    QList<qint32> written;
    for (const RowChange& change : changes) {
        if (change.kind != RowChange::Removed)
            written.append(change.id);
    }
    try {
        // The view's whole rows are read once for every list that holds them, and only when
        // one does.
        std::optional<ChangedRows> wholeRows;
        for (const QPointer<TW3Lib::Results>& list : lists) {
            if (!list)
                continue;
            // A copy: a list's handler may watch anew.
            const Watch watch = watchOf(list, view);
            if (!watch.listed.statement.isEmpty()) {
                followListed(list, view, watch.listed, changes);
                continue;
            }
            if (!wholeRows)
                wholeRows.emplace(m_database, QStringLiteral("SELECT * FROM ") + view,
                                  QVariantList(), written);
            followChanges(list, changes, *wholeRows, watch.results != nullptr);
        }
    } catch (const std::exception& error) {
        // The lists keep the rows they had; the data itself is stored.
        basServer::WriteTrace(
            -1, QStringLiteral("ChangeFeed.deliverView(") + view + QLatin1Char(')'), error);
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
