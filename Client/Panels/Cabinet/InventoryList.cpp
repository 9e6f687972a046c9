/*
 * Lists ingredients with their minimum and reorder levels and lets the user add, change and remove
 * those levels. Most changes travel through the panel's own parameter bag: a command fills or
 * clears it, a dialog may edit it, and storeLevels copies the answers to the ingredient, saves it
 * and reads the list again. With a separate window the command continues after the window closes;
 * with the strip it returns at once and stripAnswered finishes the work. Removing all levels
 * bypasses the bag and writes to each ingredient directly.
 */
#include "InventoryList.h"

#include "InventoryEntryStrip.h"
#include "LibraryContext.h"
#include "PanelServices.h"
#include "RecordMode.h"
#include "ResultsModel.h"
#include "basCabinet.h"

#include <Application.h>
#include <Component.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>

#include <QTableView>

PANTRIO_COMPONENT("pnlCabinet.InventoryList", InventoryList);

namespace {

constexpr qint32 kInventoryHelp = 1053;
constexpr qint32 kAislesInUseStatement = 40855;
constexpr int kAislesShown = 10;

// Two shares of the list's width for the name and the aisle, one for each level.
std::vector<std::pair<QString, int>> levelWidths(const QString& view, int gridWidth)
{
    // The widths apply to the Levels view alone; another view name gets an empty list.
    if (view != QLatin1String("Levels"))
        return {};
    // Twenty pixels are set aside and the rest is split into six units. A grid 620 wide gives a
    // unit of 100, so the columns get 200, 200, 100 and 100. The lower bound of 1 keeps the widths
    // positive when the grid is narrower than 26.
    const int unit = std::max(1, (gridWidth - 20) / 6);
    return {{QStringLiteral("Ingredient"), 2 * unit},
            {QStringLiteral("Aisle"), 2 * unit},
            {QStringLiteral("Minimum"), unit},
            {QStringLiteral("Reorder"), unit}};
}

Panels::ListPanel::Declaration inventoryDeclaration()
{
    // The column names are keys as well as labels for the code: the default sort and levelWidths
    // refer to them by the same spelling, so a rename has to reach all three places.
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("InventoryList");
    declaration.columns = {Panels::ListColumns::text("Ingredient", "purchase_as", 1016),
                           Panels::ListColumns::text("Aisle", "aisle_name", 2601),
                           Panels::ListColumns::text("Minimum", "minimum_text", 1103),
                           Panels::ListColumns::text("Reorder", "reorder_text", 1102)};
    declaration.defaultSortBy = QStringLiteral("Ingredient");
    declaration.emptyTextId = 2414;
    declaration.rowMenu = QStringLiteral("popInventory");
    declaration.navigation.toolName = QStringLiteral("pnlCabinet.InventoryList");
    declaration.navigation.fixedFilters = {{QStringLiteral("All"), 40853, kInventoryHelp}};
    declaration.navigation.defaultFilterTag = QStringLiteral("All Ingredients");
    declaration.settings = {
        {QStringLiteral("ListType"), Panels::ListSettingKind::Text, QStringLiteral("3")},
        {QStringLiteral("ShowForm"), Panels::ListSettingKind::Text, QStringLiteral("0")}};
    declaration.commandSound = 6;
    declaration.titleId = 1100;
    declaration.titleMenu = QStringLiteral("popInventoryTitle");
    declaration.helpContext = kInventoryHelp;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    // The view line opens the sort.
    declaration.sortMenu = QStringLiteral("popInventorySort");
    declaration.views = {levelWidths,
                         {QStringLiteral("Levels")},
                         QStringLiteral("Levels"),
                         QStringLiteral("popInventoryView")};
    return declaration;
}

// The aisles of the listed ingredients, at most ten by name, then "More..." when there are
// more.
PantryList::Variant inventoryVariant()
{
    // The values are matched to the members by position, so their order has to follow the
    // declaration of Places.
    PantryList::Places aisles{QStringLiteral("barAisles"),
                              2602,
                              kAislesInUseStatement,
                              QStringLiteral("aisle_name"),
                              QStringLiteral("department_id"),
                              QStringLiteral("Aisle"),
                              QStringLiteral("aisle"),
                              QStringLiteral("aisleINVENTORY"),
                              1100,
                              false,
                              kAislesShown,
                              QStringLiteral("aisleEMPTY"),
                              5022};
    // The strip is supplied as a function because it needs the library and a parent widget, which
    // are not at hand here. The width function fixes the view to Levels, the one view declared
    // above.
    return {1104,
            [](Panels::LibraryContext& library, QWidget* parent) -> pnlCabinet::EntryStrip* {
                return new pnlCabinet::InventoryEntryStrip(library, parent);
            },
            aisles,
            QStringLiteral("itmCabinet"),
            20014,
            QStringLiteral("TaskCabinetList"),
            [](int gridWidth) { return levelWidths(QStringLiteral("Levels"), gridWidth); }};
}

} // namespace

