#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A piece of kitchen equipment or another resource. A row of the table "equipment".
class Equipment : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Equipment(QObject* parent = nullptr);

    int Class() const override { return twEquipment; }

protected:
    QString tableName() const override { return QStringLiteral("equipment"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchEquipment; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
