/*
 * Builds and drives a list panel: a view line, a quick-find strip and a grid over a ResultsModel.
 * The navigator chooses a statement and passes it to runListSearch; startSearch replaces the
 * current search, and its end hands the rows to the model, after which rearrange applies sort,
 * narrowing, selection and column widths. A long list is read twice, first one screen and then the
 * whole, with m_readWhole holding the second read until the first is drawn. The constructor wires
 * the controls, createContent fills them, and disposeContent lets go of the data. Width changes
 * made by code run under m_applyingWidths, so that they are not stored as the user's.
 */
#include "ListPanel.h"

#include "ListColumnFit.h"
#include "ListGridView.h"

#include "LibraryContext.h"
#include "ResultsModel.h"
#include "basMenu.h"

#include <Application.h>
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <EmptyGrid.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Options.h>
#include <Parameters.h>
#include <QuickFind.h>
#include <Registry.h>
#include <Results.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vbalCommandBar.h>
#include <vbalImageList.h>

namespace Panels {

namespace {

// A list of at most this many rows reads whole in a few tens of milliseconds, sooner than a
// person sees a wait.
constexpr int kShortListRows = 10000;

} // namespace

namespace {

// Names of the values under listKey() in the current user's registry; after a rename, what is
// already stored is no longer found.
const QString kSortBy = QStringLiteral("SortBy");
const QString kSortOrder = QStringLiteral("SortOrder");
const QString kQuickFind = QStringLiteral("Quickfind");
const QString kWidths = QStringLiteral("ColumnWidths");

// Whether the read succeeded is not passed on: callers take an empty string as "not set" and use
// their default.
QString readSetting(const QString& key, const QString& name)
{
    QString value;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, name, value);
    return value;
}

// A hive is written whole at every write: only a changed value is written.
void writeSetting(const QString& key, const QString& name, const QString& value)
{
    QString stored;
    const bool found = Platform::Registry::read(Platform::Registry::CurrentUser, key, name, stored);
    // Without the check of found, an empty value that was not stored yet would look unchanged and
    // not be written.
    if (!found || stored != value)
        Platform::Registry::write(Platform::Registry::CurrentUser, key, name, value);
}

// A criteria text literal: the text between quotes with every quote doubled. The LIKE
// wildcards are dropped, since a "contains" pattern may hold them only at its ends.
QString containsPattern(QString text)
{
    // "Chef's 5%" becomes '*Chef''s 5*'.
    text.remove(QLatin1Char('*')).remove(QLatin1Char('%'));
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("'*") + text + QStringLiteral("*'");
}

// Both sides get brackets because either may hold an OR: "a OR b AND c" would be read as "a OR (b
// AND c)". An empty side drops out, without brackets or AND.
QString joinCriteria(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return QLatin1Char('(') + first + QStringLiteral(") AND (") + second + QLatin1Char(')');
}

} // namespace

// The declaration parameter is moved from in the initialiser list, so everything after that reads
// m_declaration. The controls are children of the list area or of the panel, and Qt deletes them
// with their parent.
ListPanel::ListPanel(LibraryContext& library, Declaration declaration, QWidget* parent)
    : PanelControl(library, parent), m_declaration(std::move(declaration)),
      m_settings(m_declaration.settings), m_listArea(new QWidget(this)),
      m_viewLine(new kvcmctl1::Hyperlink(m_listArea)),
      m_quickFind(new kvcmctl1::QuickFind(m_listArea)), m_grid(new ListGridView(m_listArea)),
      m_empty(new EmptyGrid(m_grid)), m_model(new ResultsModel(this)),
      m_sortBy(m_declaration.defaultSortBy)
{
    setObjectName(m_declaration.name);
    // Posted events, the paint among them, go before a timer of no delay.
    m_listSettingsDue = new QTimer(this);
    m_listSettingsDue->setSingleShot(true);
    m_listSettingsDue->setInterval(0);
    connect(m_listSettingsDue, &QTimer::timeout, this, &ListPanel::saveListSettings);
    m_viewLine->setObjectName(QStringLiteral("lnkView"));
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_quickFind->setObjectName(QStringLiteral("fnd") + m_declaration.name);
    m_empty->setObjectName(QStringLiteral("pnlEmptyGrid"));
    auto* layout = new QVBoxLayout(m_listArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_viewLine);
    layout->addWidget(m_quickFind);
    layout->addWidget(m_grid, 1);
    // The strip lays out its own row and has no size of its own to offer the layout.
    m_quickFind->setFixedHeight(m_quickFind->height());
    // Stays hidden until ShowQuickFind; createContent opens it again when the settings say it was
    // open.
    m_quickFind->hide();
    // The model needs its columns before buildGrid, which sets the declared widths by column
    // index.
    m_model->setColumns(m_declaration.columns);
    buildGrid();
    buildQuickFind();
    buildNavigation();
    buildFrame();
}

