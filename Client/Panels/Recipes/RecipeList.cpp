/*
 * Feeds the shared list panel a table of recipe settings, then adds what only recipes need on top
 * of it. The constructor binds menu keys to methods, so a menu click, a task column entry or a
 * button can end in the same method. Commands that hand work on fill the bag from OwnParameters()
 * first and then emit Task or call raiseForm; a form answers through the same bag, which is why it
 * is emptied or refilled before each form. A selected row flows through selectedRecipe() into the
 * preview panes and the enabled state of the menu entries. The rating filter and the measure
 * system are kept here and saved by saveSettings().
 */
#include "RecipeList.h"

#include "LibraryContext.h"
#include "Parameters.h"
#include "RecipeListColumns.h"
#include "RecipeListPreview.h"
#include "ResultsModel.h"
#include "basPanels.h"
#include "basRecipes.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <Options.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <RecipeProcedures.h>
#include <Registry.h>
#include <Results.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <FlatButton.h>

#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <functional>

// The quoted name appears again as toolName in recipeListNavigation(); the two are spelled
// separately and have to stay the same.
PANTRIO_COMPONENT("pnlRecipes.RecipeList", RecipeList);

namespace {

// Used as a filter name in fixedFilters; declareCommands() spells the same word again as a
// literal, so a change here needs one there.
const QString kFavorites = QStringLiteral("Favorites");
const QString kEveryRecipe = QStringLiteral("Every");
// The view line's name of the recipes a find found, by the task pane or by Tools › Find.
const QString kFoundRecipesTag = QStringLiteral("All Recipes");
constexpr qint32 kDuplicatesList = 40206; // the statement of the duplicates command
// The optional wizards the task pane offers when they are installed.
constexpr int kReplacementWizard = 12;
constexpr int kDeleteDupeRecipesWizard = 14;

// Describes which recipe lists can be chosen and which one comes first. The numbers and names are
// only data here; the panel kit reads them through the declaration below.
Panels::ListNavigation recipeListNavigation()
{
    Panels::ListNavigation navigation;
    navigation.toolName = QStringLiteral("pnlRecipes.RecipeList");
    navigation.fixedFilters = {{kFavorites, 40200, 1158},
                               {QStringLiteral("Healthy"), 40201, 1120},
                               {QStringLiteral("Latest"), 40202, 2043},
                               {QStringLiteral("Printed"), 40203, 1120},
                               {kEveryRecipe, 40208, 1120}};
    // Latest is the one filter with an order of its own: by creation, descending, so the newest
    // recipe stands first.
    navigation.filterOrders = {
        {QStringLiteral("Latest"), QStringLiteral("Creation"), QStringLiteral("Desc")}};
    navigation.defaultFilterTag = QStringLiteral("Favorite Recipes");
    // The start filter has to be one of the names in fixedFilters; sharing the constant keeps the
    // two alike.
    navigation.startFilter = kEveryRecipe;
    navigation.startFilterTag = QStringLiteral("Every Recipe");
    navigation.foundFilterTag = kFoundRecipesTag;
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
    // loadSettings() and saveSettings() read and write the switch under this same name, so
    // renaming it means changing three places.
    declaration.settings = {{QStringLiteral("Rating"), Panels::ListSettingKind::Switch, {}}};
    declaration.sortMenu = QStringLiteral("popRecipeListSort");
    declaration.commandSound = 6;
    declaration.itemType = static_cast<qint32>(TW3Lib::twItemType::Recipe);
    declaration.noSelectionText = 7592;
    declaration.iconPictures = RecipeListColumns::iconPictures();
    declaration.titleId = 4090;
    declaration.titleMenu = QStringLiteral("popRecipeListTitle");
    declaration.helpContext = 1120;
    declaration.quickFindHelpContext = 1011;
    declaration.menuFile = true;
    declaration.views = {
        RecipeListColumns::viewWidths,
        {QStringLiteral("Recipes"), QStringLiteral("Details"), QStringLiteral("Nutrition")},
        QStringLiteral("Details"),
        QStringLiteral("popRecipeListView")};
    declaration.preview = {7510, 7117, 5035, 11026, 11024, QStringLiteral("popRecipeListAdd")};
    // Categories, ingredients, properties, picture and nutrition of a recipe.
    declaration.clipboard = {1, 31, QStringLiteral("popRecipeListClipboard")};
    // The same four texts stand as constants in RecipeListClipboard.cpp, in the order no exporter,
    // copied, empty, export failed.
    declaration.clipboard.texts = {7591, 7593, 7594, 9254};
    declaration.unansweredFormsCancel = true;
    return declaration;
}

} // namespace

