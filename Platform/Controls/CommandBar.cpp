/*
 * Ties a command bar to the popup menu that displays it, keeping the two titles equal.
 */
#include "CommandBar.h"

#include "CommandBarButtons.h"
#include "vbalCommandBar.h"

#include <QMenu>

CommandBar::CommandBar(vbalCommandBar* control, const QString& key, const QString& title)
    : QObject(control), m_control(control), m_key(key), m_title(title),
      m_buttons(new CommandBarButtons(control, this)), m_menu(new QMenu(title, control))
{
    m_menu->setObjectName(key);
    // Comes last, when the menu already exists for the control to use.
    control->watchMenu(this);
}

CommandBar::~CommandBar()
{
    // The control is the menu's parent and may have destroyed it already; the pointer is then
    // null.
    delete m_menu.data();
}

QMenu* CommandBar::menu() const
{
    return m_menu;
}

void CommandBar::setTitle(const QString& title)
{
    m_title = title;
    m_menu->setTitle(title);
}
