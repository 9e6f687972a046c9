#pragma once

#include "twEnums.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

namespace KvADO {
class Database;
class Recordset;
} // namespace KvADO

namespace TW3Lib {

class Namespace;

// One picture library file (".BIN"): a database of its own whose table "recipe_pictures" holds
// pictures with the name of the file they came from, a display name and keywords. The file is
// opened through a session of its own on first use and stays open until
// DisconnectFromDatabase or the File's release.
//
// A File bound to no library file serves records that keep a picture in a binary column of
// their own row: they call only the blob routines, whose field arguments are any objects with
// a Value property (recordset fields or row fields).
class File : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Pictures READ Pictures)
    Q_PROPERTY(QString Filename READ Filename)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("Recordset.h")

public:
    explicit File(QObject* parent = nullptr);
    ~File() override;

    // The rows whose keywords contain the text, ordered by name; nothing for a blank text. The
    // caller owns the recordset.
    Q_INVOKABLE KvADO::Recordset* SearchByKeywords(const QString& Keywords);
    // Stores the picture file at the full path `Filename`; the new picture's id, 0 when the
    // library file cannot be opened, -1 on any other failure (nothing is stored then).
    Q_INVOKABLE qint32 Add(const QString& Filename);
    // The picture of that id, or nothing, read in memory. With bRemove false nothing is loaded:
    // the picture is written to the temporary file "&kvtmp_" plus the safe base name of its
    // source name in the library's temporary folder, which stays for the caller (who deletes
    // it), and its path comes back in sPicFile. sOrig receives the source name as stored.
    Q_INVOKABLE QVariant GetPicture(qint32 lIndex, bool bRemove = true);
    QVariant GetPicture(qint32 lIndex, bool bRemove, QString& sPicFile, QString& sOrig);
    // Every row, ordered by name; the caller owns the recordset.
    Q_INVOKABLE KvADO::Recordset* ListPictures();
    Q_INVOKABLE void BlobToFile(const QString& FName, QObject* fld);
    Q_INVOKABLE void FileToBlob(const QString& FName, QObject* fld);
    Q_INVOKABLE void BlobToBlob(QObject* fldFrom, QObject* fldTo);
    // The number of pictures, counted once and again only while it is 0.
    qint32 Pictures();
    QString Filename() const { return m_filename; }
    int Class() const { return twFile; }

    // Library-internal: where the file lies (the folder ends with a separator) and its session.
    QString FolderPath() const { return m_folderPath; }
    void setFolderPath(const QString& folderPath) { m_folderPath = folderPath; }
    void setFilename(const QString& filename) { m_filename = filename; }
    void ConnectToDatabase();
    void DisconnectFromDatabase();

private:
    KvADO::Database* database() const;
    // Opens `statement` (with "%1" standing for the picture table) on the current table name,
    // and on the older one when that gives no recordset.
    KvADO::Recordset* openOnEitherTable(const QString& statement, const QVariantList& parameters,
                                        int lockType);
    qint32 storePicture(KvADO::Recordset* recordset, const QString& path);

    QString m_folderPath;
    QString m_filename;
    std::unique_ptr<TW3Lib::Namespace> m_connection;
    qint32 m_pictureCount = 0;
};

} // namespace TW3Lib
