#pragma once

#include "ReportControl.h"

namespace Reports {

// Fixed text; its Caption is translated by the tag's text id.
class ReportLabel : public ReportControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)

public:
    explicit ReportLabel(QObject* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QList<PageItem> itemsFor(const BandContext& context) const override;

private:
    QString m_caption;
};

} // namespace Reports
