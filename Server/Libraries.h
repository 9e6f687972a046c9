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
class Library;

// The picture library folders registered for the machine (settings key "Libraries": "Count"
// and the folders under "1" to the count), each a Library keyed by its folder path without
// regard to case.
class Libraries : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Class READ Class)
    Q_MOC_INCLUDE("File.h")
    Q_MOC_INCLUDE("Library.h")

public:
    explicit Libraries(QObject* parent = nullptr);
    ~Libraries() override;

    // A File bound to no folder and no file, for the blob routines; the caller owns it.
    Q_INVOKABLE TW3Lib::File* CreateFile();
    // The library of that folder, listed again; a folder not yet known is registered. The
    // path is taken as given, with its closing separator.
    Q_INVOKABLE TW3Lib::Library* Add(const QString& Path);
    // By position from 1 or by folder path; an unknown one raises the collection's error.
    Q_INVOKABLE TW3Lib::Library* Item(const QVariant& Index) const;
    // The File of a full path (folder compared without regard to case) or of a bare file name
    // (the first file of exactly that name); nothing when there is none.
    Q_INVOKABLE TW3Lib::File* File(const QString& Filename);
    int Count() const { return m_libraries.Count(); }
    // Takes the entry out of the list; the settings and the folder stay.
    Q_INVOKABLE void Remove(const QVariant& Index);
    Q_INVOKABLE QVariantList NewEnum() const;
    int Class() const { return twLibraries; }

    // Library-internal.
    void Init(TW3Lib::Application* application);
    // Appends the registered folders; the list is not emptied first.
    void Load();
    void AddLibrary(TW3Lib::Library* library, const QString& key);
    TW3Lib::File* GetFileByName(const QString& name);
    TW3Lib::Library* GetLibraryByFile(const QString& name);

private:
    // The library and the file of that exact name, the first in list order; none when absent.
    TW3Lib::File* findFile(const QString& name, TW3Lib::Library** owner);
    TW3Lib::Library* newLibrary(const QString& path);

    QPointer<TW3Lib::Application> m_application;
    mutable Platform::KeyedCollection<TW3Lib::Library*> m_libraries{QStringLiteral("Libraries")};
};

} // namespace TW3Lib
