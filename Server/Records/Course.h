#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A course of a meal ("starter", "dessert"). A row of the table "courses".
class Course : public ReferenceRecord
{
    Q_OBJECT

public:
    explicit Course(QObject* parent = nullptr);

    int Class() const override { return twCourse; }

protected:
    QString tableName() const override { return QStringLiteral("courses"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchCourses; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
