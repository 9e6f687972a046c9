#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A store aisle (department) that ingredients and supplier lines are found in. A row of the table
// "departments".
class Aisle : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)

public:
    explicit Aisle(QObject* parent = nullptr);

    int Class() const override { return twAisle; }

protected:
    QString tableName() const override { return QStringLiteral("departments"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchAisles; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
