/*
 * Builds and runs the ingredient editor: the constructor creates the form and its helper sections,
 * createContent fills in texts, columns, menus and options, and disposeContent writes the
 * custom-measures option back and drops the ingredient. User actions arrive as popup commands, as
 * clicks in the task pane or from the OK button, and are passed to the panel's own methods or to
 * the lookup, measures, alternatives and targets helpers. These helpers work on the same form and
 * reach the bound ingredient through this panel. Because an action can destroy the panel, the task
 * path checks that it is still alive before touching members again.
 */
#include "IngredientDetails.h"

#include "IngredientAlternativesSection.h"
#include "IngredientDetailsLayout.h"
#include "IngredientGrids.h"
#include "IngredientLookupFields.h"
#include "IngredientMeasuresSection.h"
#include "IngredientTargets.h"
#include "IngredientTaskPane.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "basIngredients.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <ExplorerBarItem.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Options.h>
#include <Swallowed.h>
#include <VbControls.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

PANTRIO_COMPONENT("pnlIngredients.IngredientDetails", IngredientDetails);

using Platform::MessageAnswer;
using Platform::MessageRequest;
using TW3Lib::Ingredient;

namespace {

const QString kDetailsControl = QStringLiteral("IngredientDetails");
const QString kDetailsLibrary = QStringLiteral("pnlIngredients");
constexpr int kDetailsDesignWidth = 741;
constexpr int kDetailsDesignHeight = 595;
// The delete status that DeleteIngredient pairs with text 2506 instead of the general failure text
// kDeleteFailedText.
constexpr qint32 kInUse = -100097;
constexpr qint32 kDeleteFailedText = 2598;

} // namespace

const QStringList& IngredientDetails::companionPanels()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for callers.
    static const QStringList names{QStringLiteral("pnlIngredients_IngredientDetails"),
                                   QStringLiteral("pnlCommon_Properties"),
                                   QStringLiteral("pnlCommon_Links"),
                                   QStringLiteral("pnlIngredients_NutrientList"),
                                   QStringLiteral("pnlGlossary_GlossaryDetails"),
                                   QStringLiteral("pnlCommon_Intranet"),
                                   QStringLiteral("pnlReports_TemplatePreview")};
    return names;
}

// The helpers get the panel and the form by reference while the panel is still under construction.
// They receive a finished form only because m_form is declared ahead of them in the class;
// initialization follows that order, not the order written here.
IngredientDetails::IngredientDetails(QWidget* parent)
    : DetailsPanel(basIngredients::Library(), parent), m_form(this),
      m_lookups(new IngredientLookupFields(*this, m_form)),
      m_measures(new IngredientMeasuresSection(*this, m_form)),
      m_alternatives(new IngredientAlternativesSection(*this, m_form)),
      m_targets(new IngredientTargets(*this, m_form))
{
    setObjectName(kDetailsControl);
    resize(kDetailsDesignWidth, kDetailsDesignHeight);
    setCompanionPanels(companionPanels());
    setCommandSound(TW3Lib::twSoundClickMenu);
    setSaveTexts({7523, 2561, 0});
    declareSections();
    declareFields();
    IngredientGrids::ApplyLook(m_form.grdMeasures);
    IngredientGrids::ApplyLook(m_form.grdAlternatives);
    connectControls();
    // Row 0 means no selected row, the same convention releaseControls uses for the alternatives.
    m_measures->selectRow(0);
    m_alternatives->enableCommands();
    OwnParameters();
}

IngredientDetails::~IngredientDetails()
{
    // Has to be called from this destructor: once the base destructor runs, virtual calls no
    // longer reach this class's disposeContent, and the members it works on are gone.
    Dispose();
}

QObject* IngredientDetails::ActiveObject() const
{
    // Turns null by itself when the bound object is destroyed elsewhere, so callers must be ready
    // for null even after a successful bind.
    return m_ingredient.data();
}

bool IngredientDetails::IsExportable() const
{
    const Ingredient* bound = ingredient();
    // With nothing bound, or with an ID of 0 or below, there is nothing to export.
    return bound && bound->ID() > 0;
}

Ingredient* IngredientDetails::ingredient() const
{
    // Gives null both when nothing is bound and when the bound object is not an Ingredient, so one
    // null check covers both cases.
    return qobject_cast<Ingredient*>(m_ingredient.data());
}

// ---- Construction ----------------------------------------------------------------------------

