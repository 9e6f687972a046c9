#include "TemplatePreview.h"

#include "LibraryContext.h"
#include "basMenu.h"

#include <Application.h>
#include <Options.h>
#include <Paths.h>
#include <WebArchive.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

PANTRIO_COMPONENT("pnlReports.TemplatePreview", TemplatePreview);

namespace {

constexpr int kTemplateGap = 6;

constexpr PreviewTask kTemplateTasks[] = {
    {"itmPrintTo", 15029, "popPrintTo"},
    {"itmSendTo", 15030, "popSendTo"},
};

} // namespace

TemplatePreview::TemplatePreview(QWidget* parent)
    : PreviewPanel(QStringLiteral("TemplatePreview"), kTemplateTasks,
                   "print the previewed document", parent)
{
    m_webPreview = new QTextBrowser(this);
    m_webPreview->setObjectName(QStringLiteral("webPreview"));
    // The page is the printout; it offers no menu of its own and follows no links.
    m_webPreview->setContextMenuPolicy(Qt::NoContextMenu);
    m_webPreview->setOpenLinks(false);
    m_webPreview->setFrameShape(QFrame::Box);
    m_webPreview->setLineWidth(1);
}

TemplatePreview::~TemplatePreview()
{
    Dispose();
}

void TemplatePreview::createContent()
{
    PreviewPanel::createContent();
    // The send menu may stand already from the report preview: this panel's extra button
    // joins it.
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::AddSubBars(menu, QStringLiteral("popSendTo"), nullptr);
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
        keepObjectAndPrevious(parameters);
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

void TemplatePreview::arrange()
{
    m_webPreview->setGeometry(chrome().arrange(this, kTemplateGap));
}
