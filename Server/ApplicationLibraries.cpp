#include "Application.h"

#include "Libraries.h"

namespace TW3Lib {

TW3Lib::Libraries* Application::Libraries()
{
    if (!m_libraries) {
        m_libraries = new TW3Lib::Libraries(this);
        m_libraries->Init(this);
    }
    // An empty list is read again from the settings on every use.
    if (m_libraries->Count() == 0)
        m_libraries->Load();
    return m_libraries;
}

} // namespace TW3Lib
