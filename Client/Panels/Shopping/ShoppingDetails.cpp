/*
 * Runs the shopping list panel: three pages for lines, general details and recipes, with a task
 * pane and popup menus around them. Refresh is the entry point; it loads the settings, binds the
 * given list or starts a new one, fills the controls and then clears the change marks. The line
 * grid's content, sorting, filtering and totals belong to m_lines, while this class reacts to
 * selections, menus and the bound list's signals. Signals to the host and raised forms may end in
 * the panel's deletion, so a LifeGuard is checked before going on after several of them.
 * EnableCommands brings buttons and menu entries back in line after such changes.
 */
#include "ShoppingDetails.h"

#include "ShoppingGridRows.h"
#include "basShopping.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Conversion.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Nutrients.h>
#include <Options.h>
#include <Parameters.h>
#include <Recipe.h>
#include <Registry.h>
#include <Results.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <ShoppingListRecipe.h>
#include <ShoppingListRecipes.h>
#include <Swallowed.h>
#include <TypeAheadCombo.h>
#include <Variant.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

PANTRIO_COMPONENT("pnlShopping.ShoppingDetails", pnlShopping::ShoppingDetails);

using TW3Lib::ShoppingList;

namespace {

// Serves both as the object name and as the name the menu file is loaded by.
const QString kShopDetailsName = QStringLiteral("ShoppingDetails");
const QString kShoppingLibraryName = QStringLiteral("pnlShopping");
constexpr qint32 kShopListCategories = 7;
constexpr qint32 kShopGeneralHelp = 1108;
constexpr qint32 kShopIngredientsHelp = 1098;
constexpr qint32 kShopRecipesHelp = 1109;
constexpr qint32 kShopTaskColour = 11886889;
constexpr int kShopDeleteKey = Qt::Key_Delete;
constexpr int kShopNumberFlags = 0x8026; // one line, right-aligned, cut with an ellipsis

// The pictures of the grids' marks, by the keys the rows name them with.
constexpr ShoppingGridRows::MarkPicture kShopIconPictures[] = {
    {"standarditem", 16002},  {"flag", 55007},     {"exclamation", 55006},
    {"perishable", 16203},    {"flag_hdr", 16201}, {"exclamation_hdr", 16202},
    {"perishable_hdr", 16203}};

// The pictures over the three mark columns of the ingredient grid, at their header places.
struct ShopHeaderPicture
{
    // Has to be one of the keys in kShopIconPictures; drawLinesHeader skips a picture whose key is
    // not in the image list.
    const char* key;
    int x;
    int y;
};
constexpr ShopHeaderPicture kShopHeaderPictures[] = {
    {"flag_hdr", 0, 1}, {"exclamation_hdr", 19, 0}, {"perishable_hdr", 38, 0}};
// The high bit marks a system colour rather than a plain one, which is why it goes through
// translateColour before drawing. The value does not fit a signed 32-bit number, hence the cast.
constexpr qint32 kShopButtonFace = static_cast<qint32>(0x8000000F);

// What the two page items of the task pane offer while a page shows.
struct ShopPageItem
{
    qint32 text;
    const char* section;
};
struct ShopPageItems
{
    const char* shown;
    ShopPageItem details;
    ShopPageItem recipes;
};
// One row for each page. While "Ingredients" shows, the items offer General and Recipes; once
// "General" shows, the first item turns into the way back to Ingredients. The section names have
// to match the tags given to addSection.
constexpr ShopPageItems kShopPageItems[] = {{"General", {11071, "Ingredients"}, {8143, "Recipes"}},
                                            {"Ingredients", {9219, "General"}, {8143, "Recipes"}},
                                            {"Recipes", {9219, "General"}, {11071, "Ingredients"}}};

void showListStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "each step of showing a shopping list goes on after a failure",
                            step);
}

QString readShopSetting(const QString& key, const QString& name)
{
    // The outcome of the read is not looked at: a value that is not filled in stays empty, which
    // callers take as "not set".
    QString stored;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, name, stored);
    return stored;
}

// A flag that was never stored counts as on. Otherwise "0" is off and any other number is on,
// including the "-1" that saveSettings writes.
bool shopFlagSetting(const QString& stored)
{
    return stored.trimmed().isEmpty() || Vb::Val(stored) != 0;
}

// Tells the RecordDetails base which kind of item it edits, and which text numbers to use for the
// delete and save-as questions and their failures.
Panels::RecordEditing shopDetailsEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::ShoppingList;
    editing.recordName = QStringLiteral("ShoppingList");
    editing.deleteQuestion = 8129;
    editing.deleteFailed = 8130;
    editing.saveAsQuestion = 47757;
    editing.saveAsFailed = 8133;
    return editing;
}

} // namespace

