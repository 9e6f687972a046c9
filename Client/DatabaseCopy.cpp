/*
 * Copies a database with VACUUM INTO on a cloned connection, then renames the result to the chosen
 * name. The path of an unfinished copy is entered in a list file first and struck off last, so a
 * run cut short leaves a trace. RemoveLeftovers() works through that list and deletes the copies
 * it names.
 */
#include "DatabaseCopy.h"

#include "Connection.h"
#include "Database.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <memory>

namespace {

// Every unfinished copy's name ends so; nothing else of the user's is ever removed.
const QString kCopySuffix = QStringLiteral(".pantrio-copy");

QStringList journal()
{
    QFile file(DatabaseCopy::JournalPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool writeJournal(const QStringList& paths)
{
    // No paths means no list file; success is that the file is absent afterwards.
    if (paths.isEmpty())
        return !QFile::exists(DatabaseCopy::JournalPath()) ||
               QFile::remove(DatabaseCopy::JournalPath());
    // QSaveFile puts the new list in place only at commit(), so a failed write leaves the former
    // list intact.
    QSaveFile file(DatabaseCopy::JournalPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(paths.join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.commit();
}

void forget(const QString& path)
{
    QStringList paths = journal();
    paths.removeAll(path);
    writeJournal(paths);
}

QString unfinishedName(const QString& target)
{
    // The target's own folder keeps the later rename within one directory, and the UUID keeps two
    // copies of one target apart. For "/d/menu.db" the name is "/d/.menu.db-", the UUID, then the
    // suffix.
    const QFileInfo info(target);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::WithoutBraces) + kCopySuffix;
}

} // namespace

QString DatabaseCopy::JournalPath()
{
    return Platform::Paths::stateFolder() + QStringLiteral("/unfinished-copies");
}

bool DatabaseCopy::Write(KvADO::Database& database, const QString& target)
{
    if (QFileInfo::exists(target))
        return false;
    const QString unfinished = unfinishedName(target);
    // Listed before the engine writes a byte of it.
    if (!writeJournal(journal() << unfinished))
        return false;
    bool copied = false;
    std::unique_ptr<KvADO::Database> reader(database.Clone());
    if (reader->OpenDatabase(reader->UserName(), reader->UserPass())) {
        try {
            reader->Connection()->execute(QStringLiteral("VACUUM INTO ?"), {unfinished}, false,
                                          KvADO::Connection::Dialect::Native);
            copied = true;
        } catch (const std::exception&) {
            copied = false;
        }
        reader->CloseDatabase();
    }
    // A rename does not replace a file that appeared under the chosen name meanwhile.
    copied = copied && QFile::rename(unfinished, target);
    if (!copied)
        QFile::remove(unfinished);
    // Struck off after success and failure alike, and only once the file was renamed or removed;
    // in the other order an interruption could leave a file that no list names.
    forget(unfinished);
    return copied;
}

void DatabaseCopy::RemoveLeftovers()
{
    for (const QString& path : journal()) {
        // The list is a plain text file, so a line without the suffix must not cost the file it
        // names.
        if (!path.endsWith(kCopySuffix))
            continue;
        // The engine's rollback journal of a copy cut short stays beside it.
        for (const QString& file : {path, path + QStringLiteral("-journal")}) {
            if (QFileInfo(file).isFile())
                QFile::remove(file);
        }
    }
    writeJournal({});
}
