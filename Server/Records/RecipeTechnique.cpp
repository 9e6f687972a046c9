/*
 * Ties a recipe's technique row to its Technique object, which is created and loaded on demand
 * from the stored id.
 */
#include "RecipeTechnique.h"

#include "Application.h"
#include "Technique.h"

namespace TW3Lib {

RecipeTechnique::RecipeTechnique(QObject* parent) : RecipeChildRecord(parent) {}

RecipeTechnique::~RecipeTechnique() = default;

TW3Lib::Technique* RecipeTechnique::Technique()
{
    if (!m_technique) {
        auto* technique = new TW3Lib::Technique(this);
        technique->Init(m_application);
        m_technique = technique;
    }
    // An id of 0 means nothing is loaded yet; once the load has set one, later calls skip the
    // database.
    if (m_technique->ID() == 0 && TechniqueID() > 0)
        m_technique->Load(TechniqueID());
    return m_technique;
}

void RecipeTechnique::setTechnique(TW3Lib::Technique* technique)
{
    m_technique = technique;
    write(column("TechniqueID"), technique ? technique->ID() : 0);
}

} // namespace TW3Lib
