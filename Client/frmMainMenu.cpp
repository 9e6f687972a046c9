/*
 * Builds, fills, lays out and closes the program's main window: menu, navigation bar and toolbar
 * on top, and below them a splitter with the content area and the help pane. The constructor only
 * creates and connects the controls; the first show event places the window and runs Form_Load,
 * which fills them in five stretches. Closing asks about unsaved work first, then Form_Unload
 * saves the settings and releases what the window holds. m_loaded and m_unloaded keep both from
 * running twice. Settings, language helper and session come from basMain::Globals, so start-up has
 * to fill those before the window is shown.
 */
#include "frmMainMenu.h"

#include "Application.h"
#include "Cmn.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Component.h"
#include "Database.h"
#include "FlatControl.h"
#include "HelpPanePlaceholder.h"
#include "Helper.h"
#include "History.h"
#include "ItemStyle.h"
#include "LifeGuard.h"
#include "MainMenu.h"
#include "Namespace.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Options.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "PanelMap.h"
#include "Parameters.h"
#include "Splitter.h"
#include "Swallowed.h"
#include "Ticker.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "Variant.h"
#include "basMain.h"
#include "basMenu.h"
#include "basPanels.h"
#include "twEnums.h"
#include "vbalCommandBar.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QSessionManager>
#include <QVBoxLayout>
#include <algorithm>

PANTRIO_COMPONENT("Pantrio.frmMainMenu", frmMainMenu);

namespace {

using TW3Lib::Application;

constexpr quint32 kCurrentUser = kvcmnfnc::Cmn::rrkHKeyCurrentUser;
constexpr quint32 kLocalMachine = kvcmnfnc::Cmn::rrkHKeyLocalMachine;
constexpr int kSchemeToolbar = 0;
// Design heights of the bars, in pixels (315, 795 and 705 twips).
constexpr int kMenuHeight = 21;
// At 15 twips to the pixel, 795 / 15 is 53; the bars above and below are converted the same way.
constexpr int kNavigationBarHeight = 53;
constexpr int kToolbarHeight = 47;
constexpr int kStatusBarHeight = 20;
// The splitter's places are in twips, unlike the pixel constants around them: at 15 twips to the
// pixel 7000 is about 466 pixels.
constexpr qint16 kDesignSplitterLeft = 7000;
constexpr qint16 kDesignSplitterTop = 1110;
// Pixels: the help pane's width beside the content, the narrowest one that still reads, and
// the content area the recipe and ingredient editors are laid out for (their panels are 741
// pixels wide, a pixel narrower than the area).
constexpr int kReadableHelpWidth = 260;
constexpr int kNarrowestReadableHelp = 240;
constexpr int kEditorsContentWidth = 742;
// The address box starts this far right of its caption's item and keeps a readable width,
// growing with the window but never into the items right of it.
constexpr int kAddressOffset = 50;
constexpr int kAddressMinimumWidth = 120;
constexpr int kBarGap = 8;
// The selected tab's and the hot item's pictures reach this far beside their caption.
constexpr int kToolbarEntryMargin = 12;
// The smallest window still shows this much content below its bars.
constexpr int kMinimumContentHeight = 240;

Application* application()
{
    // Globals holds the object in a QPointer, so this is null before start-up sets it and again
    // once the object is destroyed.
    return basMain::Globals().Application.data();
}

QString optionsKey()
{
    return basMain::Globals().AppKey + QStringLiteral("\\Options");
}

QString uiFolder()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    // Callers append file names directly, so the path has to end with a separator. Without
    // settings it is empty.
    return settings ? settings->Path(TW3Lib::twPathUI) : QString();
}

bool isNumberedFolderName(const QString& name)
{
    bool isNumber = false;
    name.toDouble(&isNumber);
    return isNumber;
}

} // namespace

frmMainMenu::frmMainMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMainMenu"));
    // Created before the window loads; nothing here may stop the window from opening.
    m_moParameters = std::make_unique<Parameters>();
    m_moEvents = application();
    connectPrintEvents();
    buildControls();
    bindNavigation();
    installHelpViewer();
    // The connection must be direct: the slot answers through the session manager, which takes a
    // cancel only while the signal is still being delivered. A queued call would come too late.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmMainMenu::commitSessionData,
            Qt::DirectConnection);
}

