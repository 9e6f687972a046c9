/*
 * Copies a registry tree by reading it whole into a list of SavedKey entries and then writing that
 * list under the target. saveTree() records a key before its sub-keys and restoreTree() keeps that
 * order, so parents are created first. Failures travel as KvError up to copyKeyTree(), which
 * labels those that have no label yet.
 */
#include "SysRegistry.h"

#include "KvError.h"
#include "Registry.h"

#include <QList>
#include <QPair>

namespace kvcmnfnc::SysRegistry {

namespace {

const QString kRenameSource = QStringLiteral("CCSysRegistry:renameKey");
const QString kMessageSource = QStringLiteral("CCSysRegistry:getErrorMessage");

// One key of a saved tree: its path below the tree's top and its values.
struct SavedKey
{
    // Empty for the top key itself, "Paths\Deep" for a key two levels below it.
    QString relativePath;
    QList<QPair<QString, QString>> values;
};

using Platform::Registry;

void saveTree(quint32 root, const QString& key, const QString& relativePath, QList<SavedKey>& saved)
{
    SavedKey entry{relativePath, {}};
    for (const QString& name : Registry::valueNames(root, key)) {
        QString value;
        // A listed value that cannot be read ends the copy here, while the target is still
        // untouched.
        if (!Registry::read(root, key, name, value))
            throw KvError(kCannotRead, QString(), errorMessage(kCannotRead));
        entry.values.append({name, value});
    }
    saved.append(entry);
    for (const QString& child : Registry::subKeys(root, key)) {
        // The full key and the relative path grow side by side: from "A", child "B" is read at
        // "A\B" and saved as "B", its child "C" as "B\C".
        saveTree(root, key + QLatin1Char('\\') + child,
                 relativePath.isEmpty() ? child : relativePath + QLatin1Char('\\') + child, saved);
    }
}

void raiseResult(long code)
{
    // Only codes that errorMessage() has a text for may come here; another would raise 13808 in
    // place of the intended error.
    throw KvError(code, QString(), errorMessage(code));
}

void restoreTree(quint32 root, const QString& target, const QList<SavedKey>& saved)
{
    for (const SavedKey& key : saved) {
        const QString path =
            key.relativePath.isEmpty() ? target : target + QLatin1Char('\\') + key.relativePath;
        if (!Registry::createKey(root, path))
            raiseResult(kCannotWrite);
        for (const auto& value : key.values) {
            if (!Registry::write(root, path, value.first, value.second))
                raiseResult(kCannotWrite);
        }
    }
}

} // namespace

void copyKeyTree(quint32 root, const QString& source, const QString& target)
{
    try {
        const QString sourceKey = Registry::normalisedKey(source);
        const QString targetKey = Registry::normalisedKey(target);
        if (!Registry::keyExists(root, sourceKey))
            return;
        // The tree is saved whole before the target changes, as a hive file would hold it.
        QList<SavedKey> saved;
        saveTree(root, sourceKey, QString(), saved);
        // The old target goes first, so that keys and values the source lacks do not survive in
        // it.
        if (Registry::keyExists(root, targetKey) && !Registry::deleteKey(root, targetKey))
            raiseResult(kCannotWrite);
        if (!Registry::createKey(root, targetKey))
            raiseResult(kCannotWrite);
        restoreTree(root, targetKey, saved);
    } catch (const KvError& error) {
        // Labels have the form "CCSysRegistry:renameKey", so a colon in the source marks an error
        // that an inner routine has already labelled.
        if (error.source().contains(QLatin1Char(':')))
            throw;
        throw KvError(error.number(), kRenameSource, error.description());
    }
}

QString errorMessage(long code)
{
    if (code == 0)
        throw KvError(13807, kMessageSource, QStringLiteral("'0' is a invalid message ID."));
    switch (code) {
    case kCannotRead:
        return QStringLiteral("The configuration registry key could not be read.");
    case kCannotWrite:
        return QStringLiteral("The configuration registry key could not be written.");
    default:
        throw KvError(13808, kMessageSource,
                      QStringLiteral("Message '") + QString::number(code) +
                          QStringLiteral("' could not be found in System Message Table."));
    }
}

} // namespace kvcmnfnc::SysRegistry
