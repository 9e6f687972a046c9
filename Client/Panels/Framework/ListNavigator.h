#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <vector>

class Parameters;
namespace TW3Lib {
class Search;
}

namespace Panels {

class ListPanel;

// A list the menus name and the statement that gives it ("Favorites", its statement text, the
// help shown when it is chosen).
struct ListFixedFilter
{
    QString name;
    qint32 statementId = 0;
    qint32 helpContext = 0;
};

// A list whose order is what it means (the latest first) shows in that order when chosen.
struct ListFilterOrder
{
    QString filter;
    QString sortBy;
    QString sortOrder;
};

// What a list panel shows and how it finds it: its fixed filters (the first is the default),
// the statements of an id list and of its saved searches, and the menu those fill.
struct ListNavigation
{
    QString toolName; // told to the host at every refresh ("pnlRecipes.RecipeList")
    std::vector<ListFixedFilter> fixedFilters;
    std::vector<ListFilterOrder> filterOrders;
    QString defaultFilterTag; // the view line's name of the default filter
    // The filter a profile that never chose one starts on, and its view line's name (empty:
    // the default filter): a new cook sees every record, not an empty list of favourites.
    QString startFilter;
    QString startFilterTag;
    // The view line's name of a list a find dialog found; empty: "Search Results".
    QString foundFilterTag;
    qint32 idListStatement = 0;
    qint32 savedSearchesStatement = 0;
    qint32 savedSearchByNameStatement = 0;
    qint32 queryItemType = 0; // of the saved queries of this list
    // The start of the names of the saved queries the menus run by name ("low").
    QString savedQueryNamePrefix;
    qint32 searchHelpContext = 0; // the help of a saved search or of what a search found
    QString savedSearchesMenu;    // the bar whose entries "<bar>_<n>" run the saved searches
    qint32 noSavedSearchesText = 0;
};

// The navigation of a list panel: Refresh's parameters (Filter, SearchResultsIDs,
// SearchResultsSQL, SearchResultsSubset, ForceRefresh) choose the statement of the list;
// a saved query (by id or by name) runs first and its ids then make the list; the chosen
// filter and the statement of the last search are the panel's settings.
class ListNavigator : public QObject
{
    Q_OBJECT

public:
    ListNavigator(ListPanel& panel, ListNavigation declaration);
    ~ListNavigator() override;

    void refresh(Parameters* parameters);
    void setFilter(const QString& filter, const QString& caption, bool force);
    bool runSavedQuery(const QString& idOrName);
    void fillSavedSearchesMenu();
    // Runs the statement of a list found elsewhere ("SearchResultsSQL", "SearchResultsIDs").
    void refreshWith(const QString& name, const QVariant& value);
    void dispose();

    const ListNavigation& declaration() const { return m_declaration; }
    QString filter() const { return m_filter; }
    QString filterTag() const { return m_filterTag; }
    QString currentSql() const { return m_currentSql; }
    // The statement of the last search, offered again by the "All" filter.
    QString lastSearchSql() const { return m_filterAllSql; }
    void setLastSearchSql(const QString& statement) { m_filterAllSql = statement; }
    // The kept filter, as the settings give it back; the default one when missing.
    void restore(const QString& filter, const QString& tag, const QString& lastSearchSql);
    // A blank filter becomes the default one, named as declared.
    void fillBlankFilter();
    // Whether a filter of that name is the list's default, or one of its fixed filters.
    bool isDefault(const QString& filter) const;
    bool isFixedFilter(const QString& filter) const { return fixedFilter(filter) != nullptr; }

private:
    const ListFixedFilter* fixedFilter(const QString& name) const;
    QString defaultFilter() const;
    bool isSavedQueryName(const QString& text) const;
    bool chooseStatement(Parameters& bag, bool force);
    bool chooseFilterStatement(const QString& value, bool force);
    bool startSavedQuery(const QString& idOrName);
    QString savedQueryStatement(const QString& idOrName, QVariantList& values) const;
    void savedSearchEnded(TW3Lib::Search* search);
    void nameFoundList();

    ListPanel& m_panel;
    ListNavigation m_declaration;
    QString m_filter;
    QString m_filterTag;
    QString m_filterAllSql;
    QString m_currentSql;
    QPointer<TW3Lib::Search> m_savedSearch;
    bool m_refreshingOwnSearch = false;
};

} // namespace Panels
