/*
 * Sets up the pantry grid and keeps its total, entry strip and menus in step with the rows. Free
 * functions build the declaration and the variant that the constructor hands to PantryList, and
 * declareCommands() then ties menu keys to methods. The row hooks let the base update the model
 * first, then refresh what is derived from it. A row is known by its ingredient id, through which
 * currentItem() finds the pantry's own object.
 */
#include "CabinetList.h"

#include "CabinetEntryStrip.h"
#include "CabinetListColumns.h"
#include "LibraryContext.h"
#include "ResultsModel.h"
#include "basCabinet.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <Component.h>
#include <Report.h>
#include <Variant.h>

#include <QLabel>
#include <QLocale>
#include <QTableView>

PANTRIO_COMPONENT("pnlCabinet.CabinetList", CabinetList);

namespace {

constexpr qint32 kCabinetHelp = 1058;
constexpr qint32 kLocationsInUseStatement = 40854;
const QString kAllView = QStringLiteral("All");

// The filter tags are the same strings that declareCommands() passes to addFilterCommand(); a tag
// changed here must change there too.
Panels::ListNavigation cabinetNavigation()
{
    Panels::ListNavigation navigation;
    navigation.toolName = QStringLiteral("pnlCabinet.CabinetList");
    // The views: every item, the expired ones and those that expire today or tomorrow.
    navigation.fixedFilters = {{kAllView, 40850, kCabinetHelp},
                               {QStringLiteral("Expired"), 40851, kCabinetHelp},
                               {QStringLiteral("ToExpire"), 40852, kCabinetHelp}};
    navigation.defaultFilterTag = QStringLiteral("All Ingredients");
    return navigation;
}

Panels::ListPanel::Declaration cabinetDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("CabinetList");
    // The library's texts are not read yet, so the remarks are empty and the Comments column stays
    // blank until contentCreating() sets the columns again.
    declaration.columns = CabinetListColumns::table({});
    // This is a column name from CabinetListColumns::table(), not a database field.
    declaration.defaultSortBy = QStringLiteral("Ingredient");
    declaration.emptyTextId = 2413;
    declaration.rowMenu = QStringLiteral("popCabinet");
    declaration.navigation = cabinetNavigation();
    declaration.settings = {
        {QStringLiteral("ListType"), Panels::ListSettingKind::Text, QStringLiteral("3")},
        {QStringLiteral("ShowForm"), Panels::ListSettingKind::Text, QStringLiteral("0")}};
    declaration.sortMenu = QStringLiteral("popCabinetSort");
    declaration.commandSound = 6;
    declaration.iconPictures = CabinetListColumns::iconPictures();
    declaration.titleId = 4168;
    declaration.titleMenu = QStringLiteral("popCabinetTitle");
    declaration.helpContext = kCabinetHelp;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    // The view line opens the views and the sort; the grid has one set of columns.
    declaration.views = {CabinetListColumns::viewWidths,
                         {QStringLiteral("Stock")},
                         QStringLiteral("Stock"),
                         QStringLiteral("popCabinetView")};
    return declaration;
}

// The storage locations that hold stock, one item each.
PantryList::Variant cabinetVariant()
{
    // The values are positional, so their order has to follow the fields of Places.
    PantryList::Places locations{QStringLiteral("barLocations"),
                                 1202,
                                 kLocationsInUseStatement,
                                 QStringLiteral("location_name"),
                                 QStringLiteral("location_id"),
                                 QStringLiteral("Location"),
                                 QStringLiteral("loc"),
                                 QStringLiteral("locCABINET"),
                                 4168,
                                 true,
                                 0,
                                 {},
                                 0};
    return {1046,
            [](Panels::LibraryContext& library, QWidget* parent) -> pnlCabinet::EntryStrip* {
                // The strip is created with a parent widget, which owns and deletes it.
                return new pnlCabinet::CabinetEntryStrip(library, parent);
            },
            locations,
            QStringLiteral("itmInventory"),
            1101,
            QStringLiteral("TaskInventoryList"),
            CabinetListColumns::widths};
}

} // namespace

// The base is constructed before this object's members, so what it needs comes from free functions
// rather than from methods of the list.
CabinetList::CabinetList(QWidget* parent)
    : PantryList(basCabinet::Library(), cabinetDeclaration(), cabinetVariant(), parent)
{
    placeTotal();
    declareCommands();
}

CabinetList::~CabinetList()
{
    // Called here while this class's overrides and members still exist; from a base destructor,
    // virtual calls would no longer reach them.
    Dispose();
}

// The menus' commands by key; the sort commands come from the columns.
void CabinetList::declareCommands()
{
    Panels::ListCommands& table = commands();
    // A key is a menu name from cabinetDeclaration(), an underscore and the command. menuStates()
    // uses the same popCabinet keys to enable them, so a renamed key must change in both places.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"popCabinetTitle_QuickFind", [this] { ShowQuickFind(true); }},
        {"popCabinet_GoTo", [this] { GoTo(); }},
        {"popCabinet_History", [this] { ShowHistory(); }},
        {"popCabinet_Edit", [this] { EditItem(); }},
        {"popCabinet_Add", [this] { NewItem(); }},
        {"popCabinet_AddInventory", [this] { AddInventoryLevels(); }},
        {"popCabinet_AddShoppingList", [this] { AddToShoppingList(); }},
        {"popCabinet_Delete", [this] { DeleteItem(); }},
        {"popCabinet_RemoveAll", [this] { RemoveAllItems(); }},
    };
    for (const auto& [key, action] : actions)
        table.add(QLatin1String(key), action);
    const std::pair<const char*, const char*> views[] = {{"popCabinetView_All", "All"},
                                                         {"popCabinetView_Expired", "Expired"},
                                                         {"popCabinetView_ToExpire", "ToExpire"}};
    for (const auto& [key, view] : views)
        addFilterCommand(QLatin1String(key), QLatin1String(view));
}

