#include "Ingredient.h"

#include "Application.h"
#include "ItemFactory.h"
#include "Options.h"

#include <cmath>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Ingredient, TW3Lib::Ingredient);

namespace TW3Lib {

Ingredient::Ingredient(QObject* parent) : MainRecord(parent) {}

void Ingredient::Init(TW3Lib::Application* application)
{
    MainRecord::Init(application);
    const QString dailyValue = QStringLiteral("daily_value");
    if (hasColumn(dailyValue))
        storeValue(dailyValue,
                   static_cast<qint32>(std::lround(application->Options()->DailyValue())));
    m_proteinFactor = 4;
    m_fatFactor = 9;
    m_carbohydrateFactor = 4;
}

bool Ingredient::validate()
{
    return validateName(twErrIngredientNoName);
}

} // namespace TW3Lib
