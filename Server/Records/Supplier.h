#pragma once

#include "MainRecord.h"

namespace TW3Lib {

class Aisle;
class SupplierAisles;
class SupplierIngredients;

// A supplier of ingredients and wines. A row of the table "suppliers" with the ingredients it
// sells and the aisles of its shop, both saved with it.
class Supplier : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::SupplierIngredients* Ingredients READ Ingredients STORED false)
    Q_PROPERTY(TW3Lib::SupplierAisles* Aisles READ Aisles STORED false)
    Q_MOC_INCLUDE("Aisle.h")
    Q_MOC_INCLUDE("SupplierAisles.h")
    Q_MOC_INCLUDE("SupplierIngredients.h")

public:
    explicit Supplier(QObject* parent = nullptr);

    int Class() const override { return twSupplier; }

    // The price list, made on first use and read for a stored supplier until a read succeeds.
    // None when the supplier was deleted while its rows were read (a read serves the event
    // loop), as for every list of rows below.
    TW3Lib::SupplierIngredients* Ingredients();
    // The aisles of the shop, made and read on first use.
    TW3Lib::SupplierAisles* Aisles();
    // The aisle in which the supplier shelves the ingredient (kept by the supplier's line for
    // it); none when the supplier does not sell it or shelves it nowhere.
    Q_INVOKABLE TW3Lib::Aisle* GetIngredientAisle(qint32 IngredientID);

protected:
    QString tableName() const override { return QStringLiteral("suppliers"); }
    QString listView() const override { return QStringLiteral("search_suppliers"); }
    bool validate() override;

private:
    TW3Lib::SupplierIngredients* m_ingredients = nullptr;
    bool m_ingredientsRead = false;
    TW3Lib::SupplierAisles* m_aisles = nullptr;
};

} // namespace TW3Lib
