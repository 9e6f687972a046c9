#include "InventoryList.h"

#include "DesignedControls.h"
#include "InventoryEntryStrip.h"
#include "LibraryContext.h"
#include "PanelServices.h"
#include "RecordMode.h"
#include "ResultsModel.h"
#include "basCabinet.h"

#include <Animation.h>
#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Parameters.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QTableView>
#include <cmath>

PANTRIO_COMPONENT("pnlCabinet.InventoryList", InventoryList);

using Panels::DesignedControls::place;

namespace {

constexpr qint32 kInventoryHelp = 1053;
constexpr qint32 kAislesInUseStatement = 40855;
constexpr int kAislesShown = 10;

// Two shares of the list's width for the name and the aisle, one for each level.
std::vector<std::pair<QString, int>> levelWidths(const QString& view, int gridWidth)
{
    if (view != QLatin1String("Levels"))
        return {};
    const int unit = std::max(1, (gridWidth - 20) / 6);
    return {{QStringLiteral("Ingredient"), 2 * unit},
            {QStringLiteral("Aisle"), 2 * unit},
            {QStringLiteral("Minimum"), unit},
            {QStringLiteral("Reorder"), unit}};
}

Panels::ListPanel::Declaration inventoryDeclaration()
{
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

} // namespace

InventoryList::InventoryList(QWidget* parent)
    : Panels::ListPanel(basCabinet::Library(), inventoryDeclaration(), parent)
{
    placeButtons();
    placeStrip();
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &InventoryList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &InventoryList::NewLevels);
    connect(m_cmdEdit, &kvcmctl1::FlatButton::Click, this, &InventoryList::EditLevels);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &InventoryList::DeleteLevels);
}

InventoryList::~InventoryList()
{
    Dispose();
}

void InventoryList::declareCommands()
{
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

std::array<qint32, 3> InventoryList::defaultScheme() const
{
    return {0xA5BA9C, 0xE7EFEF, 0x5A864A};
}

void InventoryList::PrintTo(QObject** printObject)
{
    if (printObject)
        *printObject = listSearch();
}

void InventoryList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    const int stored = static_cast<int>(
        std::lround(Vb::Val(settings().text(QStringLiteral("ListType")).trimmed())));
    m_listType = stored >= Drinks && stored <= AllTypes ? stored : AllTypes;
    if (m_chkForm)
        m_chkForm->setChecked(settings().text(QStringLiteral("ShowForm")).trimmed() ==
                              QLatin1String("1"));
}

void InventoryList::saveSettings()
{
    settings().setText(QStringLiteral("ListType"), QString::number(m_listType));
    settings().setText(QStringLiteral("ShowForm"),
                       m_showForm ? QStringLiteral("1") : QStringLiteral("0"));
    Panels::ListPanel::saveSettings();
}

QString InventoryList::rowFilter() const
{
    QStringList hidden;
    for (const int type : {int(Drinks), int(Meals)}) {
        if ((m_listType & type) != type)
            hidden << QStringLiteral("ingredient_type <> ") + QString::number(type);
    }
    return hidden.join(QStringLiteral(" AND "));
}

void InventoryList::ApplyListType(int listType)
{
    if (listType < Drinks || listType > AllTypes)
        return;
    m_listType = listType;
    rearrange();
    enableCommands();
    saveSettings();
}

void InventoryList::ShowAisle(const QString& name)
{
    // The find numbers the columns from 1.
    findRows(name, model()->columnOf(QStringLiteral("Aisle")) + 1);
    enableCommands();
}

void InventoryList::listEnded()
{
    clearSelectedRow();
    selectionChanged(-1);
    if (Panels::ListChrome* frame = chrome())
        frame->setTasks(taskBars());
    searchStopped();
}

