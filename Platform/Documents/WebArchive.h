#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Web archives (".mht"): one MIME multipart/related message holding a page and the pictures
// it shows, which browsers and word processors open as a single file.
namespace Documents::WebArchive {

// A picture of the page. The page refers to it as "cid:" and its content id, which browsers
// resolve inside the archive (they refuse "file:" addresses there).
struct Part
{
    QByteArray contentId;
    QString location;
    QByteArray mimeType;
    QByteArray data;
};

// The page is sent as quoted-printable UTF-8 under `pageLocation`, each part as base64.
QByteArray build(const QString& subject, const QString& page, const QString& pageLocation,
                 const QList<Part>& parts);

QByteArray quotedPrintable(const QByteArray& data);

} // namespace Documents::WebArchive
