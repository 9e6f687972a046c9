/*
 * Keeps pictures and keys in two parallel lists, so the picture and key of one entry share an
 * index and each addition or removal touches both. AddFromHandle turns its variant into a pixmap
 * and leaves checking, scaling and storing to AddPixmap, while LoadFromFile cuts up a whole strip
 * and replaces both lists. A change to the contents or the size ends with Changed, sent once the
 * lists agree again.
 */
#include "vbalImageList.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>

vbalImageList::vbalImageList(QObject* parent) : QObject(parent) {}

void vbalImageList::setImageWidth(int width)
{
    // Zero, negative and unchanged widths are ignored without a signal. Pictures already held are
    // not rescaled; the new width applies to those added or loaded afterwards.
    if (width <= 0 || width == m_width)
        return;
    m_width = width;
    Q_EMIT Changed();
}

void vbalImageList::setImageHeight(int height)
{
    if (height <= 0 || height == m_height)
        return;
    m_height = height;
    Q_EMIT Changed();
}

bool vbalImageList::KeyExists(const QString& key) const
{
    return ItemIndex(key) > 0;
}

int vbalImageList::ItemIndex(const QString& key) const
{
    // An empty key never matches, so several pictures without a key can stand in the list.
    if (key.isEmpty())
        return 0;
    for (int i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

QString vbalImageList::ItemKey(int position) const
{
    return position >= 1 && position <= m_keys.size() ? m_keys[position - 1] : QString();
}

bool vbalImageList::AddFromHandle(const QVariant& picture, int imageType, const QString& key)
{
    Q_UNUSED(imageType);
    // A variant of another type leaves the pixmap null, and AddPixmap then refuses it.
    QPixmap pixmap;
    if (picture.metaType().id() == QMetaType::QPixmap)
        pixmap = picture.value<QPixmap>();
    else if (picture.metaType().id() == QMetaType::QImage)
        pixmap = QPixmap::fromImage(picture.value<QImage>());
    else if (picture.metaType().id() == QMetaType::QIcon)
        pixmap = picture.value<QIcon>().pixmap(m_width, m_height);
    return AddPixmap(pixmap, key);
}

bool vbalImageList::AddPixmap(const QPixmap& picture, const QString& key)
{
    if (picture.isNull() || KeyExists(key))
        return false;
    m_images.append(fitted(picture));
    m_keys.append(key);
    Q_EMIT Changed();
    return true;
}

bool vbalImageList::RemoveImage(int position)
{
    if (position < 1 || position > m_images.size())
        return false;
    m_images.removeAt(position - 1);
    m_keys.removeAt(position - 1);
    Q_EMIT Changed();
    return true;
}

void vbalImageList::Clear()
{
    m_images.clear();
    m_keys.clear();
    Q_EMIT Changed();
}

bool vbalImageList::LoadFromFile(const QString& path)
{
    // The strips keep their historical extension; the reader recognises the format itself.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage strip = reader.read();
    if (strip.isNull())
        return false;
    QVector<QPixmap> images;
    // With a width of 16, a strip 40 pixels wide gives cells at 0 and 16; one at 32 would end at
    // 48, so the last 8 columns are dropped.
    for (int x = 0; x + m_width <= strip.width(); x += m_width)
        images.append(QPixmap::fromImage(strip.copy(x, 0, m_width, m_height)));
    m_images = images;
    // Empty keys keep this list as long as the picture list, which RemoveImage relies on.
    m_keys = QStringList();
    for (int i = 0; i < m_images.size(); ++i)
        m_keys.append(QString());
    Q_EMIT Changed();
    return true;
}

void vbalImageList::DrawImage(int position, QPainter* painter, int x, int y, bool disabled) const
{
    if (painter == nullptr || position < 1 || position > m_images.size())
        return;
    painter->drawPixmap(x, y, disabled ? DisabledPixmap(position - 1) : m_images[position - 1]);
}

QPixmap vbalImageList::Pixmap(int index) const
{
    return index >= 0 && index < m_images.size() ? m_images[index] : QPixmap();
}

QPixmap vbalImageList::DisabledPixmap(int index) const
{
    const QPixmap normal = Pixmap(index);
    if (normal.isNull())
        return normal;
    return QIcon(normal).pixmap(normal.size(), QIcon::Disabled);
}

QPixmap vbalImageList::fitted(const QPixmap& picture) const
{
    if (picture.width() == m_width && picture.height() == m_height)
        return picture;
    return picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
