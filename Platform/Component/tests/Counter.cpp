/*
 * Supplies a running total that starts at 0, registered by name so tests can change and read it
 * through Component.
 */
#include "Component.h"

#include <QObject>

// A class of the second test library.
class Counter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Value READ value)

public:
    int value() const { return m_value; }
    Q_INVOKABLE int Increment(int step)
    {
        m_value += step;
        return m_value;
    }

private:
    int m_value = 0;
};

PANTRIO_COMPONENT("TestCount.Counter", Counter);

#include "Counter.moc"