namespace pnlShopping {

ShoppingDetails::ShoppingDetails(QWidget* parent)
    : RecordDetails(basShopping::Library(), shopDetailsEditing(), parent), m_form(this),
      m_lines(
          m_form.grdIngredients, m_form.lnkView, m_form.lblTotal,
          [this](const QString& key) {
              // Looked up when a caption is wanted, not at construction, since the host's menu may
              // not exist yet. Without a menu or button the caption is empty.
              vbalCommandBar* menu = services().hostMenu();
              CommandBarButton* button = menu ? menu->Buttons()->Item(key) : nullptr;
              return button ? button->Caption() : QString();
          },
          [this](qint32 id) { return services().text(id); })
{
    setObjectName(kShopDetailsName);
    resize(741, 595);
    setUnansweredFormsCancel(true);
    setQuestions({47751, 8198});
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({47758, 8132, TW3Lib::twShoppingList});
    // The print preview shows the list; the edits stay while it does.
    setCompanionPanels({QStringLiteral("pnlShopping_ShoppingDetails"),
                        QStringLiteral("pnlReports_TemplatePreview")});
    // These names are the tags ShowSection, the task items and kShopPageItems work with, so a
    // renamed page has to change in all of them.
    addSection(QStringLiteral("Ingredients"), m_form.pbxIngredients, kShopIngredientsHelp,
               m_form.grdIngredients);
    addSection(QStringLiteral("General"), m_form.pbxDetails, kShopGeneralHelp,
               m_form.cboCategories);
    addSection(QStringLiteral("Recipes"), m_form.pbxRecipes, kShopRecipesHelp, m_form.pbxRecipes);
    // A change typed into the general details marks the list changed, so Done stores it.
    declareFields();
    connectControls();
    OwnParameters();
}

ShoppingDetails::~ShoppingDetails()
{
    // Done here and not left to a base destructor, because by then this class's members and
    // overrides are gone and disposeContent could not run.
    Dispose();
}

// Null when nothing is bound or the bound record is of another type, so callers test it.
ShoppingList* ShoppingDetails::shoppingList() const
{
    return qobject_cast<ShoppingList*>(record());
}

std::array<qint32, 3> ShoppingDetails::defaultScheme() const
{
    return {0x9CA2CE, 0xEFEBEF, 0x5259A5};
}

// ---- Construction ----------------------------------------------------------------------------

void ShoppingDetails::connectControls()
{
    ShoppingDetailsForm& f = m_form;
    // What eventFilter does with these differs by control: the category box is checked when left,
    // the grids listen for Delete, the text boxes select their text on focus, and the pages and
    // the totals strip get extra painting.
    f.cboCategories->installEventFilter(this);
    f.grdIngredients->installEventFilter(this);
    f.grdRecipes->installEventFilter(this);
    for (QObject* watched : std::initializer_list<QObject*>{
             f.txtName, f.txtNotes, f.txtTemplate, f.pbxIngredients, f.pbxRecipes, f.pbxTotals})
        watched->installEventFilter(this);
    connect(f.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveList(false); });
    connect(f.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &ShoppingDetails::taskItemClicked);
    connect(f.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this, &ShoppingDetails::showTitleMenu);
    connect(f.lnkView, &kvcmctl1::Hyperlink::Click, this,
            [this] { showPopup(QStringLiteral("popShoppingView"), m_form.lnkView); });
    connect(f.cmdTemplate, &kvcmctl1::FlatButton::Click, this, &ShoppingDetails::chooseTemplate);
    connect(f.cmdAdd, &kvcmctl1::FlatButton::Click, this,
            [this] { showPopup(QStringLiteral("popShoppingAdd"), m_form.cmdAdd); });
    connect(f.cmdRecipeAdd, &kvcmctl1::FlatButton::Click, this,
            [this] { showPopup(QStringLiteral("popShoppingAdd"), m_form.cmdRecipeAdd); });
    // 2 edits the selected line; the Add menu passes 1 to enter a new one.
    connect(f.cmdEdit, &kvcmctl1::FlatButton::Click, this, [this] { EditIngredient(2); });
    connect(f.cmdRemove, &kvcmctl1::FlatButton::Click, this, &ShoppingDetails::RemoveLines);
    // False empties the lines; the recipe page's button passes true.
    connect(f.cmdRemoveAll, &kvcmctl1::FlatButton::Click, this, [this] { RemoveAll(false); });
    connect(f.cmdRecipeRemove, &kvcmctl1::FlatButton::Click, this, &ShoppingDetails::RemoveRecipes);
    connect(f.cmdRecipeRemoveAll, &kvcmctl1::FlatButton::Click, this, [this] { RemoveAll(true); });
    // Uses clicked, which comes from the user alone, so the setChecked call in startNewList does
    // not start the exclusion.
    connect(f.chkExclude, &QCheckBox::clicked, this, &ShoppingDetails::excludeClicked);
    connect(f.lnkExclude, &kvcmctl1::Hyperlink::Click, this, &ShoppingDetails::removePantryLines);
    connect(f.grdIngredients, &vbalGrid::SelectionChange, this,
            [this](int row, int) { ingredientSelected(row); });
    // Row 0 or below is no line, so a double click there opens nothing.
    connect(f.grdIngredients, &vbalGrid::DblClick, this, [this](int row, int) {
        if (row > 0)
            EditIngredient(2);
    });
    connect(f.grdRecipes, &vbalGrid::SelectionChange, this,
            [this](int row, int) { recipeSelected(row); });
    // 2 is the right button in this grid's mouse events.
    connect(f.grdIngredients, &vbalGrid::MouseUp, this, [this](int button, int, int x, int y) {
        if (button == 2)
            gridRightClicked(m_form.grdIngredients, x, y, QStringLiteral("popShoppingIngredient"));
    });
    connect(f.grdRecipes, &vbalGrid::MouseUp, this, [this](int button, int, int x, int y) {
        if (button == 2)
            gridRightClicked(m_form.grdRecipes, x, y, QStringLiteral("popShoppingRecipe"));
    });
    connect(f.grdIngredients, &vbalGrid::HeaderDraw, this, &ShoppingDetails::drawLinesHeader);
    connect(f.grdIngredients, &vbalGrid::AfterDraw, this, &ShoppingDetails::drawTotalSeparator);
    connect(f.cboCategories, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_form.cmdRemoveCategory->setEnabledProperty(index >= 0); });
    connect(f.cmdRemoveCategory, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.cboCategories->setCurrentIndex(-1);
        m_form.cboCategories->setEditText(QString());
        // Text that was typed but not chosen has no index, so setting the index to -1 may change
        // nothing and emit nothing. The button is therefore turned off here directly.
        m_form.cmdRemoveCategory->setEnabledProperty(false);
    });
}

void ShoppingDetails::createContent()
{
    // The steps below use the helper without testing it, so a missing one ends the creation at
    // once.
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the shopping list panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    // The pictures have to be loaded before the columns are added, as both grids draw from the
    // same image list.
    makeIcons();
    m_lines.addColumns(helper, m_icons);
    vbalGrid* recipes = m_form.grdRecipes;
    recipes->Clear(true);
    recipes->setImageList(m_icons);
    recipes->AddColumn(QStringLiteral("Recipe"), helper->Translate(4046), 0, -1, -1, true, false,
                       QString(), true, QString(), false, 102);
    recipes->AddColumn(QStringLiteral("Category"), helper->Translate(2000), 0, -1, -1, true, false,
                       QString(), true, QString(), false, 102);
    recipes->AddColumn(QStringLiteral("Qty"), helper->Translate(7100), 0, -1, 60, true, false,
                       QString(), true, QString(), false, 100);
    recipes->AddColumn(QStringLiteral("Servings"), helper->Translate(9159), 0, -1, 60, true, false,
                       QString(), true, QString(), false, 100);
    recipes->AddColumn(QStringLiteral("Key"), QString(), 0, -1, -1, false);
    layOutRecipeColumns();
    m_form.cboPrinting->clear();
    // The position in this box is the value itself: askPrintType passes the index on as the
    // printing type and startNewList sets it from the options. Reordering the texts would change
    // what 0 to 3 mean.
    for (qint32 text : {8138, 8139, 8140, 8141})
        m_form.cboPrinting->addItem(helper->Translate(text));
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kShopDetailsName, host.hostMenu(), host.hostIcons(),
                                  false);
    // Runs after the menu file is loaded, since loadSettings ends by ticking the current view in
    // that menu.
    loadSettings();
    m_form.arrange(width(), height());
}

void ShoppingDetails::makeIcons()
{
    // The list is made once and belongs to the panel, so the grids' pointers to it stay valid if
    // the pictures are loaded again.
    if (!m_icons)
        m_icons = new vbalImageList(this);
    ShoppingGridRows::loadMarkPictures(*m_icons, library().helper(), kShopIconPictures,
                                       "a mark of the shopping list's grids");
}

