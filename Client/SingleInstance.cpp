/*
 * Turns a settings key into a lock file and holds it through QLockFile, so a second process with
 * the same key and folder cannot take it.
 */
#include "SingleInstance.h"

#include "Paths.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString lockFileName(const QString& appKey)
{
    // Backslashes go first, so a key like A\B gives A_B.lock and not a path.
    QString name =
        Platform::Paths::safeFileName(QString(appKey).replace(QLatin1Char('\\'), QLatin1Char('_')));
    return name + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(const QString& appKey, const QString& folder)
{
    const QString lockFolder = folder.isEmpty() ? DefaultFolder() : folder;
    QDir().mkpath(lockFolder);
    m_path = QDir(lockFolder).filePath(lockFileName(appKey));
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a lock whose program has ended is stale, however old it is.
    m_lock->setStaleLockTime(0);
}

// Defined here, where QLockFile is a complete type; destroying it releases a held lock.
SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryAcquire()
{
    // A repeated call while holding the lock stays true; tryLock(0) does not wait for another
    // holder.
    return m_lock->isLocked() || m_lock->tryLock(0);
}

bool SingleInstance::IsHeld() const
{
    return m_lock->isLocked();
}

QString SingleInstance::DefaultFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return Platform::Paths::stateFolder();
}
