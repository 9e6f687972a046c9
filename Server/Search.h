#pragma once

#include "twEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace KvADO {
class Database;
class Fields;
class Recordset;
} // namespace KvADO

namespace TW3Lib {

class Application;
class ChangeFeed;
class Results;

// One query against the session's user database: the list view of a kind, or for
// twSearchCustom the caller's own statement (Filter) with its bound values (Parameters). The
// rows come to the caller as SearchProgress events while they are walked and, when cached, as
// a Results that outlives the query. A custom statement runs only when it is one statement
// that only reads.
//
// Made by Application::NewSearch; the caller owns it. The event StartSearch(Max) is the signal
// StartSearchEvent, since a member has that name; late-bound callers connect it by the event
// name. SearchProgress's Index is the row number, or the row's Fields when the rows are not
// cached or ProgressWithFields is on.
class Search : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SQL READ SQL)
    Q_PROPERTY(TW3Lib::Results* Results READ Results WRITE setResults)
    Q_PROPERTY(int SearchFor READ SearchFor)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QVariantList Parameters READ Parameters WRITE setParameters)
    Q_PROPERTY(bool CacheResults READ CacheResults WRITE setCacheResults)
    Q_PROPERTY(bool RaiseProgressEvent READ RaiseProgressEvent WRITE setRaiseProgressEvent)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QObject* Report READ Report)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Results.h")

public:
    explicit Search(QObject* parent = nullptr);
    ~Search() override;

    Q_INVOKABLE void StartSearch(bool CacheResults = true, bool RaiseProgressEvent = true);
    Q_INVOKABLE void StopSearch();
    Q_INVOKABLE void Refresh();
    QString SQL() const { return m_sql; }
    // Made (empty) on first read when none is held.
    TW3Lib::Results* Results();
    void setResults(TW3Lib::Results* results);
    int SearchFor() const { return m_searchFor; }
    // The statement of a custom search; not used by searches of a kind.
    QString Filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    // The values bound to the statement's "?" placeholders, in order.
    QVariantList Parameters() const { return m_parameters; }
    void setParameters(const QVariantList& parameters) { m_parameters = parameters; }
    bool CacheResults() const { return m_cacheResults; }
    void setCacheResults(bool value) { m_cacheResults = value; }
    bool RaiseProgressEvent() const { return m_raiseProgressEvent; }
    void setRaiseProgressEvent(bool value) { m_raiseProgressEvent = value; }
    // "Report" until the report has been fetched, then the report's name.
    QString Name() const;
    Q_INVOKABLE qint32 PrintTo(int ToWhere);
    // The kind's default list report, fetched on first use; none for custom searches.
    QObject* Report();
    int Class() const { return twSearch; }

    // Library-internal.
    void setSearchFor(int searchFor) { m_searchFor = searchFor; }
    void setApplication(TW3Lib::Application* application);
    bool ProgressWithFields() const { return m_progressWithFields; }
    void setProgressWithFields(bool value) { m_progressWithFields = value; }
    // The list view a kind reads; empty for custom searches and unknown kinds.
    static QString viewOf(int searchFor);
    // The view whose whole rows a statement reads ("SELECT * FROM view", maybe narrowed and
    // ordered); empty for any other statement.
    static QString viewRead(const QString& statement);
    // The view a statement reads named columns of, the id first ("SELECT [TOP n] id, a FROM
    // view", maybe narrowed and ordered), and those columns; empty for whole rows and for any
    // other statement.
    static QString viewOfColumns(const QString& statement, QString* columns = nullptr);
    // The rows read are a part of what another statement reads (a list's first screen): the
    // cached rows follow the changes of that statement's view, as the whole list's would.
    // Empty (the default) follows the view of the search's own statement.
    void setPartOf(const QString& statement) { m_partOf = statement; }
    // The cached rows follow their view's changes also when the statement reads named columns
    // of it (as the list panels' statements do), read again through the statement itself.
    void setFollowsColumns(bool value) { m_followsColumns = value; }
    // The first `count` rows of what a statement reads, in the order of an ORDER BY list (a
    // list's first screen).
    static QString firstRows(const QString& statement, const QString& order, int count);
    // The reports row of a kind's default list report; 0 for none.
    static qint32 DefaultReportID(int searchFor);

Q_SIGNALS:
    void PreSearch();
    void StartSearchEvent(qint32 Max);
    void SearchProgress(const QVariant& Index, bool* Cancel, qint32 Progress);
    void EndSearch();

private:
    void prepareResults();
    QString statement() const;
    KvADO::Database* database() const;
    // Announces the number of rows read.
    void raiseCount(KvADO::Recordset* rows);
    KvADO::Recordset* openRows(KvADO::Database* database, const QString& statement);
    // Opens the search's rows, announces their count, hands them to the Results when it caches
    // them and walks them when progress is raised.
    void readRows(KvADO::Database* database, const QString& statement);
    // Has the feed follow the rows of the list's statement.
    void watchView(ChangeFeed* feed, const QString& statement);
    void walkRows(KvADO::Recordset* rows, bool cached);
    void walkOpenRows(KvADO::Recordset* rows);
    void walkCachedRows(KvADO::Recordset* rows);

    QPointer<TW3Lib::Application> m_application;
    QPointer<TW3Lib::Results> m_results;
    QPointer<QObject> m_report;
    int m_searchFor = twSearchCustom;
    QString m_filter;
    QVariantList m_parameters;
    QString m_partOf;
    QString m_sql;
    bool m_cacheResults = true;
    bool m_raiseProgressEvent = true;
    bool m_stopped = false;
    bool m_progressWithFields = false;
    bool m_followsColumns = false;
};

} // namespace TW3Lib
