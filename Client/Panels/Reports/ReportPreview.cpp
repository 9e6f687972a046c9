#include "ReportPreview.h"

#include "LibraryContext.h"
#include "ReportFavorite.h"
#include "basMenu.h"
#include "basReports.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Neobar.h>
#include <Report.h>
#include <ReportPages.h>
#include <ReportViewer.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>

PANTRIO_COMPONENT("pnlReports.ReportPreview", ReportPreview);

namespace {

const QString kPreviewControl = QStringLiteral("ReportPreview");
constexpr int kPreviewDesignWidth = 714;
constexpr int kPreviewDesignHeight = 470;
constexpr qint32 kPreviewTitleText = 15031;
constexpr qint32 kPreviewHelpContext = 2200;
constexpr qint32 kPreviewDoneColour = 11886889;
constexpr int kPreviewViewerGap = 6;

// The viewer's own print, copy and page tools give way to the panel's task pane.
constexpr int kHiddenViewerTools[] = {1, 2, 4, 5, 6, 7};

// Where each print and send button of the panel's menus prints the report.
const QHash<QString, int>& printTargets()
{
    static const QHash<QString, int> targets = {
        {QStringLiteral("popPrintTo_Printer"), TW3Lib::twPrintToPrinter},
        {QStringLiteral("popPrintTo_File"), TW3Lib::twPrintToFile},
        {QStringLiteral("popSendTo_Recipient"), TW3Lib::twPrintToMailRecipient},
        {QStringLiteral("popSendTo_Fax"), TW3Lib::twPrintToFax},
        {QStringLiteral("popSendTo_Desktop"), TW3Lib::twPrintToDesktop},
    };
    return targets;
}

} // namespace

ReportPreview::ReportPreview(QWidget* parent) : PanelControl(basReports::Library(), parent)
{
    setObjectName(kPreviewControl);
    resize(kPreviewDesignWidth, kPreviewDesignHeight);
    m_chrome = Panels::DetailsChrome::build(this, kPreviewTitleText, kPreviewTitleText,
                                            kPreviewDesignHeight, kPreviewDesignHeight);
    m_viewer = new Reports::ReportViewer(this);
    m_viewer->setObjectName(QStringLiteral("arvReport"));
    for (int tool : kHiddenViewerTools)
        m_viewer->EnableTool(tool, false);
    connect(m_chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this, &ReportPreview::taskClicked);
    setUnansweredFormsCancel(true);
}

ReportPreview::~ReportPreview()
{
    Dispose();
}

QString ReportPreview::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

std::array<qint32, 3> ReportPreview::defaultScheme() const
{
    return {13543060, 15656927, 9916710};
}

void ReportPreview::createContent()
{
    if (!library().helper() || !library().application())
        throw std::runtime_error("the panel has no server or texts");
    library().helper()->TranslateForm(this);
    Redraw();
    buildTaskPane();
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kPreviewControl, host.hostMenu(), host.hostIcons(),
                                  true);
    // No fax line here: sending to a fax is not offered.
    if (vbalCommandBar* menu = host.hostMenu()) {
        if (CommandBarButton* fax = menu->Buttons()->Item(QStringLiteral("popSendTo_Fax")))
            fax->setEnabled(false);
    }
    arrange();
}

void ReportPreview::disposeContent()
{
    m_viewer->pages()->RemoveAll();
    m_report.clear();
}

void ReportPreview::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* bar = pane->Bars()->Add(QStringLiteral("barCommon"), text(4327));
    bar->setIsSpecial(false);
    bar->setState(ExplorerBar::Expanded);
    bar->Items()->Add(QStringLiteral("itmPrintTo"), text(15029), -1, QString(),
                      ExplorerBarItem::Link, -1, false);
    bar->Items()->Add(QStringLiteral("itmSendTo"), text(15030), -1, QString(),
                      ExplorerBarItem::Link, -1, false);
    bar->Items()->Add(QStringLiteral("itmFavorites"), text(30035), -1, QString(),
                      ExplorerBarItem::Link, -1, false);
    bar->Items()->Add(QStringLiteral("itmDone"), text(9217), -1, QString(), ExplorerBarItem::Link,
                      kPreviewDoneColour, true);
    pane->setRedraw(true);
}

