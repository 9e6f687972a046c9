#include "Application.h"

// Placeholder until the nutrition label page lands.
namespace TW3Lib {

void Application::InsertNutrientsHTML(QObject*, QObject*) {}

} // namespace TW3Lib
