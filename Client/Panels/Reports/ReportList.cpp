/*
 * Lists the stored reports of one family and group, and hands the chosen one to the host for
 * printing. A click on a family in the task pane rebuilds and opens that family's menu; a group
 * picked there reaches ShowReports, which fills the grid. Selecting a row makes chooseRow load
 * that report into m_report, and the button or a double click then asks the host to run it. The
 * current family, group and thumbnail choice are kept in the registry: Refresh reads them back,
 * and hiding or disposing the panel writes them.
 */
#include "ReportList.h"

#include "LibraryContext.h"
#include "ReportListRows.h"
#include "basMenu.h"
#include "basReports.h"

#include <Application.h>
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Namespace.h>
#include <Neobar.h>
#include <Options.h>
#include <Registry.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

PANTRIO_COMPONENT("pnlReports.ReportList", ReportList);

namespace {

const QString kShowThumbnailsSetting = QStringLiteral("ShowThumbnails");
const QString kListTypeSetting = QStringLiteral("ListType");
const QString kListHeaderSetting = QStringLiteral("ListHeader");
const QString kFavoritesHeader = QStringLiteral("Favorites");
constexpr int kReportListDesignWidth = 714;
constexpr int kReportListDesignHeight = 470;
constexpr qint32 kReportListTitle = 15992;
constexpr qint32 kReportListHelpContext = 2200;
constexpr qint32 kNoReportsText = 15996;
constexpr qint32 kGoToText = 15998;
constexpr int kReportListGap = 6;
constexpr int kGoToWidth = 77;
constexpr int kGoToHeight = 21;
constexpr int kReportPopupDrop = 18;

// The family items of the task pane: key, caption, family, the menu of its groups and the
// panel library that must be there for the family to be offered (none: always).
struct ReportFamilyItem
{
    const char* key;
    qint32 caption;
    int family;
    const char* popup;
    const char* component;
};

// The order here is the order of the items in the task pane. An entry without a component name is
// offered unconditionally.
constexpr ReportFamilyItem kReportFamilies[] = {
    {"itmFavorites", 30035, TW3Lib::twReportFavorite, "popReportsFavorites", nullptr},
    {"itmCommon", 15994, TW3Lib::twReportCommon, "popReportsCommon", nullptr},
    {"itmDrinks", 4090, TW3Lib::twReportDrinks, "popReportsRecipes", nullptr},
    {"itmAdministration", 4073, TW3Lib::twReportAdministration, "popReportsAdmin",
     "pnlAdministration.Dialog"},
    {"itmLearning", 4075, TW3Lib::twReportLearning, "popReportsLearning", "pnlLearning.Dialog"},
    {"itmCorkvale", 4074, TW3Lib::twReportCorkvale, "popReportsCorkvale", "pnlCorkvale.Dialog"},
    {"itmCustom", 12056, TW3Lib::twReportCustom, "popReportsCustom", nullptr},
};

bool familyOffered(const ReportFamilyItem& item)
{
    // The component is only tested for being creatable; the panel does not open it.
    return !item.component || Platform::Component::canCreate(QString::fromLatin1(item.component));
}

const Panels::PanePanel::Declaration kReportListDeclaration{"ReportList",
                                                            kReportListTitle,
                                                            kReportListTitle,
                                                            kReportListDesignWidth,
                                                            kReportListDesignHeight,
                                                            kReportListDesignHeight,
                                                            kReportListDesignHeight,
                                                            kReportListGap,
                                                            kReportListHelpContext,
                                                            "pnlReports",
                                                            "pnlReports.ReportList"};

} // namespace

ReportList::ReportList(QWidget* parent)
    : PanePanel(basReports::Library(), kReportListDeclaration, parent)
{
    m_grid = new QListWidget(this);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_delegate = new ReportRowDelegate(m_grid);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lblNoReports = new QLabel(this);
    m_lblNoReports->setObjectName(QStringLiteral("lblNoReports"));
    m_lblNoReports->setAlignment(Qt::AlignCenter);
    m_lblNoReports->setWordWrap(true);
    m_lblNoReports->hide();
    m_cmdGoTo = new kvcmctl1::FlatButton(this);
    m_cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    m_cmdGoTo->resize(kGoToWidth, kGoToHeight);
    // Disabled from the start, as no report is chosen yet; from here on chooseRow decides.
    m_cmdGoTo->setEnabledProperty(false);
    // Fires for mouse, keyboard and calls from code alike, so m_report follows the current row
    // however it changes.
    connect(m_grid, &QListWidget::currentRowChanged, this, [this] { chooseRow(); });
    connect(m_grid, &QListWidget::itemDoubleClicked, this, [this] { goTo(); });
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &ReportList::goTo);
    setUnansweredFormsCancel(true);
    declareCommands();
}

