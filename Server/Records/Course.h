#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A course of a meal ("starter", "dessert"). A row of the table "courses".
class Course : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(qint16 Order READ Order)

public:
    explicit Course(QObject* parent = nullptr);

    int Class() const override { return twCourse; }

    // The order number the row holds; callers cannot change it.
    qint16 Order() const;
    // Library-internal: stores the order number without an event.
    void setOrder(qint16 order);

protected:
    QString tableName() const override { return QStringLiteral("courses"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchCourses; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
