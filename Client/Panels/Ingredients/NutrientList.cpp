/*
 * Shows the nutrient values of an owner object, such as an ingredient or a recipe, lets the user
 * change them and writes them back. createContent prepares the controls, menu and working set
 * once; Refresh then takes the owner from the parameters and copies its values into m_tempNuts,
 * which the grid displays. Editing therefore leaves the owner alone until Done runs writeBack,
 * where m_linkStatus decides whether the values are stored, replaced by a link or removed. Where
 * events can run or signals go out, a LifeGuard tells whether the panel still exists before its
 * members are used again.
 */
#include "NutrientList.h"

#include "LibraryContext.h"
#include "NutrientListGrid.h"
#include "Parameters.h"
#include "basIngredients.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Conversion.h>
#include <EmptyGrid.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <FlatControl.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <LifeGuard.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Options.h>
#include <Registry.h>
#include <Search.h>
#include <Swallowed.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

PANTRIO_COMPONENT("pnlIngredients.NutrientList", NutrientList);

namespace {

const QString kControl = QStringLiteral("NutrientList");
const QString kLibrary = QStringLiteral("pnlIngredients");
constexpr int kDesignWidth = 714;
constexpr int kDesignHeight = 470;
// The value of the "View" parameter that selects the compact layout in arrange().
constexpr int kCompactView = 4;
constexpr qint32 kHelpContext = 1010;
constexpr qint32 kBackItemColour = 11886889;
// The kOwner values are compared with the owner's "Class" property, the two recipe kinds below
// with its "RecipeType".
constexpr int kOwnerIngredient = 12;
constexpr int kOwnerRecipe = 14;
constexpr qint32 kSimpleRecipe = 2;
constexpr qint32 kScannedRecipe = 3;
constexpr qint32 kPerServingTitle = 2410; // "Nutrients per serving"
constexpr int kOwnerMealPlan = 61;
constexpr qint32 kApplicationWorkspace = qint32(0x8000000C);

const QString kDeleteWarning = QStringLiteral("DeleteWarning");
const QString kFilter = QStringLiteral("Filter");

} // namespace

NutrientList::NutrientList(QWidget* parent)
    : PanelControl(basIngredients::Library(), parent), m_form(this),
      m_tempNuts(std::make_unique<TW3Lib::Nutrients>())
{
    setObjectName(kControl);
    resize(kDesignWidth, kDesignHeight);
    // The grid reaches the panel through these callbacks alone. They capture this, so the grid
    // must not call them once the panel is gone; it is created as a child of the panel.
    NutrientListGrid::Hooks hooks;
    hooks.text = [this](qint32 id) { return text(id); };
    hooks.valueCommitted = [this] { valueTyped(); };
    hooks.editRequested = [this] { EditNutrient(); };
    hooks.rowMenuRequested = [this](int x, int y) { showRowMenu(x, y); };
    hooks.selectionChanged = [this] { enableItemCommands(); };
    m_grid = new NutrientListGrid(m_form, std::move(hooks), this);
    // The set made in the initialiser list gives the grid something to work on until createContent
    // swaps in the application's set.
    m_grid->setNutrients(m_tempNuts.get());
    connectControls();
    // Until a dialog is there to answer, a request counts as cancelled.
    setUnansweredFormsCancel(true);
    OwnParameters();
}

NutrientList::~NutrientList()
{
    // Called here because the members of this class are destroyed before the base destructor runs.
    Dispose();
}

QString NutrientList::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

qint32 NutrientList::LinkColor() const
{
    return m_grid->linkColour();
}

void NutrientList::setLinkColor(qint32 colour)
{
    m_grid->setLinkColour(colour);
}

// ---- Construction ----------------------------------------------------------------------------