void IngredientDetails::connectControls()
{
    // These boxes report their focus events to eventFilter, which selects their text.
    for (QLineEdit* box : m_form.selectOnFocus())
        box->installEventFilter(this);
    connect(m_form.chkPerishable, &QCheckBox::toggled, this, &IngredientDetails::perishableToggled);
    // The button follows the trimmed text, so a box holding only spaces counts as having no
    // categories and leaves it disabled.
    connect(m_form.txtCategories, &QLineEdit::textChanged, this, [this](const QString& names) {
        m_form.cmdRemoveCategories->setEnabledProperty(!names.trimmed().isEmpty());
    });
    connect(m_form.cmdOK, &kvcmctl1::FlatButton::Click, this, [this] { SaveIngredient(false); });
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this,
            &IngredientDetails::taskItemClicked);
    connect(m_form.lnkTitle, &kvcmctl1::Hyperlink::Click, this,
            [this] { m_targets->showTitleMenu(); });
}

void IngredientDetails::createContent()
{
    Resource::Helper* helper = library().helper();
    helper->TranslateForm(this);
    // Kept for yesNo, so the helpers can show a flag without asking for a translation each time.
    m_yes = helper->Translate(3044);
    m_no = helper->Translate(3045);
    Redraw();
    TW3Lib::Application* application = library().application();
    // The steps below read the application's options, so the build stops here with an exception
    // rather than continue without them.
    if (!application)
        throw std::runtime_error("the panel has no server");
    if (application->Options()->PerformanceFlatCombos())
        attachFlatCombos();
    IngredientTaskPane::Build(m_form.expTasks, helper);
    IngredientGrids::AddColumns(m_form.grdMeasures, helper);
    IngredientGrids::AddColumns(m_form.grdAlternatives, helper);
    basIngredients::FillAllergyCombo(m_form.cboAllergy);
    loadMenus();
    // The panel works on its own copy of this option from here on; setCustomMeasures changes only
    // the copy, and disposeContent writes it back.
    m_customMeasures = application->Options()->CustomMeasures();
    Panels::basPanels::SetNumbersOnly(m_form.txtLife, true);
    IngredientDetailsLayout::Apply(m_form, width(), height());
}

void IngredientDetails::attachFlatCombos()
{
    for (QComboBox* combo : m_form.flatCombos()) {
        auto decoration = std::make_unique<kvcmctl1::FlatControl>();
        decoration->Attach(combo, false, false, QString(), QString());
        // The vector owns the decorations, which therefore last until disposeContent clears it.
        m_flatCombos.push_back(std::move(decoration));
    }
}

void IngredientDetails::loadMenus()
{
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kDetailsControl, host.hostMenu(), host.hostIcons(),
                                  false);
}

void IngredientDetails::disposeContent()
{
    // The option is written back only while the application can still be reached; otherwise the
    // panel's copy is dropped.
    if (TW3Lib::Application* application = library().application())
        application->Options()->setCustomMeasures(m_customMeasures);
    m_flatCombos.clear();
    // The binding may point at the very object m_ownIngredient owns, so it is cleared first and
    // ingredient() never returns an object that is being destroyed.
    m_ingredient.clear();
    m_ownIngredient.reset();
}

// ---- Showing and the release ---------------------------------------------------------------

void IngredientDetails::showEvent(QShowEvent* event)
{
    DetailsPanel::showEvent(event);
    const Platform::LifeGuard guard(this);
    // A false result ends the method before it touches a member, so neither the help request nor
    // the focus change takes place.
    if (!guard.yield())
        return;
    emit Help(library().helpFile, 1170, nullptr, kDetailsLibrary);
    m_form.txtName->setFocus();
}

void IngredientDetails::releaseControls()
{
    DetailsPanel::releaseControls();
    m_alternatives->selectRow(0); // the emptied grid has no current alternative
    // Passes on whether an ingredient is still bound, because emptying the controls does not
    // unbind it.
    markReleased(m_ingredient != nullptr);
}

// ---- Keys and small reactions ----------------------------------------------------------------

QWidget* IngredientDetails::firstControl() const
{
    return m_form.txtName;
}

bool IngredientDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QPointer<QObject> box(watched);
        // The box may be deleted before the timer fires, hence the QPointer check; with the panel
        // as context, the call is dropped if the panel goes first.
        QTimer::singleShot(0, this, [box] {
            if (box)
                Panels::basPanels::SelectText(box);
        });
    }
    // The focus event is only observed, never consumed, so the box still handles it as usual.
    return DetailsPanel::eventFilter(watched, event);
}

void IngredientDetails::perishableToggled(bool perishable)
{
    m_form.lblLife->setEnabled(perishable);
    m_form.txtLife->setEnabled(perishable);
    // Unticking only disables the box; the text in it is left alone.
    if (perishable)
        m_form.txtLife->setFocus();
}

// ---- Commands --------------------------------------------------------------------------------

