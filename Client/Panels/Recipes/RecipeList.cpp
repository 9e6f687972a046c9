#include "RecipeList.h"

#include "LibraryContext.h"
#include "ListChrome.h"
#include "Parameters.h"
#include "RecipeListColumns.h"
#include "RecipeListPreview.h"
#include "ResultsModel.h"
#include "Swallowed.h"
#include "basMenu.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Helper.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Options.h>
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
#include <FlatButton.h>
#include <Hyperlink.h>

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

const QString kFavorites = QStringLiteral("Favorites");
constexpr qint32 kDuplicatesList = 40206; // the statement of the duplicates command

Panels::ListNavigation recipeListNavigation()
{
    Panels::ListNavigation navigation;
    navigation.toolName = QStringLiteral("pnlRecipes.RecipeList");
    navigation.fixedFilters = {{kFavorites, 40200, 1158},
                               {QStringLiteral("Healthy"), 40201, 1120},
                               {QStringLiteral("Latest"), 40202, 2043},
                               {QStringLiteral("Printed"), 40203, 1120}};
    navigation.defaultFilterTag = QStringLiteral("Favorite Recipes");
    navigation.idListStatement = 40204;
    navigation.savedSearchesStatement = 40205;
    navigation.savedSearchByNameStatement = 40207;
    navigation.queryItemType = 3;
    navigation.savedQueryNamePrefix = QStringLiteral("low");
    navigation.searchHelpContext = 1120;
    navigation.savedSearchesMenu = QStringLiteral("popRecipeListSearches");
    navigation.noSavedSearchesText = 7554;
    return navigation;
}

Panels::ListPanel::Declaration recipeListDeclaration()
{
    Panels::ListPanel::Declaration declaration;
    declaration.name = QStringLiteral("RecipeList");
    declaration.columns = RecipeListColumns::table();
    declaration.defaultSortBy = QStringLiteral("Recipe");
    declaration.emptyTextId = 2409;
    declaration.rowMenu = QStringLiteral("popRecipeList");
    declaration.navigation = recipeListNavigation();
    declaration.settings = {
        {QStringLiteral("Show"), Panels::ListSettingKind::Text, QStringLiteral("Details")},
        {QStringLiteral("Rating"), Panels::ListSettingKind::Switch, {}},
        {QStringLiteral("ShowDetails"), Panels::ListSettingKind::Flag, {}}};
    declaration.sortMenu = QStringLiteral("popRecipeListSort");
    declaration.commandSound = 6;
    return declaration;
}

} // namespace

RecipeList::RecipeList(QWidget* parent)
    : Panels::ListPanel(basRecipes::Library(), recipeListDeclaration(), parent),
      m_tabDetails(new QTabWidget(this)), m_grdIngredients(new QTableWidget(m_tabDetails)),
      m_grdProcedures(new QTableWidget(m_tabDetails)), m_txtNotes(new QTextBrowser(m_tabDetails)),
      m_preview(std::make_unique<RecipeListPreview>(m_grdIngredients, m_grdProcedures))
{
    buildFrame();
    declareCommands();
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &RecipeList::GoTo);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &RecipeList::Delete);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, [this] {
        if (vbalCommandBar* menu = services().hostMenu())
            Panels::basMenu::ShowPopupAt(this, menu, m_cmdNew->x(), m_cmdNew->y() - 75,
                                         QStringLiteral("popRecipeListAdd"));
    });
    connect(m_chkDetails, &QCheckBox::clicked, this,
            [this](bool checked) { ShowDetails(checked); });
    connect(m_chrome->titleLink(), &kvcmctl1::Hyperlink::Click, this, &RecipeList::showTitleMenu);
    connect(viewLine(), &kvcmctl1::Hyperlink::Click, this, &RecipeList::showViewMenu);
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

