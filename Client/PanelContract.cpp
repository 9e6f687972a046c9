#include "PanelContract.h"

#include "Component.h"

#include <QMetaProperty>
#include <QWidget>
#include <exception>

namespace PanelContract {

namespace {

bool hasProperty(QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (name.compare(QLatin1String(meta->property(i).name()), Qt::CaseInsensitive) == 0)
            return true;
    return object->dynamicPropertyNames().contains(name.toUtf8());
}

} // namespace

QWidget* createWidget(const QString& className)
{
    if (!Platform::Component::canCreate(className))
        return nullptr;
    QObject* created = nullptr;
    try {
        created = Platform::Component::create(className);
    } catch (const std::exception&) {
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(created);
    if (!widget)
        delete created;
    return widget;
}

bool tryGet(QObject* object, const QString& name, QVariant* value)
{
    if (!object || !hasProperty(object, name))
        return false;
    try {
        const QVariant read = Platform::Component::property(object, name);
        if (value)
            *value = read;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool trySet(QObject* object, const QString& name, const QVariant& value)
{
    if (!object || !hasProperty(object, name))
        return false;
    try {
        Platform::Component::setProperty(object, name, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool tryCall(QObject* object, const QString& member, const QVariantList& arguments,
             QVariant* result)
{
    if (!object || !Platform::Component::hasMember(object, member))
        return false;
    try {
        const QVariant answer = Platform::Component::call(object, member, arguments);
        if (result)
            *result = answer;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QObject* objectProperty(QObject* object, const QString& name)
{
    QVariant value;
    if (!tryGet(object, name, &value))
        return nullptr;
    return value.value<QObject*>();
}

} // namespace PanelContract
