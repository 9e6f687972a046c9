#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

// One named value of a Parameters bag. An object value is held by reference (the object is
// shared, never copied, and a deleted object reads as a null object); every other value is a
// copy.
class Parameter
{
public:
    Parameter() = default;
    Parameter(const QString& name, const QVariant& value);

    QString Name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    QVariant Value() const;
    void setValue(const QVariant& value);

private:
    QString m_name;
    QVariant m_value;
    // Set for object values only: tells whether the object still lives.
    QPointer<QObject> m_object;
    bool m_holdsObject = false;
};
