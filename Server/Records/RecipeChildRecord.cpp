#include "RecipeChildRecord.h"

#include "Fields.h"
#include "RecordOwner.h"
#include "Variant.h"
#include "basServer.h"

namespace TW3Lib {

qint16 RecipeChildRecord::Order() const
{
    return Vb::CInt(basServer::NzVariant(value(QStringLiteral("counter"))));
}

void RecipeChildRecord::setOrder(qint16 order)
{
    writeColumn(QStringLiteral("counter"), order);
}

void RecipeChildRecord::setStartChange(bool starting)
{
    if (starting || !IsChanged())
        return;
    if (auto* owner = dynamic_cast<RecordOwner*>(Parent()))
        owner->EventRaise(rowEvent(), false, this);
}

void RecipeChildRecord::setFields(const KvADO::Fields* row)
{
    if (row)
        m_row.reset(row->Clone(true));
}

} // namespace TW3Lib
