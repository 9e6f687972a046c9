/*
 * Keeps a recipe's technique rows in `counter` order and adds to them by technique id.
 */
#include "RecipeTechniques.h"

#include "Application.h"

namespace TW3Lib {

RecipeTechniques::RecipeTechniques(QObject* parent) : RecipeLinkedRows(parent) {}

QString RecipeTechniques::loadStatement() const
{
    return QStringLiteral("SELECT id FROM recipes_techniques WHERE recipe_id = ? ORDER BY counter");
}

RecipeTechnique* RecipeTechniques::Add(qint32 TechniqueID, const QString& Notes, qint16 Order,
                                       QString* Key)
{
    // For a technique already listed, Order is ignored and Key is left unwritten.
    return addLinked(TechniqueID, Notes, Order, Key);
}

QVariant RecipeTechniques::Refresh()
{
    announceAll();
    return {};
}

} // namespace TW3Lib
