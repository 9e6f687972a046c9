/*
 * Implements what the rows of a recipe share: their place, the event that closes an edit and the
 * copying of a row.
 */
#include "RecipeChildRecord.h"

#include "Fields.h"
#include "RecordOwner.h"
#include "Variant.h"
#include "basServer.h"

namespace TW3Lib {

qint16 RecipeChildRecord::Order() const
{
    return Vb::CInt(basServer::NzVariant(rawValue(column("Order"))));
}

void RecipeChildRecord::setOrder(qint16 order)
{
    write(column("Order"), order);
}

void RecipeChildRecord::setStartChange(bool starting)
{
    if (starting || !IsChanged())
        return;
    // Without a RecordOwner as parent no event is raised.
    if (auto* owner = dynamic_cast<RecordOwner*>(Parent()))
        owner->EventRaise(rowEvent(), false, this);
}

void RecipeChildRecord::setFields(const KvADO::Fields* row)
{
    // A null row leaves the present one untouched.
    if (row)
        m_row.reset(row->Clone(true));
}

} // namespace TW3Lib
