/*
 * Announces the active panel by object name, empty for none, and finds a widget's host by casting
 * its top-level window.
 */
#include "PanelHost.h"

#include <QWidget>

namespace Panels {

PanelHost::~PanelHost() = default;

void PanelHost::announceActivePanel(const QObject* panel)
{
    emit m_events.activePanelChanged(panel ? panel->objectName() : QString());
}

PanelHost* PanelHost::of(const QWidget* widget)
{
    QWidget* holder = widget ? widget->window() : nullptr;
    // PanelHost is no QObject, so qobject_cast would not serve here.
    return holder && holder != widget ? dynamic_cast<PanelHost*>(holder) : nullptr;
}

} // namespace Panels