void ListPanel::buildNavigation()
{
    if (!m_declaration.sortMenu.isEmpty()) {
        QStringList keys;
        for (const ListColumn& column : m_declaration.columns)
            keys << column.key;
        m_commands.addSorts(
            m_declaration.sortMenu, keys,
            [this](const QString& by, const QString& order) { SortList(by, order); },
            [this] { return m_sortBy; });
    }
    const ListNavigation& navigation = m_declaration.navigation;
    // A blank tool name declares a list without navigation. m_navigator then stays null, and the
    // calls that pass through it do nothing or give back false or an empty string.
    if (navigation.toolName.isEmpty())
        return;
    m_navigator = new ListNavigator(*this, navigation);
    // The third part of each setting is its default. A declared start filter takes the place of
    // the first fixed filter there, together with its own caption.
    const bool startsElsewhere = !navigation.startFilter.isEmpty();
    const QString defaultFilter =
        navigation.fixedFilters.empty() ? QString() : navigation.fixedFilters.front().name;
    m_settings.declare({QStringLiteral("Filter"), ListSettingKind::Text,
                        startsElsewhere ? navigation.startFilter : defaultFilter});
    m_settings.declare({QStringLiteral("FilterTag"), ListSettingKind::Text,
                        startsElsewhere ? navigation.startFilterTag : navigation.defaultFilterTag});
    m_settings.declare({QStringLiteral("FilterAllSQL"), ListSettingKind::Text, QString()});
    if (!navigation.savedSearchesMenu.isEmpty())
        m_commands.addPrefix(
            navigation.savedSearchesMenu + QLatin1Char('_'), [this](CommandBarButton& button) {
                // The id of the search sits in the button's item data, put there by
                // fillSavedSearchesMenu. The number in the key is a mere position: entry "_0"
                // holding id 57 sets the filter "57".
                SetFilter(QString::number(button.ItemData()), button.Caption(), false);
            });
}

// The button's caption becomes the name in the view line. The filter is not forced, so a second
// click on the same entry does not search again.
void ListPanel::addFilterCommand(const QString& key, const QString& filter)
{
    m_commands.add(key, [this, filter](CommandBarButton& button) {
        SetFilter(filter, button.Caption(), false);
    });
}

void ListPanel::Refresh(Parameters* parameters)
{
    if (m_navigator)
        m_navigator->refresh(parameters);
}

void ListPanel::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    TW3Lib::Application* application = library().application();
    if (application && m_declaration.commandSound)
        application->PlaySound(m_declaration.commandSound);
    // The answer of run is dropped: a key without an entry does nothing here.
    Platform::guardCommand("a command of a list panel", "a command ends quietly on an error",
                           [&] { m_commands.run(*button); });
}

void ListPanel::SetFilter(const QString& filter, const QString& caption, bool force)
{
    if (m_navigator)
        m_navigator->setFilter(filter, caption, force);
}

bool ListPanel::RunSavedQuery(const QString& idOrName)
{
    return m_navigator && m_navigator->runSavedQuery(idOrName);
}

void ListPanel::FillSavedSearchesMenu()
{
    if (m_navigator)
        m_navigator->fillSavedSearchesMenu();
}

QString ListPanel::filter() const
{
    return m_navigator ? m_navigator->filter() : QString();
}

QString ListPanel::filterTag() const
{
    return m_navigator ? m_navigator->filterTag() : QString();
}

QString ListPanel::currentSql() const
{
    return m_navigator ? m_navigator->currentSql() : QString();
}

// An empty order keeps the present one, so a menu can change the column alone. An empty column
// name changes no sort.
void ListPanel::SortList(const QString& by, const QString& order)
{
    sortList(by, order.isEmpty() ? m_sortOrder : order);
    // The view line names the sort the rows have now.
    viewChanged();
}

// force is assigned only after a successful conversion, so no bag, no such entry and a value that
// is no Boolean all give false.
bool ListPanel::forceRefresh(Parameters* parameters)
{
    const QString name = QStringLiteral("ForceRefresh");
    bool force = false;
    if (parameters && parameters->contains(name))
        Platform::guardLoadStep("read ForceRefresh of a list",
                                "a value that is no Boolean searches only for an empty list",
                                [&] { force = Vb::CBool(parameters->Item(name).Value()); });
    return force;
}

void ListPanel::raiseHelp(qint32 context)
{
    Q_EMIT Help(library().helpFile, context, nullptr, library().product());
}

// m_settings is loaded first, as the navigator and the view are restored from it. A refresh of the
// navigator calls this, so a filter changed in memory but not yet saved is replaced by the stored
// one.
void ListPanel::loadSettings()
{
    m_settings.load(listKey());
    if (m_navigator)
        m_navigator->restore(m_settings.text(QStringLiteral("Filter")),
                             m_settings.text(QStringLiteral("FilterTag")),
                             m_settings.stored(QStringLiteral("FilterAllSQL")));
    loadListSettings();
    if (m_declaration.views.widths)
        m_view = m_settings.text(QStringLiteral("Show"));
}

