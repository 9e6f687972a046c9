/*
 * Keeps one handler for the whole program in a function-local static, created on first use; ask()
 * returns false while it is empty.
 */
#include "PrintDialog.h"

namespace Reports {

namespace {

PrintDialog::Handler& installed()
{
    static PrintDialog::Handler handler;
    return handler;
}

} // namespace

bool PrintDialog::ask(QPrinter& printer, QWidget* parent)
{
    return installed() && installed()(printer, parent);
}

PrintDialog::Handler PrintDialog::setHandler(Handler handler)
{
    Handler previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

} // namespace Reports
