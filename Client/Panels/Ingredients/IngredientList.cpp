/*
 * Keeps one ingredient record in step with the row selected in a list whose searching and drawing
 * belong to the base panel. The base gets its columns, filters, menus and views as one
 * declaration. A change of selection runs through selectionChanged(), which loads the record,
 * announces it for the help and then sets the buttons and menu entries. The list type is a set of
 * bits that becomes the row filter and is kept in the settings. Removals from the library's shared
 * ingredients are passed on to the list's own results.
 */
#include "IngredientList.h"

#include "IngredientListColumns.h"
#include "LibraryContext.h"
#include "ResultsModel.h"
#include "basIngredients.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <Results.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QTableView>
#include <cmath>

PANTRIO_COMPONENT("pnlIngredients.IngredientList", IngredientList);

namespace {

// The popIngredientListView_All command repeats this text as a literal, so the two have to change
// together.
const QString kAllFilter = QStringLiteral("All");
constexpr qint32 kListHelp = 1183;

Panels::ListNavigation ingredientListNavigation()
{
    Panels::ListNavigation navigation;
    navigation.toolName = QStringLiteral("pnlIngredients.IngredientList");
    // The first is the default: every ingredient.
    navigation.fixedFilters = {{kAllFilter, 40722, kListHelp},
                               {QStringLiteral("Favorites"), 40634, 2406},
                               {QStringLiteral("Latest"), 40635, 2407},
                               {QStringLiteral("Healthy"), 40721, 2408},
                               {QStringLiteral("LowCal"), 40723, kListHelp},
                               {QStringLiteral("LowCarb"), 40724, kListHelp},
                               {QStringLiteral("LowFat"), 40725, kListHelp},
                               {QStringLiteral("LowSodium"), 40726, kListHelp}};
    navigation.defaultFilterTag = QStringLiteral("All Ingredients");
    navigation.idListStatement = 40719;
    navigation.savedSearchesStatement = 40205;
    navigation.savedSearchByNameStatement = 40207;
    navigation.queryItemType = TW3Lib::twItemType::Ingredient;
    navigation.searchHelpContext = kListHelp;
    navigation.savedSearchesMenu = QStringLiteral("popIngredientListSearches");
    navigation.noSavedSearchesText = 7554;
    return navigation;
}

Panels::ListPanel::Declaration ingredientListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    // Without names the Type column shows blank for every value, until contentCreating() sets the
    // columns again.
    declaration.name = QStringLiteral("IngredientList");
    // The type names are known once the panel has its texts (createContent).
    declaration.columns = IngredientListColumns::table({});
    declaration.defaultSortBy = QStringLiteral("Ingredient");
    declaration.emptyTextId = 2422;
    declaration.rowMenu = QStringLiteral("popIngredient");
    declaration.navigation = ingredientListNavigation();
    declaration.settings = {
        {QStringLiteral("ListType"), Panels::ListSettingKind::Text, QStringLiteral("3")}};
    declaration.sortMenu = QStringLiteral("popIngredientListSort");
    declaration.commandSound = 6;
    // The position counts: alcoholIcon() answers 0 for the mark, the first and only entry here.
    declaration.iconPictures = {IngredientListColumns::kAlcoholPicture};
    declaration.titleId = 4087;
    declaration.titleMenu = QStringLiteral("popIngredientListTitle");
    declaration.helpContext = kListHelp;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    // The view names have to be ones viewWidths() knows; for any other name it gives no widths.
    declaration.views = {IngredientListColumns::viewWidths,
                         {QStringLiteral("Details"), QStringLiteral("Nutrition")},
                         QStringLiteral("Details"),
                         QStringLiteral("popIngredientListView")};
    return declaration;
}

// A kept filter that the list starts from again: the favourites, the latest, or a saved
// search by id; any other starts from every ingredient.
bool restoredAtStart(const QString& filter)
{
    // Vb::Val reads a leading number, so a saved search kept as "12" gives 12 and is restored,
    // while "LowCarb" gives 0 and is not.
    const QString folded = filter.trimmed().toLower();
    return folded == QLatin1String("favorites") || folded == QLatin1String("latest") ||
           Vb::Val(filter) != 0;
}

} // namespace