// Copies the live state into m_settings before writing it. A panel without a preview pane, views
// or a navigator leaves those entries as they were loaded.
void ListPanel::saveSettings()
{
    if (m_previewPane)
        m_settings.setFlag(QStringLiteral("ShowDetails"), m_previewPane->shown());
    if (m_declaration.views.widths)
        m_settings.setText(QStringLiteral("Show"), m_view);
    if (m_navigator) {
        m_settings.setText(QStringLiteral("Filter"), m_navigator->filter());
        m_settings.setText(QStringLiteral("FilterTag"), m_navigator->filterTag());
        m_settings.setText(QStringLiteral("FilterAllSQL"), m_navigator->lastSearchSql());
    }
    m_settings.save(listKey());
    saveListSettings();
}

ListPanel::~ListPanel()
{
    // A sort made just before the panel goes may still wait on the timer, so it is written now.
    // The timer and the grid still exist here: QObject deletes children after this body has run.
    if (m_listSettingsDue->isActive())
        saveListSettings();
}

void ListPanel::buildGrid()
{
    // The chosen row going leaves no row chosen: connected before the grid's selection, which
    // would choose a neighbour.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // A removal that does not touch the current row leaves the selection alone. With
                // no current row the index is -1, which is below first, so this returns as well.
                const int current = m_grid->currentIndex().row();
                if (current < first || current > last)
                    return;
                QItemSelectionModel* selection = m_grid->selectionModel();
                // With the selection model silenced, selectionChanged is not called and
                // m_selectedId keeps its value. The view hears nothing either, which is why the
                // viewport is repainted by hand.
                const QSignalBlocker quiet(selection);
                selection->clear();
                m_grid->viewport()->update();
            });
    m_grid->setModel(m_model);
    // A row written or added may need room another column does not.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { fitColumns(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { fitColumns(); });
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->setShowGrid(false);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->verticalHeader()->hide();
    // Fixed row heights: the view never measures the rows of a long list.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(17);
    m_grid->horizontalHeader()->setFixedHeight(18);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // Icon columns are narrower than a style's default least width; the last column, which
    // fills the rest of the grid, never gets narrower than the default width.
    m_grid->horizontalHeader()->setMinimumSectionSize(16);
    m_grid->horizontalHeader()->setDefaultSectionSize(60);
    m_grid->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: #F1F3F8; "
                                         "selection-background-color: #FFF3C6; "
                                         "selection-color: palette(window-text); }"));
    for (size_t i = 0; i < m_declaration.columns.size(); ++i) {
        // A negative width leaves the column at the default section size set above.
        const int width = m_declaration.columns[i].width;
        if (width >= 0)
            m_grid->setColumnWidth(static_cast<int>(i), width);
    }
    m_empty->hide();
    // The viewport, not the grid itself, receives the paint, mouse and size events that
    // eventFilter waits for.
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    // The selection model is created by setModel above, so this connection must come after it, and
    // setting another model on the grid would lose it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Losing the current row keeps m_selectedId, which lets rearrange choose the same
                // record again; selectionChanged gets -1 for no row.
                if (current.isValid())
                    m_selectedId = m_model->idAt(current.row());
                selectionChanged(current.isValid() ? current.row() : -1);
            });
    // A double click and Enter on a row both activate it.
    connect(m_grid, &QTableView::activated, this, [this](const QModelIndex& index) {
        followCurrentRow();
        rowActivated(index.row());
    });
    // A right click selects the row under the pointer, then shows the row menu.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        const QModelIndex index = m_grid->indexAt(point);
        // A click below the last row gives no valid index: the current row stays, and the menu
        // still opens.
        if (index.isValid())
            m_grid->setCurrentIndex(index);
        followCurrentRow();
        vbalCommandBar* menu = services().hostMenu();
        if (menu && !m_declaration.rowMenu.isEmpty())
            basMenu::ShowPopupAt(m_grid->viewport(), menu, point.x(), point.y(),
                                 m_declaration.rowMenu);
    });
    // The notice depends on the number of rows, so a reset, an insertion and a removal each check
    // it again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListPanel::updateEmptyNotice);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ListPanel::updateEmptyNotice);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ListPanel::updateEmptyNotice);
    // The model put the row in its place in the panel's order and narrowing.
    connect(m_model, &ResultsModel::rowAdded, this, [this](qint32 id) { rowAdded(id); });
    connect(m_model, &ResultsModel::rowChanged, this, [this](qint32 id) { rowChanged(id); });
    connect(m_model, &ResultsModel::rowRemoved, this, [this](qint32 id) { rowRemoved(id); });
}

void ListPanel::buildQuickFind()
{
    connect(m_quickFind, &kvcmctl1::QuickFind::Find, this,
            [this](const QString& lookFor, qint16 in) {
                findRows(lookFor, in);
                // Kept under the panel's name, from where createContent fills the strip the next
                // time.
                if (TW3Lib::Application* application = library().application())
                    application->Options()->AddToQuickFind(m_declaration.name, lookFor, in);
            });
    // An empty text gives no quick-find criteria, so the rows that rowFilter allows come back.
    connect(m_quickFind, &kvcmctl1::QuickFind::Clear, this, [this] { findRows(QString(), -1); });
    connect(m_quickFind, &kvcmctl1::QuickFind::Hide, this, [this] {
        // ShowQuickFind is a toggle; without this check a Hide from a strip that is not visible
        // would open it.
        if (m_quickFind->isVisible())
            ShowQuickFind();
    });
}

