#include "Registry.h"

#include "MessageSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <array>
#include <atomic>
#include <memory>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

struct KeyData
{
    QString path; // as written
    QList<QPair<QString, QString>> values;
    // Lines of the key that are no value this reader knows, written back as they came.
    QStringList otherLines;

    int indexOf(const QString& name) const
    {
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].first.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

// Percent-escapes the characters that would break a line of the hive file.
QString escape(const QString& text, const QString& special)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            special.contains(c))
            result += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString unescape(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok) {
                result += QChar(code);
                i += 2;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

// What tells that a hive file changed on disk: which file it is, its size and when it was
// last written (to the nanosecond). Read with one stat call, without converting times.
struct FileStamp
{
    bool exists = false;
    bool regular = false;
    nlink_t links = 0;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    static FileStamp of(const QByteArray& path)
    {
        struct stat info;
        if (::stat(path.constData(), &info) != 0)
            return {};
        return {true,        S_ISREG(info.st_mode), info.st_nlink, info.st_dev,
                info.st_ino, info.st_size,          info.st_mtim};
    }
    // A link's target can change where the folder's watch does not see it.
    static bool isLink(const QByteArray& path)
    {
        struct stat info;
        return ::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode);
    }
    bool operator==(const FileStamp& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// What another program did to the hive files, told by the kernel as it happens, so that a read
// needs no look at the file while nothing changed. Every event of any watch raises one count
// for the whole process, and so does every new watch: a hive compares the count it last
// checked its file at with the current one.
class FolderWatch
{
public:
    FolderWatch() = default;
    ~FolderWatch() { stop(); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folder when it exists; without a watch every read looks at the file.
    void start(const QString& folder)
    {
        stop();
        m_folder = QFile::encodeName(folder);
        retry();
    }
    void stop()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
        m_watching = false;
    }
    bool watching() const { return m_watching; }

    // Takes in what happened since the last call; true when anything did (or when nothing
    // can be told, without a watch).
    bool takeEvents()
    {
        if (!m_watching) {
            retry();
            ++s_count;
            return true;
        }
        bool any = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = ::read(m_descriptor, buffer, sizeof buffer);
            if (length <= 0)
                break;
            any = true;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The folder went away or was moved: what is watched is no longer the folder.
                if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))
                    m_watching = false;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (any)
            ++s_count;
        return any;
    }
    static quint64 count() { return s_count; }

private:
    void retry()
    {
        if (m_descriptor < 0)
            m_descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_descriptor < 0 || m_folder.isEmpty())
            return;
        constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE |
                                      IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF |
                                      IN_MOVE_SELF;
        m_watching = ::inotify_add_watch(m_descriptor, m_folder.constData(), kChanges) >= 0;
        if (m_watching)
            ++s_count;
    }

    QByteArray m_folder;
    int m_descriptor = -1;
    bool m_watching = false;
    static inline quint64 s_count = 1;
};

// A hive kept in memory: writes go to the file at once, reads come from memory and read the
// file again only when it changed on disk.
class Hive
{
public:
    explicit Hive(QString file) : m_file(std::move(file)), m_path(QFile::encodeName(m_file)) {}

