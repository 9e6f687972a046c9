#include "ReaderGuard.h"

#include "Application.h"
#include "ImportState.h"
#include "RecipeImport.h"

namespace ImpExp {

ReaderGuard::ReaderGuard()
    : m_watchesImport(!state().CurrentImport.isNull()),
      m_watchesApplication(!state().Application.isNull()), m_import(state().CurrentImport),
      m_application(state().Application)
{
}

bool ReaderGuard::yield() const
{
    // Either guard serves the events; each then tells only of the object it watches.
    const bool importLives = m_import.yield();
    return (importLives || !m_watchesImport) && (m_application.alive() || !m_watchesApplication);
}

} // namespace ImpExp
