// The main window's members that panels, dialogs and the help pane use, and the hosting of
// panels in the content area.
#include "frmMainMenu.h"

#include "Application.h"
#include "Component.h"
#include "Helper.h"
#include "History.h"
#include "KeyedActions.h"
#include "LifeGuard.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Options.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "Swallowed.h"
#include "Toolbar.h"
#include "ToolbarTabs.h"
#include "basMain.h"
#include "basPanels.h"
#include "twEnums.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>

namespace {

// Turns a panel name into a loaded, coloured and visible panel in the content area, and a dialog
// name into a dialog whose answer goes back to the caller. ShowPanel leads the way: it asks the
// current panel for leave, finds or creates the new one, refreshes it and then brings the history,
// buttons and status in line. A panel that cannot be shown leads to a second ShowPanel call for
// the "not found" page. The steps share m_oPanel, the current panel, and m_panelCache, the names
// that may be evicted; makeCurrent has to run before the new panel is refreshed.
constexpr int kEdition = 4;
constexpr int kCommandFailedText = 46621;
constexpr int kNotInstalledText = 46623;
constexpr int kLoadingIcon = 16040;
constexpr int kExclamation = 48;
constexpr int kExclamationPicture = 16018;
// Share of the screen's width that the content area must exceed before a panel is laid out anew.
// On a screen 1920 wide the limit is 1219.2, so an area of 1219 keeps the old layout and one of
// 1220 is laid out.
constexpr double kLayoutThreshold = 0.635;
constexpr int kPaneFavorites = 4;
const QString kIntranetPanel = QStringLiteral("pnlCommon.Intranet");
const QString kNotFoundPage = QStringLiteral("_itemnotfound.htm");

// The "not found" page has a history entry of its own: else it would take over the entry of
// the intranet page before it, and Back could not return to the page the user came from.
bool isNotFoundPage(const Parameters* parameters)
{
    return parameters && parameters->valueOr(QStringLiteral("Link")).toString() == kNotFoundPage;
}

bool isBrowserPanel(const QString& instanceName)
{
    // Takes all that follows the first underscore, so "pnlCommon_Intranet" is tested as "Intranet"
    // whatever library it comes from. A name without an underscore gives an empty text and is no
    // browser.
    const QString typeName = instanceName.section(QLatin1Char('_'), 1);
    return typeName.compare(QLatin1String("Intranet"), Qt::CaseInsensitive) == 0 ||
           typeName.compare(QLatin1String("Internet"), Qt::CaseInsensitive) == 0;
}

// Panels shown without an entry in the back and forward list.
bool keepsOutOfHistory(const QString& instanceName)
{
    return instanceName == QLatin1String("pnlIngredients_NutrientList") ||
           instanceName == QLatin1String("pnlCommon_Links") ||
           instanceName == QLatin1String("pnlCommon_Properties");
}

} // namespace

// ---- Members read by panels ----------------------------------------------------------------

QObject* frmMainMenu::HelpPanel() const
{
    return m_oHelp.data();
}

QObject* frmMainMenu::ActivePanel() const
{
    return m_oPanel.data();
}

QObject* frmMainMenu::ActiveObject() const
{
    // Asked of the panel at each call and not kept here, since the object a panel works on can
    // change while the panel stays up.
    return PanelContract::objectProperty(m_oPanel.data(), QStringLiteral("ActiveObject"));
}

void frmMainMenu::EventRaise(const QString& FormName, QObject* parameters, bool* cancel,
                             const QVariant& RecordMode)
{
    const auto answerRequest = [&] {
        // A request the main window answers itself, or else a dialog by its name.
        if (!Panels::runKeyed(FormName, {{"mnuFile_PrintPreview",
                                          [this] { PrintActivePanel(TW3Lib::twPrintToScreen); }},
                                         {"GoHome", [this] { ShowHomePage(); }}})) {
            // ShowDialog needs a reference, but a panel may pass no cancel pointer. The local copy
            // starts from the panel's value, or false, and is written back when there is a pointer
            // to write to. The two requests answered above leave cancel untouched.
            bool answer = cancel ? *cancel : false;
            // A parameters object of another type becomes null through the cast, and an invalid
            // RecordMode becomes a null pointer, which makes openDialog leave that property unset.
            ShowDialog(FormName, answer, qobject_cast<Parameters*>(parameters),
                       RecordMode.isValid() ? &RecordMode : nullptr);
            if (cancel)
                *cancel = answer;
        }
    };
    Platform::guardCommand("answer a panel's request for a dialog or a print",
                           "the panel stays as it was when its request cannot be met",
                           answerRequest);
}

