#pragma once

#include "PanelHost.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class CommandBar;
class CommandBarButton;
namespace kvcmctl1 {
class FlatControl;
}
class History;
class HistoryBag;
class MainMenu;
class Neobar;
class NeobarItem;
class PanelEvent;
namespace Panels {
class PanelBinding;
class PanelControl;
} // namespace Panels
class Parameters;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QSessionManager;
class Splitter;
class Ticker;
class Toolbar;
class ToolbarItem;
namespace TW3Lib {
class Results;
}
class vbalCommandBar;
class vbalImageList;

// The main window: menu bar, navigation bar with the address box, tabbed toolbar and, below
// them, the splitter between the content area (where panels are shown) and the help pane.
// Panels, dialogs and the help pane reach it through window() and the members below, by name.
class frmMainMenu : public QWidget, public Panels::PanelHost
{
    Q_OBJECT
    Q_PROPERTY(QObject* HelpPanel READ HelpPanel)
    Q_PROPERTY(QObject* ActivePanel READ ActivePanel)
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)
    Q_PROPERTY(QObject* Callback READ Callback WRITE setCallback)

public:
    explicit frmMainMenu(QWidget* parent = nullptr);
    ~frmMainMenu() override;

    // The help pane, the shown panel and what that panel has selected; null when none.
    QObject* HelpPanel() const;
    QObject* ActivePanel() const;
    QObject* ActiveObject() const;
    QObject* Callback() const { return m_callback; }
    void setCallback(QObject* callback) { m_callback = callback; }

    // "mnuFile_PrintPreview" previews the shown panel, "GoHome" shows the home page, any other
    // name is a full dialog name ("library.Dialog.Form"), which gets `parameters` to read and
    // fill; `cancel` changes only when the dialog answered.
    Q_INVOKABLE void EventRaise(const QString& FormName, QObject* parameters = nullptr,
                                bool* cancel = nullptr, const QVariant& RecordMode = QVariant());
    // Runs the command of a main menu button by its key, enabled or not; an unknown key does
    // nothing at all.
    Q_INVOKABLE void MenuClick(const QString& ItemName);
    // Rebuilds the favourites submenu of one kind of record from the stored favourites.
    Q_INVOKABLE void GetTop10Items(int ItemType);

    // Shows a panel by "library.Class" or "library_Class" in the content area.
    void ShowPanel(const QString& PanelName, Parameters* parameters = nullptr);
    // Opens "library.Dialog.Form"; `cancel` keeps its value when the dialog cannot be shown.
    // Without `RecordMode` the dialog's own record mode stays; a given one is set, even Empty.
    void ShowDialog(const QString& DialogName, bool& cancel, Parameters* parameters,
                    const QVariant* RecordMode = nullptr);
    // The same for a dialog the program opens of itself (a reminder, an advisor): one that
    // cannot be shown is traced, not said.
    enum class DialogShown { Shown, NotInstalled, Failed };
    DialogShown openDialog(const QString& DialogName, bool& cancel, Parameters* parameters,
                           const QVariant* RecordMode = nullptr);
    void ShowHomePage();
    void SetStatus(const QString& text, int picture);
    // Re-applies the look of every loaded panel and of the bars after the settings changed.
    Q_INVOKABLE void Redraw();
    // Hides the help pane, or shows it again at the width it had.
    Q_INVOKABLE void ToggleHelpPane();

    // The handlers of every event of the shown panel and of the help pane.
    void PanelEventDispatch(const PanelEvent& event);
    void HelpEventDispatch(const PanelEvent& event);

    // What the window placed, for the window's own parts and its tests.
    MainMenu* mainMenu() const { return m_mnuMain; }
    Neobar* navigationBar() const { return m_barMain; }
    Neobar* statusBar() const { return m_barStatus; }
    Toolbar* toolbar() const { return m_tlbMain; }
    Splitter* splitter() const { return m_vbuMain; }
    QComboBox* addressBox() const { return m_cboAddress; }
    QWidget* contentArea() const { return m_pbxMain; }
    QWidget* helpArea() const { return m_pbxHelp; }
    vbalCommandBar* panelMenu() const override;
    vbalImageList* panelIcons() const override { return m_imgList16; }
    vbalImageList* imageList16() const { return m_imgList16; }
    vbalImageList* images30() const { return m_imgMain30; }
    kvcmctl1::FlatControl* addressDecoration() const { return m_flatAddress.get(); }
    History* history() const { return m_history.get(); }
    QString currentPanel() const { return m_currentPanel; }
    // The class name of the panel last shown in full, and the loaded panels, oldest first.
    QString panelName() const { return m_msPanelName; }
    QStringList panelCache() const { return m_panelCache; }
    vbalImageList* statusImages() const { return m_imgStatus16; }
    bool isFirstStart() const { return m_firstStart; }
    QList<Ticker*> advisorTimers() const;

    // The content list, and the program's web site in the web browser panel.
    void ShowContentList();
    void ShowWebSite();
    // Opens the address box's text in the web browser panel; a new address is remembered.
    void OpenAddress();
    // The window's own navigation parameters, as the last navigation it started left them.
    Parameters* navigationParameters() const { return m_moParameters.get(); }

    // The desktop session is ending. Allowed to ask, the shown panel's unsaved work is offered
    // for saving first; false when the user chose to stay, which cancels the session's end.
    bool sessionMayEnd(bool mayAsk);

    // The tutorial clip player while it runs, and whether a reminder dialog is open.
    QObject* clipPlayer() const { return m_moPlayer.data(); }
    bool isShowingReminder() const { return m_reminderBusy; }

    // Prints the shown panel (or the report it previews) to the screen, printer, file...
    void PrintActivePanel(int target);
    void PageSetup();
    // The backup and restore wizard, opened on `action`; the import and export wizards.
    void RunBackupWizard(int action);
    void RunImportWizard();
    void RunExportWizard();
    // The database file commands: create, open, and save a copy of the open database.
    void NewDatabase();
    void OpenDatabaseFile();
    void SaveDatabaseCopy();
    // Offers the backup wizard when a backup reminder is due.
    void PromptBackup();
    // The backup destination whose reminder is due by the backup settings, or -1.
    static int dueBackupDestination();

    // The ticks of the three advisor timers. Each checks what its advisor watches and may open
    // the advisor dialog; an advisor that is done stops and releases its timer. A tick while
    // the same advisor's dialog is still open is skipped.
    Q_INVOKABLE void moTimerCoupons_ThatTime();
    Q_INVOKABLE void moTimerInventory_ThatTime();
    Q_INVOKABLE void moTimerDownload_ThatTime();

