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

} // namespace CatalogueFacts
