#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A serving glass that recipes name. A row of the table "glasses".
class Glass : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Glass(QObject* parent = nullptr);

    int Class() const override { return twGlass; }

protected:
    QString tableName() const override { return QStringLiteral("glasses"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchGlasses; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
