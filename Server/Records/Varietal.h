#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A grape varietal of wines. A row of the table "varietals".
class Varietal : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Varietal(QObject* parent = nullptr);

    int Class() const override { return twVarietal; }

protected:
    QString tableName() const override { return QStringLiteral("varietals"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchVarietals; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