void ListPanel::showHeaderIcons(const vbalImageList* icons)
{
    QList<QIcon> pictures;
    for (const ListColumn& column : m_declaration.columns) {
        // ItemIndex counts from 1, with 0 for no icon, while Pixmap counts from 0: position 3
        // reads Pixmap(2). Columns without an icon still add an empty one, so the pictures stay in
        // step with the columns.
        const int position =
            icons && !column.headerIcon.isEmpty() ? icons->ItemIndex(column.headerIcon) : 0;
        pictures << (position > 0 ? QIcon(icons->Pixmap(position - 1)) : QIcon());
    }
    m_model->setHeaderIcons(pictures);
}

void ListPanel::createContent()
{
    // With m_chrome the helper is made when it is missing; without it the panel takes the one
    // there is, which may be null. The uses below therefore check it.
    Resource::Helper* helper = m_chrome ? library().ensureHelper() : library().helper();
    if (m_chrome && helper)
        helper->TranslateForm(this);
    if (m_previewPane)
        m_previewPane->fitDetailsBox();
    if (!m_declaration.iconPictures.empty())
        m_model->setIcons(loadIcons(m_declaration.iconPictures));
    TW3Lib::Application* application = library().application();
    // The clipboard copy needs the import and export wizard.
    if (application && !m_declaration.clipboard.menu.isEmpty())
        m_clipboardAvailable = application->HasWizard(TW3Lib::twWizardImportExport);
    contentCreating();
    if (m_chrome) {
        Redraw();
        m_chrome->setTasks(taskBars());
        if (helper && m_declaration.menuFile)
            basMenu::LoadMenuFile(library(), m_declaration.name, services().hostMenu(),
                                  services().hostIcons(), true);
        showHeaderIcons(services().hostIcons());
    }
    // A column without a text id, or a panel without a helper, gets an empty header. ShowQuickFind
    // leaves such columns out of its choice.
    QStringList headers;
    for (const ListColumn& column : m_declaration.columns)
        headers << (column.headerId && helper ? helper->Translate(column.headerId) : QString());
    m_model->setHeaders(headers);
    if (m_declaration.emptyTextId) {
        m_empty->setLanguageFile(library().languageFile);
        m_empty->setResourceFile(library().resourceFile);
        const QString helpFolder = application ? application->Options()->Path(8) : QString();
        m_empty->setHelpFile(QDir(helpFolder).filePath(library().helpFile));
        m_empty->setHelpContextID(m_declaration.emptyTextId);
        m_empty->Initialize();
    }
    if (application)
        m_quickFind->FillWith(application->Options()->QuickFind(m_declaration.name));
    loadListSettings();
    // Comes after setHeaders, since the strip names its columns by their header texts, and after
    // loadListSettings, which reads the flag. The strip is still hidden here, so the toggle opens
    // it.
    if (m_quickFindShown)
        ShowQuickFind();
    if (m_chrome)
        createFrameContent();
}

// The kept values, the view (its own widths the first time; widths the user set are kept),
// the grid's place and the empty selection.
void ListPanel::createFrameContent()
{
    loadSettings();
    if (m_declaration.views.widths && readListSetting(kWidths).isEmpty())
        SetView(m_view);
    else
        UpdateViewCaption();
    placeGrid();
    selectionChanged(-1);
}

void ListPanel::disposeContent()
{
    // Released without saving, in the order the panel took them.
    releaseItem();
    if (m_navigator)
        m_navigator->dispose();
    // The model lets go of the results before the search that gave them is deleted.
    m_model->setResults(nullptr);
    delete m_search.data();
}

// Gives "<app key>\Panels\<group>\<name>", where a declared settings group replaces the library's
// own. m_settings and the list settings share this key, so their value names must differ.
QString ListPanel::listKey() const
{
    const QString& group =
        m_declaration.settingsGroup.isEmpty() ? library().group() : m_declaration.settingsGroup;
    return appKey() + QStringLiteral("\\Panels\\") + group + QLatin1Char('\\') + m_declaration.name;
}

TW3Lib::Search* ListPanel::listSearch() const
{
    return m_search;
}

TW3Lib::Results* ListPanel::results() const
{
    return m_model->results();
}

