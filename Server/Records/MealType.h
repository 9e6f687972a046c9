#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A kind of meal ("breakfast", "dinner"). A row of the table "meal_types".
class MealType : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE setIsDefault)
    Q_PROPERTY(qint16 Order READ Order)
    Q_PROPERTY(QVariant TimeFrom READ TimeFrom WRITE setTimeFrom)
    Q_PROPERTY(QVariant TimeTo READ TimeTo WRITE setTimeTo)

public:
    explicit MealType(QObject* parent = nullptr);

    int Class() const override { return twMealType; }

    // The order number the row holds; callers cannot change it.
    qint16 Order() const;
    // Library-internal: stores the order number without an event.
    void setOrder(qint16 order);
    // Any number of meal types may be defaults; writing one changes no other row.
    bool IsDefault() const;
    void setIsDefault(bool isDefault);
    // The time window, kept as the caller gives it: neither required, nor compared.
    QVariant TimeFrom() const;
    void setTimeFrom(const QVariant& time);
    QVariant TimeTo() const;
    void setTimeTo(const QVariant& time);

protected:
    QString tableName() const override { return QStringLiteral("meal_types"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchMealTypes; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
