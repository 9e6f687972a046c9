/*
 * Copies the export settings between the shared state and a value, and lets a scope guard swap
 * them for one run. Guards must end in reverse order of their start, as nested scopes do.
 */
#include "ExportChoice.h"

#include "ImportState.h"

namespace ImpExp {

ExportChoice ExportChoice::inForce()
{
    const ImportState& shared = state();
    return {shared.CriteriaType, shared.CriteriaFrom, shared.CriteriaTo, shared.ExportCriteria,
            shared.IsMultiple};
}

void ExportChoice::putInForce() const
{
    ImportState& shared = state();
    shared.CriteriaType = criteriaType;
    shared.CriteriaFrom = from;
    shared.CriteriaTo = to;
    shared.ExportCriteria = criteria;
    shared.IsMultiple = multiple;
}

// The old settings are saved in the initialiser list, before the body overwrites them.
ExportChoiceInForce::ExportChoiceInForce(const ExportChoice& choice)
    : m_before(ExportChoice::inForce())
{
    choice.putInForce();
}

ExportChoiceInForce::~ExportChoiceInForce()
{
    m_before.putInForce();
}

} // namespace ImpExp
