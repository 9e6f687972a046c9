#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A way of preparing an ingredient ("chopped", "sliced"), named by recipe lines. A row of the table
// "preparation".
class Preparation : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Preparation(QObject* parent = nullptr);

    int Class() const override { return twPreparation; }

protected:
    QString tableName() const override { return QStringLiteral("preparation"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchPreparation; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
