#pragma once

#include <QObject>
#include <QString>
#include <QTextBrowser>

// Stands in the help pane while the common panel library is not installed: it takes the
// settings the main window gives a help view and shows the help topics it is asked for from
// the help folder, or a plain page when there is none.
class HelpPanePlaceholder : public QTextBrowser
{
    Q_OBJECT
    Q_PROPERTY(QObject* Server READ Server WRITE setServer)
    Q_PROPERTY(QString LanguageFile READ LanguageFile WRITE setLanguageFile)
    Q_PROPERTY(QString ResourceFile READ ResourceFile WRITE setResourceFile)
    Q_PROPERTY(QString AppKey READ AppKey WRITE setAppKey)

public:
    explicit HelpPanePlaceholder(QWidget* parent = nullptr);

    QObject* Server() const { return m_server; }
    void setServer(QObject* server) { m_server = server; }
    QString LanguageFile() const { return m_languageFile; }
    void setLanguageFile(const QString& file) { m_languageFile = file; }
    QString ResourceFile() const { return m_resourceFile; }
    void setResourceFile(const QString& file) { m_resourceFile = file; }
    QString AppKey() const { return m_appKey; }
    void setAppKey(const QString& key) { m_appKey = key; }

    // Shows "<topic>.htm" of the help folder when it exists; the topic number otherwise.
    Q_INVOKABLE void ShowHelp(const QString& HelpFile, int TopicID, int InformationType = 0);
    int shownTopic() const { return m_topic; }

private:
    QObject* m_server = nullptr;
    QString m_languageFile;
    QString m_resourceFile;
    QString m_appKey;
    int m_topic = 0;
};