// The aisles of the listed ingredients, at most ten by name (one query), then "More..." when
// there are more; each aisle's item is keyed by its id.
std::vector<Panels::ListTaskBar> InventoryList::taskBars()
{
    Panels::ListTaskBar aisles{QStringLiteral("barAisles"), 2602, {}};
    aisles.tasks.push_back(
        {QStringLiteral("aisleINVENTORY"), 1100, {}, [this] { ShowAisle(QString()); }});
    TW3Lib::Application* application = library().application();
    std::unique_ptr<TW3Lib::Search> search(
        application ? application->NewSearch(TW3Lib::twSearchCustom,
                                             services().text(kAislesInUseStatement), false)
                    : nullptr);
    if (search)
        search->StartSearch(true, false);
    if (search && search->Results()) {
        TW3Lib::ListRows rows;
        rows.load(search->Results());
        for (int position = 0; position < std::min(rows.count(), kAislesShown); ++position) {
            const TW3Lib::ListRow row = rows.row(position);
            const QString name = Vb::CStr(row.value(QStringLiteral("aisle_name")));
            Panels::ListTask task{QStringLiteral("aisle") + QString::number(Vb::CLng(row.value(
                                                                QStringLiteral("department_id")))),
                                  0,
                                  {},
                                  [this, name] { ShowAisle(name); }};
            task.text = name;
            aisles.tasks.push_back(task);
        }
        if (rows.count() > kAislesShown)
            aisles.tasks.push_back(
                {QStringLiteral("aisleEMPTY"), 5022, {}, [this] { ShowAisle(QString()); }});
    }
    const auto task = [this](const char* name) {
        return [this, name] { Q_EMIT Task(QLatin1String(name), nullptr); };
    };
    const auto type = [this](int listType) {
        return [this, listType] { ApplyListType(listType); };
    };
    return {aisles,
            {QStringLiteral("barCommon"),
             4327,
             {{QStringLiteral("itmCabinet"), 20014, {}, task("TaskCabinetList")},
              {QStringLiteral("itmLocations"), 1214, {}, task("TaskLocationList")}}},
            {QStringLiteral("barView"),
             11009,
             {{QStringLiteral("itmIngredients"), 4087, {}, type(AllTypes)},
              {QStringLiteral("itmDrinks"), 4335, {}, type(Drinks)},
              {QStringLiteral("itmMeals"), 4336, {}, type(Meals)}}}};
}

// --- Selection and commands ---

std::unique_ptr<TW3Lib::Ingredient> InventoryList::selectedIngredient() const
{
    const QModelIndex current = grid()->currentIndex();
    TW3Lib::Application* application = library().application();
    const qint32 id = current.isValid() ? model()->idAt(current.row()) : 0;
    if (id <= 0 || !application)
        return nullptr;
    return std::unique_ptr<TW3Lib::Ingredient>(qobject_cast<TW3Lib::Ingredient*>(
        application->GetItem(TW3Lib::twItemType::Ingredient, id)));
}

void InventoryList::selectionChanged(int row)
{
    Panels::ListPanel::selectionChanged(row);
    // Another row chosen during an entry drops it, as Cancel does.
    if (m_strip && m_strip->IsEditing() && row != m_stripRow)
        m_strip->close();
    if (m_strip && !m_strip->IsEditing())
        showSelectedLevels();
    enableCommands();
}

// The row's own texts: no record is read to show them.
void InventoryList::showSelectedLevels()
{
    const QModelIndex current = grid()->currentIndex();
    if (!current.isValid()) {
        m_strip->showLevels(QString(), QString(), QString());
        return;
    }
    const auto text = [this, &current](const char* field) {
        return Vb::CStr(model()->valueAt(current.row(), QLatin1String(field)));
    };
    m_strip->showLevels(text("purchase_as"), text("minimum_text"), text("reorder_text"));
}

void InventoryList::rowActivated(int row)
{
    if (row >= 0)
        EditLevels();
}

void InventoryList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    const bool selected = grid()->currentIndex().isValid();
    // An entry under way in the strip is finished or cancelled before the next one.
    const bool idle = !stripBusy();
    m_cmdGoTo->setEnabledProperty(selected);
    m_cmdNew->setEnabledProperty(idle);
    m_cmdEdit->setEnabledProperty(selected && idle);
    m_cmdDelete->setEnabledProperty(selected && idle);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const std::pair<const char*, bool> states[] = {
        {"popInventory_GoTo", selected},
        {"popInventory_Edit", selected},
        {"popInventory_Delete", selected},
        {"popInventory_RemoveAll", model()->rowCount() > 0}};
    for (const auto& [key, enabled] : states) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(enabled);
    }
}

