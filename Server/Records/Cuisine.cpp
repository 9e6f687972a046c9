#include "Cuisine.h"

#include "Application.h"
#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Cuisine, TW3Lib::Cuisine);

namespace TW3Lib {

Cuisine::Cuisine(QObject* parent) : ReferenceRecord(parent) {}

bool Cuisine::validate()
{
    return validateName(twErrCuisineNoName);
}

QList<UsageCheck> Cuisine::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("cuisine_id")},
    };
}

TW3Lib::Cuisine* Cuisine::ParentCuisine()
{
    if (!m_parentCuisine) {
        auto* parentCuisine = new Cuisine(this);
        parentCuisine->Init(m_application);
        m_parentCuisine = parentCuisine;
    }
    if (m_parentCuisine->ID() == 0 && ParentID() > 0)
        m_parentCuisine->Load(ParentID());
    return m_parentCuisine;
}

void Cuisine::setParentCuisine(TW3Lib::Cuisine* parentCuisine)
{
    m_parentCuisine = parentCuisine;
    setParentID(parentCuisine ? parentCuisine->ID() : 0);
}

} // namespace TW3Lib
