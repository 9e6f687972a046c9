/*
 * Keeps the registered picture library folders as Library objects, backed by numbered values in
 * the machine's registry settings. Load turns those values into libraries, and Add refreshes a
 * known folder or creates and registers a new one. File splits a full path into folder and file
 * name, or searches all folders in list order for a bare name. Init has to run before Load or Add,
 * because newLibrary hands the application on to each Library it creates.
 */
#include "Libraries.h"

#include "Application.h"
#include "File.h"
#include "Library.h"
#include "LibraryState.h"
#include "Paths.h"
#include "Registry.h"
#include "Variant.h"
#include "basServer.h"

#include <memory>

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

const QString kCountValue = QStringLiteral("Count");

QString librariesKey()
{
    return library().SettingsKey + QStringLiteral("\\Libraries");
}

bool readSetting(const QString& name, QString& value)
{
    return Platform::Registry::read(Platform::Registry::LocalMachine, librariesKey(), name, value);
}

void writeSetting(const QString& name, const QString& value)
{
    Platform::Registry::write(Platform::Registry::LocalMachine, librariesKey(), name, value);
}

qint16 wholeNumber(double value)
{
    return Vb::CInt(QVariant(value));
}

void traceLibrariesFailure(const QString& member, const std::exception& failure)
{
    // A KvError brings its own number and description; any other exception is traced under number
    // 5 with its what() text.
    const auto* error = dynamic_cast<const KvError*>(&failure);
    WriteTrace(-1, QStringLiteral("Libraries.") + member, error ? qint32(error->number()) : 5,
               error ? error->description() : QString::fromLocal8Bit(failure.what()));
}

} // namespace

Libraries::Libraries(QObject* parent) : QObject(parent) {}

Libraries::~Libraries() = default;

void Libraries::Init(TW3Lib::Application* application)
{
    m_application = application;
}

TW3Lib::File* Libraries::CreateFile()
{
    try {
        return new TW3Lib::File();
    } catch (const std::exception& failure) {
        traceLibrariesFailure(QStringLiteral("CreateFile()"), failure);
        return nullptr;
    }
}

TW3Lib::Library* Libraries::newLibrary(const QString& path)
{
    auto* created = new TW3Lib::Library(this);
    created->Init(m_application);
    // The path must be set before the caller runs EnumerateFiles, which lists the folder held in
    // the Library.
    created->setPath(path);
    return created;
}

void Libraries::Load()
{
    try {
        QString text;
        // Without a stored count nothing is loaded.
        const int count = readSetting(kCountValue, text) ? wholeNumber(Vb::Val(text)) : 0;
        for (int i = 1; i <= count; ++i) {
            // A missing or blank number is skipped rather than ending the walk, so a gap at 2 does
            // not hide folder 3.
            if (!readSetting(QString::number(i), text) || text.trimmed().isEmpty())
                continue;
            QString path = Platform::Paths::toInternal(text);
            // Keys end with a separator, because File looks a folder up with one appended.
            if (!path.endsWith(QLatin1Char('/')))
                path += QLatin1Char('/');
            TW3Lib::Library* folder = newLibrary(path);
            folder->EnumerateFiles();
            AddLibrary(folder, path);
        }
    } catch (const std::exception& failure) {
        traceLibrariesFailure(QStringLiteral("Load()"), failure);
    }
}

// Takes the library over; one that cannot be appended is deleted.
void Libraries::AddLibrary(TW3Lib::Library* library, const QString& key)
{
    // Holds the library only while the collection may still throw; release then leaves it to the
    // collection and its QObject parent.
    std::unique_ptr<TW3Lib::Library> owned(library);
    m_libraries.Add(library, key);
    owned.release();
}

