#include "ShoppingListPanel.h"

#include "basShopping.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <DesignedControls.h>
#include <FlatButton.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <Results.h>
#include <ResultsModel.h>
#include <ShoppingList.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QDate>
#include <QRegularExpression>
#include <QTableView>

PANTRIO_COMPONENT("pnlShopping.ShoppingList", pnlShopping::ShoppingList);

namespace {

using Panels::DesignedControls::place;

// The strip and the grid start under the title: the list has no view line.
constexpr int kShopListTop = 32;
constexpr qint32 kShopListAllStatement = 40556;
constexpr qint32 kShopListFavoritesStatement = 40554;
constexpr qint32 kShopListIdsStatement = 40555;
constexpr qint32 kShopListDeleteFailedText = 8130;
constexpr qint32 kShopListShoppingWizard = 2;

std::vector<Panels::ListColumn> shopListColumns()
{
    Panels::ListColumn name = Panels::ListColumns::text("ShoppingList", "Name", 4165);
    Panels::ListColumn total = Panels::ListColumns::text("Ingredients", "Total", 4087);
    total.alignment = Qt::AlignRight | Qt::AlignVCenter;
    total.sortType = Panels::ListSortType::Number;
    return {name, Panels::ListColumns::text("Category", "Category_Name", 2000), total};
}

Panels::ListPanel::Declaration shopListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("ShoppingList");
    declaration.columns = shopListColumns();
    declaration.emptyTextId = 2433;
    declaration.rowMenu = QStringLiteral("popShopList");
    declaration.commandSound = TW3Lib::twSoundClickMenu;
    declaration.itemType = TW3Lib::twItemType::ShoppingList;
    declaration.titleId = 4092;
    declaration.titleMenu = QStringLiteral("popShopListTitle");
    declaration.helpContext = 1094;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    return declaration;
}

bool forceShopListRefresh(Parameters* bag)
{
    const QString name = QStringLiteral("ForceRefresh");
    bool force = false;
    if (bag && bag->contains(name))
        Platform::guardLoadStep("read ForceRefresh of the shopping lists",
                                "a value that is no Boolean searches only for an empty list",
                                [&] { force = Vb::CBool(bag->Item(name).Value()); });
    return force;
}

} // namespace

namespace pnlShopping {

ShoppingList::ShoppingList(QWidget* parent)
    : Panels::ListPanel(basShopping::Library(), shopListDeclaration(), parent),
      m_cmdGoTo(place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 420, 130, 21), 8109)),
      m_cmdNew(place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(300, 420, 77, 21), 11026)),
      m_cmdDelete(place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(384, 420, 77, 21), 11024))
{
    if (chrome())
        chrome()->setListTop(kShopListTop);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &ShoppingList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &ShoppingList::NewList);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &ShoppingList::DeleteList);
}

ShoppingList::~ShoppingList()
{
    Dispose();
}

void ShoppingList::declareCommands()
{
    commands().add(QStringLiteral("popShopListTitle_QuickFind"), [this] { ShowQuickFind(true); });
    commands().add(QStringLiteral("popShopList_GoTo"), [this] { GoTo(); });
    commands().add(QStringLiteral("popShopList_Add"), [this] { NewList(); });
    commands().add(QStringLiteral("popShopList_Delete"), [this] { DeleteList(); });
    commands().add(QStringLiteral("popShopListReconcile_Quick"), [this] { ReconcileList(true); });
    commands().add(QStringLiteral("popShopListReconcile_Advanced"),
                   [this] { ReconcileList(false); });
}

void ShoppingList::createContent()
{
    ListPanel::createContent();
    m_searchSQL = services().text(kShopListAllStatement);
    layOutList();
}

std::vector<Panels::ListTaskBar> ShoppingList::taskBars()
{
    std::vector<Panels::ListTaskBar> bars;
    TW3Lib::Application* application = library().application();
    // The optional shopping wizard brings the common tasks' bar; without it there is none.
    if (application && application->HasWizard(kShopListShoppingWizard))
        bars.push_back({QStringLiteral("barCommon"),
                        4327,
                        {{QStringLiteral("itmShopWizard"),
                          31300,
                          {},
                          {},
                          kShopListShoppingWizard,
                          QStringLiteral("kvtwwshp.Wizard")}}});
    if (application && application->HasOutlook() &&
        application->HasWizard(TW3Lib::twWizardImportExport)) {
        const auto exportLists = [this] {
            if (TW3Lib::Application* server = library().application())
                server->PlaySound(TW3Lib::twSoundClickTask);
            ExportLists();
        };
        bars.push_back({QStringLiteral("barOutlook"),
                        11007,
                        {{QStringLiteral("itmExport"), 8185, {}, exportLists}}});
    }
    return bars;
}

std::array<qint32, 3> ShoppingList::defaultScheme() const
{
    return {10265294, 15723503, 5396901};
}

// ---- Navigation ------------------------------------------------------------------------------

void ShoppingList::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    Q_EMIT Tool(QStringLiteral("pnlShopping.ShoppingList"));
    loadSettings();
    if (parameters) {
        if (parameters->Count() == 0)
            return;
        takeStatement(parameters->Item(1));
    }
    if (model()->rowCount() == 0 || forceShopListRefresh(parameters))
        RunSearch();
}

