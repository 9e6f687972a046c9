/*
 * Shows the cuisines, narrowed to one parent through the task pane. After each fill `listRefilled`
 * reads the parents, names their tasks and applies the current parent again; a click on a task
 * goes to `FilterByParent` as well. That method sets `m_listType`, which `rowFilter` turns into
 * the row condition and the settings keep between sessions. A parent of 0 stands for all cuisines
 * throughout.
 */
#include "CuisineList.h"

#include "LibraryContext.h"
#include "ListChrome.h"

#include <Application.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Hyperlink.h>
#include <Parameters.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>

#include <algorithm>
#include <cmath>

PANTRIO_COMPONENT("pnlMealPlans.CuisineList", CuisineList);

namespace {

const QString kCuisineListType = QStringLiteral("ListType");
const QString kCuisineViewBar = QStringLiteral("barView");
const QString kAllCuisinesTask = QStringLiteral("itmCuisines");
constexpr qint32 kCuisineTitle = 4341;
constexpr int kParentTaskIndent = 12;

Panels::ListPanel::Declaration cuisineListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("CuisineList");
    declaration.columns = {Panels::ListColumns::text("Cuisine", "Name", 9120),
                           Panels::ListColumns::text("Parent", "parent_name", 9119)};
    declaration.defaultSortBy = QStringLiteral("Cuisine");
    declaration.emptyTextId = 2427;
    declaration.rowMenu = QStringLiteral("popCuisine");
    declaration.settings = {{kCuisineListType, Panels::ListSettingKind::Text, QString()}};
    declaration.commandSound = 6;
    declaration.itemType = TW3Lib::twItemType::Cuisine;
    declaration.titleId = kCuisineTitle;
    declaration.titleMenu = QStringLiteral("popCuisineListTitle");
    declaration.helpContext = 2009;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

// Parent 12 gives "itm12". `taskBars` creates the entries under these keys and `showParentTasks`
// finds them again by the same keys.
QString parentTaskKey(qint32 parent)
{
    return QStringLiteral("itm") + QString::number(parent);
}

} // namespace

CuisineList::CuisineList(QWidget* parent)
    : MealCatalogueList(cuisineListDeclaration(),
                        {[](TW3Lib::Application& application) { return application.Cuisines(); },
                         QStringLiteral("pnlMealPlans.CuisineList"),
                         {9106, 9109, 9107, 9108, 9105}},
                        {QStringLiteral("Cuisine"), TW3Lib::twItemType::Cuisine,
                         QStringLiteral("FormAddCuisine"), 5, true},
                        parent)
{
}

// Defined here because the header only forward-declares Search, and the unique_ptr needs the
// complete type to delete it.
CuisineList::~CuisineList() = default;

std::vector<Panels::ListTaskBar> CuisineList::taskBars()
{
    const auto show = [this](qint32 parent) {
        return [this, parent] { FilterByParent(parent, true); };
    };
    std::vector<Panels::ListTask> tasks = {{kAllCuisinesTask, 47700, {}, show(0)}};
    // Parents get text id 0, as their names are data and not library texts; `showParentTasks`
    // fills the names in afterwards.
    for (const CuisineParents::Parent& offered : m_offeredParents)
        tasks.push_back({parentTaskKey(offered.id), 0, {}, show(offered.id)});
    return {{kCuisineViewBar, 11009, tasks}};
}

void CuisineList::readParents()
{
    TW3Lib::Application* application = library().application();
    // Replacing the search destroys the earlier one. Without an application it becomes null,
    // `rows` then gives an empty list, and the parents offered so far stay.
    m_parents = application ? CuisineParents::search(*application) : nullptr;
    for (const CuisineParents::Parent& parent : CuisineParents::rows(m_parents.get())) {
        const auto offered = std::find_if(
            m_offeredParents.begin(), m_offeredParents.end(),
            [&parent](const CuisineParents::Parent& known) { return known.id == parent.id; });
        if (offered == m_offeredParents.end())
            m_offeredParents.push_back(parent);
        else
            offered->name = parent.name; // renamed since
    }
    // Sorted again on each read, because a rename can move a parent; equal names keep their order.
    std::stable_sort(m_offeredParents.begin(), m_offeredParents.end(),
                     [](const CuisineParents::Parent& first, const CuisineParents::Parent& second) {
                         return first.name.compare(second.name, Qt::CaseInsensitive) < 0;
                     });
}

