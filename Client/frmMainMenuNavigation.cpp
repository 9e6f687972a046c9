// The main window's navigation bar and address box, the tabbed toolbar's item clicks, the home
// page and the web site, and the command bars' requests.
#include "frmMainMenu.h"

#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBars.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "History.h"
#include "HistoryBag.h"
#include "KeyedActions.h"
#include "LifeGuard.h"
#include "MainMenu.h"
#include "Namespace.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "OpenRows.h"
#include "Options.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "PrintRunGuard.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "Variant.h"
#include "basMain.h"
#include "twEnums.h"
#include "vbalCommandBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <utility>

namespace {

constexpr int kHomeTopic = 1000;
const QString kHelpFile = QStringLiteral("PT20US.CHM");
const QString kIntranetEntry = QStringLiteral("pnlCommon_Intranet");
const QString kInternet = QStringLiteral("pnlCommon.Internet");
// The customisation popup opens this far left of its item's left edge.
constexpr int kCustomizeOffset = 12;

// Keeps a bar from drawing while its selection changes; it draws once at the end.
class FrozenToolbar
{
public:
    explicit FrozenToolbar(Toolbar* bar) : m_bar(bar) { m_bar->setRedraw(false); }
    ~FrozenToolbar() { m_bar->setRedraw(true); }
    FrozenToolbar(const FrozenToolbar&) = delete;
    FrozenToolbar& operator=(const FrozenToolbar&) = delete;

private:
    Toolbar* m_bar;
};

// Hands the events of a control the window does not own to one of the window's handlers.
class EventHook : public QObject
{
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> handler)
        : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(event); }

private:
    std::function<bool(QEvent*)> m_handler;
};

// The recipes whose names hold every word of the address box (a bound value).
constexpr int kRecipesNamed = 47270;

// A scheme, a host's dots or a path: what the browser panel is for. Plain words are names.
bool looksLikeWebAddress(const QString& text)
{
    return text.contains(QLatin1String("://")) || text.contains(QLatin1Char('.')) ||
           text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) ||
           text.contains(QLatin1Char(':'));
}

QString navigationTypeName(const QWidget* panel)
{
    return panel ? panel->objectName().section(QLatin1Char('_'), 1) : QString();
}

} // namespace

void frmMainMenu::bindNavigation()
{
    connect(m_barMain, &Neobar::ItemClick, this,
            [this](int*, NeobarItem* item) { barMainItemClick(item); });
    connect(m_tlbMain, &Toolbar::ItemClick, this, [this](ToolbarItem* item, ToolbarTab*) {
        m_toolbarItemClicked = true;
        tlbMainItemClick(item);
    });
    connect(m_tlbMain, &Toolbar::MouseUp, this,
            [this](qint16 button, qint16, float x, float y) { tlbMainReleased(button, x, y); });
    connect(m_barMenu, &vbalCommandBar::ButtonClick, this, &frmMainMenu::barMenuButtonClick);
    // One command bar control shows any number of menus, so a request for another instance
    // is answered with none.
    connect(m_barMenu, &vbalCommandBar::NewInstance, this, [](vbalCommandBar**) {});
    connect(m_mnuMain, &vbalCommandBar::NewInstance, this, [](vbalCommandBar**) {});

    // The box completes by itself, from the list it shows.
    m_cboAddress->setCompleter(nullptr);
    connect(m_cboAddress->lineEdit(), &QLineEdit::textEdited, this,
            [this] { addressTextEdited(); });
    connect(m_cboAddress, &QComboBox::activated, this, [this] { addressActivated(); });
    auto keyHook = [this](QEvent* event) {
        return event->type() == QEvent::KeyPress && addressKeyPress(static_cast<QKeyEvent*>(event));
    };
    // Keys reach the box itself or, when it holds the focus, its edit field.
    m_navigationHooks = {
        new EventHook(m_cboAddress, keyHook),
        new EventHook(m_cboAddress->lineEdit(), keyHook),
        new EventHook(m_cboAddress->view()->parentWidget(),
                      [this](QEvent* event) {
                          if (event->type() == QEvent::Show)
                              m_mbDroppedDown = true;
                          return false;
                      }),
    };
}

