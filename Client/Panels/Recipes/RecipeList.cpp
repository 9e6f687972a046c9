#include "RecipeList.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeListColumns.h"
#include "RecipeListPreview.h"
#include "ResultsModel.h"
#include "basMenu.h"
#include "basPanels.h"
#include "basRecipes.h"
#include "basStatements.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Field.h>
#include <Fields.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Options.h>
#include <Query.h>
#include <QuickFind.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <Registry.h>
#include <Results.h>
#include <ScrollBox.h>
#include <Search.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalImageList.h>

#include <Animation.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <vbalExplorerBarCtl.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <functional>

PANTRIO_COMPONENT("pnlRecipes.RecipeList", RecipeList);

namespace {

namespace Statements = Panels::basStatements;

const QString kListPanelName = QStringLiteral("pnlRecipes");
const QString kFavorites = QStringLiteral("Favorites");
const QString kSearchesPrefix = QStringLiteral("popRecipeListSearches_");
constexpr qint32 kRecipeQueries = 3;
// Statement texts of the list.
enum StatementText : qint32 {
    FavoritesList = 40200,
    HealthyList = 40201,
    LatestList = 40202,
    PrintedList = 40203,
    IdList = 40204,
    SavedSearches = 40205,
    DuplicatesList = 40206,
    SavedSearchByName = 40207
};

bool startsWithLow(const QString& text)
{
    return text.left(3).compare(QLatin1String("low"), Qt::CaseInsensitive) == 0;
}

bool startsWithSelect(const QString& text)
{
    return text.trimmed().left(6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0;
}

bool isWholeNumber(const QString& text)
{
    bool read = false;
    text.trimmed().toLongLong(&read);
    return read;
}

QString listSwitchText(bool on)
{
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

Panels::ListPanel::Declaration recipeListDeclaration()
{
    return {QStringLiteral("RecipeList"), RecipeListColumns::table(), QStringLiteral("Recipe"),
            2409, QStringLiteral("popRecipeList")};
}

} // namespace

RecipeList::RecipeList(QWidget* parent)
    : Panels::ListPanel(basRecipes::Library(), recipeListDeclaration(), parent),
      m_tabDetails(new QTabWidget(this)), m_grdIngredients(new QTableWidget(m_tabDetails)),
      m_grdProcedures(new QTableWidget(m_tabDetails)), m_txtNotes(new QTextBrowser(m_tabDetails)),
      m_preview(std::make_unique<RecipeListPreview>(m_grdIngredients, m_grdProcedures))
{
    buildFrame();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &RecipeList::GoTo);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &RecipeList::Delete);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, [this] {
        if (vbalCommandBar* menu = hostMenu())
            Panels::basMenu::ShowPopupAt(this, menu, m_cmdNew->x(), m_cmdNew->y() - 75,
                                         QStringLiteral("popRecipeListAdd"));
    });
    connect(m_chkDetails, &QCheckBox::clicked, this,
            [this](bool checked) { ShowDetails(checked); });
    connect(m_lnkTitle, &kvcmctl1::Hyperlink::Click, this, &RecipeList::showTitleMenu);
    connect(viewLine(), &kvcmctl1::Hyperlink::Click, this, &RecipeList::showViewMenu);
    connect(m_expTasks, &vbalExplorerBarCtl::ItemClick, this, &RecipeList::taskItemClicked);
    connect(m_tabDetails, &QTabWidget::currentChanged, this, [this] {
        // The tab shown paints at once.
        const Platform::LifeGuard guard(this);
        Q_UNUSED(guard.yield(QEventLoop::ExcludeUserInputEvents));
    });
    connect(m_grdIngredients, &QTableWidget::currentCellChanged, this,
            [this](int row) { previewLineSelected(row); });
    connect(m_grdIngredients, &QTableWidget::cellDoubleClicked, this,
            [this] { OpenPreviewLine(); });
}

RecipeList::~RecipeList()
{
    Dispose();
    searchStopped();
}

namespace {

QList<QIcon> recipeListIcons(Resource::Helper* helper, const QList<qint32>& pictures)
{
    QList<QIcon> icons;
    for (const qint32 picture : pictures) {
        QVariant loaded;
        try {
            if (helper)
                loaded = helper->LoadPictureFromDLL(picture, Resource::Helper::resIcon);
        } catch (const std::exception&) {
            // A missing picture leaves its icon empty; the numbers of the others stay.
        }
        icons << loaded.value<QIcon>();
    }
    return icons;
}

} // namespace

void RecipeList::addGridIcons()
{
    Resource::Helper* helper = library().helper();
    const std::vector<qint32>& list = RecipeListColumns::iconPictures();
    model()->setIcons(recipeListIcons(helper, QList<qint32>(list.begin(), list.end())));
    m_preview->setIcons(recipeListIcons(helper, RecipeListPreview::iconPictures()));
}

