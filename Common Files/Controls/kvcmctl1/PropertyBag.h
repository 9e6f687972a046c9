#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kvcmctl1 {

// The host's store of a control's saved properties: each under its own name, a value equal to
// its default left out, so that reading gives the default back. Controls read it in
// ReadProperties and fill it in WriteProperties.
class PropertyBag
{
public:
    PropertyBag() = default;
    explicit PropertyBag(QVariantMap values) : m_values(std::move(values)) {}

    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {});

    bool contains(const QString& name) const { return m_values.contains(name); }
    const QVariantMap& values() const { return m_values; }

private:
    QVariantMap m_values;
};

} // namespace kvcmctl1
