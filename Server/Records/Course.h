#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

namespace CourseColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"counter", "Order", Variant, Silent},
};
} // namespace CourseColumns

// A course of a meal ("starter", "dessert"). A row of the table "courses".
class Course : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)
    Q_PROPERTY(qint16 Order READ Order STORED false)

public:
    RECORD_COLUMNS(CourseColumns::table)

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
