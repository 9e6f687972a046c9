/*
 * Moves pictures between binary database fields, disk files and memory, and looks them up in a
 * picture library. The lookup and storing methods first call ConnectToDatabase, which opens a
 * session on first use and shows failure by leaving none, so they test database() before going on.
 * Queries are written with a placeholder for the table name and tried on two names by
 * openOnEitherTable. The blob routines need no session; they work on the Value property of
 * whatever object they are given. Several methods let the event loop run, during which this object
 * may be destroyed, so they touch no member after a failed yield.
 */
#include "File.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LibraryState.h"
#include "LifeGuard.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Paths.h"
#include "Recordset.h"
#include "Stream.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

const QString kFileSource = QStringLiteral("File");
const QString kPictureTable = QStringLiteral("recipe_pictures");
const QString kOlderPictureTable = QStringLiteral("[Recipe Pictures]");
const QString kTemporaryPrefix = QStringLiteral("&kvtmp_");

// Traces a failure under the member's name; an exception that is not a KvError carries no number
// and is traced as 5.
void traceFileFailure(const QString& member, const std::exception& failure)
{
    const auto* error = dynamic_cast<const KvError*>(&failure);
    WriteTrace(-1, QStringLiteral("File.") + member, error ? qint32(error->number()) : 5,
               error ? error->description() : QString::fromLocal8Bit(failure.what()));
}

KvError objectNotSet()
{
    return {91, kFileSource, QStringLiteral("Object variable or With block variable not set")};
}

KvError noValueProperty()
{
    return {438, kFileSource, QStringLiteral("Object doesn't support this property or method")};
}

// Reads through Qt's property system, so unrelated field classes can be used alike. The property
// is looked up first because reading an undeclared one would just give an invalid value, which
// could pass for an empty field.
QVariant valueOf(const QObject* field)
{
    if (!field)
        throw objectNotSet();
    if (field->metaObject()->indexOfProperty("Value") < 0)
        throw noValueProperty();
    return field->property("Value");
}

void setValueOf(QObject* field, const QVariant& value)
{
    if (!field)
        throw objectNotSet();
    // setProperty also answers false for a name the class does not declare, so no separate lookup
    // is needed here.
    if (!field->setProperty("Value", value))
        throw noValueProperty();
}

// A binary stream opened empty, as every blob routine starts.
std::unique_ptr<KvADO::Stream> openBinaryStream()
{
    auto stream = std::make_unique<KvADO::Stream>();
    stream->setType(KvADO::Stream::adTypeBinary);
    stream->Open(QVariant(), 0, -1);
    return stream;
}

// The bytes of a file into the field; raises when the file cannot be read.
void loadFileIntoField(const QString& path, QObject* field)
{
    // Raises on failure instead of tracing, because Add must abandon its new row while FileToBlob
    // only records the error. The field is set after the whole file has been read, so an
    // unreadable file leaves it unchanged.
    std::unique_ptr<KvADO::Stream> stream = openBinaryStream();
    stream->LoadFromFile(path);
    setValueOf(field, stream->Read(KvADO::Stream::adReadAll));
    stream->Close();
}

QString fileNamePart(const QString& path)
{
    const QString internal = Platform::Paths::toInternal(path);
    // For "a/b.jpg" the last slash is at 1 and the name starts at 2. Without a slash the search
    // gives -1, so the part starts at 0 and the whole text is the name.
    return internal.mid(internal.lastIndexOf(QLatin1Char('/')) + 1);
}

// The temporary file of a picture. The source name comes from the library file, which may
// have been made anywhere: only its safe base name is used, so the file stays in the
// library's private temporary folder whatever the name holds.
QString temporaryPictureFile(const QString& sourceName)
{
    QString folder = library().TempFolder;
    if (folder.isEmpty())
        folder = basServer::GetTempFolder();
    folder = Platform::Paths::toInternal(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The path depends on the source name alone: two pictures that both came from "pie.jpg" share
    // one temporary file, and the later one replaces the earlier.
    return folder + kTemporaryPrefix + Platform::Paths::safeFileName(fileNamePart(sourceName));
}

// The host's picture object: a pixmap in a program with a display, else the image itself.
QVariant pictureObject(const QImage& image)
{
    if (image.isNull())
        return QVariant();
    // A QPixmap may only be made while a QGuiApplication exists; console programs and services get
    // the QImage.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap::fromImage(image);
    return image;
}

} // namespace

File::File(QObject* parent) : QObject(parent) {}

File::~File()
{
    DisconnectFromDatabase();
}

KvADO::Database* File::database() const
{
    return m_connection ? m_connection->Database() : nullptr;
}