void ShoppingDetails::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_form.chrome.expTasks;
    Resource::Helper* helper = library().helper();
    TW3Lib::Application* application = library().application();
    // The keys given here are what taskItemClicked looks up, so an item whose key has no entry in
    // its table does nothing but play the click sound.
    const auto add = [helper](ExplorerBar* bar, const char* key, qint32 text) {
        return bar->Items()->Add(QLatin1String(key), helper->Translate(text), -1, QString(),
                                 ExplorerBarItem::Link, kShopTaskColour, true);
    };
    // Drawing stays off while the pane is emptied and rebuilt, so no half-built pane shows.
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* common = pane->Bars()->Add(QStringLiteral("barCommon"), helper->Translate(4327));
    // The tag names the page the item opens. These two are starting values; sectionChanging
    // rewrites text and tag whenever another page shows.
    add(common, "itmDetails", 9219)->setTag(QStringLiteral("General"));
    add(common, "itmRecipes", 8143)->setTag(QStringLiteral("Recipes"));
    add(common, "itmCombine", 8148);
    add(common, "itmPerish", 8174)->setIsPopup(true);
    add(common, "itmScheduler", 8010);
    add(common, "itmReconcile", 8200)->setIsPopup(true);
    add(common, "itmDelete", 8016);
    // Each new bar is added after this one. With the Outlook bar left out, the online bar follows
    // the common one directly and the order of the rest stays the same.
    ExplorerBar* last = common;
    if (application && application->HasOutlook() &&
        application->HasWizard(TW3Lib::twWizardImportExport)) {
        last = pane->Bars()->Add(last, QStringLiteral("barOutlook"), helper->Translate(11007));
        add(last, "itmExport", 8184);
    }
    last = pane->Bars()->Add(last, QStringLiteral("barOnline"), helper->Translate(4332));
    add(last, "itmEmail", 8239);
    ExplorerBar* other =
        pane->Bars()->Add(last, QStringLiteral("barOther"), helper->Translate(4328));
    if (application && application->HasWizard(2))
        add(other, "itmShopWizard", 31300);
    add(other, "itmCabinet", 20014);
    add(other, "itmInventory", 1101);
    add(other, "itmShopList", 47752);
    pane->setRedraw(true);
}

// The template folder chosen last and the view are kept for the next time.
void ShoppingDetails::disposeContent()
{
    // Comes first, while m_lines and the application still hold the values to be written.
    saveSettings();
    // The flat looks are attached to the combo boxes, so they go while those boxes still exist.
    m_flatCombos.clear();
    // The plain pointers are emptied before the owned objects they point to are deleted.
    m_ingredient.clear();
    m_recipe.clear();
    m_ownIngredient.reset();
    m_ownRecipe.reset();
    releaseRecord();
}

// ---- Settings ----------------------------------------------------------------------------------

void ShoppingDetails::loadSettings()
{
    // Two places are read: the panel's own key for the view and the inventory flag, and the
    // library's options key for the custom measures flag.
    const QString key = settingsKey();
    const QString options = library().optionsKey();
    if (TW3Lib::Application* application = library().application())
        m_templateFolder = application->Options()->TemplateFolder(TW3Lib::twItemType::ShoppingList);
    m_customMeasures = shopFlagSetting(readShopSetting(options, QStringLiteral("CustomMeasures")));
    m_overrideInventory =
        shopFlagSetting(readShopSetting(key, QStringLiteral("OverrideInventory")));
    // The comparison is exact apart from outer blanks: " Supplier " is taken as "Supplier", but
    // "supplier" falls back to the default.
    const auto orDefault = [&key](const char* name, const QString& fallback,
                                  const QStringList& known) {
        const QString stored = readShopSetting(key, QLatin1String(name)).trimmed();
        return known.contains(stored) ? stored : fallback;
    };
    // A stored filter, sort or column set the panel does not know shows the default one.
    m_lines.setView(orDefault("SortBy", QStringLiteral("Ingredient"),
                              {QStringLiteral("Ingredient"), QStringLiteral("Supplier"),
                               QStringLiteral("Aisle")}),
                    orDefault("SortOrder", QStringLiteral("Asc"),
                              {QStringLiteral("Asc"), QStringLiteral("Desc")}),
                    orDefault("Filter", QStringLiteral("All"),
                              {QStringLiteral("All"), QStringLiteral("Invalid"),
                               QStringLiteral("Cabinet"), QStringLiteral("Perish")}),
                    orDefault("Show", QStringLiteral("Details"),
                              {QStringLiteral("Details"), QStringLiteral("Ingredients"),
                               QStringLiteral("Costs"), QStringLiteral("Supplier")}));
    checkViewMenu();
}

