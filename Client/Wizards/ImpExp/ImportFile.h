#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace ImpExp {

// A file an import reads: its name and its path.
class ImportFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(QString Path MEMBER Path)

public:
    explicit ImportFile(QObject* parent = nullptr) : QObject(parent) {}

    QString Name;
    QString Path;

    // Deletes the file when it exists; nothing else.
    Q_INVOKABLE void Delete(bool force = false);

    // The plain files of a folder whose names match a wildcard pattern (without regard to
    // case; "*.*" or empty: every file), in the order the folder lists them. Folders, hidden
    // files and anything unreadable are left out.
    // A "folder" that is the path of a plain file (with or without a separator after it) lists
    // that file alone, whatever the pattern.
    static QList<std::pair<QString, QString>> list(const QString& folder, const QString& pattern);
    // The file a "folder" names, empty when it names none.
    static QString chosenFile(const QString& folder);
    // The folders within a folder whose names match the pattern as files' names do for list.
    static QList<std::pair<QString, QString>> folders(const QString& folder,
                                                      const QString& pattern);

    // The largest file a reader takes: files are read whole, and a recipe file of a few
    // thousand recipes is a few megabytes.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    enum class ReadResult { Read, Unreadable, TooLarge };
    // The bytes of a file no larger than MaxFileSize; nothing beyond that bound is read, even
    // from a file that grows or does not tell its size.
    static ReadResult read(const QString& path, QByteArray& bytes);

private:
    static QList<std::pair<QString, QString>> entries(const QString& folder, const QString& pattern,
                                                      bool folders);
};

} // namespace ImpExp
