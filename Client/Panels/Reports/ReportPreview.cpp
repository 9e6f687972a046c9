#include "ReportPreview.h"

#include "LibraryContext.h"
#include "ReportExport.h"
#include "ReportFavorite.h"
#include "basMenu.h"
#include "basReports.h"

#include <Application.h>
#include <Cmn.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Dialogs.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Neobar.h>
#include <Paths.h>
#include <Report.h>
#include <ReportPages.h>
#include <ReportViewer.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QDir>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

PANTRIO_COMPONENT("pnlReports.ReportPreview", ReportPreview);

namespace {

const QString kPreviewControl = QStringLiteral("ReportPreview");
constexpr int kPreviewDesignWidth = 714;
constexpr int kPreviewDesignHeight = 470;
constexpr qint32 kPreviewTitleText = 15031;
constexpr qint32 kPreviewHelpContext = 2200;
constexpr qint32 kPreviewDoneColour = 11886889;
constexpr qint32 kExportFailedText = 15026;
constexpr int kPreviewViewerGap = 6;
constexpr int kPreviewPopupDrop = 18;
// A hidden preview lets go of its pages after this long.
constexpr int kEmptyViewerDelay = 100;
// The documents folder of GetSpecialFolder.
constexpr int kDocumentsFolder = 5;

// The viewer's own print, copy and page tools give way to the panel's task pane.
constexpr int kHiddenViewerTools[] = {1, 2, 4, 5, 6, 7};

// Where each print and send button of the panel's menus prints the object shown.
const QHash<QString, int>& printTargets()
{
    static const QHash<QString, int> targets = {
        {QStringLiteral("popPrintTo_Printer"), TW3Lib::twPrintToPrinter},
        {QStringLiteral("popPrintTo_File"), TW3Lib::twPrintToFile},
        {QStringLiteral("popSendTo_Recipient"), TW3Lib::twPrintToMailRecipient},
        // The template preview adds it to the send menu both previews share.
        {QStringLiteral("popSendTo_RecipientText"), TW3Lib::twPrintToMailRecipientText},
        {QStringLiteral("popSendTo_Fax"), TW3Lib::twPrintToFax},
        {QStringLiteral("popSendTo_Desktop"), TW3Lib::twPrintToDesktop},
    };
    return targets;
}

// The task items and the popup each opens; the others act at once.
struct PreviewTask
{
    const char* key;
    qint32 caption;
    const char* popup;
};

constexpr PreviewTask kPreviewTasks[] = {
    {"itmPrintTo", 15029, "popPrintTo"},   {"itmSendTo", 15030, "popSendTo"},
    {"itmExportTo", 15025, "popExportTo"}, {"itmFavorites", 30035, nullptr},
    {"itmLibrary", 15992, nullptr},
};

} // namespace

ReportPreview::ReportPreview(QWidget* parent) : PanelControl(basReports::Library(), parent)
{
    setObjectName(kPreviewControl);
    resize(kPreviewDesignWidth, kPreviewDesignHeight);
    m_chrome = Panels::DetailsChrome::build(this, kPreviewTitleText, kPreviewTitleText,
                                            kPreviewDesignHeight, kPreviewDesignHeight);
    m_pbxReport = new QWidget(this);
    m_pbxReport->setObjectName(QStringLiteral("pbxReport"));
    m_viewer = new Reports::ReportViewer(m_pbxReport);
    m_viewer->setObjectName(QStringLiteral("arvReport"));
    for (int tool : kHiddenViewerTools)
        m_viewer->EnableTool(tool, false);
    m_emptyTimer = new QTimer(this);
    m_emptyTimer->setSingleShot(true);
    m_emptyTimer->setInterval(kEmptyViewerDelay);
    connect(m_emptyTimer, &QTimer::timeout, this, &ReportPreview::emptyViewer);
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
    enableExportButtons();
    arrange();
}

