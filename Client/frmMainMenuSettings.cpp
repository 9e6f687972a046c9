// The window settings kept between runs and the backup reminder.
#include "frmMainMenu.h"

void frmMainMenu::PromptBackup()
{
    PromptBackupIfDue();
}
