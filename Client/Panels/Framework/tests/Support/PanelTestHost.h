#pragma once

#include "PanelHost.h"

#include <QPointer>
#include <QWidget>

class vbalCommandBar;
class vbalImageList;

// The main window as a panel library's panels reach it in their tests: its command bar
// control, its 16-pixel image list, the panel it calls active and its help pane (none).
class PanelTestHost : public QWidget, public Panels::PanelHost
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActivePanel READ ActivePanel)
    Q_PROPERTY(QObject* HelpPanel READ HelpPanel)

public:
    // The active panel; assigning one announces it, as the main window does.
    class ActiveSlot
    {
    public:
        explicit ActiveSlot(PanelTestHost& host) : m_host(host) {}
        ActiveSlot& operator=(QObject* panel);
        operator QObject*() const { return m_panel.data(); }

    private:
        PanelTestHost& m_host;
        QPointer<QObject> m_panel;
    };

    PanelTestHost();

    QObject* ActivePanel() const { return active; }
    QObject* HelpPanel() const { return nullptr; }
    vbalCommandBar* panelMenu() const override { return menu; }
    vbalImageList* panelIcons() const override { return icons; }

    vbalCommandBar* menu;
    vbalImageList* icons;
    QWidget* content;
    ActiveSlot active{*this};
};
