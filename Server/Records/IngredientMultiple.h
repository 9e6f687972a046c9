#pragma once

#include "IngredientQuantityRow.h"

namespace TW3Lib {

class Ingredient;

namespace IngredientMultipleColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"alternative_id", "AlternativeID", Long, Silent},
    {"ingredient_id", "IngredientID", Long, Silent},
};
} // namespace IngredientMultipleColumns

// One component of a multiple alternative: an ingredient with its own quantity and unit. A
// row of the table "ingredients_multiples", whose "alternative_id" is the row id of the
// owning alternative.
class IngredientMultiple : public IngredientQuantityRow
{
    Q_OBJECT
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(TW3Lib::Ingredient* Ingredient READ Ingredient WRITE setIngredient STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_MOC_INCLUDE("Ingredient.h")
    Q_MOC_INCLUDE("Conversion.h")

public:
    RECORD_COLUMNS(IngredientMultipleColumns::table)

    explicit IngredientMultiple(QObject* parent = nullptr);
    ~IngredientMultiple() override;

    int Class() const override { return twIngredientMultiple; }

    // The component ingredient, read on first use; an empty one for id 0, never none. An
    // ingredient handed in stays the caller's; when its id is not the stored one, the next
    // get reads the ingredient of the stored id.
    TW3Lib::Ingredient* Ingredient();
    void setIngredient(TW3Lib::Ingredient* ingredient);

    // Library-internal. Load clears the changed mark when the row was found.
    bool Load(qint32 ID) override;
    // Written only when it differs; it does not mark the component changed.
    qint32 AlternativeID() const;
    void setAlternativeID(qint32 alternativeId);
    // A different id drops the cached ingredient; marks the component changed.
    qint32 IngredientID() const;
    void setIngredientID(qint32 ingredientId);

protected:
    QString tableName() const override { return QStringLiteral("ingredients_multiples"); }

private:
    QPointer<TW3Lib::Ingredient> m_ingredient;
};

} // namespace TW3Lib
