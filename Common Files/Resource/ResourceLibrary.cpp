#include "ResourceLibrary.h"

#include "TextTable.h"

#include <QFile>
#include <QResource>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Resource {

namespace {

const QString kTextTable = QStringLiteral("STRINGS");

// Every opening gets a root of its own, so that two openings of one file (or two files)
// never see each other's entries.
QString uniqueRoot()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("/pantrio-resource/") + QString::number(++counter);
}

} // namespace

ResourceLibrary::~ResourceLibrary()
{
    close();
}

bool ResourceLibrary::open(const QString& file)
{
    close();
    m_errorCode = 0;
    // The resource loader says only yes or no; the system tells why a file cannot be read.
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        m_errorCode = errno;
        return false;
    }
    ::close(descriptor);
    const QString root = uniqueRoot();
    if (!QResource::registerResource(file, root)) {
        m_errorCode = ENOEXEC;
        return false;
    }
    m_file = file;
    m_root = root;
    return true;
}

void ResourceLibrary::close()
{
    if (!isOpen())
        return;
    QResource::unregisterResource(m_file, m_root);
    m_file.clear();
    m_root.clear();
}

QByteArray ResourceLibrary::entry(const QString& path) const
{
    if (!isOpen())
        return QByteArray();
    const QResource resource(QLatin1Char(':') + m_root + QLatin1Char('/') + path);
    if (!resource.isValid()) // a folder has no data and reads as empty
        return QByteArray();
    // Uncompressed entries point into the mapped file: copy them before it is unmapped.
    const QByteArray data = resource.uncompressedData();
    return QByteArray(data.constData(), data.size());
}

QString ResourceLibrary::text(qint32 id) const
{
    if (!isOpen())
        return QString();
    const QResource table(QLatin1Char(':') + m_root + QLatin1Char('/') + kTextTable);
    if (!table.isValid() || !table.data())
        return QString();
    std::optional<QString> found;
    if (table.compressionAlgorithm() == QResource::NoCompression) {
        found = TextTable::find(
            QByteArrayView(reinterpret_cast<const char*>(table.data()), table.size()), id);
    } else {
        found = TextTable::find(table.uncompressedData(), id);
    }
    return found.value_or(QString());
}

QByteArray ResourceLibrary::resource(const QString& type, qint32 id) const
{
    if (id < 0)
        return QByteArray();
    return entry(type + QStringLiteral("/#") + QString::number(id));
}

} // namespace Resource
