#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QDomNode;

namespace Documents {

// The pictures of a document, kept in memory so that the files they came from (temporary
// files, as often as not) may be deleted at once. <img> elements name them by their key.
class PictureStore
{
public:
    struct Picture
    {
        QString name;
        QByteArray mimeType;
        QByteArray data;
    };

    // Adds the picture in a file; an empty name when the file is not a picture this
    // program can read.
    QString addFile(const QString& path);
    QString addData(const QByteArray& data);

    bool contains(const QString& name) const;
    const Picture* find(const QString& name) const;
    const QList<Picture>& pictures() const { return m_pictures; }

    // Takes in the pictures that <img> elements below `root` show, from "data:" addresses
    // and from picture files beside the page, and points those elements at their keys.
    // Other addresses stay as they are.
    void adopt(const QDomNode& root, const QString& baseFolder);

    // The picture as a "data:" address, for pages that must stand alone.
    QString dataAddress(const QString& name) const;

private:
    QList<Picture> m_pictures;
    int m_lastNumber = 0;
};

} // namespace Documents
