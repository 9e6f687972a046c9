#pragma once

#include <QtGlobal>

// Ids of rows the shipped default database holds, named once for every test that uses them.
namespace ShippedRows {

enum ShippedUnit : qint32 {
    Tablespoon = 11,
    Cup = 13,
    Ounce = 17,
    Pound = 18,
    ImperialCup = 33,
    ImperialOunce = 37,
    ImperialPound = 38,
    Millilitre = 52,
    Litre = 55,
    Milligram = 70,
    Gram = 71,
    Kilogram = 72,
    Serving = 118,
    Pinch = 119,
    ToTaste = 121,
    Each = 124,
    Can = 125,
    Package = 126,
    Bottle = 127,
    Stick = 133,
    Large = 138,
};

enum ShippedNutrient : qint32 {
    Protein = 1,
    TotalFat = 2,
    Carbohydrate = 3,
    Energy = 4,
    Sodium = 25,
    Cholesterol = 69,
    SaturatedFat = 71,
};

// A recipe category.
constexpr qint32 kCategory = 125;

} // namespace ShippedRows