// The member order in the header matters: m_preview is built from the two tables and has to be
// declared after them. The tables and the notes start as children of the tab widget, which
// therefore owns them; they become tabs only in contentCreating().
RecipeList::RecipeList(QWidget* parent)
    : Panels::ListPanel(basRecipes::Library(), recipeListDeclaration(), parent),
      m_grdIngredients(new QTableWidget(detailsTabs())),
      m_grdProcedures(new QTableWidget(detailsTabs())), m_txtNotes(new QTextBrowser(detailsTabs())),
      m_preview(std::make_unique<RecipeListPreview>(m_grdIngredients, m_grdProcedures))
{
    m_grdIngredients->setObjectName(QStringLiteral("grdIngredients"));
    m_grdProcedures->setObjectName(QStringLiteral("grdProcedures"));
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    m_txtNotes->setReadOnly(true);
    m_txtNotes->setFrameShape(QFrame::NoFrame);
    declareCommands();
    connect(goToButton(), &kvcmctl1::FlatButton::Click, this, &RecipeList::GoTo);
    connect(deleteButton(), &kvcmctl1::FlatButton::Click, this, &RecipeList::Delete);
    // The lambda takes just the first of the signal's arguments, the new row. A move to another
    // cell of the same row arrives here too, and -1 means that no cell is current.
    connect(m_grdIngredients, &QTableWidget::currentCellChanged, this,
            [this](int row) { previewLineSelected(row); });
    connect(m_grdIngredients, &QTableWidget::cellDoubleClicked, this,
            [this] { OpenPreviewLine(); });
}

// The menus' commands by key; the sort, view and clipboard commands come from the
// declaration, the saved searches' from the navigation.
void RecipeList::declareCommands()
{
    Panels::ListCommands& table = commands();
    // The numbers are codes and not positions in the menu: for NewRecipe 1 is standard, 2 simple
    // and 3 scan, and for SetMeasureSystem 1 is metric, 2 imperial and 3 US.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"popRecipeListTitle_QuickFind", [this] { ShowQuickFind(true); }},
        {"popRecipeListAdd_Standard", [this] { NewRecipe(1); }},
        {"popRecipeListAdd_Scan", [this] { NewRecipe(3); }},
        {"popRecipeListAdd_Simple", [this] { NewRecipe(2); }},
        {"popRecipeList_GoTo", [this] { GoTo(); }},
        {"popRecipeList_Cook", [this] { CookRecipe(); }},
        {"popRecipeList_Delete", [this] { Delete(); }},
        {"popRecipeList_Rename", [this] { RenameRecipe(); }},
        {"popRecipeListIngredient_GoTo", [this] { OpenPreviewLine(); }},
        {"popRecipeListIngredient_Ingredients", [this] { ViewSubRecipeIngredients(); }},
        {"popRecipeListIngredient_Cabinet", [this] { AddPreviewIngredientToCabinet(); }},
        {"popRecipeListIngredient_Supplier", [this] { AddPreviewIngredientToSupplier(); }},
        {"popRecipeListIngredient_Suppliers", [this] { GoToIngredientSupplier(); }},
        {"popRecipeListMeasure_Metric", [this] { SetMeasureSystem(1); }},
        {"popRecipeListMeasure_US", [this] { SetMeasureSystem(3); }},
        {"popRecipeListMeasure_Imperial", [this] { SetMeasureSystem(2); }},
        {"popRecipeListView_Rating", [this] { ToggleRatingFilter(); }},
    };
    for (const auto& [key, action] : actions)
        table.add(QLatin1String(key), action);
    // The second string goes to addFilterCommand() as the filter's name. Favorites, Latest,
    // Printed, Every and Healthy are also entries of fixedFilters and must be spelled as they are
    // there.
    const std::pair<const char*, const char*> filters[] = {
        {"popRecipeListMyRecipes_Favorites", "Favorites"},
        {"popRecipeListMyRecipes_Latest", "Latest"},
        {"popRecipeListMyRecipes_Printed", "Printed"},
        {"popRecipeListMyRecipes_Every", "Every"},
        {"popRecipeListHealthy_LowCalorie", "LowCal"},
        {"popRecipeListHealthy_LowCarb", "LowCarb"},
        {"popRecipeListHealthy_LowFat", "LowFat"},
        {"popRecipeListHealthy_LowSodium", "LowSodium"},
        {"popRecipeListHealthy_All", "Healthy"},
        {"popRecipeListView_All", "All"}};
    for (const auto& [key, filter] : filters)
        addFilterCommand(QLatin1String(key), QLatin1String(filter));
}