void ShoppingDetails::saveSettings()
{
    const QString key = settingsKey();
    const QString options = library().optionsKey();
    const auto write = [](const QString& at, const char* name, const QString& value) {
        Platform::Registry::write(Platform::Registry::CurrentUser, at, QLatin1String(name), value);
    };
    // Written as "-1" and "0", the form shopFlagSetting reads back.
    const auto flag = [](bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
    // One guard spans all the writes, so a failure skips the ones after it but does not stop the
    // panel from hiding or closing.
    Platform::guardCommand("keeping the shopping list panel's settings", "they are not kept", [&] {
        if (TW3Lib::Application* application = library().application())
            application->Options()->setTemplateFolder(TW3Lib::twItemType::ShoppingList,
                                                      m_templateFolder);
        write(options, "CustomMeasures", flag(m_customMeasures));
        write(key, "OverrideInventory", flag(m_overrideInventory));
        write(options, "Measurements", QString::number(basShopping::measureSystem()));
        write(key, "SortBy", m_lines.sortBy());
        write(key, "SortOrder", m_lines.sortOrder());
        write(key, "Filter", m_lines.filterName());
        write(key, "Show", m_lines.shownColumns());
    });
}

void ShoppingDetails::checkViewMenu()
{
    vbalCommandBar* menu = services().hostMenu();
    // Without a host menu there is nothing to tick; the view itself does not depend on it.
    if (!menu)
        return;
    const QString sort = QStringLiteral("popShoppingSort_");
    const QString view = QStringLiteral("popShoppingView_");
    ShoppingGridRows::checkMenuChoice(
        *menu, sort,
        {QStringLiteral("Ingredient"), QStringLiteral("Supplier"), QStringLiteral("Aisle")},
        m_lines.sortBy());
    // Column and order share one prefix but are two separate choices, so each has its own call. In
    // a single group, ticking "Desc" would untick "Aisle".
    ShoppingGridRows::checkMenuChoice(*menu, sort, {QStringLiteral("Asc"), QStringLiteral("Desc")},
                                      m_lines.sortOrder());
    ShoppingGridRows::checkMenuChoice(*menu, view,
                                      {QStringLiteral("All"), QStringLiteral("Invalid"),
                                       QStringLiteral("Perish"), QStringLiteral("Cabinet")},
                                      m_lines.filterName());
    // The same split for the view menu: which lines show and which columns show are ticked
    // independently.
    ShoppingGridRows::checkMenuChoice(*menu, view,
                                      {QStringLiteral("Ingredients"), QStringLiteral("Costs"),
                                       QStringLiteral("Supplier"), QStringLiteral("Details")},
                                      m_lines.shownColumns());
}

// ---- Showing a list
// ------------------------------------------------------------------------------

void ShoppingDetails::Refresh(Parameters* parameters)
{
    keepControls();
    m_refreshing = true;
    // The signals sent below may lead the host to remove the panel, so the guard is set up before
    // the first of them.
    const Platform::LifeGuard guard(this);
    showListStep("list tool",
                 [this] { emit Tool(kShoppingLibraryName + QStringLiteral(".ShoppingList")); });
    if (section() != QLatin1String("Ingredients"))
        ShowSection(QStringLiteral("Ingredients"));
    else if (!guard.yield())
        return;
    showListStep("settings", [this] { loadSettings(); });
    showListStep("categories", [this] { fillCategories(); });
    // The list counts only as the first parameter, named "ShoppingList" and holding such an
    // object; in all other cases a new list is started. Positions begin at 1, hence the count test
    // before Item(1).
    auto* given = parameters && parameters->Count() > 0 &&
                          parameters->Item(1).Name() == QLatin1String("ShoppingList")
                      ? qobject_cast<ShoppingList*>(parameters->Item(1).Value().value<QObject*>())
                      : nullptr;
    if (given) {
        // The busy pointer lasts until the end of this block, covering the binding and the
        // filling.
        const Panels::basPanels::BusyPointer busy;
        emit Stat(services().text(4306), -1);
        showListStep("the list", [&] {
            // The controls are emptied only when a different list arrives, so what one list showed
            // cannot stay behind in a field of the next.
            if (shoppingList() && shoppingList()->ID() != given->ID())
                Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
            // False for a list that came from outside; startNewList passes true for the one it
            // made itself.
            bind(given, false);
            showList(*given);
        });
        emit Stat(QString(), -1);
    } else {
        showListStep("a new list", [this] { startNewList(); });
    }
    showListStep("list results", [&] { takeResults(parameters); });
    // Follows the results, which may have altered the lines the totals add up.
    m_lines.updateTotals();
    // A list without an ID above 0 has not been stored, so there is nothing to delete.
    if (ExplorerBarItem* remove = taskItem("barCommon", "itmDelete"))
        remove->setEnabled(shoppingList() && shoppingList()->ID() > 0);
    // The selection belonged to the earlier content. It is dropped before EnableCommands, which
    // would otherwise offer commands for an ingredient no longer chosen.
    m_ingredient.clear();
    m_ownIngredient.reset();
    EnableCommands();
    // Filling the controls marks them as changed, so the marks are reset after all the filling.
    // Any step that writes to a control has to come before this.
    Panels::basPanels::ResetDataChanged(VbControls::controls(this));
    resetChanged();
    m_refreshing = false;
}

void ShoppingDetails::recordChanging(TW3Lib::MainRecord* shown)
{
    // At this point shoppingList() still answers the outgoing list. Its signals are cut so that it
    // cannot write rows into a grid showing another list.
    if (ShoppingList* before = shoppingList())
        disconnect(before, nullptr, this, nullptr);
    auto* list = qobject_cast<ShoppingList*>(shown);
    if (!list)
        return;
    connect(list, &ShoppingList::IngredientAdded, this, &ShoppingDetails::ingredientAdded);
    connect(list, &ShoppingList::CombineStarted, this, &ShoppingDetails::combineStarted);
    connect(list, &ShoppingList::CombineEnded, this, &ShoppingDetails::combineEnded);
    connect(list, &ShoppingList::AskPrintType, this, &ShoppingDetails::askPrintType);
}

void ShoppingDetails::fillCategories()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    // Filling the box moves its index, and the blocker keeps that from switching the remove button
    // back and forth.
    const QSignalBlocker quiet(m_form.cboCategories);
    fillLookup(m_form.cboCategories, application->Categories(),
               QStringLiteral("type = %1").arg(kShopListCategories));
    // Nothing is chosen until the list's own category is put in by showList.
    m_form.cboCategories->setCurrentIndex(-1);
}

void ShoppingDetails::showList(ShoppingList& shown)
{
    // The lines are filled before the view caption is updated, and each part runs as its own step,
    // so a list whose recipes fail still shows its lines.
    m_fields.fill(shown);
    showListStep("lines", [&] { m_lines.fill(shown.Ingredients()); });
    showListStep("view", [&] { m_lines.updateViewCaption(viewLineRoom()); });
    showListStep("recipes", [&] { fillRecipes(); });
}

void ShoppingDetails::fillRecipes()
{
    vbalGrid* grid = m_form.grdRecipes;
    grid->setRedraw(false);
    grid->Clear();
    ShoppingList* list = shoppingList();
    // No list means no recipes, and the grid is simply left empty; startNewList relies on this
    // too.
    TW3Lib::ShoppingListRecipes* recipes = list ? list->Recipes() : nullptr;
    if (recipes) {
        for (TW3Lib::ShoppingListRecipe* line : *recipes) {
            const int row = grid->AddRow();
            // Guarded row by row: a recipe that cannot be read leaves its row incomplete and the
            // rest are still shown.
            showListStep("a recipe row", [&] { writeRecipeRow(row, *line, line->Recipe()); });
        }
    }
    grid->setRedraw(true);
}

void ShoppingDetails::startNewList()
{
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    TW3Lib::Application* application = library().application();
    auto* made =
        application
            ? qobject_cast<ShoppingList*>(application->CreateItem(TW3Lib::twItemType::ShoppingList))
            : nullptr;
    // May bind null when there is no application or it makes no list; the calls below cope with an
    // empty panel.
    bind(made, true);
    m_form.chrome.lnkTitle->setText(services().text(8028));
    m_lines.fill(nullptr);
    m_lines.updateViewCaption(viewLineRoom());
    fillRecipes();
    // A new list starts from the user's options, not from the list shown before.
    if (application) {
        TW3Lib::Options* options = application->Options();
        m_form.chkExclude->setChecked(options->ExcludeOnHand());
        m_form.chkSeparate->setChecked(options->SeparatePerishable());
        m_form.chkFavorite->setChecked(options->IsAutoFavorite(TW3Lib::twItemType::ShoppingList));
        // Keeps the option within the four choices and "none": 7 becomes 3, and -5 becomes -1,
        // which the next step turns into the first choice.
        m_form.cboPrinting->setCurrentIndex(qBound(-1, options->ShoppingListPrinting(), 3));
    }
    if (m_form.cboPrinting->currentIndex() < 0)
        m_form.cboPrinting->setCurrentIndex(0);
    m_form.txtName->setFocus();
}