void ListPanel::ShowQuickFind(bool showHelp)
{
    // isHidden tells the strip's own state, while isVisible below also needs its parents to be on
    // screen. While the panel is not shown yet, the strip therefore takes the opening branch.
    if (m_chrome && !m_quickFind->isHidden())
        raiseHelp(m_declaration.helpContext);
    else if (m_chrome && showHelp)
        raiseHelp(m_declaration.quickFindHelpContext);
    if (m_quickFind->isVisible()) {
        // Closing the strip also drops its narrowing, or rows would stay away with nothing on
        // screen to tell why.
        findRows(QString(), -1);
        m_quickFind->hide();
    } else {
        m_quickFind->SearchInClear();
        // Column 0 is offered as number 1; findRows takes the one off again.
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const QString header = m_model->headerData(column, Qt::Horizontal).toString();
            // A column a view narrowed away can still be searched.
            if (!header.isEmpty())
                m_quickFind->SearchInAdd(header, static_cast<qint16>(column + 1));
        }
        m_quickFind->show();
        m_quickFind->Refresh();
        m_quickFind->setFocus();
    }
    // Taken from isHidden, so the stored state is right even while the panel itself is not on
    // screen.
    m_quickFindShown = !m_quickFind->isHidden();
    saveListSettings();
    placeGrid();
}

void ListPanel::runListSearch(const QString& statement, const QVariantList& values)
{
    // A long list shows its first screen at once, in the list's order, and reads the whole
    // list once that screen is drawn; a list shorter than a screen is whole at once.
    const QString order = sortText();
    const int screen = screenRows();
    m_firstScreenOnly = false;
    // A whole read still waiting belongs to the former list and must not run for this one.
    m_readWhole = nullptr;
    // A list that was short at its last whole read skips the first-screen step. The values count
    // too, as the same statement with other parameters can give a long list.
    const bool knownShort = statement == m_shortStatement && values == m_shortValues;
    if (!order.isEmpty() && !knownShort) {
        m_firstScreenOnly = true;
        // The first screen is all a short list ever reads: its rows follow the list's view.
        TW3Lib::Search* first =
            startSearch(TW3Lib::Search::firstRows(statement, order, screen), values, statement);
        // Take a screen of 50 rows. With 12 rows back there are no more, and the list is complete.
        // With 50 back there may be more, so the whole read is prepared. With 0 back, or no search
        // at all, the code falls through to the whole read.
        const int count = first ? first->Results()->Count() : 0;
        m_firstScreenOnly = count == screen;
        if (count > 0 && count < screen)
            return;
        if (count == screen) {
            // The statement and values are captured as copies, because the references end with
            // this call. The captured search is compared as a pointer and not used otherwise, so
            // it may be gone by then.
            m_readWhole = [this, first, statement, values] {
                // Only while no other list was asked for meanwhile.
                if (first != m_search)
                    return;
                m_firstScreenOnly = false;
                startWholeSearch(statement, values);
            };
            // Once the first screen is drawn (eventFilter), so that it shows before the long
            // read; a grid not shown has nothing to draw first.
            if (!m_grid->isVisible())
                QTimer::singleShot(0, this, [this] { readWholeList(); });
            return;
        }
    }
    // Without rows (or a statement that cannot stand inside another) the list is read whole.
    startWholeSearch(statement, values);
}

// The short mark is cleared first, so a failed or long read leaves none behind. A list of exactly
// 10000 rows still counts as short, one of 10001 does not.
void ListPanel::startWholeSearch(const QString& statement, const QVariantList& values)
{
    m_shortStatement.clear();
    m_shortValues.clear();
    TW3Lib::Search* whole = startSearch(statement, values);
    if (whole && whole->Results()->Count() <= kShortListRows) {
        m_shortStatement = statement;
        m_shortValues = values;
    }
}

// Shows rows that no search of this panel found. m_search becomes null, so listSearch() answers
// null and the navigator's next refresh searches even when it is not forced. The closing steps are
// those of searchEnded.
void ListPanel::showList(TW3Lib::Results* rows)
{
    m_firstScreenOnly = false;
    m_readWhole = nullptr;
    // The old search may be the one whose event is running this call.
    if (m_search) {
        m_search->disconnect(this);
        m_search->deleteLater();
        m_search = nullptr;
    }
    m_model->setResults(rows);
    rearrange();
    listEnded();
    Q_EMIT listFilled();
}

void ListPanel::clearSelectedRow()
{
    // Zero means no record; left as it was, the id would make the next rearrange choose the row
    // again.
    m_selectedId = 0;
    // The current row goes too: a grid draws its current row as chosen.
    m_grid->selectionModel()->clear();
    m_grid->viewport()->update();
}

void ListPanel::chooseRowAfterDelete(int deletedRow)
{
    const int count = m_model->rowCount();
    // Takes the row as already gone and counts from 0. Of six rows, deleting row 4 leaves five, 5
    // == 4 + 1, and row 4 is chosen, the former last one. Deleting row 2 chooses row 1 above it,
    // and deleting row 5 chooses row 4. Deleting row 0 gives -1 and so no row, unless one row is
    // left, which is then chosen.
    const int row = count == deletedRow + 1 ? deletedRow : deletedRow - 1;
    if (row < 0 || row >= count)
        clearSelectedRow();
    else
        m_grid->setCurrentIndex(m_model->index(row, 0));
}

void ListPanel::readWholeList()
{
    // m_readWhole is emptied before the call. Several paints can queue several timers, and the
    // later ones then find nothing to run; the read itself may also set a new one.
    if (const std::function<void()> read = std::exchange(m_readWhole, nullptr))
        read();
}