// ---- Panels and dialogs --------------------------------------------------------------------

QList<Panels::PanelControl*> frmMainMenu::loadedPanels() const
{
    // Direct children only: a panel nested inside another panel belongs to its host and must not
    // be found, evicted or asked for by name here.
    return m_pbxMain->findChildren<Panels::PanelControl*>(QString(), Qt::FindDirectChildrenOnly);
}

Panels::PanelControl* frmMainMenu::loadedPanel(const QString& instanceName) const
{
    // Walks the live child widgets and not m_panelCache, so a name left over in the cache never
    // yields a deleted panel.
    for (Panels::PanelControl* panel : loadedPanels())
        if (panel->objectName().compare(instanceName, Qt::CaseInsensitive) == 0)
            return panel;
    return nullptr;
}

// Gives a new panel the program's server, text and picture files and key. Without a Helper the
// file names are empty texts, and the panel is still bound.
void frmMainMenu::bindToProgram(Panels::PanelBinding& binding)
{
    auto& values = basMain::Globals();
    binding.setServer(values.Application.data());
    binding.setLanguageFile(values.Helper ? values.Helper->DLLName() : QString());
    binding.setResourceFile(values.Helper ? values.Helper->PicDLLName() : QString());
    // Last, so that a widget reading its settings under the key has its files already.
    binding.setAppKey(values.AppKey);
}

// Creates the panel hidden in the content area, binds it and enters its name in the cache. The
// caller gets null when the class cannot be made, is no panel or fails while binding, and nothing
// of the attempt is left behind.
Panels::PanelControl* frmMainMenu::createPanel(const QString& className,
                                               const QString& instanceName)
{
    QWidget* created = PanelContract::createWidget(className);
    auto* panel = qobject_cast<Panels::PanelControl*>(created);
    if (!panel) {
        delete created; // not a panel: the window could not drive it
        return nullptr;
    }
    // From here the content area owns the panel, and loadedPanel can find it by the object name
    // set next.
    panel->setParent(m_pbxMain);
    panel->setObjectName(instanceName);
    panel->hide();
    const bool bound = PanelContract::succeeds(panel, QStringLiteral("CreatePanel"), [panel] {
        panel->setEdition(kEdition);
        bindToProgram(*panel);
        panel->CreatePanel();
    });
    // A half-bound panel would fail on every later show: it goes at once.
    if (!bound) {
        delete panel;
        return nullptr;
    }
    TW3Lib::Options* settings = basMain::ProgramOptions();
    const int cacheSize = settings ? settings->PanelCache() : 9;
    // The size is tested before the new name is added. With the default of 9, the tenth panel
    // finds 9 names and evicts none; the eleventh finds 10, one goes, and the list is back at 10.
    if (m_panelCache.size() > cacheSize)
        evictOldestPanel();
    m_panelCache.append(instanceName);
    return panel;
}

// Says whether a hidden panel may be deleted without loss. A panel whose HasChanged cannot be read
// counts as unchanged. The test against the current panel is left to evictOldestPanel.
bool frmMainMenu::mayEvict(Panels::PanelControl* panel) const
{
    QVariant changed;
    if (PanelContract::tryGet(panel, QStringLiteral("HasChanged"), &changed) && changed.toBool())
        return false; // its unsaved edits wait in the hidden panel
    for (Panels::PanelControl* other : loadedPanels())
        if (other != panel && other->Parent() == panel)
            return false; // another loaded panel still works on it
    return true;
}

// Removes at most one name, searching from the front of the list, where the earliest added names
// stand. The current panel and those that mayEvict refuses are passed over; when that holds for
// the whole list, nothing goes and the cache grows beyond its limit.
void frmMainMenu::evictOldestPanel()
{
    for (int i = 0; i < m_panelCache.size(); ++i) {
        Panels::PanelControl* panel = loadedPanel(m_panelCache.at(i));
        if (panel && (panel == m_oPanel || !mayEvict(panel)))
            continue;
        // A name whose panel is no longer loaded is dropped too, and counts as the one removal of
        // this call.
        m_panelCache.removeAt(i);
        if (panel) {
            // Dispose comes first, while the panel is still whole and a child of the content area;
            // after the delete no call could reach it.
            panel->Dispose();
            delete panel;
        }
        return;
    }
}

