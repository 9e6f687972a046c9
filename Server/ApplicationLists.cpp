/*
 * Keeps one shared result list per search kind and hands it out through the list properties. Each
 * property calls cachedList with its kind and a rule letter; the stored list is returned unless
 * the rule asks for a new one, which NewSearch then fills with an unfiltered search. Two more
 * caches sit beside the lists: the stored unit rows and the ingredient words. The words depend on
 * the Ingredients() list and are rebuilt on the next request after that list is replaced or
 * signals a change.
 */
#include "Application.h"

#include "Database.h"
#include "Fields.h"
#include "IngredientWords.h"
#include "KvError.h"
#include "Namespace.h"
#include "Results.h"
#include "Search.h"
#include "StoredRows.h"
#include "basServer.h"

#include <QHash>
#include <memory>

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

// The name of each list property, for its trace lines.
QString listProperty(int searchKind)
{
    static const QHash<int, const char*> names{
        {twSearchCategories, "Categories"},
        {twSearchGlasses, "Glasses"},
        {twSearchIngredients, "Ingredients"},
        {twSearchConversions, "Conversions"},
        {twSearchCuisines, "Cuisines"},
        {twSearchPreparation, "Preparations"},
        {twSearchCourses, "Courses"},
        {twSearchMealTypes, "MealTypes"},
        {twSearchAisles, "Aisles"},
        {twSearchVarietals, "Varietals"},
        {twSearchClassifications, "Classifications"},
        {twSearchAppellations, "Appellations"},
        {twSearchRegions, "Regions"},
        {twSearchLocations, "Locations"},
        {twSearchEquipment, "Equipment"},
        {twSearchMonitoringTypes, "MonitoringTypes"},
        {twSearchActivities, "Activities"},
        {twSearchGoals, "Goals"},
        {twSearchExercises, "Exercises"},
        {twSearchCellars, "Cellars"},
        {twSearchNutrients, "Nutrients"},
        {twSearchUSDAIngredients, "USDAIngredients"},
        {twSearchReports, "Reports"},
    };
    // A kind missing from the table still gets a usable trace name, "List".
    return QString::fromLatin1(names.value(searchKind, "List"));
}

void traceError(const QString& member, const std::exception& error)
{
    WriteTrace(-1, QStringLiteral("Application.") + member, error);
}

// A: no list, or no filter text and no rows. B: no list or no rows, whatever the filter.
// C: as A, but a list whose search found rows is kept after losing them all.
bool needsBuilding(TW3Lib::Results* list, char rule)
{
    if (!list)
        return true;
    // 'A' has no case of its own and takes the default, as would an unknown letter. A list with
    // the filter "ap" and no rows shows the difference: 'B' builds it again, 'A' and 'C' keep it.
    switch (rule) {
    case 'B':
        return list->Count() == 0;
    case 'C':
        return list->Filter().isEmpty() && list->Count() == 0 && !list->HadRecords();
    default:
        return list->Filter().isEmpty() && list->Count() == 0;
    }
}

} // namespace

// Returns the search even when setting it up or starting it threw, so a result that is not null
// does not prove that the search ran. Null comes back only when the object itself could not be
// built.
TW3Lib::Search* Application::NewSearch(int SearchFor, const QString& Filter, bool StartSearch)
{
    TW3Lib::Search* search = nullptr;
    try {
        search = new TW3Lib::Search();
        search->setApplication(this);
        search->setSearchFor(SearchFor);
        // A blank filter is not passed on, so the search keeps the filter state it was built with.
        if (!Filter.trimmed().isEmpty())
            search->setFilter(Filter);
        // A custom search is not started here even when StartSearch is true; the caller has to
        // start it.
        if (StartSearch && SearchFor != twSearchCustom)
            search->StartSearch(true, false);
    } catch (const std::exception& error) {
        traceError(QStringLiteral("NewSearch()"), error);
    }
    return search;
}

// Returns the stored list of the kind or builds and stores a new one. Callers must expect null
// after a failure, and must not assume that two calls return the same object.
TW3Lib::Results* Application::cachedList(int searchKind, char rule)
{
    try {
        TW3Lib::Results* list = m_lists.value(searchKind);
        if (!needsBuilding(list, rule))
            return list;
        // The list is shared by everyone who asks for this kind, so it is searched without a
        // filter.
        TW3Lib::Search* search = NewSearch(searchKind, QString(), true);
        if (!search)
            return nullptr;
        TW3Lib::Results* built = search->Results();
        // The list keeps its search (its Parent) alive; the application owns the list.
        built->setParent(this);
        // The list must already belong to the application here: were it still a child of the
        // search, this line would close a parent cycle. Deleting the list later deletes its search
        // too.
        search->setParent(built);
        // From here on new callers get the new list, while the old one is still reachable through
        // the local pointer for its delayed deletion.
        m_lists.insert(searchKind, built);
        // Windows may still hold the list it replaces while this call runs.
        if (list)
            list->deleteLater();
        return built;
    } catch (const std::exception& error) {
        // An exception before the insert leaves the stored list in place, although this call
        // returns null.
        traceError(listProperty(searchKind) + QStringLiteral("_Get()"), error);
        return nullptr;
    }
}

