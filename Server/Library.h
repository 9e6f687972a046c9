#pragma once

#include "KeyedCollection.h"
#include "twEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace TW3Lib {

class Application;
class File;

// One picture library folder with its picture library files (".BIN"), each keyed by its file
// name unless another key was given. Keys compare without regard to case.
class Library : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Pictures READ Pictures)
    Q_PROPERTY(double Size READ Size)
    Q_PROPERTY(QString Path READ Path)
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("File.h")

public:
    explicit Library(QObject* parent = nullptr);
    ~Library() override;

    // The File of that name (found again when it is listed), pointed at this folder.
    Q_INVOKABLE TW3Lib::File* Add(const QString& Filename, const QString& sKey = QString());
    // Nothing counts the pictures or the size of a whole folder; File.Pictures counts a file's.
    qint32 Pictures() const { return 0; }
    double Size() const { return 0; }
    // The folder, ending with a separator.
    QString Path() const { return m_path; }
    // By position from 1 or by key; an unknown one raises the collection's error.
    Q_INVOKABLE TW3Lib::File* File(const QVariant& Index) const;
    int Count() const { return m_files.Count(); }
    // Takes the entry out of the list; the file on disk stays.
    Q_INVOKABLE void Remove(const QVariant& Index);
    Q_INVOKABLE QVariantList NewEnum() const;
    int Class() const { return twLibrary; }

    // Library-internal.
    void Init(TW3Lib::Application* application);
    void setPath(const QString& path) { m_path = path; }
    // Adds every ordinary file of the folder whose name ends in ".BIN" in any letter case.
    void EnumerateFiles();

private:
    QPointer<TW3Lib::Application> m_application;
    QString m_path;
    mutable Platform::KeyedCollection<TW3Lib::File*> m_files{QStringLiteral("Library")};
};

} // namespace TW3Lib
