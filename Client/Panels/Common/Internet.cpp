#include "Internet.h"

#include "LibraryContext.h"
#include "basCommon.h"

#include <Application.h>
#include <Component.h>
#include <Options.h>
#include <ShellOpen.h>
#include <Variant.h>
#include <twEnums.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <cmath>

PANTRIO_COMPONENT("pnlCommon.Internet", Internet);

namespace {

const QString kFilePrefix = QStringLiteral("file://");
const QString kNotFoundPage = QStringLiteral("_filenotfound.htm");
constexpr int kOpenedOutside = 47904;

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// Quoted-printable text as its bytes: "=XX" escapes and soft line breaks undone.
QByteArray quotedPrintable(const QByteArray& text)
{
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) != '=') {
            bytes += text.at(at);
        } else if (text.mid(at + 1, 2) == "\r\n") {
            at += 2;
        } else if (text.mid(at + 1, 1) == "\n") {
            at += 1;
        } else {
            bool ok = false;
            const int value = text.mid(at + 1, 2).toInt(&ok, 16);
            bytes += ok ? char(value) : '=';
            at += ok ? 2 : 0;
        }
    }
    return bytes;
}

} // namespace

Internet::Internet(QWidget* parent)
    : PanelControl(basCommon::Library(), parent), m_browser(new QTextBrowser(this))
{
    m_browser->setObjectName(QStringLiteral("webInternet"));
    m_browser->setOpenLinks(false);
    m_browser->setContextMenuPolicy(Qt::NoContextMenu);
    m_browser->setFrameShape(QFrame::NoFrame);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &Internet::linkClicked);
    connect(m_browser, &QTextBrowser::highlighted, this,
            [this](const QUrl& url) { Q_EMIT StatusTextChange(url.toString()); });
}

Internet::~Internet()
{
    Dispose();
}

void Internet::disposeContent()
{
    m_kept.clear();
}

QString Internet::languageFolder() const
{
    QString folder = m_interfaceFolder;
    QString language = QStringLiteral("US");
    if (TW3Lib::Application* application = library().application()) {
        if (folder.isEmpty())
            folder = application->Options()->Path(TW3Lib::twPathUI);
        language = application->Options()->ClientLanguage();
    }
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + language + QLatin1Char('/');
}

// By the name of the bag's first entry only: a page of the language folder, an archive, or
// a web address.
QString Internet::chosenAddress(Parameters* bag) const
{
    if (!bag)
        return QString();
    if (bag->Count() == 0)
        return kFilePrefix + languageFolder() + kNotFoundPage;
    const Parameter& first = bag->Item(1);
    struct Source
    {
        const char* name;
        QString prefix;
    };
    const Source sources[] = {
        {"Link", kFilePrefix + languageFolder()}, {"MHT", kFilePrefix}, {"URL", QString()}};
    for (const Source& source : sources) {
        if (first.Name() == QLatin1String(source.name))
            return source.prefix + Vb::CStr(first.Value());
    }
    return QString();
}

void Internet::Refresh(Parameters* parameters)
{
    if (parameters && Vb::CBool(parameters->valueOr(QStringLiteral("ForceRefresh"), false))) {
        URLRefresh();
        return;
    }
    Q_EMIT Tool(QStringLiteral("none"));
    m_kept = parameters;
    QString address = chosenAddress(parameters);
    if (address.isEmpty())
        return; // an unlisted first entry keeps the page shown
    address.replace(QLatin1Char('\\'), QLatin1Char('/'));
    navigate(address);
}

void Internet::navigate(const QString& address)
{
    m_address = address;
    if (address.startsWith(kFilePrefix)) {
        const QString file = address.mid(kFilePrefix.size());
        const QString suffix = QFileInfo(file).suffix().toLower();
        showLocal(file, suffix == QLatin1String("mht") || suffix == QLatin1String("mhtml"));
    } else {
        showOutside(address);
    }
}

void Internet::showLocal(const QString& file, bool archive)
{
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly)) {
        bool cancel = false;
        Q_EMIT NavigateError(m_address, QString(), 404, &cancel);
        if (!cancel && !file.endsWith(kNotFoundPage))
            navigate(kFilePrefix + languageFolder() + kNotFoundPage);
        return;
    }
    const QByteArray bytes = page.readAll();
    m_browser->setSearchPaths({QFileInfo(file).absolutePath()});
    m_browser->setHtml(archive ? archivePage(bytes) : QString::fromUtf8(bytes));
    loaded(m_address);
}

// Nothing from the web runs here: the desktop's browser shows the address. Text that is no
// web address reaches no page, and says so instead of claiming the browser shows it.
void Internet::showOutside(const QString& address)
{
    const QUrl url(address);
    if (!isWebAddress(url)) {
        bool cancel = false;
        Q_EMIT NavigateError(address, QString(), 404, &cancel);
        if (!cancel)
            navigate(kFilePrefix + languageFolder() + kNotFoundPage);
        return;
    }
    kvcmnfnc::ShellOpen::openAddress(url);
    m_browser->setHtml(
        QStringLiteral("<p>%1</p>").arg(services().text(kOpenedOutside, address).toHtmlEscaped()));
    loaded(address);
}

void Internet::loaded(const QString& address)
{
    Q_EMIT NavigateComplete2(address);
    Q_EMIT ProgressChange(progressText(100, 100));
    Q_EMIT StatusTextChange(QString());
}

QString Internet::progressText(qint64 progress, qint64 progressMax)
{
    if (progressMax == 0)
        return QString();
    const double share = std::nearbyint(double(progress) * 100.0 / double(progressMax));
    return QString::number(qBound(0, int(share), 100)) + QLatin1Char('%');
}

QString Internet::archivePage(const QByteArray& archive)
{
    static const QRegularExpression htmlPart(
        QStringLiteral(R"(Content-Type:\s*text/html[^\r\n]*\r?\n((?:[^\r\n]+\r?\n)*)\r?\n)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromLatin1(archive);
    const QRegularExpressionMatch match = htmlPart.match(text);
    if (!match.hasMatch())
        return QString();
    const bool quoted =
        match.captured(1).contains(QLatin1String("quoted-printable"), Qt::CaseInsensitive) ||
        match.captured(0).contains(QLatin1String("quoted-printable"), Qt::CaseInsensitive);
    qsizetype end = text.indexOf(QLatin1String("\n--"), match.capturedEnd());
    if (end < 0)
        end = text.size();
    const QByteArray body = archive.mid(match.capturedEnd(), end - match.capturedEnd());
    return QString::fromUtf8(quoted ? quotedPrintable(body) : body);
}

void Internet::linkClicked(const QUrl& url)
{
    if (isWebAddress(url)) {
        kvcmnfnc::ShellOpen::openAddress(url);
        return;
    }
    // A page beside the shown one, in the same folder, is shown here.
    if (url.isRelative() && m_address.startsWith(kFilePrefix)) {
        const QString folder = QFileInfo(m_address.mid(kFilePrefix.size())).absolutePath();
        navigate(kFilePrefix + QDir(folder).filePath(url.path()));
    }
}

void Internet::URLGoBack()
{
    m_browser->backward();
}

void Internet::URLGoForward()
{
    m_browser->forward();
}

void Internet::URLRefresh()
{
    if (!m_address.isEmpty())
        navigate(m_address);
}

void Internet::Resize()
{
    m_browser->setGeometry(0, 0, width(), height());
}

void Internet::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    Resize();
}