// ---- The grids ----------------------------------------------------------------------------------

// The selected line's ingredient, or recipe, and its nutrients for the nutrition pane.
void ShoppingDetails::ingredientSelected(int row)
{
    // The old selection goes first, so a row without an ingredient leaves nothing selected for the
    // commands.
    m_ingredient.clear();
    m_ownIngredient.reset();
    const qint32 id = m_lines.ingredientOfRow(row);
    TW3Lib::Application* application = library().application();
    if (row > 0 && id > 0 && application) {
        // The panel owns the fetched ingredient through m_ownIngredient, while m_ingredient is the
        // pointer the commands test. Both have to be set and cleared together.
        m_ownIngredient.reset(application->GetItem(TW3Lib::twItemType::Ingredient, id));
        m_ingredient = m_ownIngredient.get();
    }
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(m_ingredient.data());
    // False means the panel no longer exists, so no member may be touched after it.
    if (ingredient && !raiseNutrients(ingredient->Nutrients()))
        return;
    EnableCommands();
}

void ShoppingDetails::recipeSelected(int row)
{
    m_recipe.clear();
    m_ownRecipe.reset();
    vbalGrid* grid = m_form.grdRecipes;
    // A row outside the grid counts as id 0, which selects no recipe. The id is kept as item data
    // of the Recipe cell.
    const qint32 id =
        row > 0 && row <= grid->Rows() ? grid->CellItemData(row, QStringLiteral("Recipe")) : 0;
    TW3Lib::Application* application = library().application();
    if (id > 0 && application) {
        m_ownRecipe.reset(application->GetItem(TW3Lib::twItemType::Recipe, id));
        m_recipe = m_ownRecipe.get();
    }
    auto* recipe = qobject_cast<TW3Lib::Recipe*>(m_recipe.data());
    if (recipe && !raiseNutrients(recipe->Nutrients()))
        return;
    EnableCommands();
}

// False when the panel went while the host showed them.
bool ShoppingDetails::raiseNutrients(QObject* nutrients)
{
    // Made before the signal, because afterwards there may be no panel left to guard.
    const Platform::LifeGuard guard(this);
    emit Help(QStringLiteral("NutritionInfo"), -1, nutrients, kShoppingLibraryName);
    return guard.alive();
}

// A line the list added or merged shows in its row: the one being edited, else the first row
// of the same ingredient and actual unit (not while combining, when the grid fills anew), else
// a new row at the end. A row that shows another line still on the list is never taken for
// it: two lines of one ingredient and unit (one changed into the other's) keep a row each.
void ShoppingDetails::ingredientAdded(TW3Lib::ShoppingListIngredient* line)
{
    Platform::guardCommand("writing an added shopping line", "its row may be partly written", [&] {
        if (!line)
            return;
        int row = m_editRow > 0 ? m_editRow : 0;
        // While combining, the grid was emptied by combineStarted and each line arrives anew, so a
        // search would let one line overwrite another's row.
        if (row == 0 && !m_combining)
            row = rowOfAddedLine(*line);
        if (row == 0)
            row = m_form.grdIngredients->AddRow();
        m_lines.writeRow(row, *line);
        m_lines.fitColumnsToText();
        // The row mark holds for one added line; left set, the next addition would overwrite the
        // row just edited.
        m_editRow = 0;
        setIsChanged(true);
    });
    EnableCommands();
}

int ShoppingDetails::rowOfAddedLine(TW3Lib::ShoppingListIngredient& line) const
{
    ShoppingList* list = shoppingList();
    vbalGrid* grid = m_form.grdIngredients;
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (grid->CellItemData(row, QStringLiteral("Ingredient")) != line.IngredientID() ||
            grid->CellItemData(row, QStringLiteral("MaxUnitID")) != line.ActualUnitID())
            continue;
        const QString shown = m_lines.keyOfRow(row);
        // Suppose row 2 shows line A and line B arrives with the same ingredient and unit. If A is
        // still on the list, row 2 stays A's and the search goes on; if A was merged away, B takes
        // over row 2.
        if (shown == line.Key() || !list || !list->Ingredients()->item(shown))
            return row;
    }
    // Rows start at 1, so 0 can stand for "no row found" and makes the caller add one.
    return 0;
}

// The row under the pointer becomes the selected one (a click below the last row keeps the
// selection), then the grid's menu opens there.
void ShoppingDetails::gridRightClicked(vbalGrid* grid, int x, int y, const QString& menu)
{
    int row = 0;
    int column = 0;
    grid->CellFromPoint(x, y, row, column);
    if (row > 0) {
        // A row that is already selected is left as it is, so a right click inside a selection of
        // several rows does not reduce it to one.
        if (!grid->CellSelected(row, 1))
            grid->setSelectedRow(row);
        // Called directly because a row that was already selected brings no selection change, and
        // the menu needs its ingredient loaded and its entries enabled before it opens.
        if (grid == m_form.grdIngredients)
            ingredientSelected(row);
        else
            recipeSelected(row);
    } else {
        EnableCommands();
    }
    Panels::basMenu::ShowPopupAt(grid, services().hostMenu(), x, y, menu);
}

// A frame in the workspace colour round the ingredient grid and its totals strip together, or
// round the recipe grid.
void ShoppingDetails::drawGridFrame(QWidget* page)
{
    QWidget* grid = page == m_form.pbxIngredients ? static_cast<QWidget*>(m_form.grdIngredients)
                                                  : m_form.grdRecipes;
    QRect framed = grid->geometry();
    // The strip's lower edge replaces the grid's, so both lie within one frame.
    if (page == m_form.pbxIngredients)
        framed.setBottom(m_form.pbxTotals->geometry().bottom());
    QPainter painter(page);
    painter.setPen(palette().color(QPalette::Mid));
    // Places the outline just outside the grid. A grid from 10 to 109 gives a rectangle starting
    // at 9 and 101 wide, drawn with its sides at 9 and 110, so the grid does not cover it.
    painter.drawRect(framed.adjusted(-1, -1, 0, 0));
}

void ShoppingDetails::drawLinesHeader(QPainter* painter)
{
    if (!painter || !m_icons)
        return;
    for (const ShopHeaderPicture& picture : kShopHeaderPictures) {
        const int position = m_icons->ItemIndex(QLatin1String(picture.key));
        // Positions begin at 1; anything lower means the picture was not loaded, and its column
        // keeps a plain header.
        if (position > 0)
            m_icons->DrawImage(position, painter, picture.x, picture.y);
    }
}

// A line in front of the Total column, while it shows and there are rows.
void ShoppingDetails::drawTotalSeparator(QPainter* painter)
{
    vbalGrid* grid = m_form.grdIngredients;
    const std::optional<QPoint> corner = basShopping::totalColumnCorner(grid);
    if (!painter || !corner)
        return;
    // The painter belongs to the grid, which goes on using it, so its pen is put back afterwards.
    painter->save();
    painter->setPen(grid->translateColour(kShopButtonFace));
    painter->drawLine(corner->x() + 1, corner->y(), corner->x() + 1, grid->height());
    painter->restore();
}