// The parents' entries carry the parents' names, one step in under "all cuisines".
void CuisineList::showParentTasks()
{
    if (!chrome())
        return;
    // This sets the entries anew without the parents' names, so the texts and indents below have
    // to follow each time.
    chrome()->setTasks(taskBars());
    ExplorerBar* bar = chrome()->taskPane()->Bars()->Item(kCuisineViewBar);
    if (!bar)
        return;
    chrome()->taskPane()->setRedraw(false);
    for (const CuisineParents::Parent& parent : std::as_const(m_offeredParents)) {
        if (ExplorerBarItem* item = bar->Items()->Item(parentTaskKey(parent.id))) {
            item->setText(parent.name);
            item->setIndent(kParentTaskIndent);
        }
    }
    chrome()->taskPane()->setRedraw(true);
}

void CuisineList::listRefilled()
{
    readParents();
    showParentTasks();
    // Passes false because the parent is usually the same as before, yet the new rows still need
    // the filter and the title may need a changed name.
    FilterByParent(m_listType, false);
}

// A parent chosen, or the list filled anew, ends a quick find.
void CuisineList::FilterByParent(qint32 parent, bool onlyIfChanged)
{
    if (onlyIfChanged && parent == m_listType)
        return;
    // Comes before the rows are arranged, since `rowFilter` lets every cuisine through while a
    // quick find is active.
    if (quickFindActive())
        findRows(QString(), -1);
    SetCaption(parent);
    // Set before `rearrange`, because `rowFilter` reads it.
    m_listType = parent;
    rearrange();
    clearSelectedRow();
    enableCommands();
}

QString CuisineList::parentName(qint32 parent) const
{
    for (const CuisineParents::Parent& offered : m_offeredParents) {
        if (offered.id == parent)
            return offered.name;
    }
    return QString();
}

void CuisineList::SetCaption(qint32 parent)
{
    QString caption = services().text(kCuisineTitle);
    // For 0 or for a parent not among those offered the name is empty, and the title stands alone.
    const QString name = parent != 0 ? parentName(parent) : QString();
    if (!name.isEmpty())
        caption += QStringLiteral(" - ") + name;
    if (titleLink())
        titleLink()->setText(caption);
}

// Top-level cuisines always show; a parent adds its own children. A quick find looks at every
// cuisine.
QString CuisineList::rowFilter() const
{
    if (m_listType == 0 || quickFindActive())
        return QString();
    // For parent 7 this gives "parent_id = 0 OR parent_id = 7".
    return QStringLiteral("parent_id = 0 OR parent_id = ") + QString::number(m_listType);
}

// "ListType" keeps the parent shown; nothing kept, blanks or text without a number show all.
void CuisineList::loadSettings()
{
    MealCatalogueList::loadSettings();
    const double value = Vb::Val(settings().text(kCuisineListType).trimmed());
    // The range is tested before the cast, as converting a double that does not fit into qint32 is
    // undefined. A kept "3000000000" therefore gives 0, while "2.5" is rounded half to even and
    // gives 2.
    const qint32 kept =
        std::abs(value) < 2147483647.0 ? static_cast<qint32>(Vb::roundHalfEven(value)) : 0;
    // The rows follow a parent read anew, also when the list is not filled again; the same
    // parent keeps the rows as they are.
    if (PanelCreated())
        FilterByParent(kept, true);
    // Before the panel exists only the value is stored; `listRefilled` applies it once the rows
    // are there.
    m_listType = kept;
}

void CuisineList::saveSettings()
{
    settings().setText(kCuisineListType, QString::number(m_listType));
    MealCatalogueList::saveSettings();
}

// The parents are read again first, so a cuisine added since the fill is offered too.
void CuisineList::addCompanions(::Parameters& bag)
{
    readParents();
    showParentTasks();
    // The list keeps ownership of the search. The pointer in the bag is valid only until the next
    // `readParents` replaces it.
    bag.Add(QStringLiteral("Parents"), QVariant::fromValue<QObject*>(m_parents.get()));
}