void InventoryList::GoTo()
{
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
    runListSearch(currentSql());
}

bool InventoryList::storeLevels(TW3Lib::Ingredient& ingredient)
{
    Parameters& bag = *OwnParameters();
    ingredient.setMinimumQuantity(basCabinet::Answer(bag, "MinimumQty"));
    ingredient.setMinimumUnitID(Vb::CLng(basCabinet::Answer(bag, "MinimumUnitID", 0)));
    ingredient.setReorderQuantity(basCabinet::Answer(bag, "ReorderQty"));
    ingredient.setReorderUnitID(Vb::CLng(basCabinet::Answer(bag, "ReorderUnitID", 0)));
    if (ingredient.Save() != TW3Lib::twRecordSuccess) {
        services().tell(1115, Panels::PanelServices::Icon::Warning);
        return false;
    }
    reread();
    return true;
}

bool InventoryList::entersInStrip() const
{
    return m_showForm && m_strip;
}

// A double click or a menu command while the strip takes an entry would drop what is typed.
bool InventoryList::stripBusy() const
{
    return m_strip && m_strip->IsEditing();
}

void InventoryList::NewLevels()
{
    const Platform::LifeGuard guard(this);
    if (stripBusy())
        return;
    OwnParameters()->Clear();
    if (entersInStrip()) {
        m_stripIngredient.reset();
        m_stripRow = grid()->currentIndex().row();
        m_strip->open(OwnParameters(), Panels::RecordAdd);
        return;
    }
    if (!raiseForm(QStringLiteral("FormAddInventory"), Panels::RecordAdd) || !guard.alive())
        return;
    std::vector<std::unique_ptr<QObject>> kept;
    auto* chosen = qobject_cast<TW3Lib::Ingredient*>(
        basCabinet::TakeAnswer(*OwnParameters(), "Ingredient", kept));
    if (!chosen)
        return;
    if (model()->rowOfId(chosen->ID()) >= 0) {
        services().tell(1112, Panels::PanelServices::Icon::Information, chosen->PurchaseAs());
        return;
    }
    storeLevels(*chosen);
}

void InventoryList::EditLevels()
{
    const Platform::LifeGuard guard(this);
    std::unique_ptr<TW3Lib::Ingredient> ingredient = stripBusy() ? nullptr : selectedIngredient();
    if (!ingredient)
        return;
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(ingredient.get()));
    bag->Add(QStringLiteral("MinimumQty"), ingredient->MinimumQuantity());
    bag->Add(QStringLiteral("MinimumUnitID"), ingredient->MinimumUnitID());
    bag->Add(QStringLiteral("ReorderQty"), ingredient->ReorderQuantity());
    bag->Add(QStringLiteral("ReorderUnitID"), ingredient->ReorderUnitID());
    if (entersInStrip()) {
        // The strip's dialog reads the ingredient until it answers.
        m_stripIngredient = std::move(ingredient);
        m_stripRow = grid()->currentIndex().row();
        m_strip->open(bag, Panels::RecordEdit);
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
    if (!ingredient ||
        services().ask(1113, Panels::PanelServices::Buttons::YesNo,
                       Panels::PanelServices::Icon::Question,
                       ingredient->PurchaseAs()) != Platform::MessageAnswer::Yes ||
        !guard.alive())
        return;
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
    std::unique_ptr<TW3Lib::Ingredient> edited = std::move(m_stripIngredient);
    TW3Lib::Ingredient* target = edited ? edited.get() : chosen;
    if (!target)
        return;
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
    QList<qint32> ids;
    for (int row = model()->rowCount() - 1; row >= 0; --row)
        ids << model()->idAt(row);
    for (const qint32 id : ids) {
        std::unique_ptr<TW3Lib::Ingredient> ingredient(qobject_cast<TW3Lib::Ingredient*>(
            application->GetItem(TW3Lib::twItemType::Ingredient, id)));
        if (!ingredient)
            continue;
        ingredient->setMinimumQuantity(0);
        ingredient->setMinimumUnitID(0);
        ingredient->setReorderQuantity(0);
        ingredient->setReorderUnitID(0);
        if (ingredient->Save() != TW3Lib::twRecordSuccess) {
            services().tell(1114, Panels::PanelServices::Icon::Warning);
            break;
        }
    }
    if (guard.alive())
        reread();
}

