#pragma once

#include "RecipeItem.h"
#include "RecordCollection.h"
#include "UnitWords.h"

#include <QHash>
#include <QStringList>

namespace TW3Lib {

class Recipe;

// The lines of one recipe in their order: loaded from "recipes_items", added, removed and saved
// with the recipe, announced through the recipe's events, with one ingredient line marked as
// the main ingredient. Every change of the lines drops the recipe's flattened ingredient list.
class RecipeItems : public RecordCollection<RecipeItem>
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::RecipeItem* MainIngredient READ MainIngredient)

public:
    explicit RecipeItems(QObject* parent = nullptr);

    int Class() const override { return twRecipeItems; }

    // The recipe's line collection, made by the recipe with its other collections and read
    // from the database on first use while it is empty and no read succeeded; none without a
    // recipe.
    static TW3Lib::RecipeItems* of(TW3Lib::Recipe* recipe);
    // Library-internal: a new, empty collection for a recipe, which adopts it.
    static TW3Lib::RecipeItems* made(TW3Lib::Application* application, QObject* recipe);
    // Library-internal: after the recipe's save the lines are let go (see releaseAll), so
    // that the next read loads them again as they were stored.
    void release();
    // Library-internal: the lines from rows read with other recipes' lines, as Load would
    // read them.
    void takeRows(const QList<KvADO::Fields*>& rows);

    // Clears the main mark of every listed line, then marks the given ingredient line (which
    // need not be listed). False for a line of another kind or after an error.
    Q_INVOKABLE bool SetMainIngredient(TW3Lib::RecipeItem* RecipeItem);
    // Adds an ingredient line for every row of pasted text ("1 1/2 cups flour") whose
    // quantity reads and whose ingredient is in the catalogue; the rows that cannot be placed
    // come back in Unknown, as they stood (one empty text when there are none). 0, or -15
    // when reading the rows failed (Unknown is then not written).
    Q_INVOKABLE qint32 SetIngredients(const QString& Ingredients,
                                      const QString& RowDelimiter = QStringLiteral("\r\n"),
                                      QStringList* Unknown = nullptr);
    // Announces every line again, flagged ones included, between the retrieve events.
    Q_INVOKABLE QVariant Refresh();
    // A new line of the given kind at Order (0 or less: at the end); none after an error, a
    // taken key among them. An empty Key is given the line's own key.
    TW3Lib::RecipeItem* Add(qint32 ItemType, qint32 ItemID = 0, const QVariant& Quantity = {},
                            qint32 UnitID = 0, qint32 PreparationID = 0,
                            const QString& Header = QString(), qint16 Order = 0,
                            QString* Key = nullptr);
    Q_INVOKABLE TW3Lib::RecipeItem* Add(qint32 ItemType, qint32 ItemID, const QVariant& Quantity,
                                        qint32 UnitID, qint32 PreparationID, const QString& Header,
                                        qint16 Order, const QString& Key);
    Q_INVOKABLE void Remove(const QVariant& Index);
    Q_INVOKABLE void Clear();
    // The first listed line marked as the main ingredient; none when no line is.
    TW3Lib::RecipeItem* MainIngredient() const;
    bool Load(qint32 RecipeID) override;

protected:
    QString loadStatement() const override;
    bool readsWholeRows() const override { return true; }
    QString rowEvent() const override { return QStringLiteral("ItemAdded"); }
    bool emptiedByLoad() const override { return true; }

private:
    void dropRecipeIngredients() const;
    // One pasted row: added, handed to `unknown`, or skipped.
    void readPastedRow(const QString& row, QStringList& unknown);
    bool m_loaded = false;
    // The cached unit and ingredient lists by name while pasted text is read.
    TW3Lib::UnitWords m_unitWords;
    QHash<QString, qint32> m_ingredientIds;
};

} // namespace TW3Lib
