#include "RecipeSimple.h"

#include "RecipeDetailsSettings.h"
#include "RecipeLookupBoxes.h"
#include "TemplateChooser.h"
#include "basRecipes.h"

#include <Application.h>
#include <Category.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Glass.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Parameters.h>
#include <Recipe.h>
#include <ScrollBox.h>
#include <Swallowed.h>
#include <Variant.h>
#include <VbControls.h>
#include <basMenu.h>
#include <basPanels.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

PANTRIO_COMPONENT("pnlRecipes.RecipeSimple", RecipeSimple);

using TW3Lib::Recipe;

namespace {

const QString kRecipesLibraryName = QStringLiteral("pnlRecipes");
constexpr qint32 kNewRecipeTitle = 7102;
constexpr qint32 kRecipeNotSaved = 7134;
constexpr qint32 kSimpleTaskColour = 0xB56129;
constexpr qint32 kSimpleHelp = 1124;
constexpr qint32 kScanHelp = 1123;

Panels::RecordEditing simpleRecipeEditing()
{
    Panels::RecordEditing editing;
    editing.itemType = TW3Lib::twItemType::Recipe;
    editing.recordName = QStringLiteral("Recipe");
    editing.newQuestion = 7116;
    editing.saveAsQuestion = 7293;
    editing.saveAsFailed = kRecipeNotSaved;
    return editing;
}

void showSimpleStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "each step of showing a recipe goes on after a failure", step);
}

// The record of the chosen entry, made for the recipe to keep; none without a choice.
template <class Record>
Record* chosenRecord(TW3Lib::Application* application, qint32 kind, const QComboBox* list,
                     Recipe& owner)
{
    if (list->currentIndex() < 0 || !application)
        return nullptr;
    auto* record = qobject_cast<Record*>(
        application->GetItem(kind, Panels::DetailsFields<Recipe>::chosenId(list)));
    if (record)
        record->setParent(&owner);
    return record;
}

} // namespace

RecipeSimple::RecipeSimple(QWidget* parent) : RecipeSimple(Kind::Simple, parent) {}

RecipeSimple::RecipeSimple(Kind kind, QWidget* parent)
    : RecordDetails(basRecipes::Library(), simpleRecipeEditing(), parent), m_kind(kind),
      m_form(this, kind == Kind::Scan)
{
    setObjectName(controlName());
    resize(716, 597);
    setUnansweredFormsCancel(true);
    setQuestions({7103, 7103});
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({7523, 7133, TW3Lib::twRecipe});
    setCompanionPanels({QStringLiteral("pnlCommon_Properties"), instanceName(),
                        QStringLiteral("pnlCommon_Links"),
                        QStringLiteral("pnlIngredients_NutrientList"),
                        QStringLiteral("pnlReports_TemplatePreview")});
    declareFields();
    connectControls();
    OwnParameters();
}

RecipeSimple::~RecipeSimple()
{
    Dispose();
}

QString RecipeSimple::controlName() const
{
    return m_kind == Kind::Scan ? QStringLiteral("RecipeScan") : QStringLiteral("RecipeSimple");
}

QString RecipeSimple::instanceName() const
{
    return kRecipesLibraryName + QLatin1Char('_') + controlName();
}

QString RecipeSimple::menuName(const char* section) const
{
    return QStringLiteral("pop") + controlName() + QLatin1String(section);
}

Recipe* RecipeSimple::recipe() const
{
    return qobject_cast<Recipe*>(record());
}

bool RecipeSimple::IsPrintable() const
{
    return RecordDetails::IsPrintable() && recipe() && recipe()->ID() > 0;
}

// ---- Fields ----------------------------------------------------------------------------------