frmMainMenu::~frmMainMenu()
{
    unbindNavigation();
    // A window destroyed without a close event still has to save and log off; one that was never
    // shown has nothing to unload.
    if (m_loaded && !m_unloaded)
        Form_Unload();
    // Released while the combo box it is attached to still exists, since the child widgets are
    // destroyed only after this body.
    m_flatAddress.reset();
    m_panelCache.clear();
    m_moPlayer = nullptr;
    m_moEvents = nullptr;
    // The children live on until the widget base destroys them, and what they signal then (a
    // box losing the focus commits its text) must not reach this window's handlers.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void frmMainMenu::buildControls()
{
    // Everything created here has a parent inside this window, so Qt deletes it with the window.
    // The content is filled in later by Form_Load.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_imgList16 = new vbalImageList(this);
    m_imgList16->setObjectName(QStringLiteral("imgList16"));
    m_imgList16->setImageWidth(16);
    m_imgList16->setImageHeight(16);
    m_imgList16->setColourDepth(32);
    m_imgMain30 = new vbalImageList(this);
    m_imgMain30Grey = new vbalImageList(this);
    for (vbalImageList* list : {m_imgMain30, m_imgMain30Grey}) {
        list->setImageWidth(32);
        list->setImageHeight(32);
        list->setColourDepth(32);
    }
    m_imgStatus16 = new vbalImageList(this);
    m_imgStatus16->setImageWidth(16);
    m_imgStatus16->setImageHeight(16);
    m_imgStatus16->setColourDepth(32);

    m_mnuMain = new MainMenu(this);
    m_mnuMain->setObjectName(QStringLiteral("mnuMain"));
    m_mnuMain->setMinimumHeight(kMenuHeight);
    layout->addWidget(m_mnuMain);
    connectMenuCommands();

    m_barMain = new Neobar(this);
    m_barMain->setObjectName(QStringLiteral("barMain"));
    m_barMain->setFixedHeight(kNavigationBarHeight);
    m_barMain->setDrawBorderRectangle(false);
    m_barMain->setBackStyle(Neobar::SmoothAll);
    m_barMain->setCenterIcon(false);
    layout->addWidget(m_barMain);
    // The box is a child of the bar but in no layout, so it has no proper place until
    // placeAddressBox gives it one beside its caption.
    m_cboAddress = new QComboBox(m_barMain);
    m_cboAddress->setObjectName(QStringLiteral("cboAddress"));
    m_cboAddress->setEditable(true);
    m_cboAddress->setInsertPolicy(QComboBox::InsertAlphabetically);

    m_tlbMain = new Toolbar(this);
    m_tlbMain->setObjectName(QStringLiteral("tlbMain"));
    m_tlbMain->setFixedHeight(kToolbarHeight);
    m_tlbMain->setBackColor(11913133);
    m_tlbMain->setDefaultForeColor(5932618);
    layout->addWidget(m_tlbMain);

    m_vbuMain = new Splitter(this);
    m_vbuMain->setObjectName(QStringLiteral("vbuMain"));
    m_vbuMain->setSplitterOrientation(Splitter::vbuVertical);
    m_vbuMain->setStyle(Splitter::vbuDoublePane);
    m_vbuMain->setSplitterLeft(kDesignSplitterLeft);
    m_vbuMain->setSplitterTop(kDesignSplitterTop);
    // The stretch factor gives the splitter the height the bars above leave over.
    layout->addWidget(m_vbuMain, 1);
    m_vbuMain->installEventFilter(this);
    // Connected only after the design position was set, so that position is not remembered as one
    // the user chose.
    connect(m_vbuMain, &Splitter::propertyChanged, this, &frmMainMenu::rememberChosenSplit);
    placeContentArea();
}

void frmMainMenu::placeContentArea()
{
    // Neither pane has a layout. Their contents are placed by layoutContentArea, which the event
    // filters installed here call whenever a pane changes size.
    m_pbxMain = new QWidget(m_vbuMain);
    m_pbxMain->setObjectName(QStringLiteral("pbxMain"));
    m_pbxMain->setAutoFillBackground(true);
    m_pbxMain->setBackgroundRole(QPalette::Base);
    m_pbxMain->installEventFilter(this);
    m_pTmp = new QLabel(m_pbxMain);
    m_pTmp->setObjectName(QStringLiteral("pTmp"));
    m_pTmp->hide();
    m_barStatus = new Neobar(m_pbxMain);
    m_barStatus->setObjectName(QStringLiteral("barStatus"));
    m_barStatus->setDrawBorderRectangle(false);
    m_barStatus->resize(m_barStatus->width(), kStatusBarHeight);
    m_barMenu = new vbalCommandBar(m_pbxMain);
    m_barMenu->setObjectName(QStringLiteral("barMenu"));
    m_barMenu->setMainMenu(true);
    m_barMenu->setStyle(2);
    m_barMenu->hide();
    m_linSeparator = new QFrame(m_pbxMain);
    m_linSeparator->setObjectName(QStringLiteral("linSeparator"));
    m_linSeparator->setFrameShape(QFrame::VLine);
    m_linSeparator->setFrameShadow(QFrame::Plain);

    m_pbxHelp = new QWidget(m_vbuMain);
    m_pbxHelp->setObjectName(QStringLiteral("pbxHelp"));
    m_pbxHelp->setAutoFillBackground(true);
    m_pbxHelp->setBackgroundRole(QPalette::Base);
    m_pbxHelp->installEventFilter(this);
}

vbalCommandBar* frmMainMenu::panelMenu() const
{
    return m_barMenu;
}

QList<Ticker*> frmMainMenu::advisorTimers() const
{
    // Holds only the timers that exist at the moment. The window keeps ownership, and Form_Unload
    // destroys them, so the pointers must not be kept beyond that.
    QList<Ticker*> timers;
    for (const auto* timer : {&m_moTimerCoupons, &m_moTimerInventory, &m_moTimerDownload})
        if (*timer)
            timers.append(timer->get());
    return timers;
}

// ---- Load --------------------------------------------------------------------------------

void frmMainMenu::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        // Set before the load starts, so a show event arriving while Form_Load runs does not begin
        // a second load.
        m_loaded = true;
        // Placed before the load lays out its content; the bars it loads set the minimum.
        placeWindow();
        Form_Load();
        setMinimumSize(barsMinimumSize());
    }
    QWidget::showEvent(event);
}

