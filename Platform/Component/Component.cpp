/*
 * Creates objects by class name and reaches their methods, properties and signals by name through
 * Qt's meta-objects. create() and canCreate() rely on findFactory(), which answers from the table
 * of factories or else finds the library in the registration file, loads it and searches the table
 * again, since the library fills it through registerClass() while loading. Factories, library
 * paths and the last error share one mutex, which must not be held during a load. The late-bound
 * calls do not touch that state: they look up the member, convert the values to its declared types
 * and throw a KvError when this fails.
 */
#include "Component.h"

#include "CallFailures.h"
#include "KvError.h"
#include "Paths.h"
#include "Variant.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMutex>
#include <QTextStream>

namespace Platform {

namespace {

const QString kSource = QStringLiteral("Component");

struct State
{
    QMutex mutex;
    QHash<QString, Component::Factory> factories; // folded class name -> factory
    QHash<QString, QString> libraries;            // folded component -> library file
    QString registrationFile;
    bool registrationRead = false;
    QString lastError;
};

// Built on first use, because PANTRIO_COMPONENT registers classes from static initialisers, which
// run before main() and in no fixed order between files.
State& state()
{
    static State instance;
    return instance;
}

// The caller must hold the mutex. The file is read once; the flag is set before opening, so a
// missing file is not tried again until setRegistrationFile() clears it.
void readRegistration(State& s)
{
    if (s.registrationRead)
        return;
    s.registrationRead = true;
    s.libraries.clear();
    const QString file = s.registrationFile.isEmpty()
                             ? (qEnvironmentVariable("PANTRIO_COMPONENTS").isEmpty()
                                    ? Paths::programFolder() + QStringLiteral("/components.ini")
                                    : qEnvironmentVariable("PANTRIO_COMPONENTS"))
                             : s.registrationFile;
    // The resolved path is kept, so registrationFile() can return it even when the file cannot be
    // opened.
    s.registrationFile = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString folder = QFileInfo(file).absolutePath();
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        const int separator = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1Char(';')) ||
            separator <= 0)
            continue;
        QString library = line.mid(separator + 1).trimmed();
        if (QFileInfo(library).isRelative())
            library = folder + QLatin1Char('/') + library;
        // In a file in /opt/app, "KvADO = libKvADO3.so" has its separator at 6 and stores "kvado"
        // with "/opt/app/libKvADO3.so". When a component appears twice, the later line wins.
        s.libraries.insert(line.left(separator).trimmed().toCaseFolded(), library);
    }
}

// Returns an empty factory on failure and sets the last error. A success does not clear that text,
// so it has meaning only right after a failure.
Component::Factory findFactory(const QString& className)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const QString folded = className.toCaseFolded();
    auto found = s.factories.constFind(folded);
    if (found != s.factories.constEnd())
        return found.value();
    // Only the part before the first dot selects the library. A name without a dot, or with
    // nothing before it, can succeed only if it was registered directly.
    const int dot = className.indexOf(QLatin1Char('.'));
    if (dot <= 0) {
        s.lastError = QStringLiteral("Invalid class name: ") + className;
        return {};
    }
    readRegistration(s);
    const QString libraryFile = s.libraries.value(className.left(dot).toCaseFolded());
    if (libraryFile.isEmpty()) {
        s.lastError = QStringLiteral("Component not registered: ") + className.left(dot);
        return {};
    }
    // A class the process registered before keeps its factory: a library loaded later for
    // another of its classes does not replace it (a test's stand-in stays in place).
    const auto registeredBefore = s.factories;
    // registerClass() locks the same mutex, so holding it across load() would block this thread
    // forever.
    lock.unlock(); // the library registers its classes while it loads
    // Destroying a QLibrary does not unload the library, so the factories, whose code lies in it,
    // remain callable after this local is gone.
    QLibrary library(libraryFile);
    library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    const bool loaded = library.load();
    lock.relock();
    for (auto before = registeredBefore.cbegin(); before != registeredBefore.cend(); ++before)
        s.factories.insert(before.key(), before.value());
    if (!loaded) {
        s.lastError = library.errorString();
        return {};
    }
    // The table may have changed during the load, so the earlier iterator is no longer usable and
    // the search is made again.
    found = s.factories.constFind(folded);
    if (found == s.factories.constEnd()) {
        s.lastError = QStringLiteral("Class not found: ") + className;
        return {};
    }
    return found.value();
}