// A family's task item opens the menu of its groups; a group of that menu lists its reports.
void ReportList::declareCommands()
{
    // Turning thumbnails on or off reloads the same group, which also drops the chosen row.
    addTask(QStringLiteral("itmThumbnails"), [this] {
        m_delegate->showThumbnails = !m_delegate->showThumbnails;
        ShowReports(m_family, m_header);
    });
    for (const ReportFamilyItem& family : kReportFamilies) {
        const QString popup = QString::fromLatin1(family.popup);
        const int kind = family.family;
        // The handlers outlive the loop, so they take kind and popup by value.
        addTask(QString::fromLatin1(family.key),
                [this, kind, popup](ExplorerBarItem& item) { showFamilyMenu(item, kind, popup); });
        // The prefix covers the keys that buildReportMenu makes: "popReportsCommon_0" and
        // "popReportsCommon_1" both land here. The button's own item data and caption say which
        // family and group to list, so its number is not needed.
        commands().addPrefix(popup + QLatin1Char('_'), [this](CommandBarButton& button) {
            ShowReports(button.ItemData(), button.Caption());
        });
    }
}

ReportList::~ReportList()
{
    // Has to happen here, while the object is still a ReportList: once the base destructors run, a
    // virtual call no longer reaches this class's disposeContent.
    Dispose();
}

QString ReportList::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

bool ReportList::showThumbnails() const
{
    return m_delegate->showThumbnails;
}

std::array<qint32, 3> ReportList::defaultScheme() const
{
    return {13543060, 15656927, 9916710};
}

void ReportList::createContent()
{
    // Checked first, because the texts come from the helper and the report menus need the
    // application.
    if (!library().helper() || !library().application())
        throw std::runtime_error("the panel has no server or texts");
    library().helper()->TranslateForm(this);
    m_lblNoReports->setText(text(kNoReportsText));
    m_cmdGoTo->setCaption(text(kGoToText));
    Redraw();
    buildTaskPane();
    for (const ReportFamilyItem& item : kReportFamilies) {
        // Uses the same test as buildTaskPane, so a family that is not offered gets neither a task
        // item nor a menu.
        if (familyOffered(item))
            buildReportMenu(item.family, QString::fromLatin1(item.popup));
    }
    // Only reads which group to show; the grid itself is filled when Refresh runs.
    loadSettings();
    arrangeForSize();
}

void ReportList::disposeContent()
{
    Platform::guardCommand("save the report list settings", "the old settings stay",
                           [this] { saveSettings(); });
    m_report.reset();
}

void ReportList::buildTaskPane()
{
    // The pane is emptied and refilled with redrawing off, and shows the result once it is turned
    // on at the end.
    vbalExplorerBarCtl* pane = chrome().expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* reports = pane->Bars()->Add(QStringLiteral("barReports"), text(kReportListTitle));
    reports->setIsSpecial(false);
    reports->setState(ExplorerBar::Expanded);
    for (const ReportFamilyItem& item : kReportFamilies) {
        if (familyOffered(item))
            reports->Items()->Add(QString::fromLatin1(item.key), text(item.caption), -1, QString(),
                                  ExplorerBarItem::Link, -1, false);
    }
    ExplorerBar* view = pane->Bars()->Add(QStringLiteral("barView"), text(4329));
    view->setIsSpecial(false);
    view->setState(ExplorerBar::Expanded);
    // The thumbnail switch has a bar of its own, and its key is the one declareCommands
    // registered.
    view->Items()->Add(QStringLiteral("itmThumbnails"), text(15010), -1, QString(),
                       ExplorerBarItem::Link);
    pane->setRedraw(true);
}