void frmMainMenu::Form_Load()
{
    Panels::basPanels::BusyPointer busy;
    // Stretches one, three and five end the load at their first failure; what was set up
    // stays and the window opens with it.
    if (!loadStretchOne())
        return;
    loadStretchTwo();
    if (!loadStretchThree())
        return;
    loadStretchFour();
    loadStretchFive();
}

bool frmMainMenu::loadStretchOne()
{
    // The order matters. placeAddressBox needs the item that loadNavigationBar reads,
    // fillStatusBar copies the colour set on the navigation bar, and the first panel is shown once
    // history and help pane exist. An exception in one step skips the rest, and Form_Load then
    // stops.
    try {
        if (auto* helper = basMain::Globals().Helper.data())
            helper->TranslateForm(this);
        setWindowTitle(basMain::ProgramTitle());
        LoadWindowSettings();
        decorateAddressBox();
        loadImageStrips();
        loadNavigationBar();
        placeAddressBox();
        loadToolbar();
        fillStatusBar();
        // The task map's icons first: the menu file names its items' icons by their keys.
        PanelMap::LoadPanelMap(m_imgList16);
        loadMainMenu();
        loadVisitedAddresses();
        m_history = std::make_unique<History>();
        if (!createHelpPane())
            return false;
        showFirstPanel();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmMainMenu::decorateAddressBox()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    // The flat look is optional; without it m_flatAddress stays null and the combo box keeps its
    // usual frame.
    if (!settings || !settings->PerformanceFlatCombos())
        return;
    m_flatAddress = std::make_unique<kvcmctl1::FlatControl>();
    m_flatAddress->Attach(m_cboAddress, false, false, QString(), QString());
}

void frmMainMenu::loadImageStrips()
{
    const QString folder = uiFolder();
    m_imgMain30->LoadFromFile(folder + QStringLiteral("mnustd30.dat"));
    m_imgMain30Grey->LoadFromFile(folder + QStringLiteral("mnugry30.dat"));
}

void frmMainMenu::loadNavigationBar()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    // Drawing is off while the bar is emptied and refilled. Without settings it stays empty, and
    // placeAddressBox then finds no address item and ends stretch one.
    m_barMain->setRedraw(false);
    m_barMain->setImageList(QVariant::fromValue<QObject*>(m_imgMain30));
    m_barMain->setImageListDisabled(QVariant::fromValue<QObject*>(m_imgMain30Grey));
    m_barMain->setImageListHot(QVariant::fromValue<QObject*>(m_imgMain30));
    m_barMain->Clear();
    if (settings) {
        m_barMain->ReadXML(uiFolder() + settings->ClientLanguage() + QStringLiteral("/neobar.xml"));
        m_barMain->setBackColor(static_cast<quint32>(settings->ColorSchemeColor(kSchemeToolbar)));
    }
    m_barMain->setRedraw(true);
}

