/*
 * Decides which SQL statement a list panel shows. A refresh reads the panel's parameter bag, turns
 * its first entry into m_currentSql, falls back to the first fixed filter when nothing usable
 * comes out, and hands the statement to the panel to run. A saved query takes a detour: its own
 * search runs first, and its ids come back through savedSearchEnded and refreshWith as a new,
 * forced refresh of the panel. The filter, its caption and the last statement are shared by these
 * paths; a refresh reads them back from the panel's settings, and setFilter stores them at its
 * end.
 */
#include "ListNavigator.h"

#include "LibraryContext.h"
#include "ListPanel.h"
#include "Parameters.h"
#include "ResultsModel.h"
#include "basStatements.h"

#include <Application.h>
#include <LifeGuard.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Query.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace Panels {

namespace {

namespace Statements = basStatements;

// The filter name of a list that came from a search; restore and setFilter then work from
// m_filterAllSql instead of a declared statement.
const QString kLastSearchFilter = QStringLiteral("All");
// "Search Results": the view line's name of a list a find dialog found.
constexpr qint32 kFoundListTag = 30046;

// Compares the first six characters after trimming, in any case: "  Select ID" passes, an id list
// such as "12,15" does not.
bool isSelectStatement(const QString& text)
{
    return text.trimmed().left(6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0;
}

// The text must fit a 64-bit integer, with a sign and outer blanks allowed: " 42 " passes, while
// "42a", an empty text and an overflowing number do not.
bool isWholeNumberText(const QString& text)
{
    bool read = false;
    text.trimmed().toLongLong(&read);
    return read;
}

} // namespace

// The panel owns the navigator as its QObject parent. m_filter can call defaultFilter() here
// because m_declaration is declared, and so initialised, before it.
ListNavigator::ListNavigator(ListPanel& panel, ListNavigation declaration)
    : QObject(&panel), m_panel(panel), m_declaration(std::move(declaration)),
      m_filter(defaultFilter())
{
}

ListNavigator::~ListNavigator() = default;

// Deletes a running or finished saved search at once. The QPointer reads null when the search is
// already gone, and deleting null does nothing.
void ListNavigator::dispose()
{
    delete m_savedSearch.data();
}

// Names must match exactly, case included. The pointer leads into m_declaration, so it is good as
// long as the navigator lives; null means there is no such fixed filter.
const ListFixedFilter* ListNavigator::fixedFilter(const QString& name) const
{
    for (const ListFixedFilter& filter : m_declaration.fixedFilters) {
        if (filter.name == name)
            return &filter;
    }
    return nullptr;
}

QString ListNavigator::defaultFilter() const
{
    return m_declaration.fixedFilters.empty() ? QString() : m_declaration.fixedFilters.front().name;
}

bool ListNavigator::isDefault(const QString& filter) const
{
    return filter == defaultFilter();
}

// With the prefix "low", the text "LowFat" matches. The check for an empty prefix is needed
// because an empty start would match every text.
bool ListNavigator::isSavedQueryName(const QString& text) const
{
    const QString& prefix = m_declaration.savedQueryNamePrefix;
    return !prefix.isEmpty() && text.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

void ListNavigator::restore(const QString& filter, const QString& tag, const QString& lastSearchSql)
{
    m_filter = filter.trimmed().isEmpty() ? defaultFilter() : filter;
    m_filterTag = tag.trimmed().isEmpty() ? m_declaration.defaultFilterTag : tag;
    // The kept statement is taken over only for the search filter, which has nothing to show
    // without it; a blank one therefore gives way to the default filter.
    if (m_filter == kLastSearchFilter) {
        m_filterAllSql = lastSearchSql;
        if (m_filterAllSql.trimmed().isEmpty())
            m_filter = defaultFilter();
    }
}

void ListNavigator::fillBlankFilter()
{
    if (!m_filter.trimmed().isEmpty())
        return;
    m_filter = defaultFilter();
    m_filterTag = m_declaration.defaultFilterTag;
}

void ListNavigator::refresh(Parameters* parameters)
{
    // Events can run while the guard yields, and the panel may go in one of them. The navigator is
    // the panel's child and goes with it, so a false answer must return without touching a member.
    const Platform::LifeGuard guard(&m_panel);
    if (!guard.yield())
        return;
    Q_EMIT m_panel.Tool(m_declaration.toolName);
    m_panel.loadSettings();
    fillSavedSearchesMenu();
    Parameters* bag = m_panel.OwnParameters();
    // Another bag is copied into the panel's own. The panel's own bag is used as it stands, since
    // clearing it would lose the entries just passed. Without a bag the current filter becomes the
    // first entry, where chooseStatement looks.
    if (parameters && parameters != bag) {
        bag->Clear();
        for (const Parameter& entry : *parameters)
            bag->Add(entry.Name(), entry.Value());
    } else if (!parameters) {
        bag->ClearAndAdd(QStringLiteral("Filter"), m_filter);
        bag->Add(QStringLiteral("ForceRefresh"), false);
    }
    bool force = false;
    if (bag->contains(QStringLiteral("ForceRefresh"))) {
        const QVariant value = bag->Item(QStringLiteral("ForceRefresh")).Value();
        force = value.canConvert<bool>() && Vb::CBool(value);
    }
    // A bag that names nothing, or a statement that cannot be chosen, shows the default list
    // instead of reaching the host as an error.
    bool savedSearchStarted = false;
    // chooseStatement answers false when a saved query took over the work. An exception leaves
    // savedSearchStarted false, so the code below goes on to the default list.
    const bool chosen = Platform::guardLoadStep(
        "choosing the statement of a list", "the list's default filter shows instead",
        [&] { savedSearchStarted = !chooseStatement(*bag, force); });
    // A started saved query brings its ids back through a refresh of its own; running a statement
    // here as well would replace its list.
    if (chosen && savedSearchStarted)
        return;
    // This fallback needs at least one declared fixed filter, as front() of an empty vector is
    // undefined.
    if (!chosen || m_currentSql.trimmed().isEmpty()) {
        m_currentSql = m_panel.services().text(m_declaration.fixedFilters.front().statementId);
        // The view line names what the list shows: the default, not the list asked for.
        if (!isDefault(m_filter))
            m_filterTag = m_declaration.defaultFilterTag;
        m_filter = defaultFilter();
    }
    m_filterAllSql = m_currentSql;
    // With a search already there and no force, the rows stay as they are and only the filter
    // state has moved on.
    if (!m_panel.listSearch() || force) {
        m_panel.searchStarting();
        // The emptied list and the progress show before the search works.
        if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
            return;
        m_panel.runListSearch(m_currentSql);
        // Running the search can end the panel too, so its life is checked again before the call
        // to searchStopped.
        if (!guard.alive())
            return;
        m_panel.searchStopped();
    }
}

// The first entry of the bag decides alone, so order matters: refreshWith puts the name first and
// ForceRefresh after it. False means a saved query was started and there is no statement to run
// now. True with a blank m_currentSql asks refresh for the default list.
bool ListNavigator::chooseStatement(Parameters& bag, bool force)
{
    if (bag.Count() < 1)
        throw std::runtime_error("no parameter");
    const Parameter& first = bag.Item(1);
    const QString name = first.Name();
    const QVariant value = first.Value();
    const auto is = [&name](const char* expected) {
        return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
    };
    if (is("SearchResultsIDs") && !Vb::CStr(value).trimmed().isEmpty()) {
        // Only whole numbers reach the statement; anything else shows the default list.
        const QString ids = Statements::idList(Vb::CStr(value));
        m_currentSql =
            ids.isEmpty()
                ? QString()
                : Statements::fill(m_panel.services().text(m_declaration.idListStatement), {ids});
        m_filter = kLastSearchFilter;
        nameFoundList();
        return true;
    }
    if (is("SearchResultsSQL") && !Vb::CStr(value).trimmed().isEmpty()) {
        m_currentSql = Vb::CStr(value);
        m_filter = kLastSearchFilter;
        nameFoundList();
        return true;
    }
    if (is("SearchResultsSubset")) {
        // A value that holds no Search object gives a blank statement; m_filter is then left alone
        // here and refresh falls back to the default list.
        auto* search = qobject_cast<TW3Lib::Search*>(value.value<QObject*>());
        const QString statement = search ? search->SQL().trimmed() : QString();
        m_currentSql = statement;
        if (!statement.isEmpty()) {
            m_filter = kLastSearchFilter;
            nameFoundList();
        }
        return true;
    }
    // Reached by "Filter", by names not handled above, and by an id list or SQL text that was
    // blank.
    return chooseFilterStatement(Vb::CStr(value), force);
}

// A saved query given by id or by the name the menus use runs only when the refresh is
// forced; otherwise the kept statement or saved query of the list stands.
bool ListNavigator::chooseFilterStatement(const QString& value, bool force)
{
    const bool numeric = isWholeNumberText(value);
    bool fallBack = false;
    // A value that is neither a fixed filter nor a saved query leaves m_currentSql as the last
    // choice set it; if that is still blank, refresh takes the default.
    if (const ListFixedFilter* fixed = fixedFilter(value)) {
        m_currentSql = m_panel.services().text(fixed->statementId);
    } else if (isSavedQueryName(value) || numeric) {
        // A number is rewritten in plain digits: " 0042 " runs as "42".
        const QString saved = numeric ? QString::number(value.trimmed().toLongLong()) : value;
        if (force) {
            if (runSavedQuery(saved))
                return false;
            fallBack = true;
        } else if (isSelectStatement(m_filter)) {
            m_currentSql = m_filter;
        } else if (!numeric && isSavedQueryName(m_filter)) {
            if (runSavedQuery(m_filter))
                return false;
            fallBack = true;
        } else {
            fallBack = true;
        }
    }
    // Not reached when a saved query was started. An id is not kept as the filter, so m_filter
    // goes on naming the former list; a name is kept until refresh puts the default in its place.
    if (!numeric)
        m_filter = value;
    // The blank statement is what tells refresh to show the default list.
    if (fallBack)
        m_currentSql.clear();
    return true;
}

// started is set only when startSavedQuery returns, so an exception held by the guard gives the
// caller the same false as a query that was not found.
bool ListNavigator::runSavedQuery(const QString& idOrName)
{
    bool started = false;
    Platform::guardCommand("running a saved query", "the list stays as it is",
                           [&] { started = startSavedQuery(idOrName); });
    return started;
}

// An id loads the query object itself; a name is looked up with the declared statement, and the
// first row found counts. A blank result means there is nothing to run. The caller must have
// checked that there is an application.
QString ListNavigator::savedQueryStatement(const QString& idOrName, QVariantList& values) const
{
    TW3Lib::Application* application = m_panel.library().application();
    if (isWholeNumberText(idOrName)) {
        std::unique_ptr<QObject> query(
            application->GetItem(TW3Lib::twItemType::Query, idOrName.trimmed().toInt()));
        if (!query)
            return QString();
        values = query->property("Parameters").toList();
        return query->property("Filter").toString();
    }
    const QString byName = Statements::fill(
        m_panel.services().text(m_declaration.savedSearchByNameStatement),
        {QString::number(m_declaration.queryItemType), Statements::quoted(idOrName)});
    std::unique_ptr<TW3Lib::Search> lookup(
        application->NewSearch(TW3Lib::twSearchCustom, byName, false));
    if (!lookup)
        return QString();
    lookup->StartSearch(true, false);
    TW3Lib::ListRows found;
    found.load(lookup->Results());
    if (found.count() < 1)
        return QString();
    const QVariant stored = found.row(0).value(QStringLiteral("Parameters"));
    // A missing or null Parameters column leaves values as the caller passed it, for a query
    // without parameters.
    if (stored.isValid() && !Vb::isNull(stored))
        values = TW3Lib::Query::decodeParameters(Vb::CStr(stored));
    return Vb::CStr(found.row(0).value(QStringLiteral("SQL")));
}

// Two steps: the stored statement runs (only as one statement that only reads: the search
// refuses any other), and the ids of its first column then make the list.
bool ListNavigator::startSavedQuery(const QString& idOrName)
{
    TW3Lib::Application* application = m_panel.library().application();
    if (!application)
        return false;
    QVariantList values;
    const QString statement = savedQueryStatement(idOrName, values);
    if (statement.trimmed().isEmpty())
        return false;
    // Disconnecting keeps late events of the former search from reaching this object. deleteLater
    // lets it live until control is back in the event loop, in case one of its own signals is
    // running.
    if (m_savedSearch) {
        m_savedSearch->disconnect(this);
        m_savedSearch->deleteLater();
    }
    m_savedSearch = application->NewSearch(TW3Lib::twSearchCustom, statement, false);
    if (!m_savedSearch)
        return false;
    m_savedSearch->setParent(this);
    m_savedSearch->setParameters(values);
    TW3Lib::Search* search = m_savedSearch;
    // Connected before StartSearch, so that a search ending inside that call is still noticed. The
    // comparison drops events of a search that was replaced meanwhile.
    connect(search, &TW3Lib::Search::PreSearch, this, [this, search] {
        if (search == m_savedSearch)
            m_panel.searchStarting();
    });
    connect(search, &TW3Lib::Search::EndSearch, this, [this, search] { savedSearchEnded(search); });
    search->StartSearch(true, false);
    return true;
}

void ListNavigator::savedSearchEnded(TW3Lib::Search* search)
{
    if (search != m_savedSearch)
        return;
    // Joins the first column with commas, such as "12,15,20", which is the form chooseStatement
    // takes as SearchResultsIDs.
    const QString ids = search->Results()->GetValues(1, QStringLiteral(","));
    m_panel.searchStopped();
    if (ids.isEmpty()) {
        // Nothing found: the list stays empty.
        m_panel.model()->setResults(nullptr);
        return;
    }
    refreshWith(QStringLiteral("SearchResultsIDs"), ids);
}

void ListNavigator::refreshWith(const QString& name, const QVariant& value)
{
    Parameters* bag = m_panel.OwnParameters();
    bag->ClearAndAdd(name, value);
    bag->Add(QStringLiteral("ForceRefresh"), true);
    // Nested refreshes put back the value they found, so the flag stays true until the outermost
    // one ends. nameFoundList reads it while the panel refreshes.
    const bool outerRefresh = std::exchange(m_refreshingOwnSearch, true);
    m_panel.Refresh(bag);
    m_refreshingOwnSearch = outerRefresh;
}

void ListNavigator::nameFoundList()
{
    // The list's own searches (a saved search, the last results) keep the caption their
    // command gives; a list found elsewhere (a find dialog) is named as found.
    if (m_refreshingOwnSearch)
        return;
    m_filterTag = m_declaration.foundFilterTag.isEmpty() ? m_panel.services().text(kFoundListTag)
                                                         : m_declaration.foundFilterTag;
}

void ListNavigator::setFilter(const QString& filter, const QString& caption, bool force)
{
    m_panel.filterChanging();
    // Choosing the filter already in use searches nothing unless force is set; the last branch
    // then runs the kept statement again.
    const bool changed = filter != m_filter;
    const ListFixedFilter* fixed = fixedFilter(filter);
    if (changed && fixed) {
        m_panel.raiseHelp(fixed->helpContext);
        // The order first, kept at once: the refresh reads the list's settings again.
        for (const ListFilterOrder& order : m_declaration.filterOrders) {
            if (order.filter != filter)
                continue;
            m_panel.SortList(order.sortBy, order.sortOrder);
            m_panel.saveListSettings();
        }
        refreshWith(QStringLiteral("Filter"), filter);
    } else if (changed && (isSavedQueryName(filter) || isWholeNumberText(filter))) {
        m_panel.raiseHelp(m_declaration.searchHelpContext);
        runSavedQuery(filter);
    } else if ((changed && filter == kLastSearchFilter) || force) {
        m_panel.raiseHelp(m_declaration.searchHelpContext);
        // m_filterAllSql holds either a statement or a list of ids, and its first word decides
        // under which name it is passed.
        refreshWith(isSelectStatement(m_filterAllSql) ? QStringLiteral("SearchResultsSQL")
                                                      : QStringLiteral("SearchResultsIDs"),
                    m_filterAllSql);
    }
    // Written after the refresh, because a refresh reads the stored settings back into m_filter
    // and m_filterTag and would undo an earlier assignment. saveSettings then stores the new pair.
    m_filter = filter;
    if (!caption.isEmpty())
        m_filterTag = caption;
    m_panel.viewChanged();
    m_panel.saveSettings();
}

void ListNavigator::fillSavedSearchesMenu()
{
    TW3Lib::Application* application = m_panel.library().application();
    if (!application || !m_panel.services().hostMenu() || m_declaration.savedSearchesMenu.isEmpty())
        return;
    // The search must outlive the call at the end, which reads its results; the unique_ptr deletes
    // it when this method returns.
    std::unique_ptr<TW3Lib::Search> searches(application->NewSearch(
        TW3Lib::twSearchCustom,
        Statements::fill(m_panel.services().text(m_declaration.savedSearchesStatement),
                         {QString::number(m_declaration.queryItemType)}),
        false));
    if (searches)
        searches->StartSearch(true, false);
    // The "<bar>_" prefix is the one ListPanel registers for clicks on these entries.
    m_panel.fillSavedSearchesMenu(m_declaration.savedSearchesMenu + QLatin1Char('_'),
                                  m_declaration.savedSearchesMenu,
                                  searches ? searches->Results() : nullptr,
                                  m_panel.services().text(m_declaration.noSavedSearchesText));
}

} // namespace Panels