// The menus' commands by key; the sort commands come from the columns, the saved searches'
// from the navigation.
void RecipeList::declareCommands()
{
    Panels::ListCommands& table = commands();
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"popRecipeListTitle_QuickFind", [this] { ShowQuickFind(true); }},
        {"popRecipeListAdd_Standard", [this] { NewRecipe(1); }},
        {"popRecipeListAdd_Scan", [this] { NewRecipe(3); }},
        {"popRecipeListAdd_Simple", [this] { NewRecipe(2); }},
        {"popRecipeList_GoTo", [this] { GoTo(); }},
        {"popRecipeList_Cook", [this] { CookRecipe(); }},
        {"popRecipeList_Delete", [this] { Delete(); }},
        {"popRecipeList_Rename", [this] { RenameRecipe(); }},
        {"popRecipeListClipboard_XML", [this] { CopyToClipboard(1); }},
        {"popRecipeListClipboard_CEF", [this] { CopyToClipboard(2); }},
        {"popRecipeListClipboard_HTM", [this] { CopyToClipboard(3); }},
        {"popRecipeListIngredient_GoTo", [this] { OpenPreviewLine(); }},
        {"popRecipeListIngredient_Ingredients", [this] { ViewSubRecipeIngredients(); }},
        {"popRecipeListIngredient_Cabinet", [this] { AddPreviewIngredientToCabinet(); }},
        {"popRecipeListIngredient_Supplier", [this] { AddPreviewIngredientToSupplier(); }},
        {"popRecipeListIngredient_Suppliers", [this] { GoToIngredientSupplier(); }},
        {"popRecipeListMeasure_Metric", [this] { SetMeasureSystem(1); }},
        {"popRecipeListMeasure_US", [this] { SetMeasureSystem(3); }},
        {"popRecipeListMeasure_Imperial", [this] { SetMeasureSystem(2); }},
        {"popRecipeListView_Rating", [this] { ToggleRatingFilter(); }},
        {"popRecipeListView_Recipes", [this] { SetView(QStringLiteral("Recipes")); }},
        {"popRecipeListView_Details", [this] { SetView(QStringLiteral("Details")); }},
        {"popRecipeListView_Nutrition", [this] { SetView(QStringLiteral("Nutrition")); }},
        {"popRecipeListView_Show", [this] { ShowDetails(!m_chkDetails->isChecked()); }},
    };
    for (const auto& [key, action] : actions)
        table.add(QLatin1String(key), action);
    const std::pair<const char*, const char*> filters[] = {
        {"popRecipeListMyRecipes_Favorites", "Favorites"},
        {"popRecipeListMyRecipes_Latest", "Latest"},
        {"popRecipeListMyRecipes_Printed", "Printed"},
        {"popRecipeListHealthy_LowCalorie", "LowCal"},
        {"popRecipeListHealthy_LowCarb", "LowCarb"},
        {"popRecipeListHealthy_LowFat", "LowFat"},
        {"popRecipeListHealthy_LowSodium", "LowSodium"},
        {"popRecipeListHealthy_All", "Healthy"},
        {"popRecipeListView_All", "All"}};
    for (const auto& [key, filter] : filters)
        addFilterCommand(QLatin1String(key), QLatin1String(filter));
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
        Platform::guardLoadStep("load a list icon",
                                "a missing picture leaves its icon empty; the numbers of the "
                                "others stay",
                                [&] {
                                    if (helper)
                                        loaded = helper->LoadPictureFromDLL(
                                            picture, Resource::Helper::resIcon);
                                });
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
    m_tabDetails->addTab(m_grdIngredients, services().text(4087));
    m_tabDetails->addTab(m_grdProcedures, services().text(7170));
    m_tabDetails->addTab(m_txtNotes, services().text(11040));
    m_preview->setHeaders(services().text(4184), services().text(1016), services().hostIcons());
    addGridIcons();
    m_glossaryAvailable = Platform::Component::canCreate(QStringLiteral("pnlGlossary.Dialog"));
    // The clipboard export needs the import and export wizard.
    if (TW3Lib::Application* application = library().application())
        m_importExportAvailable = application->HasWizard(TW3Lib::twWizardImportExport);
    Redraw();
    buildTasks();
    if (helper)
        Panels::basMenu::LoadMenuFile(library(), declaration().name, services().hostMenu(),
                                      services().hostIcons(), true);
    showHeaderIcons(services().hostIcons());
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
    Panels::ListPanel::disposeContent();
}

std::array<qint32, 3> RecipeList::defaultScheme() const
{
    return {0xCEA694, 0xEEE3DF, 0x975126};
}

vbalExplorerBarCtl* RecipeList::taskPane() const
{
    return m_chrome->taskPane();
}

kvcmctl1::Hyperlink* RecipeList::titleLink() const
{
    return m_chrome->titleLink();
}

Animation* RecipeList::progress() const
{
    return m_chrome->progress();
}

QObject* RecipeList::ActiveObject() const
{
    return grid();
}

QObject* RecipeList::ActiveListItem() const
{
    return grid()->currentIndex().isValid() ? m_recipe.get() : nullptr;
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

// A "Rating" that is no whole number ends the load before the preview box and the measure
// system are applied.
void RecipeList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    m_show = settings().text(QStringLiteral("Show"));
    m_ratingFilter = settings().flag(QStringLiteral("Rating"));
    if (!settings().readable(QStringLiteral("Rating")))
        return;
    const QString details = settings().stored(QStringLiteral("ShowDetails"));
    const bool detailsShown = Vb::Val(details) != 0;
    if (!details.trimmed().isEmpty() && detailsShown != m_chkDetails->isChecked())
        ShowDetails(detailsShown);
    if (TW3Lib::Application* application = library().application())
        m_measureSystem = application->Options()->MeasureSystem();
    checkMeasureSystem(m_measureSystem);
}