std::vector<Panels::ListTaskBar> RecipeList::taskBars()
{
    // An entry opens a menu by name or runs an action; the two wizard entries have neither and
    // carry a wizard number and a component name instead. enableCommands() finds itmChange in
    // barCommon by these names, so renaming either one here needs the same change there.
    return {{QStringLiteral("barCommon"),
             4327,
             {{QStringLiteral("itmAdd"), 4331, QStringLiteral("popRecipeListAdd"), {}},
              {QStringLiteral("itmCapture"), 7400, {}, [this] { StartRecipeCapture(); }},
              {QStringLiteral("itmFind"), 4063, {}, [this] { ShowFindDialog(); }},
              {QStringLiteral("itmChange"), 4333, {}, [this] { GoTo(); }}}},
            {QStringLiteral("barView"),
             4329,
             {{QStringLiteral("itmSystem"), 7158, QStringLiteral("popRecipeListMeasure"), {}},
              {QStringLiteral("itmSort"), 7154, QStringLiteral("popRecipeListSort"), {}}}},
            {QStringLiteral("barOther"),
             4328,
             {{QStringLiteral("itmDuplicates"), 7512, {}, [this] { ShowDuplicates(); }},
              {QStringLiteral("itmRandom"), 7288, {}, [this] { FindRandomRecipes(); }}}},
            {QStringLiteral("barWizards"),
             13000,
             {{QStringLiteral("itmDelDupes"),
               32400,
               {},
               {},
               kDeleteDupeRecipesWizard,
               QStringLiteral("kvtwwddr.Wizard")},
              {QStringLiteral("itmReplacement"),
               32001,
               {},
               {},
               kReplacementWizard,
               QStringLiteral("kvptwrep.Wizard")}}}};
}

// Dispose() is called while the object is still a whole RecipeList, so a virtual method it reaches
// is the one overridden here. In the base destructor the call would land in the base version.
RecipeList::~RecipeList()
{
    Dispose();
    searchStopped();
}

void RecipeList::contentCreating()
{
    // clear() takes the pages out of the tab widget without deleting them, so the three widgets
    // can be added again with freshly read captions.
    detailsTabs()->clear();
    detailsTabs()->addTab(m_grdIngredients, services().text(4087));
    detailsTabs()->addTab(m_grdProcedures, services().text(7170));
    detailsTabs()->addTab(m_txtNotes, services().text(11040));
    m_preview->setHeaders(services().text(4184), services().text(1016), services().hostIcons());
    const QList<qint32>& pictures = RecipeListPreview::iconPictures();
    m_preview->setIcons(loadIcons(std::vector<qint32>(pictures.begin(), pictures.end())));
    // Asked once and remembered, because enableCommands() needs the answer each time it runs.
    m_glossaryAvailable = Platform::Component::canCreate(QStringLiteral("pnlGlossary.Dialog"));
}

std::array<qint32, 3> RecipeList::defaultScheme() const
{
    return {0xCEA694, 0xEEE3DF, 0x975126};
}

// Gives null when nothing is selected and also when the selected item is no recipe, so callers
// test the result before using it.
TW3Lib::Recipe* RecipeList::selectedRecipe() const
{
    return qobject_cast<TW3Lib::Recipe*>(selectedItem());
}

// --- Settings ---

// A "Rating" that is no whole number ends the load before the preview box and the measure
// system are applied.
void RecipeList::loadSettings()
{
    Panels::ListPanel::loadSettings();
    m_ratingFilter = settings().flag(QStringLiteral("Rating"));
    if (!settings().readable(QStringLiteral("Rating")))
        return;
    restorePreview();
    // Without an application the member keeps its value, at first 0, and checkMeasureSystem() then
    // leaves the three menu entries unchecked.
    if (TW3Lib::Application* application = library().application())
        m_measureSystem = application->Options()->MeasureSystem();
    checkMeasureSystem(m_measureSystem);
}