int ListPanel::screenRows() const
{
    // At a row height of 17, a viewport of 1020 pixels gives 60 + 1 = 61 rows, and one of 600
    // gives 36, raised to 50. The lower bound also serves a grid that has no real height yet, and
    // max(1, ...) rules out a division by zero.
    const int rowHeight = std::max(1, m_grid->verticalHeader()->defaultSectionSize());
    return std::max(50, m_grid->viewport()->height() / rowHeight + 1);
}

TW3Lib::Search* ListPanel::startSearch(const QString& statement, const QVariantList& values,
                                       const QString& partOf)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return nullptr;
    // The old search may be the one whose event is running this call.
    if (m_search) {
        m_search->disconnect(this);
        m_search->deleteLater();
    }
    m_search = application->NewSearch(TW3Lib::twSearchCustom, statement, false);
    if (!m_search)
        return nullptr;
    m_search->setParent(this);
    m_search->setParameters(values);
    m_search->setPartOf(partOf);
    // A list's statement names the columns its grid shows: the rows follow their view anyway.
    m_search->setFollowsColumns(true);
    TW3Lib::Search* search = m_search;
    // Connected before StartSearch, because the search can end inside that call. The captured
    // pointer lets searchEnded tell this search from a later one.
    connect(search, &TW3Lib::Search::EndSearch, this, [this, search] { searchEnded(search); });
    // Cached rows without a progress event per row: the grid reads them as it draws.
    search->StartSearch(true, false);
    // The navigator's refresh sets its filter before it runs the search, so the filter asked about
    // here is that of the new list. A panel without a navigator passes false.
    if (m_search == search && search->Results())
        search->Results()->setKeepsToStatement(m_navigator &&
                                               m_navigator->isFixedFilter(m_navigator->filter()));
    // Code run by the search's events may have started another search or shown another list. The
    // caller then gets null and does not read rows that are no longer the panel's.
    return m_search == search ? search : nullptr;
}

void ListPanel::searchEnded(TW3Lib::Search* search)
{
    if (search != m_search)
        return;
    // The rows are put in order and the selection is restored before listEnded and listFilled, so
    // both find the list as it will be shown.
    m_model->setResults(search->Results());
    rearrange();
    listEnded();
    Q_EMIT listFilled();
}

// For a column with the field Title, order "Desc" and a first column with the field ID this gives
// "Title DESC, ID". An order other than "Desc" runs upwards. An unknown sort column gives an empty
// text, and runListSearch then reads the list whole at once.
QString ListPanel::sortText() const
{
    const int column = m_model->columnOf(m_sortBy);
    if (column < 0)
        return QString();
    const QString field = m_model->columns()[static_cast<size_t>(column)].field;
    const bool descending = m_sortOrder.compare(QLatin1String("Desc"), Qt::CaseInsensitive) == 0;
    // Rows of one value keep the order of their ids, whichever way the list runs.
    return field + (descending ? QStringLiteral(" DESC") : QString()) + QStringLiteral(", ") +
           m_model->columns().front().field;
}

QString ListPanel::quickFindFilter() const
{
    if (m_lookFor.isEmpty() || m_lookIn < 0 || m_lookIn >= m_model->columnCount())
        return QString();
    const ListColumn& column = m_model->columns()[static_cast<size_t>(m_lookIn)];
    const QString& field = column.field;
    if (field.isEmpty())
        return QString();
    // A column that shows names for stored numbers is searched by those names. With 1 "Easy", 2
    // "Medium" and 3 "Hard", looking for "a" gives "Level = 1 OR Level = 3" for a field Level.
    // Other columns compare the field itself.
    if (!column.text || column.namedValues.isEmpty())
        return field + QStringLiteral(" LIKE ") + containsPattern(m_lookFor);
    // The values whose names hold the text; none matches no row.
    QStringList named;
    for (const qint32 value : column.namedValues) {
        if (column.text(value).contains(m_lookFor, Qt::CaseInsensitive))
            named << field + QStringLiteral(" = ") + QString::number(value);
    }
    return named.isEmpty() ? field + QStringLiteral(" < 0 AND ") + field + QStringLiteral(" > 0")
                           : named.join(QStringLiteral(" OR "));
}

void ListPanel::rearrange()
{
    // Copied first, because arranging the rows can move the current row and change m_selectedId
    // with it. If the record is narrowed away, selectId finds no row and chooses none.
    const qint32 selected = m_selectedId;
    m_model->arrange(sortText(), joinCriteria(rowFilter(), quickFindFilter()));
    if (selected)
        selectId(selected);
    fitColumns();
}

void ListPanel::fitColumns()
{
    // The former value is put back instead of false, since setColumnWidths calls this with its own
    // flag still set. The last column is stretched again at the end because fitting the texts may
    // change the widths it depends on.
    const bool applying = m_applyingWidths;
    m_applyingWidths = true;
    stretchLastColumn();
    fitColumnsToText(*m_grid);
    stretchLastColumn();
    m_applyingWidths = applying;
}