void frmMainMenu::unbindNavigation()
{
    for (const QPointer<QObject>& hook : std::as_const(m_navigationHooks))
        delete hook.data();
    m_navigationHooks.clear();
}

// ---- Navigation bar ------------------------------------------------------------------------

void frmMainMenu::barMainItemClick(NeobarItem* item)
{
    const auto actOnItem = [&] {
        if (!item)
            return;
        const QString key = item->Key();
        if (key == m_currentPanel)
            return;
        if (key.left(3) == QLatin1String("pnl")) {
            basMain::PlaySound(TW3Lib::twSoundClickBar);
            {
                FrozenToolbar frozen(m_tlbMain);
                m_tlbMain->SelectItem(key);
            }
            ShowPanel(key);
            return;
        }
        QWidget* panel = m_oPanel.data();
        if (!panel)
            return;
        if (navigationTypeName(panel) == QLatin1String("Internet"))
            browserAction(panel, key);
        else
            historyAction(key);
    };
    Platform::guardCommand("act on a navigation bar item",
                           "the window stays as it was when the item cannot be shown", actOnItem);
}

void frmMainMenu::browserAction(QWidget* browser, const QString& key)
{
    const auto call = [browser](const char* member) {
        return [browser, member] { PanelContract::tryCall(browser, QLatin1String(member)); };
    };
    Panels::runKeyed(key, {
                              {"itmBack",
                               [call] {
                                   basMain::PlaySound(TW3Lib::twSoundMoveBack);
                                   call("URLGoBack")();
                               }},
                              {"itmForward",
                               [call] {
                                   basMain::PlaySound(TW3Lib::twSoundMoveNext);
                                   call("URLGoForward")();
                               }},
                              {"itmHome", [this] { ShowHomePage(); }},
                              {"itmGo", [this] { OpenAddress(); }},
                              {"itmRefresh", call("URLRefresh")},
                              {"itmStop", call("URLStop")},
                          });
}

void frmMainMenu::historyAction(const QString& key)
{
    const auto move = [this](bool back) {
        return [this, back] {
            basMain::PlaySound(back ? TW3Lib::twSoundMoveBack : TW3Lib::twSoundMoveNext);
            if (!m_history)
                return;
            std::shared_ptr<HistoryBag> stored;
            const QString name = back ? m_history->PrevPanel(stored) : m_history->NextPanel(stored);
            showHistoryEntry(name, stored.get());
        };
    };
    Panels::runKeyed(key, {
                              {"itmBack", move(true)},
                              {"itmForward", move(false)},
                              {"itmHome", [this] { ShowHomePage(); }},
                              {"itmHelp", [this] { ToggleHelpPane(); }},
                          });
}

void frmMainMenu::showHistoryEntry(const QString& name, const HistoryBag* stored)
{
    // The intranet page is shown afresh as the home page rather than as it was stored.
    if (name == kIntranetEntry) {
        ShowHomePage();
        return;
    }
    if (name.isEmpty())
        return;
    TW3Lib::Application* application = basMain::Globals().Application.data();
    QList<QPointer<QObject>> read;
    std::unique_ptr<Parameters> bag;
    if (stored) {
        std::vector<std::unique_ptr<QObject>> records;
        bag = stored->give(
            [application](int kind, qint32 id) {
                return application ? application->GetItem(kind, id) : nullptr;
            },
            records);
        for (std::unique_ptr<QObject>& record : records)
            read.append(record.release());
    }
    const Platform::LifeGuard alive(this);
    ShowPanel(name, bag.get());
    if (alive.alive()) {
        keepReadRecords(name, read);
        return;
    }
    for (const QPointer<QObject>& record : std::as_const(read))
        if (record)
            record->deleteLater();
}