void ReportPreview::Refresh(Parameters* parameters)
{
    m_report.clear();
    m_previous.clear();
    QString document;
    if (parameters) {
        document = parameters->valueOr(QStringLiteral("Document")).toString();
        m_report = parameters->valueOr(QStringLiteral("Object")).value<QObject*>();
        m_previous = parameters->valueOr(QStringLiteral("Previous")).toString();
    }
    // A document that cannot be read shows no pages rather than the last report's.
    if (document.isEmpty() || !m_viewer->pages()->Load(document))
        m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
    m_viewer->setCurrentPage(m_viewer->pages()->Count() > 0 ? 1 : 0);
    const QString name = m_report ? m_report->property("Name").toString() : QString();
    const QString title = name.isEmpty() ? text(kPreviewTitleText) : name;
    m_chrome.lblNeoTitle->setText(title);
    m_chrome.lnkTitle->setText(title);
    emit Help(library().helpFile, kPreviewHelpContext, nullptr, QStringLiteral("pnlReports"));
}

QObject* ReportPreview::PrintTo(const QVariant& target)
{
    Q_UNUSED(target);
    return m_report.data();
}

void ReportPreview::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    const auto target = printTargets().constFind(button->Key());
    if (target == printTargets().constEnd()) {
        PanelControl::ButtonClick(button);
        return;
    }
    auto* report = qobject_cast<TW3Lib::Report*>(m_report.data());
    if (!report)
        return;
    // The print asks for a file or a recipient and shows its progress: the panel may go
    // meanwhile, and it touches nothing of its own afterwards.
    const int where = target.value();
    Platform::guardCommand("print the previewed report", "the preview stays as it was",
                           [report, where] { report->PrintTo(where); });
}

void ReportPreview::taskClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickTask);
    const QString key = item->Key();
    if (key == QLatin1String("itmPrintTo"))
        showTaskMenu(item, QStringLiteral("popPrintTo"));
    else if (key == QLatin1String("itmSendTo"))
        showTaskMenu(item, QStringLiteral("popSendTo"));
    else if (key == QLatin1String("itmFavorites") &&
             basReports::AddReportToFavorites(*this, m_report)) {
        m_chrome.lblNeoTitle->setText(m_report->property("Name").toString());
        m_chrome.lnkTitle->setText(m_chrome.lblNeoTitle->text());
    } else if (key == QLatin1String("itmDone"))
        goBack();
}

// Beside the clicked item, at the task pane's right edge.
void ReportPreview::showTaskMenu(ExplorerBarItem* item, const QString& menu)
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    ExplorerBar* bar = pane->Bars()->Item(QStringLiteral("barCommon"));
    Panels::basMenu::ShowPopupAt(this, services().hostMenu(), pane->width(),
                                 pane->y() + (bar ? bar->Top() : 0) + item->Top() + 18, menu);
}

void ReportPreview::goBack()
{
    if (m_previous.isEmpty())
        emit Done();
    else
        emit Back(m_previous);
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        goBack();
        return;
    }
    PanelControl::keyPressEvent(event);
}

void ReportPreview::Resize()
{
    PanelControl::Resize();
    arrange();
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrange();
}

void ReportPreview::arrange()
{
    const int taskWidth = m_chrome.expTasks->width();
    m_chrome.neoTitle->resize(taskWidth, m_chrome.neoTitle->height());
    m_chrome.linTask->move(taskWidth, 0);
    m_chrome.linTask->resize(m_chrome.linTask->width(), height());
    m_chrome.expTasks->move(m_chrome.expTasks->x(), m_chrome.neoTitle->height());
    m_chrome.expTasks->resize(taskWidth, qMax(0, height() - m_chrome.neoTitle->height()));
    const int left = taskWidth + m_chrome.linTask->width() + kPreviewViewerGap;
    const int top = m_chrome.lnkTitle->y() + m_chrome.lnkTitle->height() + kPreviewViewerGap;
    m_viewer->setGeometry(left, top, qMax(0, width() - left - kPreviewViewerGap),
                          qMax(0, height() - top - kPreviewViewerGap));
}
