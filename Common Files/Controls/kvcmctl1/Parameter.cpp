/*
 * Keeps a value and, for an object, a weak pointer beside it that notices deletion.
 */
#include "Parameter.h"

#include <QMetaType>
#include <QObject>

Parameter::Parameter(const QString& name, const QVariant& value) : m_name(name)
{
    setValue(value);
}

QVariant Parameter::Value() const
{
    // m_value still holds the old address after the object is deleted, so it must not be returned
    // then.
    if (m_holdsObject && m_object.isNull())
        return QVariant::fromValue<QObject*>(nullptr);
    return m_value;
}

void Parameter::setValue(const QVariant& value)
{
    m_value = value;
    m_holdsObject = value.metaType().flags().testFlag(QMetaType::PointerToQObject);
    m_object = m_holdsObject ? value.value<QObject*>() : nullptr;
}
