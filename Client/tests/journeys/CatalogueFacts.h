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

} // namespace CatalogueFacts
