/*
 * Adds user properties by name, reusing the row that rowNamed finds or makes.
 */
#include "Properties.h"

namespace TW3Lib {

Properties::Properties(QObject* parent) : AttachedRows(parent) {}

QObject* Properties::Add(const QString& Name)
{
    return add(Name, nullptr);
}

QObject* Properties::Add(const QString& Name, const QVariant& Value)
{
    return add(Name, &Value);
}

TW3Lib::Property* Properties::add(const QString& Name, const QVariant* Value)
{
    try {
        auto* property = static_cast<TW3Lib::Property*>(rowNamed(Name));
        property->setName(Name);
        // A null pointer means no value was passed; an empty QVariant is still a value and gets
        // written.
        if (Value)
            property->setValue(*Value);
        return property;
    } catch (const std::exception& error) {
        trace(QStringLiteral("Add"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