void NutrientList::connectControls()
{
    using kvcmctl1::FlatButton;
    connect(m_form.cmdOK, &FlatButton::Click, this, &NutrientList::Done);
    connect(m_form.cmdCalculate, &FlatButton::Click, this, &NutrientList::Calculate);
    connect(m_form.cmdClearAll, &FlatButton::Click, this, &NutrientList::ClearAll);
    connect(m_form.cmdLink, &FlatButton::Click, this, &NutrientList::SearchLink);
    connect(m_form.cmdLinkRemove, &FlatButton::Click, this, &NutrientList::showLinkMenu);
    connect(m_form.lnkView, &kvcmctl1::Hyperlink::Click, this, &NutrientList::showViewMenu);
    // The back item goes through Done and so writes the changes, unlike Escape, which leaves
    // without writing.
    connect(m_form.expTasks, &vbalExplorerBarCtl::ItemClick, this, [this](ExplorerBarItem* item) {
        if (TW3Lib::Application* application = library().application())
            application->PlaySound(TW3Lib::twSoundClickTask);
        if (item && item->Key() == QLatin1String("itmBack"))
            Done();
    });
    // The button needs at least three characters: "sa" leaves it disabled, "sal" enables it.
    connect(m_form.txtLink, &QLineEdit::textChanged, this,
            [this](const QString& typed) { m_form.cmdLink->setEnabledProperty(typed.size() > 2); });
    connect(m_form.txtServingQuantity, &QLineEdit::textChanged, this,
            &NutrientList::servingQuantityChanged);
    connect(m_form.cboServingUnit, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &NutrientList::servingUnitChosen);
    // The filter sees the focus changes and the Enter key of these boxes before the boxes
    // themselves do.
    m_form.txtLink->installEventFilter(this);
    m_form.txtServingQuantity->installEventFilter(this);
}

void NutrientList::createContent()
{
    Resource::Helper* helper = library().helper();
    TW3Lib::Application* application = library().application();
    // The steps below use both without further tests, so the build stops here when either is
    // missing.
    if (!helper || !application)
        throw std::runtime_error("the panel has no server or texts");
    helper->TranslateForm(this);
    if (application->Options()->PerformanceFlatCombos()) {
        m_comboHelper = std::make_unique<kvcmctl1::FlatControl>();
        m_comboHelper->Attach(m_form.cboServingUnit, false, false, QString(), QString());
    }
    Redraw();
    buildTaskPane();
    m_grid->build();
    m_form.pnlEmptyGrid->hide();
    m_form.pnlEmptyGrid->setLanguageFile(library().languageFile);
    m_form.pnlEmptyGrid->setResourceFile(library().resourceFile);
    m_form.pnlEmptyGrid->setHelpFile(
        QDir(application->Options()->Path(TW3Lib::twPathHelp)).filePath(library().helpFile));
    m_form.pnlEmptyGrid->setHelpContextID(2423);
    m_form.pnlEmptyGrid->Initialize();
    // One colour for each of the ten scheme positions, 0 to 9; the array size and the loop bound
    // belong together.
    std::array<qint32, 10> colours{};
    for (int i = 0; i < 10; ++i)
        colours[i] = application->Options()->NutrientSchemeColor(i);
    m_grid->setGroupColours(colours);
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kControl, host.hostMenu(), host.hostIcons(), false);
    if (vbalCommandBar* menu = host.hostMenu()) {
        if (CommandBarButton* common = menu->Buttons()->Item(QStringLiteral("popNutrients_Common")))
            common->setChecked(true);
    }
    // The working set reads the definitions of the values it gets through the application.
    if (TW3Lib::Nutrients* working = application->GetNutrients()) {
        // m_tempNuts takes ownership and deletes the earlier set, to which the grid still points,
        // so the grid must get the new set before anything makes it read values.
        m_tempNuts.reset(working);
        m_grid->setNutrients(working);
    }
    loadSettings();
    loadAllNutrients(NutrientListGrid::ShowCommon);
    arrange();
}

void NutrientList::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_form.expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* bar = pane->Bars()->Add(QStringLiteral("barCommon"), text(4327));
    bar->setIsSpecial(false);
    bar->setState(ExplorerBar::Expanded);
    bar->Items()->Add(QStringLiteral("itmBack"), text(7315), -1, QString(), ExplorerBarItem::Link,
                      kBackItemColour, true);
    pane->setRedraw(true);
}