void frmMainMenu::placeAddressBox()
{
    NeobarItem* address = m_barMain->Items().Item(QStringLiteral("itmAddress"));
    // During the load this ends stretch one. On later resizes layoutContentArea looks for the item
    // first, so the call is simply left out.
    if (!address)
        throw std::runtime_error("no address item");
    const int left = address->Left() + kAddressOffset;
    const int top = address->Top() - 2;
    // With the item at 200 the box starts at 250, and with right-hand items from 700 on the room
    // is 700 - 8 - 250 = 442. A window of 1200 pixels gives a box of 400, one of 1500 gives 442
    // instead of 500. Below 120 the minimum width wins over the room.
    const int room = rightAlignedItemsLeft() - kBarGap - left;
    m_cboAddress->setGeometry(left, qMax(0, top),
                              qMax(kAddressMinimumWidth, qMin(width() / 3, room)), 22);
}

int frmMainMenu::rightAlignedItemsLeft() const
{
    // Starts at the bar's full width, which is the answer when nothing is aligned to the right.
    // Separators do not limit the address box.
    int left = m_barMain->width();
    for (NeobarItem* item : m_barMain->Items())
        if (item->alignStyle() == itmRight && item->itemStyle() != itmSeparator)
            left = qMin(left, m_barMain->itemArea(*item).left());
    return left;
}

QSize frmMainMenu::barsMinimumSize() const
{
    // Measures the loaded items, so it is called after Form_Load. The width is that of the most
    // demanding bar. With a menu 21 pixels high the height is 21 + 53 + 47 + 240 = 361.
    const int width = std::max(
        {m_mnuMain->sizeHint().width(), navigationBarMinimumWidth(), toolbarMinimumWidth()});
    const int bars = qMax(kMenuHeight, m_mnuMain->sizeHint().height()) + m_barMain->height() +
                     m_tlbMain->height();
    return QSize(width, bars + kMinimumContentHeight);
}

int frmMainMenu::navigationBarMinimumWidth() const
{
    // The items on the left (the address box among them) and those counted from the right
    // edge must not meet.
    int leftEnd = 0;
    // Right-aligned items are measured from the right edge, which makes their share independent of
    // the present width: in a bar of 1000 pixels an item starting at 900 needs 100. QRect::right()
    // is the last pixel inside, hence the + 1 for the items on the left.
    int rightRoom = 0;
    for (NeobarItem* item : m_barMain->Items()) {
        const QRect area = m_barMain->itemArea(*item);
        if (item->alignStyle() == itmRight && item->itemStyle() != itmSeparator)
            rightRoom = qMax(rightRoom, m_barMain->width() - area.left());
        else
            leftEnd = qMax(leftEnd, area.right() + 1);
    }
    // Room for the address box is counted at its minimum width, not at its present one, or a wide
    // window could never be made narrow again.
    if (NeobarItem* address = m_barMain->Items().Item(QStringLiteral("itmAddress")))
        leftEnd = qMax(leftEnd, address->Left() + kAddressOffset + kAddressMinimumWidth);
    return leftEnd + kBarGap + rightRoom;
}

int frmMainMenu::toolbarMinimumWidth() const
{
    if (!m_tlbMain->hasTabs())
        return 0;
    int right = 0;
    // The items of all tabs are measured, not just the selected tab's, so choosing another tab
    // never needs a wider window. Without tabs the toolbar sets no limit.
    for (ToolbarTab* tab : m_tlbMain->Tabs()) {
        right = qMax(right, tab->bounds().right() + 1 + kToolbarEntryMargin);
        for (ToolbarItem* item : tab->Items())
            right = qMax(right, item->bounds().right() + 1 + kToolbarEntryMargin);
    }
    return right;
}

void frmMainMenu::loadToolbar()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    m_tlbMain->setRedraw(false);
    m_tlbMain->Clear();
    if (settings)
        m_tlbMain->ReadXML(uiFolder() + settings->ClientLanguage() +
                           QStringLiteral("/toolbar_pt.xml"));
    m_tlbMain->setRedraw(true);
}

