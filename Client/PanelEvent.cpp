/*
 * Wraps a signal of a hosted object as an event with a name and numbered arguments. connect()
 * finds the wanted signals through the meta-object, and every emission builds a PanelEvent for the
 * handler. Value() and SetValue() hide whether an argument came by value or by pointer;
 * parameters() and recordMode() build on them and recognise their argument by position and name
 * together.
 */
#include "PanelEvent.h"

#include "Component.h"
#include "Parameters.h"
#include "Variant.h"

#include <QMetaMethod>
#include <QObject>

PanelEvent::PanelEvent(QString name, QByteArrayList argumentNames, QVariantList values)
    : m_name(std::move(name)), m_argumentNames(std::move(argumentNames)),
      m_values(std::move(values))
{
}

void PanelEvent::connect(QObject* sender, const QStringList& events, QObject* context,
                         const Handler& handler)
{
    if (!sender)
        return;
    const QMetaObject* meta = sender->metaObject();
    QStringList connected;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        // Each name is connected once, at its first signal. Qt lists a signal with default
        // arguments again in shorter forms after the full one, so without this check the handler
        // would run several times for one emission.
        if (method.methodType() != QMetaMethod::Signal || !events.contains(name) ||
            connected.contains(name))
            continue;
        connected.append(name);
        const QByteArrayList names = method.parameterNames();
        // The lambda keeps its own copies of handler, name and argument names, since it runs long
        // after this loop has ended.
        Platform::Component::connectEvent(sender, name, context,
                                          [handler, name, names](const QVariantList& values) {
                                              handler(PanelEvent(name, names, values));
                                          });
    }
}

QString PanelEvent::ArgumentName(int position) const
{
    if (position < 0 || position >= m_argumentNames.size())
        return QString();
    return QString::fromLatin1(m_argumentNames.at(position));
}

QVariant PanelEvent::Value(int position) const
{
    if (position < 0 || position >= m_values.size())
        return QVariant();
    const QVariant& value = m_values.at(position);
    // The variant holds the sender's pointer, not a copy of the flag, so this reads the current
    // state, including what an earlier handler wrote. A null pointer reads as an invalid value.
    if (value.metaType() == QMetaType::fromType<bool*>()) {
        bool* flag = value.value<bool*>();
        return flag ? QVariant(*flag) : QVariant();
    }
    if (value.metaType() == QMetaType::fromType<QVariant*>()) {
        QVariant* held = value.value<QVariant*>();
        return held ? *held : QVariant();
    }
    // The argument may be declared as a pointer to a subclass. constData() is the address of the
    // stored pointer, which is handed on as a plain QObject* so that callers have one type to cast
    // from.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return QVariant::fromValue(*static_cast<QObject* const*>(value.constData()));
    return value;
}

bool PanelEvent::SetValue(int position, const QVariant& value) const
{
    if (position < 0 || position >= m_values.size())
        return false;
    // The method can be const because it writes to the variable behind the pointer and leaves the
    // event itself unchanged.
    const QVariant& argument = m_values.at(position);
    if (argument.metaType() == QMetaType::fromType<bool*>()) {
        bool* flag = argument.value<bool*>();
        if (flag)
            *flag = value.toBool();
        return flag != nullptr;
    }
    if (argument.metaType() == QMetaType::fromType<QVariant*>()) {
        QVariant* held = argument.value<QVariant*>();
        if (held)
            *held = value;
        return held != nullptr;
    }
    return false;
}

Parameters* PanelEvent::parameters() const
{
    if (Count() < 2 || ArgumentName(1) != QLatin1String("Parameters"))
        return nullptr;
    return qobject_cast<Parameters*>(Value(1).value<QObject*>());
}

QVariant PanelEvent::recordMode() const
{
    if (Count() == 4 && ArgumentName(3) == QLatin1String("RecordMode"))
        return Value(3);
    return Vb::empty();
}