void NutrientList::disposeContent()
{
    // The settings are saved first, while the grid's filter can still be read, and under a guard
    // so that a failed write does not keep the rest from being released.
    Platform::guardCommand("save the nutrient list settings", "the old settings stay",
                           [this] { saveSettings(); });
    m_comboHelper.reset();
    releaseSearches();
    m_nutrientDefs.clear();
    m_itemNuts.clear();
    m_parentCtl.clear();
    m_parent.clear();
}

// ---- Settings ---------------------------------------------------------------------------------

void NutrientList::loadSettings()
{
    const QString key = settingsKey();
    QString stored;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, kDeleteWarning, stored);
    // The warning is on unless a number equal to zero is stored: nothing stored and "-1" both give
    // true, "0" gives false.
    m_deleteWarning = stored.trimmed().isEmpty() || Vb::Val(stored) != 0;
    // Emptied so that the warning's value cannot pass for a filter if the next read finds nothing
    // to put in the string.
    stored.clear();
    Platform::Registry::read(Platform::Registry::CurrentUser, key, kFilter, stored);
    const double filter = Vb::Val(stored);
    // Nothing stored, or a value that reads as 0, falls back to the common view. Other numbers are
    // rounded with halves going to the even side, so "2.5" would give 2.
    m_grid->filter = stored.isEmpty() || filter == 0 ? int(NutrientListGrid::ShowCommon)
                                                     : static_cast<int>(Vb::roundHalfEven(filter));
}

void NutrientList::saveSettings()
{
    const QString key = settingsKey();
    // Written in the form loadSettings reads: -1 for true, 0 for false.
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kDeleteWarning,
                              m_deleteWarning ? QStringLiteral("-1") : QStringLiteral("0"));
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kFilter,
                              QString::number(m_grid->filter));
}

// ---- Layout, painting and keys ----------------------------------------------------------------

void NutrientList::arrange()
{
    m_form.arrange(width(), height(), m_view == kCompactView);
}

void NutrientList::Resize()
{
    // Guarded so that the controls are still arranged when the base class fails to resize.
    Platform::guardCommand("nutrient list resize", "the panel keeps its size",
                           [this] { PanelControl::Resize(); });
    arrange();
}

void NutrientList::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrange();
}

void NutrientList::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    QPainter painter(this);
    const QWidget* grid = m_form.grdList;
    // One frame encloses header, grid and totals, taken as stacked without gaps. It starts at the
    // header's top, and its height is the sum of the three: 20, 300 and 25 would give 345.
    Panels::basPanels::DrawControlFrame(
        &painter, kApplicationWorkspace, nullptr, false, grid->x(), m_form.pbxHeader->y(),
        grid->width(), grid->height() + m_form.pbxHeader->height() + m_form.pbxTotals->height());
}

void NutrientList::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    const Platform::LifeGuard guard(this);
    // A false result means the panel may no longer be used, so nothing after it touches a member.
    if (!guard.yield())
        return;
    if (m_form.txtLink->isVisibleTo(this))
        m_form.txtLink->setFocus();
}

bool NutrientList::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the box, by key or by mouse, is when the typed quantity counts as finished.
    if (watched == m_form.txtServingQuantity && event->type() == QEvent::FocusOut)
        servingQuantityLeft();
    if (event->type() == QEvent::FocusIn &&
        (watched == m_form.txtLink || watched == m_form.txtServingQuantity)) {
        QPointer<QObject> box(watched);
        // The selection waits for the event loop, because a mouse press that brings the focus
        // would place the cursor afterwards and undo it. The box is held weakly, as it may be gone
        // by then.
        QTimer::singleShot(0, this, [box] {
            if (box)
                Panels::basPanels::SelectText(box);
        });
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_form.txtLink && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The search starts even while its button waits for a third character.
            SearchLink();
            // Returning true ends the key's journey here, so keyPressEvent cannot start the same
            // search a second time.
            return true;
        }
    }
    return PanelControl::eventFilter(watched, event);
}

