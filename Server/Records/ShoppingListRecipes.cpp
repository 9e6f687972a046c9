#include "ShoppingListRecipes.h"

#include "Application.h"
#include "Database.h"
#include "Namespace.h"

#include <memory>

namespace TW3Lib {

ShoppingListRecipes::ShoppingListRecipes(QObject* parent)
    : RecordCollection<ShoppingListRecipe>(parent)
{
}

QString ShoppingListRecipes::databaseGuid() const
{
    return m_application && m_application->Session() ? m_application->Session()->GUID() : QString();
}

QString ShoppingListRecipes::loadStatement() const
{
    // A save inserts the lines in their order, so the ids keep it.
    return QStringLiteral(
        "SELECT id FROM shopping_recipes WHERE shop_id = ? AND database = ? ORDER BY id");
}

QVariantList ShoppingListRecipes::loadParameters(qint32 ParentID) const
{
    return {ParentID, databaseGuid()};
}

// Lines read from the table are keyed R1, R2, … in their order.
QString ShoppingListRecipes::keyOfLoaded(ChildRecord*) const
{
    return QStringLiteral("R") + QString::number(Count() + 1);
}

int ShoppingListRecipes::IndexOfRecipe(qint32 RecipeID) const
{
    for (int position = 1; position <= Count(); ++position)
        if (item(position)->RecipeID() == RecipeID)
            return position;
    return 0;
}

ShoppingListRecipe* ShoppingListRecipes::Add(qint32 RecipeID, qint16 Quantity, const QString& sKey)
{
    try {
        const int position = IndexOfRecipe(RecipeID);
        if (position > 0) {
            ShoppingListRecipe* line = item(position);
            line->setQuantity(static_cast<qint16>(line->Quantity() + Quantity));
            return line;
        }
        auto line = std::make_unique<ShoppingListRecipe>();
        line->Init(m_application);
        line->setRecipeID(RecipeID);
        line->setQuantity(Quantity);
        // A number never handed out: after a removal "R" and Count + 1 may name a line
        // still listed.
        const QString key = sKey.isEmpty() ? nextKey(QStringLiteral("R")) : sKey;
        AddItem(line.get(), key);
        return line.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

// The list's rows of the open database are replaced as a whole; rows other databases wrote
// stay.
bool ShoppingListRecipes::Save(qint32 ParentID)
{
    beginSave();
    try {
        const QString guid = databaseGuid();
        KvADO::Database* database = m_application->Session()->Database();
        if (!database->ExecuteSQL(
                QStringLiteral("DELETE FROM shopping_recipes WHERE shop_id = ? AND database = ?"),
                QVariantList{ParentID, guid}))
            return false;
        // Every row is new again: they are inserted together.
        QList<KvADO::Fields*> rows;
        for (ShoppingListRecipe* line : *this) {
            line->setID(0);
            line->setParentID(ParentID);
            line->setDatabase(guid);
            rows.append(line->rowToInsert());
        }
        if (!database->InsertRows(QStringLiteral("shopping_recipes"), rows))
            return false;
        for (ShoppingListRecipe* line : *this) {
            if (!line->saveAfterInsert())
                return false;
        }
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

} // namespace TW3Lib
