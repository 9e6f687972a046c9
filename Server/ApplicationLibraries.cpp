#include "Application.h"

#include "Libraries.h"

// Placeholder until the picture libraries land.
namespace TW3Lib {

TW3Lib::Libraries* Application::Libraries()
{
    return m_libraries;
}

} // namespace TW3Lib