void RecipeList::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    if (helper)
        helper->TranslateForm(this);
    // The check box keeps its whole caption; the layout aligns its right edge with the list.
    m_chkDetails->resize(std::max(m_chkDetails->width(), m_chkDetails->sizeHint().width()),
                         m_chkDetails->height());
    m_tabDetails->clear();
    m_tabDetails->addTab(m_grdIngredients, text(4087));
    m_tabDetails->addTab(m_grdProcedures, text(7170));
    m_tabDetails->addTab(m_txtNotes, text(11040));
    m_preview->setHeaders(text(4184), text(1016), hostIcons());
    addGridIcons();
    m_glossaryAvailable = Platform::Component::canCreate(QStringLiteral("pnlGlossary.Dialog"));
    // The clipboard export needs the import and export wizard.
    if (TW3Lib::Application* application = library().application())
        m_importExportAvailable = application->HasWizard(TW3Lib::twWizardImportExport);
    Redraw();
    buildTasks();
    if (helper)
        Panels::basMenu::LoadMenuFile(library(), declaration().name, hostMenu(), hostIcons(), true);
    showHeaderIcons(hostIcons());
    Panels::ListPanel::createContent();
    loadSettings();
    // Widths the user set are kept; the view's own widths serve the first time.
    if (readListSetting(QStringLiteral("ColumnWidths")).isEmpty())
        SetView(m_show);
    else
        UpdateViewCaption();
    placeGrid();
    selectionChanged(-1);
}

void RecipeList::disposeContent()
{
    // Released without saving, in the order the panel took them.
    releaseRecipe();
    delete m_savedSearch.data();
    Panels::ListPanel::disposeContent();
}

vbalImageList* RecipeList::hostIcons() const
{
    QWidget* host = window();
    return host && host != this ? host->findChild<vbalImageList*>(QStringLiteral("imgList16"))
                                : nullptr;
}

std::array<qint32, 3> RecipeList::defaultScheme() const
{
    return {0xCEA694, 0xEEE3DF, 0x975126};
}

QObject* RecipeList::ActiveObject() const
{
    return grid();
}

QObject* RecipeList::ActiveListItem() const
{
    return grid()->currentIndex().isValid() ? m_recipe.get() : nullptr;
}

QString RecipeList::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

void RecipeList::message(qint32 textId) const
{
    Platform::MessageRequest request;
    request.text = text(textId);
    request.icon = Platform::MessageRequest::Icon::Information;
    Platform::MessageSink::show(request);
}

void RecipeList::raiseHelp(qint32 context)
{
    Q_EMIT Help(library().helpFile, context, nullptr, kListPanelName);
}

bool RecipeList::raiseForm(const QString& name, const QVariant& recordMode)
{
    bool cancel = true;
    QVariant mode = recordMode;
    Q_EMIT Form(name, OwnParameters(), &cancel, &mode);
    return !cancel;
}

void RecipeList::ShowQuickFind(bool showHelp)
{
    if (!quickFind()->isHidden())
        raiseHelp(1120);
    else if (showHelp)
        raiseHelp(1011);
    Panels::ListPanel::ShowQuickFind(showHelp);
    placeGrid();
}

// --- Settings ---

// A value of blanks only counts as missing. A "Rating" that is no whole number ends the load
// before the preview box and the measure system are applied.
void RecipeList::loadSettings()
{
    const auto read = [this](const char* name, const QString& fallback) {
        const QString value = readListSetting(QLatin1String(name));
        return value.trimmed().isEmpty() ? fallback : value;
    };
    m_filter = read("Filter", kFavorites);
    m_filterTag = read("FilterTag", QStringLiteral("Favorite Recipes"));
    if (m_filter == QLatin1String("All")) {
        m_filterAllSql = readListSetting(QStringLiteral("FilterAllSQL"));
        if (m_filterAllSql.trimmed().isEmpty())
            m_filter = kFavorites;
    }
    m_show = read("Show", QStringLiteral("Details"));
    loadListSettings();
    const QString rating = readListSetting(QStringLiteral("Rating")).trimmed();
    bool ratingRead = true;
    m_ratingFilter = !rating.isEmpty() && rating.toInt(&ratingRead) != 0;
    if (!ratingRead)
        return;
    const QString details = readListSetting(QStringLiteral("ShowDetails"));
    const bool detailsShown = Vb::Val(details) != 0;
    if (!details.trimmed().isEmpty() && detailsShown != m_chkDetails->isChecked())
        ShowDetails(detailsShown);
    if (TW3Lib::Application* application = library().application())
        m_measureSystem = application->Options()->MeasureSystem();
    checkMeasureSystem(m_measureSystem);
}

