#pragma once

#include <QObject>
#include <QString>

// The registry class the libraries create to read and write string values by root key
// (0x80000000 to 0x80000003), key path and value name, over the system's registry hives.
// The trailing argument some callers pass is accepted and ignored.
class RegistryAccess : public QObject
{
    Q_OBJECT

public:
    explicit RegistryAccess(QObject* parent = nullptr);

    // True when the value exists; `value` then holds its text, otherwise an empty text.
    Q_INVOKABLE bool ReadValue(quint32 root, const QString& key, const QString& valueName,
                               QString& value, qint32 reserved = 0) const;
    // Stores a string value, creating the key path when it is missing.
    Q_INVOKABLE bool WriteValue(quint32 root, const QString& key, const QString& valueName,
                                const QString& value, qint32 reserved = 0);
    // Removes the key with everything below it.
    Q_INVOKABLE bool DeleteKey(quint32 root, const QString& key);
};
