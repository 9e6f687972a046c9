#pragma once

#include <QPointer>
#include <QWidget>

class vbalCommandBar;
class vbalImageList;

// The main window as a panel library's panels reach it in their tests: its command bar
// control, its 16-pixel image list, the panel it calls active and its help pane (none).
class PanelTestHost : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActivePanel READ ActivePanel)
    Q_PROPERTY(QObject* HelpPanel READ HelpPanel)

public:
    PanelTestHost();

    QObject* ActivePanel() const { return active; }
    QObject* HelpPanel() const { return nullptr; }

    vbalCommandBar* menu;
    vbalImageList* icons;
    QWidget* content;
    QPointer<QObject> active;
};
