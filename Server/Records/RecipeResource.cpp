/*
 * Ties a recipe's equipment row to its Equipment object, which is created and loaded on demand
 * from the stored id.
 */
#include "RecipeResource.h"

#include "Application.h"
#include "Equipment.h"

namespace TW3Lib {

RecipeResource::RecipeResource(QObject* parent) : RecipeChildRecord(parent) {}

RecipeResource::~RecipeResource() = default;

TW3Lib::Equipment* RecipeResource::Resource()
{
    // The QPointer turns null when the equipment it holds is destroyed; a new object is then made
    // and loaded again.
    if (!m_equipment) {
        auto* equipment = new TW3Lib::Equipment(this);
        equipment->Init(m_application);
        m_equipment = equipment;
    }
    if (m_equipment->ID() == 0 && ResourceID() > 0)
        m_equipment->Load(ResourceID());
    return m_equipment;
}

void RecipeResource::setResource(TW3Lib::Equipment* equipment)
{
    m_equipment = equipment;
    write(column("ResourceID"), equipment ? equipment->ID() : 0);
}

} // namespace TW3Lib
