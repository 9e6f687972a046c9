#pragma once

#include <QObject>
#include <QString>

class vbalCommandBar;
class vbalImageList;

namespace Panels {

// What the host announces to the panels it holds.
class PanelHostEvents : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // Another panel (or none) became the active one; `panelName` is its instance name.
    void activePanelChanged(const QString& panelName);
};

// The window that holds panels (the main window, or a test's stand-in), as panels see it:
// the command bar that holds their popup bars, its small image list, and the event raised
// when the active panel changes. Panels reach it through their binding, never by object name.
class PanelHost
{
public:
    virtual ~PanelHost();

    virtual vbalCommandBar* panelMenu() const = 0;
    virtual vbalImageList* panelIcons() const = 0;
    PanelHostEvents& hostEvents() { return m_events; }

    // The host calls this once it has made `panel` the active one.
    void announceActivePanel(const QObject* panel);

    // The host holding `widget`: its top-level window when that is one; none while alone.
    static PanelHost* of(const QWidget* widget);

private:
    PanelHostEvents m_events;
};

} // namespace Panels
