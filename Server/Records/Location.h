#pragma once

#include "ReferenceRecord.h"

namespace TW3Lib {

// A place where things are stored: pantry items, equipment, cellars. A row of the table
// "locations".
class Location : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(bool IsExercise READ IsExercise WRITE setIsExercise)

public:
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
