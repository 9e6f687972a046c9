#pragma once

#include <QByteArray>
#include <QList>

// The SQL that puts the catalogue into a database made from the user schema: the aisles,
// pantry locations, ingredient categories and preparations, then each ingredient with its measures
// and the aliases the recipe import and the line dialogs know it by.
namespace Catalogue {

struct Entry;
struct Lists;
struct Preparation;
class UsdaFoods;

QByteArray scriptOf(const QList<Entry>& entries, const Lists& lists,
                    const QList<Preparation>& preparations, const UsdaFoods& foods);

} // namespace Catalogue
