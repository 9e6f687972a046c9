/*
 * Runs a query for a kind of record or for a caller's own statement, and passes its rows on by
 * signals and, when cached, in a Results. StartSearch drives one pass: it prepares the Results and
 * builds the statement, then readRows opens the rows, announces their count, hands them over and
 * walks them. The kind, filter and parameters must be set before the statement is built and the
 * rows are opened. Handlers run in the middle of these steps and can change the search, so members
 * are tested again after a signal. Refresh announces rows already held without a new query, and
 * the report members work on the kind's list report.
 */
#include "Search.h"

#include "Application.h"
#include "ChangeFeed.h"
#include "Component.h"
#include "Database.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Results.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <QHash>
#include <QRegularExpression>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

// One row of the kind table. The view name goes into the SQL text unquoted, and a reportID of 0
// means that the kind has no default report.
struct KindInfo
{
    const char* view;
    qint32 reportID;
};

// The list view and the default list report of every kind. Meal plans and attendees read
// the views of their records too.
const QHash<int, KindInfo>& searchKinds()
{
    // Built on first use and returned by reference, so the iterator viewOf finds and the end it
    // compares with belong to the same table.
    static const QHash<int, KindInfo> table{
        {twSearchRegions, {"search_regions", 15}},
        {twSearchSuppliers, {"search_suppliers", 44}},
        {twSearchCategories, {"search_categories", 6}},
        {twSearchGlasses, {"search_glasses", 11}},
        {twSearchIngredients, {"search_ingredients", 40}},
        {twSearchConversions, {"search_units", 43}},
        {twSearchQueries, {"search_queries", 0}},
        {twSearchNutrients, {"search_nutrients", 0}},
        {twSearchCoupons, {"search_supplier_coupons", 17}},
        {twSearchCuisines, {"search_cuisines", 9}},
        {twSearchPreparation, {"search_preparation", 14}},
        {twSearchCourses, {"search_courses", 8}},
        {twSearchMealTypes, {"search_mealtypes", 12}},
        {twSearchMealPlans, {"search_mealplans", 27}},
        {twSearchAisles, {"search_departments", 4}},
        {twSearchCookbooks, {"search_cookbooks", 28}},
        {twSearchVarietals, {"search_varietals", 16}},
        {twSearchWines, {"search_wines", 30}},
        {twSearchLocations, {"search_locations", 3}},
        {twSearchEquipment, {"search_equipment", 10}},
        {twSearchWinesLists, {"search_wineslists", 0}},
        {twSearchAppellations, {"search_appellations", 5}},
        {twSearchTechniques, {"search_techniques", 29}},
        {twSearchClassifications, {"search_classifications", 7}},
        {twSearchTests, {"search_tests", 24}},
        {twSearchCookingPlans, {"search_cookingplans", 0}},
        {twSearchNewsServers, {"search_newsservers", 0}},
        {twSearchReports, {"search_reports", 0}},
        {twSearchCalendar, {"search_calendar", 0}},
        {twSearchMonitoringTypes, {"search_monitoringtypes", 13}},
        {twSearchExercises, {"search_exercises", 0}},
        {twSearchActivities, {"search_activities", 0}},
        {twSearchGoals, {"search_goals", 0}},
        {twSearchEvents, {"search_events", 0}},
        {twSearchCellars, {"search_cellars", 0}},
        {twSearchAttendees, {"search_attendees", 0}},
        {twSearchGlossary, {"search_glossary", 0}},
        {twSearchInventory, {"search_inventory", 2}},
        {twSearchUSDAIngredients, {"search_usda_ingredients", 0}},
    };
    return table;
}

void traceSearchError(const QString& member, const std::exception& error)
{
    WriteTrace(-1, QStringLiteral("Search.") + member, error);
}

} // namespace

Search::Search(QObject* parent) : QObject(parent) {}

Search::~Search() = default;

void Search::setApplication(TW3Lib::Application* application)
{
    // Held as a guarded pointer: a search that outlives its application finds null here, and
    // database() then gives no session.
    m_application = application;
}

