#include "Intranet.h"

#include "CallFailures.h"
#include "LibraryContext.h"
#include "PageBrowser.h"
#include "Parameters.h"
#include "ShellOpen.h"
#include "Swallowed.h"
#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <KeyedActions.h>
#include <MessageSink.h>
#include <Neobar.h>
#include <OleColour.h>
#include <Options.h>
#include <twEnums.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTextBrowser>
#include <QUrl>

PANTRIO_COMPONENT("pnlCommon.Intranet", Intranet);

namespace {

const QString kScheme = QStringLiteral("tarnwick:");
const QString kItemNotFound = QStringLiteral("_itemnotfound.htm");
const QString kFileNotFound = QStringLiteral("_filenotfound.htm");
constexpr int kTitleHeight = 38; // 570 twips
constexpr int kTaskLineX = 156;  // 2340 twips
constexpr qint32 kTitleColour = 3770037;

template <typename Step> void attemptStep(Step&& step)
{
    Platform::guardLoadStep("a step of showing the page",
                            "a failing step is skipped; the next one runs", [&] { step(); });
}

QString wizardClass(const QString& keyword)
{
    static const QHash<QString, QString> wizards{
        {QStringLiteral("bac"), QStringLiteral("kvtwwbac.Wizard")},
        {QStringLiteral("menu"), QStringLiteral("kvtwwmnu.Wizard")},
        {QStringLiteral("shopping"), QStringLiteral("kvtwwshp.Wizard")},
        {QStringLiteral("impexp"), QStringLiteral("kvtwwiex.Wizard")},
        {QStringLiteral("backup"), QStringLiteral("kvbakres.Wizard")},
        {QStringLiteral("library"), QStringLiteral("kvtwwlib.Wizard")},
        {QStringLiteral("leftover"), QStringLiteral("kvtwwovr.Wizard")},
        {QStringLiteral("ddr"), QStringLiteral("kvtwwddr.Wizard")},
        {QStringLiteral("replacement"), QStringLiteral("kvptwrep.Wizard")}};
    return wizards.value(keyword);
}

bool isOutsideAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

Intranet::Intranet(QWidget* parent) : PanelControl(basCommon::Library(), parent)
{
    setObjectName(QStringLiteral("Intranet"));
    m_neoTitle = new Neobar(this);
    m_neoTitle->setObjectName(QStringLiteral("neoTitle"));
    m_neoTitle->setBackStyle(1);
    m_neoTitle->setDrawBorderRectangle(false);
    m_lblNeoTitle = new QLabel(m_neoTitle);
    m_lblNeoTitle->setObjectName(QStringLiteral("lblNeoTitle"));
    m_lblNeoTitle->setAttribute(Qt::WA_TranslucentBackground);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    m_lblNeoTitle->setFont(bold);
    m_lblNeoTitle->move(40, 12);
    m_lnkTitle = new kvcmctl1::Hyperlink(this);
    m_lnkTitle->setObjectName(QStringLiteral("lnkTitle"));
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(15.75);
    m_lnkTitle->setFontProperty(titleFont);
    m_lnkTitle->setShowCursor(false);
    m_lnkTitle->setForeColor(kTitleColour);
    m_lnkTitle->setLinkColor(kTitleColour);
    m_lnkTitle->move(163, 4);

    m_webPreview = new PageBrowser(this);
    m_webPreview->setObjectName(QStringLiteral("webPreview"));
    // Until a scheme is applied, the task bar has the panel's own default colour.
    m_webPreview->setTaskBarColour(OleColour::toColor(defaultScheme()[1]));
    m_webPreview->setOpenLinks(false);
    m_webPreview->setContextMenuPolicy(Qt::NoContextMenu);
    m_webPreview->setFrameShape(QFrame::NoFrame);
    connect(m_webPreview, &QTextBrowser::anchorClicked, this, &Intranet::onAnchorClicked);
    connect(m_webPreview, &QTextBrowser::sourceChanged, this, &Intranet::documentComplete);
    m_webPreview->setHtml(QString());
    layoutPage();
}

Intranet::~Intranet()
{
    Dispose();
}

std::array<qint32, 3> Intranet::defaultScheme() const
{
    return {9747166, 14609399, 3770037};
}

qint32 Intranet::TitleForeColor() const
{
    return static_cast<qint32>(m_lnkTitle->ForeColor());
}

QTextBrowser* Intranet::browser() const
{
    return m_webPreview;
}

QString Intranet::title() const
{
    return m_lnkTitle->Text();
}

void Intranet::createContent()
{
    if (Resource::Helper* helper = library().ensureHelper())
        helper->TranslateForm(this);
    Redraw();
}

void Intranet::disposeContent()
{
    m_kept.clear();
    m_player.clear();
}

void Intranet::Redraw()
{
    PanelControl::Redraw();
    m_webPreview->setTaskBarColour(OleColour::toColor(library().schemeColors[1]));
}

void Intranet::URLGoBack()
{
    m_webPreview->backward();
}

void Intranet::URLGoForward()
{
    m_webPreview->forward();
}

void Intranet::URLRefresh()
{
    m_webPreview->reload();
}

void Intranet::Refresh(Parameters* parameters)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (parameters && parameters->valueOr(QStringLiteral("ForceRefresh")).toBool()) {
        URLRefresh();
        documentComplete();
        return;
    }
    const QString link =
        parameters ? parameters->valueOr(QStringLiteral("Link")).toString() : QString();
    if (!link.startsWith(QLatin1String("taskbased_home")))
        Q_EMIT Tool(QStringLiteral("none"));
    if (parameters && parameters->contains(QStringLiteral("Previous")))
        m_previous = parameters->valueOr(QStringLiteral("Previous")).toString();
    m_kept = parameters;
    if (parameters) {
        const QVariant maximize = parameters->valueOr(QStringLiteral("Maximize"));
        m_maximize = maximize.canConvert<bool>() && maximize.toBool();
        layoutPage();
    }
    const bool named = parameters && parameters->contains(QStringLiteral("Link"));
    const QUrl address = QUrl::fromLocalFile(pageAddress(named ? link : kFileNotFound));
    if (address == m_webPreview->source())
        m_webPreview->reload();
    else
        m_webPreview->setSource(address);
    documentComplete();
}