void RecipeList::saveSettings()
{
    writeListSetting(QStringLiteral("ShowDetails"),
                     m_chkDetails->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Platform::Registry::write(Platform::Registry::CurrentUser, library().optionsKey(),
                              QStringLiteral("Measurements"), QString::number(m_measureSystem));
    writeListSetting(QStringLiteral("Filter"), m_filter);
    writeListSetting(QStringLiteral("FilterTag"), m_filterTag);
    writeListSetting(QStringLiteral("FilterAllSQL"), m_filterAllSql);
    writeListSetting(QStringLiteral("Show"), m_show);
    writeListSetting(QStringLiteral("Rating"), listSwitchText(m_ratingFilter));
    saveListSettings();
}

// --- Refresh, filters and saved searches ---

void RecipeList::Refresh(Parameters* parameters)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    Q_EMIT Tool(QStringLiteral("pnlRecipes.RecipeList"));
    loadSettings();
    FillSavedSearchesMenu();
    Parameters* bag = OwnParameters();
    if (parameters && parameters != bag) {
        bag->Clear();
        for (const Parameter& entry : *parameters)
            bag->Add(entry.Name(), entry.Value());
    } else if (!parameters) {
        bag->ClearAndAdd(QStringLiteral("Filter"), m_filter);
        bag->Add(QStringLiteral("ForceRefresh"), false);
    }
    bool force = false;
    if (bag->contains(QStringLiteral("ForceRefresh"))) {
        const QVariant value = bag->Item(QStringLiteral("ForceRefresh")).Value();
        force = value.canConvert<bool>() && Vb::CBool(value);
    }
    // A bag that names nothing, or a statement that cannot be chosen, shows the favourites
    // instead of reaching the host as an error.
    bool chosen = false;
    try {
        if (!chooseStatement(*bag, force))
            return;
        chosen = true;
    } catch (const std::exception&) {
    }
    if (!chosen || m_currentSql.trimmed().isEmpty()) {
        m_currentSql = text(FavoritesList);
        // The view line names what the list shows: the favourites, not the list asked for.
        if (m_filter != kFavorites)
            m_filterTag = QStringLiteral("Favorite Recipes");
        m_filter = kFavorites;
    }
    m_filterAllSql = m_currentSql;
    if (!listSearch() || force) {
        searchStarting();
        // The emptied list and the progress clip show before the search works.
        if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
            return;
        runListSearch(m_currentSql);
        if (!guard.alive())
            return;
        searchStopped();
    }
}

bool RecipeList::chooseStatement(Parameters& bag, bool force)
{
    if (bag.Count() < 1)
        throw std::runtime_error("no parameter");
    const Parameter& first = bag.Item(1);
    const QString name = first.Name();
    const QVariant value = first.Value();
    const auto is = [&name](const char* expected) {
        return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
    };
    if (is("SearchResultsIDs") && !Vb::CStr(value).trimmed().isEmpty()) {
        // Only whole numbers reach the statement; anything else shows the favourites.
        const QString ids = Statements::idList(Vb::CStr(value));
        m_currentSql = ids.isEmpty() ? QString() : Statements::fill(text(IdList), {ids});
        m_filter = QStringLiteral("All");
        return true;
    }
    if (is("SearchResultsSQL") && !Vb::CStr(value).trimmed().isEmpty()) {
        m_currentSql = Vb::CStr(value);
        m_filter = QStringLiteral("All");
        return true;
    }
    if (is("SearchResultsSubset")) {
        auto* search = qobject_cast<TW3Lib::Search*>(value.value<QObject*>());
        const QString statement = search ? search->SQL().trimmed() : QString();
        m_currentSql = statement;
        if (!statement.isEmpty())
            m_filter = QStringLiteral("All");
        return true;
    }
    return chooseFilterStatement(Vb::CStr(value), force);
}

bool RecipeList::chooseFilterStatement(const QString& value, bool force)
{
    static const QHash<QString, qint32> fixed{{kFavorites, FavoritesList},
                                              {QStringLiteral("Healthy"), HealthyList},
                                              {QStringLiteral("Latest"), LatestList},
                                              {QStringLiteral("Printed"), PrintedList}};
    const bool numeric = isWholeNumber(value);
    bool fallBack = false;
    if (fixed.contains(value)) {
        m_currentSql = text(fixed.value(value));
    } else if (startsWithLow(value) || numeric) {
        const QString saved = numeric ? QString::number(value.trimmed().toLongLong()) : value;
        if (force) {
            if (RunSavedQuery(saved))
                return false;
            fallBack = true;
        } else if (startsWithSelect(m_filter)) {
            m_currentSql = m_filter;
        } else if (!numeric && startsWithLow(m_filter)) {
            if (RunSavedQuery(m_filter))
                return false;
            fallBack = true;
        } else {
            fallBack = true;
        }
    }
    if (!numeric)
        m_filter = value;
    if (fallBack)
        m_currentSql.clear();
    return true;
}

bool RecipeList::RunSavedQuery(const QString& idOrName)
{
    try {
        return startSavedQuery(idOrName);
    } catch (const std::exception&) {
        return false;
    }
}

bool RecipeList::startSavedQuery(const QString& idOrName)
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return false;
    QString statement;
    QVariantList values;
    if (isWholeNumber(idOrName)) {
        std::unique_ptr<QObject> query(
            application->GetItem(TW3Lib::twItemType::Query, idOrName.trimmed().toInt()));
        if (query) {
            statement = query->property("Filter").toString();
            values = query->property("Parameters").toList();
        }
    } else {
        const QString byName =
            Statements::fill(text(SavedSearchByName),
                             {QString::number(kRecipeQueries), Statements::quoted(idOrName)});
        std::unique_ptr<TW3Lib::Search> lookup(
            application->NewSearch(TW3Lib::twSearchCustom, byName, false));
        if (lookup) {
            lookup->StartSearch(true, false);
            if (KvADO::Fields* row = lookup->Results()->Item(1)) {
                statement = Vb::CStr(row->Item(QStringLiteral("SQL"))->Value());
                KvADO::Field* stored = row->find(QStringLiteral("Parameters"));
                if (stored && !Vb::isNull(stored->Value()))
                    values = TW3Lib::Query::decodeParameters(Vb::CStr(stored->Value()));
            }
        }
    }
    if (statement.trimmed().isEmpty())
        return false;
    // The stored statement runs only as one statement that only reads (the search refuses
    // any other); its first column gives the ids the list then shows.
    if (m_savedSearch) {
        m_savedSearch->disconnect(this);
        m_savedSearch->deleteLater();
    }
    m_savedSearch = application->NewSearch(TW3Lib::twSearchCustom, statement, false);
    if (!m_savedSearch)
        return false;
    m_savedSearch->setParent(this);
    m_savedSearch->setParameters(values);
    TW3Lib::Search* search = m_savedSearch;
    connect(search, &TW3Lib::Search::PreSearch, this, [this, search] {
        if (search == m_savedSearch)
            searchStarting();
    });
    connect(search, &TW3Lib::Search::EndSearch, this, [this, search] { savedSearchEnded(search); });
    search->StartSearch(true, false);
    return true;
}

