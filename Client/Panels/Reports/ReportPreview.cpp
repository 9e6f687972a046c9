/*
 * Shows a report document's pages in a viewer and exports them to a file, while the base panel
 * handles the remaining buttons. Refresh loads the pages and the stored report that goes with
 * them; the title, the favourites task and the thumbnail all depend on that report. Hiding the
 * panel takes the thumbnail first and then starts a short timer that empties the viewer, and
 * showing or refreshing the panel stops that timer. Page changes are made on the viewer's page
 * collection and followed by a Commit.
 */
#include "ReportPreview.h"

#include "LibraryContext.h"
#include "ReportExport.h"
#include "ReportFavorite.h"
#include "basReports.h"

#include <Application.h>
#include <Cmn.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Component.h>
#include <Dialogs.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <Paths.h>
#include <Report.h>
#include <ReportPages.h>
#include <ReportViewer.h>
#include <Swallowed.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QDir>
#include <QTimer>

PANTRIO_COMPONENT("pnlReports.ReportPreview", ReportPreview);

namespace {

constexpr qint32 kPreviewTitleText = 15031;
constexpr qint32 kExportFailedText = 15026;
constexpr qint32 kExportedText = 15046;
constexpr int kPreviewViewerGap = 6;
// A hidden preview lets go of its pages after this long.
constexpr int kEmptyViewerDelay = 100;
// The documents folder of GetSpecialFolder.
constexpr int kDocumentsFolder = 5;

// The viewer's own print, copy and page tools give way to the panel's task pane.
constexpr int kHiddenViewerTools[] = {1, 2, 4, 5, 6, 7};

// Each entry has a key, a text id and a popup menu; the two without a popup are the ones
// taskChosen handles.
constexpr PreviewTask kPreviewTasks[] = {
    {"itmPrintTo", 15029, "popPrintTo"},   {"itmSendTo", 15030, "popSendTo"},
    {"itmExportTo", 15025, "popExportTo"}, {"itmFavorites", 30035, nullptr},
    {"itmLibrary", 15992, nullptr},
};

} // namespace

ReportPreview::ReportPreview(QWidget* parent)
    : PreviewPanel(QStringLiteral("ReportPreview"), kPreviewTasks, "print the previewed object",
                   parent)
{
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
}

ReportPreview::~ReportPreview()
{
    // Called here because virtual calls made from a base destructor would no longer reach this
    // class's overrides.
    Dispose();
}

void ReportPreview::createContent()
{
    PreviewPanel::createContent();
    enableExportButtons();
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
        // Sets the state both ways, so a button comes back on if its filter can be created by the
        // time the content is made again. Formats without a button in the menu are skipped.
        if (CommandBarButton* button =
                menu->Buttons()->Item(QString::fromLatin1(format->buttonKey)))
            button->setEnabled(
                Platform::Component::canCreate(QString::fromLatin1(format->filterClass)));
    }
}

void ReportPreview::disposeContent()
{
    // Stopped first, so that emptyViewer cannot fire after the content is gone.
    m_emptyTimer->stop();
    m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
    m_report.reset();
    PreviewPanel::disposeContent();
}

void ReportPreview::Refresh(Parameters* parameters)
{
    // A timer left from hiding must not empty the pages loaded now.
    m_emptyTimer->stop();
    QString document;
    qint32 reportId = 0;
    if (parameters) {
        document = parameters->valueOr(QStringLiteral("Document")).toString();
        keepObjectAndPrevious(parameters);
        // A missing or non-numeric id becomes 0, which the test below treats as no stored report.
        reportId = parameters->valueOr(QStringLiteral("ReportID")).toInt();
    }
    // Dropped before the lookup, so a refresh without a valid id cannot keep the previous report's
    // title or overwrite its thumbnail.
    m_report.reset();
    if (TW3Lib::Application* application = library().application(); application && reportId > 0)
        m_report.reset(qobject_cast<TW3Lib::Report*>(
            application->GetItem(TW3Lib::twItemType::Report, reportId)));
    // A document that cannot be read shows no pages rather than the last report's.
    if (document.isEmpty() || !m_viewer->pages()->Load(document))
        m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
    // Pages count from 1; 0 stands for an empty viewer.
    m_viewer->setCurrentPage(m_viewer->pages()->Count() > 0 ? 1 : 0);
    showTitle();
}

void ReportPreview::showTitle()
{
    const QString title = m_report ? m_report->Name() : text(kPreviewTitleText);
    chrome().lnkTitle->setText(title);
}

void ReportPreview::ButtonClick(CommandBarButton* button)
{
    // A null button or a key that belongs to no export format falls through to the base panel.
    if (const ReportExport::Format* format =
            button ? ReportExport::formatOf(button->Key()) : nullptr) {
        exportPages(*format);
        return;
    }
    PreviewPanel::ButtonClick(button);
}