// Fax has no sender on this system; an export whose filter is missing stays off.
void ReportPreview::enableExportButtons()
{
    vbalCommandBar* menu = services().hostMenu();
    if (!menu)
        return;
    if (CommandBarButton* fax = menu->Buttons()->Item(QStringLiteral("popSendTo_Fax")))
        fax->setEnabled(false);
    for (const ReportExport::Format* format = ReportExport::begin(); format != ReportExport::end();
         ++format) {
        if (CommandBarButton* button =
                menu->Buttons()->Item(QString::fromLatin1(format->buttonKey)))
            button->setEnabled(
                Platform::Component::canCreate(QString::fromLatin1(format->filterClass)));
    }
}

void ReportPreview::disposeContent()
{
    m_emptyTimer->stop();
    m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
    m_activeObject.clear();
    m_report.reset();
}

void ReportPreview::buildTaskPane()
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    pane->setRedraw(false);
    pane->Bars()->Clear();
    ExplorerBar* bar = pane->Bars()->Add(QStringLiteral("barCommon"), text(4327));
    bar->setIsSpecial(false);
    bar->setState(ExplorerBar::Expanded);
    for (const PreviewTask& task : kPreviewTasks)
        bar->Items()->Add(QString::fromLatin1(task.key), text(task.caption), -1, QString(),
                          ExplorerBarItem::Link, -1, false);
    bar->Items()->Add(QStringLiteral("itmDone"), text(9217), -1, QString(), ExplorerBarItem::Link,
                      kPreviewDoneColour, true);
    pane->setRedraw(true);
}

void ReportPreview::Refresh(Parameters* parameters)
{
    // A timer left from hiding must not empty the pages loaded now.
    m_emptyTimer->stop();
    QString document;
    qint32 reportId = 0;
    if (parameters) {
        document = parameters->valueOr(QStringLiteral("Document")).toString();
        if (parameters->contains(QStringLiteral("Object")))
            m_activeObject = parameters->valueOr(QStringLiteral("Object")).value<QObject*>();
        if (parameters->contains(QStringLiteral("Previous")))
            m_previous = parameters->valueOr(QStringLiteral("Previous")).toString();
        reportId = parameters->valueOr(QStringLiteral("ReportID")).toInt();
    }
    m_report.reset();
    if (TW3Lib::Application* application = library().application(); application && reportId > 0)
        m_report.reset(qobject_cast<TW3Lib::Report*>(
            application->GetItem(TW3Lib::twItemType::Report, reportId)));
    // A document that cannot be read shows no pages rather than the last report's.
    if (document.isEmpty() || !m_viewer->pages()->Load(document))
        m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
    m_viewer->setCurrentPage(m_viewer->pages()->Count() > 0 ? 1 : 0);
    showTitle();
}

void ReportPreview::showTitle()
{
    const QString title = m_report ? m_report->Name() : text(kPreviewTitleText);
    m_chrome.lnkTitle->setText(title);
}

void ReportPreview::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    if (const ReportExport::Format* format = ReportExport::formatOf(button->Key())) {
        exportPages(*format);
        return;
    }
    const auto target = printTargets().constFind(button->Key());
    if (target == printTargets().constEnd()) {
        PanelControl::ButtonClick(button);
        return;
    }
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    printActiveObject(target.value());
}

// The print asks for a file or a recipient and shows its progress: the panel may go
// meanwhile, and it touches nothing of its own afterwards.
void ReportPreview::printActiveObject(int target)
{
    QPointer<QObject> shown = m_activeObject;
    Platform::guardCommand(
        "print the previewed object", "the preview stays as it was", [shown, target] {
            if (shown)
                Platform::Component::call(shown.data(), QStringLiteral("PrintTo"), {target});
        });
}

