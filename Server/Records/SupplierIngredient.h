#pragma once

#include "ChildRecord.h"

#include <QPointer>
#include <optional>

namespace TW3Lib {

class Aisle;
class Conversion;
class Ingredient;

namespace SupplierIngredientColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"cost", "Cost", Double, After},
    {"qty_dec", "Quantity", Variant, After},
    // The quantity as it was given, beside its number.
    {"qty", "QuantityAsEntered", Variant, Silent},
    {"ing_id", "IngredientID", Long, Silent},
    {"department_id", "AisleID", Long, Silent},
    {"unit_id", "UnitID", Long, Silent},
};
} // namespace SupplierIngredientColumns

// One line of a supplier's price list: an ingredient the supplier sells, the aisle of the
// shop it is found in, and the quantity of a unit it is sold in at a cost. A row of the table
// "suppliers_ingredients", saved with its supplier.
//
// Loading brings quantity and unit into the user's measure system for display; the quantity
// keeps its full precision, and a quantity that stays in its unit keeps the form it was
// entered in, so that a line saved for another reason stores no rounded value.
class SupplierIngredient : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(TW3Lib::Ingredient* Ingredient READ Ingredient WRITE setIngredient STORED false)
    Q_PROPERTY(TW3Lib::Aisle* Aisle READ Aisle WRITE setAisle STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_MOC_INCLUDE("Aisle.h")
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("Ingredient.h")

public:
    RECORD_COLUMNS(SupplierIngredientColumns::table)

    explicit SupplierIngredient(QObject* parent = nullptr);
    ~SupplierIngredient() override;

    int Class() const override { return twSupplierIngredient; }

    RECORD_COLUMN(double, Cost, setCost)
    // The stored quantity in the user's quantity form. The let keeps the value as entered
    // and its decimal value beside it.
    QVariant Quantity() const;
    void setQuantity(const QVariant& quantity);
    // The shown quantity with the unit's abbreviation (1 or less) or plural; the unit's name
    // alone for an abstract unit. Empty when it cannot be read.
    QString Capacity();

    // The related records, read on first use; an empty record (id 0) when none is set, never
    // none. A let stores the given record's id (0 for none) and shows the given record from
    // then on; the record stays the caller's.
    TW3Lib::Ingredient* Ingredient();
    void setIngredient(TW3Lib::Ingredient* ingredient);
    TW3Lib::Aisle* Aisle();
    void setAisle(TW3Lib::Aisle* aisle);
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* unit);

    // Library-internal. The id setters drop the related record when the id changes.
    bool Load(qint32 ID) override;
    // Stores the row (in the supplier's transaction), then gives the ingredient the line's
    // unit and quantity as its reorder and minimum levels, and the line's aisle, where it has
    // none. False, with nothing stored, for a quantity that does not read as a number.
    bool Save() override;
    qint32 SupplierID() const { return ParentID(); }
    void setSupplierID(qint32 supplierId) { setParentID(supplierId); }
    qint32 IngredientID() const;
    void setIngredientID(qint32 ingredientId);
    qint32 AisleID() const;
    void setAisleID(qint32 aisleId);
    qint32 UnitID() const;
    void setUnitID(qint32 unitId);

    // What a rolled-back supplier save must take back from the ingredient.
    QVariantList savedState() const override;
    void restoreState(const QVariantList& state) override;

protected:
    QString tableName() const override { return QStringLiteral("suppliers_ingredients"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }

private:
    // The ingredient's levels and aisle before a save filled them in.
    struct IngredientBefore
    {
        QPointer<TW3Lib::Ingredient> ingredient;
        qint32 minimumUnit;
        QVariant minimumQuantity;
        qint32 reorderUnit;
        QVariant reorderQuantity;
        qint32 aisle;
        qint64 save;
    };

    bool quantityReads() const;
    void convertToUsersSystem();
    void giveIngredientDefaults();

    QPointer<TW3Lib::Ingredient> m_ingredient;
    QPointer<TW3Lib::Aisle> m_aisle;
    QPointer<TW3Lib::Conversion> m_unit;
    std::optional<IngredientBefore> m_ingredientBefore;
    qint64 m_saves = 0;
};

} // namespace TW3Lib
