/*
 * Reads and writes named values in a map, falling back to the caller's default.
 */
#include "PropertyBag.h"

namespace kvcmctl1 {

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    return m_values.value(name, defaultValue);
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue)
{
    // Removing also drops a value stored earlier, which a later read would otherwise return
    // instead of the default.
    if (defaultValue.isValid() && value == defaultValue)
        m_values.remove(name);
    else
        m_values.insert(name, value);
}

} // namespace kvcmctl1