void RecipeList::savedSearchEnded(TW3Lib::Search* search)
{
    if (search != m_savedSearch)
        return;
    QString ids;
    try {
        ids = search->Results()->GetValues(1, QStringLiteral(","));
    } catch (const std::exception&) {
    }
    searchStopped();
    if (ids.isEmpty()) {
        // Nothing found: the list stays empty.
        model()->setResults(nullptr);
        return;
    }
    refreshWith(QStringLiteral("SearchResultsIDs"), ids);
}

void RecipeList::refreshWith(const QString& name, const QVariant& value)
{
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(name, value);
    bag->Add(QStringLiteral("ForceRefresh"), true);
    Refresh(bag);
}

void RecipeList::listEnded()
{
    SetFilter(m_filter, QString(), false);
    selectionChanged(-1);
    searchStopped();
}

void RecipeList::SetFilter(const QString& filter, const QString& caption, bool force)
{
    clearDetails();
    const bool changed = filter != m_filter;
    if (changed && (filter == kFavorites || filter == QLatin1String("Latest") ||
                    filter == QLatin1String("Printed") || filter == QLatin1String("Healthy"))) {
        raiseHelp(filter == kFavorites ? 1158 : filter == QLatin1String("Latest") ? 2043 : 1120);
        refreshWith(QStringLiteral("Filter"), filter);
    } else if (changed && (startsWithLow(filter) || isWholeNumber(filter))) {
        raiseHelp(1120);
        RunSavedQuery(filter);
    } else if ((changed && filter == QLatin1String("All")) || force) {
        raiseHelp(1120);
        refreshWith(startsWithSelect(m_filterAllSql) ? QStringLiteral("SearchResultsSQL")
                                                     : QStringLiteral("SearchResultsIDs"),
                    m_filterAllSql);
    }
    m_filter = filter;
    if (!caption.isEmpty())
        m_filterTag = caption;
    UpdateViewCaption();
    saveSettings();
}

void RecipeList::FillSavedSearchesMenu()
{
    TW3Lib::Application* application = library().application();
    if (!application || !hostMenu())
        return;
    std::unique_ptr<TW3Lib::Search> searches(application->NewSearch(
        TW3Lib::twSearchCustom,
        Statements::fill(text(SavedSearches), {QString::number(kRecipeQueries)}), false));
    if (searches)
        searches->StartSearch(true, false);
    fillSavedSearchesMenu(kSearchesPrefix, QStringLiteral("popRecipeListSearches"),
                          searches ? searches->Results() : nullptr, text(7554));
}

// --- Views and the rating filter ---

QString RecipeList::rowFilter() const
{
    return m_ratingFilter ? QStringLiteral("Rating > 3") : QString();
}

void RecipeList::SetView(const QString& view)
{
    if (view.isEmpty())
        return;
    const auto widths = RecipeListColumns::viewWidths(view, grid()->width());
    if (!widths.empty()) {
        QList<QPair<QString, int>> list;
        for (const auto& [key, width] : widths)
            list << qMakePair(key, width);
        setColumnWidths(list);
    }
    m_show = view;
    UpdateViewCaption();
    saveSettings();
}

void RecipeList::ToggleRatingFilter()
{
    raiseHelp(1120);
    m_ratingFilter = !m_ratingFilter;
    rearrange();
    saveSettings();
}

void RecipeList::SortList(const QString& by, const QString& order)
{
    sortList(by, order.isEmpty() ? sortOrder() : order);
    // The view line names the sort the rows have now.
    UpdateViewCaption();
}

void RecipeList::UpdateViewCaption()
{
    if (m_filter.trimmed().isEmpty()) {
        m_filter = kFavorites;
        m_filterTag = QStringLiteral("Favorite Recipes");
    }
    if (m_show.isEmpty())
        m_show = QStringLiteral("Details");
    QString showCaption = m_show;
    if (vbalCommandBar* menu = hostMenu()) {
        if (CommandBarButton* button =
                menu->Buttons()->Item(QStringLiteral("popRecipeListView_") + m_show))
            showCaption = button->Caption();
    }
    QString line = text(9148) + QLatin1Char(' ') + m_filterTag + QStringLiteral(", ") +
                   showCaption + QStringLiteral(" (") + sortBy() + QStringLiteral(", ") +
                   text(sortOrder() == QLatin1String("Asc") ? 8178 : 8179) + QLatin1Char(')');
    if (line.trimmed().isEmpty())
        line = text(11009);
    line.remove(QLatin1Char('&'));
    viewLine()->setText(line);
    // A line longer than its room (up to the details box beside it, or the panel's edge) is
    // cut to end with "...".
    const QFontMetrics metrics = viewLine()->fontMetrics();
    const int chrome = viewLine()->width() - metrics.horizontalAdvance(line);
    const int limit = m_chkDetails->x() > viewLine()->x() ? m_chkDetails->x() - 4 : width();
    if (viewLine()->x() + viewLine()->width() > limit && width() > 0) {
        const int room = limit - viewLine()->x() - chrome - metrics.horizontalAdvance("...");
        QString cut = line;
        while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > room)
            cut.chop(1);
        viewLine()->setText(cut + QStringLiteral("..."));
    }
}

