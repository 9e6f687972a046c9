// The database file commands and the backup, import and export wizards of the main window.
#include "frmMainMenu.h"

void frmMainMenu::RunBackupWizard(int action)
{
    (void)action;
}

void frmMainMenu::RunImportWizard() {}

void frmMainMenu::RunExportWizard() {}

void frmMainMenu::NewDatabase() {}

void frmMainMenu::OpenDatabaseFile() {}

void frmMainMenu::SaveDatabaseCopy() {}
