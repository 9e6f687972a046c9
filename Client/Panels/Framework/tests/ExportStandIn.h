#pragma once

#include <QObject>
#include <QString>

// What the tests' stand-ins for the import and export library's export share: the
// properties the e-mail dialogs set, the signals they follow and the error an export reports.
// A stand-in adds its own Export.
class ExportStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Application MEMBER application)
    Q_PROPERTY(QObject* Language MEMBER language)
    Q_PROPERTY(QString FileName MEMBER fileName)
    Q_PROPERTY(QString Folder MEMBER folder)
    Q_PROPERTY(int CriteriaType MEMBER criteriaType)
    Q_PROPERTY(QString CriteriaFrom MEMBER criteriaFrom)
    Q_PROPERTY(QString Error READ Error)

public:
    QString Error() const { return m_error; }

    QObject* application = nullptr;
    QObject* language = nullptr;
    QString fileName;
    QString folder;
    int criteriaType = 0;
    QString criteriaFrom;

signals:
    void WorkItem(int ExportType, const QString& sItem, bool* Cancel);
    void WorkFile(const QString& ExportFile);

protected:
    QString m_error;
};
