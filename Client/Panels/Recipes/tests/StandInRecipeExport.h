#pragma once

#include <QObject>
#include <QString>

// Takes the place of the import and export library's recipe export in these tests: it writes
// one small file per export into the folder it is given, as the real one names them.
class StandInRecipeExport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Application MEMBER application)
    Q_PROPERTY(QObject* Language MEMBER language)
    Q_PROPERTY(QString FileName MEMBER fileName)
    Q_PROPERTY(QString Folder MEMBER folder)
    Q_PROPERTY(int Criteria MEMBER criteria)
    Q_PROPERTY(int CriteriaType MEMBER criteriaType)
    Q_PROPERTY(QString CriteriaFrom MEMBER criteriaFrom)
    Q_PROPERTY(QString Error READ Error)

public:
    // What the last export was given; an error text for the next export to report.
    static StandInRecipeExport last;
    static QString nextError;

    Q_INVOKABLE bool Export(int dataKind, int exportKind);
    QString Error() const { return m_error; }

    QObject* application = nullptr;
    QObject* language = nullptr;
    QString fileName;
    QString folder;
    int criteria = 0;
    int criteriaType = 0;
    QString criteriaFrom;
    int dataKind = 0;
    int exportKind = -1;

signals:
    void WorkItem(int ExportType, const QString& sItem, bool* Cancel);
    void WorkFile(const QString& ExportFile);

private:
    QString m_error;
};