// In the order the recipe's setters are called on a save.
void RecipeSimple::declareFields()
{
    RecipeSimpleForm& f = m_form;
    m_fields.add(
        f.txtName,
        [this](Recipe& shown) {
            m_form.txtName->setText(shown.Name());
            m_form.chrome.lnkTitle->setText(shown.Name());
        },
        [this](Recipe& shown) { shown.setName(m_form.txtName->text().trimmed()); });
    // The id list the save writes back rides on the box's tag.
    m_fields.add(
        f.txtCategories,
        [box = f.txtCategories](Recipe& shown) {
            box->setText(shown.GetCategoryNames());
            box->setProperty("Tag", shown.Categories());
        },
        [box = f.txtCategories](Recipe& shown) {
            shown.setCategories(box->property("Tag").toString());
        });
    m_fields.flag(f.chkFavorite, &Recipe::IsFavorite, &Recipe::setIsFavorite);
    m_fields.flag(f.chkAlcohol, &Recipe::IsAlcoholic, &Recipe::setIsAlcoholic);
    // The template's path goes back as it stands.
    m_fields.add(
        f.txtTemplate, [box = f.txtTemplate](Recipe& shown) { box->setText(shown.Template()); },
        [box = f.txtTemplate](Recipe& shown) { shown.setTemplate(box->text()); });
    m_fields.notes(f.txtNotes, &Recipe::Notes, &Recipe::setNotes);
    m_fields.notes(f.txtComments, &Recipe::Comments, &Recipe::setComments);
    declareLookupFields();
}

void RecipeSimple::declareLookupFields()
{
    RecipeSimpleForm& f = m_form;
    if (f.sbxPicture) {
        // The recipe keeps a reference to its picture's file, never the picture itself. Save
        // writes nothing until the picture is opened or saved under a name: a name kept from
        // the recipe shown before never names the file.
        m_fields.add(
            f.sbxPicture,
            [box = f.sbxPicture, hint = f.lblPicture](Recipe& shown) {
                const QImage picture = shown.Picture();
                box->setPicture(picture.isNull() ? QVariant() : QVariant::fromValue(picture));
                box->setTag(shown.Filename());
                box->setItemData(0);
                box->setInfo(QString());
                hint->setVisible(picture.isNull());
            },
            [box = f.sbxPicture](Recipe& shown) { shown.setFilename(box->Tag()); });
    }
    const auto application = [this] { return library().application(); };
    m_fields.choice(f.cboCategory, &Recipe::CategoryID,
                    [application, list = f.cboCategory](Recipe& shown, qint32) {
                        shown.setCategory(chosenRecord<TW3Lib::Category>(
                            application(), TW3Lib::twItemType::Category, list, shown));
                    });
    m_fields.choice(
        f.cboGlass, &Recipe::GlassID, [application, list = f.cboGlass](Recipe& shown, qint32) {
            shown.setGlass(
                chosenRecord<TW3Lib::Glass>(application(), TW3Lib::twItemType::Glass, list, shown));
        });
}

void RecipeSimple::connectControls()
{
    m_lookups = std::make_unique<RecipeLookupBoxes>(
        *this,
        QList<RecipeLookupBoxes::Box>{{m_form.cboCategory, m_form.cmdRemoveCategory},
                                      {m_form.cboGlass, m_form.cmdRemoveGlass}},
        nullptr);
    for (QComboBox* box : m_form.lookupCombos())
        box->installEventFilter(this);
    for (QWidget* box :
         {static_cast<QWidget*>(m_form.txtName), static_cast<QWidget*>(m_form.txtCategories)})
        box->installEventFilter(this);
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveRecipe(false); });
    connect(m_form.chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &RecipeSimple::taskItemClicked);
    connect(m_form.chrome.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            &RecipeSimple::showTitleMenu);
    connect(m_form.cmdTemplate, &kvcmctl1::FlatButton::Click, this, &RecipeSimple::chooseTemplate);
    connect(m_form.cmdSelectCategories, &kvcmctl1::FlatButton::Click, this,
            &RecipeSimple::selectCategories);
    connect(m_form.txtCategories, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_form.cmdRemoveCategories->setEnabledProperty(!text.trimmed().isEmpty());
    });
    connect(m_form.cmdRemoveCategories, &kvcmctl1::FlatButton::Click, this, [this] {
        m_form.txtCategories->clear();
        m_form.txtCategories->setProperty("Tag", QString());
        m_form.cmdRemoveCategories->setEnabledProperty(false);
    });
}