QString Intranet::interfaceFolder() const
{
    QString folder = m_interfaceFolder;
    if (folder.isEmpty())
        attemptStep([&] {
            if (TW3Lib::Application* application = library().application())
                if (TW3Lib::Options* options = application->Options())
                    folder = options->Path(TW3Lib::twPathUI);
        });
    return QDir::fromNativeSeparators(folder);
}

// The scheme's links run commands of the program: only its own pages, files of the
// user-interface folder, may carry them, never a page or document opened from elsewhere.
bool Intranet::showsOwnPage() const
{
    const QUrl source = m_webPreview->source();
    if (!source.isLocalFile())
        return false;
    const QString folder = QDir(interfaceFolder()).canonicalPath();
    const QString page = QFileInfo(source.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && page.startsWith(folder + QLatin1Char('/'));
}

QString Intranet::pageAddress(const QString& link) const
{
    QString folder = interfaceFolder();
    QString language = QStringLiteral("EN_US");
    attemptStep([&] {
        if (TW3Lib::Application* application = library().application())
            if (TW3Lib::Options* options = application->Options())
                if (!options->ClientLanguage().isEmpty())
                    language = options->ClientLanguage();
    });
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QString(folder + language + QLatin1Char('/') + link).replace(QLatin1Char('\\'), '/');
}

void Intranet::documentComplete()
{
    attemptStep([&] { m_lnkTitle->setText(m_webPreview->documentTitle()); });
    m_lblNeoTitle->setText(
        QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("MMMM dd, yyyy")));
    m_lblNeoTitle->adjustSize();
    // Where the date is wider than designed it moves left so that the title bar shows it whole.
    m_lblNeoTitle->move(std::max(2, std::min(40, kTaskLineX - m_lblNeoTitle->width() - 4)),
                        m_lblNeoTitle->y());
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void Intranet::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    layoutPage();
}