void File::ConnectToDatabase()
{
    try {
        // An empty name means no library, so a session left from an earlier name is dropped.
        if (m_filename.isEmpty()) {
            DisconnectFromDatabase();
            return;
        }
        // An open session is kept even if the folder or name has been changed since;
        // DisconnectFromDatabase must come first for the new file to be opened.
        if (m_connection)
            return;
        // A session of its own, owned by no application.
        auto session = std::make_unique<TW3Lib::Namespace>();
        // The session is held locally until the logon succeeds. An early return destroys it and
        // leaves m_connection null, which is what callers test for.
        if (!session->GetDatabase(m_folderPath + m_filename))
            return;
        if (!session->Logon(sharedUserName(), sharedUserPassword()))
            return;
        m_connection = std::move(session);
    } catch (const std::exception& failure) {
        traceFileFailure(QStringLiteral("ConnectToDatabase()"), failure);
    }
}

void File::DisconnectFromDatabase()
{
    if (!m_connection)
        return;
    Platform::guardCommand("log off the picture database", "the connection is dropped all the same",
                           [&] { m_connection->Logoff(); });
    // Outside the guarded step, so that a logoff that fails cannot keep the session alive.
    m_connection.reset();
}

KvADO::Recordset* File::openOnEitherTable(const QString& statement, const QVariantList& parameters,
                                          int lockType)
{
    KvADO::Database* connection = database();
    if (!connection)
        return nullptr;
    // Moving on to the older name depends on a null recordset; an exception from the first attempt
    // leaves the loop and goes to the caller. Ownership passes out through release(), so the
    // caller has to wrap or free the result.
    for (const QString& table : {kPictureTable, kOlderPictureTable}) {
        OpenRows rows(connection,
                      connection->OpenRecordset(statement.arg(table), parameters, false,
                                                KvADO::Recordset::adOpenKeyset, lockType));
        if (rows)
            return rows.release();
    }
    return nullptr;
}

KvADO::Recordset* File::SearchByKeywords(const QString& Keywords)
{
    ConnectToDatabase();
    if (Keywords.trimmed().isEmpty() || !database())
        return nullptr;
    try {
        // The pattern is a bound value, and the wildcards a user may type are escaped: quotes,
        // "%" and "_" in the keywords are searched for as they stand.
        QString literal = Keywords;
        // The backslash has to be doubled first; done later, it would also double the ones added
        // for the wildcards. The keywords 50%_a become 50\%\_a and are bound as %50\%\_a%.
        literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        return openOnEitherTable(
            QStringLiteral("SELECT * FROM %1 WHERE keywords LIKE ? ESCAPE '\\' ORDER BY name"),
            {QLatin1Char('%') + literal + QLatin1Char('%')}, KvADO::Recordset::adLockReadOnly);
    } catch (...) {
        return nullptr;
    }
}

qint32 File::Add(const QString& Filename)
{
    ConnectToDatabase();
    if (!database())
        return 0;
    try {
        // An empty set of rows, for inserting.
        OpenRows recordset(database(),
                           openOnEitherTable(QStringLiteral("SELECT * FROM %1 WHERE id = 0"), {},
                                             KvADO::Recordset::adLockPessimistic));
        // Also 0 when neither table gives a recordset; whatever storePicture raises becomes -1
        // below.
        return recordset ? storePicture(recordset.get(), Filename) : 0;
    } catch (...) {
        return -1;
    }
}

qint32 File::storePicture(KvADO::Recordset* recordset, const QString& path)
{
    const QString sourceName = fileNamePart(path);
    // The last dot ends the display name: "pie.old.jpg" has it at 7 and is stored as "pie.old". A
    // name without a dot is refused here, before a new row is begun.
    const int extension = sourceName.lastIndexOf(QLatin1Char('.'));
    if (extension < 0)
        throw KvError::invalidProcedureCall(kFileSource);
    recordset->AddNew();
    KvADO::Fields* row = recordset->Fields();
    row->Item(QStringLiteral("orig_filename"))->setValue(sourceName);
    row->Item(QStringLiteral("Name"))->setValue(sourceName.left(extension));
    // A picture that cannot be read is not stored: an empty entry would pass for a picture.
    loadFileIntoField(path, row->Item(QStringLiteral("recipe_pic")));
    // The window breathes before the picture is written; the library may be closed meanwhile.
    if (!Platform::LifeGuard(this).yield())
        return 0;
    // The row is written here and not before, so an unreadable file or a closed library leaves
    // nothing stored. The id is read back from the same row afterwards.
    recordset->Update();
    return Vb::CLng(row->Item(QStringLiteral("ID"))->Value());
}

QVariant File::GetPicture(qint32 lIndex, bool bRemove)
{
    // The path and source name are dropped here, so a caller passing bRemove as false needs the
    // longer form to learn where the file went.
    QString picturePath;
    QString sourceName;
    return GetPicture(lIndex, bRemove, picturePath, sourceName);
}

