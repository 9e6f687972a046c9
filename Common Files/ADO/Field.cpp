#include "Field.h"

#include "Fields.h"

namespace KvADO {

Field::Field(const QString& name, const QString& key, const QVariant& value, Fields* owner)
    : m_name(name), m_key(key), m_value(value), m_owner(owner)
{
}

void Field::setValue(const QVariant& value)
{
    m_value = value;
    m_owner->fieldWritten(this);
}

} // namespace KvADO