void Intranet::Resize()
{
    if (QWidget* host = parentWidget())
        resize(host->contentsRect().width(), height());
    layoutPage();
}

void Intranet::layoutPage()
{
    if (m_maximize) {
        m_webPreview->setGeometry(0, 0, std::max(0, width() - 5), height());
        m_webPreview->raise();
        return;
    }
    m_neoTitle->setGeometry(0, 0, kTaskLineX, kTitleHeight);
    m_webPreview->setGeometry(0, kTitleHeight, std::max(0, width() - 5),
                              std::max(0, height() - kTitleHeight));
}

void Intranet::onAnchorClicked(const QUrl& url)
{
    // The address as the page wrote it: the bars and backslashes the scheme's value lists and
    // paths use come back from their escapes; other escapes stay as written.
    const QString address = url.toString(QUrl::PrettyDecoded)
                                .replace(QLatin1String("%7C"), QLatin1String("|"))
                                .replace(QLatin1String("%5C"), QLatin1String("\\"));
    if (!BeforeNavigate2(address))
        return;
    // Pages and files linked from a page load here; outside addresses go to the desktop.
    if (isOutsideAddress(url)) {
        kvcmnfnc::ShellOpen::openAddress(url);
        return;
    }
    m_webPreview->setSource(m_webPreview->source().resolved(url));
    documentComplete();
}

bool Intranet::BeforeNavigate2(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('/'));
    if (parts.value(0).toLower() != kScheme)
        return true;
    if (!showsOwnPage())
        return false;
    try {
        const QString argument = parts.value(3);
        const bool known = Panels::runKeyed(
            parts.value(2).toLower(),
            {
                {"panel", [&] { openPanel(argument, parts); }},
                {"dialog", [&] { openDialog(argument); }},
                {"mainmenu", [&] { runMainMenu(argument); }},
                {"function",
                 [&] {
                     if (argument.split(QLatin1Char('.')).value(2) == QLatin1String("ShowWordOpen"))
                         showWordOpen();
                 }},
                {"wizards", [&] { startWizard(argument.toLower()); }},
                {"tour", [&] { playTour(argument); }},
                {"help", [&] { raiseHelp(parts); }},
                {"internet", [&] { openInternet(argument); }},
                {"navigate", [&] { navigate(argument); }},
            });
        if (!known)
            showNotFound(false);
    } catch (const std::exception& error) {
        // the internal address never loads, whatever its command did; a failed one is traced
        Platform::CallFailures::report(this, address, error);
    } catch (...) {
        Platform::CallFailures::report(this, address,
                                       std::runtime_error("an error of no standard type"));
    }
    return false;
}

// The bag of the last Refresh; the panel's own when it was given none, so that a link still
// shows its page.
Parameters* Intranet::keptBag()
{
    if (!m_kept)
        m_kept = OwnParameters();
    return m_kept;
}

void Intranet::showNotFound(bool keepOtherEntries)
{
    Parameters* bag = keptBag();
    if (keepOtherEntries && bag->contains(QStringLiteral("Link")))
        bag->Item(QStringLiteral("Link")).setValue(kItemNotFound);
    else {
        if (!keepOtherEntries)
            bag->Clear();
        bag->Add(QStringLiteral("Link"), kItemNotFound);
    }
    Refresh(bag);
}

void Intranet::openPanel(const QString& argument, const QStringList& parts)
{
    const QString extra = parts.value(4);
    if (!extra.contains(QLatin1Char('|'))) {
        Q_EMIT Task(argument, nullptr);
        return;
    }
    const QStringList items = extra.split(QLatin1Char('|'));
    Parameters* bag = keptBag();
    bag->Clear();
    // A last name without a value is dropped.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2)
        bag->Add(items.at(i), items.at(i + 1));
    Q_EMIT Task(argument, bag);
}

void Intranet::openDialog(const QString& argument)
{
    bool cancel = false;
    QVariant recordMode;
    Q_EMIT Form(argument, nullptr, &cancel, &recordMode);
    if (argument.mid(4, 7) == QLatin1String("Options") && !cancel)
        if (QWidget* host = window(); host && host != this)
            Platform::Component::call(host, QStringLiteral("Redraw"));
}