// One button per group, "<popup>_<n>" with the group as caption and the family as item data.
// Buttons are found again by key when a later panel builds the menu; those past the groups
// read now leave the menu.
void ReportList::buildReportMenu(int family, const QString& popup)
{
    // Without a host menu or an application there is nothing to build, and the call ends quietly.
    vbalCommandBar* menu = services().hostMenu();
    TW3Lib::Application* application = library().application();
    if (!menu || !application)
        return;
    Platform::guardLoadStep("the menu of a report family", "the menu keeps what it has", [&] {
        const QStringList headers =
            TW3Lib::readReportHeaders(application->Session()->Database(), family);
        CommandBar* bar = menu->CommandBars()->Item(popup);
        if (!bar)
            bar = menu->CommandBars()->Add(popup, popup);
        // Positions start at 1 and the walk goes from the last to the first, so a removal does not
        // shift the buttons still to be visited. With three buttons it removes 3, then 2, then 1.
        for (int position = bar->Buttons()->Count(); position >= 1; --position) {
            if (CommandBarButton* button = bar->Buttons()->Item(position))
                bar->Buttons()->Remove(button->Key());
        }
        for (int n = 0; n < headers.size(); ++n) {
            const QString key = popup + QLatin1Char('_') + QString::number(n);
            // The bar was emptied, but the menu's own collection can still hold a button with this
            // key, so it is looked up before a new one is added.
            CommandBarButton* button = menu->Buttons()->Item(key);
            if (!button)
                button = menu->Buttons()->Add(key, -1, headers.at(n), 0);
            // Set on reused buttons as well, since number n may now stand for another group. If a
            // family had three groups and now has two, the buttons 0 and 1 return to the bar and
            // button 2 does not.
            button->setCaption(headers.at(n));
            button->setItemData(family);
            button->setEnabled(true);
            bar->Buttons()->Add(button);
        }
    });
}

void ReportList::Refresh(Parameters* parameters)
{
    announceTool();
    // Replaces the family, group and thumbnail choice in memory with the stored ones, so a choice
    // that has not been saved yet does not survive this call.
    loadSettings();
    const bool force = parameters && parameters->valueOr(QStringLiteral("ForceRefresh")).toBool();
    if (!m_header.isEmpty()) {
        // Remembered before ShowReports, which always ends with no row chosen.
        const int kept = m_grid->currentRow();
        ShowReports(m_family, m_header);
        // The row is restored by position, not by report. If row 4 was current and the list now
        // has three rows, nothing is chosen.
        if (kept >= 0 && kept < m_grid->count())
            m_grid->setCurrentRow(kept);
    } else if (m_grid->currentRow() < 0 || force) {
        // Reached only with an empty group name. The favourites are then listed when no row is
        // current or the caller forces it; otherwise the grid stays as it is.
        ShowReports(TW3Lib::twReportFavorite, kFavoritesHeader);
    }
}

void ReportList::ShowReports(int family, const QString& header)
{
    // Stored before the read, so the choice is what gets saved and reloaded even if the group
    // turns out to be empty.
    m_family = family;
    m_header = header;
    TW3Lib::Application* application = library().application();
    const QString layouts = application ? application->Options()->Path(TW3Lib::twPathTemplates) +
                                              QStringLiteral("/Standard")
                                        : QString();
    // Without an application the reader is given a null database and an empty layout path.
    const QList<TW3Lib::ReportListRow> rows = TW3Lib::readReportFamily(
        application ? application->Session()->Database() : nullptr, family, header, layouts);
    m_grid->clear();
    m_report.reset();
    for (const TW3Lib::ReportListRow& row : rows) {
        // Passing the grid to the constructor already adds the item and makes the grid its owner.
        auto* item = new QListWidgetItem(row.name, m_grid);
        // The report's id travels with the row; chooseRow reads it from this role to load the
        // report.
        item->setData(Qt::UserRole, row.id);
        item->setData(ReportRowDelegate::DescriptionRole, row.description);
        item->setData(ReportRowDelegate::ThumbnailRole, row.thumbnail);
    }
    // The label and the grid share one rectangle, so exactly one of them is made visible.
    m_lblNoReports->setVisible(rows.isEmpty());
    m_grid->setVisible(!rows.isEmpty());
    if (rows.isEmpty())
        m_lblNoReports->raise();
    // The signal comes only when the row really changes. If it is -1 already nothing is sent, so
    // chooseRow is called directly to make sure that no report is held and the button is disabled.
    m_grid->setCurrentRow(-1);
    chooseRow();
}

void ReportList::chooseRow()
{
    // Dropped before the lookup, so having no current item, or no application, leaves no old
    // report behind.
    m_report.reset();
    QListWidgetItem* item = m_grid->currentItem();
    TW3Lib::Application* application = library().application();
    if (item && application)
        m_report.reset(
            application->GetItem(TW3Lib::twItemType::Report, item->data(Qt::UserRole).toInt()));
    // Depends on the loaded object and not on the row: if GetItem gives back nothing, the button
    // stays disabled although a row is marked.
    m_cmdGoTo->setEnabledProperty(m_report != nullptr);
}

