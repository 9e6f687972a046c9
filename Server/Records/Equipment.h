#pragma once

#include "ReferenceRecord.h"

#include <QPointer>

namespace TW3Lib {

class Location;

namespace EquipmentColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"location_id", "LocationID", Long, Silent},
    {"resource_yn", "IsResource", Boolean, After},
    {"exercise_yn", "IsExercise", Boolean, After},
};
} // namespace EquipmentColumns

// A piece of kitchen equipment or another resource that recipes list and exercises use. A row
// of the table "equipment". Deleting it also takes it off the recipes that list it.
class Equipment : public ReferenceRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Location* Location READ Location WRITE setLocation STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes STORED false)
    Q_PROPERTY(bool IsResource READ IsResource WRITE setIsResource)
    Q_PROPERTY(bool IsExercise READ IsExercise WRITE setIsExercise)
    Q_MOC_INCLUDE("Location.h")

public:
    RECORD_COLUMNS(EquipmentColumns::table)

    explicit Equipment(QObject* parent = nullptr);
    ~Equipment() override;

    int Class() const override { return twEquipment; }

    // Where it is stored, read on first use; an empty location when none, never none.
    TW3Lib::Location* Location();
    // Keeps the location (a caller's stays the caller's) and stores its id, 0 for none; no
    // event.
    void setLocation(TW3Lib::Location* location);
    RECORD_COLUMN(bool, IsResource, setIsResource)
    RECORD_COLUMN(bool, IsExercise, setIsExercise)
    // Library-internal: the location's id, 0 for none; no event.
    RECORD_COLUMN(qint32, LocationID, setLocationID)

protected:
    QString tableName() const override { return QStringLiteral("equipment"); }
    bool validate() override;
    int cachedListKind() const override { return twSearchEquipment; }
    QList<UsageCheck> usageChecks() const override;
    bool deleteChildRows(qint32 id) override;

private:
    QPointer<TW3Lib::Location> m_location;
};

} // namespace TW3Lib
