/*
 * Implements the greeting object the tests create and drive by name.
 */
#include "Greeter.h"

#include "Component.h"
#include "KvError.h"

PANTRIO_COMPONENT("TestGreet.Greeter", Greeter);

QString Greeter::Greet(const QString& salutation, int times)
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts.append(salutation + QLatin1Char(' ') + m_name);
    return parts.join(QLatin1String(", "));
}

bool Greeter::Announce()
{
    // The handler gets the address of this local, so it must run before the emit returns.
    bool cancel = false;
    Q_EMIT BeforeGreet(m_name, &cancel);
    return !cancel;
}

void Greeter::Fail()
{
    throw KvError(27000, QStringLiteral("Greeter"), QStringLiteral("Failed on purpose"));
}
