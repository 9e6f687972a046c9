// The commands of the main menu: what a click on one of its buttons does, also when a panel
// runs a command through MenuClick.
#include "frmMainMenu.h"

#include "Application.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "MainMenu.h"
#include "Neobar.h"
#include "Options.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "Swallowed.h"
#include "Toolbar.h"
#include "UpdateUtility.h"
#include "basMain.h"
#include "basPanels.h"
#include "twEnums.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <functional>

namespace {

// Turns the key of a menu button into an action of the main window. A click reaches runMenuCommand
// straight from the menu bar, or through MenuClick, which finds the button by its key.
// runExactCommand then tries the two key tables and its own table of actions, and what it does not
// know goes to runPrefixCommand, which looks at the beginning of the key. Several commands use the
// one m_moParameters to carry arguments into dialogs and panels and results back out, so the order
// of clearing, filling and reading it matters.
constexpr int kBackupAction = 1;
constexpr int kRestoreAction = 2;
constexpr int kArchiveAction = 3;
const QString kIntranet = QStringLiteral("pnlCommon.Intranet");
// These prefixes are tried only after the exact keys have failed. The favourites prefix also fits
// exact keys such as mnuFavorites_Add, so it relies on that order.
const QString kVideoPrefix = QStringLiteral("mnuHelpVideos_Video_");
const QString kVideoMorePrefix = QStringLiteral("mnuHelpVideos_More");
const QString kFavoritePrefix = QStringLiteral("mnuFavorites");

// Commands that show a panel without parameters.
const QHash<QString, QString>& panelCommands()
{
    // Built on the first call and kept for the rest of the run, so the iterators that
    // runPanelCommand takes from it stay valid. Keys are compared exactly, including case, and if
    // a key were listed twice the later entry would win.
    static const QHash<QString, QString> commands{
        {QStringLiteral("mnuFileNew_MealPlan"), QStringLiteral("pnlMealPlans.MealPlanDetails")},
        {QStringLiteral("mnuFileNew_Cookbook"), QStringLiteral("pnlCookbooks.CookbookDetails")},
        {QStringLiteral("mnuFileNew_ShopList"), QStringLiteral("pnlShopping.ShoppingDetails")},
        {QStringLiteral("mnuFileNew_Supplier"), QStringLiteral("pnlSuppliers.SupplierDetails")},
        {QStringLiteral("mnuFileNew_Menu"), QStringLiteral("pnlMenus.MenuDetails")},
        {QStringLiteral("mnuFileNew_Outlet"), QStringLiteral("pnlMenus.OutletDetails")},
        {QStringLiteral("mnuFileNew_Ingredient"),
         QStringLiteral("pnlIngredients.IngredientDetails")},
        {QStringLiteral("mnuFileNew_Technique"), QStringLiteral("pnlMealPlans.TechniqueDetails")},
        {QStringLiteral("mnuFileNew_Wine"), QStringLiteral("pnlCorkvale.WineDetails")},
        {QStringLiteral("mnuFileNewRecipe_Standard"), QStringLiteral("pnlRecipes.RecipeDetails")},
        {QStringLiteral("mnuFileNewRecipe_Scan"), QStringLiteral("pnlRecipes.RecipeScan")},
        {QStringLiteral("mnuFileNewRecipe_Simple"), QStringLiteral("pnlRecipes.RecipeSimple")},
        {QStringLiteral("mnuView_Calendar"), QStringLiteral("pnlCalendar.CalendarList")},
        {QStringLiteral("mnuView_Glossary"), QStringLiteral("pnlGlossary.GlossaryList")},
        {QStringLiteral("mnuView_Reports"), QStringLiteral("pnlReports.ReportList")},
        {QStringLiteral("mnuView_DistributionLists"),
         QStringLiteral("pnlCommon.DistributionLists")},
        {QStringLiteral("mnuView_Newsgroups"), QStringLiteral("pnlNewsgroups.NewsgroupList")},
        {QStringLiteral("mnuTools_Designer"), QStringLiteral("pnlReports.ReportDesigner")},
    };
    return commands;
}

// Commands that open a dialog without parameters.
const QHash<QString, QString>& dialogCommands()
{
    // runExactCommand asks this table after panelCommands and before its own actions, so a key
    // added here hides an action with the same key there. A dialog whose answer matters does not
    // belong here, because runDialogCommand drops the cancel result.
    static const QHash<QString, QString> commands{
        {QStringLiteral("mnuTools_Advisors"), QStringLiteral("pnlAdvisors.Dialog.OptionsAdvisors")},
        {QStringLiteral("popCustomize_Recipes"), QStringLiteral("pnlCommon.Dialog.OptionsRecipes")},
        {QStringLiteral("popCustomize_Ingredients"),
         QStringLiteral("pnlCommon.Dialog.OptionsIngredients")},
        {QStringLiteral("popCustomize_MealPlans"),
         QStringLiteral("pnlMealPlans.Dialog.OptionsMealPlans")},
        {QStringLiteral("popCustomize_ShoppingLists"),
         QStringLiteral("pnlShopping.Dialog.OptionsShopping")},
        {QStringLiteral("popCustomize_Calendar"),
         QStringLiteral("pnlCalendar.Dialog.OptionsCalendar")},
        {QStringLiteral("popCustomize_Templates"),
         QStringLiteral("pnlCommon.Dialog.OptionsTemplates")},
        {QStringLiteral("popCustomize_Backup"), QStringLiteral("pnlCommon.Dialog.OptionsBackup")},
        {QStringLiteral("popCustomize_Wines"), QStringLiteral("pnlCommon.Dialog.OptionsWines")},
        {QStringLiteral("popCustomize_Units"), QStringLiteral("pnlCommon.Dialog.OptionsUnits")},
        {QStringLiteral("popCustomize_Browser"), QStringLiteral("pnlCommon.Dialog.OptionsBrowser")},
    };
    return commands;
}

// Id of the text that StartCalculator passes to Translate when none of the programs is found.
constexpr int kNoCalculatorText = 46622;

// Calculators of the desktops, the first one installed is started.
const QStringList& calculatorPrograms()
{
    // The order is the preference: with only kcalc and xcalc installed, kcalc is started.
    static const QStringList programs{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                      QStringLiteral("galculator"), QStringLiteral("xcalc")};
    return programs;
}

} // namespace