// --- Frame ---

void InventoryList::placeButtons()
{
    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 452, 153, 21), 1031);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 452, 77, 21), 11022);
    m_cmdEdit = place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(407, 452, 77, 21), 11023);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(491, 452, 77, 21), 7011);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    progress()->raise();
}

void InventoryList::placeStrip()
{
    m_chkForm = place<QCheckBox>(this, "chkForm", QRect(8, 4, 150, 21), 1104);
    m_chkForm->setText(services().text(1104));
    m_strip = new pnlCabinet::InventoryEntryStrip(library(), this);
    m_strip->hide();
    connect(m_chkForm, &QCheckBox::toggled, this, &InventoryList::showForm);
    connect(m_strip, &pnlCabinet::EntryStrip::answered, this, &InventoryList::stripAnswered);
    connect(m_strip, &pnlCabinet::InventoryEntryStrip::goToClicked, this, &InventoryList::GoTo);
    // The strip's Add and Edit start afresh over an entry under way.
    connect(m_strip, &pnlCabinet::EntryStrip::newClicked, this, [this] {
        m_strip->close();
        NewLevels();
    });
    connect(m_strip, &pnlCabinet::EntryStrip::editClicked, this, [this] {
        m_strip->close();
        EditLevels();
    });
    connect(m_strip, &pnlCabinet::EntryStrip::deleteClicked, this, &InventoryList::DeleteLevels);
    connect(m_strip, &pnlCabinet::EntryStrip::editingChanged, this, [this] {
        enableCommands();
        if (!m_strip->IsEditing())
            showSelectedLevels();
    });
}

// Unticking the box ends an entry under way without storing it. The choice is kept at once:
// the panel may be let go without being hidden first.
void InventoryList::showForm(bool shown)
{
    m_showForm = shown;
    if (PanelCreated())
        saveSettings();
    if (!shown)
        m_strip->close();
    m_strip->setVisible(shown);
    showSelectedLevels();
    layOutList();
}

void InventoryList::listLaidOut()
{
    layOutList();
}

// The buttons hang from the bottom edge, or the entry strip stands in their place while it
// shows, and the list fills the room above them; the strip's box stands at the top right,
// level with the title.
void InventoryList::layOutList()
{
    if (!m_cmdNew || !m_strip)
        return;
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdEdit, m_cmdDelete}) {
        button->move(button->x(), buttonTop);
        button->setVisible(!m_showForm);
    }
    QTableView* list = grid();
    const QWidget* title = titleLink();
    m_chkForm->resize(m_chkForm->sizeHint().width(), m_chkForm->height());
    m_chkForm->move(width() - m_chkForm->width() - 10,
                    title ? title->y() + (title->height() - m_chkForm->height()) / 2 : 4);
    const int stripTop = height() - m_strip->preferredHeight() - 10;
    const int listHeight = (m_showForm ? stripTop : buttonTop) - list->y() - 10;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    if (m_showForm)
        m_strip->setGeometry(list->x() - 1, stripTop, list->width() + 2,
                             m_strip->preferredHeight());
    QList<QPair<QString, int>> widths;
    for (const auto& [key, width] : levelWidths(QStringLiteral("Levels"), list->width()))
        widths.append({key, width});
    setColumnWidths(widths);
    update();
}

void InventoryList::hideEvent(QHideEvent* event)
{
    Panels::ListPanel::hideEvent(event);
    if (PanelCreated())
        saveSettings();
}