void RecipeList::saveSettings()
{
    // The rating switch goes to the list's own settings, while the measure system is written as
    // text, such as "3" for US, under the options key of the library for the current user.
    settings().setFlag(QStringLiteral("Rating"), m_ratingFilter);
    Platform::Registry::write(Platform::Registry::CurrentUser, library().optionsKey(),
                              QStringLiteral("Measurements"), QString::number(m_measureSystem));
    Panels::ListPanel::saveSettings();
}

void RecipeList::listEnded()
{
    // The current filter is applied once more before the selection is dropped; -1 stands for no
    // row, as it does at the end of Delete().
    SetFilter(filter(), QString(), false);
    selectionChanged(-1);
    searchStopped();
}

// --- The rating filter ---

QString RecipeList::rowFilter() const
{
    return m_ratingFilter ? QStringLiteral("Rating > 3") : QString();
}

void RecipeList::ToggleRatingFilter()
{
    raiseHelp(1120);
    // rowFilter() reads this flag, so it has to change before the rows are arranged again. With
    // the filter on, a recipe rated 4 stays and one rated 3 is hidden.
    m_ratingFilter = !m_ratingFilter;
    rearrange();
    saveSettings();
}

// --- Rows and the preview ---

void RecipeList::enableCommands()
{
    Panels::ListPanel::enableCommands();
    // The task column entry needs only a recipe, while the menu entries also need a valid current
    // row in the grid.
    TW3Lib::Recipe* recipe = selectedRecipe();
    const bool selected = recipe && grid()->currentIndex().isValid();
    chrome()->setTaskEnabled(QStringLiteral("barCommon"), QStringLiteral("itmChange"),
                             recipe != nullptr);
    // The menu belongs to the host and may be absent. The task column is updated before this test,
    // so it is right in either case.
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    CommandBarButtons* buttons = menu->Buttons();
    // Looks the button up by key and passes over a key the menu does not have, so a host menu may
    // offer fewer entries.
    const auto enable = [buttons](const char* key, bool enabled) {
        if (CommandBarButton* button = buttons->Item(QLatin1String(key)))
            button->setEnabled(enabled);
    };
    // The recipe is read only when selected is true, which already implies that it is not null.
    // Cooking and the gallery are for standard recipes; going to, renaming and deleting work for
    // the other types too.
    const bool standard = selected && recipe->RecipeType() == TW3Lib::twRecipeStandard;
    enable("popRecipeList_GoTo", selected);
    enable("popRecipeList_Rename", selected);
    enable("popRecipeList_Delete", selected);
    enable("popRecipeList_Cook", standard);
    enable("popRecipeList_Gallery", standard && m_glossaryAvailable);
    enableLineCommands(*buttons);
}

// The commands on the preview line follow its kind: an ingredient or a sub-recipe.
void RecipeList::enableLineCommands(CommandBarButtons& buttons)
{
    // Both pointers count only while a preview line is chosen; otherwise the line commands are all
    // disabled, whatever the pointers still hold.
    const bool line = previewLineChosen();
    QObject* ingredient = line ? m_lineIngredient.data() : nullptr;
    const bool recipe = line && m_lineRecipe;
    const auto enable = [&buttons](const char* key, bool enabled) {
        if (CommandBarButton* button = buttons.Item(QLatin1String(key)))
            button->setEnabled(enabled);
    };
    enable("popRecipeListIngredient_GoTo", ingredient || recipe);
    // The caption follows the kind of line even while the entry is disabled: text 5035 for a
    // sub-recipe, text 1012 in the other cases, including no line.
    if (CommandBarButton* goTo = buttons.Item(QStringLiteral("popRecipeListIngredient_GoTo")))
        goTo->setCaption(services().text(recipe ? 5035 : 1012));
    // The ingredient is read by property name, so this code needs no knowledge of its class. The
    // entry is offered only while the ingredient is not yet in the cabinet.
    enable("popRecipeListIngredient_Cabinet",
           ingredient && !ingredient->property("IsInCabinet").toBool());
    enable("popRecipeListIngredient_Supplier", ingredient != nullptr);
    enable("popRecipeListIngredient_Suppliers",
           ingredient && ingredient->property("HasSupplier").toBool());
    enable("popRecipeListIngredient_Ingredients", recipe);
}

