#pragma once

#include <QFrame>

class QLabel;

// The notice laid over a list while it shows no rows: the text that HelpContextID names in the
// language file, as a link that opens that topic of the help file. The host gives it its
// files and number, calls Initialize, and afterwards only moves, shows and hides it.
class EmptyGrid : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString LanguageFile READ LanguageFile WRITE setLanguageFile)
    Q_PROPERTY(QString ResourceFile READ ResourceFile WRITE setResourceFile)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE setHelpFile)
    Q_PROPERTY(qint32 HelpContextID READ HelpContextID WRITE setHelpContextID)

public:
    explicit EmptyGrid(QWidget* parent = nullptr);

    QString LanguageFile() const { return m_languageFile; }
    void setLanguageFile(const QString& file) { m_languageFile = file; }
    QString ResourceFile() const { return m_resourceFile; }
    void setResourceFile(const QString& file) { m_resourceFile = file; }
    QString HelpFile() const { return m_helpFile; }
    void setHelpFile(const QString& file) { m_helpFile = file; }
    qint32 HelpContextID() const { return m_contextId; }
    void setHelpContextID(qint32 id) { m_contextId = id; }

    // Reads the notice's text; without a language file or a resource library the notice stays
    // empty.
    Q_INVOKABLE void Initialize();
    QString text() const { return m_text; }
    // Places the notice `top` below the top of a grid `gridWidth` wide, in its middle, as wide
    // as the grid allows (217 to 320) and tall enough for its whole text.
    void placeCentred(int gridWidth, int top);
    QLabel* label() const { return m_label; }

private:
    void openHelp();

    QLabel* m_label;
    QString m_text;
    QString m_languageFile;
    QString m_resourceFile;
    QString m_helpFile;
    qint32 m_contextId = 0;
};
