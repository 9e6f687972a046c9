#pragma once

#include <QObject>
#include <QVariant>

// A class of the first test library: a property, members and an event with a by-reference flag.
class Greeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ name WRITE setName)

public:
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    Q_INVOKABLE QString Greet(const QString& salutation, int times);
    Q_INVOKABLE QVariant Echo(const QVariant& value) { return value; }
    Q_INVOKABLE bool Announce();
    Q_INVOKABLE void Fail();

Q_SIGNALS:
    void BeforeGreet(const QString& name, bool* cancel);

private:
    QString m_name;
};
