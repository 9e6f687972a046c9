#pragma once

#include "RecordCollection.h"
#include "ShoppingListRecipe.h"

namespace TW3Lib {

// The recipes of one shopping list. Each user database keeps its own rows of a list: only the
// open database's rows are read, and a save rewrites just those.
class ShoppingListRecipes : public RecordCollection<ShoppingListRecipe>
{
    Q_OBJECT

public:
    explicit ShoppingListRecipes(QObject* parent = nullptr);

    int Class() const override { return twShoppingListRecipes; }

    // The recipe's line takes the quantity in addition; a new line goes under sKey, or under
    // "R" and the next free number. None after an error (a key already used).
    Q_INVOKABLE TW3Lib::ShoppingListRecipe* Add(qint32 RecipeID, qint16 Quantity,
                                                const QString& sKey = QString());
    bool Save(qint32 ParentID) override;
    // 1-based position of the recipe's first line, 0 when none.
    int IndexOfRecipe(qint32 RecipeID) const;

protected:
    QString loadStatement() const override;
    QVariantList loadParameters(qint32 ParentID) const override;
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    bool removesAtOnce() const override { return true; }

private:
    QString databaseGuid() const;
};

} // namespace TW3Lib
