#pragma once

#include "ReportControl.h"

namespace Reports {

// Text bound to a data field: a column of the report's rows, "=PageNumber", "=PageCount", or
// "=Name.Property" of an object added with AddNamedItem. Without a data field it shows Text.
class ReportField : public ReportControl
{
    Q_OBJECT
    Q_PROPERTY(QString DataField MEMBER m_dataField)
    Q_PROPERTY(QString OutputFormat MEMBER m_outputFormat)
    Q_PROPERTY(QString Text MEMBER m_text)

public:
    explicit ReportField(QObject* parent = nullptr);

    QString dataField() const override { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }
    void setOutputFormat(const QString& format) { m_outputFormat = format; }
    void setText(const QString& text) { m_text = text; }
    QList<PageItem> itemsFor(const BandContext& context) const override;

private:
    QString m_dataField;
    QString m_outputFormat;
    QString m_text;
};

} // namespace Reports
