#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ImpExp {

// The files of one export run, written together. Each goes to a hidden file beside its
// target first; commit syncs the file system once and only then gives the files their names.
// A run of many files so costs one sync instead of one per file, and a failure leaves every
// file whole or absent.
class FileBatch
{
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    // Removes the files that were never committed.
    ~FileBatch();

    // The paths the batch will write, so that unique names do not take one twice.
    const QSet<QString>& reserved() const { return m_reserved; }
    bool add(const QString& path, const QByteArray& bytes, QString* error);
    // Syncs, then names every file; the paths named are in `written` (also on failure). The
    // first file that cannot take its name ends the naming: the files after it are dropped.
    bool commit(QStringList* written, QString* error);
    // The same, but a file that cannot take its name is only listed in `failed`: every other
    // file is named. False when any failed.
    bool commitEach(QStringList* written, QStringList* failed, QString* error);
    void discard();

private:
    bool name(QStringList* written, QStringList* failed, QString* error);

    struct Pending
    {
        QString hidden;
        QString target;
    };
    QList<Pending> m_pending;
    QSet<QString> m_reserved;
};

} // namespace ImpExp
