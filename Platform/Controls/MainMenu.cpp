/*
 * Passes the parent on to vbalCommandBar and adds no behaviour.
 */
#include "MainMenu.h"

MainMenu::MainMenu(QWidget* parent) : vbalCommandBar(parent) {}