const KvADO::Fields* Application::StoredUnit(qint32 id)
{
    if (!m_session || !m_session->Database())
        return nullptr;
    // The row cache is made on first use, and only once a database is there to read from.
    if (!m_units)
        m_units = std::make_unique<TW3Lib::StoredRows>(QStringLiteral("units"));
    return m_units->find(m_session->Database(), id);
}

void Application::dropStoredUnits()
{
    // Only the rows are dropped, not the cache object; before the first StoredUnit call there is
    // nothing to do.
    if (m_units)
        m_units->drop();
}

// The reference stays valid only until the next rebuild, which deletes the old words, so callers
// should ask again rather than keep it.
const TW3Lib::IngredientWords& Application::ingredientWords()
{
    // Asked on each call, because cachedList may have replaced the list since the last one.
    TW3Lib::Results* list = Ingredients();
    if (list != m_wordsList) {
        if (m_wordsList)
            disconnect(m_wordsList, nullptr, this, nullptr);
        m_wordsList = list;
        m_wordsOutdated = true;
        if (list) {
            // A row added, renamed, given a plural or removed changes the words.
            const auto outdate = [this] { m_wordsOutdated = true; };
            connect(list, &TW3Lib::Results::ItemAdd, this, outdate);
            connect(list, &TW3Lib::Results::ItemChange, this, outdate);
            connect(list, &TW3Lib::Results::ItemRemove, this, outdate);
        }
    }
    // The second test covers a first call without a list: null equals the null already remembered,
    // so the block above marks nothing, yet words must exist to be returned.
    if (m_wordsOutdated || !m_ingredientWords) {
        KvADO::Database* database = m_session ? m_session->Database() : nullptr;
        m_ingredientWords = std::make_unique<TW3Lib::IngredientWords>(list, database);
        m_wordsOutdated = false;
    }
    return *m_ingredientWords;
}

TW3Lib::Results* Application::Categories()
{
    return cachedList(twSearchCategories, 'A');
}

// The one list with rule 'B': when a filter leaves it without rows, the next access replaces it
// with a full list.
TW3Lib::Results* Application::Glasses()
{
    return cachedList(twSearchGlasses, 'B');
}

TW3Lib::Results* Application::Ingredients()
{
    return cachedList(twSearchIngredients, 'A');
}

TW3Lib::Results* Application::Conversions()
{
    return cachedList(twSearchConversions, 'A');
}

TW3Lib::Results* Application::Cuisines()
{
    return cachedList(twSearchCuisines, 'A');
}

TW3Lib::Results* Application::Preparations()
{
    return cachedList(twSearchPreparation, 'A');
}

TW3Lib::Results* Application::Courses()
{
    return cachedList(twSearchCourses, 'A');
}

TW3Lib::Results* Application::MealTypes()
{
    return cachedList(twSearchMealTypes, 'A');
}

TW3Lib::Results* Application::Aisles()
{
    return cachedList(twSearchAisles, 'A');
}

TW3Lib::Results* Application::Varietals()
{
    return cachedList(twSearchVarietals, 'A');
}

TW3Lib::Results* Application::Classifications()
{
    return cachedList(twSearchClassifications, 'A');
}

TW3Lib::Results* Application::Appellations()
{
    return cachedList(twSearchAppellations, 'A');
}

TW3Lib::Results* Application::Regions()
{
    return cachedList(twSearchRegions, 'A');
}

// Rule 'C' keeps the same object after its last row is removed, so windows that show it are not
// handed a new list.
TW3Lib::Results* Application::Locations()
{
    return cachedList(twSearchLocations, 'C');
}

TW3Lib::Results* Application::Equipment()
{
    return cachedList(twSearchEquipment, 'C');
}

TW3Lib::Results* Application::MonitoringTypes()
{
    return cachedList(twSearchMonitoringTypes, 'C');
}

TW3Lib::Results* Application::Activities()
{
    return cachedList(twSearchActivities, 'C');
}

TW3Lib::Results* Application::Goals()
{
    return cachedList(twSearchGoals, 'C');
}

TW3Lib::Results* Application::Exercises()
{
    return cachedList(twSearchExercises, 'C');
}

TW3Lib::Results* Application::Cellars()
{
    return cachedList(twSearchCellars, 'C');
}

// Under rule 'A' an unfiltered list that stays empty is searched again on each access.
TW3Lib::Results* Application::Nutrients()
{
    return cachedList(twSearchNutrients, 'A');
}

TW3Lib::Results* Application::USDAIngredients()
{
    return cachedList(twSearchUSDAIngredients, 'A');
}

TW3Lib::Results* Application::Reports()
{
    return cachedList(twSearchReports, 'A');
}

} // namespace TW3Lib