// Everything switched here is undone in combineEnded: the flags, the drawing and the wait cursor.
// Override cursors stack, so one start has to be met by exactly one end.
void ShoppingDetails::combineStarted()
{
    m_combineBusy = true;
    m_combining = true;
    m_form.grdIngredients->setRedraw(false);
    // The combined lines come back one at a time through ingredientAdded, which adds them at the
    // end while m_combining is set.
    m_form.grdIngredients->Clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit Stat(services().text(8149), -1);
}

void ShoppingDetails::combineEnded(qint32 status)
{
    // 0 is success; any other status means the combining did not take place.
    if (status != 0) {
        services().tell(8151, Panels::PanelServices::Icon::Warning);
        // The list is as it was: its lines show again.
        if (ShoppingList* list = shoppingList())
            m_lines.fill(list->Ingredients());
    } else {
        // The rows were added in the order they arrived, so the chosen sort has to be applied
        // again.
        m_lines.sortAgain();
        emit Stat(services().text(8150), -1);
        setIsChanged(true);
    }
    m_form.grdIngredients->setRedraw(true);
    m_lines.updateTotals();
    m_combining = false;
    m_combineBusy = false;
    QApplication::restoreOverrideCursor();
    EnableCommands();
}

// The list's printing asks the layout through the print choice dialog.
void ShoppingDetails::askPrintType(qint32* typeToPrint, bool* saveIngredients, bool* cancel)
{
    // The same bag goes both ways: it takes the present choice to the dialog, and the answer is
    // read from it below.
    Parameters* bag = OwnParameters();
    bag->ClearAndAdd(QStringLiteral("PrintingType"), m_form.cboPrinting->currentIndex());
    const Platform::LifeGuard guard(this);
    const bool answered = raiseForm(QStringLiteral("FormAskPrintType"));
    // The panel may be gone once the dialog closes. The outputs belong to the caller and can still
    // be written, but no member can be used, so this ends as a cancel.
    if (!guard.alive() || !answered) {
        if (cancel)
            *cancel = true;
        return;
    }
    const qint32 chosen = Vb::CLng(bag->valueOr(QStringLiteral("PrintingType"), 0));
    if (typeToPrint)
        *typeToPrint = chosen;
    // The answer about saving is passed on only with a layout other than 0; otherwise the caller's
    // value stays as it was.
    if (chosen != 0 && saveIngredients)
        *saveIngredients = Vb::CBool(bag->valueOr(QStringLiteral("Save"), false));
}

// ---- Sections, the task pane and menus ---------------------------------------------------------

// An unknown tag shows no page.
void ShoppingDetails::ShowSection(const QString& tag)
{
    showSection(tag);
}

// The two page items always offer the two pages that are not shown.
void ShoppingDetails::sectionChanging(const QString& shown)
{
    // Changes text and tag together, as the tag decides which page a click on the new text opens.
    const auto label = [this](const char* key, const ShopPageItem& offered) {
        if (ExplorerBarItem* item = taskItem("barCommon", key)) {
            item->setText(services().text(offered.text));
            item->setTag(QLatin1String(offered.section));
        }
    };
    // A page that is not in the table leaves both items as they were.
    for (const ShopPageItems& page : kShopPageItems) {
        if (shown == QLatin1String(page.shown)) {
            label("itmDetails", page.details);
            label("itmRecipes", page.recipes);
        }
    }
}

ExplorerBarItem* ShoppingDetails::taskItem(const char* bar, const char* key) const
{
    ExplorerBar* found = m_form.chrome.expTasks->Bars()->Item(QLatin1String(bar));
    // Null for a bar that was not built, such as the Outlook one, so callers test the answer.
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

void ShoppingDetails::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    using Run = std::function<void(ShoppingDetails&, ExplorerBarItem&)>;
    // The handler takes the panel as an argument instead of capturing it, because the table below
    // is shared by all panels of this class.
    const auto task = [](const char* name) {
        return [name](ShoppingDetails& panel, ExplorerBarItem&) {
            emit panel.Task(QLatin1String(name), nullptr);
        };
    };
    const auto section = [](ShoppingDetails& panel, ExplorerBarItem& clicked) {
        panel.ShowSection(clicked.Tag());
    };
    // Built at the first click and kept for the whole run. A handler that captured this would go
    // on acting on the first panel, even after its deletion, so each one has to work on the panel
    // passed to it.
    static const QHash<QString, Run> items{
        {QStringLiteral("itmDetails"), section},
        {QStringLiteral("itmRecipes"), section},
        {QStringLiteral("itmCombine"), [](ShoppingDetails& panel, auto&) { panel.CombineLines(); }},
        {QStringLiteral("itmDelete"), [](ShoppingDetails& panel, auto&) { panel.DeleteRecord(); }},
        {QStringLiteral("itmExport"), [](ShoppingDetails& panel, auto&) { panel.ExportList(); }},
        {QStringLiteral("itmEmail"), [](ShoppingDetails& panel, auto&) { panel.EmailList(); }},
        {QStringLiteral("itmScheduler"),
         [](ShoppingDetails& panel, auto&) { panel.EditSchedule(); }},
        {QStringLiteral("itmShopWizard"),
         [](ShoppingDetails& panel, auto&) { panel.StartShoppingWizard(); }},
        {QStringLiteral("itmCabinet"), task("TaskCabinetList")},
        {QStringLiteral("itmInventory"), task("TaskInventoryList")},
        {QStringLiteral("itmShopList"), task("TaskShoppingList")},
        {QStringLiteral("itmPerish"),
         [](ShoppingDetails& panel, ExplorerBarItem& clicked) {
             panel.showTaskMenu(&clicked, QStringLiteral("popShoppingPerish"));
         }},
        {QStringLiteral("itmReconcile"), [](ShoppingDetails& panel, ExplorerBarItem& clicked) {
             panel.showTaskMenu(&clicked, QStringLiteral("popShoppingReconcile"));
         }}};
    Platform::guardCommand("shopping list task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (const auto found = items.constFind(item->Key()); found != items.constEnd())
            found.value()(*this, *item);
    });
}

// Beside the clicked item, at the task pane's right edge.
void ShoppingDetails::showTaskMenu(ExplorerBarItem* item, const QString& menu)
{
    vbalExplorerBarCtl* pane = m_form.chrome.expTasks;
    // Both items that open a menu stand in the common bar, so its top is the one added. With the
    // pane at 40, the bar at 10 and the item at 60, the menu opens at 40 + 10 + 60 + 18 = 128.
    ExplorerBar* bar = pane->Bars()->Item(QStringLiteral("barCommon"));
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), pane->width(),
                                 pane->y() + (bar ? bar->Top() : 0) + item->Top() + 18, menu);
}

