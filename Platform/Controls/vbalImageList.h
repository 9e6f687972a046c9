#pragma once

#include "IGridImageSource.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// A list of same-sized pictures, each optionally under a key (keys compare without regard to
// case). Positions given by ItemIndex and taken by DrawImage count from 1; Pixmap takes the
// 0-based index that grids, menus and bars keep as their icon index. Unknown keys and
// positions out of range draw nothing and report 0 or a null picture.
class vbalImageList : public QObject, public IGridImageSource
{
    Q_OBJECT
    Q_PROPERTY(int ImageWidth READ ImageWidth WRITE setImageWidth)
    Q_PROPERTY(int ImageHeight READ ImageHeight WRITE setImageHeight)
    Q_PROPERTY(int ColourDepth READ ColourDepth WRITE setColourDepth)
    Q_PROPERTY(int ImageCount READ ImageCount)

public:
    explicit vbalImageList(QObject* parent = nullptr);

    int ImageWidth() const { return m_width; }
    void setImageWidth(int width);
    int ImageHeight() const { return m_height; }
    void setImageHeight(int height);
    // Kept for the hosts that set it; pictures are always held in full colour.
    int ColourDepth() const { return m_colourDepth; }
    void setColourDepth(int depth) { m_colourDepth = depth; }

    int ImageCount() const { return m_images.size(); }
    Q_INVOKABLE bool KeyExists(const QString& key) const;
    // 1-based position of the image with that key; 0 when there is none.
    Q_INVOKABLE int ItemIndex(const QString& key) const;
    Q_INVOKABLE QString ItemKey(int position) const;

    // Adds a picture (QPixmap, QImage or QIcon) at the end, scaled to the list's size. The
    // image type (0 bitmap, 1 icon) only tells how the picture came. False for a picture
    // that is null or a key that is already present.
    Q_INVOKABLE bool AddFromHandle(const QVariant& picture, int imageType = 1,
                                   const QString& key = QString());
    bool AddPixmap(const QPixmap& picture, const QString& key = QString());
    Q_INVOKABLE bool RemoveImage(int position);
    Q_INVOKABLE void Clear();

    // Replaces the contents with the cells of an image strip: square cells of the list's size
    // side by side, left to right. False, with the list unchanged, when the file cannot be read.
    Q_INVOKABLE bool LoadFromFile(const QString& path);

    // Draws the image at a 1-based position; disabled draws the greyed form.
    void DrawImage(int position, QPainter* painter, int x, int y, bool disabled = false) const;

    // The picture at a 0-based index, null when there is none.
    QPixmap Pixmap(int index) const;
    QPixmap DisabledPixmap(int index) const;

    // The grid takes its cell icons through these.
    QPixmap GridImage(int index) const override { return Pixmap(index); }
    QSize GridImageSize() const override { return {m_width, m_height}; }

Q_SIGNALS:
    // The images or their size changed; controls that show them repaint.
    void Changed();

private:
    QPixmap fitted(const QPixmap& picture) const;

    int m_width = 16;
    int m_height = 16;
    int m_colourDepth = 32;
    QVector<QPixmap> m_images;
    QStringList m_keys;
};
