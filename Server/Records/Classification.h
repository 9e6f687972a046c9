#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A wine classification. A row of the table "classifications".
class Classification : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Classification(QObject* parent = nullptr);

    int Class() const override { return twClassification; }

protected:
    QString tableName() const override { return QStringLiteral("classifications"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchClassifications; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
