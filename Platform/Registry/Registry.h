#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

// The registry of this system: one hive file per root in the folder named by PANTRIO_REGISTRY
// (default: the user's configuration folder). Key paths use backslashes; keys and value names
// compare without regard to case and keep the case they were written with; values are texts
// kept exactly as written. A hive is written whole through a temporary file and a rename, so
// a failed write never leaves half a hive.
class Registry
{
public:
    enum Root : quint32 {
        ClassesRoot = 0x80000000,
        CurrentUser = 0x80000001,
        LocalMachine = 0x80000002,
        Users = 0x80000003,
    };
    // A hive file above this size, or one that is no ordinary file, is not read (a message
    // names it once) and its root keeps nothing.
    static constexpr qint64 kMaximumHiveBytes = 16 * 1024 * 1024;

    static QString folder();
    static bool isRoot(quint32 root);

    // True when the value exists; `value` then holds its text.
    static bool read(quint32 root, const QString& key, const QString& name, QString& value);
    // Creates the key path when it is missing.
    static bool write(quint32 root, const QString& key, const QString& name, const QString& value);
    static bool createKey(quint32 root, const QString& key);
    // Removes the key with everything below it.
    static bool deleteKey(quint32 root, const QString& key);
    static bool deleteValue(quint32 root, const QString& key, const QString& name);
    static bool keyExists(quint32 root, const QString& key);
    // Names of the keys right below `key`, as written.
    static QStringList subKeys(quint32 root, const QString& key);
    static QStringList valueNames(quint32 root, const QString& key);

    // "a\\b\" and "\a\b" become "a\b".
    static QString normalisedKey(const QString& key);

    // Forgets what was read, so that the next call reads the files again (tests that
    // change PANTRIO_REGISTRY use it).
    static void reset();

    // Grows with every change this process makes through this class (a write, a new or
    // deleted key or value, a reset), so that a caller keeping values it read can tell that
    // they may be stale.
    static quint64 changeCount();
    // Grows with every change of changeCount and with every change another program makes to
    // the hive files, as the kernel tells it: what a caller kept from reads made at the same
    // generation is what the files hold. Without a watch on the folder (none could be set) it
    // grows at every call.
    static quint64 generation();
};

} // namespace Platform
