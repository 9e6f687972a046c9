#include "ReportList.h"

#include "LibraryContext.h"
#include "ReportListRows.h"
#include "basReports.h"

#include <Application.h>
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
#include <vbalExplorerBarCtl.h>

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

PANTRIO_COMPONENT("pnlReports.ReportList", ReportList);

namespace {

const QString kReportListControl = QStringLiteral("ReportList");
const QString kShowThumbnailsSetting = QStringLiteral("ShowThumbnails");
const QString kListTypeSetting = QStringLiteral("ListType");
constexpr int kReportListDesignWidth = 714;
constexpr int kReportListDesignHeight = 470;
constexpr qint32 kReportListTitle = 15992;
constexpr qint32 kReportListHelpContext = 2200;
constexpr qint32 kNoReportsText = 15996;
constexpr qint32 kGoToText = 15998;
constexpr int kReportListGap = 6;
constexpr int kGoToWidth = 77;
constexpr int kGoToHeight = 21;

// The family items of the task pane: key, caption, family.
struct ReportFamilyItem
{
    const char* key;
    qint32 caption;
    int family;
};

constexpr ReportFamilyItem kReportFamilies[] = {
    {"itmFavorites", 30035, TW3Lib::twReportFavorite},
    {"itmCommon", 15994, TW3Lib::twReportCommon},
    {"itmRecipes", 4090, TW3Lib::twReportDrinks},
    {"itmCustom", 12056, TW3Lib::twReportCustom},
};

} // namespace

ReportList::ReportList(QWidget* parent) : PanelControl(basReports::Library(), parent)
{
    setObjectName(kReportListControl);
    resize(kReportListDesignWidth, kReportListDesignHeight);
    m_chrome = Panels::DetailsChrome::build(this, kReportListTitle, kReportListTitle,
                                            kReportListDesignHeight, kReportListDesignHeight);
    m_grid = new QListWidget(this);
    m_grid->setObjectName(QStringLiteral("grdReports"));
    m_delegate = new ReportRowDelegate(m_grid);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lblNoReports = new QLabel(this);
    m_lblNoReports->setObjectName(QStringLiteral("lblNoReports"));
    m_lblNoReports->setAlignment(Qt::AlignCenter);
    m_lblNoReports->hide();
    m_cmdGoTo = new kvcmctl1::FlatButton(this);
    m_cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    m_cmdGoTo->resize(kGoToWidth, kGoToHeight);
    connect(m_chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this, &ReportList::taskClicked);
    connect(m_grid, &QListWidget::currentRowChanged, this, [this] { chooseRow(); });
    connect(m_grid, &QListWidget::itemDoubleClicked, this, [this] { goTo(); });
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &ReportList::goTo);
    setUnansweredFormsCancel(true);
}

ReportList::~ReportList()
{
    Dispose();
}

QString ReportList::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

std::array<qint32, 3> ReportList::defaultScheme() const
{
    return {13543060, 15656927, 9916710};
}

void ReportList::createContent()
{
    if (!library().helper() || !library().application())
        throw std::runtime_error("the panel has no server or texts");
    library().helper()->TranslateForm(this);
    m_lblNoReports->setText(text(kNoReportsText));
    m_cmdGoTo->setCaption(text(kGoToText));
    Redraw();
    loadSettings();
    buildTaskPane();
    arrange();
}

void ReportList::disposeContent()
{
    Platform::guardCommand("save the report list settings", "the old settings stay",
                           [this] { saveSettings(); });
    m_report.reset();
}

void ReportList::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* reports = pane->Bars()->Add(QStringLiteral("barReports"), text(kReportListTitle));
    reports->setIsSpecial(false);
    reports->setState(ExplorerBar::Expanded);
    for (const ReportFamilyItem& item : kReportFamilies)
        reports->Items()->Add(QString::fromLatin1(item.key), text(item.caption), -1, QString(),
                              ExplorerBarItem::Link);
    ExplorerBar* view = pane->Bars()->Add(QStringLiteral("barView"), text(4329));
    view->setIsSpecial(false);
    view->setState(ExplorerBar::Expanded);
    view->Items()->Add(QStringLiteral("itmThumbnails"), text(15010), -1, QString(),
                       ExplorerBarItem::Link);
    pane->setRedraw(true);
}

void ReportList::Refresh(Parameters* parameters)
{
    Q_UNUSED(parameters);
    ShowReports(m_family);
    emit Help(library().helpFile, kReportListHelpContext, nullptr, QStringLiteral("pnlReports"));
}