IngredientList::IngredientList(QWidget* parent)
    : Panels::ListPanel(basIngredients::Library(), ingredientListDeclaration(), parent)
{
    // Makes the four buttons, whose pointers are null until then, so it has to come before the
    // connections.
    placeButtons();
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &IngredientList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &IngredientList::NewIngredient);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &IngredientList::EditIngredient);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &IngredientList::DeleteIngredient);
}

IngredientList::~IngredientList()
{
    // Called here because a virtual call made from the base destructor would no longer reach this
    // class's disposeContent().
    Dispose();
}

// The menus' commands by key; the sort commands come from the columns, the saved searches'
// from the navigation.
void IngredientList::declareCommands()
{
    Panels::ListCommands& table = commands();
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"popIngredientListTitle_QuickFind", [this] { ShowQuickFind(true); }},
        {"popIngredient_GoTo", [this] { GoTo(); }},
        {"popIngredient_Edit", [this] { EditIngredient(); }},
        {"popIngredient_Add", [this] { NewIngredient(); }},
        {"popIngredient_Delete", [this] { DeleteIngredient(); }},
    };
    for (const auto& [key, action] : actions)
        table.add(QLatin1String(key), action);
    // Each filter text repeats a name from the fixed filters. Of the two keys ending in All, one
    // means the healthy ingredients and the other every ingredient.
    const std::pair<const char*, const char*> filters[] = {
        {"popIngredientListMyIngredients_Favorites", "Favorites"},
        {"popIngredientListMyIngredients_Latest", "Latest"},
        {"popIngredientListHealthy_LowCalorie", "LowCal"},
        {"popIngredientListHealthy_LowCarb", "LowCarb"},
        {"popIngredientListHealthy_LowFat", "LowFat"},
        {"popIngredientListHealthy_LowSodium", "LowSodium"},
        {"popIngredientListHealthy_All", "Healthy"},
        {"popIngredientListView_All", "All"}};
    for (const auto& [key, filter] : filters)
        addFilterCommand(QLatin1String(key), QLatin1String(filter));
}

// The type names are the library's texts, read once it has them.
void IngredientList::contentCreating()
{
    // The order is that of the type numbers: the column shows the name at type - 1, so 4335
    // belongs to drinks (1), 4336 to meals (2) and 2575 to both (3).
    model()->setColumns(IngredientListColumns::table(
        {services().text(4335), services().text(4336), services().text(2575)}));
    followDeletions();
}

void IngredientList::disposeContent()
{
    m_ingredient.reset();
    Panels::ListPanel::disposeContent();
}

std::array<qint32, 3> IngredientList::defaultScheme() const
{
    return {0xCEA694, 0xEEE3DF, 0x975126};
}

QObject* IngredientList::ActiveListItem() const
{
    // Null without a current row, even if a record is still held. The list keeps ownership of what
    // it returns.
    return grid()->currentIndex().isValid() ? m_ingredient.get() : nullptr;
}

void IngredientList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = listSearch();
}

// --- Settings ---

void IngredientList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    const QString type = settings().text(QStringLiteral("ListType")).trimmed();
    const int stored = static_cast<int>(std::lround(Vb::Val(type)));
    // A kept "2" gives Meals. A blank, "0" or text without a leading number gives AllTypes,
    // because with no bit set rowFilter() would hide drinks and meals alike.
    m_listType = type.isEmpty() || type == QLatin1String("0") || stored == 0 ? AllTypes : stored;
    // The healthy and low-nutrient lists are not kept: the list starts with every ingredient.
    if (!restoredAtStart(filter()))
        navigator()->restore(kAllFilter, filterTag(), navigator()->lastSearchSql());
}

void IngredientList::saveSettings()
{
    settings().setText(QStringLiteral("ListType"), QString::number(m_listType));
    Panels::ListPanel::saveSettings();
}

void IngredientList::listEnded()
{
    SetFilter(filter(), QString(), false);
    // No row is chosen on screen either: the row chosen before the list was read again would
    // show chosen while no ingredient is.
    clearSelectedRow();
    // Row -1 stands for no id: the record is released, no Help goes out, and the commands that
    // need a row are disabled.
    selectionChanged(-1);
    searchStopped();
}

// --- List types and views ---

