/*
 * Holds the File objects of one picture library folder in a keyed collection. EnumerateFiles lists
 * the folder set by setPath and passes each matching name to Add, which either refreshes the File
 * already listed or creates one. The path must therefore be set before files are added. Lookups
 * and removals share positionOf, which turns a key or a number into a position.
 */
#include "Library.h"

#include "Application.h"
#include "File.h"
#include "Paths.h"
#include "Variant.h"
#include "basServer.h"

#include <QDir>
#include <memory>

namespace TW3Lib {

namespace {

// A text index is a key, anything else a position from 1.
int positionOf(const Platform::KeyedCollection<TW3Lib::File*>& files, const QVariant& index)
{
    if (index.typeId() == QMetaType::QString) {
        const int position = files.IndexOf(index.toString());
        // 0 means the key is unknown; it is refused here, so only a numeric index can still be out
        // of range in Item.
        if (position == 0)
            throw KvError::invalidProcedureCall(QStringLiteral("Library"));
        return position;
    }
    return Vb::CLng(index);
}

} // namespace

Library::Library(QObject* parent) : QObject(parent) {}

Library::~Library() = default;

void Library::Init(TW3Lib::Application* application)
{
    m_application = application;
}

TW3Lib::File* Library::Add(const QString& Filename, const QString& sKey)
{
    // A listed file keeps its object, so pointers handed out earlier stay valid when the folder is
    // listed again.
    TW3Lib::File* file = m_files.Exists(Filename) ? m_files.Item(Filename) : nullptr;
    std::unique_ptr<TW3Lib::File> created;
    if (!file) {
        created = std::make_unique<TW3Lib::File>(this);
        file = created.get();
    }
    file->setFolderPath(m_path);
    file->setFilename(Filename);
    // The new File stays owned here until the collection has taken it, so a refused key does not
    // leave it behind.
    if (created) {
        m_files.Add(file, sKey.isEmpty() ? Filename : sKey);
        created.release();
    }
    return file;
}

TW3Lib::File* Library::File(const QVariant& Index) const
{
    return m_files.Item(positionOf(m_files, Index));
}

void Library::Remove(const QVariant& Index)
{
    const int position = positionOf(m_files, Index);
    TW3Lib::File* file = m_files.Item(position);
    m_files.Remove(position);
    file->deleteLater();
}

QVariantList Library::NewEnum() const
{
    QVariantList files;
    for (TW3Lib::File* file : m_files)
        files.append(QVariant::fromValue(file));
    return files;
}

void Library::EnumerateFiles()
{
    try {
        const QDir folder(Platform::Paths::toInternal(m_path));
        // Hidden and system entries and folders are left out, as the folder listing does.
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        for (const QString& name : names) {
            // Listing again only adds or refreshes: an entry whose file has left the folder stays
            // until Remove.
            if (name.right(4).compare(QLatin1String(".BIN"), Qt::CaseInsensitive) == 0)
                Add(name, name);
        }
    } catch (const KvError& error) {
        basServer::WriteTrace(-1, QStringLiteral("Library.EnumerateFiles()"), error.number(),
                              error.description());
    }
}

} // namespace TW3Lib
