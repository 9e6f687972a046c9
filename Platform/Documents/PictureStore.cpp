#include "PictureStore.h"

#include "Markup.h"
#include "Paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QUrl>

namespace Documents {

namespace {

// A picture larger than this is refused rather than held in memory.
constexpr qint64 LargestPicture = 64 * 1024 * 1024;

QByteArray mimeTypeOf(const QByteArray& data, QString* suffix)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty() || !reader.canRead())
        return {};
    static const QList<std::pair<QByteArray, QByteArray>> known = {{"png", "image/png"},
                                                                   {"jpeg", "image/jpeg"},
                                                                   {"jpg", "image/jpeg"},
                                                                   {"gif", "image/gif"},
                                                                   {"bmp", "image/bmp"}};
    for (const auto& [name, mimeType] : known) {
        if (format == name) {
            *suffix = QString::fromLatin1(name == "jpeg" ? QByteArray("jpg") : name);
            return mimeType;
        }
    }
    return {};
}

QString localPathOf(const QString& address, const QString& baseFolder)
{
    const QUrl url(address);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (!url.scheme().isEmpty() && url.scheme().size() > 1) // "C:" is a drive, not a scheme
        return {};
    if (baseFolder.isEmpty())
        return {};
    return QDir(baseFolder).filePath(Platform::Paths::toInternal(address));
}

} // namespace

QString PictureStore::addFile(const QString& path)
{
    QFile file(Platform::Paths::toInternal(path));
    if (file.size() > LargestPicture || !file.open(QIODevice::ReadOnly))
        return {};
    return addData(file.readAll());
}

QString PictureStore::addData(const QByteArray& data)
{
    QString suffix;
    const QByteArray mimeType = mimeTypeOf(data, &suffix);
    if (mimeType.isEmpty())
        return {};
    // Numbers only grow, so a name is never handed out twice.
    const QString name = QStringLiteral("picture%1.%2").arg(++m_lastNumber).arg(suffix);
    m_pictures.append({name, mimeType, data});
    return name;
}

bool PictureStore::contains(const QString& name) const
{
    return find(name) != nullptr;
}

const PictureStore::Picture* PictureStore::find(const QString& name) const
{
    for (const Picture& picture : m_pictures) {
        if (picture.name == name)
            return &picture;
    }
    return nullptr;
}

void PictureStore::adopt(const QDomNode& root, const QString& baseFolder)
{
    for (QDomElement element : Markup::descendants(root)) {
        if (element.tagName().compare(u"img", Qt::CaseInsensitive) != 0)
            continue;
        const QString source = element.attribute(QStringLiteral("src")).trimmed();
        QString name;
        if (source.startsWith(u"data:", Qt::CaseInsensitive)) {
            const qsizetype comma = source.indexOf(u',');
            if (comma > 0 && source.left(comma).endsWith(u";base64", Qt::CaseInsensitive))
                name = addData(QByteArray::fromBase64(source.mid(comma + 1).toLatin1()));
        } else if (!source.isEmpty()) {
            const QString path = localPathOf(source, baseFolder);
            if (!path.isEmpty())
                name = addFile(path);
        }
        if (!name.isEmpty())
            element.setAttribute(QStringLiteral("src"), name);
    }
}

QString PictureStore::dataAddress(const QString& name) const
{
    const Picture* picture = find(name);
    if (!picture)
        return {};
    return QStringLiteral("data:") + QString::fromLatin1(picture->mimeType) +
           QStringLiteral(";base64,") + QString::fromLatin1(picture->data.toBase64());
}

} // namespace Documents