void NutrientList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter starts a search only from the link button, but is accepted in either case, so it
        // does not travel on to a parent widget.
        if (focusWidget() == m_form.cmdLink)
            SearchLink();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        // Leaves without writeBack, so the changes in the working set do not reach the owner.
        emit Back(m_previous);
        return;
    default:
        PanelControl::keyPressEvent(event);
    }
}

// ---- Refresh ----------------------------------------------------------------------------------

void NutrientList::Refresh(Parameters* parameters)
{
    if (showNotInstalled())
        return;
    Platform::guardLoadStep("nutrient list settings", "the defaults stay",
                            [this] { loadSettings(); });
    // Kept off until the values are in place, because copyOwnerValues can reach the grid's fill()
    // through setFilter before everything is ready. The rows are emptied at once, so those of an
    // earlier owner do not linger.
    m_grid->canFill = false;
    m_form.grdList->setRedraw(false);
    m_form.grdList->setRows(0);
    // Without parameters the view becomes 0. With them it starts from the current view, which
    // stays if the "View" entry cannot be read.
    int view = 0;
    if (parameters) {
        view = m_view;
        Platform::guardLoadStep("nutrient list view", "the view stays", [&] {
            view = Vb::CLng(parameters->Item(QStringLiteral("View")).Value());
        });
    }
    // The layout is redone only if needed: with m_view at 4, a "View" of 4 changes nothing, while
    // a call without parameters sets 0 and arranges again.
    if (!parameters || view != m_view) {
        m_view = view;
        arrange();
    }
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    takeParameters(parameters);
    m_linkStatus = StatusNone;
    // While this is set, setChanged does not pass a change on to the calling panel. Filling the
    // serving controls can raise the same signals as typing does.
    m_showing = true;
    if (m_parent) {
        Platform::guardLoadStep("nutrient list buttons", "the buttons stay",
                                [this] { showOwnerButtons(); });
        Platform::guardLoadStep("nutrient list title", "the title stays", [this] {
            const QString name = Vb::CStr(Platform::Component::property(m_parent, "Name"));
            // A recipe's values are those of one serving.
            const qint32 title = ownerClass() == kOwnerRecipe ? kPerServingTitle : 2814;
            // An ampersand in the name is doubled so that it is shown and not taken for a shortcut
            // mark: "Salt & Pepper" is passed on as "Salt && Pepper".
            m_form.lnkTitle->setText(text(title) + QStringLiteral(": ") +
                                     QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        });
        Platform::guardLoadStep("nutrient list serving", "the serving stays",
                                [this] { showServing(); });
        Platform::guardLoadStep("nutrient list values", "the values stay",
                                [this] { copyOwnerValues(); });
    }
    m_showing = false;
    m_grid->canFill = true;
    m_grid->fill();
    m_form.grdList->setRedraw(true);
    m_grid->showTotals();
    raiseHelp();
    // Comes last, to drop any change mark that loading itself has set.
    setChanged(false);
}

bool NutrientList::showNotInstalled()
{
    TW3Lib::Application* application = library().application();
    // Without an application there is nothing to ask, so the answer is false and Refresh carries
    // on.
    if (!application || application->IsNutrientsInstalled())
        return false;
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("Link"), QStringLiteral("_itemnotfound.htm"));
    const Platform::LifeGuard guard(this);
    emit Task(QStringLiteral("TaskIntranet"), bag);
    // A receiver of Task may close this panel. True is still returned, so that Refresh stops
    // without touching it.
    if (!guard.alive())
        return true;
    m_form.pbxNutrients->setEnabled(false);
    m_form.cmdLink->setEnabledProperty(false);
    m_form.cmdLinkRemove->setEnabledProperty(false);
    m_form.cmdCalculate->setEnabledProperty(false);
    m_form.cmdClearAll->setEnabledProperty(false);
    if (vbalCommandBar* menu = services().hostMenu()) {
        for (const char* key :
             {"popNutrientsItem_Add", "popNutrientsItem_Edit", "popNutrientsItem_Delete"}) {
            if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
                button->setEnabled(false);
        }
    }
    return true;
}

