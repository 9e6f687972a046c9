/*
 * Runs the print dialog modally; the user's choices go straight into the caller's printer.
 */
#include "SystemPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Reports {

bool SystemPrintDialog::ask(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace Reports
