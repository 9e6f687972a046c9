#pragma once

#include "MainRecord.h"

namespace TW3Lib {

// An entry of the ingredient catalogue: a row of the table "ingredients".
class Ingredient : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(double ProFactor READ ProFactor)
    Q_PROPERTY(double FatFactor READ FatFactor)
    Q_PROPERTY(double CHOFactor READ CHOFactor)

public:
    explicit Ingredient(QObject* parent = nullptr);

    // Also gives a new ingredient the daily value of the settings and the default macro
    // factors (kilocalories per gram of protein, fat and carbohydrate).
    void Init(TW3Lib::Application* application) override;
    int Class() const override { return twIngredient; }
    double ProFactor() const { return m_proteinFactor; }
    double FatFactor() const { return m_fatFactor; }
    double CHOFactor() const { return m_carbohydrateFactor; }

protected:
    QString tableName() const override { return QStringLiteral("ingredients"); }
    QString listView() const override { return QStringLiteral("search_ingredients"); }
    int cachedListKind() const override { return twSearchIngredients; }
    bool validate() override;

private:
    double m_proteinFactor = 4;
    double m_fatFactor = 9;
    double m_carbohydrateFactor = 4;
};

} // namespace TW3Lib
