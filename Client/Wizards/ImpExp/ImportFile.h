#pragma once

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
    static QList<std::pair<QString, QString>> list(const QString& folder, const QString& pattern);
};

} // namespace ImpExp
