/*
 * Places a picture in a band, taken from the data field when bound and from the control itself
 * otherwise.
 */
#include "ReportPicture.h"
#include "BandContext.h"

namespace Reports {

ReportPicture::ReportPicture(QObject* parent) : ReportControl("Image", parent) {}

QImage ReportPicture::pictureFor(const BandContext& context) const
{
    // Without a lookup function even a bound control shows its own picture.
    if (m_dataField.isEmpty() || !context.value)
        return m_picture;
    const QVariant value = context.value(m_dataField);
    if (value.typeId() == QMetaType::QImage)
        return value.value<QImage>();
    // Bytes are decoded by their image format. Other types, or bytes that cannot be decoded, leave
    // the image null, and the renderer then draws only the background.
    QImage image;
    if (value.typeId() == QMetaType::QByteArray)
        image.loadFromData(value.toByteArray());
    return image;
}

QList<PageItem> ReportPicture::itemsFor(const BandContext& context) const
{
    PageItem item;
    item.kind = PageItem::Kind::Picture;
    item.rect = placed(context);
    item.image = pictureFor(context);
    // Modes other than Stretch and Zoom fall back to Clip.
    item.sizing = m_sizeMode == Stretch ? PageItem::PictureSizing::Stretch
                  : m_sizeMode == Zoom  ? PageItem::PictureSizing::Zoom
                                        : PageItem::PictureSizing::Clip;
    item.backColor = m_backColor;
    item.band = context.band;
    return {item};
}

} // namespace Reports