void NutrientList::takeParameters(Parameters* parameters)
{
    if (!parameters)
        return;
    // The three entries are read under separate guards, so a missing one keeps its own earlier
    // value and does not stop the others from being read.
    Platform::guardLoadStep("nutrient list owner", "the owner stays", [&] {
        m_parent = parameters->Item(QStringLiteral("Parent")).Value().value<QObject*>();
    });
    Platform::guardLoadStep("nutrient list calling panel", "the calling panel stays", [&] {
        m_parentCtl = parameters->Item(QStringLiteral("ParentCtl")).Value().value<QObject*>();
    });
    Platform::guardLoadStep("nutrient list way back", "the way back stays", [&] {
        m_previous = Vb::CStr(parameters->Item(QStringLiteral("Previous")).Value());
    });
}

// An ingredient, and a simple or scanned recipe, has no lines to calculate from; a recipe of
// no kind (as an import stores one) has its lines.
void NutrientList::showOwnerButtons()
{
    const int kind = ownerClass();
    bool calculates = true;
    if (kind == kOwnerIngredient) {
        calculates = false;
    } else if (kind == kOwnerRecipe) {
        const qint32 type = Vb::CLng(Platform::Component::property(m_parent, "RecipeType"));
        calculates = type != kSimpleRecipe && type != kScannedRecipe;
    }
    m_form.cmdCalculate->setVisible(calculates);
    m_form.cmdCalculate->setEnabledProperty(true);
    m_form.cmdClearAll->setEnabledProperty(true);
    // Clear all sits 7 pixels right of Calculate, or takes its place when that is hidden. With
    // Calculate at x 10 and 90 wide, it goes to 107 or to 10.
    m_form.cmdClearAll->move(calculates
                                 ? m_form.cmdCalculate->x() + m_form.cmdCalculate->width() + 7
                                 : m_form.cmdCalculate->x(),
                             m_form.cmdClearAll->y());
}

void NutrientList::copyOwnerValues()
{
    TW3Lib::Nutrients* working = m_tempNuts.get();
    // The set is silenced while the values of the previous owner are reset, so that the reset is
    // not reported as a change.
    working->setIsSilent(true);
    working->Reset(true);
    working->Recalculate(false);
    working->setIsSilent(false);
    // m_itemNuts refers to the owner's own set, while m_tempNuts holds the copies that are edited.
    m_itemNuts = ownerNutrients();
    // An owner without values starts in the common view, where there are rows to fill in; an owner
    // with values starts with the used ones.
    if (!m_itemNuts || m_itemNuts->Count() < 1) {
        working->Clear();
        setFilter(NutrientListGrid::ShowCommon);
        return;
    }
    // The items are counted from 1, so the loop includes Count() itself.
    for (int i = 1; i <= m_itemNuts->Count(); ++i)
        working->Copy(m_itemNuts->Item(i));
    working->Recalculate(true);
    setFilter(NutrientListGrid::ShowUsed);
}

void NutrientList::raiseHelp()
{
    const int kind = m_parent ? ownerClass() : 0;
    // Recipes and meal plans name their own panel for the help; ingredients, other owners and no
    // owner at all fall to the ingredient panel.
    const QString panelName = kind == kOwnerRecipe     ? QStringLiteral("pnlRecipes")
                              : kind == kOwnerMealPlan ? QStringLiteral("pnlMealPlans")
                                                       : kLibrary;
    emit Help(library().helpFile, kHelpContext, nullptr, panelName);
}

// ---- Owner ------------------------------------------------------------------------------------

int NutrientList::ownerClass() const
{
    // Gives 0 when there is no owner, which matches none of the kOwner values.
    return m_parent ? Vb::CLng(Platform::Component::property(m_parent, "Class")) : 0;
}

TW3Lib::Ingredient* NutrientList::ingredientOwner() const
{
    return qobject_cast<TW3Lib::Ingredient*>(m_parent.data());
}

TW3Lib::Nutrients* NutrientList::ownerNutrients() const
{
    if (!m_parent)
        return nullptr;
    // Read by property name, so owners of different classes can be served. An object of another
    // type turns into null through the cast.
    return qobject_cast<TW3Lib::Nutrients*>(
        Platform::Component::property(m_parent, "Nutrients").value<QObject*>());
}