void RecipeList::helpFollowsSelection()
{
    // window() returns the panel itself when it stands alone, and then there is no host to ask.
    // Each missing link from the host to its help panel and on to the view ends in pane 0, for
    // which no help is raised.
    QWidget* host = window();
    QObject* helpPanel =
        host && host != this ? host->property("HelpPanel").value<QObject*>() : nullptr;
    QObject* view = helpPanel ? helpPanel->property("Object").value<QObject*>() : nullptr;
    const int pane = view ? view->property("ActivePane").toInt() : 0;
    QObject* recipe = selectedItem();
    if (pane == 3) {
        Q_EMIT Help(QStringLiteral("NutritionInfo"), -1, recipe, library().product());
    } else if (pane == 6) {
        // The gallery gets the recipe in a bag, together with the name of this list, the product
        // followed by _RecipeList, under "Previous". Without a recipe it gets null and not an
        // empty bag.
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

void RecipeList::rowChanged(qint32 id)
{
    // The filter is applied before the base class handles the row, the reverse of rowAdded().
    // Applying it empties the preview, so doing it last would undo what the base shows for the
    // changed recipe.
    SetFilter(filter(), QString(), false);
    Panels::ListPanel::rowChanged(id);
}

void RecipeList::clearPreview()
{
    m_preview->clear();
    // Reports that no preview line is chosen, so the line commands do not go on working with a
    // line of the previous recipe.
    previewLineSelected(-1);
    m_txtNotes->clear();
    Panels::ListPanel::clearPreview();
}

void RecipeList::fillPreview()
{
    // Without a recipe the panes are left as they are; emptying them is the work of
    // clearPreview().
    TW3Lib::Recipe* recipe = selectedRecipe();
    if (!recipe)
        return;
    m_preview->fillIngredients(*recipe->Items());
    m_preview->fillProcedures(*recipe->Procedures());
    // Set as plain text, so markup characters in the notes are shown as typed and not interpreted.
    m_txtNotes->setPlainText(recipe->Notes());
    previewPane()->showPicture(recipe->Picture());
}

// --- Commands ---

void RecipeList::NewRecipe(int kind)
{
    // The bag carries this list's results to the task. A kind other than 1, 2 or 3 has no entry in
    // the table below and raises nothing, though the bag has been refilled by then.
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
    // Emptied before the selection is tested, so a call without a selection leaves no old recipe
    // in the bag.
    bag->Clear();
    if (!needsSelection())
        return;
    bag->Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(selectedRecipe()));
    bag->Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(results()));
    // The recipe's type decides which task opens it; an empty name means there is no task for that
    // type, and nothing is raised.
    const QString task = Panels::basPanels::RecipeTask(selectedRecipe()->RecipeType());
    if (!task.isEmpty())
        Q_EMIT Task(task, bag);
}

void RecipeList::Delete()
{
    if (!needsSelection())
        return;
    // The panel may be destroyed or the selection may change while the question is open. So the
    // guard is asked before any member is touched, and the recipe is fetched again after the
    // answer.
    const Platform::LifeGuard guard(this);
    const bool confirmed =
        services().ask(7110, Panels::PanelServices::Buttons::YesNo) == Platform::MessageAnswer::Yes;
    if (!guard.alive() || !confirmed || !selectedRecipe())
        return;
    // Both are noted before the deletion, since the row and the selected recipe may be gone after
    // it.
    const qint32 id = selectedRecipe()->ID();
    const int row = grid()->currentIndex().row();
    const qint32 status = selectedRecipe()->Delete();
    if (status == 0) {
        // The list's own Results lose the row, and the grid with them.
        if (TW3Lib::Results* shown = results()) {
            // The remove event is switched on for this one removal and off again right after it.
            // The row's key is the letter O and the recipe's ID, so recipe 42 has the key O42.
            shown->setRaiseRemoveEvent(true);
            shown->Remove(QStringLiteral("O") + QString::number(id));
            shown->setRaiseRemoveEvent(false);
        }
    } else if (status == -100097) {
        // This status has an explanation of its own, made of two texts with an empty line between
        // them; the remaining failures share one message.
        services().tellText(services().text(7108) + QStringLiteral("\r\n\r\n") +
                            services().text(7109));
    } else {
        services().tell(7121);
    }
    // The row number is kept, so the recipe that moved up is selected next, and the last row is
    // the limit: after row 4 of five rows goes, four remain and row 3 is chosen. After a failed
    // deletion the same row is selected again.
    const int count = model()->rowCount();
    if (count > 0)
        grid()->setCurrentIndex(model()->index(qMin(row, count - 1), 0));
    selectionChanged(count > 0 ? grid()->currentIndex().row() : -1);
}

