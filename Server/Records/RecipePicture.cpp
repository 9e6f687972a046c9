// The recipe's picture: read from a file, a picture library or the recipe's own row, set to be
// written at the next save, or embedded in the row.

#include "Recipe.h"

#include "Application.h"
#include "Field.h"
#include "Fields.h"
#include "File.h"
#include "Libraries.h"
#include "Options.h"
#include "Paths.h"
#include "Variant.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>

namespace TW3Lib {

namespace {

// What recipe_pic holds for a picture kept in the row: any text but an empty one.
const QString kEmbeddedMarker = QStringLiteral("(embedded)");

// The file's content decides the format: recorded names may have no extension.
QImage readImageFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage imageOf(const QVariant& source)
{
    if (source.typeId() == QMetaType::QImage)
        return source.value<QImage>();
    if (source.typeId() == QMetaType::QPixmap)
        return source.value<QPixmap>().toImage();
    return {};
}

} // namespace

QImage Recipe::Picture()
{
    if (Filename().isEmpty())
        return m_picture;
    Q_EMIT RetrieveStarted(twRecipe);
    try {
        if (m_picture.isNull())
            m_picture = readPicture();
    } catch (const std::exception&) {
        m_picture = QImage();
        return m_picture;
    }
    Q_EMIT RetrieveEnded(twRecipe);
    return m_picture;
}

QImage Recipe::readPicture()
{
    const QString recorded = Filename();
    const qint32 index = LibraryIndex();
    if (index > 0)
        return libraryPicture(recorded, index);
    if (index < 0) {
        QImage embedded;
        embedded.loadFromData(rawValue(column("PictureData")).toByteArray());
        return embedded;
    }
    const QString path = picturePath(recorded);
    return QFileInfo(path).isFile() ? readImageFile(path) : QImage();
}

QImage Recipe::libraryPicture(const QString& recorded, qint32 index) const
{
    if (!m_application || !m_application->Libraries())
        return {};
    // A full path names the library folder too; a bare name is looked for in every library.
    TW3Lib::File* file = m_application->Libraries()->File(Platform::Paths::toInternal(recorded));
    if (!file)
        return {};
    QImage picture;
    QString folder = Platform::Paths::toInternal(file->FolderPath());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (QFileInfo(folder + file->Filename()).isFile()) {
        QString passedThrough;
        QString sourceName;
        file->GetPicture(index, false, passedThrough, sourceName);
        if (!passedThrough.isEmpty()) {
            picture = readImageFile(passedThrough);
            QFile::remove(passedThrough);
        }
    }
    file->DisconnectFromDatabase();
    return picture;
}

QString Recipe::picturePath(const QString& filename) const
{
    const QString path = Platform::Paths::toInternal(filename);
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    // A name from the recipe's own data stays inside the user's picture folder.
    QString folder =
        m_application
            ? Platform::Paths::toInternal(m_application->Options()->Path(twPathUserPictures))
            : QString();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + Platform::Paths::safeFileName(path);
}

qint32 Recipe::SetPicture(const QImage& Picture, QString* Filename)
{
    try {
        if (Picture.isNull())
            return twErrRecipePictureNotSaved;
        QString name = Filename ? *Filename : QString();
        if (name.isEmpty()) {
            QString base =
                Platform::Paths::safeFileName(Name().replace(QLatin1Char(' '), QLatin1Char('_')));
            if (base.isEmpty())
                base = QStringLiteral("picture");
            const QString own = LibraryIndex() == 0 ? picturePath(this->Filename()) : QString();
            name = picturePath(base);
            // Another file of that name is never written over; the recipe's own one is.
            for (int number = 2; QFileInfo::exists(name) && name != own; ++number)
                name = picturePath(base + QLatin1Char('_') + QString::number(number));
        }
        m_picture = Picture;
        store(column("Filename"), name);
        store(column("LibraryIndex"), 0);
        store(column("PictureData"), QVariant());
        if (Filename)
            *Filename = name;
        m_pictureChanged = true;
        return twRecordSuccess;
    } catch (const std::exception&) {
        return twErrRecipePictureNotSaved;
    }
}

bool Recipe::writePicture() const
{
    const QString path = picturePath(Filename());
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A name without a known picture extension gets a bitmap, read back by its content.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "BMP";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !m_picture.save(&file, format.constData()))
        return false;
    return file.commit();
}

qint32 Recipe::EmbedPicture(const QVariant& Source, bool RemoveSource)
{
    try {
        QImage picture;
        QByteArray bytes;
        if (Source.typeId() == QMetaType::QImage || Source.typeId() == QMetaType::QPixmap) {
            picture = imageOf(Source);
            QBuffer buffer(&bytes);
            if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) ||
                !picture.save(&buffer, "PNG"))
                return twErrRecipePictureNotSaved;
        } else {
            const QString path = Platform::Paths::toInternal(Vb::CStr(Source));
            if (!QFileInfo(path).isFile())
                return twRecordSuccess;
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                return twErrRecipePictureNotSaved;
            bytes = source.readAll();
            source.close();
            // Bytes that are no picture are not stored as one.
            if (!picture.loadFromData(bytes))
                return twErrRecipePictureNotSaved;
            if (RemoveSource)
                QFile::remove(path);
        }
        m_picture = picture;
        store(column("PictureData"), bytes);
        // Marked so that the stored bytes are found again after a reload.
        store(column("Filename"), kEmbeddedMarker);
        store(column("LibraryIndex"), -1);
        // Nothing is left to write to a file.
        m_pictureChanged = false;
        return twRecordSuccess;
    } catch (const std::exception&) {
        return twErrRecipePictureNotSaved;
    }
}

} // namespace TW3Lib