// ---- State ------------------------------------------------------------------------------------

// Only a change reaches the calling panel: clearing its mark would make it forget values an
// earlier Done wrote into its record, and showing the values is no change of them.
void NutrientList::setChanged(bool changed)
{
    // The panel's own mark follows in both directions; the calling panel hears of true only, and
    // only if it has an IsChanged property.
    m_changed = changed;
    if (changed && !m_showing && m_parentCtl &&
        Platform::Component::hasProperty(m_parentCtl, "IsChanged"))
        Platform::guardCommand(
            "tell the calling panel", "a panel without the mark keeps none",
            [&] { Platform::Component::setProperty(m_parentCtl, "IsChanged", changed); });
}

void NutrientList::setFilter(int filter)
{
    // Set before saveSettings, which stores this field. The menu tick is renewed even when the
    // view is already on show and the method returns early.
    m_grid->filter = filter;
    tickViewEntry(filter);
    if (filter == m_grid->shown)
        return;
    m_grid->shown = filter;
    Platform::guardCommand("save the nutrient list view", "the old view stays stored",
                           [this] { saveSettings(); });
    m_grid->fill();
}

// The view menu ticks the view the view line names.
void NutrientList::tickViewEntry(int filter)
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    const std::pair<int, const char*> entries[] = {
        {NutrientListGrid::ShowUsed, "popNutrients_Used"},
        {NutrientListGrid::ShowCommon, "popNutrients_Common"},
        {NutrientListGrid::ShowAll, "popNutrients_All"}};
    for (const auto& [view, key] : entries) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setChecked(view == filter);
    }
}

void NutrientList::enableItemCommands()
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    // Both tests are needed, because a selected row may be one that stands for no nutrient, such
    // as a group heading.
    const bool onNutrient = m_grid->selectedOrder() > 0 && m_form.grdList->SelectedRow() > 0;
    for (const char* key : {"popNutrientsItem_Edit", "popNutrientsItem_Delete"}) {
        if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
            button->setEnabled(onNutrient);
    }
}

// ---- Done -------------------------------------------------------------------------------------

void NutrientList::Done()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Platform::LifeGuard guard(this);
    if (!guard.yield()) {
        // The override cursor belongs to the whole application, so each way out of this method has
        // to restore it, even when the panel is gone.
        QApplication::restoreOverrideCursor();
        return;
    }
    const bool written =
        Platform::guardCommand("write the nutrient values back",
                               "the panel stays open with its changes", [this] { writeBack(); });
    // Back goes out only after a write that went through, and it may lead to the panel being
    // deleted, which is why the guard is asked again below.
    if (written) {
        m_changed = false;
        emit Back(m_previous);
    }
    if (guard.alive()) {
        releaseSearches();
        m_itemNuts.clear();
        m_nutrientDefs.clear();
    }
    QApplication::restoreOverrideCursor();
}

void NutrientList::writeBack()
{
    // Nothing is written without an owner and its set, or when neither the set nor the panel is
    // marked as changed.
    if (!m_itemNuts || !m_parent || !(m_itemNuts->IsChanged() || m_changed))
        return;
    // An ingredient can also hold a link and a serving. For other owners, StatusCustom stores the
    // grid's values, while the other statuses empty the set and mark its origin as none.
    if (TW3Lib::Ingredient* ingredient = ingredientOwner()) {
        writeIngredientBack(*ingredient);
    } else if (m_linkStatus == StatusCustom) {
        copyGridToNutrients(ownerNutrients());
        Platform::Component::setProperty(m_parent, "NutrientOrigin", TW3Lib::twOriginCustom);
    } else {
        Platform::Component::setProperty(m_parent, "NutrientOrigin", TW3Lib::twOriginNone);
        if (TW3Lib::Nutrients* values = ownerNutrients())
            values->RemoveAll();
    }
    // With a calling panel the change is only marked there and nothing is saved here; without one
    // the owner is saved at once.
    if (m_parentCtl)
        Platform::Component::setProperty(m_parentCtl, "IsChanged", true);
    else
        Platform::guardCommand("save the owner of the nutrient values",
                               "the values stay with the owner unsaved",
                               [this] { Platform::Component::call(m_parent, "Save"); });
}

