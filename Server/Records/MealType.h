#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

namespace MealTypeColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"default_yn", "IsDefault", Boolean, After},
    {"time_from", "TimeFrom", Variant, After},
    {"time_to", "TimeTo", Variant, After},
    {"counter", "Order", Variant, Silent},
};
} // namespace MealTypeColumns

// A kind of meal ("breakfast", "dinner"). A row of the table "meal_types".
class MealType : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE setIsDefault)
    Q_PROPERTY(qint16 Order READ Order STORED false)
    Q_PROPERTY(QVariant TimeFrom READ TimeFrom WRITE setTimeFrom)
    Q_PROPERTY(QVariant TimeTo READ TimeTo WRITE setTimeTo)

public:
    RECORD_COLUMNS(MealTypeColumns::table)

    explicit MealType(QObject* parent = nullptr);

    int Class() const override { return twMealType; }

    // The order number the row holds; callers cannot change it.
    qint16 Order() const;
    // Library-internal: stores the order number without an event.
    void setOrder(qint16 order);
    // Any number of meal types may be defaults; writing one changes no other row.
    RECORD_COLUMN(bool, IsDefault, setIsDefault)
    // The time window, kept as the caller gives it: neither required, nor compared.
    RECORD_COLUMN(QVariant, TimeFrom, setTimeFrom)
    RECORD_COLUMN(QVariant, TimeTo, setTimeTo)

protected:
    QString tableName() const override { return QStringLiteral("meal_types"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchMealTypes; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