// ---- Creation --------------------------------------------------------------------------------

void RecipeSimple::createContent()
{
    Resource::Helper* helper = library().ensureHelper();
    if (!helper)
        throw std::runtime_error("the recipe panel has no resource helper");
    helper->TranslateForm(this);
    Redraw();
    buildTaskPane();
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), controlName(), host.hostMenu(), host.hostIcons(),
                                  false);
    loadSettings();
    m_form.arrange(width(), height());
}

void RecipeSimple::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_form.chrome.expTasks;
    const Panels::PanelServices texts = services();
    const auto item = [&texts](ExplorerBar* bar, const char* key, qint32 textId) {
        return bar->Items()->Add(QLatin1String(key), texts.text(textId), -1, QString(),
                                 ExplorerBarItem::Link, kSimpleTaskColour, true);
    };
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* common = pane->Bars()->Add(QStringLiteral("barCommon"), texts.text(4327));
    addLeadingTasks(*common);
    item(common, "itmNutrients", 2549);
    item(common, "itmProperties", 7020);
    item(common, "itmLinks", 7021);
    item(common, "itmDelete", 7167)->setEnabled(false);
    ExplorerBar* other = pane->Bars()->Add(common, QStringLiteral("barOther"), texts.text(4328));
    item(other, "itmAddMenu", 7156);
    item(other, "itmAddMeal", 7163);
    item(other, "itmAddCookbook", 7266);
    item(other, "itmRecipes", 7157);
    pane->setRedraw(true);
}

void RecipeSimple::disposeContent()
{
    saveSettings();
    m_flatCombos.clear();
    releaseRecord();
}

void RecipeSimple::loadSettings()
{
    Platform::guardLoadStep("recipe template folder", "the folder stays as it was", [this] {
        if (TW3Lib::Application* application = library().application())
            m_templateFolder = application->Options()->TemplateFolder(TW3Lib::twItemType::Recipe);
    });
    loadPictureSettings();
}

void RecipeSimple::saveSettings()
{
    Platform::guardCommand("keeping the recipe template folder", "the folder is not kept", [&] {
        if (TW3Lib::Application* application = library().application())
            application->Options()->setTemplateFolder(TW3Lib::twItemType::Recipe, m_templateFolder);
    });
    savePictureSettings();
}

// ---- Showing a recipe ------------------------------------------------------------------------

bool RecipeSimple::startLoading()
{
    const Platform::LifeGuard guard(this);
    return guard.yield();
}

void RecipeSimple::Refresh(Parameters* parameters)
{
    keepControls();
    const Platform::LifeGuard guard(this);
    showSimpleStep("list tool",
                   [this] { emit Tool(kRecipesLibraryName + QStringLiteral(".RecipeList")); });
    if (!guard.alive() || !startLoading())
        return;
    loadSettings();
    showSimpleStep("lookups", [this] { fillLookups(); });
    auto* given = parameters && parameters->Count() > 0 &&
                          parameters->Item(1).Name() == QLatin1String("Recipe")
                      ? qobject_cast<Recipe*>(parameters->Item(1).Value().value<QObject*>())
                      : nullptr;
    bool keepMarks = false;
    if (given) {
        showSimpleStep("the recipe", [&] { showGiven(*given); });
        // A recipe never stored counts as changed when showing it changed a field.
        keepMarks = given->ID() == 0;
    } else {
        showSimpleStep("a new recipe", [this] { startNewRecipe(); });
        if (m_kind == Kind::Simple)
            takeNameAndNotes(parameters);
    }
    showSimpleStep("list results", [&] { takeResults(parameters); });
    EnableCommands();
    m_form.txtName->setFocus();
    recipeShown();
    if (!keepMarks) {
        Panels::basPanels::ResetDataChanged(VbControls::controls(this));
        resetChanged();
    }
}

