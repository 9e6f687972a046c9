#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A cuisine that recipes are assigned to. A row of the table "cuisine".
class Cuisine : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Cuisine(QObject* parent = nullptr);

    int Class() const override { return twCuisine; }

protected:
    QString tableName() const override { return QStringLiteral("cuisine"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchCuisines; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
