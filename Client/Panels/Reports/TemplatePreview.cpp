#include "TemplatePreview.h"

#include "LibraryContext.h"
#include "basMenu.h"
#include "basReports.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <Options.h>
#include <Paths.h>
#include <Swallowed.h>
#include <WebArchive.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

PANTRIO_COMPONENT("pnlReports.TemplatePreview", TemplatePreview);

namespace {

const QString kTemplatePreviewControl = QStringLiteral("TemplatePreview");
constexpr int kTemplateDesignWidth = 714;
constexpr int kTemplateDesignHeight = 470;
constexpr qint32 kTemplateTitleText = 15031;
constexpr qint32 kTemplateDoneColour = 11886889;
constexpr int kTemplateGap = 6;
constexpr int kTemplatePopupDrop = 18;

// Where each print and send button of the panel's menus prints the record shown.
const QHash<QString, int>& templateTargets()
{
    static const QHash<QString, int> targets = {
        {QStringLiteral("popPrintTo_Printer"), TW3Lib::twPrintToPrinter},
        {QStringLiteral("popPrintTo_File"), TW3Lib::twPrintToFile},
        {QStringLiteral("popSendTo_Recipient"), TW3Lib::twPrintToMailRecipient},
        {QStringLiteral("popSendTo_RecipientText"), TW3Lib::twPrintToMailRecipientText},
        {QStringLiteral("popSendTo_Fax"), TW3Lib::twPrintToFax},
        {QStringLiteral("popSendTo_Desktop"), TW3Lib::twPrintToDesktop},
    };
    return targets;
}

} // namespace

TemplatePreview::TemplatePreview(QWidget* parent) : PanelControl(basReports::Library(), parent)
{
    setObjectName(kTemplatePreviewControl);
    resize(kTemplateDesignWidth, kTemplateDesignHeight);
    m_chrome = Panels::DetailsChrome::build(this, kTemplateTitleText, kTemplateTitleText,
                                            kTemplateDesignHeight, kTemplateDesignHeight);
    m_webPreview = new QTextBrowser(this);
    m_webPreview->setObjectName(QStringLiteral("webPreview"));
    // The page is the printout; it offers no menu of its own and follows no links.
    m_webPreview->setContextMenuPolicy(Qt::NoContextMenu);
    m_webPreview->setOpenLinks(false);
    m_webPreview->setFrameShape(QFrame::Box);
    m_webPreview->setLineWidth(1);
    connect(m_chrome.expTasks, &vbalExplorerBarCtl::ItemClick, this, &TemplatePreview::taskClicked);
    setUnansweredFormsCancel(true);
}

TemplatePreview::~TemplatePreview()
{
    Dispose();
}

QString TemplatePreview::text(qint32 id) const
{
    Resource::Helper* helper = library().helper();
    return helper ? helper->Translate(id) : QString();
}

std::array<qint32, 3> TemplatePreview::defaultScheme() const
{
    return {13543060, 15656927, 9916710};
}

void TemplatePreview::createContent()
{
    if (!library().helper() || !library().application())
        throw std::runtime_error("the panel has no server or texts");
    library().helper()->TranslateForm(this);
    Redraw();
    buildTaskPane();
    const Panels::PanelServices host = services();
    Panels::basMenu::LoadMenuFile(library(), kTemplatePreviewControl, host.hostMenu(),
                                  host.hostIcons(), true);
    // The send menu may stand already from the report preview: this panel's extra button
    // joins it.
    if (vbalCommandBar* menu = host.hostMenu())
        Panels::basMenu::AddSubBars(menu, QStringLiteral("popSendTo"), nullptr);
    arrange();
}

void TemplatePreview::disposeContent()
{
    m_activeObject.clear();
}

void TemplatePreview::buildTaskPane()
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
    bar->Items()->Add(QStringLiteral("itmDone"), text(9217), -1, QString(), ExplorerBarItem::Link,
                      kTemplateDoneColour, true);
    pane->setRedraw(true);
}