void RecipeList::saveSettings()
{
    settings().setFlag(QStringLiteral("ShowDetails"), m_chkDetails->isChecked());
    settings().setText(QStringLiteral("Show"), m_show);
    settings().setFlag(QStringLiteral("Rating"), m_ratingFilter);
    Platform::Registry::write(Platform::Registry::CurrentUser, library().optionsKey(),
                              QStringLiteral("Measurements"), QString::number(m_measureSystem));
    Panels::ListPanel::saveSettings();
}

void RecipeList::listEnded()
{
    SetFilter(filter(), QString(), false);
    selectionChanged(-1);
    searchStopped();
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

void RecipeList::UpdateViewCaption()
{
    navigator()->fillBlankFilter();
    if (m_show.isEmpty())
        m_show = QStringLiteral("Details");
    QString showCaption = m_show;
    if (vbalCommandBar* menu = services().hostMenu()) {
        if (CommandBarButton* button =
                menu->Buttons()->Item(QStringLiteral("popRecipeListView_") + m_show))
            showCaption = button->Caption();
    }
    QString line = services().text(9148) + QLatin1Char(' ') + filterTag() + QStringLiteral(", ") +
                   showCaption + QStringLiteral(" (") + sortBy() + QStringLiteral(", ") +
                   services().text(sortOrder() == QLatin1String("Asc") ? 8178 : 8179) +
                   QLatin1Char(')');
    if (line.trimmed().isEmpty())
        line = services().text(11009);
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
    m_chrome->setTaskEnabled(QStringLiteral("barCommon"), QStringLiteral("itmChange"),
                             m_recipe != nullptr);
    vbalCommandBar* menu = services().hostMenu();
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
        goTo->setCaption(services().text(recipe ? 5035 : 1012));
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
        Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, recipe, library().product());
    } else if (pane == 6) {
        Parameters* bag = OwnParameters();
        bag->Clear();
        if (recipe) {
            bag->Add(QStringLiteral("Recipe"), QVariant::fromValue(recipe));
            bag->Add(QStringLiteral("Previous"),
                     library().product() + QStringLiteral("_RecipeList"));
        }
        Q_EMIT Help(QStringLiteral("IngredientGallery"), -1, recipe ? bag : nullptr,
                    library().product());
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
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    if (CommandBarButton* all = menu->Buttons()->Item(QStringLiteral("popRecipeListView_All")))
        all->setEnabled(!navigator()->lastSearchSql().trimmed().isEmpty());
    if (CommandBarButton* shown = menu->Buttons()->Item(QStringLiteral("popRecipeListView_Show")))
        shown->setChecked(m_chkDetails->isChecked());
}

void RecipeList::showViewMenu()
{
    prepareViewMenu();
    if (vbalCommandBar* menu = services().hostMenu()) {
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
    SetFilter(filter(), QString(), false);
}

// The previewed recipe is the object the recipe window saved: the preview shows it from
// memory, without reading it again.
void RecipeList::rowChanged(qint32 id)
{
    SetFilter(filter(), QString(), false);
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
    services().tell(7592);
    return false;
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
    const Platform::LifeGuard guard(this);
    const bool confirmed =
        services().ask(7110, Panels::PanelServices::Buttons::YesNo) == Platform::MessageAnswer::Yes;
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
        services().tellText(services().text(7108) + QStringLiteral("\r\n\r\n") +
                            services().text(7109));
    } else {
        services().tell(7121);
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
    if (vbalCommandBar* menu = services().hostMenu()) {
        if (CommandBarButton* all = menu->Buttons()->Item(QStringLiteral("popRecipeListView_All")))
            all->setChecked(true);
    }
    navigator()->setLastSearchSql(Vb::CStr(OwnParameters()->Item(1).Value()));
    SetFilter(QStringLiteral("All"), QStringLiteral("All Recipes"), true);
}

void RecipeList::ShowDuplicates()
{
    raiseHelp(1159);
    navigator()->refreshWith(QStringLiteral("SearchResultsSQL"), services().text(kDuplicatesList));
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
    navigator()->refreshWith(QStringLiteral("SearchResultsIDs"),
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
    vbalCommandBar* menu = services().hostMenu();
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