void IngredientDetails::declareCommands(Panels::ListCommands& commands)
{
    commands.add(QStringLiteral("popIngredientTitle_List"), [this] {
        // The bag is reused between tasks, so it is emptied first to keep earlier entries from
        // reaching the ingredient list.
        OwnParameters()->Clear();
        emit Task(QStringLiteral("TaskIngredientList"), OwnParameters());
    });
    commands.add(QStringLiteral("popIngredientTitle_SaveAs"), [this] { SaveIngredientAs(); });
    commands.add(QStringLiteral("popIngredientTitle_Add"), [this] { NewIngredient(); });
    commands.add(QStringLiteral("popIngredientTitle_Delete"), [this] { DeleteIngredient(); });
    m_measures->declareCommands(commands);
    m_alternatives->declareCommands(commands);
}

void IngredientDetails::taskItemClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    // A local rather than a member, so it can still be read when the task has destroyed the panel.
    bool alive = true;
    Platform::guardCommand("ingredient task", "the panel stays as it was", [&] {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        alive = runTaskItem(item->Key(), item);
    });
    // Override cursors stack: if an action pushed two, one restore would still leave the
    // hourglass, so the code below pops until none is left.
    if (!alive)
        return;
    // An action may have left the hourglass up.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// False when the panel went away while the task ran.
bool IngredientDetails::runTaskItem(const QString& key, ExplorerBarItem* item)
{
    using Run = std::function<void(IngredientDetails&, ExplorerBarItem&)>;
    const auto task = [](const char* name) {
        // Only the pointer to the name is captured, which holds because the names passed in are
        // string literals.
        return [name](IngredientDetails& panel, ExplorerBarItem&) {
            emit panel.Task(QLatin1String(name), nullptr);
        };
    };
    const auto section = [](IngredientDetails& panel, ExplorerBarItem& clicked) {
        // The section comes from the item's Tag, not its key, so one function serves five entries:
        // a click on itmMeasures shows whatever section that item's Tag names.
        panel.ShowSection(clicked.Tag());
    };
    // One table is shared by all panels of this class, so its functions take the panel as an
    // argument; capturing this would tie them to the first panel that ran a task.
    static const QHash<QString, Run> items{
        {QStringLiteral("itmShopList"),
         [](IngredientDetails& panel, auto&) { panel.m_targets->AddIngredientToShoppingList(); }},
        {QStringLiteral("itmSupplier"),
         [](IngredientDetails& panel, auto&) { panel.m_targets->AddIngredientToSupplier(); }},
        {QStringLiteral("itmAdd"),
         [](IngredientDetails& panel, auto&) { panel.m_targets->AddIngredientToPantry(); }},
        {QStringLiteral("itmRemove"),
         [](IngredientDetails& panel, auto&) { panel.m_targets->RemoveIngredientFromPantry(); }},
        {QStringLiteral("itmCabinet"), task("TaskCabinetList")},
        {QStringLiteral("itmInventory"), task("TaskInventoryList")},
        {QStringLiteral("itmDetails"), section},
        {QStringLiteral("itmMeasures"), section},
        {QStringLiteral("itmAlternatives"), section},
        {QStringLiteral("itmExtra"), section},
        {QStringLiteral("itmDieting"), section},
        {QStringLiteral("itmNutrients"),
         [](IngredientDetails& panel, auto&) { panel.OpenNutrientList(); }},
        {QStringLiteral("itmGlossary"),
         [](IngredientDetails& panel, auto&) { panel.ShowGlossary(); }},
        {QStringLiteral("itmIngredients"), task("TaskIngredientList")}};
    // Set up before the action runs, since afterwards this may be gone and only the local guard
    // can be asked. An unknown key runs nothing and simply reports the panel as alive.
    const Platform::LifeGuard guard(this);
    if (const auto found = items.constFind(key); found != items.constEnd())
        found.value()(*this, *item);
    return guard.alive();
}

void IngredientDetails::NewIngredient()
{
    startNewRecord(2579);
}

void IngredientDetails::DeleteIngredient()
{
    Ingredient* bound = ingredient();
    if (!bound)
        return;
    DeleteSteps steps;
    // A function instead of the pointer fetched above, so the ingredient is looked up afresh
    // whenever the delete steps ask for it.
    steps.shown = [this] { return ingredient(); };
    steps.question = 2505;
    steps.questionParameter = bound->Name();
    steps.inUseStatus = kInUse;
    steps.inUse = [this] { services().tell(2506, MessageRequest::Icon::Information); };
    steps.failed = kDeleteFailedText;
    deleteShown(steps);
}

// ---- Size ----------------------------------------------------------------------------------

void IngredientDetails::Resize()
{
    DetailsPanel::Resize();
    // The layout is computed from the panel's current width and height, so it is applied again
    // after the base class has done its part, here as in resizeEvent.
    IngredientDetailsLayout::Apply(m_form, width(), height());
}

void IngredientDetails::resizeEvent(QResizeEvent* event)
{
    DetailsPanel::resizeEvent(event);
    IngredientDetailsLayout::Apply(m_form, width(), height());
}
