#pragma once

#include "ReportControl.h"

namespace Reports {

// The data control of a report ("DataCtl"): Source is the statement whose rows the report
// prints; the report's data source runs it. Provider and ConnectionString are kept for
// callers that set them, but nothing here reads them, and they are never written to a file.
class DataControl : public ReportControl
{
    Q_OBJECT
    Q_PROPERTY(QString Provider MEMBER m_provider)
    Q_PROPERTY(QString ConnectionString MEMBER m_connectionString)
    Q_PROPERTY(QString Source MEMBER m_source)

public:
    explicit DataControl(QObject* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }
    QList<PageItem> itemsFor(const BandContext&) const override { return {}; }

private:
    QString m_provider;
    QString m_connectionString;
    QString m_source;
};

} // namespace Reports