// The rows of a type the list type leaves out are hidden; rows of both kinds (3) and untyped
// rows (0) always show.
QString IngredientList::rowFilter() const
{
    // With Drinks (1) the meals bit is missing, which gives "Type <> 2"; with AllTypes (3) nothing
    // is missing, and the empty text hides no row.
    QStringList hidden;
    for (const int type : {int(Drinks), int(Meals)}) {
        if ((m_listType & type) != type)
            hidden << QStringLiteral("Type <> ") + QString::number(type);
    }
    return hidden.join(QStringLiteral(" AND "));
}

void IngredientList::ShowListType(int listType)
{
    UpdateCaptions(listType);
    // Set before the calls below, since rowFilter() and saveSettings() read the member and not the
    // argument.
    m_listType = listType;
    rearrange();
    enableCommands();
    saveSettings();
}

void IngredientList::UpdateCaptions(int listType)
{
    static const qint32 titles[] = {4337, 4338, 4339};
    // The check also keeps the index inside the table: 1 to 3 become 0 to 2.
    if (listType >= Drinks && listType <= AllTypes)
        titleLink()->setText(services().text(titles[listType - 1]));
    UpdateViewCaption();
}

// --- Rows ---

void IngredientList::selectionChanged(int row)
{
    const qint32 id = row >= 0 ? model()->idAt(row) : 0;
    // A row with the id already held keeps its record, so pointers handed out with Help or a task
    // stay valid and nothing is loaded twice. An id of 0 always ends with no record.
    if (!(m_ingredient && id != 0 && m_ingredient->ID() == id))
        loadIngredient(id);
    if (m_ingredient)
        Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, m_ingredient.get(), library().product());
    enableCommands();
}

void IngredientList::loadIngredient(qint32 id)
{
    // Released first, so that id 0, a missing application or an item that is no ingredient leaves
    // null and not the previous record.
    m_ingredient.reset();
    TW3Lib::Application* application = library().application();
    if (id != 0 && application)
        m_ingredient.reset(qobject_cast<TW3Lib::Ingredient*>(
            application->GetItem(TW3Lib::twItemType::Ingredient, id)));
}

void IngredientList::followDeletions()
{
    TW3Lib::Application* application = library().application();
    TW3Lib::Results* shared = application ? application->Ingredients() : nullptr;
    // With `this` as the context, Qt drops the connection when the list is destroyed.
    if (shared)
        connect(shared, &TW3Lib::Results::ItemRemove, this,
                [this](const QVariant& index) { ingredientDeleted(Vb::CLng(index)); });
}

// A deleted ingredient's row goes from the rows this list shows (a search of its own).
void IngredientList::ingredientDeleted(qint32 id)
{
    TW3Lib::Results* shown = results();
    // DeleteIngredient() removes the row in the same way, so whichever comes second finds no row
    // and does nothing.
    if (!shown || model()->rowOfId(id) < 0)
        return;
    // The remove event is switched on for this one removal and off again after it.
    shown->setRaiseRemoveEvent(true);
    // The item is named by its key, the letter O and the id: id 57 gives "O57".
    shown->Remove(QStringLiteral("O") + QString::number(id));
    shown->setRaiseRemoveEvent(false);
}

void IngredientList::rowActivated(int row)
{
    // GoTo() works from the current row and the held record; `row` only serves to rule out a
    // negative one.
    if (row >= 0)
        GoTo();
}

void IngredientList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    // Both are needed: a current row can be without a record when loading failed, and a record can
    // still be held when no row is current.
    const bool selected = m_ingredient && grid()->currentIndex().isValid();
    m_cmdGoTo->setEnabledProperty(selected);
    m_cmdNew->setEnabledProperty(true);
    m_cmdEdit->setEnabledProperty(selected);
    m_cmdDelete->setEnabledProperty(selected);
    vbalCommandBar* menu = services().hostMenu();
    // Without a host menu the panel's own buttons are already set by now, and there is nothing
    // more to do.
    if (!menu)
        return;
    // The add entry is left out because adding needs no selected row; a key the menu lacks is
    // skipped.
    for (const char* key : {"popIngredient_GoTo", "popIngredient_Edit", "popIngredient_Delete"}) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(selected);
    }
}
