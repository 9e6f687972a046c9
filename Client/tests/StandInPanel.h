#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// A panel of a library not built here, with the members the main window sets on every panel it
// creates; the stand-ins of the tests add the members they watch.
class StandInPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int EDITION MEMBER m_edition)
    Q_PROPERTY(QObject* Server MEMBER m_server)
    Q_PROPERTY(QString AppKey MEMBER m_appKey)
    Q_PROPERTY(QString LanguageFile MEMBER m_languageFile)
    Q_PROPERTY(QString ResourceFile MEMBER m_resourceFile)

public:
    Q_INVOKABLE void CreatePanel() {}

private:
    int m_edition = 0;
    QObject* m_server = nullptr;
    QString m_appKey;
    QString m_languageFile;
    QString m_resourceFile;
};
