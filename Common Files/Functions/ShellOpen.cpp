#include "ShellOpen.h"

#include "Paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace kvcmnfnc::ShellOpen {

namespace {

// Types that a desktop shows or plays; programs, scripts and launchers are not among them.
constexpr const char* kDocumentTypePrefixes[] = {
    "image/",
    "audio/",
    "video/",
    "application/vnd.ms-",
    "application/vnd.openxmlformats-officedocument.",
    "application/vnd.oasis.opendocument.",
};

constexpr const char* kDocumentTypes[] = {
    "text/plain",         "text/html",       "text/csv",
    "text/rtf",           "text/xml",        "text/markdown",
    "text/calendar",      "text/vcard",      "application/pdf",
    "application/rtf",    "application/xml", "application/xhtml+xml",
    "application/msword", "message/rfc822",  "application/x-mimearchive",
};

bool isWebAddress(const QString& target, QUrl& url)
{
    url = QUrl(target.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

int openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url) ? Opened : NoAssociation;
}

} // namespace

bool isDocument(const QString& file)
{
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    for (const char* prefix : kDocumentTypePrefixes) {
        if (type.startsWith(QLatin1String(prefix)))
            return true;
    }
    for (const char* name : kDocumentTypes) {
        if (type == QLatin1String(name))
            return true;
    }
    return false;
}

int open(const QString& target, const QString& verb)
{
    const QString action = verb.trimmed().toLower();
    const bool opening = action.isEmpty() || action == QLatin1String("open");
    QUrl url;
    if (isWebAddress(target, url))
        return opening ? openUrl(url) : NoAssociation;

    const QString path = Platform::Paths::toInternal(target.trimmed());
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return FileNotFound;
    if (info.isDir()) {
        if (!opening && action != QLatin1String("explore"))
            return NoAssociation;
        return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    if (!info.isFile() || !isDocument(info.absoluteFilePath()))
        return AccessDenied;
    if (action == QLatin1String("print")) {
        return QProcess::startDetached(QStringLiteral("lp"), {info.absoluteFilePath()})
                   ? Opened
                   : NoAssociation;
    }
    if (!opening)
        return NoAssociation;
    return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace kvcmnfnc::ShellOpen
