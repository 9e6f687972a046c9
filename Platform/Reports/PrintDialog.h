#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace Reports {

// The print dialog shown before printing, replaceable like the message sink: the default
// shows the system's print dialog, and without a display it answers "cancelled" at once so
// nothing headless waits on a dialog. Tests install a handler that sets up the printer.
class PrintDialog
{
public:
    // True when the printer is set up and printing may go on.
    using Handler = std::function<bool(QPrinter& printer)>;

    static bool ask(QPrinter& printer, QWidget* parent = nullptr);
    // Installs a handler and returns the one it replaces; an empty one restores the default.
    static Handler setHandler(Handler handler);
};

} // namespace Reports