Q_SIGNALS:
    // A menu command ran: the key of its button (for the commands still to come and tests).
    void MenuCommand(const QString& key);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeNavigationBar(QWidget* top);
    void placeContentArea();
    void Form_Load();
    bool loadStretchOne();
    void loadStretchTwo();
    bool loadStretchThree();
    void loadStretchFour();
    void loadStretchFive();
    bool Form_QueryUnload();
    // Asks the shown panel whether it may be left, its unsaved work saved or dropped; false
    // keeps it. The question serves events: callers check that the window still lives.
    bool currentPanelMayLeave();
    void commitSessionData(QSessionManager& manager);
    void Form_Unload();

    void decorateAddressBox();
    void loadImageStrips();
    void loadNavigationBar();
    void placeAddressBox();
    // Where the first item counted from the navigation bar's right edge starts.
    int rightAlignedItemsLeft() const;
    // The smallest window in which every bar shows all of its items readably.
    QSize barsMinimumSize() const;
    int navigationBarMinimumWidth() const;
    int toolbarMinimumWidth() const;
    void loadToolbar();
    void fillStatusBar();
    void loadMainMenu();
    void loadVisitedAddresses();
    bool createHelpPane();
    void showFirstPanel();
    void setMenuButton(const QString& key, const std::function<void(CommandBarButton*)>& change);
    void probeOptionalLibraries();
    void removeEmptyNumberedPanelFolders();
    void startAdvisorTimers();
    void LoadVideoMenu();
    void rememberLastPanel();
    void disposePanels();
    void removeTemporaryFiles();
    void layoutContentArea();
    void keepHelpPaneReadable();
    // A place the user gave the splitter (not one it shows only to fit the window).
    void rememberChosenSplit(const QString& property);

    void runMenuCommand(CommandBarButton* button);
    bool runPanelCommand(const QString& key);
    bool runDialogCommand(const QString& key);
    void showNotFoundPage(const QString& className);
    // Hands a panel or the help pane what the program gives every one of them.
    static void bindToProgram(Panels::PanelBinding& binding);
    Panels::PanelControl* loadedPanel(const QString& instanceName) const;
    QList<Panels::PanelControl*> loadedPanels() const;
    Panels::PanelControl* createPanel(const QString& className, const QString& instanceName);
    bool mayEvict(Panels::PanelControl* panel) const;
    void evictOldestPanel();
    Panels::PanelControl* focusedPanel() const;
    // The panel a window-wide command (Quick Find) acts on: the focused one, else the shown
    // one while the focus is on none of the window's text boxes nor in the help pane.
    Panels::PanelControl* commandPanel() const;
    void updateBackForward();
    bool isWideEnough() const;
    void placePanel(QWidget* panel);
    void makeCurrent(Panels::PanelControl* panel);
    bool showInFull(const QString& className, const QString& instanceName, const QString& typeName,
                    Parameters* parameters);
    void bindPanelEvents(QWidget* panel);
    void bindHelpEvents(QWidget* pane);
    void ApplyPanelColors(Panels::PanelControl* panel);
    void updateFavoritesCallback();
    QString taskTarget(const QString& typeName, const QString& name) const;
    void dispatchPanelEvent(const PanelEvent& event);
    void disableStop();
    void showHelpView(const PanelEvent& event);
    void goToPreviousStep(Parameters* parameters);
    void backToPanel(const QString& previous);
    void selectNavigationItem(const QString& key);
    void showDialogFor(const QString& typeName, const PanelEvent& event);
    bool pasteIntoActiveControl(const QVariant& data);
    void resizeHiddenPanels();

    void bindNavigation();
    // Takes the hooks on the address box away: the box outlives the window's own part while
    // the window is destroyed, and its events must not reach the window's handlers then.
    void unbindNavigation();
    void barMainItemClick(NeobarItem* item);
    void browserAction(QWidget* browser, const QString& key);
    void historyAction(const QString& key);
    // Shows an entry of the back and forward list, with its records read anew.
    void showHistoryEntry(const QString& name, const HistoryBag* stored);
    void keepReadRecords(const QString& name, QList<QPointer<QObject>> records);
    void noteRecordInfo(int info);
    void addressTextEdited();
    bool addressKeyPress(QKeyEvent* event);
    void addressActivated();
    void enableGoItem();
    void completeAddress();
    void addAddressSorted(const QString& address);
    bool showRecipesNamed(const QString& words);
    QObject* activeControl() const;
    void barMenuButtonClick(CommandBarButton* button);
    void tlbMainItemClick(ToolbarItem* item);
    // A left click on the highlighted item raises no ItemClick: while another page shows, the
    // release opens the item's panel all the same.
    void tlbMainReleased(qint16 button, float x, float y);
    // The toolbar highlights the item of the panel shown, when it has one.
    void highlightShownPanel();
    void showCustomizePopup(const ToolbarItem* item);
    void emptyFavoritesBar(CommandBar* bar);
    void fillFavoritesBar(CommandBar* bar, TW3Lib::Results* results, int ItemType);
    CommandBarButton* favoritesButton(const QString& key, const QString& caption, int style);
    bool m_mbSkipComplete = false;
    bool m_mbDroppedDown = false;
    bool m_completingAddress = false;

    void connectMenuCommands();
    // The program's help file, in the help folder.
    static QString programHelpFile();
    bool runExactCommand(CommandBarButton* button);
    bool runPrefixCommand(CommandBarButton* button);
    void ForceRefresh();
    void AddToFavorites();
    void ShowFavoritesPane(int ItemType);
    void CaptureRecipe();
    void EmailRecipes();
    void ShowHelpAndPage(const QString& HelpFile, int TopicID, const QString& Link);
    void FindRecords(const QString& DialogName, const QString& ListName);
    void CustomizeProgram();
    void StartCalculator();
    void showIntranetPage(const QString& Link);
    void mnuMain_BeforeMenuOpen(CommandBar* bar);
    void mnuMain_MenuOpened();
    void prepareFileMenu(bool IsPreview);
    void prepareEditMenu();
    void prepareViewMenu();
    void prepareFavoritesMenu();
    void prepareFindMenu();
    void setButtonEnabled(const QString& key, bool enabled);
    void ShowHelpContents();
    // Help requests (help contents, F1 in panels) open in the help pane: the program has no
    // compiled help, and its topics are pages the pane shows.
    void installHelpViewer();
    bool showHelpTopic(const QString& helpFile, int command, qint64 contextId);
    void openWebAddress(const QString& address);
    void ShowPrivacyStatement();
    void StartGuide();
    void PlayClip(const QString& Movie);
    void moPlayer_Quit();
    void moEvents_Reminder(QObject* Reminders);
    bool m_reminderBusy = false;

    void LoadWindowSettings();
    void SaveWindowSettings();
    // Opens at the normal geometry kept from the last run (centred on a first start) and
    // maximised when it was; closing keeps both apart.
    void placeWindow();
    void saveWindowPlacement();
    // Opens a database the user chose and names it in the status bar; false (after saying
    // so) when it cannot be opened.
    bool openChosenDatabase(const QString& path);
    void setDatabaseName(const QString& name);
    // The control whose print object a print command prints.
    QWidget* printingControl() const;
    void connectPrintEvents();
    void moEvents_AskRecipient(int ToWhere, QString* SendTo, QString* Subject, QString* Message,
                               bool* Cancel);
    void moEvents_BeforePrint(int ToWhere, QString* Name, qint32 Max, bool* Cancel);
    void moEvents_PrintProgress(qint32 Progress, bool* Cancel);
    void moEvents_AfterPrint(int ToWhere, const QString& Filename, qint32 ReportID, qint32 Status);
    void showPrintPreview(const QString& Filename, qint32 ReportID);

    // Fills the window's bag with `entries` and opens the advisor dialog with it.
    void showAdvisor(const QList<std::pair<QString, QVariant>>& entries, bool& cancel);
    bool isUpdateCheckDue();
    static void releaseAdvisorTimer(std::unique_ptr<Ticker>& timer);
    // One bit per advisor whose tick is still running (its dialog is open).
    int m_advisorsBusy = 0;

    MainMenu* m_mnuMain = nullptr;
    Neobar* m_barMain = nullptr;
    QComboBox* m_cboAddress = nullptr;
    Toolbar* m_tlbMain = nullptr;
    Splitter* m_vbuMain = nullptr;
    QWidget* m_pbxMain = nullptr;
    QLabel* m_pTmp = nullptr;
    Neobar* m_barStatus = nullptr;
    vbalCommandBar* m_barMenu = nullptr;
    QFrame* m_linSeparator = nullptr;
    QWidget* m_pbxHelp = nullptr;
    vbalImageList* m_imgList16 = nullptr;
    vbalImageList* m_imgMain30 = nullptr;
    vbalImageList* m_imgMain30Grey = nullptr;
    vbalImageList* m_imgStatus16 = nullptr;

    QPointer<Panels::PanelControl> m_oPanel;
    QPointer<QWidget> m_oHelp;
    QString m_currentPanel;
    // The panel being left by the move under way, which was asked already.
    QPointer<QWidget> m_leaving;
    QString m_msPanelName;
    // Owns the connections to the shown panel's and the help pane's events.
    std::unique_ptr<QObject> m_panelEvents;
    std::unique_ptr<QObject> m_helpEvents;
    int m_savedSplit = 0;
    // Where the user put the splitter (or the settings kept it), in twips; -1 while nobody did.
    // The bar shows further left only while the window is too narrow for it.
    int m_chosenSplit = -1;
    bool m_fittingSplit = false;
    std::unique_ptr<Parameters> m_moParameters;
    QPointer<QObject> m_moPrintObject;
    QPointer<QObject> m_callback;
    QPointer<QObject> m_moEvents;
    QPointer<QObject> m_moPlayer;
    std::unique_ptr<Ticker> m_moTimerCoupons;
    std::unique_ptr<Ticker> m_moTimerInventory;
    std::unique_ptr<Ticker> m_moTimerDownload;
    QStringList m_panelCache;
    std::unique_ptr<History> m_history;
    // The records Back and Forward read anew, by panel: a panel does not own a record it is
    // handed, so each stays until the next entry shown in its panel.
    QHash<QString, QList<QPointer<QObject>>> m_readRecords;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatAddress;
    QList<QPointer<QObject>> m_navigationHooks;
    bool m_firstStart = true;
    // The toolbar's release raised ItemClick: its MouseUp that follows opens nothing more.
    bool m_toolbarItemClicked = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};