void Intranet::runMainMenu(const QString& argument)
{
    if (QWidget* host = window(); host && host != this)
        Platform::Component::call(host, QStringLiteral("MenuClick"), {argument});
}

void Intranet::startWizard(const QString& keyword)
{
    const QString className = wizardClass(keyword);
    if (className.isEmpty())
        return showNotFound(false);
    std::unique_ptr<QObject> wizard(Platform::Component::create(className));
    if (!wizard)
        return showNotFound(true);
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                     QVariant::fromValue<QObject*>(library().application()));
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                     QVariant::fromValue<QObject*>(library().ensureHelper()));
    Platform::Component::call(wizard.get(), QStringLiteral("LoadMe"));
}

void Intranet::playTour(const QString& clip)
{
    attemptStep([&] {
        if (!m_player) {
            m_player = Platform::Component::create(QStringLiteral("kvavplay.Application"), this);
            if (!m_player)
                return;
            Platform::Component::connectEvent(m_player, QStringLiteral("Quit"), this,
                                              [this](const QVariantList&) { m_player.clear(); });
        }
        if (TW3Lib::Application* application = library().application()) {
            Platform::Component::setProperty(m_player, QStringLiteral("Version"),
                                             application->Version());
            Platform::Component::setProperty(m_player, QStringLiteral("Edition"),
                                             application->Edition());
        }
        Platform::Component::setProperty(m_player, QStringLiteral("Movie"), clip);
        Platform::Component::call(m_player, QStringLiteral("Show"));
    });
}

void Intranet::raiseHelp(const QStringList& parts)
{
    bool number = false;
    const qint32 contextId = parts.value(4).trimmed().toInt(&number);
    if (number)
        Q_EMIT Help(parts.value(3), contextId, nullptr, QStringLiteral("pnlCommon"));
}

void Intranet::openInternet(const QString& argument)
{
    const QString address = QString(argument).replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool within = true;
    attemptStep([&] {
        if (TW3Lib::Application* application = library().application())
            within = application->Options()->BrowseWithin();
    });
    if (within) {
        Parameters* bag = keptBag();
        bag->Clear();
        bag->Add(QStringLiteral("URL"), address);
        Q_EMIT Task(QStringLiteral("pnlCommon.Internet"), bag);
        return;
    }
    // Only web and mail addresses go to the desktop; nothing named by a page is run.
    const QUrl url(address);
    if (isOutsideAddress(url))
        kvcmnfnc::ShellOpen::openAddress(url);
}

bool Intranet::navigate(const QString& argument)
{
    const QString lower = argument.toLower();
    if (lower.endsWith(QLatin1String("htm"))) {
        Parameters* bag = keptBag();
        if (bag->contains(QStringLiteral("Link")))
            bag->Item(QStringLiteral("Link")).setValue(argument);
        else
            bag->Add(QStringLiteral("Link"), argument);
        Refresh(bag);
        return false;
    }
    Panels::runKeyed(lower, {
                                {"back",
                                 [this] {
                                     if (!m_previous.isEmpty())
                                         Q_EMIT Back(m_previous);
                                     else
                                         m_webPreview->backward();
                                 }},
                                {"forward", [this] { m_webPreview->forward(); }},
                                {"home", [this] { m_webPreview->home(); }},
                            });
    return true;
}

// Word documents cannot be converted on this system: the user is told so, as when Word is
// missing, and the status message is cleared again.
void Intranet::showWordOpen()
{
    Resource::Helper* helper = library().ensureHelper();
    const auto text = [helper](int id) { return helper ? helper->Translate(id) : QString(); };
    Q_EMIT Stat(text(7444), 16028);
    Platform::MessageRequest request;
    request.text = text(7401);
    request.icon = Platform::MessageRequest::Icon::Information;
    Platform::MessageSink::show(request);
    Q_EMIT Stat(QString(), -1);
}
