// Shell, help and network members of Cmn.
#include "Cmn.h"

#include "ErrorBox.h"
#include "HelpViewer.h"
#include "IcmpEcho.h"
#include "KvError.h"
#include "ShellOpen.h"
#include "Variant.h"
#include "WindowHandles.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInformation>

namespace kvcmnfnc {

namespace {

constexpr int kPingTimeoutMilliseconds = 500;

QString textOf(const QVariant& value)
{
    return Vb::isBlank(value) ? QString() : Vb::CStr(value);
}

// Why a file was not handed to the desktop: it could run something, or it is not what its
// name says.
QString refusedFileText(const QString& file)
{
    return QStringLiteral("%1 was not opened: its content is not of the type its name says, "
                          "or it could run a program.")
        .arg(file);
}

bool showHelp(HelpRequest::Kind kind, const QVariant& owner, const QString& file, int command,
              qint64 data)
{
    HelpRequest request;
    request.kind = kind;
    request.owner = windowOf(owner);
    request.file = file;
    request.command = command;
    request.data = data;
    return HelpViewer::request(request);
}

} // namespace

int Cmn::ShellExec(const QVariant& hWnd, const QVariant& sProg)
{
    Q_UNUSED(hWnd);
    return ShellOpen::open(Vb::CStr(sProg), QStringLiteral("open"));
}

void Cmn::RunShellExecute(const QString& sTopic, const QVariant& sFile, const QVariant& sParams,
                          const QVariant& sDirectory, int nShowCmd)
{
    // Only documents, folders and addresses open; no program is started, so parameters, a
    // working folder and a show command have nothing to go to.
    Q_UNUSED(sParams);
    Q_UNUSED(sDirectory);
    Q_UNUSED(nShowCmd);
    try {
        const QString file = textOf(sFile);
        if (ShellOpen::open(file, sTopic) == ShellOpen::AccessDenied)
            showErrorBox(refusedFileText(file));
    } catch (const KvError& error) {
        showErrorBox(error.description());
    }
}

QVariant Cmn::HTMLHelp(const QVariant& hWnd, const QString& pszFile, int uCommand, qint64 dwData)
{
    showHelp(HelpRequest::Kind::HtmlHelp, hWnd, pszFile, uCommand, dwData);
    return Vb::empty();
}

int Cmn::WinHelp(const QVariant& hWnd, const QString& lpHelpFile, int wCommand, qint64 dwData)
{
    return showHelp(HelpRequest::Kind::WinHelp, hWnd, lpHelpFile, wCommand, dwData) ? 1 : 0;
}

bool Cmn::IsOnline()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return false;
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information && information->reachability() == QNetworkInformation::Reachability::Online;
}

bool Cmn::Ping(const QString& sIP)
{
    return IcmpEcho::send(sIP, kPingTimeoutMilliseconds, nullptr);
}

bool Cmn::Ping(const QString& sIP, int& lTime)
{
    return IcmpEcho::send(sIP, kPingTimeoutMilliseconds, &lTime);
}

QString Cmn::GetIP(const QString& sHost)
{
    QString name = sHost;
    name.remove(QStringLiteral("http://"));
    name.remove(QLatin1Char('/'));
    if (name.isEmpty())
        return QString();
    const QHostInfo host = QHostInfo::fromName(name);
    if (host.error() != QHostInfo::NoError)
        return QString();
    for (const QHostAddress& address : host.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QString();
}

} // namespace kvcmnfnc
