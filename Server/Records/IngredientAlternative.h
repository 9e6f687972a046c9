#pragma once

#include "IngredientQuantityRow.h"

namespace TW3Lib {

class Ingredient;
class IngredientMultiples;

namespace IngredientAlternativeColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"counter", "Order", Long, Silent},
    {"notes", "Notes", Text, Silent},
    {"name", "Name", Text, Silent},
    {"type", "AlternativeType", Long, Silent},
    {"alternative_id", "AlternativeIngredientID", Long, Silent},
    {"ingredient_id", "IngredientID", Long, Silent},
};
} // namespace IngredientAlternativeColumns

// What may be used in place of an ingredient: another ingredient of the catalogue (a quick
// alternative, type 1) or a named combination with a quantity, a unit and component
// ingredients (a multiple alternative, type 2). A row of the table "ingredients_alternatives".
class IngredientAlternative : public IngredientQuantityRow
{
    Q_OBJECT
    Q_PROPERTY(qint32 AlternativeType READ AlternativeType WRITE setAlternativeType STORED false)
    Q_PROPERTY(qint32 Order READ Order WRITE setOrder)
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Name READ Name WRITE setName STORED false)
    Q_PROPERTY(TW3Lib::Ingredient* Ingredient READ Ingredient WRITE setIngredient STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_PROPERTY(TW3Lib::IngredientMultiples* Multiples READ Multiples STORED false)
    Q_MOC_INCLUDE("Ingredient.h")
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("IngredientMultiples.h")

public:
    RECORD_COLUMNS(IngredientAlternativeColumns::table)

    explicit IngredientAlternative(QObject* parent = nullptr);
    ~IngredientAlternative() override;

    int Class() const override { return twIngredientAlternative; }

    // twAlternativeType: quick 1, multiple 2.
    qint32 AlternativeType() const;
    void setAlternativeType(qint32 type);
    RECORD_COLUMN(qint32, Order, setOrder)
    RECORD_COLUMN(QString, Notes, setNotes)
    // A multiple alternative's own name; any other shows the name of its ingredient. The let
    // stores the name whatever the type.
    QString Name();
    void setName(const QString& name) override;
    // The alternative ingredient of a quick alternative, read on first use; an empty one for
    // id 0, never none. An ingredient handed in stays the caller's; when its id is not the
    // stored one, the next get reads the ingredient of the stored id.
    TW3Lib::Ingredient* Ingredient();
    void setIngredient(TW3Lib::Ingredient* ingredient);
    // The components, made on first read and loaded once for a stored alternative (a failed
    // load is tried again by the next read). Only components that were read are saved. None
    // when the alternative was deleted while they were read (a read serves the event loop).
    TW3Lib::IngredientMultiples* Multiples();

    // Library-internal.
    bool Load(qint32 ID) override;
    // Stores the row; a multiple alternative whose components were read replaces its stored
    // components by them.
    bool Save() override;
    // Deletes the row with its stored components.
    bool Delete() override;
    // The owning ingredient; not a change of the alternative.
    qint32 IngredientID() const;
    void setIngredientID(qint32 ingredientId);
    // A different id drops the cached ingredient.
    qint32 AlternativeIngredientID() const;
    void setAlternativeIngredientID(qint32 ingredientId);

protected:
    QString tableName() const override { return QStringLiteral("ingredients_alternatives"); }
    QString parentColumn() const override { return column("IngredientID").columnName(); }

private:
    void dropMultiples();

    QPointer<TW3Lib::Ingredient> m_ingredient;
    TW3Lib::IngredientMultiples* m_multiples = nullptr;
    bool m_multiplesLoaded = false;
};

} // namespace TW3Lib
