/*
 * Builds the host's child controls, which Qt deletes with it, and announces panel changes.
 */
#include "PanelTestHost.h"

#include <vbalCommandBar.h>
#include <vbalImageList.h>

PanelTestHost::ActiveSlot& PanelTestHost::ActiveSlot::operator=(QObject* panel)
{
    m_panel = panel;
    // m_panel is set first, so a listener reading ActivePanel already gets the new panel.
    m_host.announceActivePanel(panel);
    return *this;
}

PanelTestHost::PanelTestHost()
{
    menu = new vbalCommandBar(this);
    menu->setObjectName(QStringLiteral("barMenu"));
    menu->hide();
    icons = new vbalImageList(this);
    icons->setObjectName(QStringLiteral("imgList16"));
    content = new QWidget(this);
    resize(800, 640);
    content->resize(size());
}