void RecipeList::CookRecipe()
{
    if (!needsSelection())
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"),
                                 QVariant::fromValue<QObject*>(selectedRecipe()));
    Q_EMIT Task(QStringLiteral("TaskRecipeCook"), OwnParameters());
}

void RecipeList::RenameRecipe()
{
    if (!needsSelection())
        return;
    OwnParameters()->ClearAndAdd(QStringLiteral("Recipe"),
                                 QVariant::fromValue<QObject*>(selectedRecipe()));
    // The form's answer comes back in the bag: only a "Rename" entry shows that the name was
    // changed. The guard is tested first, because the panel may not outlive the form.
    const Platform::LifeGuard guard(this);
    const bool renamed = raiseForm(QStringLiteral("FormRenameItem"), QVariant());
    if (!guard.alive() || !renamed || !OwnParameters()->contains(QStringLiteral("Rename")))
        return;
    // The row shows the new name at once; the list is not sorted again.
    grid()->viewport()->update();
}

void RecipeList::ShowFindDialog()
{
    // Emptied first, so that an entry found after the dialog can only come from it.
    OwnParameters()->Clear();
    const Platform::LifeGuard guard(this);
    const bool found = raiseForm(QStringLiteral("FormFindRecipes"), 16);
    if (!guard.alive())
        return;
    // Runs after a cancelled dialog as well, so the menu is rebuilt from the saved searches as
    // they stand after it.
    FillSavedSearchesMenu();
    if (!found || OwnParameters()->Count() < 1)
        return;
    if (vbalCommandBar* menu = services().hostMenu()) {
        if (CommandBarButton* all = menu->Buttons()->Item(QStringLiteral("popRecipeListView_All")))
            all->setChecked(true);
    }
    // The first entry of the bag is the SQL of the search. It is handed to the navigator before
    // the switch to the All filter, so the new search is in place when the list is fetched.
    navigator()->setLastSearchSql(Vb::CStr(OwnParameters()->Item(1).Value()));
    SetFilter(QStringLiteral("All"), kFoundRecipesTag, true);
}

void RecipeList::ShowDuplicates()
{
    raiseHelp(1159);
    // The statement's SQL is kept among the program's texts and is passed on as if a search had
    // produced it; the random command below hands over recipe IDs instead.
    navigator()->refreshWith(QStringLiteral("SearchResultsSQL"), services().text(kDuplicatesList));
}

void RecipeList::FindRandomRecipes()
{
    raiseHelp(1162);
    grid()->setFocus();
    // An "IDs" entry left by an earlier command would pass for an answer of this form, so the bag
    // is emptied first.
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
    // Pending events run between the pane request and the task. If the panel is gone after that,
    // the command ends before it touches the bag.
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
    if (!application)
        return;
    // The unit settings dialog may have changed it meanwhile: the system in effect counts.
    m_measureSystem = application->Options()->MeasureSystem();
    if (system == m_measureSystem)
        return;
    // The option is set before the recipe is read again, because the amounts are converted during
    // reading.
    application->Options()->setMeasureSystem(system);
    m_measureSystem = system;
    checkMeasureSystem(system);
    saveSettings();
    // 0 stands for no selection, and then only the setting and the menu marks change.
    const qint32 id = selectedRecipe() ? selectedRecipe()->ID() : 0;
    if (id <= 0)
        return;
    loadItem(id);
    // The recipe is asked for again, since loading may have replaced the object or left none.
    if (selectedRecipe() && previewPane()->shown())
        m_preview->fillIngredients(*selectedRecipe()->Items());
}

void RecipeList::checkMeasureSystem(int system)
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const std::pair<const char*, int> items[] = {{"popRecipeListMeasure_Metric", 1},
                                                 {"popRecipeListMeasure_US", 3},
                                                 {"popRecipeListMeasure_Imperial", 2}};
    // Each entry is set on every call, so the old mark goes as the new one comes: with system 3
    // the US entry is checked and the other two are cleared. A value outside the table clears all
    // three.
    for (const auto& [key, value] : items) {
        if (CommandBarButton* item = menu->Buttons()->Item(QLatin1String(key)))
            item->setChecked(value == system);
    }
}