void ReportPreview::exportPages(const ReportExport::Format& format)
{
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    if (m_viewer->pages()->Count() == 0)
        return;
    Platform::LifeGuard alive(this);
    const QString chosen = askExportPath(format);
    if (!alive.alive() || chosen.isEmpty())
        return;
    const QString path = ReportExport::withExtension(chosen, format);
    QString error;
    if (!ReportExport::write(format, m_viewer->pages(), path, &error))
        services().tell(kExportFailedText, Panels::PanelServices::Icon::Warning,
                        QDir::toNativeSeparators(path));
}

// The save dialog opens in the documents folder on the shown item's name, made a safe file
// name; an empty path when the user cancels.
QString ReportPreview::askExportPath(const ReportExport::Format& format)
{
    QVariant name;
    if (m_activeObject && Platform::Component::hasProperty(m_activeObject, QStringLiteral("Name")))
        name = Platform::Component::property(m_activeObject, QStringLiteral("Name"));
    const QString extension = QString::fromLatin1(format.extension);
    kvcmnfnc::Cmn cmn;
    kvcmnfnc::Dialogs dialogs;
    const QVariant owner = QVariant::fromValue<QObject*>(this);
    dialogs.setInitialDir(cmn.GetSpecialFolder(owner, kDocumentsFolder));
    dialogs.setFilter(text(format.fileTypeText) + QChar(0) + QLatin1Char('*') + extension +
                      QChar(0));
    dialogs.setFileName(Platform::Paths::safeFileName(name.toString()) + extension);
    QString path = dialogs.ShowSave(owner);
    const qsizetype end = path.indexOf(QChar(0));
    if (end >= 0)
        path.truncate(end);
    return path.trimmed();
}

void ReportPreview::taskClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickTask);
    const QString key = item->Key();
    for (const PreviewTask& task : kPreviewTasks) {
        if (task.popup && key == QLatin1String(task.key))
            showTaskMenu(item, QString::fromLatin1(task.popup));
    }
    if (key == QLatin1String("itmFavorites"))
        addReportToFavorites();
    else if (key == QLatin1String("itmLibrary"))
        showReportLibrary();
    else if (key == QLatin1String("itmDone"))
        goBack();
}

// Beside the clicked item, at the task pane's right edge.
void ReportPreview::showTaskMenu(ExplorerBarItem* item, const QString& menu)
{
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    ExplorerBar* bar = pane->Bars()->Item(QStringLiteral("barCommon"));
    Panels::basMenu::ShowPopupAt(
        this, services().hostMenu(), pane->width(),
        pane->y() + (bar ? bar->Top() : 0) + item->Top() + kPreviewPopupDrop, menu);
}

// The favourite dialog edits the name and description; the report is saved as a favourite.
void ReportPreview::addReportToFavorites()
{
    if (!m_report)
        return;
    const Platform::LifeGuard alive(this);
    const QPointer<QObject> report(m_report.get());
    if (basReports::AddReportToFavorites(*this, report) && alive.alive())
        showTitle();
}

void ReportPreview::showReportLibrary()
{
    Parameters* bag = OwnParameters();
    bag->Clear();
    bag->Add(QStringLiteral("ForceRefresh"), true);
    emit Task(QStringLiteral("TaskReportList"), bag);
}

void ReportPreview::showEvent(QShowEvent* event)
{
    m_emptyTimer->stop();
    PanelControl::showEvent(event);
}

// The stored report keeps a picture of its preview; the pages go a moment later.
void ReportPreview::hideEvent(QHideEvent* event)
{
    if (m_report)
        Platform::guardCommand("store the report's thumbnail", "the old thumbnail stays",
                               [this] { m_report->SetThumbnail(qint64(m_pbxReport->winId())); });
    m_emptyTimer->start();
    PanelControl::hideEvent(event);
}

void ReportPreview::emptyViewer()
{
    m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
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
    m_pbxReport->setGeometry(m_chrome.arrange(this, kPreviewViewerGap));
    m_viewer->setGeometry(m_pbxReport->rect());
}