// Starts no search: the rows the model has are arranged anew. A blank column or order changes
// nothing. The settings are written later by the timer, so the new order is drawn first.
void ListPanel::sortList(const QString& by, const QString& order)
{
    if (by.isEmpty() || order.isEmpty())
        return;
    m_sortBy = by;
    m_sortOrder = order;
    rearrange();
    saveListSettingsSoon();
}

void ListPanel::findRows(const QString& lookFor, int column)
{
    // Clearing passes an empty text and column -1, which becomes -2; quickFindFilter gives no
    // criteria for either.
    m_lookFor = lookFor.trimmed();
    // The strip numbers its columns from 1.
    m_lookIn = column - 1;
    rearrange();
}

qint32 ListPanel::selectedId() const
{
    // Asks the grid and not m_selectedId, which may still name a record that is narrowed away.
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? m_model->idAt(current.row()) : 0;
}

// False means the id is not among the rows shown, and the current row stays. Otherwise setting the
// current index runs the same signal as a click, so m_selectedId and selectionChanged follow.
bool ListPanel::selectId(qint32 id)
{
    const int row = m_model->rowOfId(id);
    if (row < 0)
        return false;
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_grid->scrollTo(m_model->index(row, 0));
    return true;
}

void ListPanel::rowAdded(qint32 id)
{
    selectId(id);
}

// The previewed item is the object the other window saved: the preview shows it from memory,
// without reading it again.
void ListPanel::rowChanged(qint32 id)
{
    if (m_item && itemId() == id)
        refreshPreview();
}

// The row of a deleted item went: the preview empties, whichever item it showed.
void ListPanel::rowRemoved(qint32 id)
{
    if (!m_declaration.itemType)
        return;
    clearPreview();
    // An item of another record is kept, even though the preview was emptied.
    if (m_item && itemId() == id) {
        releaseItem();
        m_lastPreviewRow = -1;
    }
    enableCommands();
}

// The navigator calls this before it searches, so the preview does not go on showing a record of
// the former list.
void ListPanel::filterChanging()
{
    if (m_declaration.itemType)
        clearPreview();
}

void ListPanel::updateEmptyNotice()
{
    const bool empty = m_model->rowCount() == 0;
    // A panel that declares no empty text shows no notice, however empty its list is.
    m_empty->setVisible(empty && m_declaration.emptyTextId);
    if (empty) {
        // Below the header.
        m_empty->placeCentred(m_grid->width(), 24);
        m_empty->raise();
    }
}

void ListPanel::releaseListArea()
{
    // Deleting a layout leaves its widgets alive, so the controls can move to the panel.
    delete m_listArea->layout();
    for (QWidget* control : {static_cast<QWidget*>(m_viewLine), static_cast<QWidget*>(m_quickFind),
                             static_cast<QWidget*>(m_grid)}) {
        // setParent hides a widget, so its state is read before the move and set again after it.
        const bool shown = !control->isHidden();
        control->setParent(this);
        control->setVisible(shown);
    }
    m_listArea->hide();
}

void ListPanel::setColumnWidths(const QList<QPair<QString, int>>& widths)
{
    // Keeps columnResized from storing half-applied widths; one save at the end writes them
    // together. Keys the model does not know are skipped, and columns not named keep their width.
    m_applyingWidths = true;
    for (const auto& [key, width] : widths) {
        const int column = m_model->columnOf(key);
        if (column < 0)
            continue;
        // A view shows a column of width 0 not at all (the header keeps a minimum width).
        m_grid->setColumnHidden(column, width <= 0);
        if (width > 0)
            m_grid->setColumnWidth(column, width);
    }
    stretchLastColumn();
    fitColumns();
    m_applyingWidths = false;
    saveListSettings();
}

void ListPanel::stretchLastColumn()
{
    QHeaderView* header = m_grid->horizontalHeader();
    int last = -1;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // Adds the previous visible column once a later one turns up, so the last visible column
        // stays out of the sum.
        if (last >= 0)
            others += header->sectionSize(last);
        last = column;
    }
    if (last < 0)
        return;
    // With visible columns of 100, 60 and 200 in a viewport of 500, the others take 160 and the
    // last gets 340. In a viewport of 180 only 20 would be left, so it gets the default section
    // size and the grid scrolls.
    const int width = std::max(header->defaultSectionSize(), m_grid->viewport()->width() - others);
    if (header->sectionSize(last) != width)
        header->resizeSection(last, width);
}

// A grid that was sized while hidden gets its real size only when shown: its last column
// follows then.
bool ListPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The read is queued and not run here, so this paint finishes and the first screen shows
    // before the long read begins.
    if (watched == m_grid->viewport() && event->type() == QEvent::Paint && m_readWhole)
        QTimer::singleShot(0, this, [this] { readWholeList(); });
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonRelease)
        followCurrentRow();
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
    }
    return PanelControl::eventFilter(watched, event);
}