// Meant to run once per window: Qt keeps a second identical connection beside the first, so a
// repeated call would make one click run its command twice.
void frmMainMenu::connectMenuCommands()
{
    connect(m_mnuMain, &vbalCommandBar::ButtonClick, this, &frmMainMenu::runMenuCommand);
    connect(m_mnuMain, &vbalCommandBar::BeforeMenuOpen, this, &frmMainMenu::mnuMain_BeforeMenuOpen);
    connect(m_mnuMain, &vbalCommandBar::MenuOpened, this, &frmMainMenu::mnuMain_MenuOpened);
    // The cast gives null when m_moEvents is empty or holds another type; the window then gets no
    // reminders, while the menu works as usual.
    if (auto* events = qobject_cast<TW3Lib::Application*>(m_moEvents.data()))
        connect(events, &TW3Lib::Application::Reminder, this, &frmMainMenu::moEvents_Reminder);
}

// Runs a command by its key as though the button had been clicked, with the same sound, signal and
// error guard. Without a menu bar, or with a key that Item does not find, nothing happens and the
// caller is not told.
void frmMainMenu::MenuClick(const QString& ItemName)
{
    CommandBarButton* button = m_mnuMain ? m_mnuMain->Buttons()->Item(ItemName) : nullptr;
    if (!button)
        return;
    runMenuCommand(button);
}

void frmMainMenu::mnuMain_MenuOpened()
{
    basMain::PlaySound(TW3Lib::twSoundOpenMenu);
}

// ---- Dispatch ------------------------------------------------------------------------------

void frmMainMenu::runMenuCommand(CommandBarButton* button)
{
    // Guards the slot against a signal without a button, since the key, tag and item data that
    // drive the dispatch are all read from it.
    if (!button)
        return;
    // Declared outside the guarded lambda, so it lives until this method returns and covers the
    // whole command, including the handling of a failure.
    Panels::basPanels::BusyPointer busy;
    const auto runCommand = [&] {
        basMain::PlaySound(TW3Lib::twSoundClickMenu);
        // Listeners hear of the command before it runs, and also when no table or prefix knows the
        // key. The signal therefore does not say that anything was done.
        Q_EMIT MenuCommand(button->Key());
        // The prefixes are the fallback for keys that no table holds. The result of
        // runPrefixCommand is not used, so a wholly unknown key ends here without a message.
        if (!runExactCommand(button))
            runPrefixCommand(button);
    };
    Platform::guardCommand("run a menu command",
                           "a failed command ends quietly; the pointer comes back all the same",
                           runCommand);
}