// --- Rows and the details pane ---

void RecipeList::selectionChanged(int row)
{
    const qint32 id = row >= 0 ? model()->idAt(row) : 0;
    // The previewed row again changes nothing; a row that now holds another recipe (after a
    // sort or a refresh) is previewed anew.
    if (row >= 0 && row == m_lastPreviewRow && m_recipe && m_recipe->ID() == id)
        return;
    // The previewed recipe moved to another row (the list was ordered again): it stays.
    if (row >= 0 && m_lastPreviewRow >= 0 && m_recipe && m_recipe->ID() == id) {
        m_lastPreviewRow = row;
        enableCommands();
        return;
    }
    m_lastPreviewRow = row;
    loadRecipe(id);
    helpFollowsSelection();
    enableCommands();
    if (!m_chkDetails->isChecked()) {
        m_lastPreviewRow = -1;
        return;
    }
    fillDetails();
}

void RecipeList::enableCommands()
{
    const bool selected = m_recipe && grid()->currentIndex().isValid();
    m_cmdGoTo->setEnabledProperty(selected);
    m_cmdDelete->setEnabledProperty(selected);
    if (ExplorerBar* common = m_expTasks->Bars()->Item(QStringLiteral("barCommon"))) {
        if (ExplorerBarItem* change = common->Items()->Item(QStringLiteral("itmChange"))) {
            m_expTasks->setRedraw(false);
            change->setEnabled(m_recipe != nullptr);
            m_expTasks->setRedraw(true);
        }
    }
    vbalCommandBar* menu = hostMenu();
    if (!menu)
        return;
    CommandBarButtons* buttons = menu->Buttons();
    const auto enable = [buttons](const char* key, bool enabled) {
        if (CommandBarButton* button = buttons->Item(QLatin1String(key)))
            button->setEnabled(enabled);
    };
    const bool standard = selected && m_recipe->RecipeType() == TW3Lib::twRecipeStandard;
    enable("popRecipeList_GoTo", selected);
    enable("popRecipeList_Rename", selected);
    enable("popRecipeList_Delete", selected);
    enable("popRecipeList_Cook", standard);
    enable("popRecipeList_Gallery", standard && m_glossaryAvailable);
    const bool clipboard = m_recipe && grid()->currentIndex().isValid() && m_importExportAvailable;
    for (const char* key : {"popRecipeList_Clipboard", "popRecipeListClipboard_XML",
                            "popRecipeListClipboard_CEF", "popRecipeListClipboard_HTM"})
        enable(key, clipboard);
    enableLineCommands(*buttons);
}

// The commands on the preview line follow its kind: an ingredient or a sub-recipe.
void RecipeList::enableLineCommands(CommandBarButtons& buttons)
{
    const bool line = previewLineChosen();
    QObject* ingredient = line ? m_lineIngredient.data() : nullptr;
    const bool recipe = line && m_lineRecipe;
    const auto enable = [&buttons](const char* key, bool enabled) {
        if (CommandBarButton* button = buttons.Item(QLatin1String(key)))
            button->setEnabled(enabled);
    };
    enable("popRecipeListIngredient_GoTo", ingredient || recipe);
    if (CommandBarButton* goTo = buttons.Item(QStringLiteral("popRecipeListIngredient_GoTo")))
        goTo->setCaption(text(recipe ? 5035 : 1012));
    enable("popRecipeListIngredient_Cabinet",
           ingredient && !ingredient->property("IsInCabinet").toBool());
    enable("popRecipeListIngredient_Supplier", ingredient != nullptr);
    enable("popRecipeListIngredient_Suppliers",
           ingredient && ingredient->property("HasSupplier").toBool());
    enable("popRecipeListIngredient_Ingredients", recipe);
}

void RecipeList::helpFollowsSelection()
{
    QWidget* host = window();
    QObject* helpPanel =
        host && host != this ? host->property("HelpPanel").value<QObject*>() : nullptr;
    QObject* view = helpPanel ? helpPanel->property("Object").value<QObject*>() : nullptr;
    const int pane = view ? view->property("ActivePane").toInt() : 0;
    QObject* recipe = m_recipe.get();
    if (pane == 3) {
        Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, recipe, kListPanelName);
    } else if (pane == 6) {
        Parameters* bag = OwnParameters();
        bag->Clear();
        if (recipe) {
            bag->Add(QStringLiteral("Recipe"), QVariant::fromValue(recipe));
            bag->Add(QStringLiteral("Previous"), kListPanelName + QStringLiteral("_RecipeList"));
        }
        Q_EMIT Help(QStringLiteral("IngredientGallery"), -1, recipe ? bag : nullptr,
                    kListPanelName);
    }
}

// Escape that no control of the panel took ends the panel's work.
void RecipeList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT Done();
        return;
    }
    Panels::ListPanel::keyPressEvent(event);
}