void RecipeSimple::fillLookups()
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return;
    for (QComboBox* box : m_form.lookupCombos())
        box->blockSignals(true);
    basRecipes::FillRecipeCategories(m_form.cboCategory);
    fillLookup(m_form.cboGlass, application->Glasses());
    for (QComboBox* box : m_form.lookupCombos()) {
        box->setCurrentIndex(-1);
        box->blockSignals(false);
    }
}

// Another recipe empties the panel first; the one shown is only filled again.
void RecipeSimple::showGiven(Recipe& given)
{
    Recipe* shown = recipe();
    if (shown && (shown->ID() != given.ID() || shown->Name() != given.Name()))
        Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    bind(&given, false);
    m_fields.fill(given);
    m_form.cmdRemoveCategory->setEnabledProperty(m_form.cboCategory->currentIndex() >= 0);
    m_form.cmdRemoveGlass->setEnabledProperty(m_form.cboGlass->currentIndex() >= 0);
    if (given.ID() == 0 && given.Name().isEmpty())
        m_form.chrome.lnkTitle->setText(services().text(kNewRecipeTitle));
}

void RecipeSimple::startNewRecipe()
{
    Panels::basPanels::ClearPanelControls(VbControls::controls(this), true);
    TW3Lib::Application* application = library().application();
    auto* made = application
                     ? qobject_cast<Recipe*>(application->CreateItem(TW3Lib::twItemType::Recipe))
                     : nullptr;
    if (made)
        made->setRecipeType(m_kind == Kind::Scan ? TW3Lib::twRecipeScan : TW3Lib::twRecipeSimple);
    bind(made, true);
    m_form.chrome.lnkTitle->setText(services().text(kNewRecipeTitle));
    for (kvcmctl1::FlatButton* remove :
         {m_form.cmdRemoveCategory, m_form.cmdRemoveGlass, m_form.cmdRemoveCategories})
        remove->setEnabledProperty(false);
}

// A new simple recipe may start from a name and notes another window wrote.
void RecipeSimple::takeNameAndNotes(Parameters* parameters)
{
    if (!parameters)
        return;
    if (parameters->contains(QStringLiteral("Name")))
        m_form.txtName->setText(Vb::CStr(parameters->valueOr(QStringLiteral("Name"))));
    if (parameters->contains(QStringLiteral("Notes")))
        m_form.txtNotes->setPlainText(Vb::CStr(parameters->valueOr(QStringLiteral("Notes"))));
}

// ---- The task pane and the title menu --------------------------------------------------------

ExplorerBarItem* RecipeSimple::taskItem(const char* bar, const char* key) const
{
    ExplorerBar* found = m_form.chrome.expTasks->Bars()->Item(QLatin1String(bar));
    return found ? found->Items()->Item(QLatin1String(key)) : nullptr;
}

void RecipeSimple::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    using Run = std::function<void(RecipeSimple&)>;
    static const QHash<QString, Run> items{
        {QStringLiteral("itmNutrients"), &RecipeSimple::showNutrients},
        {QStringLiteral("itmProperties"),
         [](RecipeSimple& panel) { panel.showRecordTask(QStringLiteral("TaskProperties")); }},
        {QStringLiteral("itmLinks"),
         [](RecipeSimple& panel) { panel.showRecordTask(QStringLiteral("TaskLinks")); }},
        {QStringLiteral("itmDelete"), &RecipeSimple::deleteRecipe},
        {QStringLiteral("itmAddMenu"), &RecipeSimple::addToBarMenu},
        {QStringLiteral("itmAddMeal"), &RecipeSimple::addToMealPlan},
        {QStringLiteral("itmAddCookbook"), &RecipeSimple::addToCookbook},
        {QStringLiteral("itmRecipes"),
         [](RecipeSimple& panel) { emit panel.Task(QStringLiteral("TaskRecipesList"), nullptr); }}};
    Platform::guardCommand("recipe task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (runOwnTask(*item))
            return;
        if (const auto found = items.constFind(item->Key()); found != items.constEnd())
            found.value()(*this);
    });
}

