#pragma once

#include <QHash>
#include <QList>
#include <QString>

// What the catalogue takes from the USDA standard reference: which foods exist, the values the
// ingredient list shows, and each food's household measures.
namespace Catalogue {

struct HouseholdMeasure
{
    double amount = 1;
    QString description;
    double grams = 0;
};

struct Food
{
    QString description;
    // Per 100 g.
    double protein = 0;
    double fat = 0;
    double carbohydrate = 0;
    QList<HouseholdMeasure> measures;
};

class UsdaFoods
{
public:
    // Reads FOOD_DES.txt, ABBREV.txt and WEIGHT.txt of the folder; false when one fails.
    bool read(const QString& folder);

    const Food* food(const QString& number) const;

private:
    QHash<QString, Food> m_foods;
};

} // namespace Catalogue