    // Reads the file again when it changed on disk. False when it exists but cannot be read.
    // While the folder's watch saw nothing since the last look, the file is not looked at.
    bool refresh(FolderWatch& watch)
    {
        watch.takeEvents();
        const quint64 seen = FolderWatch::count();
        if (m_loaded && !m_refused && m_watchable && watch.watching() && seen == m_lookedAt)
            return true;
        m_lookedAt = seen;
        const FileStamp stamp = FileStamp::of(m_path);
        if (!stamp.exists) {
            if (m_stamp.exists || !m_loaded) {
                m_keys.clear();
                m_stamp = FileStamp();
                m_loaded = true;
            }
            m_watchable = true;
            return true;
        }
        if (m_loaded && stamp == m_stamp)
            return true;
        // Only an ordinary file of a sane size is read: a pipe would block the program and a
        // huge file exhaust its memory.
        if (!stamp.regular || stamp.size > Registry::kMaximumHiveBytes) {
            refuse(stamp);
            return false;
        }
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        m_keys.clear();
        m_leadingLines.clear();
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        KeyData* current = nullptr;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                const QString path = unescape(line.mid(1, line.size() - 2));
                current = &ensureKey(path);
            } else if (current && line.contains(QLatin1Char('='))) {
                const int separator = line.indexOf(QLatin1Char('='));
                current->values.append(
                    {unescape(line.left(separator)), unescape(line.mid(separator + 1))});
            } else if (!line.trimmed().isEmpty()) {
                (current ? current->otherLines : m_leadingLines).append(line);
            }
        }
        m_refused = false;
        m_stamp = stamp;
        m_loaded = true;
        m_watchable = stamp.links == 1 && !FileStamp::isLink(m_path);
        return true;
    }

    bool save()
    {
        // The hives can hold secrets (the mail server's password): the folder and the files
        // are the user's alone. The file is written whole under another name and renamed.
        const QString folder = QFileInfo(m_file).absolutePath();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSaveFile file(m_file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (const QString& line : std::as_const(m_leadingLines))
            out << line << '\n';
        for (const KeyData& key : std::as_const(m_keys)) {
            out << '[' << escape(key.path, QStringLiteral("]")) << "]\n";
            for (const auto& value : key.values)
                out << escape(value.first, QStringLiteral("=[")) << '=' << escape(value.second, {})
                    << '\n';
            for (const QString& line : key.otherLines)
                out << line << '\n';
        }
        out.flush();
        if (!file.commit())
            return false;
        m_stamp = FileStamp::of(m_path);
        return true;
    }

    KeyData* find(const QString& path)
    {
        const auto found = m_keys.find(path.toCaseFolded());
        return found == m_keys.end() ? nullptr : &found.value();
    }

    KeyData& ensureKey(const QString& path)
    {
        // Every parent exists as a key of its own, so that enumeration sees it.
        const QStringList parts = path.split(QLatin1Char('\\'));
        QString partial;
        KeyData* last = nullptr;
        for (const QString& part : parts) {
            partial = partial.isEmpty() ? part : partial + QLatin1Char('\\') + part;
            auto found = m_keys.find(partial.toCaseFolded());
            if (found == m_keys.end())
                found = m_keys.insert(partial.toCaseFolded(), KeyData{partial, {}, {}});
            last = &found.value();
        }
        return *last;
    }

    bool removeTree(const QString& path)
    {
        const QString folded = path.toCaseFolded();
        const QString prefix = folded + QLatin1Char('\\');
        bool removed = false;
        for (auto it = m_keys.begin(); it != m_keys.end();) {
            if (it.key() == folded || it.key().startsWith(prefix)) {
                it = m_keys.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
        return removed;
    }

    QStringList children(const QString& path) const
    {
        const QString prefix = path.isEmpty() ? QString() : path.toCaseFolded() + QLatin1Char('\\');
        QStringList names;
        for (auto it = m_keys.constBegin(); it != m_keys.constEnd(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            const QString rest = it.value().path.mid(prefix.size());
            if (!rest.isEmpty() && !rest.contains(QLatin1Char('\\')))
                names.append(rest);
        }
        return names;
    }

private:
    QString m_file;
    // Says once why the file is not read, naming it.
    void refuse(const FileStamp& stamp)
    {
        if (m_refused)
            return;
        m_refused = true;
        const QString reason =
            stamp.regular
                ? QStringLiteral("is larger than %1 MB").arg(Registry::kMaximumHiveBytes >> 20)
                : QStringLiteral("is not an ordinary file");
        MessageSink::error(QStringLiteral("The settings file \"%1\" %2; the settings it holds "
                                          "are not read and none are kept.")
                               .arg(QDir::toNativeSeparators(m_file), reason));
    }

    QByteArray m_path;             // m_file as the system names it
    QMap<QString, KeyData> m_keys; // folded path -> key
    QStringList m_leadingLines;    // lines before the first key
    bool m_refused = false;
    FileStamp m_stamp;
    bool m_loaded = false;
    bool m_watchable = false; // the folder's watch sees every change of the file
    quint64 m_lookedAt = 0;   // the watch count when the file was last looked at
};

std::atomic<quint64> changes{0};

QMutex& registryMutex()
{
    static QMutex mutex;
    return mutex;
}

std::map<QString, std::unique_ptr<Hive>>& hives()
{
    static std::map<QString, std::unique_ptr<Hive>> all;
    return all;
}

QString rootName(quint32 root)
{
    switch (root) {
    case Registry::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case Registry::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Registry::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::Users:
        return QStringLiteral("HKEY_USERS");
    default:
        return QString();
    }
}

// The hive of each root for the folder it was found in, so that a call finds it without
// building the file's path: the folder is worked out again only when PANTRIO_REGISTRY changes
// (tests point it elsewhere) or after a reset.
struct HiveFinder
{
    QByteArray setting;
    bool known = false;
    QString folder;
    std::array<Hive*, 4> byRoot{};
    FolderWatch watch;

    void forget()
    {
        setting.clear();
        known = false;
        folder.clear();
        byRoot = {};
        watch.stop();
    }
};

HiveFinder& finder()
{
    static HiveFinder instance;
    return instance;
}

// The hive of a root, current with its file; nullptr for an unknown root or an unreadable file.
Hive* hiveFor(quint32 root)
{
    if (!Registry::isRoot(root))
        return nullptr;
    HiveFinder& found = finder();
    const QByteArray setting = qgetenv("PANTRIO_REGISTRY");
    if (!found.known || setting != found.setting) {
        found.forget();
        found.setting = setting;
        found.folder = Registry::folder();
        found.known = true;
        found.watch.start(found.folder);
    }
    Hive*& hive = found.byRoot[root - Registry::ClassesRoot];
    if (!hive) {
        const QString file =
            found.folder + QLatin1Char('/') + rootName(root) + QStringLiteral(".ini");
        auto& all = hives();
        auto kept = all.find(file);
        if (kept == all.end())
            kept = all.emplace(file, std::make_unique<Hive>(file)).first;
        hive = kept->second.get();
    }
    return hive->refresh(found.watch) ? hive : nullptr;
}

} // namespace

QString Registry::folder()
{
    const QString fromEnvironment = qEnvironmentVariable("PANTRIO_REGISTRY");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pantrio/registry");
}

bool Registry::isRoot(quint32 root)
{
    return !rootName(root).isEmpty();
}

QString Registry::normalisedKey(const QString& key)
{
    // Most keys come normalised already: settings read them at every call.
    const QChar separator = QLatin1Char('\\');
    if (!key.startsWith(separator) && !key.endsWith(separator) &&
        !key.contains(QStringLiteral("\\\\")))
        return key;
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\'));
}

bool Registry::read(quint32 root, const QString& key, const QString& name, QString& value)
{
    QMutexLocker lock(&registryMutex());
    Hive* hive = hiveFor(root);
    if (!hive)
        return false;
    const KeyData* data = hive->find(normalisedKey(key));
    if (!data)
        return false;
    const int index = data->indexOf(name);
    if (index < 0)
        return false;
    value = data->values[index].second;
    return true;
}

bool Registry::write(quint32 root, const QString& key, const QString& name, const QString& value)
{
    QMutexLocker lock(&registryMutex());
    ++changes;
    Hive* hive = hiveFor(root);
    const QString path = normalisedKey(key);
    if (!hive || path.isEmpty())
        return false;
    KeyData& data = hive->ensureKey(path);
    const int index = data.indexOf(name);
    if (index >= 0) {
        // The hive was just read again from its file, so the file holds this already: a
        // setting written back as it was read costs no file write and sync.
        if (data.values[index].second == value)
            return true;
        data.values[index].second = value;
    } else {
        data.values.append({name, value});
    }
    return hive->save();
}

bool Registry::createKey(quint32 root, const QString& key)
{
    QMutexLocker lock(&registryMutex());
    ++changes;
    Hive* hive = hiveFor(root);
    const QString path = normalisedKey(key);
    if (!hive || path.isEmpty())
        return false;
    if (hive->find(path))
        return true;
    hive->ensureKey(path);
    return hive->save();
}

bool Registry::deleteKey(quint32 root, const QString& key)
{
    QMutexLocker lock(&registryMutex());
    ++changes;
    Hive* hive = hiveFor(root);
    const QString path = normalisedKey(key);
    if (!hive || path.isEmpty())
        return false;
    if (!hive->removeTree(path))
        return false;
    return hive->save();
}

bool Registry::deleteValue(quint32 root, const QString& key, const QString& name)
{
    QMutexLocker lock(&registryMutex());
    ++changes;
    Hive* hive = hiveFor(root);
    if (!hive)
        return false;
    KeyData* data = hive->find(normalisedKey(key));
    const int index = data ? data->indexOf(name) : -1;
    if (index < 0)
        return false;
    data->values.removeAt(index);
    return hive->save();
}

bool Registry::keyExists(quint32 root, const QString& key)
{
    QMutexLocker lock(&registryMutex());
    Hive* hive = hiveFor(root);
    return hive && hive->find(normalisedKey(key));
}

QStringList Registry::subKeys(quint32 root, const QString& key)
{
    QMutexLocker lock(&registryMutex());
    Hive* hive = hiveFor(root);
    return hive ? hive->children(normalisedKey(key)) : QStringList();
}

QStringList Registry::valueNames(quint32 root, const QString& key)
{
    QMutexLocker lock(&registryMutex());
    Hive* hive = hiveFor(root);
    const KeyData* data = hive ? hive->find(normalisedKey(key)) : nullptr;
    QStringList names;
    if (data) {
        for (const auto& value : data->values)
            names.append(value.first);
    }
    return names;
}

void Registry::reset()
{
    QMutexLocker lock(&registryMutex());
    ++changes;
    finder().forget();
    hives().clear();
}

quint64 Registry::changeCount()
{
    return changes.load();
}

quint64 Registry::generation()
{
    QMutexLocker lock(&registryMutex());
    // Finding a hive brings the folder's watch up to date; any root will do.
    hiveFor(CurrentUser);
    return changes.load() + FolderWatch::count();
}

} // namespace Platform
