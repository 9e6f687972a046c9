#pragma once

#include "vbalCommandBar.h"

// The main window's menu bar control: a command bar control that the window sets to MainMenu
// with the bar "mnuMain" as its Toolbar, filled from the window's menu file.
class MainMenu : public vbalCommandBar
{
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);
};
