#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

namespace RecipeChildRecordColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"counter", "Order", Variant, Silent},
};
} // namespace RecipeChildRecordColumns

// A row that belongs to a recipe (a procedure step, a technique or a piece of equipment): kept
// in its place by "counter", stored under the recipe's id, and announced through the recipe's
// events while the user edits it.
class RecipeChildRecord : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder STORED false)
    Q_PROPERTY(bool StartChange READ startChangeValue WRITE setStartChange STORED false)

public:
    RECORD_COLUMNS(RecipeChildRecordColumns::table)

    // The row's place among the recipe's rows, a 16-bit number; a write marks the row changed.
    qint16 Order() const;
    void setOrder(qint16 order);
    // The closing bracket of an edit: False on a changed row tells the recipe (the row's event
    // with IsNew False); anything else does nothing.
    void setStartChange(bool starting);
    // Library-internal: the recipe's id.
    qint32 RecipeID() const { return ParentID(); }
    void setRecipeID(qint32 recipeId) { setParentID(recipeId); }
    // Library-internal: the row itself, for copying. The setter takes a copy with the values
    // of the given row.
    KvADO::Fields* Fields() const { return fields(); }
    void setFields(const KvADO::Fields* row);

protected:
    using ChildRecord::ChildRecord;

    QString parentColumn() const override { return QStringLiteral("recipe_id"); }
    // The recipe's event for this kind of row ("ProcedureAdded", …).
    virtual QString rowEvent() const = 0;

private:
    bool startChangeValue() const { return false; }
};

} // namespace TW3Lib
