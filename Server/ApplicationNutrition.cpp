#include "Application.h"

// Placeholder until the nutrition label page lands.
namespace TW3Lib {

void Application::InsertNutrientsHTML(QObject*, QObject*) {}

QObject* Application::GetNutrients()
{
    return nullptr;
}

} // namespace TW3Lib
