/*
 * Streams page items to and from a binary form. Both operators must name the same fields in the
 * same order and widths, because the stream carries no field names and a change on one side shifts
 * what follows.
 */
#include "PageItem.h"

#include <QDataStream>

namespace Reports {

QDataStream& operator<<(QDataStream& out, const PageItem& item)
{
    // Enums go out as one byte and ints as 32 bits, which fixes the layout. pageCountField and
    // pageBand are not written, so a loaded item has their defaults.
    out << quint8(item.kind) << item.rect << item.line << item.text << item.fontName
        << qint32(item.fontSize) << item.bold << item.italic << item.underline
        << qint32(item.alignment) << item.wordWrap << item.foreColor << item.backColor
        << qint32(item.lineWidth) << quint8(item.shape) << quint8(item.sizing) << qint32(item.band);
    const bool hasImage = !item.image.isNull();
    out << hasImage;
    if (hasImage)
        out << item.image;
    return out;
}

QDataStream& operator>>(QDataStream& in, PageItem& item)
{
    quint8 kind = 0;
    quint8 shape = 0;
    quint8 sizing = 0;
    qint32 fontSize = 0;
    qint32 alignment = 0;
    qint32 lineWidth = 0;
    qint32 band = 0;
    bool hasImage = false;
    in >> kind >> item.rect >> item.line >> item.text >> item.fontName >> fontSize >> item.bold >>
        item.italic >> item.underline >> alignment >> item.wordWrap >> item.foreColor >>
        item.backColor >> lineWidth >> shape >> sizing >> band >> hasImage;
    if (hasImage)
        in >> item.image;
    // Each limit is the last enumerator; a new one added at the end must be used here, or its
    // items read as corrupt.
    if (kind > quint8(PageItem::Kind::Picture) ||
        shape > quint8(PageItem::ShapeKind::RoundRectangle) ||
        sizing > quint8(PageItem::PictureSizing::Zoom))
        in.setStatus(QDataStream::ReadCorruptData);
    item.kind = PageItem::Kind(kind);
    item.shape = PageItem::ShapeKind(shape);
    item.sizing = PageItem::PictureSizing(sizing);
    item.fontSize = fontSize;
    item.alignment = alignment;
    item.lineWidth = lineWidth;
    item.band = band;
    // Clears an image the caller's item may already have held.
    item.image = hasImage ? item.image : QImage();
    return in;
}

} // namespace Reports
