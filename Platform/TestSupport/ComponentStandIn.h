#pragma once

#include <Component.h>

namespace TestSupport {

// Puts a stand-in in the place of a component class while it lives, and gives the class its
// own factory back afterwards, so that later tests of the same program create the real one.
// The class's library is loaded first: once a stand-in holds the name, loading the library
// would not register its own again.
class ComponentStandIn
{
public:
    ComponentStandIn(const QString& className, Platform::Component::Factory standIn)
        : m_className(className)
    {
        Platform::Component::canCreate(className);
        m_own = Platform::Component::registerClass(className, std::move(standIn));
    }
    ~ComponentStandIn() { Platform::Component::registerClass(m_className, m_own); }
    ComponentStandIn(const ComponentStandIn&) = delete;
    ComponentStandIn& operator=(const ComponentStandIn&) = delete;

private:
    QString m_className;
    Platform::Component::Factory m_own;
};

} // namespace TestSupport