void ListPanel::columnResized(int column, int width)
{
    Q_UNUSED(column);
    Q_UNUSED(width);
    // Widths set by code stop here. The stretch below resizes a column itself and would come back
    // into this method without the flag. Until the panel is created nothing is stored, so widths
    // set while building do not overwrite the kept ones.
    if (m_applyingWidths)
        return;
    m_applyingWidths = true;
    stretchLastColumn();
    m_applyingWidths = false;
    if (PanelCreated())
        saveListSettings();
}

QString ListPanel::readListSetting(const QString& name) const
{
    return readSetting(listKey(), name);
}

void ListPanel::writeListSetting(const QString& name, const QString& value) const
{
    writeSetting(listKey(), name, value);
}

void ListPanel::loadListSettings()
{
    const QString key = listKey();
    const QString sortBy = readSetting(key, kSortBy);
    // A stored column this list does not have gives way to the declared default.
    m_sortBy = m_model->columnOf(sortBy) >= 0 ? sortBy : m_declaration.defaultSortBy;
    const QString order = readSetting(key, kSortOrder);
    m_sortOrder = order.isEmpty() ? QStringLiteral("Asc") : order;
    // Stored as "-1" for open and "0" for closed; a missing value reads as 0.
    m_quickFindShown = Vb::Val(readSetting(key, kQuickFind)) != 0;
    const QStringList widths =
        readSetting(key, kWidths).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_applyingWidths = true;
    // "Name=120;Rating=0" sets Name to 120 pixels and hides Rating. An entry with an unknown key
    // or without a whole number is passed over, and the column keeps its width.
    for (const QString& entry : widths) {
        const int column = m_model->columnOf(entry.section(QLatin1Char('='), 0, 0));
        bool read = false;
        const int width = entry.section(QLatin1Char('='), 1).toInt(&read);
        // The last column takes what the others leave: a kept width would stick.
        if (column < 0 || !read || column == m_model->columnCount() - 1)
            continue;
        m_grid->setColumnHidden(column, width <= 0);
        if (width > 0)
            m_grid->setColumnWidth(column, width);
    }
    m_applyingWidths = false;
}

// Starting a running timer begins it again, so several sorts in a row end in one write.
void ListPanel::saveListSettingsSoon()
{
    m_listSettingsDue->start();
}

void ListPanel::saveListSettings()
{
    // This write covers whatever the timer was waiting to store.
    m_listSettingsDue->stop();
    const QString key = listKey();
    writeSetting(key, kSortBy, m_sortBy);
    writeSetting(key, kSortOrder, m_sortOrder);
    writeSetting(key, kQuickFind, m_quickFindShown ? QStringLiteral("-1") : QStringLiteral("0"));
    QStringList widths;
    for (const ListColumn& column : m_declaration.columns) {
        const int index = m_model->columnOf(column.key);
        // A hidden column is stored as 0, which loadListSettings reads back as hidden. The last
        // column is stored too, though its width is not applied on loading.
        const int width = m_grid->isColumnHidden(index) ? 0 : m_grid->columnWidth(index);
        widths << column.key + QLatin1Char('=') + QString::number(width);
    }
    writeSetting(key, kWidths, widths.join(QLatin1Char(';')));
}

void ListPanel::fillSavedSearchesMenu(const QString& prefix, const QString& barKey,
                                      TW3Lib::Results* rows, const QString& emptyCaption)
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    CommandBarButtons* buttons = menu->Buttons();
    // Every entry added last time goes, however many there were.
    for (int entry = 1; entry <= m_savedSearchEntries; ++entry)
        buttons->Remove(prefix + QString::number(entry));
    m_savedSearchEntries = 0;
    // The entry "<prefix>0" belongs to the menu itself and is reused, for the first search or for
    // the notice that there are none. Three searches use "_0", "_1" and "_2", of which the last
    // two are added here and removed at the next fill.
    CommandBarButton* first = buttons->Item(prefix + QLatin1Char('0'));
    CommandBar* bar = menu->CommandBars()->Item(barKey);
    TW3Lib::ListRows searches;
    searches.load(rows);
    const int count = searches.count();
    if (first && count == 0) {
        first->setCaption(emptyCaption);
        first->setEnabled(false);
        return;
    }
    for (int position = 1; position <= count; ++position) {
        const TW3Lib::ListRow row = searches.row(position - 1);
        const QString name = Vb::CStr(row.value(QStringLiteral("Name")));
        CommandBarButton* entry = position == 1 ? first : nullptr;
        if (position > 1) {
            entry = buttons->Add(prefix + QString::number(position - 1), -1, name);
            if (bar)
                bar->Buttons()->Add(entry);
            // Counts the added entries, so the next fill knows how many to remove.
            m_savedSearchEntries = position - 1;
        }
        // A menu without the "<prefix>0" entry has no place for the first search; the later ones
        // are still added.
        if (!entry)
            continue;
        entry->setCaption(name);
        entry->setTag(name);
        // The prefix command registered in buildNavigation reads this id on a click.
        entry->setItemData(Vb::CLng(row.value(QStringLiteral("ID"))));
        entry->setEnabled(true);
    }
}

} // namespace Panels
