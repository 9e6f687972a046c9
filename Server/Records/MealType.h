#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A kind of meal ("breakfast", "dinner"). A row of the table "meal_types".
class MealType : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit MealType(QObject* parent = nullptr);

    int Class() const override { return twMealType; }

protected:
    QString tableName() const override { return QStringLiteral("meal_types"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchMealTypes; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
