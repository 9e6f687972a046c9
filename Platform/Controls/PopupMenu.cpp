/*
 * A vbalCommandBar that hides itself on creation.
 */
#include "PopupMenu.h"

PopupMenu::PopupMenu(QWidget* parent) : vbalCommandBar(parent)
{
    hide();
}