void frmMainMenu::fillStatusBar()
{
    // Without an open database the box name stays empty (a file that failed to open is not
    // named as if it were open); the window still opens whole.
    QString boxName;
    try {
        auto* cmn = basMain::Globals().Cmn.data();
        Application* app = application();
        KvADO::Database* database = app && app->Session() ? app->Session()->Database() : nullptr;
        // A ServerState of 0 is taken as no open database.
        if (cmn && database && database->ServerState() != 0)
            boxName = cmn->StripPath(database->ServerDB());
    } catch (const std::exception&) {
        boxName.clear();
    }
    m_barStatus->setRedraw(false);
    m_barStatus->Clear();
    m_barStatus->setImageList(QVariant::fromValue<QObject*>(m_imgStatus16));
    m_barStatus->setBackColor(m_barMain->BackColor());
    NeobarItems& items = m_barStatus->Items();
    items.Add(QStringLiteral("Offline"), 20)->setHitStyle(itmNone);
    items.Add(QString(), 80)->setItemStyle(itmSeparator);
    items.Add(boxName, 100, -1, QStringLiteral("itmBox"))->setHitStyle(itmNone);
    items.Add(QString(), 230)->setItemStyle(itmSeparator);
    items.Add(QString(), 225, -1, QStringLiteral("itmIcon"));
    items.Add(QString(), 260, -1, QStringLiteral("itmStatus"))->setHitStyle(itmNone);
    m_barStatus->setRedraw(true);
}

void frmMainMenu::loadMainMenu()
{
    const basMain::ProgramValues& globals = basMain::Globals();
    Panels::basMenu::LoadMenuFile(
        {globals.Application.data(), basMain::ProductName(), globals.Helper.data()},
        QStringLiteral("frmMainMenu"), m_mnuMain, m_imgList16, false);
    m_mnuMain->setMainMenu(true);
    // The bar is chosen by its key, so the order of the bars in the menu file does not decide
    // which one is shown.
    if (CommandBar* bar = m_mnuMain->CommandBars()->Item(QStringLiteral("mnuMain")))
        m_mnuMain->setToolbar(bar);
    m_mnuMain->setStyle(2);
}

void frmMainMenu::loadVisitedAddresses()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!settings)
        return;
    // The setting is one text with "|" between the addresses: "b||A" drops the blank part and is
    // listed as "A", "b".
    const QStringList parts = settings->VisitedURLs().split(QLatin1Char('|'));
    QStringList addresses;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            addresses.append(part);
    addresses.sort(Qt::CaseInsensitive);
    m_cboAddress->addItems(addresses);
    // Filling an empty combo box selects its first entry; -1 undoes that and leaves the edit field
    // blank.
    m_cboAddress->setCurrentIndex(-1);
}

bool frmMainMenu::createHelpPane()
{
    QWidget* pane = PanelContract::createWidget(QStringLiteral("pnlCommon.HelpView"));
    // Until the help pane's library is installed a plain pane stands in, so the window
    // opens whole.
    if (!pane)
        pane = new HelpPanePlaceholder();
    pane->setParent(m_pbxHelp);
    // disposePanels finds its panels by the prefix "pnl", so the help pane needs such a name to be
    // closed with the others.
    pane->setObjectName(QStringLiteral("pnlHelp"));
    m_oHelp = pane;
    bindHelpEvents(pane);
    // Only a pane that implements PanelBinding is connected to the program; another is placed and
    // shown without it.
    if (auto* binding = qobject_cast<Panels::PanelBinding*>(pane))
        PanelContract::succeeds(pane, QStringLiteral("Server"),
                                [binding] { bindToProgram(*binding); });
    pane->setGeometry(0, 0, m_pbxHelp->width(), m_pbxHelp->height());
    pane->show();
    return true;
}

void frmMainMenu::showFirstPanel()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    const QString lastPanel = settings ? settings->LastPanel() : QString();
    // The setting holds the panel's object name with an underscore, while ShowPanel is given a
    // dot: "pnlRecipes_RecipeList" becomes "pnlRecipes.RecipeList". An empty setting, or the first
    // start, leads to the home page.
    if (!lastPanel.trimmed().isEmpty() && !m_firstStart)
        ShowPanel(QString(lastPanel).replace(QLatin1Char('_'), QLatin1Char('.')));
    else
        ShowHomePage();
}

void frmMainMenu::setMenuButton(const QString& key,
                                const std::function<void(CommandBarButton*)>& change)
{
    // A null button is passed over, so callers need not check whether the menu file defines the
    // command.
    if (CommandBarButton* button = m_mnuMain->Buttons()->Item(key))
        change(button);
}

