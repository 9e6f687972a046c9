#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// What the journeys work their expected figures out from, read straight from the files the
// shipped catalogue is made of, never through the program.
namespace CatalogueFacts {

// The starter catalogue's row of the ingredient a recipe line names by its name or its plural:
// its name, plural, aliases, USDA number, category, aisle, ... (empty when there is none).
QStringList catalogueRow(const QString& name);

// A food's line of ABBREV.txt split into its fields: number, description, water, energy
// (kcal), protein, fat, ash, carbohydrate, ... per 100 g (empty when the food is not there).
QList<QByteArray> usdaFood(const QString& number);

// The grams of one household measure of a USDA food: its first line of WEIGHT.txt whose
// description starts with the words ("cup", "tbsp", "large"), its grams over its amount
// (-1 when there is none).
double householdGrams(const QString& number, const QString& description);

// The grams of one of a catalogue ingredient's own counted measure ("each"), as its row
// gives it: grams, or "@words" naming one of its food's household measures (-1 when none).
double eachGrams(const QStringList& row);

// What one serving holds by hand arithmetic: each food's values per 100 g from ABBREV.txt
// times the grams of its line, over the servings.
struct Serving
{
    double kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
};

struct FoodGrams
{
    QString usdaNumber;
    double grams = 0;
};

Serving servingOf(const QList<FoodGrams>& lines, double servings);

// A serving of the pancakes the journeys write, for 4: 1 1/2 cups of flour, 2 eggs, 1 1/4
// cups of milk and 2 tablespoons of butter, by USDA's household weights of those foods (a cup
// of flour 125 g, of milk 244 g, a large egg 50 g, a tablespoon of butter 14.2 g).
Serving pancakeServing();

} // namespace CatalogueFacts
