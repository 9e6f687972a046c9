/*
 * Reaches members of hosted panels by name and turns missing members and raised errors into return
 * values. Reading, writing and calling follow one path: refuse a null object, look the member up,
 * then use it inside a try block. A missing member goes to missingOptional() and a raised error to
 * report(). Exceptions not derived from std::exception pass through to the caller.
 */
#include "PanelContract.h"

#include "CallFailures.h"
#include "Component.h"

#include <QMetaProperty>
#include <QWidget>
#include <exception>

namespace PanelContract {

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
    // An object that is no widget would be lost once nullptr is returned, so it is deleted here.
    if (!widget)
        delete created;
    return widget;
}

bool tryGet(QObject* object, const QString& name, QVariant* value)
{
    if (!object)
        return false;
    if (!Platform::Component::hasProperty(object, name)) {
        Platform::CallFailures::missingOptional(object, name);
        return false;
    }
    try {
        const QVariant read = Platform::Component::property(object, name);
        // Written only after the read succeeded, so on failure the caller's variable keeps what it
        // held. With a null `value` the call merely tests whether the property can be read.
        if (value)
            *value = read;
        return true;
    } catch (const std::exception& error) {
        Platform::CallFailures::report(object, name, error);
        return false;
    }
}

bool trySet(QObject* object, const QString& name, const QVariant& value)
{
    if (!object)
        return false;
    if (!Platform::Component::hasProperty(object, name)) {
        Platform::CallFailures::missingOptional(object, name);
        return false;
    }
    try {
        Platform::Component::setProperty(object, name, value);
        return true;
    } catch (const std::exception& error) {
        Platform::CallFailures::report(object, name, error);
        return false;
    }
}

bool tryCall(QObject* object, const QString& member, const QVariantList& arguments,
             QVariant* result)
{
    if (!object)
        return false;
    if (!Platform::Component::hasMember(object, member)) {
        Platform::CallFailures::missingOptional(object, member);
        return false;
    }
    try {
        const QVariant answer = Platform::Component::call(object, member, arguments);
        if (result)
            *result = answer;
        return true;
    } catch (const std::exception& error) {
        Platform::CallFailures::report(object, member, error);
        return false;
    }
}

// A property that holds something other than an object gives nullptr too, so the caller cannot
// tell that from a failed read.
QObject* objectProperty(QObject* object, const QString& name)
{
    QVariant value;
    if (!tryGet(object, name, &value))
        return nullptr;
    return value.value<QObject*>();
}

} // namespace PanelContract