TW3Lib::Library* Libraries::Add(const QString& Path)
{
    const QString path = Platform::Paths::toInternal(Path);
    if (m_libraries.Exists(path)) {
        // A known folder takes the spelling of the path just given and is listed again; the
        // settings are not written, so it is not registered twice.
        TW3Lib::Library* known = m_libraries.Item(path);
        known->setPath(path);
        known->EnumerateFiles();
        return known;
    }
    std::unique_ptr<TW3Lib::Library> created(newLibrary(path));
    created->EnumerateFiles();
    QString text;
    // With a count of "3" the new folder becomes number 4; without a count it becomes number 1.
    const qint16 number = readSetting(kCountValue, text) ? wholeNumber(Vb::Val(text) + 1) : 1;
    // The path is stored as the caller gave it, since Load converts it again. The count follows
    // the entry, so it does not announce a folder whose value has not been written yet.
    writeSetting(QString::number(number), Path);
    writeSetting(kCountValue, QString::number(number));
    // Released first because AddLibrary owns the pointer from its first line and deletes it on
    // failure; keeping it here too would delete it twice.
    TW3Lib::Library* added = created.release();
    AddLibrary(added, path);
    return added;
}

TW3Lib::Library* Libraries::Item(const QVariant& Index) const
{
    // A text is taken as a folder path even when it holds digits, so "2" is a key and 2 a
    // position.
    if (Index.typeId() == QMetaType::QString)
        return m_libraries.Item(Index.toString());
    return m_libraries.Item(Vb::CLng(Index));
}

TW3Lib::File* Libraries::File(const QString& Filename)
{
    try {
        // Loading waits for the first lookup. A list that is empty again, for instance after
        // Remove, is filled from the settings once more.
        if (m_libraries.Count() == 0)
            Load();
        const QString name = Platform::Paths::toInternal(Filename);
        const int separator = name.lastIndexOf(QLatin1Char('/'));
        TW3Lib::Library* folder = nullptr;
        if (separator < 0) {
            folder = GetLibraryByFile(Filename);
        } else {
            // For "C:/Pics/a.bin" the separator is at 7: the folder key becomes "C:/Pics/" and the
            // file name is mid(8), "a.bin".
            QString folderPath = name.left(separator);
            if (!folderPath.isEmpty())
                folderPath += QLatin1Char('/');
            folder = Item(folderPath);
        }
        // For a bare name the separator is -1, so mid(0) passes the whole name.
        return folder ? folder->File(name.mid(separator + 1)) : nullptr;
    } catch (...) {
        // An unknown folder or file raises in the collections; callers get a null pointer instead,
        // and nothing is traced.
        return nullptr;
    }
}

void Libraries::Remove(const QVariant& Index)
{
    const int position = Index.typeId() == QMetaType::QString
                             ? m_libraries.IndexOf(Index.toString())
                             : Vb::CLng(Index);
    // IndexOf gives 0 for an unknown key, which is no valid position; a wrong number is left for
    // Item below to refuse.
    if (position == 0 && Index.typeId() == QMetaType::QString)
        throw KvError::invalidProcedureCall(QStringLiteral("Libraries"));
    TW3Lib::Library* removed = m_libraries.Item(position);
    m_libraries.Remove(position);
    // The pointer is fetched before its entry goes, and deletion waits for the event loop, so code
    // still using the library in this call is not cut off.
    removed->deleteLater();
}

QVariantList Libraries::NewEnum() const
{
    QVariantList folders;
    for (TW3Lib::Library* folder : m_libraries)
        folders.append(QVariant::fromValue(folder));
    return folders;
}

TW3Lib::File* Libraries::findFile(const QString& name, TW3Lib::Library** owner)
{
    for (TW3Lib::Library* folder : m_libraries) {
        for (int i = 1; i <= folder->Count(); ++i) {
            TW3Lib::File* file = folder->File(i);
            // Compares letter case too, unlike the keyed lookups in the collections.
            if (file->Filename() == name) {
                *owner = folder;
                return file;
            }
        }
    }
    return nullptr;
}

TW3Lib::File* Libraries::GetFileByName(const QString& name)
{
    try {
        TW3Lib::Library* owner = nullptr;
        return findFile(name, &owner);
    } catch (const std::exception& failure) {
        traceLibrariesFailure(QStringLiteral("GetFileByName()"), failure);
        return nullptr;
    }
}

TW3Lib::Library* Libraries::GetLibraryByFile(const QString& name)
{
    try {
        TW3Lib::Library* owner = nullptr;
        return findFile(name, &owner) ? owner : nullptr;
    } catch (const std::exception& failure) {
        traceLibrariesFailure(QStringLiteral("GetLibraryByFile()"), failure);
        return nullptr;
    }
}

} // namespace TW3Lib
