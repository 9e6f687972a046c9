/*
 * Forwards every read and write to the owning row by position, so a field must not be used after
 * its row is gone.
 */
#include "Field.h"

#include "Fields.h"

namespace KvADO {

QString Field::Name() const
{
    return m_owner->nameAt(m_position);
}

const QVariant& Field::valueRef() const
{
    return m_owner->valueAt(m_position);
}

void Field::setValue(const QVariant& value)
{
    m_owner->setValueAt(m_position, value);
}

int Field::Type() const
{
    return m_owner->typeAt(m_position);
}

const QString& Field::key() const
{
    return m_owner->keyAt(m_position);
}

} // namespace KvADO