void NutrientList::writeIngredientBack(TW3Lib::Ingredient& ingredient)
{
    // Halves go to the even side: 2000.5 is stored as 2000 and 2001.5 as 2002.
    ingredient.setDailyValue(static_cast<qint32>(Vb::roundHalfEven(m_tempNuts->DailyValue())));
    QComboBox* units = m_form.cboServingUnit;
    // Index 0 and -1 both count as no unit. Quantity and unit are then cleared together, since a
    // quantity means nothing without its unit.
    if (units->currentIndex() <= 0) {
        ingredient.setServingQuantity(0);
        ingredient.setServingUnit(nullptr);
    } else {
        ingredient.setServingQuantity(Vb::Val(m_form.txtServingQuantity->text()));
        ingredient.setServingUnit(
            qobject_cast<TW3Lib::Conversion*>(library().application()->GetItem(
                static_cast<int>(TW3Lib::twItemType::Conversion), units->currentData().toInt())));
    }
    // Own values and a link exclude each other: custom values clear the nutrient number, and a
    // link stores its key and origin and empties the set. StatusNone leaves number, origin and
    // values alone.
    switch (m_linkStatus) {
    case StatusUnlink:
    case StatusCustom:
        ingredient.setNutrientNo(QString());
        ingredient.setNutrientOrigin(TW3Lib::twOriginCustom);
        copyGridToNutrients(ingredient.Nutrients());
        break;
    case StatusClear:
        ingredient.setNutrientNo(QString());
        ingredient.setNutrientOrigin(TW3Lib::twOriginNone);
        ingredient.Nutrients()->RemoveAll();
        break;
    case StatusUSDA:
        ingredient.setNutrientNo(m_linkKey);
        ingredient.setNutrientOrigin(TW3Lib::twOriginUSDA);
        ingredient.Nutrients()->RemoveAll();
        break;
    case StatusRecipe:
        ingredient.setNutrientNo(m_linkKey);
        ingredient.setNutrientOrigin(TW3Lib::twOriginRecipe);
        ingredient.Nutrients()->RemoveAll();
        break;
    case StatusNone:
        break;
    }
}

void NutrientList::copyGridToNutrients(TW3Lib::Nutrients* target)
{
    if (!target)
        return;
    m_itemNuts = target;
    target->setIsSilent(true);
    vbalGrid* grid = m_form.grdList;
    for (int row = 1; row <= grid->Rows(); ++row) {
        // Each row has its own guard, so one that fails does not cost the rows after it.
        Platform::guardCommand("copy one nutrient row", "the row is passed over", [&] {
            if (grid->RowIsGroup(row))
                return;
            // The row's nutrient id is kept as item data of the Name cell; group rows and ids of 0
            // or less carry no value to store.
            const qint32 id = grid->CellItemData(row, QStringLiteral("Name"));
            if (id <= 0)
                return;
            const double value = Vb::Val(Vb::CStr(grid->CellText(row, QStringLiteral("Value"))));
            // A nutrient the target already holds just gets the new number. One it lacks is first
            // copied from the working set, and then the cell's value is put over the copied one.
            if (TW3Lib::Nutrient* held = target->ItemByNutrient(id)) {
                held->setValue(value);
            } else if (TW3Lib::Nutrient* working = m_tempNuts->ItemByNutrient(id)) {
                if (TW3Lib::Nutrient* copy = target->Copy(working))
                    copy->setValue(value);
            }
        });
    }
    target->setIsSilent(false);
}

void NutrientList::releaseSearches()
{
    // Deletion waits for the event loop, so a search that is still on the call stack can finish.
    // The pointers are cleared right away, so a second call finds nothing to delete.
    if (m_usda)
        m_usda->deleteLater();
    if (m_ingredients)
        m_ingredients->deleteLater();
    m_usda.clear();
    m_ingredients.clear();
    m_linkFood.clear();
}
