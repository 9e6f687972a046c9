/*
 * Shows the stored shopping lists as rows and leaves the grid, the selection and the common
 * commands to Panels::RecordList. The constructor hands the base a declaration of columns and
 * texts and a listing of tasks and captions. Refresh turns its first parameter into a statement
 * kept in m_searchSQL, and RunSearch gives that statement to the base to fill the rows.
 * Reconciling and exporting reach other panels and dialogs by filling the OwnParameters bag first
 * and then raising a form or emitting Task.
 */
#include "ShoppingListPanel.h"

#include "basShopping.h"

#include <Application.h>
#include <Component.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Parameters.h>
#include <ResultsModel.h>
#include <ShoppingList.h>
#include <Swallowed.h>
#include <Variant.h>
#include <basPanels.h>
#include <twEnums.h>

#include <QDate>
#include <QRegularExpression>

PANTRIO_COMPONENT("pnlShopping.ShoppingList", pnlShopping::ShoppingList);

namespace {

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
    // Compared as text, a total of 10 would sort before 9.
    total.sortType = Panels::ListSortType::Number;
    return {name, Panels::ListColumns::text("Category", "Category_Name", 2000), total};
}

Panels::ListPanel::Declaration shopListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("ShoppingList");
    declaration.columns = shopListColumns();
    // By name, as the statements read them: a list renamed or stored elsewhere takes its place.
    declaration.defaultSortBy = QStringLiteral("ShoppingList");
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

Panels::RecordListing shopListListing()
{
    Panels::RecordListing listing;
    listing.recordName = QStringLiteral("ShoppingList");
    listing.editTask = QStringLiteral("TaskShoppingListChange");
    listing.goToCaption = 8109;
    listing.goToWidth = 130;
    listing.deleteQuestion = 8124;
    listing.selectionEntries = {QStringLiteral("popShopList_GoTo"),
                                QStringLiteral("popShopList_Reconcile"),
                                QStringLiteral("popShopList_Delete")};
    return listing;
}

} // namespace

namespace pnlShopping {

ShoppingList::ShoppingList(QWidget* parent)
    : Panels::RecordList(basShopping::Library(), shopListDeclaration(), shopListListing(), parent)
{
    declareCommands();
}

ShoppingList::~ShoppingList()
{
    // Runs here because virtual calls made from a base destructor would no longer reach the
    // overrides of this class.
    Dispose();
}

// Both entries lead to ReconcileList and differ only in the flag: true raises the quick form,
// false hands the list to the reconcile task.
void ShoppingList::declareCommands()
{
    commands().add(QStringLiteral("popShopListReconcile_Quick"), [this] { ReconcileList(true); });
    commands().add(QStringLiteral("popShopListReconcile_Advanced"),
                   [this] { ReconcileList(false); });
}

void ShoppingList::createContent()
{
    RecordList::createContent();
    // The panel starts with the statement for all lists, which stays until takeStatement accepts
    // another choice.
    m_searchSQL = services().text(kShopListAllStatement);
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
        // The application is asked for again at the click instead of being captured, as the lambda
        // runs after this method has returned.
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
        // An empty bag ends here with statement and rows unchanged, while a null bag goes on and
        // may still search.
        if (parameters->Count() == 0)
            return;
        takeStatement(parameters->Item(1));
    }
    // A statement taken above does not start a search by itself. With rows on show it waits in
    // m_searchSQL until forceRefresh answers true or RunSearch is called.
    if (model()->rowCount() == 0 || forceRefresh(parameters))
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
            // The value is converted before this assignment, so a conversion that throws leaves
            // the old statement whole.
            m_searchSQL = services().text(kShopListFavoritesStatement,
                                          favorite ? QStringLiteral("1") : QStringLiteral("0"));
        });
    } else if (name == QLatin1String("searchresultsids")) {
        static const QRegularExpression ids(QStringLiteral("^\\d+(,\\d+)*$"));
        // Spaces go before the match: "12, 7" passes as "12,7", while "12,,7", "12," and an empty
        // text fail.
        const QString given = Vb::CStr(first.Value()).remove(QLatin1Char(' '));
        if (ids.match(given).hasMatch())
            m_searchSQL = services().text(kShopListIdsStatement, given);
    }
}

void ShoppingList::RunSearch()
{
    // The fallback lets a search work even before createContent has set the statement.
    if (m_searchSQL.isEmpty())
        m_searchSQL = services().text(kShopListAllStatement);
    searchRecords(m_searchSQL);
}

// Null when the base has no current record or when that record is of another type, so callers have
// to check.
TW3Lib::ShoppingList* ShoppingList::currentList() const
{
    return qobject_cast<TW3Lib::ShoppingList*>(currentRecord());
}

// ---- Commands --------------------------------------------------------------------------------

qint32 ShoppingList::removeRecord(TW3Lib::MainRecord& record)
{
    // A named local, so that its scope spans the whole of Delete.
    const Panels::basPanels::BusyPointer busy;
    return record.Delete();
}

void ShoppingList::deleteRefused(qint32)
{
    Q_EMIT Stat(services().text(kShopListDeleteFailedText), -1);
}

void ShoppingList::ReconcileList(bool quick)
{
    TW3Lib::ShoppingList* list = currentList();
    if (!list)
        return;
    // ShoppingReconcile::Refresh takes item 1, compares its name with "ShoppingList" and casts the
    // QObject pointer back. Name, position and stored type must therefore stay as they are.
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
    // The month's last day comes from going one month on and one day back: on 10 February 2024 the
    // range runs from 1 February to 29 February, by way of 1 March. Both ends carry the time
    // 00:00.
    const QDate first(today.year(), today.month(), 1);
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Caller"), QStringLiteral("ShoppingList"));
    bag->Add(QStringLiteral("From"), QDateTime(first, QTime(0, 0)));
    bag->Add(QStringLiteral("To"), QDateTime(first.addMonths(1).addDays(-1), QTime(0, 0)));
    raiseForm(QStringLiteral("FormShopListExport"));
}

// ---- Layout ----------------------------------------------------------------------------------

// The columns share the grid's width in fifths: three for the name, one for the category and
// one less 18 pixels for the number of lines.
QList<QPair<QString, int>> ShoppingList::columnWidths(int gridWidth) const
{
    // A grid 500 wide gives a unit of 100 and widths of 300, 100 and 82. A width of 2 rounds to a
    // unit of 0 and yields no widths, and a unit below 38 leaves the last column at its minimum of
    // 20.
    const int unit = qRound(gridWidth / 5.0);
    if (unit <= 0)
        return {};
    return {{QStringLiteral("ShoppingList"), 3 * unit},
            {QStringLiteral("Category"), unit},
            {QStringLiteral("Ingredients"), qMax(unit - 18, 20)}};
}

} // namespace pnlShopping