void ShoppingDetails::showPopup(const QString& menu, QWidget* below)
{
    Platform::guardCommand("shopping list menu", "the menu does not show", [&] {
        // The button's position is measured within its own page, so the page is handed on as the
        // widget the coordinates refer to.
        QWidget* page = below->parentWidget();
        Panels::basMenu::ShowPopupAt(page, services().hostMenu(), below->x(),
                                     below->y() + below->height(), menu);
    });
}

void ShoppingDetails::showTitleMenu()
{
    Platform::guardCommand("shopping list title menu", "the menu does not show", [&] {
        vbalCommandBar* menu = services().hostMenu();
        if (!menu)
            return;
        // Only a stored list can be deleted.
        if (CommandBarButton* remove =
                menu->Buttons()->Item(QStringLiteral("popShoppingTitle_Delete")))
            remove->setEnabled(shoppingList() && shoppingList()->ID() > 0);
        kvcmctl1::Hyperlink* title = m_form.chrome.lnkTitle;
        Panels::basMenu::ShowPopupAt(this, menu, title->x(), title->y() + title->height(),
                                     QStringLiteral("popShoppingTitle"));
    });
}

void ShoppingDetails::declareCommands(Panels::ListCommands& commands)
{
    const auto task = [this](const char* name) {
        // The name is captured as a pointer, which is sound because the callers pass string
        // literals that last for the whole run.
        return [this, name] { emit Task(QLatin1String(name), nullptr); };
    };
    commands.add(QStringLiteral("popShoppingTitle_List"), task("TaskShoppingList"));
    commands.add(QStringLiteral("popShoppingTitle_SaveAs"), [this] { SaveRecordAs(); });
    commands.add(QStringLiteral("popShoppingTitle_Add"), [this] { NewRecord(); });
    commands.add(QStringLiteral("popShoppingTitle_Delete"), [this] { DeleteRecord(); });
    commands.add(QStringLiteral("popShoppingIngredient_Recipes"), [this] { ShowLineRecipes(); });
    commands.add(QStringLiteral("popShoppingIngredient_Details"), [this] { openLineIngredient(); });
    commands.add(QStringLiteral("popShoppingIngredient_Supplier"),
                 [this] { openLineSupplier(QStringLiteral("TaskSupplierChange")); });
    commands.add(QStringLiteral("popShoppingIngredient_Coupons"),
                 [this] { openLineSupplier(QStringLiteral("TaskCouponList")); });
    commands.add(QStringLiteral("popShoppingIngredient_Aisles"), task("TaskAisleList"));
    commands.add(QStringLiteral("popShoppingIngredient_Edit"), [this] { EditIngredient(2); });
    commands.add(QStringLiteral("popShoppingIngredient_Remove"), [this] { RemoveLines(); });
    commands.add(QStringLiteral("popShoppingRecipe_Details"), [this] { ShowRecipeDetails(); });
    commands.add(QStringLiteral("popShoppingRecipe_Remove"), [this] { RemoveRecipes(); });
    commands.add(QStringLiteral("popShoppingAdd_Ingredient"), [this] { EditIngredient(1); });
    commands.add(QStringLiteral("popShoppingAdd_Favorite"), [this] { AddFavoriteRecipes(); });
    commands.add(QStringLiteral("popShoppingAdd_Other"), [this] { AddFoundRecipes(); });
    commands.add(QStringLiteral("popShoppingPerish_Save"), [this] { SavePerishables(); });
    commands.add(QStringLiteral("popShoppingPerish_Remove"), [this] { RemovePerishables(); });
    commands.add(QStringLiteral("popShoppingPerish_Print"), [this] { PrintPerishables(); });
    commands.add(QStringLiteral("popShoppingReconcile_Quick"), [this] { ReconcileList(true); });
    commands.add(QStringLiteral("popShoppingReconcile_Advanced"), [this] { ReconcileList(false); });
    // These narrower prefixes are declared ahead of the general "popShopping" below, which matches
    // their keys as well.
    declareViewCommands(commands);
    // The commands whose windows other parts of the program bring.
    commands.addPrefix(QStringLiteral("popShopping"),
                       [this](CommandBarButton& button) { answerNotBuilt(button.Key()); });
}

// The sort and view menus: the order keeps the column, a column keeps the order; a view entry
// that is no filter names the columns shown.
void ShoppingDetails::declareViewCommands(Panels::ListCommands& commands)
{
    const QString sort = QStringLiteral("popShoppingSort_");
    const QString view = QStringLiteral("popShoppingView_");
    // "Asc" and "Desc" get entries of their own, because the prefix command below would take them
    // for column names.
    for (const char* order : {"Asc", "Desc"}) {
        commands.add(sort + QLatin1String(order),
                     [this, order] { SortIngredients(m_lines.sortBy(), QLatin1String(order)); });
    }
    // What follows the prefix is the column: "popShoppingSort_Aisle" sorts by "Aisle" in the
    // present order. A new sort column thus needs a menu entry but no command here; loadSettings
    // has to know its name as well for it to be restored.
    commands.addPrefix(sort, [this, sort](CommandBarButton& button) {
        SortIngredients(button.Key().mid(sort.size()), m_lines.sortOrder());
    });
    for (const char* filter : {"All", "Invalid", "Perish", "Cabinet"})
        commands.add(view + QLatin1String(filter),
                     [this, filter] { FilterIngredients(QLatin1String(filter)); });
    commands.addPrefix(view, [this, view](CommandBarButton& button) {
        ShowColumns(button.Key().mid(view.size()));
    });
}

void ShoppingDetails::openLineIngredient()
{
    if (!m_ingredient)
        return;
    // Wrapped as a plain QObject pointer, the same form in which Refresh reads the list it is
    // given.
    OwnParameters()->ClearAndAdd(QStringLiteral("Ingredient"),
                                 QVariant::fromValue<QObject*>(m_ingredient.data()));
    emit Task(QStringLiteral("TaskIngredientDetails"), OwnParameters());
}

void ShoppingDetails::SortIngredients(const QString& by, const QString& order)
{
    // The sort comes first, as the menu ticks and the caption are both read back from m_lines.
    m_lines.sort(by, order);
    checkViewMenu();
    m_lines.updateViewCaption(viewLineRoom());
}

void ShoppingDetails::FilterIngredients(const QString& shown)
{
    m_lines.filter(shown, true);
    // The filter changes which lines show, so the totals are worked out again after it and the
    // commands checked against the rows that are left.
    m_lines.updateTotals();
    checkViewMenu();
    m_lines.updateViewCaption(viewLineRoom());
    EnableCommands();
}

void ShoppingDetails::ShowColumns(const QString& shown)
{
    m_lines.showColumns(shown);
    checkViewMenu();
    m_lines.updateViewCaption(viewLineRoom());
}

