/*
 * Ties a piece of equipment to its storage location and sets what its deletion touches: exercises
 * are named as a usage check, while recipe rows are deleted along with it.
 */
#include "Equipment.h"

#include "Application.h"
#include "Database.h"
#include "ItemFactory.h"
#include "Location.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::EquipmentResource, TW3Lib::Equipment);

namespace TW3Lib {

Equipment::Equipment(QObject* parent) : ReferenceRecord(parent) {}

Equipment::~Equipment() = default;

bool Equipment::validate()
{
    return validateName(twErrEquipmentNoName);
}

QList<UsageCheck> Equipment::usageChecks() const
{
    return {
        {QStringLiteral("exercises"), QStringLiteral("equipment_id")},
    };
}

bool Equipment::deleteChildRows(qint32 id)
{
    // Recipes list it no longer: a row naming a deleted piece would show nothing.
    return database()->ExecuteSQL(
        QStringLiteral("DELETE FROM recipes_equipment WHERE equipment_id = ?"), {id});
}

TW3Lib::Location* Equipment::Location()
{
    if (!m_location) {
        auto* location = new TW3Lib::Location(this);
        location->Init(m_application);
        m_location = location;
    }
    // Loads only while the held location has no id, so a location already read costs no further
    // query.
    if (m_location->ID() == 0 && LocationID() > 0)
        m_location->Load(LocationID());
    return m_location;
}

void Equipment::setLocation(TW3Lib::Location* location)
{
    // The QPointer turns null if the caller destroys its location; the next Location() call then
    // makes a new one.
    m_location = location;
    setLocationID(location ? location->ID() : 0);
}

} // namespace TW3Lib
