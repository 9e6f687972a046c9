#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A wine appellation. A row of the table "appellations".
class Appellation : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Appellation(QObject* parent = nullptr);

    int Class() const override { return twAppellation; }

protected:
    QString tableName() const override { return QStringLiteral("appellations"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchAppellations; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