QString Search::viewRead(const QString& statement)
{
    // Whole rows of one view, at most narrowed and ordered: "SELECT * FROM v [WHERE …]".
    static const QRegularExpression wholeRows(
        QStringLiteral(
            "^\\s*SELECT\\s+\\*\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(?:$|WHERE\\b|ORDER\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // The capture is empty when nothing matched. "SELECT * FROM search_wines WHERE id = 5" gives
    // "search_wines"; "SELECT * FROM a, b" gives nothing, and neither does a statement wrapped by
    // firstRows, whose FROM is followed by a parenthesis.
    return wholeRows.match(statement).captured(1);
}

QString Search::viewOfColumns(const QString& statement, QString* columns)
{
    // The id first and plain column names: the rows are read again by their ids, and a
    // computed value or a join could not be.
    static const QRegularExpression namedColumns(
        QStringLiteral("^\\s*SELECT\\s+(?:TOP\\s+\\d+\\s+)?(id(?:\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*)*)"
                       "\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(?:$|WHERE\\b|ORDER\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // "SELECT TOP 5 id, name FROM search_wines ORDER BY name" puts "id, name" into columns and
    // returns "search_wines". Without a match both are empty, so columns is overwritten in that
    // case too.
    const QRegularExpressionMatch match = namedColumns.match(statement);
    if (columns)
        *columns = match.captured(1);
    return match.captured(2);
}

QString Search::firstRows(const QString& statement, const QString& order, int count)
{
    // The statement becomes a subquery, which keeps its own WHERE apart from the outer order and
    // limit. The order must therefore name columns the inner statement returns: "SELECT id FROM v"
    // with "id" and 50 gives "SELECT * FROM (SELECT id FROM v) ORDER BY id LIMIT 50".
    return QStringLiteral("SELECT * FROM (") + statement + QStringLiteral(") ORDER BY ") + order +
           QStringLiteral(" LIMIT ") + QString::number(count);
}

QString Search::viewOf(int searchFor)
{
    const auto found = searchKinds().constFind(searchFor);
    return found == searchKinds().constEnd() ? QString() : QString::fromLatin1(found->view);
}

qint32 Search::DefaultReportID(int searchFor)
{
    return searchKinds().value(searchFor, KindInfo{"", 0}).reportID;
}

TW3Lib::Results* Search::Results()
{
    // The guarded pointer also turns null when the held Results is destroyed elsewhere, so a new
    // empty one is made then too.
    if (!m_results)
        m_results = new TW3Lib::Results(this);
    return m_results;
}

void Search::setResults(TW3Lib::Results* results)
{
    // Ownership does not move: the new Results keeps its parent, and the one it replaces is not
    // deleted here.
    m_results = results;
}

KvADO::Database* Search::database() const
{
    if (!m_application || !m_application->Session())
        return nullptr;
    return m_application->Session()->Database();
}

void Search::prepareResults()
{
    // A cached search empties and reuses the Results it holds, so callers that kept the pointer
    // see the new rows in the same object.
    if (m_cacheResults) {
        if (m_results)
            m_results->ClearRecords();
        else
            m_results = new TW3Lib::Results(this);
        return;
    }
    // Dropped; a holder that gave it a parent of its own keeps it.
    if (m_results && m_results->parent() == this)
        m_results->deleteLater();
    // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared by
    // hand; otherwise the later steps would still find the old Results.
    m_results = nullptr;
}

QString Search::statement() const
{
    if (m_searchFor == twSearchCustom)
        return m_filter;
    QString text = QStringLiteral("SELECT * FROM ") + viewOf(m_searchFor);
    // Without an application the edition counts as 0, which applies both restrictions. The
    // narrowed text still has the form viewRead accepts, so cached rows of these kinds keep
    // following their view.
    const int edition = m_application ? m_application->Edition() : 0;
    if (m_searchFor == twSearchIngredients && edition <= 1)
        text += QStringLiteral(" WHERE (type = 1 OR type = 3)");
    else if ((m_searchFor == twSearchLocations || m_searchFor == twSearchEquipment) && edition != 2)
        text += QStringLiteral(" WHERE exercise_yn = FALSE");
    return text;
}

void Search::StartSearch(bool CacheResults, bool RaiseProgressEvent)
{
    QString text;
    try {
        // Emitted before the statement is built, so a handler can still set the filter or the
        // parameters. Changes it makes to the two flags are lost, as the arguments overwrite them,
        // and a StopSearch from it is undone by the reset of m_stopped below.
        Q_EMIT PreSearch();
        m_cacheResults = CacheResults;
        m_raiseProgressEvent = RaiseProgressEvent;
        prepareResults();
        m_stopped = false;
        text = statement();
    } catch (const std::exception& error) {
        traceSearchError(QStringLiteral("StartSearch()"), error);
        // Listeners that saw PreSearch get their EndSearch even when the preparation fails.
        Q_EMIT EndSearch();
        return;
    }

    // From here on a failing step leaves its part undone and the search goes on.
    KvADO::Database* session = database();
    // Set only after the preparation succeeded; after a failure SQL() still returns the statement
    // of the previous search.
    m_sql = text;
    readRows(session, text);
    if (m_results)
        m_results->setHadRecords(m_results->Count() > 0);
    Q_EMIT EndSearch();
}

// The rows are read once: their count is what StartSearch announces, before they are handed
// over. A statement without "FROM" announces -2, as no count could be made of it.
void Search::readRows(KvADO::Database* session, const QString& text)
{
    const bool countable = text.contains(QLatin1String("FROM"));
    if (!countable) {
        WriteTrace(0, QStringLiteral("Search.StartSearch(): Could not get count. Check SQL?"));
        Q_EMIT StartSearchEvent(-2);
    }
    // The holder owns the rows until release() passes them to the Results. The plain pointer
    // beside it stays in use for the walk, whichever of the two owns them.
    OpenRows opened(session, openRows(session, text));
    KvADO::Recordset* rows = opened.get();
    if (countable && rows)
        raiseCount(rows);
    // Decided after the count was announced, because a handler of that signal can drop the Results
    // or switch caching off.
    const bool handedOver = rows && m_cacheResults && m_results;
    if (handedOver) {
        // Detached, the opened rows themselves become the copy: nothing reaches the database.
        rows->setActiveConnection(nullptr);
        m_results->setRows(opened.release());
        // Rows of a list view follow the changes later transactions make to them.
        if (ChangeFeed* feed = ChangeFeed::of(session))
            watchView(feed, m_partOf.isEmpty() ? text : m_partOf);
    }
    if (m_raiseProgressEvent && rows)
        walkRows(rows, handedOver);
}

// Whole rows of a view are read again as they stand; a list that follows named columns reads
// them again through its own statement, so that its columns and its filter stay the list's.
void Search::watchView(ChangeFeed* feed, const QString& statement)
{
    const QString whole = viewRead(statement);
    QString columns;
    const QString named = m_followsColumns ? viewOfColumns(statement, &columns) : QString();
    // A statement of whole rows needs only its view. For named columns the parameters go along,
    // since reading the rows again runs the same statement with the same placeholders. When
    // neither form matches, watch gets an empty view name.
    if (!whole.isEmpty() || named.isEmpty())
        feed->watch(m_results, whole);
    else
        feed->watch(m_results, named, {statement, m_parameters, columns});
}

void Search::raiseCount(KvADO::Recordset* rows)
{
    qint32 count = 0;
    try {
        count = rows->RecordCount();
    } catch (...) {
        // A count that cannot be read means no StartSearchEvent, but the search goes on to hand
        // over and walk the rows. The signal is emitted outside the try block, so a handler's
        // exception is not swallowed here.
        return;
    }
    Q_EMIT StartSearchEvent(count);
}

KvADO::Recordset* Search::openRows(KvADO::Database* session, const QString& text)
{
    if (!session)
        return nullptr;
    OpenRows rows(session,
                  session->OpenRecordset(text, m_parameters, true, KvADO::Recordset::adOpenKeyset,
                                         KvADO::Recordset::adLockPessimistic));
    // Rows in any state but 1 are treated like a missing session: the caller gets null, announces
    // no count and walks nothing.
    if (rows && rows->State() != 1)
        return nullptr;
    return rows.release();
}

void Search::walkRows(KvADO::Recordset* rows, bool cached)
{
    // The choice follows the handover that took place, not m_cacheResults, which a handler can
    // have changed since.
    Platform::guardLoadStep("walking a search's rows", "the rows walked so far stay announced",
                            [&] {
                                if (cached)
                                    walkCachedRows(rows);
                                else
                                    walkOpenRows(rows);
                            });
}

void Search::walkOpenRows(KvADO::Recordset* rows)
{
    for (qint32 number = 1; !rows->isEOF(); ++number) {
        // Handlers need a direct connection: they get the rows' own Fields and the address of the
        // stop flag, and a queued one would run after the rows had moved on. Setting the flag or
        // calling StopSearch ends the walk on the current row.
        Q_EMIT SearchProgress(QVariant::fromValue(rows->Fields()), &m_stopped, number);
        if (m_stopped)
            break;
        rows->MoveNext();
    }
}

// The copy is the opened rows themselves: the walk counts them, so that handlers may move or
// change the copy without disturbing it.
void Search::walkCachedRows(KvADO::Recordset* rows)
{
    const qint32 total = rows->RecordCount();
    for (qint32 number = 1; number <= total; ++number) {
        // Fields are passed only while the Results still holds these rows. Once a handler has
        // replaced or cleared them, the pointer must not be used, and the row number is sent
        // instead.
        const bool withFields = m_progressWithFields && m_results && m_results->Rows() == rows;
        const QVariant index = withFields ? QVariant::fromValue(rows->Fields()) : QVariant(number);
        Q_EMIT SearchProgress(index, &m_stopped, number);
        // Tested again because the handler has just run. Without fields the rows are not moved at
        // all, and the handler finds its row by number.
        if (withFields && m_results && m_results->Rows() == rows) {
            Platform::guardLoadStep("moving to a search's next row",
                                    "a handler may have moved the rows past their end",
                                    [rows] { rows->MoveNext(); });
        }
        if (m_stopped)
            break;
    }
}

void Search::StopSearch()
{
    m_stopped = true;
    // Called from a progress handler, this emits EndSearch at once and StartSearch emits it again
    // when it finishes, so handlers must bear a second call.
    Q_EMIT EndSearch();
}

void Search::Refresh()
{
    try {
        if (!m_results) {
            StartSearch(true, true);
            return;
        }
        const qint32 count = m_results->Count();
        Q_EMIT StartSearchEvent(count);
        // The walk starts at the current row, not at the first: at position 3 of 10 it announces 3
        // to 10, although the count announced is 10. A position of 0 or less announces no row.
        qint32 position = m_results->AbsolutePosition();
        // Position by position, so that a handler moving the rows cannot restart the walk.
        for (; position > 0 && position <= count && m_results; ++position) {
            m_results->setAbsolutePosition(position);
            KvADO::Recordset* rows = m_results->Rows();
            if (!rows)
                break;
            Q_EMIT SearchProgress(QVariant::fromValue(rows->Fields()), &m_stopped, position);
        }
        Q_EMIT EndSearch();
    } catch (const std::exception& error) {
        traceSearchError(QStringLiteral("Refresh()"), error);
    }
}

QObject* Search::Report()
{
    if (m_searchFor == twSearchCustom)
        return nullptr;
    if (m_report)
        return m_report;
    try {
        if (!m_application)
            throw KvError(91, QStringLiteral("TW3Lib"),
                          QStringLiteral("Object variable or With block variable not set"));
        QObject* report = m_application->GetItem(twItemType::Report, DefaultReportID(m_searchFor));
        // A report that already has a parent is left with its owner; one without is tied to the
        // search and destroyed with it.
        if (report && !report->parent())
            report->setParent(this);
        m_report = report;
        return report;
    } catch (const std::exception& error) {
        traceSearchError(QStringLiteral("Report_Get()"), error);
        return nullptr;
    }
}

QString Search::Name() const
{
    // Reads the member instead of calling Report(), so that asking for the name does not load a
    // report.
    if (!m_report)
        return QStringLiteral("Report");
    try {
        return Vb::CStr(Platform::Component::property(m_report, QStringLiteral("Name")));
    } catch (...) {
        return QString();
    }
}

qint32 Search::PrintTo(int ToWhere)
{
    if (m_searchFor == twSearchCustom)
        return 0;
    try {
        // The first call fetches the report, after which Name returns the report's own name. A
        // result of 0 can come from the report itself, from a missing report or from a failure.
        QObject* report = Report();
        if (!report)
            return 0;
        return Vb::CLng(Platform::Component::call(report, QStringLiteral("PrintTo"), {ToWhere}));
    } catch (...) {
        return 0;
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