void RecipeSimple::EnableCommands()
{
    const bool stored = recipe() && recipe()->ID() > 0;
    if (ExplorerBarItem* remove = taskItem("barCommon", "itmDelete")) {
        m_form.chrome.expTasks->setRedraw(false);
        remove->setEnabled(stored);
        m_form.chrome.expTasks->setRedraw(true);
    }
    Platform::guardCommand("delete command", "the menu keeps its state", [&] {
        vbalCommandBar* menu = services().hostMenu();
        if (CommandBarButton* button =
                menu ? menu->Buttons()->Item(menuName("Title_Delete")) : nullptr)
            button->setEnabled(stored);
    });
}

void RecipeSimple::showTitleMenu()
{
    Platform::guardCommand("recipe title menu", "the menu does not show", [&] {
        vbalCommandBar* menu = services().hostMenu();
        if (!menu)
            return;
        if (CommandBarButton* remove = menu->Buttons()->Item(menuName("Title_Delete")))
            remove->setEnabled(recipe() && recipe()->ID() > 0);
        kvcmctl1::Hyperlink* title = m_form.chrome.lnkTitle;
        Panels::basMenu::ShowPopupAt(this, menu, title->x(), title->y() + title->height(),
                                     menuName("Title"));
    });
}

void RecipeSimple::declareCommands(Panels::ListCommands& commands)
{
    const auto task = [this](const char* name) {
        return [this, name] { emit Task(QLatin1String(name), nullptr); };
    };
    const bool scan = m_kind == Kind::Scan;
    commands.add(menuName("Title_GoTo"), task("TaskRecipesList"));
    commands.add(menuName("Title_SaveAs"), [this] { SaveRecordAs(); });
    commands.add(menuName("Title_Delete"), [this] { deleteRecipe(); });
    commands.add(menuName("Add_Standard"), task("TaskRecipeChange"));
    // The panel's own kind starts anew here; the other kind opens its own panel.
    const std::function<void()> newRecipe = [this] { NewRecord(); };
    commands.add(menuName("Add_Scan"), scan ? newRecipe : task("TaskRecipeScanChange"));
    commands.add(menuName("Add_Simple"), scan ? task("TaskRecipeSimpleChange") : newRecipe);
}

// ---- Showing, keys and size ------------------------------------------------------------------

void RecipeSimple::showEvent(QShowEvent* event)
{
    RecordDetails::showEvent(event);
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    emit Help(library().helpFile, m_kind == Kind::Scan ? kScanHelp : kSimpleHelp, nullptr,
              kRecipesLibraryName);
    if (!guard.alive())
        return;
    Platform::guardLoadStep("flat combos", "the combos keep their own look", [this] {
        TW3Lib::Application* application = library().application();
        if (application && application->Options()->PerformanceFlatCombos() && m_flatCombos.empty())
            attachFlatCombos();
    });
    m_form.txtName->setFocus();
}

void RecipeSimple::attachFlatCombos()
{
    for (QComboBox* combo : m_form.lookupCombos()) {
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(combo, false, false, QString(), QString());
        m_flatCombos.push_back(std::move(decoration));
    }
}

QWidget* RecipeSimple::firstControl() const
{
    return m_form.txtName;
}

bool RecipeSimple::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && m_lookups && m_lookups->isLookup(box)) {
        if (event->type() == QEvent::KeyPress)
            m_lookups->keyPressed(*static_cast<QKeyEvent*>(event));
        else if (event->type() == QEvent::FocusOut)
            m_lookups->left(box);
    } else if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> text(watched);
        QTimer::singleShot(0, this, [text] {
            if (text)
                Panels::basPanels::SelectText(text);
        });
    }
    return RecordDetails::eventFilter(watched, event);
}

void RecipeSimple::Resize()
{
    RecordDetails::Resize();
    m_form.arrange(width(), height());
}

void RecipeSimple::resizeEvent(QResizeEvent* event)
{
    RecordDetails::resizeEvent(event);
    m_form.arrange(width(), height());
}