InventoryList::InventoryList(QWidget* parent)
    : PantryList(basCabinet::Library(), inventoryDeclaration(), inventoryVariant(), parent)
{
    declareCommands();
}

InventoryList::~InventoryList()
{
    // Runs in this destructor's body, while the class's own members, including the ingredient held
    // for the strip, still exist.
    Dispose();
}

pnlCabinet::InventoryEntryStrip* InventoryList::entryStrip() const
{
    // The unchecked cast relies on the variant's function above, which creates an
    // InventoryEntryStrip and no other kind.
    return static_cast<pnlCabinet::InventoryEntryStrip*>(strip());
}

void InventoryList::declareCommands()
{
    // Each key joins a menu's name and an item's name. The actions capture this panel, so they
    // must not be run after it is gone.
    Panels::ListCommands& table = commands();
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"popInventoryTitle_QuickFind", [this] { ShowQuickFind(true); }},
        {"popInventory_GoTo", [this] { GoTo(); }},
        {"popInventory_Edit", [this] { EditLevels(); }},
        {"popInventory_Add", [this] { NewLevels(); }},
        {"popInventory_Delete", [this] { DeleteLevels(); }},
        {"popInventory_RemoveAll", [this] { RemoveAllLevels(); }},
    };
    for (const auto& [key, action] : actions)
        table.add(QLatin1String(key), action);
}

void InventoryList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = listSearch();
}

// --- Selection and commands ---

std::unique_ptr<TW3Lib::Ingredient> InventoryList::selectedIngredient() const
{
    const QModelIndex current = grid()->currentIndex();
    TW3Lib::Application* application = library().application();
    // Without a current row the id becomes 0, which the next test turns away together with a
    // missing application.
    const qint32 id = current.isValid() ? model()->idAt(current.row()) : 0;
    if (id <= 0 || !application)
        return nullptr;
    // The caller owns the result and gets null when the item cannot be fetched as an ingredient,
    // so each command tests it first.
    return std::unique_ptr<TW3Lib::Ingredient>(qobject_cast<TW3Lib::Ingredient*>(
        application->GetItem(TW3Lib::twItemType::Ingredient, id)));
}

// The row's own texts: no record is read to show them.
void InventoryList::showSelectedInStrip()
{
    const QModelIndex current = grid()->currentIndex();
    if (!current.isValid()) {
        entryStrip()->showLevels(QString(), QString(), QString());
        return;
    }
    // The fields read here are the ones the columns show, so strip and list agree. The lambda
    // holds the index by reference and is used only within this method.
    const auto text = [this, &current](const char* field) {
        return Vb::CStr(model()->valueAt(current.row(), QLatin1String(field)));
    };
    entryStrip()->showLevels(text("purchase_as"), text("minimum_text"), text("reorder_text"));
}

std::vector<std::pair<const char*, bool>> InventoryList::menuStates(bool selected) const
{
    // The first three items need a selected row, whereas removing all depends on the list having
    // rows, selected or not.
    return {{"popInventory_GoTo", selected},
            {"popInventory_Edit", selected},
            {"popInventory_Delete", selected},
            {"popInventory_RemoveAll", model()->rowCount() > 0}};
}

void InventoryList::GoTo()
{
    // Ownership leaves this method with release, unlike in EditLevels, where the bag only borrows
    // the ingredient.
    std::unique_ptr<TW3Lib::Ingredient> ingredient = selectedIngredient();
    if (!ingredient)
        return;
    // The editor takes over the ingredient it is handed.
    OwnParameters()->ClearAndAdd(QStringLiteral("Ingredient"),
                                 QVariant::fromValue<QObject*>(ingredient.release()));
    Q_EMIT Task(QStringLiteral("TaskIngredientDetails"), OwnParameters());
}

