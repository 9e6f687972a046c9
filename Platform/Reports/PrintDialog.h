#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace Reports {

// The print dialog shown before printing, replaceable like the message sink: the program
// installs the system's print dialog, tests install a handler that sets up the printer, and
// without a handler the answer is "cancelled" at once so nothing headless waits on a dialog.
class PrintDialog
{
public:
    // True when the printer is set up and printing may go on; `parent` is the window asking,
    // or nullptr.
    using Handler = std::function<bool(QPrinter& printer, QWidget* parent)>;

    static bool ask(QPrinter& printer, QWidget* parent = nullptr);
    // Installs a handler and returns the one it replaces; an empty one restores the default.
    static Handler setHandler(Handler handler);
};

} // namespace Reports