void frmMainMenu::loadStretchTwo()
{
    // A missing learning module hides its command, whereas a missing advisors module only greys
    // its command out.
    const bool learning = basMain::Globals().HasLearningModule;
    setMenuButton(QStringLiteral("mnuTools_Learning"),
                  [learning](CommandBarButton* button) { button->setVisible(learning); });
    setMenuButton(QStringLiteral("mnuHelp_Updates"),
                  [](CommandBarButton* button) { button->setVisible(true); });
    Application* app = application();
    if (app && !app->HasModule(TW3Lib::twModuleAdvisors))
        setMenuButton(QStringLiteral("mnuTools_Advisors"),
                      [](CommandBarButton* button) { button->setEnabled(false); });
}

bool frmMainMenu::loadStretchThree()
{
    // The first exception leaves the remaining kinds unfilled. It also keeps stretches four and
    // five from running, so the advisor timers are then not started.
    try {
        LoadVideoMenu();
        for (int kind :
             {TW3Lib::twRecipe, TW3Lib::twBarMenu, TW3Lib::twShoppingList, TW3Lib::twSupplier,
              TW3Lib::twMealPlan, TW3Lib::twCookbook, TW3Lib::twWine, TW3Lib::twOutlet})
            GetTop10Items(kind);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmMainMenu::loadStretchFour()
{
    probeOptionalLibraries();
    removeEmptyNumberedPanelFolders();
}

void frmMainMenu::probeOptionalLibraries()
{
    // The glossary can be reached from the menu and from the toolbar, so both entries are
    // disabled. Tab and item are tested because the toolbar's content comes from a file that may
    // lack them.
    if (!Platform::Component::canCreate(QStringLiteral("pnlGlossary.Dialog"))) {
        setMenuButton(QStringLiteral("mnuView_Glossary"),
                      [](CommandBarButton* button) { button->setEnabled(false); });
        if (ToolbarTab* tab = m_tlbMain->Tabs().Item(QStringLiteral("tabRecipes")))
            if (ToolbarItem* item = tab->Items().Item(QStringLiteral("pnlGlossary.GlossaryList")))
                item->setEnabled(false);
    }
    if (!Platform::Component::canCreate(QStringLiteral("pnlReports.Dialog")))
        setMenuButton(QStringLiteral("mnuView_Reports"),
                      [](CommandBarButton* button) { button->setEnabled(false); });
}

void frmMainMenu::removeEmptyNumberedPanelFolders()
{
    const QDir panels(basMain::ProgramFolder() + QStringLiteral("/Panels"));
    for (const QString& name : panels.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (isNumberedFolderName(name))
            panels.rmdir(name); // only an empty folder goes
    }
}

void frmMainMenu::loadStretchFive()
{
    // The guard gets a description of the step and of what its failure means, so advisors that
    // cannot start need no handling in Form_Load.
    Platform::guardLoadStep("start the advisor timers",
                            "the main window works without its advisors",
                            [this] { startAdvisorTimers(); });
}

// ---- Unload --------------------------------------------------------------------------------

void frmMainMenu::closeEvent(QCloseEvent* event)
{
    // A window already unloaded asks nothing again.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Asking the user can run a nested event loop in which this window may be destroyed. After
    // that no member may be touched, and the event is left as it is.
    const Platform::LifeGuard guard(this);
    const bool mayClose = Form_QueryUnload();
    if (!guard.alive())
        return;
    if (!mayClose) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// Unsaved work is offered for saving first, and Cancel keeps the program running; the backup
// offer never keeps it open.
bool frmMainMenu::Form_QueryUnload()
{
    const Platform::LifeGuard guard(this);
    // The panel is asked first, and the guard is read only after the answer. When the window is
    // gone the result is false, so no caller goes on to unload it.
    if (!currentPanelMayLeave() || !guard.alive())
        return false;
    Platform::guardCommand("offer a backup before closing",
                           "a backup that cannot be offered does not keep the program open",
                           [this] { PromptBackup(); });
    return guard.alive();
}

// The question is asked only while the session lets the program interact with the user, and
// nothing is saved without asking.
bool frmMainMenu::sessionMayEnd(bool mayAsk)
{
    // With no permission to ask, or nothing left to ask about, the session's end is not held up.
    if (!mayAsk || m_unloaded)
        return true;
    return currentPanelMayLeave();
}

void frmMainMenu::commitSessionData(QSessionManager& manager)
{
    const Platform::LifeGuard guard(this);
    const bool mayEnd = sessionMayEnd(manager.allowsInteraction());
    // allowsInteraction() may have obtained the right to talk to the user, and release() gives it
    // back so that other programs can have their turn. It does not depend on this window, so it
    // comes before the guard is read.
    manager.release();
    if (guard.alive() && !mayEnd)
        manager.cancel();
}

void frmMainMenu::Form_Unload()
{
    // Set before the first step, so a close event, a session's end or the destructor does not
    // start the unload again.
    m_unloaded = true;
    // Every step goes on when the one before it failed.
    auto step = [](const char* what, const auto& action) {
        Platform::guardCommand(what, "closing goes on when one of its clean-up steps fails",
                               action);
    };
    // The panel is remembered while the panels still exist.
    step("remember the last panel", [this] { rememberLastPanel(); });
    step("close the panels", [this] { disposePanels(); });
    step("remove the temporary files", [this] { removeTemporaryFiles(); });
    step("save the window settings", [this] { SaveWindowSettings(); });
    m_history.reset();
    // The panels that showed them are gone.
    for (const QList<QPointer<QObject>>& records : std::as_const(m_readRecords))
        for (const QPointer<QObject>& record : records)
            delete record.data();
    // A record destroyed earlier had already turned its QPointer null, and deleting null does
    // nothing, so none is deleted twice.
    m_readRecords.clear();
    m_callback = nullptr;
    m_moParameters.reset();
    basMain::Globals().TaskMap.reset();
    // Logging off waits until the panels and the records they showed are gone.
    step("log off", [] {
        if (auto* session = basMain::Globals().Namespace.data())
            session->Logoff();
    });
    m_moTimerCoupons.reset();
    m_moTimerInventory.reset();
    m_moTimerDownload.reset();
}

void frmMainMenu::rememberLastPanel()
{
    TW3Lib::Options* settings = basMain::ProgramOptions();
    if (!settings || m_currentPanel.isEmpty())
        return;
    // Only list panels are reopened at the next start. The last four letters are compared in lower
    // case, so "pnlRecipes_RecipeList" is kept; an editor, or the nutrient list, stores an empty
    // text and leads to the home page. With no current panel the earlier setting stays.
    const bool isList = m_currentPanel.right(4).toLower() == QLatin1String("list") &&
                        m_currentPanel != QLatin1String("pnlIngredients_NutrientList");
    settings->setLastPanel(isList ? m_currentPanel : QString());
}

void frmMainMenu::disposePanels()
{
    // The panels are collected before the first is deleted, because deleting changes the child
    // lists. Only direct children named "pnl..." are taken, so the status bar and the separator
    // stay.
    QList<QWidget*> panels;
    for (QWidget* area : {m_pbxMain, m_pbxHelp})
        for (QWidget* child : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->objectName().startsWith(QLatin1String("pnl")))
                panels.append(child);
    // Runs backwards, so the help pane goes before the content panels and a later panel before an
    // earlier one. Dispose() has to run while the panel still exists.
    for (auto it = panels.crbegin(); it != panels.crend(); ++it) {
        if (auto* panel = qobject_cast<Panels::PanelControl*>(*it))
            panel->Dispose();
        delete *it;
    }
    m_oPanel = nullptr;
    m_oHelp = nullptr;
}

void frmMainMenu::removeTemporaryFiles()
{
    auto& values = basMain::Globals();
    if (!values.Cmn)
        return;
    // Another running instance may still use its own temporary files in the same folder.
    const QString allowed =
        values.Cmn
            ->GetRegKeyValue(kLocalMachine, optionsKey(), QStringLiteral("MultipleInstances"),
                             QStringLiteral("0"))
            .toString();
    // A missing registry value reads as "0", so the files are removed unless several instances are
    // expressly allowed.
    if (Vb::Val(allowed) != 0)
        return;
    QDir folder(values.Cmn->GetTempDir());
    for (const QString& name :
         folder.entryList({QStringLiteral("_kvtmp*.*")}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

// ---- Activate and resize -------------------------------------------------------------------

void frmMainMenu::changeEvent(QEvent* event)
{
    // Qt stacks override cursors, and a single restore would only uncover the one below. The loop
    // empties the stack, so no busy pointer is left once the window is active again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    QWidget::changeEvent(event);
}

void frmMainMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!isMinimized())
        layoutContentArea();
}

void frmMainMenu::layoutContentArea()
{
    // Resize events also arrive before the navigation bar is loaded. Testing for the item keeps
    // placeAddressBox from throwing then.
    if (m_cboAddress && m_barMain->Items().Item(QStringLiteral("itmAddress"))) {
        Platform::guardLoadStep("place the address box",
                                "the address box keeps its last place until the next resize",
                                [this] { placeAddressBox(); });
    }
    if (m_oHelp)
        m_oHelp->setGeometry(0, 0, m_pbxHelp->width(), m_pbxHelp->height());
    // A content area narrower than the threshold keeps its layout until it is wide again.
    if (!isWideEnough())
        return;
    const int w = m_pbxMain->width();
    const int h = m_pbxMain->height();
    // One pixel column on the right is kept for the separator. In an area of 800 by 600 the status
    // bar is 799 by 20 at y 580, the panel is 799 by 580, and the separator stands at x 799. qMax
    // keeps the sizes from going negative.
    m_barStatus->setGeometry(0, h - m_barStatus->height(), qMax(0, w - 1), m_barStatus->height());
    if (QWidget* panel = m_oPanel.data()) {
        // Browser panels repaint themselves as they go; the others repaint once.
        const bool browser = panel->objectName().endsWith(QLatin1String("_Intranet")) ||
                             panel->objectName().endsWith(QLatin1String("_Internet"));
        if (!browser)
            m_pbxMain->setUpdatesEnabled(false);
        panel->resize(qMax(0, w - 1), qMax(0, h - m_barStatus->height()));
        if (!browser)
            m_pbxMain->setUpdatesEnabled(true);
    }
    m_linSeparator->setGeometry(w - 1, 0, 1, h);
    // Raised each time, because a panel created after the separator would lie above it.
    m_linSeparator->raise();
}

// The splitter keeps the place the user chose, in twips from the left; a window narrower than
// the one it was chosen in would squeeze the help pane to a strip. The content area keeps the
// width the editors are laid out for, and the help pane gets a readable width from what is
// left: the bar shows that far left of the chosen place, and back there in a wider window.
// Where no readable width is left, the bar stays where the user put it.
void frmMainMenu::keepHelpPaneReadable()
{
    if (!m_vbuMain || m_vbuMain->Style() != Splitter::vbuDoublePane || isMinimized())
        return;
    const double twips = m_vbuMain->twipsPerPixelX();
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(twips > 0))
        return;
    // A negative m_chosenSplit means no choice is remembered, and the present place stands in for
    // it.
    const int chosen = m_chosenSplit >= 0 ? m_chosenSplit : m_vbuMain->SplitterLeft();
    int shown = chosen;
    const int width = m_vbuMain->width();
    if (width - kEditorsContentWidth >= kNarrowestReadableHelp) {
        // With a width of 1000 the rest is 258, enough for help, and fitting is max(742, 740) =
        // 742. At 15 twips to the pixel that is 11130, so a chosen 12000 is shown at 11130 while
        // 7000 stays. At 981 only 239 remain and the chosen place is used.
        const int fitting = qMax(kEditorsContentWidth, width - kReadableHelpWidth);
        shown = qMin(chosen, qRound(fitting * twips));
    }
    if (shown == m_vbuMain->SplitterLeft())
        return;
    // While the flag is set, rememberChosenSplit ignores the change signal. Otherwise the fitted
    // place would replace the user's choice, and the bar would not return to it in a wider window.
    m_fittingSplit = true;
    // The splitter takes 16 bits, so the place is held at 32767, which is about 2184 pixels at 15
    // twips each. Without the bound the cast could turn a larger value negative.
    m_vbuMain->setSplitterLeft(static_cast<qint16>(qBound(0, shown, 32767)));
    m_fittingSplit = false;
}

void frmMainMenu::rememberChosenSplit(const QString& property)
{
    // A change of SplitterLeft made outside keepHelpPaneReadable counts as a choice, whether the
    // user dragged the bar or code set it.
    if (!m_fittingSplit && property == QLatin1String("SplitterLeft"))
        m_chosenSplit = m_vbuMain->SplitterLeft();
}

bool frmMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Dragging the splitter resizes the panes but not the window, so resizeEvent alone would miss
    // it. The event is only observed here and goes on to the base class.
    if ((watched == m_pbxMain || watched == m_pbxHelp) && event->type() == QEvent::Resize)
        layoutContentArea();
    if (watched == m_vbuMain && event->type() == QEvent::Resize)
        keepHelpPaneReadable();
    return QWidget::eventFilter(watched, event);
}
