#pragma once

#include <QByteArray>
#include <QList>

// The SQL that puts the catalogue into a database made from the user schema: the aisles,
// pantry locations and ingredient categories, then each ingredient with its measures and the
// aliases the recipe import and the line dialogs know it by.
namespace Catalogue {

struct Entry;
struct Lists;
class UsdaFoods;

QByteArray scriptOf(const QList<Entry>& entries, const Lists& lists, const UsdaFoods& foods);

} // namespace Catalogue