void frmMainMenu::keepReadRecords(const QString& name, QList<QPointer<QObject>> records)
{
    // A panel that was shown already kept the record it showed; another window may still be
    // in a call of one let go.
    const QObject* shown =
        PanelContract::objectProperty(loadedPanel(name), QStringLiteral("ActiveObject"));
    for (const QPointer<QObject>& record : m_readRecords.value(name)) {
        if (record && record == shown)
            records.append(record);
        else if (record)
            record->deleteLater();
    }
    if (records.isEmpty())
        m_readRecords.remove(name);
    else
        m_readRecords.insert(name, std::move(records));
}

// ---- Address box ---------------------------------------------------------------------------

void frmMainMenu::enableGoItem()
{
    NeobarItem* go = m_barMain->Items().Item(QStringLiteral("itmGo"));
    if (!go)
        return;
    m_barMain->setRedraw(false);
    go->setEnabled(!m_cboAddress->currentText().trimmed().isEmpty());
    m_barMain->setRedraw(true);
}

void frmMainMenu::addressTextEdited()
{
    if (m_completingAddress)
        return;
    const auto completeTyped = [&] {
        m_mbDroppedDown = false;
        enableGoItem();
        if (!m_mbSkipComplete)
            completeAddress();
    };
    Platform::guardLoadStep("complete the typed address", "the address box keeps what was typed",
                            completeTyped);
}

void frmMainMenu::completeAddress()
{
    QLineEdit* edit = m_cboAddress->lineEdit();
    const QString typed = edit->text();
    const int count = m_cboAddress->count();
    if (typed.isEmpty() || count == 0)
        return;
    // The search starts after the first entry and wraps round to it last.
    int found = -1;
    for (int step = 1; step <= count && found < 0; ++step) {
        const int index = step % count;
        if (m_cboAddress->itemText(index).startsWith(typed, Qt::CaseInsensitive))
            found = index;
    }
    if (found < 0)
        return;
    const int caret = edit->cursorPosition();
    m_completingAddress = true;
    m_cboAddress->setCurrentIndex(found);
    m_cboAddress->setEditText(m_cboAddress->itemText(found));
    m_completingAddress = false;
    // What was typed stays; the completed rest is selected, so the next key replaces it.
    edit->setSelection(caret, edit->text().size() - caret);
}

bool frmMainMenu::addressKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        OpenAddress();
        return true;
    }
    // Only keys that type something count, as with a character key press.
    if (key == Qt::Key_Backspace || key == Qt::Key_Period)
        m_mbSkipComplete = true;
    else if (!event->text().isEmpty())
        m_mbSkipComplete = false;
    return false;
}

void frmMainMenu::addressActivated()
{
    const auto openPicked = [&] {
        enableGoItem();
        // A pick from the dropped-down list opens at once; arrow keys on the closed box don't.
        if (m_mbDroppedDown) {
            m_mbDroppedDown = false;
            OpenAddress();
        }
    };
    Platform::guardCommand("open the picked address", "the address box keeps the pick", openPicked);
}

void frmMainMenu::OpenAddress()
{
    const auto openAddress = [&] {
        m_mbSkipComplete = false;
        const QString address = m_cboAddress->currentText().trimmed();
        if (TW3Lib::Options* settings = basMain::ProgramOptions()) {
            // A stored address that holds this one (with a scheme or a path) counts as known;
            // an empty address is never stored.
            const QString visited = settings->VisitedURLs();
            if (!address.isEmpty() && !visited.contains(address, Qt::CaseInsensitive)) {
                addAddressSorted(address);
                settings->setVisitedURLs(visited + QLatin1Char('|') + address);
            }
        }
        if (!m_moParameters)
            return;
        // A name, not an address: the recipes it names open in the recipe list.
        if (!looksLikeWebAddress(address) && showRecipesNamed(address))
            return;
        m_moParameters->Clear();
        m_moParameters->Add(QStringLiteral("URL"), address);
        ShowPanel(kInternet, m_moParameters.get());
    };
    Platform::guardCommand("open an address",
                           "the window stays as it was when the address cannot be opened",
                           openAddress);
}