Panels::PanelControl* frmMainMenu::focusedPanel() const
{
    // The focus sits on a control inside the panel: walk up to the panel itself.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (widget->parentWidget() == m_pbxMain)
            return qobject_cast<Panels::PanelControl*>(widget);
    // Reached when nothing has the focus or when it lies outside the content area, such as in the
    // help pane or the address box.
    return nullptr;
}

// Chooses the panel that a command acts on. The panel with the focus is tried first, so a text
// field inside it still leads to that panel; a typing box elsewhere or the help pane gives null,
// and any other focus, or none, falls back to the current panel.
Panels::PanelControl* frmMainMenu::commandPanel() const
{
    if (Panels::PanelControl* focused = focusedPanel())
        return focused;
    // A box that takes typing (the address box) keeps its keys to itself.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return nullptr;
    for (QWidget* widget = focus; widget; widget = widget->parentWidget())
        if (widget == m_pbxHelp)
            return nullptr;
    return qobject_cast<Panels::PanelControl*>(m_oPanel.data());
}

// Shows a panel by its name, written with a dot or an underscore. Both forms end the same:
// "pnlCommon_Intranet" gives the class "pnlCommon.Intranet", the instance "pnlCommon_Intranet" and
// the type "Intranet". The method can call itself once more through showNotFoundPage, so what it
// changes for the length of a move is put back at the end.
void frmMainMenu::ShowPanel(const QString& PanelName, Parameters* parameters)
{
    Panels::basPanels::BusyPointer busy;
    SetStatus(basMain::Translate(7524), kLoadingIcon);
    if (!Platform::LifeGuard(this).yield())
        return;

    QString className = PanelName;
    className.replace(QLatin1Char('_'), QLatin1Char('.'));
    QString instanceName = className;
    instanceName.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString typeName = className.section(QLatin1Char('.'), 1);
    // Force brings the full path even for a panel that already has the focus, for callers that
    // need it refreshed. Without parameters it is false.
    const bool force = parameters && parameters->valueOr(QStringLiteral("Force")).toBool();

    // A panel that holds unsaved work is asked first whether it may be left, once for one
    // move (a panel that is not installed shows its page in a second step).
    QWidget* current = m_oPanel.data();
    if (current && current->objectName() != instanceName && current != m_leaving) {
        // QueryLeave runs the panel's own code, which may put a question to the user. The window
        // can be gone when it returns, so no member is touched before the guard has been asked.
        const Platform::LifeGuard guard(this);
        const bool mayLeave = currentPanelMayLeave();
        if (!guard.alive())
            return;
        if (!mayLeave) {
            SetStatus(QString(), -1);
            return;
        }
    }
    const QPointer<QWidget> leavingBefore = m_leaving;
    // Marks the panel as already asked. When the wanted panel cannot be created, m_oPanel is still
    // this one, and the nested call for the "not found" page sees the mark and does not ask again.
    // The earlier value is kept, so that each level restores what it found.
    m_leaving = current;

    const QWidget* focused = focusedPanel();
    // A panel that holds the focus is up already, and refreshing it would be wasted work. Browser
    // panels are left out because one instance shows different pages, depending on its Link
    // parameter.
    const bool alreadyShown = !force && focused && focused->objectName() == instanceName &&
                              !isBrowserPanel(focused->objectName());
    // A second guard, since creating and refreshing a panel runs its code as well; the steps after
    // it all use members of the window.
    const Platform::LifeGuard alive(this);
    if (!alreadyShown && !showInFull(className, instanceName, typeName, parameters))
        showNotFoundPage(className);
    if (!alive.alive())
        return;
    m_leaving = leavingBefore;
    highlightShownPanel();
    updateBackForward();
    prepareFindMenu(); // Ctrl+Q works at once on a list, before any menu was opened
    updateFavoritesCallback();
    SetStatus(QString(), -1);
}

bool frmMainMenu::currentPanelMayLeave()
{
    QWidget* current = m_oPanel.data();
    if (!current)
        return true;
    // Starts as yes, so that a panel which leaves no answer does not hold the user back.
    QVariant mayLeave = true;
    PanelContract::tryCall(current, QStringLiteral("QueryLeave"), {}, &mayLeave);
    return mayLeave.toBool();
}

