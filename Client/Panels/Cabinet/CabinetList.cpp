#include "CabinetList.h"

#include "CabinetEntryStrip.h"
#include "CabinetListColumns.h"
#include "LibraryContext.h"
#include "ResultsModel.h"
#include "basCabinet.h"

#include <Application.h>
#include <Cabinet.h>
#include <CabinetItem.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <Report.h>
#include <Variant.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <cmath>

PANTRIO_COMPONENT("pnlCabinet.CabinetList", CabinetList);

namespace {

constexpr qint32 kCabinetHelp = 1058;
const QString kAllView = QStringLiteral("All");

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
    declaration.columns = CabinetListColumns::table({});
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

} // namespace

CabinetList::CabinetList(QWidget* parent)
    : Panels::ListPanel(basCabinet::Library(), cabinetDeclaration(), parent)
{
    placeControls();
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &CabinetList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &CabinetList::NewItem);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &CabinetList::EditItem);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &CabinetList::DeleteItem);
}

CabinetList::~CabinetList()
{
    Dispose();
}

// The menus' commands by key; the sort commands come from the columns.
void CabinetList::declareCommands()
{
    Panels::ListCommands& table = commands();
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
    model()->setColumns(CabinetListColumns::table({services().text(1051), services().text(1050),
                                                   services().text(1048), services().text(1049)}));
}

std::array<qint32, 3> CabinetList::defaultScheme() const
{
    return {0xA5BA9C, 0xE7EFEF, 0x5A864A};
}

void CabinetList::PrintTo(QObject** printObject)
{
    if (!printObject)
        return;
    if (m_printingHistory && m_historyReport)
        *printObject = m_historyReport.get();
    else
        *printObject = cabinet();
}

TW3Lib::Cabinet* CabinetList::cabinet() const
{
    TW3Lib::Application* application = library().application();
    return application ? qobject_cast<TW3Lib::Cabinet*>(application->Cabinet()) : nullptr;
}

// --- Settings ---

void CabinetList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    const QString type = settings().text(QStringLiteral("ListType")).trimmed();
    const int stored = static_cast<int>(std::lround(Vb::Val(type)));
    m_listType = stored >= Drinks && stored <= AllTypes ? stored : AllTypes;
    if (m_chkForm)
        m_chkForm->setChecked(settings().text(QStringLiteral("ShowForm")).trimmed() ==
                              QLatin1String("1"));
}

void CabinetList::saveSettings()
{
    settings().setText(QStringLiteral("ListType"), QString::number(m_listType));
    settings().setText(QStringLiteral("ShowForm"),
                       m_showForm ? QStringLiteral("1") : QStringLiteral("0"));
    Panels::ListPanel::saveSettings();
}

// --- Narrowing and the total ---

// Rows of a type the list type leaves out are hidden; rows of both kinds (3) always show.
QString CabinetList::rowFilter() const
{
    QStringList hidden;
    for (const int type : {int(Drinks), int(Meals)}) {
        if ((m_listType & type) != type)
            hidden << QStringLiteral("ingredient_type <> ") + QString::number(type);
    }
    return hidden.join(QStringLiteral(" AND "));
}

void CabinetList::ApplyListType(int listType)
{
    if (listType < Drinks || listType > AllTypes)
        return;
    m_listType = listType;
    rearrange();
    updateTotal();
    enableCommands();
    saveSettings();
}

void CabinetList::ShowLocation(const QString& name)
{
    m_location = name;
    // The find numbers the columns from 1.
    findRows(name, model()->columnOf(QStringLiteral("Location")) + 1);
    updateTotal();
    enableCommands();
}

// The cost of the rows shown, read from the list's own copy of them: no statement.
void CabinetList::updateTotal()
{
    double total = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        total += Vb::CDbl(model()->valueAt(row, QStringLiteral("cost")));
    m_total = total;
    m_lblTotal->setText(services().text(31210) + QStringLiteral("   ") +
                        QLocale::system().toCurrencyString(total));
    m_lblTotal->adjustSize();
    layOutList();
}

void CabinetList::listEnded()
{
    clearSelectedRow();
    selectionChanged(-1);
    updateTotal();
    fillLocationBar();
    searchStopped();
}

void CabinetList::rowAdded(qint32 id)
{
    Panels::ListPanel::rowAdded(id);
    selectId(id);
    updateTotal();
    fillLocationBar();
}

void CabinetList::rowChanged(qint32 id)
{
    Panels::ListPanel::rowChanged(id);
    // The strip shows the item as stored now, as the row does.
    if (m_strip && !m_strip->IsEditing())
        m_strip->showItem(currentItem());
    updateTotal();
    fillLocationBar();
}

void CabinetList::rowRemoved(qint32 id)
{
    Panels::ListPanel::rowRemoved(id);
    // The strip lets go of an item that left, also when no row is selected after it.
    if (m_strip && !m_strip->IsEditing())
        m_strip->showItem(currentItem());
    updateTotal();
    fillLocationBar();
}

// --- Selection ---

qint32 CabinetList::selectedIngredientId() const
{
    const QModelIndex current = grid()->currentIndex();
    return current.isValid() ? Vb::CLng(model()->valueAt(current.row(), QStringLiteral("ing_id")))
                             : 0;
}

TW3Lib::CabinetItem* CabinetList::currentItem() const
{
    const qint32 ingredient = selectedIngredientId();
    TW3Lib::Cabinet* pantry = ingredient > 0 ? cabinet() : nullptr;
    return pantry ? pantry->Item(ingredient) : nullptr;
}

void CabinetList::selectionChanged(int row)
{
    Panels::ListPanel::selectionChanged(row);
    // Another row chosen during an entry drops it, as Cancel does.
    if (m_strip && m_strip->IsEditing() && row != m_stripRow)
        m_strip->close();
    TW3Lib::CabinetItem* item = row >= 0 ? currentItem() : nullptr;
    if (item)
        Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, item->Ingredient(), library().product());
    if (m_strip && !m_strip->IsEditing())
        m_strip->showItem(item);
    enableCommands();
}

void CabinetList::rowActivated(int row)
{
    if (row >= 0)
        EditItem();
}

void CabinetList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    const bool selected = grid()->currentIndex().isValid() && selectedIngredientId() > 0;
    const int row = selected ? grid()->currentIndex().row() : -1;
    const bool low = selected && Vb::CLng(model()->valueAt(row, QStringLiteral("below_minimum")));
    const bool listed = selected && Vb::CLng(model()->valueAt(row, QStringLiteral("on_list")));
    // An entry under way in the strip is finished or cancelled before the next one.
    const bool idle = !(m_strip && m_strip->IsEditing());
    m_cmdGoTo->setEnabledProperty(selected);
    m_cmdNew->setEnabledProperty(idle);
    m_cmdEdit->setEnabledProperty(selected && idle);
    m_cmdDelete->setEnabledProperty(selected && idle);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const std::pair<const char*, bool> states[] = {
        {"popCabinet_GoTo", selected},
        {"popCabinet_History", selected},
        {"popCabinet_Edit", selected},
        {"popCabinet_Delete", selected},
        {"popCabinet_AddInventory", selected && low},
        {"popCabinet_AddShoppingList", selected && !listed},
        {"popCabinet_RemoveAll", model()->rowCount() > 0}};
    for (const auto& [key, enabled] : states) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(enabled);
    }
}