// The recipes whose names hold every word typed; false when none does.
bool frmMainMenu::showRecipesNamed(const QString& words)
{
    TW3Lib::Application* application = basMain::Globals().Application.data();
    KvADO::Database* database =
        application && application->Session() ? application->Session()->Database() : nullptr;
    if (!database)
        return false;
    QStringList ids;
    {
        TW3Lib::OpenRows rows(database,
                              database->OpenRecordset(basMain::Translate(kRecipesNamed), {words},
                                                      false, KvADO::Recordset::adOpenKeyset));
        if (!rows)
            return false;
        for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext())
            ids << QString::number(Vb::CLng(rows->Fields()->Item(1)->Value()));
    }
    if (ids.isEmpty())
        return false;
    m_moParameters->Clear();
    m_moParameters->Add(QStringLiteral("SearchResultsIDs"), ids.join(QLatin1Char(',')));
    m_moParameters->Add(QStringLiteral("Force"), true);
    m_moParameters->Add(QStringLiteral("ForceRefresh"), true);
    ShowPanel(QStringLiteral("pnlRecipes.RecipeList"), m_moParameters.get());
    return true;
}

void frmMainMenu::addAddressSorted(const QString& address)
{
    int index = 0;
    while (index < m_cboAddress->count() &&
           m_cboAddress->itemText(index).compare(address, Qt::CaseInsensitive) <= 0)
        ++index;
    const QString shown = m_cboAddress->currentText();
    m_cboAddress->insertItem(index, address);
    m_cboAddress->setEditText(shown);
}

// ---- Command bars --------------------------------------------------------------------------

QObject* frmMainMenu::activeControl() const
{
    // The shown panel or the help pane when the focus is inside one of them, otherwise the
    // control that has the focus.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* widget = focus; widget; widget = widget->parentWidget())
        if (widget->parentWidget() == m_pbxMain || widget->parentWidget() == m_pbxHelp)
            return widget;
    return focus;
}

void frmMainMenu::barMenuButtonClick(CommandBarButton* button)
{
    // A panel's command may print (a preview's Print To).
    const PrintRunGuard run(*this);
    QObject* target = activeControl();
    // The help pane and plain controls take the click by name, when they offer it.
    if (auto* panel = qobject_cast<Panels::PanelControl*>(target))
        PanelContract::succeeds(panel, QStringLiteral("ButtonClick"),
                                [panel, button] { panel->ButtonClick(button); });
    else
        PanelContract::tryCall(target, QStringLiteral("ButtonClick"),
                               {QVariant::fromValue<QObject*>(button)});
}

// ---- Toolbar -------------------------------------------------------------------------------

void frmMainMenu::tlbMainItemClick(ToolbarItem* item)
{
    const auto actOnItem = [&] {
        basMain::PlaySound(TW3Lib::twSoundClickBar);
        if (!item)
            return;
        const QString key = item->Key();
        if (key.left(3) == QLatin1String("pnl")) {
            ShowPanel(key);
            return;
        }
        Panels::runKeyed(key, {
                                  {"itmHome", [this] { ShowHomePage(); }},
                                  {"itmContent", [this] { ShowContentList(); }},
                                  {"itmWebsite", [this] { ShowWebSite(); }},
                                  {"itmCustomize", [this, item] { showCustomizePopup(item); }},
                              });
    };
    Platform::guardCommand("act on a toolbar item",
                           "the window stays as it was when the item cannot be shown", actOnItem);
}

void frmMainMenu::tlbMainReleased(qint16 button, float x, float y)
{
    constexpr qint16 kLeftButton = 1;
    // The bar changes its selection on a release without drawing it; until the pointer moved
    // it would still show the tab and item left.
    m_tlbMain->Refresh();
    if (std::exchange(m_toolbarItemClicked, false))
        return;
    ToolbarItem* selected = m_tlbMain->SelectedItem();
    if (button != kLeftButton || !selected || !selected->contains(QPointF(x, y).toPoint()))
        return;
    QString instanceName = selected->Key();
    instanceName.replace(QLatin1Char('.'), QLatin1Char('_'));
    if (selected->Key().left(3) == QLatin1String("pnl") && instanceName != m_currentPanel)
        tlbMainItemClick(selected);
}