// The blank report page of the user's language ("EN_US" when none is set).
QString TemplatePreview::blankPage() const
{
    TW3Lib::Application* application = library().application();
    if (!application)
        return QString();
    QString language = application->Options()->ClientLanguage().trimmed();
    if (language.isEmpty())
        language = QStringLiteral("EN_US");
    QString folder = Platform::Paths::toInternal(application->Options()->Path(TW3Lib::twPathUI));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + language + QStringLiteral("/_blankreport.htm");
}

void TemplatePreview::Refresh(Parameters* parameters)
{
    QString document;
    if (parameters) {
        document =
            Platform::Paths::toInternal(parameters->valueOr(QStringLiteral("Document")).toString());
        if (parameters->contains(QStringLiteral("Object")))
            m_activeObject = parameters->valueOr(QStringLiteral("Object")).value<QObject*>();
        if (parameters->contains(QStringLiteral("Previous")))
            m_previous = parameters->valueOr(QStringLiteral("Previous")).toString();
    }
    if (document.isEmpty() || !QFileInfo(document).isFile())
        document = blankPage();
    showDocument(document);
}

// A web archive shows its page with its pictures; any other file is shown as the page it is.
void TemplatePreview::showDocument(const QString& path)
{
    m_webPreview->clear();
    QFile file(path);
    Documents::WebArchive::Contents archive;
    if (!file.open(QIODevice::ReadOnly) || !Documents::WebArchive::read(file.readAll(), &archive)) {
        m_webPreview->setSource(QUrl::fromLocalFile(path));
        return;
    }
    m_webPreview->setHtml(archive.page);
    QTextDocument* page = m_webPreview->document();
    for (const Documents::WebArchive::Part& part : archive.parts) {
        QImage picture;
        if (!picture.loadFromData(part.data))
            continue;
        page->addResource(QTextDocument::ImageResource,
                          QUrl(QStringLiteral("cid:") + QString::fromUtf8(part.contentId)),
                          picture);
        page->addResource(QTextDocument::ImageResource, QUrl(part.location), picture);
    }
    // The pictures were missing when the page was laid out.
    page->markContentsDirty(0, page->characterCount());
}

void TemplatePreview::ButtonClick(CommandBarButton* button)
{
    if (!button)
        return;
    const auto target = templateTargets().constFind(button->Key());
    if (target == templateTargets().constEnd()) {
        PanelControl::ButtonClick(button);
        return;
    }
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickMenu);
    // The print may ask for a file or a recipient: the panel may go meanwhile.
    QPointer<QObject> shown = m_activeObject;
    const int where = target.value();
    Platform::guardCommand(
        "print the previewed document", "the preview stays as it was", [shown, where] {
            if (shown)
                Platform::Component::call(shown.data(), QStringLiteral("PrintTo"), {where});
        });
}

void TemplatePreview::taskClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = library().application())
        application->PlaySound(TW3Lib::twSoundClickTask);
    const QString key = item->Key();
    QString popup;
    if (key == QLatin1String("itmPrintTo"))
        popup = QStringLiteral("popPrintTo");
    else if (key == QLatin1String("itmSendTo"))
        popup = QStringLiteral("popSendTo");
    else if (key == QLatin1String("itmDone"))
        goBack();
    if (popup.isEmpty())
        return;
    vbalExplorerBarCtl* pane = m_chrome.expTasks;
    ExplorerBar* bar = pane->Bars()->Item(QStringLiteral("barCommon"));
    Panels::basMenu::ShowPopupAt(
        this, services().hostMenu(), pane->width(),
        pane->y() + (bar ? bar->Top() : 0) + item->Top() + kTemplatePopupDrop, popup);
}

void TemplatePreview::goBack()
{
    if (m_previous.isEmpty())
        emit Done();
    else
        emit Back(m_previous);
}

void TemplatePreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        goBack();
        return;
    }
    PanelControl::keyPressEvent(event);
}

void TemplatePreview::Resize()
{
    PanelControl::Resize();
    arrange();
}

void TemplatePreview::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    arrange();
}

void TemplatePreview::arrange()
{
    m_webPreview->setGeometry(m_chrome.arrange(this, kTemplateGap));
}
