#include "Application.h"

#include "Results.h"
#include "Search.h"

// Placeholders until the searches and the lookup lists land.
namespace TW3Lib {

TW3Lib::Search* Application::NewSearch(int, const QString&, bool)
{
    return nullptr;
}

TW3Lib::Results* Application::cachedList(int searchKind, char)
{
    return m_lists.value(searchKind);
}

void Application::refreshCachedRow(int, qint32) {}

void Application::removeCachedRow(int, qint32) {}

TW3Lib::Results* Application::Categories() { return cachedList(6, 'A'); }
TW3Lib::Results* Application::Glasses() { return cachedList(7, 'B'); }
TW3Lib::Results* Application::Ingredients() { return cachedList(8, 'A'); }
TW3Lib::Results* Application::Conversions() { return cachedList(9, 'A'); }
TW3Lib::Results* Application::Cuisines() { return cachedList(24, 'A'); }
TW3Lib::Results* Application::Preparations() { return cachedList(25, 'A'); }
TW3Lib::Results* Application::Courses() { return cachedList(26, 'A'); }
TW3Lib::Results* Application::MealTypes() { return cachedList(27, 'A'); }
TW3Lib::Results* Application::Aisles() { return cachedList(29, 'A'); }
TW3Lib::Results* Application::Varietals() { return cachedList(31, 'A'); }
TW3Lib::Results* Application::Classifications() { return cachedList(39, 'A'); }
TW3Lib::Results* Application::Appellations() { return cachedList(37, 'A'); }
TW3Lib::Results* Application::Regions() { return cachedList(3, 'A'); }
TW3Lib::Results* Application::Locations() { return cachedList(34, 'C'); }
TW3Lib::Results* Application::Equipment() { return cachedList(35, 'C'); }
TW3Lib::Results* Application::MonitoringTypes() { return cachedList(70, 'C'); }
TW3Lib::Results* Application::Activities() { return cachedList(74, 'C'); }
TW3Lib::Results* Application::Goals() { return cachedList(75, 'C'); }
TW3Lib::Results* Application::Exercises() { return cachedList(71, 'C'); }
TW3Lib::Results* Application::Cellars() { return cachedList(77, 'C'); }
TW3Lib::Results* Application::Nutrients() { return cachedList(11, 'A'); }
TW3Lib::Results* Application::USDAIngredients() { return cachedList(990, 'A'); }
TW3Lib::Results* Application::Reports() { return cachedList(60, 'A'); }

} // namespace TW3Lib
