#include "Application.h"

// Placeholders until the item factory and the records land.
namespace TW3Lib {

QObject* Application::Statistics()
{
    return m_statistics;
}

QObject* Application::GetItem(int, qint32)
{
    return nullptr;
}

QObject* Application::CreateItem(int)
{
    return nullptr;
}

QVariant Application::GetRandomRecipes()
{
    return QVariant();
}

QObject* Application::Cabinet()
{
    return m_cabinet;
}

} // namespace TW3Lib