void RecipeList::prepareViewMenu()
{
    vbalCommandBar* menu = hostMenu();
    if (!menu)
        return;
    if (CommandBarButton* all = menu->Buttons()->Item(QStringLiteral("popRecipeListView_All")))
        all->setEnabled(!m_filterAllSql.trimmed().isEmpty());
    if (CommandBarButton* shown = menu->Buttons()->Item(QStringLiteral("popRecipeListView_Show")))
        shown->setChecked(m_chkDetails->isChecked());
}

void RecipeList::showViewMenu()
{
    prepareViewMenu();
    if (vbalCommandBar* menu = hostMenu()) {
        const QPoint below = viewLine()->mapTo(this, QPoint(0, viewLine()->height()));
        Panels::basMenu::ShowPopupAt(this, menu, below.x(), below.y(),
                                     QStringLiteral("popRecipeListView"));
    }
}

void RecipeList::rowActivated(int row)
{
    if (row >= 0)
        GoTo();
}

// A recipe saved elsewhere joined the list: its row is chosen and previewed, then the list's
// order and filter come back, which empties the preview panes again.
void RecipeList::rowAdded(qint32 id)
{
    Panels::ListPanel::rowAdded(id);
    SetFilter(m_filter, QString(), false);
}

// The previewed recipe is the object the recipe window saved: the preview shows it from
// memory, without reading it again.
void RecipeList::rowChanged(qint32 id)
{
    SetFilter(m_filter, QString(), false);
    if (m_recipe && m_recipe->ID() == id)
        fillDetails();
}

// The row of a deleted recipe went: the preview panes empty, whichever recipe they showed.
void RecipeList::rowRemoved(qint32 id)
{
    clearDetails();
    if (m_recipe && m_recipe->ID() == id) {
        releaseRecipe();
        m_lastPreviewRow = -1;
    }
    enableCommands();
}

// Every new selection reads the recipe again, so the preview shows what is stored.
void RecipeList::loadRecipe(qint32 id)
{
    releaseRecipe();
    TW3Lib::Application* application = library().application();
    if (id != 0 && application)
        m_recipe.reset(
            qobject_cast<TW3Lib::Recipe*>(application->GetItem(TW3Lib::twItemType::Recipe, id)));
}

void RecipeList::clearDetails()
{
    m_preview->clear();
    previewLineSelected(-1);
    m_txtNotes->clear();
    clearPicture();
}

// The box says it has no picture only while the details show.
void RecipeList::pictureChanged()
{
    m_lblPicture->resize(m_picture->size());
    m_lblPicture->setVisible(!m_picture->showsPicture() && m_chkDetails->isChecked());
    m_lblPicture->raise();
}

void RecipeList::clearPicture()
{
    m_picture->setRedraw(false);
    m_picture->Clear();
    m_picture->setRedraw(true);
    pictureChanged();
}

void RecipeList::fillDetails()
{
    clearDetails();
    if (!m_recipe || !m_chkDetails->isChecked())
        return;
    m_preview->fillIngredients(*m_recipe->Items());
    m_preview->fillProcedures(*m_recipe->Procedures());
    m_txtNotes->setPlainText(m_recipe->Notes());
    const QImage picture = m_recipe->Picture();
    if (!picture.isNull())
        m_picture->setPicture(QVariant::fromValue(picture));
    pictureChanged();
}

void RecipeList::ShowDetails(bool shown)
{
    m_chkDetails->setChecked(shown);
    m_tabDetails->setVisible(shown);
    m_picture->setVisible(shown);
    pictureChanged();
    layOut();
    if (shown)
        fillDetails();
    if (PanelCreated())
        saveSettings();
}

void RecipeList::Resize()
{
    if (QWidget* host = parentWidget())
        resize(host->width(), height());
    layOut();
}

// --- Commands ---

bool RecipeList::needsRecipe() const
{
    if (m_recipe && grid()->currentIndex().isValid())
        return true;
    message(7592);
    return false;
}

