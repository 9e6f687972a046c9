#pragma once

#include "RowChange.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

namespace KvADO {
class Database;
class Fields;
} // namespace KvADO

namespace TW3Lib {

class Results;

// What the transactions of one database added, changed and removed, handed on once each
// outermost commit succeeded: nothing of a part rolled back, and a write outside any
// transaction at once, as a transaction of its own. The lists that read a view (watch) then
// bring the rows of that view up to date, all of them from one reading of the changed rows.
//
// A record records its row while its transaction is open; the parts are followed through the
// guards of KvADO::Transaction.
class ChangeFeed : public QObject
{
    Q_OBJECT

public:
    // The feed of a database, made on first use; it lives as long as the database.
    static ChangeFeed* of(KvADO::Database* database);
    ~ChangeFeed() override;

    // Kept with the innermost open part, or handed on at once outside any transaction.
    void record(const RowChange& change);
    // How a list reads named columns of its view: its statement with the values bound to it,
    // and the columns it names ("id, name").
    struct ListStatement
    {
        QString statement;
        QVariantList values;
        QString columns;
    };

    // The list's rows are rows of `view`: it follows their changes from now on (one view per
    // list; a later call replaces the earlier one). Without a statement the list holds the
    // view's whole rows; with one, the rows that statement reads, and the changed rows are
    // read again through it (a record handed to the list is read by its columns alone, so
    // that it shows though the list's filter leaves it out).
    void watch(TW3Lib::Results* results, const QString& view, const ListStatement& listed = {});

    // While a hold lives, committed changes wait and are handed on when the last hold ends,
    // so that a record's save finishes its own bookkeeping before the lists hear of it.
    class Hold
    {
    public:
        explicit Hold(ChangeFeed* feed);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QPointer<ChangeFeed> m_feed;
    };

    // Library-internal: the changes of a committed transaction.
    void publish(const QList<RowChange>& changes);

Q_SIGNALS:
    // The changes of one committed transaction, each row once, after the lists followed them.
    void Committed(const QList<TW3Lib::RowChange>& changes);

private:
    explicit ChangeFeed(KvADO::Database* database);
    void deliver(const QList<RowChange>& changes);
    void deliverView(const QString& view, const QList<RowChange>& changes);
    QList<QPointer<TW3Lib::Results>> listsFollowing(const QString& view,
                                                    const QList<RowChange>& changes);

    struct Watch
    {
        QPointer<TW3Lib::Results> results;
        QString view; // folded
        ListStatement listed;
    };
    // Follows the changes for a list that reads named columns of the view.
    void followListed(const QPointer<TW3Lib::Results>& list, const QString& view,
                      const ListStatement& listed, const QList<RowChange>& changes);
    // The list's watch of the view; one without results when it does not watch it.
    Watch watchOf(const TW3Lib::Results* results, const QString& view) const;

    KvADO::Database* m_database;
    QList<Watch> m_watches;
    int m_holds = 0;
    QList<RowChange> m_held;
};

} // namespace TW3Lib
