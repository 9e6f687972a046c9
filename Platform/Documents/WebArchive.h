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
QByteArray fromQuotedPrintable(const QByteArray& encoded);

// A web archive read back: its page and its pictures.
struct Contents
{
    QString page;
    QList<Part> parts;
};

// Reads an archive as `build` writes it (the first "text/html" part is the page); false when
// the data is no multipart message or holds no page.
bool read(const QByteArray& archive, Contents* contents);

} // namespace Documents::WebArchive