// With a negative count the first method of that name is taken; otherwise the number of parameters
// must match exactly. Default arguments still work, since Qt lists a method once more for each
// shorter form. Signals are found only when asked for, and then nothing else is.
QMetaMethod findMethod(const QMetaObject* meta, const QString& name, int argumentCount,
                       bool signalsOnly)
{
    QMetaMethod fallback;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (signalsOnly != (method.methodType() == QMetaMethod::Signal))
            continue;
        if (QString::fromLatin1(method.name()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (argumentCount < 0 || method.parameterCount() == argumentCount)
            return method;
        fallback = method;
    }
    return argumentCount < 0 ? fallback : QMetaMethod();
}

// Receives a signal by index and hands its arguments to a handler, as QSignalSpy does.
class EventRelay : public QObject
{
public:
    EventRelay(QObject* context, QMetaMethod signal, Component::EventHandler handler)
        : QObject(context), m_signal(signal), m_handler(std::move(handler))
    {
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        // The base class subtracts the number of QObject's own methods. connectEvent() connects to
        // the index just behind them, so its signal arrives here as 0. The class has no Q_OBJECT,
        // hence that index belongs to no declared method.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id == 0) {
            QVariantList values;
            for (int i = 0; i < m_signal.parameterCount(); ++i) {
                // Slot 0 of `arguments` is for the return value, so parameter i lies in slot i +
                // 1.
                const QMetaType type = m_signal.parameterMetaType(i);
                // A Variant argument is its value, not a Variant holding one.
                values.append(type.id() == QMetaType::QVariant
                                  ? *static_cast<const QVariant*>(arguments[i + 1])
                                  : QVariant(type, arguments[i + 1]));
            }
            m_handler(values);
        }
        return id - 1;
    }

private:
    QMetaMethod m_signal;
    Component::EventHandler m_handler;
};

const QString kNotSet = QStringLiteral("Object variable or With block variable not set");
const QString kNoMember = QStringLiteral("Object doesn't support this property or method");

// Converts an argument to its parameter's type. Nothing given for an object parameter is
// nothing of that class: Qt refuses a null QObject* for a parameter of a derived class.
bool convertArgument(QVariant& value, QMetaType type)
{
    // Both sides must be object pointers and the value null; it is then replaced by a null pointer
    // of the parameter's own type. A non-null object goes through the normal conversion.
    if ((type.flags() & QMetaType::PointerToQObject) &&
        (value.metaType().flags() & QMetaType::PointerToQObject) &&
        !*static_cast<QObject* const*>(value.constData())) {
        value = QVariant(type);
        return true;
    }
    return value.convert(type);
}

// The declared property of that name, the last declared first, so that a class that declares a
// property again ("Server", "Enabled") hides the one of its base class; invalid when none.
QMetaProperty propertyNamed(const QMetaObject* meta, const QString& name)
{
    // Qt numbers the properties of base classes first, so counting down meets the most derived
    // declaration first.
    for (int i = meta->propertyCount() - 1; i >= 0; --i) {
        const QMetaProperty property = meta->property(i);
        if (QString::fromLatin1(property.name()).compare(name, Qt::CaseInsensitive) == 0)
            return property;
    }
    return {};
}

// A call whose binding failed is a fault of its caller: it is reported before it is raised, so
// that a caller which drops the error still leaves a trace (and fails the test that ran it).
[[noreturn]] void fail(const QObject* object, const QString& member, const KvError& error)
{
    CallFailures::report(object, member, error);
    throw error;
}

} // namespace

Component::Factory Component::registerClass(const QString& className, Factory factory)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const QString folded = className.toCaseFolded();
    Factory before = s.factories.value(folded);
    s.factories.insert(folded, std::move(factory));
    return before;
}

// The caller owns the object unless a parent is given. The factory runs without the mutex, so it
// may itself create or register classes.
QObject* Component::create(const QString& className, QObject* parent)
{
    const Factory factory = findFactory(className);
    if (!factory)
        return nullptr;
    QObject* object = factory();
    if (object && parent)
        object->setParent(parent);
    return object;
}

// Asking is not free of effects: the library is loaded if the class is not registered yet.
bool Component::canCreate(const QString& className)
{
    return static_cast<bool>(findFactory(className));
}

QString Component::lastError()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.lastError;
}

QString Component::registrationFile()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    readRegistration(s);
    return s.registrationFile;
}

// Libraries already loaded and classes already registered stay; the new file counts only for later
// lookups. An empty name returns to the environment variable or the default file.
void Component::setRegistrationFile(const QString& file)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.registrationFile = file;
    s.registrationRead = false;
}

QString Component::libraryFileFor(const QString& component)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    readRegistration(s);
    return s.libraries.value(component.toCaseFolded());
}

// Signals and properties do not count as members here, and the number of parameters is not
// considered.
bool Component::hasMember(QObject* object, const QString& member)
{
    return object && findMethod(object->metaObject(), member, -1, false).isValid();
}

// Declared names ignore case, but a dynamic property is found only by its exact spelling.
bool Component::hasProperty(QObject* object, const QString& name)
{
    return object && (propertyNamed(object->metaObject(), name).isValid() ||
                      object->property(name.toLatin1().constData()).isValid());
}

