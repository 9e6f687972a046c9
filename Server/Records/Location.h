#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A place where things are stored: pantry items, equipment, cellars. A row of the table
// "locations".
class Location : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Location(QObject* parent = nullptr);

    int Class() const override { return twLocation; }

protected:
    QString tableName() const override { return QStringLiteral("locations"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchLocations; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