void ReportList::ShowReports(int family)
{
    m_family = family;
    TW3Lib::Application* application = library().application();
    const QString layouts = application ? application->Options()->Path(TW3Lib::twPathTemplates) +
                                              QStringLiteral("/Standard")
                                        : QString();
    const QList<TW3Lib::ReportListRow> rows = TW3Lib::readReportFamily(
        application ? application->Session()->Database() : nullptr, family, layouts);
    m_grid->clear();
    m_report.reset();
    for (const TW3Lib::ReportListRow& row : rows) {
        auto* item = new QListWidgetItem(row.name, m_grid);
        item->setData(Qt::UserRole, row.id);
        item->setData(ReportRowDelegate::DescriptionRole, row.description);
        item->setData(ReportRowDelegate::ThumbnailRole, row.thumbnail);
    }
    m_lblNoReports->setVisible(rows.isEmpty());
    m_grid->setVisible(!rows.isEmpty());
    m_cmdGoTo->setEnabledProperty(false);
    if (!rows.isEmpty())
        m_grid->setCurrentRow(0);
    for (const ReportFamilyItem& item : kReportFamilies) {
        if (item.family != family)
            continue;
        m_chrome.lblNeoTitle->setText(text(item.caption));
        m_chrome.lnkTitle->setText(text(item.caption));
    }
}

void ReportList::chooseRow()
{
    m_report.reset();
    QListWidgetItem* item = m_grid->currentItem();
    TW3Lib::Application* application = library().application();
    if (item && application)
        m_report.reset(
            application->GetItem(TW3Lib::twItemType::Report, item->data(Qt::UserRole).toInt()));
    m_cmdGoTo->setEnabledProperty(m_report != nullptr);
}

QObject* ReportList::PrintTo(const QVariant& target)
{
    Q_UNUSED(target);
    return m_report.get();
}

// The host runs the chosen report to the screen, which opens the report preview.
void ReportList::goTo()
{
    if (m_report)
        emit Prnt(TW3Lib::twPrintToScreen);
}

void ReportList::taskClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickTask);
    if (item->Key() == QLatin1String("itmThumbnails")) {
        setShowThumbnails(!m_delegate->showThumbnails);
        return;
    }
    for (const ReportFamilyItem& family : kReportFamilies) {
        if (item->Key() == QLatin1String(family.key))
            ShowReports(family.family);
    }
}

void ReportList::setShowThumbnails(bool show)
{
    m_delegate->showThumbnails = show;
    m_grid->viewport()->update();
}

void ReportList::loadSettings()
{
    const QString key = settingsKey();
    QString stored;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, kShowThumbnailsSetting, stored);
    m_delegate->showThumbnails =
        stored.trimmed().isEmpty() || stored.trimmed() != QLatin1String("0");
    stored.clear();
    Platform::Registry::read(Platform::Registry::CurrentUser, key, kListTypeSetting, stored);
    bool known = false;
    const int family = stored.toInt(&known);
    m_family = TW3Lib::twReportFavorite;
    for (const ReportFamilyItem& item : kReportFamilies) {
        if (known && item.family == family)
            m_family = family;
    }
}

void ReportList::saveSettings() const
{
    const QString key = settingsKey();
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kShowThumbnailsSetting,
                              m_delegate->showThumbnails ? QStringLiteral("1")
                                                         : QStringLiteral("0"));
    Platform::Registry::write(Platform::Registry::CurrentUser, key, kListTypeSetting,
                              QString::number(m_family));
}

void ReportList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit Done();
        return;
    }
    PanelControl::keyPressEvent(event);
}

void ReportList::Resize()
{
    PanelControl::Resize();
    arrange();
}

void ReportList::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrange();
}

void ReportList::arrange()
{
    const int taskWidth = m_chrome.expTasks->width();
    m_chrome.neoTitle->resize(taskWidth, m_chrome.neoTitle->height());
    m_chrome.linTask->move(taskWidth, 0);
    m_chrome.linTask->resize(m_chrome.linTask->width(), height());
    m_chrome.expTasks->move(m_chrome.expTasks->x(), m_chrome.neoTitle->height());
    m_chrome.expTasks->resize(taskWidth, qMax(0, height() - m_chrome.neoTitle->height()));
    const int left = taskWidth + m_chrome.linTask->width() + kReportListGap;
    const int top = m_chrome.lnkTitle->y() + m_chrome.lnkTitle->height() + kReportListGap;
    const int right = width() - kReportListGap;
    const int buttonTop = height() - kGoToHeight - kReportListGap;
    m_cmdGoTo->move(right - kGoToWidth, buttonTop);
    const QRect listArea(left, top, qMax(0, right - left),
                         qMax(0, buttonTop - top - kReportListGap));
    m_grid->setGeometry(listArea);
    m_lblNoReports->setGeometry(listArea);
}
