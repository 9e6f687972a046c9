#pragma once

class QPrinter;
class QWidget;

namespace Reports {

// The system's print dialog: the handler the program installs for PrintDialog when it has a
// screen to show it on.
class SystemPrintDialog
{
public:
    // True when the user accepted the dialog and the printer is set up.
    static bool ask(QPrinter& printer, QWidget* parent);
};

} // namespace Reports