// The remarks are the library's texts, read once it has them.
void CabinetList::contentCreating()
{
    // table() picks a remark by position: tomorrow, today, yesterday, then days ago. The ids are
    // therefore deliberately not in numeric order.
    model()->setColumns(CabinetListColumns::table({services().text(1051), services().text(1050),
                                                   services().text(1048), services().text(1049)}));
}

// Hands out a pointer the list or the application keeps; the caller must not delete it. The result
// is null when there is no pantry. The history report is given only while previewHistory() has its
// flag set, so a later print gets the pantry again.
void CabinetList::PrintTo(QObject** printObject)
{
    if (!printObject)
        return;
    if (m_printingHistory && m_historyReport)
        *printObject = m_historyReport.get();
    else
        *printObject = cabinet();
}

// Null until the library has an application with a pantry, so callers test the result before use.
TW3Lib::Cabinet* CabinetList::cabinet() const
{
    TW3Lib::Application* application = library().application();
    return application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
}

// --- Narrowing and the total ---

// The cost of the rows shown, read from the list's own copy of them: no statement.
void CabinetList::updateTotal()
{
    double total = 0;
    // The cost is that of the whole item, not of one unit, so rows of 2.50 and 4.00 give 6.50
    // whatever their quantities.
    for (int row = 0; row < model()->rowCount(); ++row)
        total += Vb::CDbl(model()->valueAt(row, QStringLiteral("cost")));
    m_total = total;
    m_lblTotal->setText(services().text(31210) + QStringLiteral("   ") +
                        QLocale::system().toCurrencyString(total));
    // The text's width changes with the amount, so the label is resized before the list is laid
    // out around it.
    m_lblTotal->adjustSize();
    layOutList();
}

void CabinetList::rowAdded(qint32 id)
{
    // The base goes first, because selectId() and the total work on the model as it stands
    // afterwards.
    Panels::ListPanel::rowAdded(id);
    selectId(id);
    updateTotal();
    refreshTasks();
}

void CabinetList::rowChanged(qint32 id)
{
    Panels::ListPanel::rowChanged(id);
    // The strip shows the item as stored now, as the row does.
    if (!stripBusy())
        entryStrip()->showItem(currentItem());
    // The cost may have changed with the row, so the total is summed afresh rather than adjusted.
    updateTotal();
    refreshTasks();
}

void CabinetList::rowRemoved(qint32 id)
{
    Panels::ListPanel::rowRemoved(id);
    // The strip lets go of an item that left, also when no row is selected after it.
    if (!stripBusy())
        entryStrip()->showItem(currentItem());
    updateTotal();
    refreshTasks();
}

// --- Selection ---

qint32 CabinetList::selectedIngredientId() const
{
    // The grid's row number is used on the model directly. A sorting or filtering proxy between
    // the two would need a mapping here. The result is 0 when no row is current.
    const QModelIndex current = grid()->currentIndex();
    return current.isValid() ? Vb::CLng(model()->valueAt(current.row(), QStringLiteral("ing_id")))
                             : 0;
}

// The object belongs to the pantry and may be gone after a dialog. Commands that open one keep the
// ingredient id and look the item up again.
TW3Lib::CabinetItem* CabinetList::currentItem() const
{
    const qint32 ingredient = selectedIngredientId();
    TW3Lib::Cabinet* pantry = ingredient > 0 ? cabinet() : nullptr;
    return pantry ? pantry->Item(ingredient) : nullptr;
}

bool CabinetList::rowChosen() const
{
    return grid()->currentIndex().isValid() && selectedIngredientId() > 0;
}

void CabinetList::rowSelected(int row)
{
    // The item comes from the grid's current index, not from `row`, which only tells whether there
    // is a selection. Without an item no Help signal is sent.
    TW3Lib::CabinetItem* item = row >= 0 ? currentItem() : nullptr;
    if (item)
        Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, item->Ingredient(), library().product());
}

void CabinetList::showSelectedInStrip()
{
    // A null item clears the labels, so this also serves when nothing is selected.
    entryStrip()->showItem(currentItem());
}

std::vector<std::pair<const char*, bool>> CabinetList::menuStates(bool selected) const
{
    // Row -1 never reaches the model, because the && tests below stop at `selected`. A caller
    // passing true must therefore have a current row. Levels are offered only for an item below
    // its minimum, and the shopping list only for one not yet on a list.
    const int row = selected ? grid()->currentIndex().row() : -1;
    const bool low = selected && Vb::CLng(model()->valueAt(row, QStringLiteral("below_minimum")));
    const bool listed = selected && Vb::CLng(model()->valueAt(row, QStringLiteral("on_list")));
    return {{"popCabinet_GoTo", selected},
            {"popCabinet_History", selected},
            {"popCabinet_Edit", selected},
            {"popCabinet_Delete", selected},
            {"popCabinet_AddInventory", selected && low},
            {"popCabinet_AddShoppingList", selected && !listed},
            {"popCabinet_RemoveAll", model()->rowCount() > 0}};
}
