#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running program per settings key: the first instance holds a lock file named after the
// key; a lock left by a program that no longer runs is taken over.
class SingleInstance
{
public:
    // `folder` holds the lock file; empty means the user's runtime folder.
    SingleInstance(const QString& appKey, const QString& folder = QString());
    ~SingleInstance();

    // True when this process holds the lock now; false while another instance holds it.
    bool TryAcquire();
    bool IsHeld() const;
    QString LockFilePath() const { return m_path; }

    static QString DefaultFolder();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