// Returns whether the key is in the table, not whether the panel came up. False lets
// runExactCommand go on to the dialogs.
bool frmMainMenu::runPanelCommand(const QString& key)
{
    const auto found = panelCommands().constFind(key);
    if (found == panelCommands().constEnd())
        return false;
    ShowPanel(found.value());
    return true;
}

// Works like runPanelCommand, but for dialogs: true means the key was found and the dialog was
// asked for, even when the user cancelled it.
bool frmMainMenu::runDialogCommand(const QString& key)
{
    const auto found = dialogCommands().constFind(key);
    if (found == dialogCommands().constEnd())
        return false;
    // ShowDialog takes this by name as its cancel result, so a variable is needed although nothing
    // reads it afterwards.
    bool cancel = false;
    const QVariant emptyRecordMode;
    ShowDialog(found.value(), cancel, nullptr, &emptyRecordMode);
    return true;
}

// Returns true as soon as an entry has been found and run, whatever came of it, so that
// runPrefixCommand is not tried as well. The edit commands depend on this: their empty actions
// count as handled.
bool frmMainMenu::runExactCommand(CommandBarButton* button)
{
    using Command = std::function<void(frmMainMenu&)>;
    // The table is static and built once, so its actions receive the window as an argument.
    // Capturing this instead would tie them for good to the window that made the first call.
    static const QHash<QString, Command> commands{
        {QStringLiteral("mnuFile_Open"), [](frmMainMenu& w) { w.OpenDatabaseFile(); }},
        {QStringLiteral("mnuFile_SaveAs"), [](frmMainMenu& w) { w.SaveDatabaseCopy(); }},
        {QStringLiteral("mnuFile_Backup"),
         [](frmMainMenu& w) { w.RunBackupWizard(kBackupAction); }},
        {QStringLiteral("mnuFile_Restore"),
         [](frmMainMenu& w) { w.RunBackupWizard(kRestoreAction); }},
        {QStringLiteral("mnuFile_Archive"),
         [](frmMainMenu& w) { w.RunBackupWizard(kArchiveAction); }},
        {QStringLiteral("mnuFile_Import"), [](frmMainMenu& w) { w.RunImportWizard(); }},
        {QStringLiteral("mnuFile_Export"), [](frmMainMenu& w) { w.RunExportWizard(); }},
        {QStringLiteral("mnuFile_PageSetup"), [](frmMainMenu& w) { w.PageSetup(); }},
        {QStringLiteral("mnuFile_Preview"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToScreen); }},
        {QStringLiteral("mnuFile_Exit"), [](frmMainMenu& w) { w.close(); }},
        {QStringLiteral("mnuFileNew_Box"), [](frmMainMenu& w) { w.NewDatabase(); }},
        {QStringLiteral("mnuFilePrintTo_Printer"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToPrinter); }},
        {QStringLiteral("mnuFilePrintTo_File"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToFile); }},
        {QStringLiteral("mnuFileSendTo_Recipient"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToMailRecipient); }},
        {QStringLiteral("mnuFileSendTo_Text"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToMailRecipientText); }},
        {QStringLiteral("mnuFileSendTo_Fax"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToFax); }},
        {QStringLiteral("mnuFileSendTo_Desktop"),
         [](frmMainMenu& w) { w.PrintActivePanel(TW3Lib::twPrintToDesktop); }},
        // The edit commands belong to the focused control; the window has nothing to do.
        {QStringLiteral("mnuEdit_Undo"), [](frmMainMenu&) {}},
        {QStringLiteral("mnuEdit_Cut"), [](frmMainMenu&) {}},
        {QStringLiteral("mnuEdit_Copy"), [](frmMainMenu&) {}},
        {QStringLiteral("mnuEdit_Paste"), [](frmMainMenu&) {}},
        // Only the bars' own visibility of the moment (also while the window is minimised): the
        // settings stay for the next Redraw.
        {QStringLiteral("mnuView_Toolbar"),
         [](frmMainMenu& w) { w.m_barMain->setVisible(w.m_barMain->isHidden()); }},
        {QStringLiteral("mnuView_Navbar"),
         [](frmMainMenu& w) { w.m_tlbMain->setVisible(w.m_tlbMain->isHidden()); }},
        {QStringLiteral("mnuView_Refresh"), [](frmMainMenu& w) { w.ForceRefresh(); }},
        {QStringLiteral("mnuFavorites_Add"), [](frmMainMenu& w) { w.AddToFavorites(); }},
        {QStringLiteral("mnuFavorites_Recipes_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twRecipe); }},
        {QStringLiteral("mnuFavorites_ShopLists_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twShoppingList); }},
        {QStringLiteral("mnuFavorites_Suppliers_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twSupplier); }},
        {QStringLiteral("mnuFavorites_Menus_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twBarMenu); }},
        {QStringLiteral("mnuFavorites_MealPlans_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twMealPlan); }},
        {QStringLiteral("mnuFavorites_Cookbooks_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twCookbook); }},
        {QStringLiteral("mnuFavorites_Wines_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twWine); }},
        {QStringLiteral("mnuFavorites_Outlets_More"),
         [](frmMainMenu& w) { w.ShowFavoritesPane(TW3Lib::twOutlet); }},
        {QStringLiteral("mnuTools_Capture"), [](frmMainMenu& w) { w.CaptureRecipe(); }},
        {QStringLiteral("mnuTools_Email"), [](frmMainMenu& w) { w.EmailRecipes(); }},
        {QStringLiteral("mnuTools_Learning"),
         [](frmMainMenu& w) {
             w.ShowHelpAndPage(QStringLiteral("Module_Learn_US.CHM"), 6000,
                               QStringLiteral("learning_home.htm"));
         }},
        {QStringLiteral("mnuTools_Wizards"),
         [](frmMainMenu& w) {
             w.ShowHelpAndPage(programHelpFile(), 1009, QStringLiteral("wizards_home_pt.htm"));
         }},
        {QStringLiteral("mnuTools_Options"),
         [](frmMainMenu& w) {
             w.ShowHelpAndPage(programHelpFile(), 1214, QStringLiteral("options_home_pt.htm"));
         }},
        {QStringLiteral("mnuTools_Calculator"), [](frmMainMenu& w) { w.StartCalculator(); }},
        {QStringLiteral("mnuToolsFind_Recipes"),
         [](frmMainMenu& w) {
             // The first name is the search dialog, the second the list panel that shows what it
             // found. FindRecords joins the two through m_moParameters, so the names in a pair
             // have to belong to the same kind of record.
             w.FindRecords(QStringLiteral("pnlRecipes.Dialog.FindRecipes"),
                           QStringLiteral("pnlRecipes.RecipeList"));
         }},
        {QStringLiteral("mnuToolsFind_Ingredients"),
         [](frmMainMenu& w) {
             w.FindRecords(QStringLiteral("pnlIngredients.Dialog.FindIngredients"),
                           QStringLiteral("pnlIngredients.IngredientList"));
         }},
        {QStringLiteral("mnuToolsFind_MealPlans"),
         [](frmMainMenu& w) {
             w.FindRecords(QStringLiteral("pnlMealPlans.Dialog.FindMealPlans"),
                           QStringLiteral("pnlMealPlans.MealPlanList"));
         }},
        {QStringLiteral("mnuToolsFind_Wines"),
         [](frmMainMenu& w) {
             w.FindRecords(QStringLiteral("pnlCorkvale.Dialog.FindWines"),
                           QStringLiteral("pnlCorkvale.WineList"));
         }},
        {QStringLiteral("mnuToolsFind_Quickfind"),
         [](frmMainMenu& w) {
             PanelContract::tryCall(w.commandPanel(), QStringLiteral("ShowQuickFind"));
         }},
        {QStringLiteral("mnuHelp_Contents"), [](frmMainMenu& w) { w.ShowHelpContents(); }},
        {QStringLiteral("mnuHelp_Support"),
         [](frmMainMenu& w) {
             // Without program options there is no address to open, and the click does nothing.
             if (TW3Lib::Options* settings = basMain::ProgramOptions())
                 w.openWebAddress(settings->SupportURL());
         }},
        {QStringLiteral("mnuHelp_Web"),
         [](frmMainMenu& w) {
             if (TW3Lib::Options* settings = basMain::ProgramOptions())
                 w.openWebAddress(settings->DefaultURL());
         }},
        {QStringLiteral("mnuHelp_Guide"), [](frmMainMenu& w) { w.StartGuide(); }},
        {QStringLiteral("mnuHelp_Updates"),
         [](frmMainMenu&) { UpdateUtility::RunUpdateUtility(0); }},
        {QStringLiteral("mnuHelp_Privacy"), [](frmMainMenu& w) { w.ShowPrivacyStatement(); }},
        {QStringLiteral("popCustomize_Program"), [](frmMainMenu& w) { w.CustomizeProgram(); }},
        {QStringLiteral("popCustomize_Database"),
         [](frmMainMenu& w) {
             // Not cancelled: the database was rebuilt, so the panel shows it afresh.
             bool cancel = true;
             const QVariant emptyRecordMode;
             w.ShowDialog(QStringLiteral("pnlCommon.Dialog.OptionsDatabase"), cancel, nullptr,
                          &emptyRecordMode);
             // cancel starts out true here, unlike in the other commands, so the refresh runs only
             // if the dialog has expressly set it to false.
             if (!cancel)
                 w.ForceRefresh();
         }},
    };
    const QString key = button->Key();
    // The panel table comes first, then the dialog table; the short circuit keeps a key found in
    // the first from also opening a dialog. Only a key missing from both is looked up among the
    // actions below.
    if (runPanelCommand(key) || runDialogCommand(key))
        return true;
    const auto found = commands.constFind(key);
    if (found == commands.constEnd())
        return false;
    found.value()(*this);
    return true;
}

// Handles menu entries whose full keys are not listed in the tables; what they refer to travels in
// the button's Tag and ItemData. For example, mnuHelpVideos_Video_2 matches the first prefix and
// plays the clip named by its Tag, while the rest of the key is not read.
bool frmMainMenu::runPrefixCommand(CommandBarButton* button)
{
    const QString key = button->Key();
    if (key.startsWith(kVideoPrefix)) {
        PlayClip(button->Tag());
    } else if (key.startsWith(kVideoMorePrefix)) {
        ShowPanel(QStringLiteral("pnlCommon.TutorialList"));
    } else if (key.startsWith(kFavoritePrefix)) {
        // Exact keys such as mnuFavorites_Recipes_More have been taken by runExactCommand already,
        // so what arrives here is treated as a single favourite. A new fixed command under this
        // prefix needs an entry there, or it would be opened as a favourite.
        PanelContract::tryCall(m_oHelp.data(), QStringLiteral("GotoFavoriteItem"),
                               {button->Tag(), button->ItemData()});
    } else {
        return false;
    }
    return true;
}

// ---- Commands ------------------------------------------------------------------------------

void frmMainMenu::ForceRefresh()
{
    // Cleared first because m_moParameters may still hold values of an earlier command, which the
    // panel would otherwise receive along with the flag. Without a focused panel the flag is set
    // but nothing is refreshed.
    m_moParameters->Clear();
    m_moParameters->Add(QStringLiteral("ForceRefresh"), true);
    if (Panels::PanelControl* panel = focusedPanel())
        PanelContract::succeeds(panel, QStringLiteral("Refresh"),
                                [this, panel] { panel->Refresh(m_moParameters.get()); });
}

void frmMainMenu::AddToFavorites()
{
    // The item is reached by property and method name, so this works for whatever kind of record
    // the panel has active. A panel without an active item ends the command quietly.
    QObject* item =
        PanelContract::objectProperty(m_oPanel.data(), QStringLiteral("ActiveListItem"));
    if (!item)
        return;
    PanelContract::trySet(item, QStringLiteral("IsFavorite"), true);
    QVariant saved;
    // Zero from Save means success. A failed call or another number stops here, so GetTop10Items
    // runs only once the favourite is saved. A Save that returns no value also passes, because an
    // empty QVariant converts to 0.
    if (!PanelContract::tryCall(item, QStringLiteral("Save"), {}, &saved) || saved.toInt() != 0)
        return;
    QVariant kind;
    if (PanelContract::tryGet(item, QStringLiteral("Class"), &kind))
        GetTop10Items(kind.toInt());
}

void frmMainMenu::ShowFavoritesPane(int ItemType)
{
    // The favourites pane calls the shown panel back when a favourite is picked.
    PanelContract::tryCall(m_oHelp.data(), QStringLiteral("ShowFavorites"),
                           {ItemType, QVariant::fromValue<QObject*>(ActivePanel())});
}

void frmMainMenu::CaptureRecipe()
{
    // A recipe being edited stays up beside the capture pane; anything else gives way to the
    // capture page.
    const bool editingRecipe = m_currentPanel.toLower().startsWith(QLatin1String("pnlrecipes")) &&
                               m_currentPanel != QLatin1String("pnlRecipes_RecipeList");
    // For example, pnlRecipes_RecipeDetails counts as editing and stays, while
    // pnlRecipes_RecipeList or a panel of another group is replaced. The names in m_currentPanel
    // have an underscore where ShowPanel takes a dot.
    if (!editingRecipe)
        showIntranetPage(QStringLiteral("capture.htm"));
    PanelContract::tryCall(m_oHelp.data(), QStringLiteral("ShowRecipeCapture"));
}

void frmMainMenu::EmailRecipes()
{
    bool cancel = false;
    // This mode asks the search dialog to hand back record ids, which it leaves in m_moParameters
    // under SearchResultsIDs.
    const QVariant returnIds(static_cast<int>(Panels::RecordReturnIDs));
    m_moParameters->Clear();
    ShowDialog(QStringLiteral("pnlRecipes.Dialog.FindRecipes"), cancel, m_moParameters.get(),
               &returnIds);
    if (cancel)
        return;
    // The ids have to be copied out before the Clear below, which empties the same object that the
    // second dialog is then given.
    const QVariant ids = m_moParameters->valueOr(QStringLiteral("SearchResultsIDs"));
    m_moParameters->Clear();
    // Wrapped as a plain QObject pointer, so whoever reads Parent must ask for that type and cast
    // it from there.
    m_moParameters->Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(this));
    m_moParameters->Add(QStringLiteral("Recipes"), ids);
    const QVariant emptyRecordMode;
    ShowDialog(QStringLiteral("pnlRecipes.Dialog.EmailRecipe"), cancel, m_moParameters.get(),
               &emptyRecordMode);
}

void frmMainMenu::ShowHelpAndPage(const QString& HelpFile, int TopicID, const QString& Link)
{
    // No information type: the topic is shown unfiltered.
    PanelContract::tryCall(m_oHelp.data(), QStringLiteral("ShowHelp"),
                           {HelpFile, TopicID, QVariant()});
    // Comes after the help call and refills m_moParameters, so nothing that a caller still needs
    // may be kept there.
    showIntranetPage(Link);
}

// The search dialog and the list share one parameter object: the dialog puts its result in, and
// the list gets it together with the flags added below. Cancelling leaves the shown panel as it
// is.
void frmMainMenu::FindRecords(const QString& DialogName, const QString& ListName)
{
    bool cancel = false;
    const QVariant returnIds(static_cast<int>(Panels::RecordReturnIDs));
    m_moParameters->Clear();
    ShowDialog(DialogName, cancel, m_moParameters.get(), &returnIds);
    if (cancel)
        return;
    // Forced, so that a list already shown also shows exactly the records found.
    m_moParameters->Add(QStringLiteral("Force"), true);
    // There is deliberately no Clear between the dialog and ShowPanel, unlike in EmailRecipes: it
    // would throw away the search result before the list could read it.
    m_moParameters->Add(QStringLiteral("ForceRefresh"), true);
    ShowPanel(ListName, m_moParameters.get());
}

void frmMainMenu::CustomizeProgram()
{
    bool cancel = false;
    const QVariant emptyRecordMode;
    ShowDialog(QStringLiteral("pnlCommon.Dialog.OptionsProgram"), cancel, nullptr,
               &emptyRecordMode);
    // cancel starts out false, so Redraw runs unless the dialog reports a cancel. It applies the
    // changed options to the window that is already open.
    if (!cancel)
        Redraw();
}

void frmMainMenu::StartCalculator()
{
    for (const QString& name : calculatorPrograms()) {
        // Gives the full path of the program, or an empty string when it is not in the search
        // path; the loop then goes on to the next name.
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) {
            // Started detached, so the calculator is no child of this program and stays open when
            // the main window closes. The return keeps a second calculator from starting and skips
            // the message below.
            QProcess::startDetached(program, {});
            return;
        }
    }
    basMain::ShowMessage(basMain::Translate(kNoCalculatorText),
                         Platform::MessageRequest::Icon::Information);
}

// Shows one page in the intranet panel. Link is the only parameter the panel gets, since
// everything else in m_moParameters is dropped first; callers must have read their own values from
// it before.
void frmMainMenu::showIntranetPage(const QString& Link)
{
    m_moParameters->Clear();
    m_moParameters->Add(QStringLiteral("Link"), Link);
    ShowPanel(kIntranet, m_moParameters.get());
}