void ReportPreview::exportPages(const ReportExport::Format& format)
{
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    if (m_viewer->pages()->Count() == 0)
        return;
    // The panel may be destroyed while the save dialog is open, so the guard is asked before any
    // member is used again.
    Platform::LifeGuard alive(this);
    const QString chosen = askExportPath(format);
    if (!alive.alive() || chosen.isEmpty())
        return;
    const QString path = ReportExport::withExtension(chosen, format);
    QString error;
    if (!ReportExport::write(format, m_viewer->pages(), path, &error))
        services().tell(kExportFailedText, Panels::PanelServices::Icon::Warning,
                        QDir::toNativeSeparators(path));
    else
        services().tell(kExportedText, Panels::PanelServices::Icon::Information,
                        QDir::toNativeSeparators(path));
}

// The save dialog opens in the documents folder on the shown item's name, made a safe file
// name; an empty path when the user cancels.
QString ReportPreview::askExportPath(const ReportExport::Format& format)
{
    // Stays empty when nothing is shown or the object has no Name property; the proposed file name
    // is then built from an empty name.
    QVariant name;
    QObject* shown = ActiveObject();
    if (shown && Platform::Component::hasProperty(shown, QStringLiteral("Name")))
        name = Platform::Component::property(shown, QStringLiteral("Name"));
    const QString extension = QString::fromLatin1(format.extension);
    kvcmnfnc::Cmn cmn;
    kvcmnfnc::Dialogs dialogs;
    const QVariant owner = QVariant::fromValue<QObject*>(this);
    dialogs.setInitialDir(cmn.GetSpecialFolder(owner, kDocumentsFolder));
    // The filter is a description and a pattern, each ended by a null character; an extension of
    // ".pdf" would give the pattern "*.pdf".
    dialogs.setFilter(text(format.fileTypeText) + QChar(0) + QLatin1Char('*') + extension +
                      QChar(0));
    dialogs.setFileName(Platform::Paths::safeFileName(name.toString()) + extension);
    QString path = dialogs.ShowSave(owner);
    // Whatever follows the first null character is cut off, so "a.pdf" followed by nulls comes
    // back as "a.pdf". An empty result makes exportPages stop.
    const qsizetype end = path.indexOf(QChar(0));
    if (end >= 0)
        path.truncate(end);
    return path.trimmed();
}

void ReportPreview::taskChosen(const QString& key)
{
    if (key == QLatin1String("itmFavorites"))
        addReportToFavorites();
    else if (key == QLatin1String("itmLibrary"))
        showReportLibrary();
}

// The favourite dialog edits the name and description; the report is saved as a favourite.
void ReportPreview::addReportToFavorites()
{
    if (!m_report)
        return;
    const Platform::LifeGuard alive(this);
    // Becomes null by itself if a refresh replaces the report while the dialog is open, where a
    // plain pointer would dangle.
    const QPointer<QObject> report(m_report.get());
    // The guard is checked after the call returns, because the panel may have gone meanwhile. The
    // title is then set again, as the dialog can change the report's name.
    if (basReports::AddReportToFavorites(*this, report) && alive.alive())
        showTitle();
}

void ReportPreview::showReportLibrary()
{
    Parameters* bag = OwnParameters();
    // The bag is reused, so entries left from an earlier task are removed before it is sent.
    bag->Clear();
    bag->Add(QStringLiteral("ForceRefresh"), true);
    emit Task(QStringLiteral("TaskReportList"), bag);
}

void ReportPreview::showEvent(QShowEvent* event)
{
    // A panel shown again within the 100 ms delay keeps its pages; after that they stay empty
    // until the next Refresh.
    m_emptyTimer->stop();
    PanelControl::showEvent(event);
}

// The stored report keeps a picture of its preview; the pages go a moment later.
void ReportPreview::hideEvent(QHideEvent* event)
{
    // The picture is taken from the window holding the viewer, so this has to come before the
    // timer that clears the pages. The guard keeps a failure here from stopping the rest of the
    // hiding.
    if (m_report)
        Platform::guardCommand("store the report's thumbnail", "the old thumbnail stays",
                               [this] { m_report->SetThumbnail(qint64(m_pbxReport->winId())); });
    m_emptyTimer->start();
    PanelControl::hideEvent(event);
}

// Only the pages go; m_report stays until the next Refresh or disposal.
void ReportPreview::emptyViewer()
{
    m_viewer->pages()->RemoveAll();
    m_viewer->pages()->Commit();
}

void ReportPreview::arrange()
{
    // The holder is placed first, since the viewer takes its size from the holder's new rectangle.
    m_pbxReport->setGeometry(chrome().arrange(this, kPreviewViewerGap));
    m_viewer->setGeometry(m_pbxReport->rect());
}