// Does the whole change to a panel and returns false when it cannot be created or its Refresh
// fails. In the second case the panel is already current and visible, so the caller must still
// bring up another page.
bool frmMainMenu::showInFull(const QString& className, const QString& instanceName,
                             const QString& typeName, Parameters* parameters)
{
    QWidget* previous = m_oPanel.data();
    Panels::PanelControl* panel = loadedPanel(instanceName);
    if (!panel)
        panel = createPanel(className, instanceName);
    if (!panel)
        return false;
    // Before Refresh, so that code which reads ActivePanel or ActiveObject during the refresh
    // meets the new panel and not the one being left.
    makeCurrent(panel);
    // A panel of the same type stays up under the new one.
    if (previous && previous != panel &&
        previous->objectName().section(QLatin1Char('_'), 1) != typeName)
        previous->hide();
    // In a narrow area the panel keeps the geometry it has.
    if (isWideEnough())
        placePanel(panel);
    panel->show();
    panel->raise();
    ApplyPanelColors(panel);
    if (!PanelContract::succeeds(panel, QStringLiteral("Refresh"),
                                 [panel, parameters] { panel->Refresh(parameters); }))
        return false;
    // After Refresh, so a panel that failed to load leaves no entry for Back to return to.
    if (m_history && !keepsOutOfHistory(instanceName)) {
        if (isNotFoundPage(parameters))
            m_history->AddPage(instanceName, parameters);
        else
            m_history->Add(instanceName, parameters);
    }
    // Keeps the dotted class name, while m_currentPanel holds the instance name with the
    // underscore; the two cannot be compared directly.
    m_msPanelName = className;
    return true;
}

// The pointer and the name are set before the events are bound and the change is announced, so
// whoever reacts to the announcement reads the new panel. A null panel empties the name.
void frmMainMenu::makeCurrent(Panels::PanelControl* panel)
{
    m_oPanel = panel;
    m_currentPanel = panel ? panel->objectName() : QString();
    bindPanelEvents(panel);
    announceActivePanel(panel);
}

bool frmMainMenu::isWideEnough() const
{
    const QScreen* display = screen();
    // Without a screen the width counts as 0, and any area wider than nothing passes.
    const int screenWidth = display ? display->geometry().width() : 0;
    return m_pbxMain->width() > kLayoutThreshold * screenWidth;
}

void frmMainMenu::placePanel(QWidget* panel)
{
    // Leaves one column free at the right and the height of the status bar at the bottom: an area
    // of 800 by 600 with a bar 22 high gives 799 by 578. An area smaller than that gives 0, never
    // a negative size.
    panel->setGeometry(0, 0, qMax(0, m_pbxMain->width() - 1),
                       qMax(0, m_pbxMain->height() - m_barStatus->height()));
}

// The main bar takes the panel's colour first, because the status bar and the tabs copy theirs
// from it. Each bar is compared before it is set, so moving between panels of the same colours
// repaints nothing.
void frmMainMenu::ApplyPanelColors(Panels::PanelControl* panel)
{
    const auto barBack = static_cast<quint32>(panel->BarBackColor());
    if (barBack != m_barMain->BackColor()) {
        m_barMain->setRedraw(false);
        m_barMain->setBackColor(barBack);
        m_barMain->setRedraw(true);
    }
    if (m_barStatus->BackColor() != m_barMain->BackColor()) {
        m_barStatus->setRedraw(false);
        m_barStatus->setBackColor(m_barMain->BackColor());
        m_barStatus->setRedraw(true);
    }
    const auto titleFore = static_cast<quint32>(panel->TitleForeColor());
    if (titleFore != m_tlbMain->Tabs().ForeColor() ||
        m_tlbMain->BackColor() != m_barMain->BackColor()) {
        m_tlbMain->setRedraw(false);
        m_tlbMain->setBackColor(m_barMain->BackColor());
        m_tlbMain->Tabs().setForeColor(titleFore);
        m_tlbMain->setRedraw(true);
    }
}