// The view line sits on the lines page: it may reach the panel's right edge.
int ShoppingDetails::viewLineRoom() const
{
    return width() - m_form.pbxIngredients->x();
}

void ShoppingDetails::EnableCommands()
{
    ShoppingDetailsForm& f = m_form;
    // A selected row is not enough: its ingredient must also have been fetched, since the edit and
    // remove commands work on it.
    const bool line = f.grdIngredients->SelectedRow() > 0 && m_ingredient;
    f.cmdEdit->setEnabledProperty(line);
    f.cmdRemove->setEnabledProperty(line);
    f.cmdRemoveAll->setEnabledProperty(f.grdIngredients->Rows() > 0);
    const bool recipe = f.grdRecipes->SelectedRow() > 0 && m_recipe;
    f.cmdRecipeRemove->setEnabledProperty(recipe);
    f.cmdRecipeRemoveAll->setEnabledProperty(f.grdRecipes->Rows() > 0);
    const int row = f.grdIngredients->SelectedRow();
    // The cells carry the supplier and aisle ids as item data; 0 means the line has none, and the
    // menu entries that need one stay off.
    const qint32 supplier =
        row > 0 ? f.grdIngredients->CellItemData(row, QStringLiteral("Supplier")) : 0;
    const qint32 aisle = row > 0 ? f.grdIngredients->CellItemData(row, QStringLiteral("Aisle")) : 0;
    vbalCommandBar* menu = services().hostMenu();
    // The buttons above are set even without a host menu, so this test must stay below them.
    if (!menu)
        return;
    const auto enable = [menu](const char* key, bool on) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(on);
    };
    for (const char* key : {"popShoppingIngredient_Recipes", "popShoppingIngredient_Details",
                            "popShoppingIngredient_Edit", "popShoppingIngredient_Remove"})
        enable(key, m_ingredient != nullptr);
    enable("popShoppingIngredient_Supplier", supplier > 0);
    enable("popShoppingIngredient_Coupons", supplier > 0);
    enable("popShoppingIngredient_Aisles", aisle > 0);
    enable("popShoppingRecipe_Details", m_recipe != nullptr);
    enable("popShoppingRecipe_Remove", m_recipe != nullptr);
}

// ---- Showing, keys and size
// ----------------------------------------------------------------------

void ShoppingDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    const Platform::LifeGuard guard(this);
    // Stops here if the panel has gone in the meantime; the same is asked again after the help
    // signal, before the form is touched.
    if (!guard.yield())
        return;
    emit Help(library().helpFile, kShopIngredientsHelp, nullptr, kShoppingLibraryName);
    if (!guard.alive())
        return;
    Platform::guardLoadStep("the flat look of the lists", "they keep their own look",
                            [this] { renewFlatCombos(); });
    m_form.txtName->setFocus();
}

// Made anew at every show while the options ask for flat lists.
void ShoppingDetails::renewFlatCombos()
{
    // Cleared before the option is read, so switching flat lists off takes effect at the next
    // show.
    m_flatCombos.clear();
    TW3Lib::Application* application = library().application();
    if (!application || !application->Options()->PerformanceFlatCombos())
        return;
    for (QComboBox* combo : {m_form.cboPrinting, static_cast<QComboBox*>(m_form.cboCategories)}) {
        auto look = std::make_unique<kvcmctl1::FlatControl>();
        look->Attach(combo, false, false, QString(), QString());
        m_flatCombos.push_back(std::move(look));
    }
}

void ShoppingDetails::hideEvent(QHideEvent* event)
{
    DetailsPanel::hideEvent(event);
    // Before creation the settings have not been loaded, and saving then would overwrite the
    // stored view with starting values.
    if (PanelCreated())
        saveSettings();
}

QWidget* ShoppingDetails::firstControl() const
{
    return m_form.txtName;
}

bool ShoppingDetails::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_form.grdIngredients || watched == m_form.grdRecipes) &&
        event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == kShopDeleteKey) {
        if (watched == m_form.grdIngredients)
            RemoveLines();
        else
            RemoveRecipes();
        // The key is used up here, so the grid does not handle it a second time.
        return true;
    }
    // Answering true holds the event back from the box when the check on leaving it asks for that.
    if (watched == m_form.cboCategories &&
        categoryBoxLeft(event, m_form.cboCategories, [this] { return validateCategory(); }))
        return true;
    if (event->type() == QEvent::FocusIn &&
        (watched == m_form.txtName || watched == m_form.txtNotes ||
         watched == m_form.txtTemplate)) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> box(watched);
        QTimer::singleShot(0, this, [box] {
            if (box)
                Panels::basPanels::SelectText(box);
        });
    }
    // Drawn without ending the event, so the page still gets its own painting afterwards.
    if (event->type() == QEvent::Paint &&
        (watched == m_form.pbxIngredients || watched == m_form.pbxRecipes))
        drawGridFrame(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::Paint && watched == m_form.pbxTotals)
        ShoppingGridRows::paintTotalsStrip(m_form.pbxTotals);
    return DetailsPanel::eventFilter(watched, event);
}

void ShoppingDetails::Resize()
{
    DetailsPanel::Resize();
    m_form.arrange(width(), height());
    layOutRecipeColumns();
    // Showing the present column set again fits its widths to the new size; the choice itself does
    // not change.
    m_lines.showColumns(m_lines.shownColumns());
}

// A sixth of the grid is the unit: the recipe and its category take two each, the figures one,
// the servings less the room the scroll bar takes.
void ShoppingDetails::layOutRecipeColumns()
{
    vbalGrid* grid = m_form.grdRecipes;
    // Fewer than four columns means createContent has not added them yet, and there are no widths
    // to set.
    if (grid->ColumnCount() < 4)
        return;
    // A grid 600 wide gives a unit of 100: 200 for the recipe, 200 for the category, 100 for the
    // quantity and 100 - 18 = 82 for the servings. In a very narrow grid the servings stop at 0
    // instead of going negative.
    const int w = Vb::CLng(grid->width() / 6.0);
    grid->setRedraw(false);
    grid->setColumnWidth(QStringLiteral("Recipe"), 2 * w);
    grid->setColumnWidth(QStringLiteral("Category"), 2 * w);
    grid->setColumnWidth(QStringLiteral("Qty"), w);
    grid->setColumnWidth(QStringLiteral("Servings"), qMax(0, w - 18));
    grid->setRedraw(true);
}

void ShoppingDetails::resizeEvent(QResizeEvent* event)
{
    DetailsPanel::resizeEvent(event);
    m_form.arrange(width(), height());
    // Size changes also arrive before the panel is created. The controls can be arranged then, but
    // the grids have no columns yet, so the rest waits.
    if (PanelCreated()) {
        layOutRecipeColumns();
        m_lines.showColumns(m_lines.shownColumns());
        m_lines.updateViewCaption(viewLineRoom());
    }
}

} // namespace pnlShopping
