#pragma once

#include "vbalCommandBar.h"

// The popup menu control of dialogs that show their own menus: a command bar control whose
// bars are only ever shown as popup menus.
class PopupMenu : public vbalCommandBar
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget* parent = nullptr);
};