void RecipeList::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(6);
    using Action = std::function<void(RecipeList&, CommandBarButton&)>;
    const auto filterTo = [](const char* filter) {
        return [filter](RecipeList& list, CommandBarButton& b) {
            list.SetFilter(QLatin1String(filter), b.Caption(), false);
        };
    };
    static const QHash<QString, Action> actions{
        {QStringLiteral("popRecipeListTitle_QuickFind"),
         [](RecipeList& list, CommandBarButton&) { list.ShowQuickFind(true); }},
        {QStringLiteral("popRecipeListAdd_Standard"),
         [](RecipeList& list, CommandBarButton&) { list.NewRecipe(1); }},
        {QStringLiteral("popRecipeListAdd_Scan"),
         [](RecipeList& list, CommandBarButton&) { list.NewRecipe(3); }},
        {QStringLiteral("popRecipeListAdd_Simple"),
         [](RecipeList& list, CommandBarButton&) { list.NewRecipe(2); }},
        {QStringLiteral("popRecipeList_GoTo"),
         [](RecipeList& list, CommandBarButton&) { list.GoTo(); }},
        {QStringLiteral("popRecipeList_Cook"),
         [](RecipeList& list, CommandBarButton&) { list.CookRecipe(); }},
        {QStringLiteral("popRecipeList_Delete"),
         [](RecipeList& list, CommandBarButton&) { list.Delete(); }},
        {QStringLiteral("popRecipeList_Rename"),
         [](RecipeList& list, CommandBarButton&) { list.RenameRecipe(); }},
        {QStringLiteral("popRecipeListClipboard_XML"),
         [](RecipeList& list, CommandBarButton&) { list.CopyToClipboard(1); }},
        {QStringLiteral("popRecipeListClipboard_CEF"),
         [](RecipeList& list, CommandBarButton&) { list.CopyToClipboard(2); }},
        {QStringLiteral("popRecipeListClipboard_HTM"),
         [](RecipeList& list, CommandBarButton&) { list.CopyToClipboard(3); }},
        {QStringLiteral("popRecipeListIngredient_GoTo"),
         [](RecipeList& list, CommandBarButton&) { list.OpenPreviewLine(); }},
        {QStringLiteral("popRecipeListIngredient_Ingredients"),
         [](RecipeList& list, CommandBarButton&) { list.ViewSubRecipeIngredients(); }},
        {QStringLiteral("popRecipeListIngredient_Cabinet"),
         [](RecipeList& list, CommandBarButton&) { list.AddPreviewIngredientToCabinet(); }},
        {QStringLiteral("popRecipeListIngredient_Supplier"),
         [](RecipeList& list, CommandBarButton&) { list.AddPreviewIngredientToSupplier(); }},
        {QStringLiteral("popRecipeListIngredient_Suppliers"),
         [](RecipeList& list, CommandBarButton&) { list.GoToIngredientSupplier(); }},
        {QStringLiteral("popRecipeListMeasure_Metric"),
         [](RecipeList& list, CommandBarButton&) { list.SetMeasureSystem(1); }},
        {QStringLiteral("popRecipeListMeasure_US"),
         [](RecipeList& list, CommandBarButton&) { list.SetMeasureSystem(3); }},
        {QStringLiteral("popRecipeListMeasure_Imperial"),
         [](RecipeList& list, CommandBarButton&) { list.SetMeasureSystem(2); }},
        {QStringLiteral("popRecipeListSort_Recipe"),
         [](RecipeList& list, CommandBarButton&) { list.SortList(QStringLiteral("Recipe")); }},
        {QStringLiteral("popRecipeListSort_Category"),
         [](RecipeList& list, CommandBarButton&) { list.SortList(QStringLiteral("Category")); }},
        {QStringLiteral("popRecipeListSort_Rating"),
         [](RecipeList& list, CommandBarButton&) { list.SortList(QStringLiteral("Rating")); }},
        {QStringLiteral("popRecipeListSort_Creation"),
         [](RecipeList& list, CommandBarButton&) { list.SortList(QStringLiteral("Creation")); }},
        {QStringLiteral("popRecipeListSort_Asc"),
         [](RecipeList& list, CommandBarButton&) {
             list.SortList(list.sortBy(), QStringLiteral("Asc"));
         }},
        {QStringLiteral("popRecipeListSort_Desc"),
         [](RecipeList& list, CommandBarButton&) {
             list.SortList(list.sortBy(), QStringLiteral("Desc"));
         }},
        {QStringLiteral("popRecipeListMyRecipes_Favorites"), filterTo("Favorites")},
        {QStringLiteral("popRecipeListMyRecipes_Latest"), filterTo("Latest")},
        {QStringLiteral("popRecipeListMyRecipes_Printed"), filterTo("Printed")},
        {QStringLiteral("popRecipeListHealthy_LowCalorie"), filterTo("LowCal")},
        {QStringLiteral("popRecipeListHealthy_LowCarb"), filterTo("LowCarb")},
        {QStringLiteral("popRecipeListHealthy_LowFat"), filterTo("LowFat")},
        {QStringLiteral("popRecipeListHealthy_LowSodium"), filterTo("LowSodium")},
        {QStringLiteral("popRecipeListHealthy_All"), filterTo("Healthy")},
        {QStringLiteral("popRecipeListView_Rating"),
         [](RecipeList& list, CommandBarButton&) { list.ToggleRatingFilter(); }},
        {QStringLiteral("popRecipeListView_All"), filterTo("All")},
        {QStringLiteral("popRecipeListView_Recipes"),
         [](RecipeList& list, CommandBarButton&) { list.SetView(QStringLiteral("Recipes")); }},
        {QStringLiteral("popRecipeListView_Details"),
         [](RecipeList& list, CommandBarButton&) { list.SetView(QStringLiteral("Details")); }},
        {QStringLiteral("popRecipeListView_Nutrition"),
         [](RecipeList& list, CommandBarButton&) { list.SetView(QStringLiteral("Nutrition")); }},
        {QStringLiteral("popRecipeListView_Show"),
         [](RecipeList& list, CommandBarButton&) {
             list.ShowDetails(!list.detailsBox()->isChecked());
         }},
    };
    try {
        const QString key = button->Key();
        if (key.left(kSearchesPrefix.size()) == kSearchesPrefix) {
            SetFilter(QString::number(button->ItemData()), button->Caption(), false);
            return;
        }
        const auto found = actions.constFind(key);
        if (found != actions.constEnd())
            (*found)(*this, *button);
    } catch (const std::exception&) {
        // A command ends silently on an error.
    }
}

void RecipeList::NewRecipe(int kind)
{
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    static const QHash<int, QString> tasks{{1, QStringLiteral("TaskRecipeChange")},
                                           {3, QStringLiteral("TaskRecipeScanChange")},
                                           {2, QStringLiteral("TaskRecipeSimpleChange")}};
    if (tasks.contains(kind))
        Q_EMIT Task(tasks.value(kind), bag);
}

