#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A wine region. A row of the table "regions".
class Region : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Region(QObject* parent = nullptr);

    int Class() const override { return twRegion; }

protected:
    QString tableName() const override { return QStringLiteral("regions"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchRegions; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
