/*
 * Hands a web address, a folder or a document to the desktop and answers with a shell result code.
 * A target is tried as an address first and as a local path only after that, so text that parses
 * as http, https or mailto never reaches the file checks. Both ways end in openUrl(), except
 * printing, which starts "lp".
 */
#include "ShellOpen.h"

#include "FileContent.h"
#include "Paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace kvcmnfnc::ShellOpen {

namespace {

// The fields of a message a mail address may fill; others, such as "attach", name local files
// the mail program would send along.
constexpr const char* kMessageFields[] = {"to", "cc", "bcc", "subject", "body"};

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

bool isMessageField(const QString& field)
{
    // Decoding and lower-casing come before the comparison, so "%61ttach=x" is seen as "attach"
    // and dropped, while "Subject=x" is kept.
    const QString name =
        QUrl::fromPercentEncoding(field.section(QLatin1Char('='), 0, 0).toLatin1()).toLower();
    for (const char* known : kMessageFields) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

QUrl withMessageFieldsOnly(const QUrl& url)
{
    if (url.scheme().toLower() != QLatin1String("mailto") || !url.hasQuery())
        return url;
    QStringList kept;
    for (const QString& field : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        if (isMessageField(field))
            kept << field;
    }
    QUrl address(url);
    // A null string removes the query together with its "?"; an empty one would leave the "?"
    // behind.
    address.setQuery(kept.isEmpty() ? QString() : kept.join(QLatin1Char('&')), QUrl::StrictMode);
    return address;
}

} // namespace

bool isDocument(const QString& file)
{
    return FileContent::isShownDocument(file);
}

int openAddress(const QUrl& address)
{
    QUrl url;
    if (!isWebAddress(address.toString(QUrl::FullyEncoded), url))
        return NoAssociation;
    return openUrl(withMessageFieldsOnly(url));
}

int open(const QString& target, const QString& verb)
{
    const QString action = verb.trimmed().toLower();
    const bool opening = action.isEmpty() || action == QLatin1String("open");
    QUrl url;
    if (isWebAddress(target, url))
        return opening ? openAddress(url) : NoAssociation;

    const QString path = Platform::Paths::toInternal(target.trimmed());
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return FileNotFound;
    if (info.isDir()) {
        if (!opening && action != QLatin1String("explore"))
            return NoAssociation;
        return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    // This check comes before the verb is judged, so a refused file gives AccessDenied even with
    // an unknown verb.
    if (!info.isFile() || !isDocument(info.absoluteFilePath()))
        return AccessDenied;
    if (action == QLatin1String("print")) {
        // The path is passed as one argument with no shell in between, so blanks in it need no
        // quoting. Opened tells only that "lp" was started, not that anything was printed.
        return QProcess::startDetached(QStringLiteral("lp"), {info.absoluteFilePath()})
                   ? Opened
                   : NoAssociation;
    }
    if (!opening)
        return NoAssociation;
    return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace kvcmnfnc::ShellOpen