// The favourites choice goes into the statement as 1 or 0, and ids only as a list of whole
// numbers: any other text leaves the statement as it was.
void ShoppingList::takeStatement(const Parameter& first)
{
    const QString name = first.Name().toLower();
    if (name == QLatin1String("favorites")) {
        bool favorite = false;
        Platform::guardLoadStep("read the favourites choice", "the statement stays", [&] {
            favorite = Vb::CBool(first.Value());
            m_searchSQL = services().text(kShopListFavoritesStatement,
                                          favorite ? QStringLiteral("1") : QStringLiteral("0"));
        });
    } else if (name == QLatin1String("searchresultsids")) {
        static const QRegularExpression ids(QStringLiteral("^\\d+(,\\d+)*$"));
        const QString given = Vb::CStr(first.Value()).remove(QLatin1Char(' '));
        if (ids.match(given).hasMatch())
            m_searchSQL = services().text(kShopListIdsStatement, given);
    }
}

void ShoppingList::RunSearch()
{
    const Platform::LifeGuard guard(this);
    if (m_searchSQL.isEmpty())
        m_searchSQL = services().text(kShopListAllStatement);
    runListSearch(m_searchSQL);
    if (!guard.alive())
        return;
    clearSelectedRow();
    enableCommands();
}

TW3Lib::ShoppingList* ShoppingList::currentList() const
{
    return grid()->currentIndex().isValid() ? qobject_cast<TW3Lib::ShoppingList*>(selectedItem())
                                            : nullptr;
}

// ---- Commands --------------------------------------------------------------------------------

void ShoppingList::GoTo()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    TW3Lib::ShoppingList* list = currentList();
    if (!list)
        return;
    bag->Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(QStringLiteral("TaskShoppingListChange"), bag);
}

// Without a list the editor starts a new one, keeping the list's rows for its save.
void ShoppingList::NewList()
{
    OwnParameters()->ClearAndAdd(QStringLiteral("Results"),
                                 QVariant::fromValue<QObject*>(results()));
    Q_EMIT Task(QStringLiteral("TaskShoppingListChange"), OwnParameters());
}

// The row leaves through the list's Results once the list is deleted.
void ShoppingList::DeleteList()
{
    TW3Lib::ShoppingList* list = currentList();
    if (!list)
        return;
    const Platform::LifeGuard guard(this);
    const int row = grid()->currentIndex().row();
    const bool confirmed = services().ask(8124, Panels::PanelServices::Buttons::YesNo,
                                          Panels::PanelServices::Icon::Question,
                                          list->Name()) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed || currentList() != list)
        return;
    qint32 status = TW3Lib::twRecordNotDeleted;
    {
        const Panels::basPanels::BusyPointer busy;
        status = list->Delete();
    }
    if (!guard.alive())
        return;
    if (status != TW3Lib::twRecordSuccess) {
        Q_EMIT Stat(services().text(kShopListDeleteFailedText), -1);
        return;
    }
    chooseRowAfterDelete(row);
}

// Counted from 1 as the list shows them: the same number when the list still has that many
// rows, else the row before; none when no row is left.
void ShoppingList::chooseRowAfterDelete(int deletedRow)
{
    const int count = model()->rowCount();
    const int row = count == deletedRow + 1 ? deletedRow : deletedRow - 1;
    if (count <= 0 || row < 0 || row >= count)
        clearSelectedRow();
    else
        grid()->setCurrentIndex(model()->index(row, 0));
    enableCommands();
}

void ShoppingList::ReconcileList(bool quick)
{
    TW3Lib::ShoppingList* list = currentList();
    if (!list)
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("ShoppingList"),
                                 QVariant::fromValue<QObject*>(list));
    if (quick)
        raiseForm(QStringLiteral("FormQuickReconcile"));
    else
        Q_EMIT Task(QStringLiteral("TaskShoppingReconcile"), OwnParameters());
}

void ShoppingList::ExportLists()
{
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Caller"), QStringLiteral("ShoppingList"));
    bag->Add(QStringLiteral("From"), QDateTime(first, QTime(0, 0)));
    bag->Add(QStringLiteral("To"), QDateTime(first.addMonths(1).addDays(-1), QTime(0, 0)));
    raiseForm(QStringLiteral("FormShopListExport"));
}

void ShoppingList::enableCommands()
{
    ListPanel::enableCommands();
    const bool chosen = currentList() != nullptr;
    m_cmdGoTo->setEnabledProperty(chosen);
    m_cmdDelete->setEnabledProperty(chosen);
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    for (const char* key : {"popShopList_GoTo", "popShopList_Reconcile", "popShopList_Delete"}) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(chosen);
    }
}

void ShoppingList::rowActivated(int row)
{
    if (row >= 0)
        GoTo();
}

// ---- Layout and events -----------------------------------------------------------------------

void ShoppingList::Resize()
{
    ListPanel::Resize();
    layOutList();
}

void ShoppingList::ShowQuickFind(bool showHelp)
{
    ListPanel::ShowQuickFind(showHelp);
    layOutList();
}

// The buttons stand under the list; the columns share the grid's width in fifths: three for
// the name, one for the category and one less 18 pixels for the number of lines.
void ShoppingList::layOutList()
{
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdDelete})
        button->move(button->x(), buttonTop);
    QTableView* list = grid();
    const int listHeight = buttonTop - list->y() - 10;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    const int unit = qRound(list->width() / 5.0);
    if (PanelCreated() && unit > 0)
        setColumnWidths({{QStringLiteral("ShoppingList"), 3 * unit},
                         {QStringLiteral("Category"), unit},
                         {QStringLiteral("Ingredients"), qMax(unit - 18, 20)}});
    update();
}

void ShoppingList::resizeEvent(QResizeEvent* event)
{
    ListPanel::resizeEvent(event);
    layOutList();
}

void ShoppingList::showEvent(QShowEvent* event)
{
    layOutList();
    ListPanel::showEvent(event);
}

void ShoppingList::hideEvent(QHideEvent* event)
{
    ListPanel::hideEvent(event);
    if (PanelCreated())
        saveSettings();
}

} // namespace pnlShopping
