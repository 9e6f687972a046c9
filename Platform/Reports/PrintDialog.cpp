#include "PrintDialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace Reports {

namespace {

PrintDialog::Handler& installed()
{
    static PrintDialog::Handler handler;
    return handler;
}

bool hasDisplay()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

bool PrintDialog::ask(QPrinter& printer, QWidget* parent)
{
    if (installed())
        return installed()(printer);
    if (!hasDisplay())
        return false;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialog::Handler PrintDialog::setHandler(Handler handler)
{
    Handler previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

} // namespace Reports