void InventoryList::reread()
{
    // Runs the current statement again, so the rows and their level texts come from stored data
    // rather than being patched in place.
    runListSearch(currentSql());
}

bool InventoryList::storeLevels(TW3Lib::Ingredient& ingredient)
{
    // The bag must hold the answers before this is called. A missing unit counts as 0, while the
    // quantities have no such default here.
    Parameters& bag = *OwnParameters();
    ingredient.setMinimumQuantity(basCabinet::Answer(bag, "MinimumQty"));
    ingredient.setMinimumUnitID(Vb::CLng(basCabinet::Answer(bag, "MinimumUnitID", 0)));
    ingredient.setReorderQuantity(basCabinet::Answer(bag, "ReorderQty"));
    ingredient.setReorderUnitID(Vb::CLng(basCabinet::Answer(bag, "ReorderUnitID", 0)));
    // After a failed save the ingredient object still carries the new levels, but the list is not
    // read again and goes on showing the old ones. The result tells the caller whether they were
    // stored.
    if (ingredient.Save() != TW3Lib::twRecordSuccess) {
        services().tell(1115, Panels::PanelServices::Icon::Warning);
        return false;
    }
    reread();
    return true;
}

void InventoryList::NewLevels()
{
    // The panel may be destroyed while a window is open. The guard is asked after raiseForm and
    // before members are used again.
    const Platform::LifeGuard guard(this);
    if (stripBusy())
        return;
    OwnParameters()->Clear();
    if (entersInStrip()) {
        // Forgets an ingredient left from an earlier change; otherwise stripAnswered would store
        // the new levels on that one instead of the one chosen.
        m_stripIngredient.reset();
        beginStripEntry();
        entryStrip()->open(OwnParameters(), Panels::RecordAdd);
        return;
    }
    if (!raiseForm(QStringLiteral("FormAddInventory"), Panels::RecordAdd) || !guard.alive())
        return;
    // Declared outside the call so that whatever TakeAnswer places in it lives until the method
    // ends, past the last use of chosen.
    std::vector<std::unique_ptr<QObject>> kept;
    auto* chosen = qobject_cast<TW3Lib::Ingredient*>(
        basCabinet::TakeAnswer(*OwnParameters(), "Ingredient", kept));
    if (!chosen)
        return;
    // A row number of 0 or more means the ingredient is already listed. The user is told so by
    // name and its present levels are left alone.
    if (model()->rowOfId(chosen->ID()) >= 0) {
        services().tell(1112, Panels::PanelServices::Icon::Information, chosen->PurchaseAs());
        return;
    }
    storeLevels(*chosen);
}

void InventoryList::EditLevels()
{
    const Platform::LifeGuard guard(this);
    // The busy test comes first, so no ingredient is fetched while the strip has an entry under
    // way.
    std::unique_ptr<TW3Lib::Ingredient> ingredient = stripBusy() ? nullptr : selectedIngredient();
    if (!ingredient)
        return;
    Parameters* bag = OwnParameters();
    // The bag gets a bare pointer and this method keeps ownership, so the ingredient has to
    // outlive the dialog. The present levels go in beside it as the dialog's starting values.
    bag->ClearAndAdd(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient.get()));
    bag->Add(QStringLiteral("MinimumQty"), ingredient->MinimumQuantity());
    bag->Add(QStringLiteral("MinimumUnitID"), ingredient->MinimumUnitID());
    bag->Add(QStringLiteral("ReorderQty"), ingredient->ReorderQuantity());
    bag->Add(QStringLiteral("ReorderUnitID"), ingredient->ReorderUnitID());
    if (entersInStrip()) {
        // The strip's dialog reads the ingredient until it answers.
        m_stripIngredient = std::move(ingredient);
        beginStripEntry();
        entryStrip()->open(bag, Panels::RecordEdit);
        return;
    }
    // The dialog keeps the ingredient fixed: the levels are set and saved on it alone, so the
    // old levels stay until the new ones are stored.
    if (raiseForm(QStringLiteral("FormAddInventory"), Panels::RecordEdit) && guard.alive())
        storeLevels(*ingredient);
}

