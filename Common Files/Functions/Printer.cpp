/*
 * Reports on the system's printers, asking for the default printer and the list of names afresh in
 * each call.
 */
#include "Printer.h"

#include "Component.h"
#include "Variant.h"
#include "WindowHandles.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

PANTRIO_COMPONENT("kvcmnfnc.Printer", kvcmnfnc::Printer);

namespace kvcmnfnc {

Printer::Printer(QObject* parent) : QObject(parent) {}

QVariant Printer::DisplayPrinterProperties(const QVariant& hWnd)
{
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    // No default printer, or one that cannot be used, gives an empty value, which callers can tell
    // apart from the false of a cancelled dialog.
    if (current.isNull())
        return Vb::empty();
    QPrinter printer(current);
    if (!printer.isValid())
        return Vb::empty();
    // The platform offers the printer's page settings as its properties dialog.
    QPageSetupDialog dialog(&printer, windowOf(hWnd));
    return dialog.exec() == QDialog::Accepted;
}

int Printer::NumPrinters()
{
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

} // namespace kvcmnfnc
