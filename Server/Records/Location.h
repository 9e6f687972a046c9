#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

namespace LocationColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"exercise_yn", "IsExercise", Variant, After},
};
} // namespace LocationColumns

// A place where things are stored: pantry items, equipment, cellars. A row of the table
// "locations".
class Location : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)
    Q_PROPERTY(bool IsExercise READ IsExercise WRITE setIsExercise STORED false)

public:
    RECORD_COLUMNS(LocationColumns::table)

    explicit Location(QObject* parent = nullptr);

    int Class() const override { return twLocation; }

    // A location used for exercise. The get stores False into an unset flag first; the let
    // raises PropertyChange("IsExercise") on every call.
    bool IsExercise();
    void setIsExercise(bool exercise);

protected:
    QString tableName() const override { return QStringLiteral("locations"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchLocations; }
    QList<UsageCheck> usageChecks() const override;
};

} // namespace TW3Lib
