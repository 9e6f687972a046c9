// Printing the shown panel, the page setup and the print events of the application.
#include "frmMainMenu.h"

void frmMainMenu::PageSetup() {}
