/*
 * Declares a picture control whose itemsFor yields its page items for a band; the setters and the
 * Qt properties write the same members.
 */
#pragma once

#include "ReportControl.h"

#include <QImage>

namespace Reports {

// A picture: fixed (Picture) or read from a data field holding image bytes.
class ReportPicture : public ReportControl
{
    Q_OBJECT
    Q_PROPERTY(QString DataField MEMBER m_dataField)
    Q_PROPERTY(QImage Picture MEMBER m_picture)
    Q_PROPERTY(int SizeMode MEMBER m_sizeMode)

public:
    enum SizeModes { Clip = 0, Stretch = 1, Zoom = 2 };
    Q_ENUM(SizeModes)

    explicit ReportPicture(QObject* parent = nullptr);

    QString dataField() const override { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }
    void setPicture(const QImage& picture) { m_picture = picture; }
    void setSizeMode(SizeModes mode) { m_sizeMode = mode; }
    QList<PageItem> itemsFor(const BandContext& context) const override;

private:
    QImage pictureFor(const BandContext& context) const;

    QString m_dataField;
    QImage m_picture;
    // Kept as a plain int like the SizeMode property, so a write through that property can store a
    // number outside SizeModes.
    int m_sizeMode = Clip;
};

} // namespace Reports