void RecipeList::GoTo()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    if (!needsRecipe())
        return;
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(m_recipe.get()));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    const QString task = Panels::basPanels::RecipeTask(m_recipe->RecipeType());
    if (!task.isEmpty())
        Q_EMIT Task(task, bag);
}

void RecipeList::Delete()
{
    if (!needsRecipe())
        return;
    Platform::MessageRequest question;
    question.text = text(7110);
    question.icon = Platform::MessageRequest::Icon::Question;
    question.buttons = Platform::MessageRequest::Buttons::YesNo;
    const Platform::LifeGuard guard(this);
    const bool confirmed = Platform::MessageSink::show(question) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed || !m_recipe)
        return;
    const qint32 id = m_recipe->ID();
    const int row = grid()->currentIndex().row();
    const qint32 status = m_recipe->Delete();
    if (status == 0) {
        // The list's own Results lose the row, and the grid with them.
        if (TW3Lib::Results* shown = results()) {
            shown->setRaiseRemoveEvent(true);
            shown->Remove(QStringLiteral("O") + QString::number(id));
            shown->setRaiseRemoveEvent(false);
        }
    } else if (status == -100097) {
        Platform::MessageRequest used;
        used.text = text(7108) + QStringLiteral("\r\n\r\n") + text(7109);
        used.icon = Platform::MessageRequest::Icon::Information;
        Platform::MessageSink::show(used);
    } else {
        message(7121);
    }
    const int count = model()->rowCount();
    if (count > 0)
        grid()->setCurrentIndex(model()->index(qMin(row, count - 1), 0));
    selectionChanged(count > 0 ? grid()->currentIndex().row() : -1);
}

void RecipeList::CookRecipe()
{
    if (!needsRecipe())
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"),
                                 QVariant::fromValue<QObject*>(m_recipe.get()));
    Q_EMIT Task(QStringLiteral("TaskRecipeCook"), OwnParameters());
}

void RecipeList::RenameRecipe()
{
    if (!needsRecipe())
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"),
                                 QVariant::fromValue<QObject*>(m_recipe.get()));
    const Platform::LifeGuard guard(this);
    const bool renamed = raiseForm(QStringLiteral("FormRenameItem"), QVariant());
    if (!guard.alive() || !renamed || !OwnParameters()->contains(QStringLiteral("Rename")))
        return;
    // The row shows the new name at once; the list is not sorted again.
    grid()->viewport()->update();
}

void RecipeList::ShowFindDialog()
{
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool found = raiseForm(QStringLiteral("FormFindRecipes"), 16);
    if (!guard.alive())
        return;
    FillSavedSearchesMenu();
    if (!found || OwnParameters()->Count() < 1)
        return;
    if (vbalCommandBar* menu = hostMenu()) {
        if (CommandBarButton* all = menu->Buttons()->Item(QStringLiteral("popRecipeListView_All")))
            all->setChecked(true);
    }
    m_filterAllSql = Vb::CStr(OwnParameters()->Item(1).Value());
    SetFilter(QStringLiteral("All"), QStringLiteral("All Recipes"), true);
}

void RecipeList::ShowDuplicates()
{
    raiseHelp(1159);
    refreshWith(QStringLiteral("SearchResultsSQL"), text(DuplicatesList));
}

void RecipeList::FindRandomRecipes()
{
    raiseHelp(1162);
    grid()->setFocus();
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool picked = raiseForm(QStringLiteral("FormFindRandomRecipes"), QVariant());
    if (!guard.alive() || !picked || !OwnParameters()->contains(QStringLiteral("IDs")))
        return;
    refreshWith(QStringLiteral("SearchResultsIDs"),
                OwnParameters()->Item(QStringLiteral("IDs")).Value());
}

void RecipeList::StartRecipeCapture()
{
    Q_EMIT Pane(QStringLiteral("ShowRecipeCapture"));
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Link"), QStringLiteral("capture.htm"));
    Q_EMIT Task(QStringLiteral("TaskIntranet"), OwnParameters());
}

// The measure system is the program's; the lines are converted as the recipe is read again,
// so only the ingredient lines are refilled.
void RecipeList::SetMeasureSystem(int system)
{
    TW3Lib::Application* application = library().application();
    if (!application || system == m_measureSystem)
        return;
    application->Options()->setMeasureSystem(system);
    m_measureSystem = system;
    checkMeasureSystem(system);
    saveSettings();
    const qint32 id = m_recipe ? m_recipe->ID() : 0;
    if (id <= 0)
        return;
    loadRecipe(id);
    if (m_recipe && m_chkDetails->isChecked())
        m_preview->fillIngredients(*m_recipe->Items());
}

void RecipeList::checkMeasureSystem(int system)
{
    vbalCommandBar* menu = hostMenu();
    if (!menu)
        return;
    const std::pair<const char*, int> items[] = {{"popRecipeListMeasure_Metric", 1},
                                                 {"popRecipeListMeasure_US", 3},
                                                 {"popRecipeListMeasure_Imperial", 2}};
    for (const auto& [key, value] : items) {
        if (CommandBarButton* item = menu->Buttons()->Item(QLatin1String(key)))
            item->setChecked(value == system);
    }
}
