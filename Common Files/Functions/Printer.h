#pragma once

#include <QObject>
#include <QVariant>

namespace kvcmnfnc {

// The current printer's settings and the number of installed printers (through CUPS).
class Printer : public QObject
{
    Q_OBJECT

public:
    explicit Printer(QObject* parent = nullptr);

    // Shows the current printer's settings for the owner window: true when confirmed, false
    // when cancelled, empty when there is no current printer.
    Q_INVOKABLE QVariant DisplayPrinterProperties(const QVariant& hWnd);
    Q_INVOKABLE int NumPrinters();
};

} // namespace kvcmnfnc
