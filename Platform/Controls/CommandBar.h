#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class CommandBarButtons;
class QMenu;
class vbalCommandBar;

// One command bar of a command bar control: an ordered list of the control's buttons, shown
// as a popup menu, as a sub-menu of a button or as the control's menu bar.
class CommandBar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key CONSTANT)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)

public:
    CommandBar(vbalCommandBar* control, const QString& key, const QString& title);
    ~CommandBar() override;

    vbalCommandBar* Control() const { return m_control; }
    QString Key() const { return m_key; }
    QString Title() const { return m_title; }
    void setTitle(const QString& title);
    CommandBarButtons* Buttons() const { return m_buttons; }

    // The menu that shows the bar.
    QMenu* menu() const;

private:
    vbalCommandBar* m_control;
    QString m_key;
    QString m_title;
    CommandBarButtons* m_buttons;
    QPointer<QMenu> m_menu;
};
