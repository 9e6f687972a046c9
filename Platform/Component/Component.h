#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace Platform {

// Classes created by name ("Library.Class"), as component libraries were. Each library
// registers its classes when it loads; create() loads a library that is not loaded yet from
// the component registration file, which maps component names to library files. Members,
// properties and events are reached by name through Qt's meta-objects.
class Component
{
public:
    using Factory = std::function<QObject*()>;

    // Hands back the factory the class had before, empty when it had none, so that a test's
    // stand-in can give the class its own again.
    static Factory registerClass(const QString& className, Factory factory);

    // nullptr when the class is unknown or its library cannot be loaded; lastError() says why.
    static QObject* create(const QString& className, QObject* parent = nullptr);
    // For optional components: false for unknown names, never a failure of its own.
    static bool canCreate(const QString& className);
    static QString lastError();

    // The registration file: PANTRIO_COMPONENTS, else "components.ini" in the program folder.
    static QString registrationFile();
    static void setRegistrationFile(const QString& file);
    // The library file that holds a component ("KvADO" -> ".../libKvADO3.so"), empty if none.
    static QString libraryFileFor(const QString& component);

    // Late-bound calls: names compare without regard to case. A member that does not exist
    // raises KvError 438; errors the member raises reach the caller as they are. A property a
    // class declares again ("Server", "Enabled") hides the one of its base class.
    static QVariant call(QObject* object, const QString& member,
                         const QVariantList& arguments = {});
    static bool hasMember(QObject* object, const QString& member);
    // A declared or dynamic property of that name.
    static bool hasProperty(QObject* object, const QString& name);
    static QVariant property(QObject* object, const QString& name);
    static void setProperty(QObject* object, const QString& name, const QVariant& value);

    // Connects an event (a signal) by name to a handler that receives its arguments. Pointer
    // arguments (by-reference flags) arrive as pointers the handler may write through.
    using EventHandler = std::function<void(const QVariantList& arguments)>;
    static bool connectEvent(QObject* sender, const QString& event, QObject* context,
                             EventHandler handler);
};

} // namespace Platform

// Registers a class under its component name when the library that holds the line loads.
#define PANTRIO_COMPONENT_CONCAT2(a, b) a##b
#define PANTRIO_COMPONENT_CONCAT(a, b) PANTRIO_COMPONENT_CONCAT2(a, b)
#define PANTRIO_COMPONENT(className, Type)                                                         \
    static const bool PANTRIO_COMPONENT_CONCAT(pantrioComponent_, __COUNTER__) =                   \
        (Platform::Component::registerClass(QStringLiteral(className),                             \
                                            []() -> QObject* { return new Type(); }),              \
         true)