// Keeps the favourites pane pointed at the current panel, and does nothing while the help pane
// shows another pane or has no Pane to read. If the panel is not accepted as callback, null is
// set, so that the pane does not go on calling the panel before it.
void frmMainMenu::updateFavoritesCallback()
{
    QVariant pane;
    if (!PanelContract::tryGet(m_oHelp.data(), QStringLiteral("Pane"), &pane) ||
        pane.toInt() != kPaneFavorites)
        return;
    QObject* favoritesPane =
        PanelContract::objectProperty(m_oHelp.data(), QStringLiteral("Favorites"));
    if (!PanelContract::trySet(favoritesPane, QStringLiteral("Callback"),
                               QVariant::fromValue<QObject*>(m_oPanel.data())))
        PanelContract::trySet(favoritesPane, QStringLiteral("Callback"),
                              QVariant::fromValue<QObject*>(nullptr));
}

void frmMainMenu::Redraw()
{
    for (QWidget* area : {m_pbxMain, m_pbxHelp})
        for (QWidget* child : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (auto* panel = qobject_cast<Panels::PanelControl*>(child);
                panel && child->objectName().startsWith(QLatin1String("pnl")))
                PanelContract::succeeds(panel, QStringLiteral("Redraw"),
                                        [panel] { panel->Redraw(); });
    // The bars take their colours from the panel with the focus; without one the panels are
    // redrawn and the bars stay as they are.
    Panels::PanelControl* panel = focusedPanel();
    if (!panel)
        return;
    TW3Lib::Options* settings = basMain::ProgramOptions();
    // Without settings each bar is given back its present state, so the calls below change nothing
    // in it.
    const bool showToolbar = settings ? settings->ShowToolbar() : m_barMain->isVisible();
    const bool showNavigation = settings ? settings->ShowNavigationbar() : m_tlbMain->isVisible();
    const bool drawBorder =
        settings ? settings->DrawToolbarBorder() : m_barMain->DrawBorderRectangle();
    m_barMain->setRedraw(false);
    m_barMain->setVisible(showToolbar);
    m_barMain->setBackColor(static_cast<quint32>(panel->BarBackColor()));
    m_barMain->setDrawBorderRectangle(drawBorder);
    m_barMain->setRedraw(true);
    if (m_barStatus->BackColor() != m_barMain->BackColor()) {
        m_barStatus->setRedraw(false);
        m_barStatus->setBackColor(m_barMain->BackColor());
        m_barStatus->setRedraw(true);
    }
    m_tlbMain->setRedraw(false);
    m_tlbMain->setVisible(showNavigation);
    m_tlbMain->setBackColor(m_barMain->BackColor());
    m_tlbMain->Tabs().setForeColor(static_cast<quint32>(panel->TitleForeColor()));
    m_tlbMain->setRedraw(true);
}

// Opens the "not found" page through ShowPanel. The test for the intranet panel ends the
// recursion: if that panel failed too, the two methods would call each other without end.
void frmMainMenu::showNotFoundPage(const QString& className)
{
    // When the intranet panel itself cannot be shown, nothing more is tried.
    if (className.compare(kIntranetPanel, Qt::CaseInsensitive) == 0 || !m_moParameters)
        return;
    // The page's "go back" returns to the panel the user came from; the browser's own history
    // would lead to whatever page it showed last, with the bars still on the panel asked for.
    const QWidget* from = m_oPanel.data();
    const QString previous =
        from && !isBrowserPanel(from->objectName()) ? from->objectName() : QString();
    // The caller's parameters can be this same object, as with a print preview. Clearing it is
    // possible here because the first attempt is over and ShowPanel does not read them again.
    m_moParameters->Clear();
    m_moParameters->Add(QStringLiteral("Link"), kNotFoundPage);
    if (!previous.isEmpty())
        m_moParameters->Add(QStringLiteral("Previous"), previous);
    ShowPanel(kIntranetPanel, m_moParameters.get());
}

void frmMainMenu::updateBackForward()
{
    // Positions count from 1. With three entries, position 3 allows Back alone, position 1 Forward
    // alone and position 2 both; without a history both buttons are off.
    const bool back = m_history && m_history->Position() > 1;
    const bool forward = m_history && m_history->Position() < m_history->Count();
    NeobarItem* backItem = m_barMain->Items().Item(QStringLiteral("itmBack"));
    NeobarItem* forwardItem = m_barMain->Items().Item(QStringLiteral("itmForward"));
    if (!backItem || !forwardItem)
        return;
    if (backItem->Enabled() == back && forwardItem->Enabled() == forward)
        return;
    m_barMain->setRedraw(false);
    backItem->setEnabled(back);
    forwardItem->setEnabled(forward);
    m_barMain->setRedraw(true);
}

void frmMainMenu::ShowDialog(const QString& DialogName, bool& cancel, Parameters* parameters,
                             const QVariant* RecordMode)
{
    // The user asked for the dialog: a library that is not installed says so (the dialog may be
    // asked for from another one, so the shown page stays), and a dialog that could not be
    // shown is said, not dropped.
    switch (openDialog(DialogName, cancel, parameters, RecordMode)) {
    case DialogShown::Shown:
        return;
    case DialogShown::NotInstalled:
        basMain::ShowMessage(basMain::Translate(kNotInstalledText),
                             Platform::MessageRequest::Icon::Information);
        return;
    case DialogShown::Failed:
        basMain::ShowMessage(basMain::Translate(kCommandFailedText),
                             Platform::MessageRequest::Icon::Warning);
        return;
    }
}

// Splits a name of exactly three parts: "pnlReports.Dialog.Email" creates "pnlReports.Dialog" and
// asks it to show "Email". Any other form is Failed. The cancel argument is written only when the
// dialog was shown, so a caller's value survives the other outcomes.
frmMainMenu::DialogShown frmMainMenu::openDialog(const QString& DialogName, bool& cancel,
                                                 Parameters* parameters, const QVariant* RecordMode)
{
    const QStringList parts = DialogName.split(QLatin1Char('.'));
    if (parts.size() != 3 || parts.at(1) != QLatin1String("Dialog"))
        return DialogShown::Failed;
    const QString className = parts.at(0) + QStringLiteral(".Dialog");
    if (!Platform::Component::canCreate(className))
        return DialogShown::NotInstalled;
    // The dialog object is owned here and is destroyed on each way out.
    std::unique_ptr<QObject> dialog(Platform::Component::create(className));
    if (!dialog)
        return DialogShown::Failed;
    auto& values = basMain::Globals();
    // The properties go in before Show, which may need them at once. Their results are not looked
    // at, so a dialog without one of them is still shown.
    PanelContract::trySet(dialog.get(), QStringLiteral("Server"),
                          QVariant::fromValue<QObject*>(values.Application.data()));
    if (values.Helper) {
        PanelContract::trySet(dialog.get(), QStringLiteral("LanguageFile"),
                              values.Helper->DLLName());
        PanelContract::trySet(dialog.get(), QStringLiteral("ResourceFile"),
                              values.Helper->PicDLLName());
    }
    // A null pointer leaves the property alone, while a pointer to an empty value sets it to
    // empty; the print events use the second form.
    if (RecordMode)
        PanelContract::trySet(dialog.get(), QStringLiteral("RecordMode"), *RecordMode);
    QVariant answer;
    if (!PanelContract::tryCall(dialog.get(), QStringLiteral("Show"),
                                {parts.at(2), QVariant::fromValue<QObject*>(parameters)}, &answer))
        return DialogShown::Failed;
    cancel = answer.toBool();
    return DialogShown::Shown;
}

// Puts a text and an icon in the status bar; -1 as the picture means no icon. The old image is
// cleared first, so the image count later tells whether a new one was loaded.
void frmMainMenu::SetStatus(const QString& text, int picture)
{
    m_imgStatus16->Clear();
    m_barStatus->setRedraw(false);
    const auto showStatus = [&] {
        if (NeobarItem* status = m_barStatus->Items().Item(QStringLiteral("itmStatus")))
            status->setCaption(text);
        auto* helper = basMain::Globals().Helper.data();
        // Callers may pass the message box value 48 for an exclamation mark; it is turned into the
        // picture's number in the resource file.
        const int id = picture == kExclamation ? kExclamationPicture : picture;
        QVariant icon;
        if (helper && picture != -1)
            icon = helper->LoadPictureFromDLL(id, 1);
        // A picture the resource file lacks leaves the text without an icon.
        if (icon.isValid())
            m_imgStatus16->AddFromHandle(icon, 1, QStringLiteral("status"));
    };
    Platform::guardLoadStep("show the status text and icon",
                            "the status bar keeps its last text or shows it without an icon",
                            showStatus);
    // Outside the guarded step, so the icon index matches the image list and drawing is switched
    // on again even when the text or picture failed.
    if (NeobarItem* iconItem = m_barStatus->Items().Item(QStringLiteral("itmIcon")))
        iconItem->setIconIndex(m_imgStatus16->ImageCount() > 0 ? 0 : -1);
    m_pTmp->clear();
    m_barStatus->setRedraw(true);
}