QObject* ReportList::PrintTo(const QVariant& target)
{
    Q_UNUSED(target);
    // The caller gets the report itself while m_report goes on holding it. Choosing another row or
    // listing a group resets m_report, so the pointer should not be kept beyond that. The target
    // plays no part in the answer.
    return m_grid->currentRow() >= 0 ? m_report.get() : nullptr;
}

// The host runs the chosen report to the screen, which opens the report preview.
void ReportList::goTo()
{
    // Does nothing without a loaded report, which matters for a double click, as that does not
    // pass through the button's enabled state.
    if (m_report)
        emit Prnt(TW3Lib::twPrintToScreen);
}

void ReportList::showFamilyMenu(const ExplorerBarItem& item, int family, const QString& popup)
{
    // Read again at each click, so groups added or removed since the panel was created show up in
    // the menu.
    buildReportMenu(family, popup);
    vbalExplorerBarCtl* pane = chrome().expTasks;
    ExplorerBar* bar = pane->Bars()->Item(QStringLiteral("barReports"));
    // Opens at the pane's right edge, level with the item: the tops of pane, bar and item are
    // added together, plus the fixed drop.
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), pane->width(),
                                 pane->y() + (bar ? bar->Top() : 0) + item.Top() + kReportPopupDrop,
                                 popup);
}

// A value that cannot be read takes its default; an empty kept group stays empty.
void ReportList::loadSettings()
{
    const QString key = settingsKey();
    QString stored;
    if (Platform::Registry::read(Platform::Registry::CurrentUser, key, kShowThumbnailsSetting,
                                 stored)) {
        bool number = false;
        const int value = stored.trimmed().toInt(&number);
        // A number other than 0 means on, so the saved "-1" is on and "0" is off. Text that is no
        // number, such as "abc", also counts as on, the same as a missing value.
        m_delegate->showThumbnails = !number || value != 0;
    } else {
        m_delegate->showThumbnails = true;
    }
    stored.clear();
    // Stays false both when the value is missing and when it is no number, so one test below
    // covers the two cases and sets the favourites.
    bool known = false;
    if (Platform::Registry::read(Platform::Registry::CurrentUser, key, kListTypeSetting, stored))
        m_family = stored.trimmed().toInt(&known);
    if (!known)
        m_family = TW3Lib::twReportFavorite;
    stored.clear();
    // An empty string that is read successfully is taken over as the group name, and Refresh then
    // goes by the current row and the force flag.
    if (Platform::Registry::read(Platform::Registry::CurrentUser, key, kListHeaderSetting, stored))
        m_header = stored;
    else
        m_header = kFavoritesHeader;
}

void ReportList::saveSettings() const
{
    const QString key = settingsKey();
    // Written as -1 and 0, the form loadSettings parses back.
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kShowThumbnailsSetting,
                              m_delegate->showThumbnails ? QStringLiteral("-1")
                                                         : QStringLiteral("0"));
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kListTypeSetting,
                              QString::number(m_family));
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kListHeaderSetting, m_header);
}

void ReportList::hideEvent(QHideEvent* event)
{
    // Saving on hiding as well as on disposal lets the next Refresh find the group last shown,
    // since it takes its choice from the registry.
    Platform::guardCommand("save the report list settings", "the old settings stay",
                           [this] { saveSettings(); });
    PanelControl::hideEvent(event);
}

void ReportList::arrangeContent(const QRect& room)
{
    // QRect's bottom and right are the last pixels inside, hence the + 1. In a room of 400 by 300
    // at 0,0 the button's top is 299 + 1 - 21 = 279 and its left is 399 + 1 - 77 = 323.
    const int buttonTop = room.bottom() + 1 - kGoToHeight;
    m_cmdGoTo->move(room.right() + 1 - kGoToWidth, buttonTop);
    QRect listArea = room;
    // In the same room the list's last row is 279 - 6 - 1 = 272, which leaves the six pixels 273
    // to 278 free above the button.
    listArea.setBottom(buttonTop - kReportListGap - 1);
    m_grid->setGeometry(listArea);
    // Takes the grid's exact place, as it is shown instead of the grid when a group has no
    // reports.
    m_lblNoReports->setGeometry(listArea);
}