void InventoryList::DeleteLevels()
{
    const Platform::LifeGuard guard(this);
    std::unique_ptr<TW3Lib::Ingredient> ingredient = selectedIngredient();
    // The order matters: the question needs the ingredient's name, and the guard is asked last
    // because the panel may have gone while the message was open.
    if (!ingredient ||
        services().ask(1113, Panels::PanelServices::Buttons::YesNo,
                       Panels::PanelServices::Icon::Question,
                       ingredient->PurchaseAs()) != Platform::MessageAnswer::Yes ||
        !guard.alive())
        return;
    // Removing is storing zeros: storeLevels takes its values from the bag, so the four answers
    // are written there as if a dialog had given them. Clearing first drops entries from an
    // earlier command.
    OwnParameters()->Clear();
    OwnParameters()->Add(QStringLiteral("MinimumQty"), 0);
    OwnParameters()->Add(QStringLiteral("MinimumUnitID"), 0);
    OwnParameters()->Add(QStringLiteral("ReorderQty"), 0);
    OwnParameters()->Add(QStringLiteral("ReorderUnitID"), 0);
    if (!storeLevels(*ingredient))
        services().tell(1114, Panels::PanelServices::Icon::Warning);
}

// The strip's dialog keeps a changed ingredient fixed, so a change stores on the ingredient it
// began with; a new entry for a listed ingredient gives it the levels typed.
void InventoryList::stripAnswered()
{
    std::vector<std::unique_ptr<QObject>> kept;
    auto* chosen = qobject_cast<TW3Lib::Ingredient*>(
        basCabinet::TakeAnswer(*OwnParameters(), "Ingredient", kept));
    // Moving the ingredient out empties the member, so the next answer cannot meet it again, and
    // the local keeps it alive until the store is done. For a new entry it is null and the chosen
    // ingredient is used.
    std::unique_ptr<TW3Lib::Ingredient> edited = std::move(m_stripIngredient);
    TW3Lib::Ingredient* target = edited ? edited.get() : chosen;
    if (!target)
        return;
    // The id is taken before storing, because storing reads the list again and the ingredient may
    // then stand in another row. Selecting by id finds it wherever it lands.
    const qint32 id = target->ID();
    const Platform::LifeGuard guard(this);
    if (storeLevels(*target) && guard.alive())
        selectId(id);
}

// Every listed ingredient loses its levels, the last row first; the first failure stops it.
void InventoryList::RemoveAllLevels()
{
    const Platform::LifeGuard guard(this);
    TW3Lib::Application* application = library().application();
    if (!application ||
        services().ask(1116, Panels::PanelServices::Buttons::YesNo,
                       Panels::PanelServices::Icon::Question) != Platform::MessageAnswer::Yes ||
        !guard.alive())
        return;
    // The ids are copied before the first save, so the loop does not depend on the model's rows.
    // Rows with ids 11, 12 and 13 are handled as 13, 12, 11.
    QList<qint32> ids;
    for (int row = model()->rowCount() - 1; row >= 0; --row)
        ids << model()->idAt(row);
    for (const qint32 id : ids) {
        std::unique_ptr<TW3Lib::Ingredient> ingredient(qobject_cast<TW3Lib::Ingredient*>(
            application->GetItem(TW3Lib::twItemType::Ingredient, id)));
        // An ingredient that cannot be fetched is passed over and does not end the run.
        if (!ingredient)
            continue;
        // The levels are set here and not through storeLevels, which would read the list again
        // after each save: fifty ingredients would mean fifty searches instead of one.
        ingredient->setMinimumQuantity(0);
        ingredient->setMinimumUnitID(0);
        ingredient->setReorderQuantity(0);
        ingredient->setReorderUnitID(0);
        if (ingredient->Save() != TW3Lib::twRecordSuccess) {
            services().tell(1114, Panels::PanelServices::Icon::Warning);
            // Earlier saves are not undone. If the second of five fails, the first has lost its
            // levels and the other four keep theirs in the store.
            break;
        }
    }
    // Runs after a failure too, so the list shows what was really stored.
    if (guard.alive())
        reread();
}