QVariant File::GetPicture(qint32 lIndex, bool bRemove, QString& sPicFile, QString& sOrig)
{
    // A picture to show is read in memory; only one handed out as a file is written.
    QString temporaryPath;
    QByteArray bytes;
    ConnectToDatabase();
    if (KvADO::Database* connection = database()) {
        // Wrapped in a lambda so that a failure anywhere in the reading is caught by the guard
        // below, leaving the bytes or the path as far as they had been set.
        const auto readPicture = [&] {
            OpenRows recordset(connection,
                               connection->OpenRecordset(
                                   QStringLiteral("SELECT * FROM recipe_pictures WHERE id = ?"),
                                   {lIndex}, false, KvADO::Recordset::adOpenKeyset,
                                   KvADO::Recordset::adLockPessimistic));
            if (recordset && recordset->State() != 0 && !recordset->isEOF()) {
                KvADO::Fields* row = recordset->Fields();
                const QVariant original = row->Item(QStringLiteral("orig_filename"))->Value();
                // A row without a source name is treated as holding no picture, and sOrig keeps
                // the caller's value.
                if (!Vb::isNull(original)) {
                    sOrig = Vb::CStr(original);
                    if (bRemove) {
                        bytes = row->Item(QStringLiteral("recipe_pic"))->Value().toByteArray();
                    } else {
                        // Set before the file is written, and BlobToFile traces its failures
                        // instead of raising them. A path handed back therefore does not prove
                        // that the file exists.
                        temporaryPath = temporaryPictureFile(sOrig);
                        BlobToFile(temporaryPath, row->Item(QStringLiteral("recipe_pic")));
                    }
                }
            }
        };
        Platform::guardLoadStep("read a recipe picture",
                                "a picture that cannot be read is handed out as none", readPicture);
    }
    if (!bRemove) {
        sPicFile = temporaryPath;
        return QVariant();
    }
    // Missing or undecodable bytes give a null image, which pictureObject turns into an invalid
    // variant.
    return pictureObject(QImage::fromData(bytes));
}

KvADO::Recordset* File::ListPictures()
{
    ConnectToDatabase();
    if (!database())
        return nullptr;
    try {
        return openOnEitherTable(QStringLiteral("SELECT * FROM %1 ORDER BY name"), {},
                                 KvADO::Recordset::adLockReadOnly);
    } catch (...) {
        return nullptr;
    }
}

qint32 File::Pictures()
{
    try {
        ConnectToDatabase();
        // Zero doubles as the mark for "not counted yet", so an empty library is counted again on
        // each call. A count above zero is kept and does not follow later calls of Add.
        if (database() && m_pictureCount == 0) {
            OpenRows counted(database(),
                             openOnEitherTable(QStringLiteral("SELECT COUNT(*) FROM %1"), {},
                                               KvADO::Recordset::adLockReadOnly));
            // Raised to reach the handler below, which traces it and answers 0.
            if (!counted)
                throw objectNotSet();
            // The count is the query's sole column and is fetched as item 1, not 0.
            m_pictureCount = Vb::CLng(counted->Fields()->Item(1)->Value());
        }
        return m_pictureCount;
    } catch (const std::exception& failure) {
        m_pictureCount = 0;
        traceFileFailure(QStringLiteral("Pictures()"), failure);
        return 0;
    }
}

void File::BlobToFile(const QString& FName, QObject* fld)
{
    try {
        const QVariant value = valueOf(fld);
        // An empty field writes no file, and a file already at that path stays as it was.
        if (Vb::isNull(value) || Vb::isEmpty(value) || value.toByteArray().isEmpty())
            return;
        std::unique_ptr<KvADO::Stream> stream = openBinaryStream();
        stream->Write(value);
        stream->SaveToFile(FName, KvADO::Stream::adSaveCreateOverWrite);
        stream->Close();
        // The last step on purpose: the object may be gone after the yield, so code added below
        // must not run when it answers false.
        if (!Platform::LifeGuard(this).yield())
            return;
    } catch (const std::exception& failure) {
        traceFileFailure(QStringLiteral("BlobToFile()"), failure);
    }
}

void File::FileToBlob(const QString& FName, QObject* fld)
{
    try {
        // An unreadable file is traced and leaves the field with its former value.
        loadFileIntoField(FName, fld);
        if (!Platform::LifeGuard(this).yield())
            return;
    } catch (const std::exception& failure) {
        traceFileFailure(QStringLiteral("FileToBlob()"), failure);
    }
}

void File::BlobToBlob(QObject* fldFrom, QObject* fldTo)
{
    try {
        std::unique_ptr<KvADO::Stream> stream = openBinaryStream();
        stream->Write(valueOf(fldFrom));
        // Writing leaves the position at the end of the stream; without the rewind the read would
        // find nothing and the target would be emptied.
        stream->setPosition(0);
        // The target is set last, so a source that is null or has no Value property is traced
        // without changing it.
        setValueOf(fldTo, stream->Read(KvADO::Stream::adReadAll));
        stream->Close();
        if (!Platform::LifeGuard(this).yield())
            return;
    } catch (const std::exception& failure) {
        traceFileFailure(QStringLiteral("BlobToBlob()"), failure);
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
