/*
 * Passes registry calls on to Platform::Registry after checking the root key. An unknown root
 * makes each call return false without reaching the registry functions that read, write or delete.
 */
#include "RegistryAccess.h"

#include "Registry.h"

RegistryAccess::RegistryAccess(QObject* parent) : QObject(parent) {}

bool RegistryAccess::ReadValue(quint32 root, const QString& key, const QString& valueName,
                               QString& value, qint32 reserved) const
{
    Q_UNUSED(reserved);
    QString text;
    if (!Platform::Registry::isRoot(root) ||
        !Platform::Registry::read(root, key, valueName, text)) {
        // Clears whatever the caller had in `value`, so a failed read does not leave an old text
        // behind.
        value.clear();
        return false;
    }
    value = text;
    return true;
}

bool RegistryAccess::WriteValue(quint32 root, const QString& key, const QString& valueName,
                                const QString& value, qint32 reserved)
{
    Q_UNUSED(reserved);
    return Platform::Registry::isRoot(root) &&
           Platform::Registry::write(root, key, valueName, value);
}

bool RegistryAccess::DeleteKey(quint32 root, const QString& key)
{
    // False means either an unknown root or a failed deletion.
    return Platform::Registry::isRoot(root) && Platform::Registry::deleteKey(root, key);
}
