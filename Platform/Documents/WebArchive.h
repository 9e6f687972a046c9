#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Web archives (".mht"): one MIME multipart/related message holding a page and the pictures
// it shows, which browsers and word processors open as a single file.
namespace Documents::WebArchive {

struct Part
{
    QString location; // the address the page uses for it
    QByteArray mimeType;
    QByteArray data;
};

// The page is sent as quoted-printable UTF-8 under `pageLocation`, each part as base64.
QByteArray build(const QString& subject, const QString& page, const QString& pageLocation,
                 const QList<Part>& parts);

QByteArray quotedPrintable(const QByteArray& data);

} // namespace Documents::WebArchive
