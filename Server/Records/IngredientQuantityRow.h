#pragma once

#include "ChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class Conversion;

namespace IngredientQuantityRowColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"qty", "Quantity", Variant, Silent},
    // The quantity's decimal value, kept beside it.
    {"qty_dec", "QuantityDecimal", Double, Silent},
    {"unit_id", "UnitID", Long, Silent},
};
} // namespace IngredientQuantityRowColumns

// What an alternative of an ingredient and a component of a multiple alternative share: a
// quantity stored as entered ("qty", with its decimal value in "qty_dec") in a unit
// ("unit_id"), shown in the user's quantity system and as a capacity text.
//
// Loading brings the quantity into the user's measure system. When the unit changes, the
// converted quantity is kept at full precision as a number; when it does not, the quantity
// stays as entered. So a row saved for another reason never stores a rounded value or a text
// made from a mixed number, and switching measure systems does not drift the data.
class IngredientQuantityRow : public ChildRecord
{
    Q_OBJECT

public:
    RECORD_COLUMNS(IngredientQuantityRowColumns::table)

    ~IngredientQuantityRow() override;

    // The stored quantity as the user's quantity system shows it, with the unit's decimals.
    QVariant Quantity();
    // Stores the value as given and its decimal value (2 places).
    void setQuantity(const QVariant& quantity);
    // The unit's name for an abstract unit, else the shown quantity and the unit's plural
    // (above 1) or abbreviation; trimmed. Errors give what was built so far.
    QString Capacity();
    // Read on first use; an empty unit for id 0, never none. A unit handed in stays the
    // caller's; its id (0 for none) is stored.
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* unit);

    // Library-internal. Marks the row changed and keeps a cached unit.
    qint32 UnitID() const;
    void setUnitID(qint32 unitId);

protected:
    explicit IngredientQuantityRow(QObject* parent = nullptr);

    // After a load: the quantity and unit in the user's measure system; the cached unit is
    // dropped, so that the unit of the resulting id is read next.
    void convertToUsersSystem();
    void dropUnit() { m_unit.clear(); }

private:
    QPointer<TW3Lib::Conversion> m_unit;
};

} // namespace TW3Lib
