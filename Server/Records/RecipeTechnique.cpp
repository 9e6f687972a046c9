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
    if (m_technique->ID() == 0 && TechniqueID() > 0)
        m_technique->Load(TechniqueID());
    return m_technique;
}

void RecipeTechnique::setTechnique(TW3Lib::Technique* technique)
{
    m_technique = technique;
    writeColumn(QStringLiteral("technique_id"), technique ? technique->ID() : 0);
}

QString RecipeTechnique::Notes() const
{
    return textValue(QStringLiteral("notes"));
}

void RecipeTechnique::setNotes(const QString& notes)
{
    writeColumn(QStringLiteral("notes"), notes);
}

qint32 RecipeTechnique::TechniqueID() const
{
    return longValue(QStringLiteral("technique_id"));
}

void RecipeTechnique::setTechniqueID(qint32 techniqueId)
{
    writeColumn(QStringLiteral("technique_id"), techniqueId);
}

} // namespace TW3Lib
