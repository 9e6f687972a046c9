/*
 * Fills a one-column grid with the entries of one kind, filters them by name, and opens, removes
 * or hands them to the panel beside the pane. Refresh picks the kind; a search then fills the grid
 * through its start, row and end signals, while ingredients are copied from the application's
 * shared list. Cell item data carries the record id, on which opening, removing and handing over
 * depend. Commits in the database mark the list stale and lead to a later reading. Many steps let
 * events or other panels' code run, so a life guard is checked before members are used again.
 */
#include "Favorites.h"

#include "FavoriteKinds.h"
#include "FlatButton.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "VbControls.h"
#include "basCommon.h"
#include "basMenu.h"

#include <Application.h>
#include <ChangeFeed.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <Namespace.h>
#include <ResultRow.h>
#include <Results.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>

PANTRIO_COMPONENT("pnlCommon.Favorites", Favorites);

namespace {

// The key of the grid's one column. Its cells show the name and carry the record id as item data.
const QString kFavoriteColumn = QStringLiteral("Item");
constexpr int kLoadingText = 4306;
constexpr int kTakesNoFavoritesText = 7029;
constexpr int kSingleLineWordEllipsis = 0x40020;
constexpr qint16 kNoStatusIcon = -1;
constexpr int kRightButton = 2;

QString withoutAmpersands(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Each look-up of the pane may fail; a failure ends that step only.
template <typename Step> bool tryStep(Step&& step)
{
    // What the step did before it threw stays done; callers that need all of it check the result.
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

void enablePopupButton(CommandBarButtons* buttons, const QString& key, bool enabled)
{
    CommandBarButton* button = buttons->Item(key);
    // Thrown for the tryStep in showPopup, which then shows no menu instead of one with wrong
    // states.
    if (!button)
        throw std::runtime_error("a popup button is missing");
    button->setEnabled(enabled);
}

} // namespace

Favorites::Favorites(QWidget* parent)
    : SidePane(basCommon::Library(), "Favorites", parent), m_lblTitle(new QLabel(this)),
      m_txtFilter(new QLineEdit(this)), m_cmdSearch(new kvcmctl1::FlatButton(this)),
      m_cmdClear(new kvcmctl1::FlatButton(this)), m_grdFavorites(new vbalGrid(this)),
      m_parameters(new Parameters(this))
{

    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    VbControls::setTag(m_lblTitle, QStringLiteral("2804"));
    m_lblTitle->setGeometry(8, 4, 200, 15);
    m_txtFilter->setObjectName(QStringLiteral("txtFilter"));
    m_txtFilter->installEventFilter(this);
    // The label's shortcut letter, if its text has one, moves the focus to the filter box.
    m_lblTitle->setBuddy(m_txtFilter);
    m_cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    VbControls::setTag(m_cmdSearch, QStringLiteral("4108"));
    m_cmdSearch->resize(65, 21);
    // Set by hand because textChanged has not fired yet for the empty box.
    m_cmdSearch->setEnabledProperty(false);
    m_cmdClear->setObjectName(QStringLiteral("cmdClear"));
    VbControls::setTag(m_cmdClear, QStringLiteral("7438"));
    m_cmdClear->resize(65, 21);

    m_grdFavorites->setObjectName(QStringLiteral("grdFavorites"));
    m_grdFavorites->setRowMode(true);
    m_grdFavorites->setMultiSelect(true);
    m_grdFavorites->setHeaderFlat(true);
    m_grdFavorites->setHeaderHeight(18);
    m_grdFavorites->setHeaderButtons(false);
    m_grdFavorites->setDefaultRowHeight(17);
    m_grdFavorites->setVerticalGridLines(false);
    m_grdFavorites->setDisableIcons(true);
    m_grdFavorites->setDrawFocusRectangle(false);
    m_grdFavorites->setBorderStyle(0);
    m_grdFavorites->setStretchLastColumnToFit(true);
    m_grdFavorites->setSelectionOutlineColor(static_cast<qint32>(0x8000000C));
    m_grdFavorites->setHighlightBackColor(0xC6F3FF);
    m_grdFavorites->setHighlightForeColor(static_cast<qint32>(0x80000008));
    m_grdFavorites->setAlternateRowBackColor(0xF8F3F1);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    m_grdFavorites->setFont(font);

    connect(m_txtFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Blanks at the ends do not count: " ab " has two characters and keeps the button off,
        // "abc" turns it on.
        m_cmdSearch->setEnabledProperty(text.trimmed().size() >= 3);
    });
    connect(m_txtFilter, &QLineEdit::returnPressed, this, &Favorites::filterEntered);
    connect(m_cmdSearch, &kvcmctl1::FlatButton::Click, this, &Favorites::applyFilter);
    connect(m_cmdClear, &kvcmctl1::FlatButton::Click, this, &Favorites::showAllRows);
    connect(m_grdFavorites, &vbalGrid::MouseUp, this, [this](int button, int, int x, int y) {
        if (button == kRightButton)
            showPopup(x, y);
    });
    connect(m_grdFavorites, &vbalGrid::DblClick, this,
            [this](int row, int) { rowDoubleClicked(row); });
    // The one column always fills the grid.
    connect(m_grdFavorites, &vbalGrid::ColumnWidthChanging, this,
            [](int, int*, bool* cancel) { *cancel = true; });
    declareCommands();
}

Favorites::~Favorites()
{
    // The override cursor belongs to the whole application, so a pane that goes in the middle of a
    // load has to take its wait cursor back.
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

void Favorites::setCallback(QObject* callback)
{
    // Without a callback the main window's "ActivePanel" is used. A missing window or property
    // gives null, and the pane then works without a panel to hand entries to.
    if (!callback)
        if (QObject* host = mainWindow())
            callback = host->property("ActivePanel").value<QObject*>();
    m_callback = callback;
    m_hasCallback = callback != nullptr;
}

QObject* Favorites::mainWindow() const
{
    // window() returns the widget itself when it has no window around it; that counts as no main
    // window.
    QWidget* host = window();
    return host && host != this ? host : nullptr;
}

void Favorites::declareCommands()
{
    for (const char* bar :
         {"popFavoritesRecipes", "popFavoritesIngredients", "popFavoritesSuppliers",
          "popFavoritesShopLists", "popFavoritesMenus", "popFavoritesMealPlans",
          "popFavoritesCookbooks", "popFavoritesWines", "popFavoritesOutlets"}) {
        const QString key = QLatin1String(bar);
        // ofButton matches only with the underscore, hence the one added here. Each name in the
        // list must be a popupBar in the kinds table, as the result is used below without a null
        // check.
        const FavoriteKind* kind = FavoriteKinds::ofButton(key + QStringLiteral("_"));
        // m_kind is read when the command runs, so it is the kind on screen at the click, and -1
        // stands for the selected row.
        m_commands.add(key + QStringLiteral("_Details"), [this] { GotoItem(m_kind, -1); });
        m_commands.add(key + QStringLiteral("_Remove"), [this] { removeFavorite(); });
        if (!kind->handsOver)
            continue;
        // Copied by value for the two commands below, which therefore pass the kind of their own
        // bar and not m_kind.
        const int handed = kind->kind;
        m_commands.add(key + QStringLiteral("_Add"),
                       [this, handed] { addFavoritesToPanel(handed, false); });
        m_commands.add(key + QStringLiteral("_AddAll"),
                       [this, handed] { addFavoritesToPanel(handed, true); });
    }
}

// ---- Creation and refresh ------------------------------------------------------------------

bool Favorites::createContent()
{
    return tryStep([this] {
        Resource::Helper* helper = library().ensureHelper();
        if (!helper)
            throw std::runtime_error("no texts");
        helper->TranslateForm(this);
        m_grdFavorites->setRedraw(false);
        m_grdFavorites->Clear(true);
        // The column is added once here; later loads change just its header and its rows.
        m_grdFavorites->AddColumn(kFavoriteColumn);
        m_grdFavorites->setRedraw(true);
        // Without a host menu the pane is still complete, but showPopup has nothing to show.
        if (vbalCommandBar* bar = services().hostMenu())
            Panels::basMenu::LoadMenuFile(library(), QStringLiteral("Favorites"), bar,
                                          services().hostIcons(), false);
    });
}

void Favorites::Refresh(int ItemType)
{
    CreatePanel();
    followChanges();
    // A kind that is already shown is not read again unless a commit made it stale. An ItemType
    // that is not in the table leaves the present kind in place.
    if (const FavoriteKind* kind = FavoriteKinds::find(ItemType); kind && ItemType != m_kind) {
        m_stale = false;
        m_filtered = false;
        // The ingredient row has no statement; its entries come from the application's shared
        // list.
        if (kind->statementText == 0)
            loadIngredientList();
        else
            startFavoritesSearch(*kind);
        m_kind = ItemType;
    } else if (m_stale) {
        reloadKind();
    }
    // Taking the focus makes eventFilter queue the selection of the filter text.
    m_txtFilter->setFocus();
    if (!Platform::LifeGuard(this).yield())
        return; // the pane went while the window settled
}

void Favorites::followChanges()
{
    TW3Lib::Application* application = library().application();
    // m_following keeps this to one connection however often Refresh runs. With no session or
    // database yet it stays false, so the next Refresh tries again.
    if (m_following || !application || !application->Session() ||
        !application->Session()->Database())
        return;
    TW3Lib::ChangeFeed* feed = TW3Lib::ChangeFeed::of(application->Session()->Database());
    connect(feed, &TW3Lib::ChangeFeed::Committed, this, &Favorites::changesCommitted);
    m_following = true;
}

void Favorites::changesCommitted(const QList<TW3Lib::RowChange>& changes)
{
    const FavoriteKind* kind = FavoriteKinds::find(m_kind);
    // Ingredients have no table in their row, so commits never make their list stale.
    if (!kind || !kind->table)
        return;
    const QLatin1String table(kind->table);
    const bool touched = std::any_of(changes.cbegin(), changes.cend(), [table](const auto& change) {
        return change.table.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (!touched)
        return;
    // Set for a hidden pane too: nothing is read then, and the next Refresh finds the mark and
    // reloads.
    m_stale = true;
    // One reading for the changes of a whole run of saves, once the saving window is done.
    if (isVisible() && !m_reloadQueued) {
        m_reloadQueued = true;
        // The zero timer fires once control is back in the event loop: three commits in a row
        // queue one reading. With the pane as its context the timer is dropped if the pane is
        // destroyed.
        QTimer::singleShot(0, this, [this] {
            m_reloadQueued = false;
            // Checked again because a Refresh may have done the reading, or the pane may have been
            // hidden, since the timer was set.
            if (m_stale && isVisible())
                reloadKind();
        });
    }
}

void Favorites::reloadKind()
{
    const FavoriteKind* kind = FavoriteKinds::find(m_kind);
    if (!kind || kind->statementText == 0)
        return;
    // Cleared before the search, so a commit that arrives while the search lets events run marks
    // the list stale again and is not lost.
    m_stale = false;
    const int selected = m_grdFavorites->SelectedRow();
    // The selection is remembered by id, as the new reading can put the entry in another row. 0
    // means nothing was selected, and the loop below is then skipped.
    const qint32 selectedId =
        selected > 0 ? m_grdFavorites->CellItemData(selected, kFavoriteColumn) : 0;
    const Platform::LifeGuard guard(this);
    startFavoritesSearch(*kind);
    // startFavoritesSearch lets events run, and the pane can be destroyed in them.
    if (!guard.alive())
        return;
    if (m_filtered)
        applyFilter();
    for (int row = 1; selectedId > 0 && row <= m_grdFavorites->Rows(); ++row)
        if (m_grdFavorites->CellItemData(row, kFavoriteColumn) == selectedId) {
            m_grdFavorites->setSelectedRow(row);
            break;
        }
}

void Favorites::setTitleText(int textId)
{
    setPaneTitle(textId);
}

void Favorites::showLoading()
{
    // A second call while busy adds no further cursor, since searchEnded takes back just one.
    if (!m_busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
    Q_EMIT Stat(services().text(kLoadingText), kNoStatusIcon);
}

// The kind's statement comes from the language file; the search runs it only when it is one
// statement that reads.
void Favorites::startFavoritesSearch(const FavoriteKind& kind)
{
    setTitleText(kind.titleText);
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    std::shared_ptr<TW3Lib::Search> search(
        application->NewSearch(TW3Lib::twSearchCustom, services().text(kind.statementText), true));
    // Keeps the search alive after this method returns; the connections below use a plain pointer
    // to it.
    m_searches.insert(kind.kind, search);
    if (!search)
        return;
    const Platform::LifeGuard guard(this);
    showLoading();
    // Lets the wait cursor and the status text appear. If the pane is destroyed meanwhile, its
    // destructor restores the cursor.
    if (!guard.yield())
        return;
    // The handlers capture this plain pointer: a shared pointer held in a connection of the search
    // itself would keep the search alive for good.
    TW3Lib::Search* running = search.get();
    // Connected before StartSearch, so that no signal is missed. The kind may be captured by
    // reference because it lies in the constant table.
    connect(running, &TW3Lib::Search::StartSearchEvent, this,
            [this, &kind](qint32 rows) { searchStarted(kind, rows); });
    connect(
        running, &TW3Lib::Search::SearchProgress, this,
        [this, running](const QVariant&, bool*, qint32 position) { rowFound(running, position); });
    connect(running, &TW3Lib::Search::EndSearch, this, &Favorites::searchEnded);
    running->StartSearch(true, true);
}

void Favorites::searchStarted(const FavoriteKind& kind, qint32 rows)
{
    // Drawing stays off until searchEnded, so the grid is not repainted for each row.
    m_grdFavorites->setRedraw(false);
    m_grdFavorites->Clear();
    m_grdFavorites->setColumnHeader(kFavoriteColumn,
                                    withoutAmpersands(services().text(kind.headerText)));
    // The rows are made in advance because rowFound writes by position and does not append.
    if (rows > 0)
        m_grdFavorites->setRows(rows);
}

void Favorites::rowFound(TW3Lib::Search* search, qint32 position)
{
    // Rows count from 1: in a grid of 10, positions 0 and 11 are dropped.
    if (position < 1 || position > m_grdFavorites->Rows())
        return;
    // A row that cannot be read stays blank and the search goes on with the next one.
    tryStep([&] {
        const TW3Lib::ResultRow row = TW3Lib::ResultRow::at(search->Results(), position);
        if (!row)
            return;
        m_grdFavorites->CellDetails(position, kFavoriteColumn, row.value(QStringLiteral("Name")),
                                    kSingleLineWordEllipsis, -1, -1, -1, nullptr, 0, -1,
                                    row.number(QStringLiteral("Id")));
    });
}

void Favorites::searchEnded()
{
    // Ends both kinds of load: the search signals it and loadIngredientList calls it directly. The
    // cursor is restored only if this pane had set it.
    m_grdFavorites->setRedraw(true);
    if (m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = false;
    Q_EMIT Stat(QString(), kNoStatusIcon);
}

// Every ingredient of the application's shared list, not only favourites.
void Favorites::loadIngredientList()
{
    const Platform::LifeGuard guard(this);
    showLoading();
    if (!guard.yield())
        return;
    setTitleText(4013);
    tryStep([this] {
        TW3Lib::Application* application = library().application();
        TW3Lib::Results* ingredients = application ? application->Ingredients() : nullptr;
        if (!ingredients)
            return;
        m_grdFavorites->setRedraw(false);
        m_grdFavorites->Clear();
        m_grdFavorites->setColumnHeader(kFavoriteColumn, withoutAmpersands(services().text(4013)));
        m_grdFavorites->setRows(ingredients->Count());
        // Counted beside the walk through the results, which stops at the last grid row even if
        // the list yields more entries than Count gave.
        int position = 0;
        for (TW3Lib::ResultRow row = TW3Lib::ResultRow::first(ingredients);
             row && position < m_grdFavorites->Rows(); row = TW3Lib::ResultRow::next(ingredients))
            m_grdFavorites->CellDetails(++position, kFavoriteColumn,
                                        row.value(QStringLiteral("Name")), kSingleLineWordEllipsis,
                                        -1, -1, -1, nullptr, 0, -1,
                                        row.number(QStringLiteral("Id")));
    });
    // Outside the step above, so that drawing, cursor and status text come back even when the
    // copying failed.
    searchEnded();
}

// ---- The filter ----------------------------------------------------------------------------

// The text as typed, blanks included, matched without regard to case.
void Favorites::applyFilter()
{
    // Remembered so that reloadKind filters the new rows as well.
    m_filtered = true;
    const QString filter = m_txtFilter->text();
    m_grdFavorites->setRedraw(false);
    for (int row = 1; row <= m_grdFavorites->Rows(); ++row) {
        // A cell that cannot be read counts as no match and its row is hidden. An empty filter is
        // contained in any text and shows the readable rows.
        bool shown = false;
        tryStep([&] {
            shown = m_grdFavorites->CellText(row, kFavoriteColumn)
                        .toString()
                        .contains(filter, Qt::CaseInsensitive);
        });
        // Rows are hidden, not removed, so row numbers and ids stay as they were and showAllRows
        // can bring them back without a new reading.
        m_grdFavorites->setRowVisible(row, shown);
    }
    m_grdFavorites->setRedraw(true);
}

void Favorites::showAllRows()
{
    m_filtered = false;
    m_grdFavorites->setRedraw(false);
    for (int row = 1; row <= m_grdFavorites->Rows(); ++row)
        m_grdFavorites->setRowVisible(row, true);
    m_grdFavorites->setRedraw(true);
}

void Favorites::filterEntered()
{
    // Enter follows the button: "abc" filters, an empty or blank box shows all rows, and "ab" does
    // nothing.
    if (m_cmdSearch->Enabled())
        applyFilter();
    else if (m_txtFilter->text().trimmed().isEmpty())
        showAllRows();
}

bool Favorites::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, because the mouse press that gives the focus is handled afterwards and would undo a
    // selection made at once.
    if (watched == m_txtFilter && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtFilter, &QLineEdit::selectAll, Qt::QueuedConnection);
    return SidePane::eventFilter(watched, event);
}

// ---- Going to an entry ---------------------------------------------------------------------

void Favorites::GotoItem(int ItemType, qint32 ItemID)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Platform::LifeGuard guard(this);
    const bool alive = guard.yield();
    // Restored before the check on the pane: this cursor is not covered by m_busy, so the
    // destructor would not take it back.
    QApplication::restoreOverrideCursor();
    if (!alive)
        return;
    const int selected = m_grdFavorites->SelectedRow();
    // -1 asks for the selected row. With nothing selected it stays -1, and the check for positive
    // ids below ends the call.
    if (ItemID == -1 && selected > 0)
        ItemID = m_grdFavorites->CellItemData(selected, kFavoriteColumn);
    // The bag is reused between calls, so the entries of the last record must go first.
    m_parameters->Clear();
    const FavoriteKind* kind = FavoriteKinds::find(ItemType);
    TW3Lib::Application* application = library().application();
    if (ItemID <= 0 || !kind || !application)
        return;
    // The table's task is a default; a recipe replaces it below.
    QString task = QLatin1String(kind->task);
    tryStep([&] {
        QObject* record = application->GetItem(kind->recordKind, ItemID);
        if (!record)
            return;
        // The editor shows the record without owning it: the help pane keeps it, as this pane
        // may be a short-lived one.
        record->setParent(parentWidget() ? static_cast<QObject*>(parentWidget()) : this);
        m_parameters->Add(QLatin1String(kind->recordName), QVariant::fromValue(record));
        if (ItemType == TW3Lib::twRecipe) {
            // The type decides the editor: 2 gives "TaskRecipeSimpleChange". An unknown type gives
            // an empty task, and none is sent.
            task = FavoriteKinds::recipeTask(Vb::CLng(record->property("RecipeType")));
            m_parameters->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(nullptr));
        } else if (ItemType == TW3Lib::twMealPlan) {
            m_parameters->Add(QStringLiteral("Date"), record->property("DatePlanned"));
        }
        if (!task.isEmpty())
            Q_EMIT Task(task, m_parameters);
    });
}

void Favorites::rowDoubleClicked(int row)
{
    if (row < 1 || row > m_grdFavorites->Rows())
        return;
    bool cancel = false;
    const Platform::LifeGuard guard(this);
    // Without a panel, or when the panel has no "FavoritesAddStarted", the double click opens the
    // entry instead of handing it over.
    if (!m_hasCallback || !callAddStarted(m_kind, &cancel)) {
        if (guard.alive())
            GotoItem(m_kind, -1);
        return;
    }
    // The panel's own code has run by now: it may have refused, closed this pane or caused fewer
    // rows, so all three are checked before the cell is read.
    if (!guard.alive() || cancel || row > m_grdFavorites->Rows())
        return;
    callCallback("FavoritesItemAdded", m_kind, m_grdFavorites->CellItemData(row, kFavoriteColumn));
    if (guard.alive())
        callCallback("FavoritesAddEnded", m_kind);
}

// ---- Handing entries to the panel beside the pane ------------------------------------------

bool Favorites::callAddStarted(int kind, bool* cancel)
{
    // False means that there is no panel or that it lacks the method; a refusal comes back through
    // cancel. The direct call matters, as cancel points to a local of the caller and must be
    // filled before this returns.
    QObject* panel = m_callback.data();
    return panel && QMetaObject::invokeMethod(panel, "FavoritesAddStarted", Qt::DirectConnection,
                                              Q_ARG(int, kind), Q_ARG(bool*, cancel));
}

void Favorites::callCallback(const char* member, int kind, qint32 id)
{
    // Looked up for each call, so that a panel that has gone between two calls is skipped.
    QObject* panel = m_callback.data();
    if (!panel)
        return;
    // The id goes with "FavoritesItemAdded" alone; other members are called with just the kind, as
    // the arguments must match the panel's signature.
    if (qstrcmp(member, "FavoritesItemAdded") == 0)
        QMetaObject::invokeMethod(panel, member, Qt::DirectConnection, Q_ARG(int, kind),
                                  Q_ARG(qint32, id));
    else
        QMetaObject::invokeMethod(panel, member, Qt::DirectConnection, Q_ARG(int, kind));
}

// The panel may ask the user while it takes the entries: the rows are read before each call.
void Favorites::addFavoritesToPanel(int kind, bool allRows)
{
    if (!m_callback)
        return;
    bool cancel = false;
    const Platform::LifeGuard guard(this);
    // A panel that does not take part gets the user a message here, unlike the double click, which
    // falls back to opening the entry.
    if (!callAddStarted(kind, &cancel)) {
        if (guard.alive())
            services().tell(kTakesNoFavoritesText, Panels::PanelServices::Icon::Information);
        return;
    }
    if (!guard.alive() || cancel)
        return;
    // The ids are copied out before the first one is handed over, so a reload during the panel's
    // calls cannot change what is passed on. With rows 2 and 5 selected exactly those two ids go;
    // with allRows each row of the grid does, including rows hidden by the filter.
    QList<qint32> handed;
    for (int row = 1; row <= m_grdFavorites->Rows(); ++row)
        if (allRows || m_grdFavorites->CellSelected(row, kFavoriteColumn))
            handed << m_grdFavorites->CellItemData(row, kFavoriteColumn);
    for (qint32 id : std::as_const(handed)) {
        callCallback("FavoritesItemAdded", kind, id);
        if (!guard.alive())
            return;
    }
    // Closes the run that callAddStarted opened. It is sent even when no row was selected, but not
    // after a refusal.
    callCallback("FavoritesAddEnded", kind);
}

// ---- Removing a favourite ------------------------------------------------------------------

QObject* Favorites::selectedRecord(const FavoriteKind& kind) const
{
    // The caller owns the returned record; removeFavorite holds it in a unique_ptr.
    const int row = m_grdFavorites->SelectedRow();
    TW3Lib::Application* application = library().application();
    if (row < 1 || !application)
        return nullptr;
    return application->GetItem(kind.recordKind,
                                m_grdFavorites->CellItemData(row, kFavoriteColumn));
}

// A save that fails keeps the row and the menus as they are.
void Favorites::removeFavorite()
{
    const FavoriteKind* kind = FavoriteKinds::find(m_kind);
    const int row = m_grdFavorites->SelectedRow();
    if (!kind || row < 1)
        return;
    const std::unique_ptr<QObject> record(selectedRecord(*kind));
    if (!record)
        return;
    // Starts as a failure, so an exception, a record without the property or one without a "Save"
    // method leaves it at -1. Just a 0 returned by the save lets the removal go on.
    qint32 status = -1;
    tryStep([&] {
        if (!record->setProperty("IsFavorite", false))
            return;
        QMetaObject::invokeMethod(record.get(), "Save", Qt::DirectConnection,
                                  Q_RETURN_ARG(qint32, status));
    });
    if (status != 0)
        return;
    // The row number was taken before the save. It is not shifted by changesCommitted, which
    // merely queues a reading for later.
    m_grdFavorites->RemoveRow(row);
    const int recordClass = Vb::CLng(record->property("Class"));
    if (QObject* host = mainWindow();
        host && host->metaObject()->indexOfMethod("GetTop10Items(int)") >= 0)
        QMetaObject::invokeMethod(host, "GetTop10Items", Qt::DirectConnection,
                                  Q_ARG(int, recordClass));
}

// ---- The popup menu ------------------------------------------------------------------------

void Favorites::showPopup(int x, int y)
{
    const FavoriteKind* kind = FavoriteKinds::find(m_kind);
    vbalCommandBar* menu = services().hostMenu();
    if (!kind || !menu)
        return;
    const int selected = m_grdFavorites->SelectionCount();
    const bool rows = m_grdFavorites->Rows() > 0;
    // Needs both a kind whose entries can be handed over and a callback. With two wines selected
    // and a callback set, "_Add" and "_AddAll" are on while "_Details" and "_Remove" are off.
    const bool adds = kind->handsOver && m_hasCallback;
    const QString bar = QLatin1String(kind->popupBar);
    // All four buttons must exist in the bar of each kind, even where "_Add" stays disabled; one
    // missing button means no popup at all.
    const bool complete = tryStep([&] {
        CommandBarButtons* buttons = menu->Buttons();
        enablePopupButton(buttons, bar + QStringLiteral("_Details"), selected == 1);
        enablePopupButton(buttons, bar + QStringLiteral("_Add"), adds && selected >= 1);
        enablePopupButton(buttons, bar + QStringLiteral("_AddAll"), adds && rows);
        // The ingredient list holds all ingredients and not just favourites, so there is no
        // favourite to remove from it.
        enablePopupButton(buttons, bar + QStringLiteral("_Remove"),
                          selected == 1 && m_kind != TW3Lib::twIngredient);
    });
    if (!complete)
        return;
    // The main window sends the click to the help pane, which hands it on.
    if (QWidget* help = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        help->setFocus();
    Panels::basMenu::ShowPopupAt(m_grdFavorites, menu, x, y, bar);
}

void Favorites::ButtonClick(QObject* button)
{
    // The argument is a plain QObject; anything that is not a command bar button is ignored.
    if (auto* clicked = qobject_cast<CommandBarButton*>(button))
        m_commands.run(*clicked);
}

// ---- Layout --------------------------------------------------------------------------------

void Favorites::resizeEvent(QResizeEvent* event)
{
    SidePane::resizeEvent(event);
    setUpdatesEnabled(false);
    const int paneWidth = width();
    // The limits at 0 keep a very narrow or low pane from giving negative sizes.
    m_txtFilter->setGeometry(8, 20, std::max(0, paneWidth - 16), 21);
    // Placed from the right edge: at a width of 300 with buttons of 65, clear starts at 227 and
    // search at 154. With a height of 21 the grid begins at 78.
    m_cmdClear->move(paneWidth - 8 - m_cmdClear->width(), 48);
    m_cmdSearch->move(m_cmdClear->x() - m_cmdSearch->width() - 8, m_cmdClear->y());
    const int gridTop = m_cmdClear->y() + m_cmdClear->height() + 9;
    m_grdFavorites->setGeometry(9, gridTop, std::max(0, paneWidth - 18),
                                std::max(0, height() - gridTop - 8));
    setUpdatesEnabled(true);
}

void Favorites::paintEvent(QPaintEvent* event)
{
    SidePane::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // The grid has no border of its own. drawRect paints one pixel beyond the rectangle's width
    // and height, so moving just the top left corner out by one puts the line around the grid on
    // all four sides.
    painter.drawRect(m_grdFavorites->geometry().adjusted(-1, -1, 0, 0));
}
