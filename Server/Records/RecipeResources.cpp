/*
 * Keeps a recipe's equipment rows in `counter` order, leaving the search for an already listed id
 * to addLinked.
 */
#include "RecipeResources.h"

#include "Application.h"

namespace TW3Lib {

RecipeResources::RecipeResources(QObject* parent) : RecipeLinkedRows(parent) {}

QString RecipeResources::loadStatement() const
{
    return QStringLiteral("SELECT id FROM recipes_equipment WHERE recipe_id = ? ORDER BY counter");
}

RecipeResource* RecipeResources::Add(qint32 ResourceID, const QString& Notes, qint16 Order,
                                     QString* Key)
{
    return addLinked(ResourceID, Notes, Order, Key);
}

void RecipeResources::Clear()
{
    // Runs from the last position down, so a removal does not shift the positions still to come.
    for (int position = Count(); position >= 1; --position)
        takeOut(position);
}

QVariant RecipeResources::Refresh()
{
    announceAll();
    return {};
}

} // namespace TW3Lib