// Picks the overload by argument count, brings each argument to the parameter's type and invokes
// it through raw pointers. With an int parameter the text "5" becomes 5, while "abc" is a type
// mismatch.
QVariant Component::call(QObject* object, const QString& member, const QVariantList& arguments)
{
    if (!object)
        fail(object, member, KvError(91, kSource, kNotSet));
    // QMetaMethod::invoke() takes at most ten generic arguments.
    if (arguments.size() > 10)
        fail(object, member, KvError::invalidProcedureCall(kSource));
    const QMetaMethod method = findMethod(object->metaObject(), member, arguments.size(), false);
    if (!method.isValid())
        fail(object, member, KvError(438, kSource, kNoMember));

    QVariantList converted;
    converted.reserve(arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        QVariant value = arguments[i];
        // A skipped optional argument (Null or Empty) takes the parameter's default value.
        if (type.id() != QMetaType::QVariant && (Vb::isNull(value) || Vb::isEmpty(value)))
            value = QVariant(type);
        if (type.id() != QMetaType::QVariant && value.metaType() != type) {
            if (!convertArgument(value, type))
                fail(object, member, KvError::typeMismatch(kSource));
        }
        converted.append(value);
    }
    // These entries only point into `converted`, which must therefore stay alive and unchanged
    // until the invocation returns.
    QGenericArgument generic[10];
    for (int i = 0; i < converted.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        // For a QVariant parameter the method expects the address of the variant itself, for any
        // other type the address of the value inside it.
        generic[i] = QGenericArgument(type.name(), type.id() == QMetaType::QVariant
                                                       ? static_cast<const void*>(&converted[i])
                                                       : converted[i].constData());
    }
    QVariant result;
    const QMetaType returnType = method.returnMetaType();
    QGenericReturnArgument returnArgument;
    if (returnType.isValid() && returnType.id() != QMetaType::Void) {
        // The variant is first filled with a default value of the return type, which gives the
        // method storage to write into. A void method leaves the result invalid.
        result = returnType.id() == QMetaType::QVariant ? QVariant() : QVariant(returnType);
        returnArgument = QGenericReturnArgument(
            returnType.name(),
            returnType.id() == QMetaType::QVariant ? static_cast<void*>(&result) : result.data());
    }
    // A direct call runs in the caller's thread and finishes before the result is read.
    const bool invoked = method.invoke(object, Qt::DirectConnection, returnArgument, generic[0],
                                       generic[1], generic[2], generic[3], generic[4], generic[5],
                                       generic[6], generic[7], generic[8], generic[9]);
    if (!invoked)
        fail(object, member, KvError::invalidProcedureCall(kSource));
    return result;
}

QVariant Component::property(QObject* object, const QString& name)
{
    if (!object)
        fail(object, name, KvError(91, kSource, kNotSet));
    if (const QMetaProperty declared = propertyNamed(object->metaObject(), name);
        declared.isValid())
        return declared.read(object);
    const QVariant dynamic = object->property(name.toLatin1().constData());
    if (dynamic.isValid())
        return dynamic;
    fail(object, name, KvError(438, kSource, kNoMember));
}

// Unlike QObject::setProperty(), this does not create a dynamic property for an unknown name but
// raises 438, even for a dynamic one that property() can read.
void Component::setProperty(QObject* object, const QString& name, const QVariant& value)
{
    if (!object)
        fail(object, name, KvError(91, kSource, kNotSet));
    QMetaProperty declared = propertyNamed(object->metaObject(), name);
    if (!declared.isValid())
        fail(object, name, KvError(438, kSource, kNoMember));
    if (!declared.isWritable())
        fail(object, name, KvError(383, kSource, QStringLiteral("Property is read-only")));
    if (!declared.write(object, value))
        fail(object, name, KvError::typeMismatch(kSource));
}

// False for a missing sender, handler or signal. The direct connection runs the handler inside the
// emission, while pointer arguments are still valid and the sender can read back what was written
// through them.
bool Component::connectEvent(QObject* sender, const QString& event, QObject* context,
                             EventHandler handler)
{
    if (!sender || !handler)
        return false;
    QMetaMethod signal = findMethod(sender->metaObject(), event, -1, true);
    // An event named like a member of its class (Quit, Purge) is declared as "<name>Event".
    if (!signal.isValid())
        signal = findMethod(sender->metaObject(), event + QStringLiteral("Event"), -1, true);
    if (!signal.isValid())
        return false;
    // The relay is a child of the context, or of the sender without one, and the connection ends
    // with it. If the sender goes first, the next line disposes of the relay.
    auto* relay = new EventRelay(context ? context : sender, signal, std::move(handler));
    QObject::connect(sender, &QObject::destroyed, relay, &QObject::deleteLater);
    return QMetaObject::connect(sender, signal.methodIndex(), relay,
                                QObject::staticMetaObject.methodCount(), Qt::DirectConnection,
                                nullptr);
}

} // namespace Platform