void frmMainMenu::highlightShownPanel()
{
    const QString key = m_msPanelName;
    for (ToolbarTab* tab : m_tlbMain->Tabs()) {
        for (ToolbarItem* item : tab->Items()) {
            if (item->Key() != key)
                continue;
            if (!item->isSelected() || !tab->isSelected()) {
                FrozenToolbar frozen(m_tlbMain);
                m_tlbMain->SelectItem(key);
            }
            return;
        }
    }
}

void frmMainMenu::showCustomizePopup(const ToolbarItem* item)
{
    CommandBar* popup = m_mnuMain->CommandBars()->Item(QStringLiteral("popCustomize"));
    if (!popup)
        return;
    // Just under the item, in the window's pixels.
    int x = item->Left() - kCustomizeOffset;
    int y = m_tlbMain->y() + m_tlbMain->height();
    m_mnuMain->ClientCoordinatesToScreen(x, y, this);
    m_mnuMain->ShowPopupMenu(x, y, popup);
}

// ---- Home page, content list and web site --------------------------------------------------

void frmMainMenu::ShowHomePage()
{
    const auto showHome = [&] {
        if (!m_moParameters)
            return;
        m_moParameters->Clear();
        m_moParameters->Add(QStringLiteral("Link"),
                            m_firstStart ? QStringLiteral("gettingstarted_home_pt.htm")
                                         : QStringLiteral("taskbased_home_pt.htm"));
        m_firstStart = false;
        ShowPanel(QStringLiteral("pnlCommon.Intranet"), m_moParameters.get());
        PanelContract::tryCall(m_oHelp.data(), QStringLiteral("ShowHelp"),
                               {kHelpFile, kHomeTopic, QVariant()});
        FrozenToolbar frozen(m_tlbMain);
        if (!m_tlbMain->SelectedTab())
            m_tlbMain->SelectTab(QStringLiteral("tabHome"));
        if (ToolbarTab* tab = m_tlbMain->SelectedTab()) {
            const ToolbarItem* selected = tab->Items().SelectedItem();
            if (!selected || selected->Key() != QLatin1String("itmHome"))
                m_tlbMain->SelectItem(QStringLiteral("itmHome"));
        }
    };
    Platform::guardCommand("show the home page",
                           "the window stays as it was when the home page cannot be shown",
                           showHome);
}

void frmMainMenu::ShowContentList()
{
    const auto work = [&] {
        ShowPanel(QStringLiteral("pnlContent.ContentList"));
        PanelContract::tryCall(m_oHelp.data(), QStringLiteral("ShowHelp"),
                               {kHelpFile, kHomeTopic, QVariant()});
    };
    Platform::guardCommand("show the content list",
                           "the window stays as it was when the content list cannot be shown",
                           work);
}

void frmMainMenu::ShowWebSite()
{
    const auto showSite = [&] {
        TW3Lib::Options* settings = basMain::ProgramOptions();
        if (!settings || !m_moParameters)
            return;
        m_moParameters->Clear();
        m_moParameters->Add(QStringLiteral("URL"),
                            settings->DefaultURL() + QStringLiteral("pt/online/"));
        ShowPanel(kInternet, m_moParameters.get());
        FrozenToolbar frozen(m_tlbMain);
        ToolbarTab* tab = m_tlbMain->SelectedTab();
        const ToolbarItem* selected = tab ? tab->Items().SelectedItem() : nullptr;
        if (selected) {
            if (selected->Key() != QLatin1String("itmWebsite"))
                m_tlbMain->SelectItem(QStringLiteral("itmWebsite"));
        } else {
            m_tlbMain->SelectTab(QStringLiteral("tabHome"));
            m_tlbMain->SelectItem(QStringLiteral("itmWebsite"));
        }
    };
    Platform::guardCommand("show the web site",
                           "the window stays as it was when the web site cannot be shown",
                           showSite);
}
