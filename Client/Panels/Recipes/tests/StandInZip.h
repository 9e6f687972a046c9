#pragma once

#include <QObject>
#include <QStringList>

// Takes the place of the backup library's archiver in these tests: the "archive" it writes
// lists the file names it was given, one a line.
class StandInZip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int MessageLevel MEMBER messageLevel)
    Q_PROPERTY(QString ZipFile MEMBER zipFile)
    Q_PROPERTY(QString BasePath MEMBER basePath)
    Q_PROPERTY(bool StoreFolderNames MEMBER storeFolderNames)

public:
    Q_INVOKABLE void ClearFileSpecs() { specs.clear(); }
    Q_INVOKABLE void AddFileSpec(const QString& spec) { specs << spec; }
    Q_INVOKABLE qint32 Zip();

    int messageLevel = 0;
    QString zipFile;
    QString basePath;
    bool storeFolderNames = true;
    QStringList specs;
};
