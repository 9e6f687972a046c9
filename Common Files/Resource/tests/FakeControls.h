#pragma once

#include <QDir>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

// Stand-ins for controls that are built elsewhere: a toolbar with buttons and drop-down
// entries, and the controls of a report layout. They report their kind through "vbType".

class FakeButtonMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER m_text)

public:
    FakeButtonMenu(const QString& tag, const QString& text, QObject* parent)
        : QObject(parent), m_text(text)
    {
        setProperty("vbType", QStringLiteral("IButtonMenu"));
        setProperty("tag", tag);
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// Its drop-down entries are the children of its child named "ButtonMenus".
class FakeButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)
    Q_PROPERTY(QString ToolTipText MEMBER m_toolTip)

public:
    FakeButton(const QString& tag, const QString& caption, const QString& toolTip, QObject* parent)
        : QObject(parent), m_caption(caption), m_toolTip(toolTip)
    {
        setProperty("vbType", QStringLiteral("IButton"));
        setProperty("tag", tag);
        m_menus.setObjectName(QStringLiteral("ButtonMenus"));
        m_menus.setParent(this);
    }
    FakeButtonMenu* addMenu(const QString& tag, const QString& text)
    {
        return new FakeButtonMenu(tag, text, &m_menus);
    }
    QString caption() const { return m_caption; }
    QString toolTip() const { return m_toolTip; }

private:
    QString m_caption;
    QString m_toolTip;
    QObject m_menus;
};

// Offers its buttons through the property "Buttons".
class FakeToolbar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> Buttons READ buttons)

public:
    explicit FakeToolbar(QWidget* parent) : QWidget(parent)
    {
        setProperty("vbType", QStringLiteral("Toolbar"));
    }
    FakeButton* addButton(const QString& tag, const QString& caption, const QString& toolTip)
    {
        auto* button = new FakeButton(tag, caption, toolTip, this);
        m_buttons.append(button);
        return button;
    }
    QList<QObject*> buttons() const { return m_buttons; }

private:
    QList<QObject*> m_buttons;
};

// A control of a report section.
class FakeReportControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)

public:
    FakeReportControl(const QString& type, const QString& tag, const QString& caption,
                      QObject* section)
        : QObject(section), m_caption(caption)
    {
        setProperty("vbType", type);
        setProperty("tag", tag);
    }
    QString caption() const { return m_caption; }

private:
    QString m_caption;
};

// A label that notes, each time its caption is set, how many resource files are open.
class OpenFilesProbe : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    OpenFilesProbe(const QString& tag, QWidget* parent) : QWidget(parent)
    {
        setProperty("vbType", QStringLiteral("Label"));
        setProperty("tag", tag);
    }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption)
    {
        m_caption = caption;
        m_openFiles.append(openResourceFiles());
    }
    QList<int> openFilesSeen() const { return m_openFiles; }

    static int openResourceFiles()
    {
        return static_cast<int>(QDir(QStringLiteral(":/pantrio-resource")).entryList().size());
    }

private:
    QString m_caption;
    QList<int> m_openFiles;
};
