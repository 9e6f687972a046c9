#pragma once

#include "RecordCollection.h"
#include "ShoppingListIngredient.h"

namespace TW3Lib {

class Ingredient;

// The lines of one shopping list, in their order.
class ShoppingListIngredients : public RecordCollection<ShoppingListIngredient>
{
    Q_OBJECT

public:
    explicit ShoppingListIngredients(QObject* parent = nullptr);

    int Class() const override { return twShoppingListIngredients; }

    // A line for the ingredient. The ingredient's line in the same unit takes the quantity
    // and cost in addition (in their place with Replace); otherwise a new line is appended
    // under Key (a new GUID text, handed back, when empty). The coupon is a coupon record or
    // the text of a code. None after an error.
    TW3Lib::ShoppingListIngredient* Add(TW3Lib::Ingredient* Ingredient, double Cost,
                                        double Quantity, qint32 UnitID, QObject* Supplier,
                                        QObject* Aisle, const QVariant& Coupon, double ActualWeight,
                                        qint32 ActualUnitID, bool Override, bool Replace,
                                        QString* Key = nullptr);

protected:
    QString loadStatement() const override;
};

} // namespace TW3Lib
