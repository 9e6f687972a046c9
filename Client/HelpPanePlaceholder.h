#pragma once

#include <QObject>
#include <QString>
#include <QTextBrowser>

// Stands in the help pane while the common panel library is not installed: it shows the help
// topics it is asked for from the help folder, or a plain page when there is none. It reads
// the program's settings itself, so the window has nothing to bind on it.
class HelpPanePlaceholder : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpPanePlaceholder(QWidget* parent = nullptr);

    // Shows "<topic>.htm" of the help folder when it exists; the topic number otherwise.
    Q_INVOKABLE void ShowHelp(const QString& HelpFile, int TopicID, int InformationType = 0);
    int shownTopic() const { return m_topic; }

private:
    int m_topic = 0;
};
