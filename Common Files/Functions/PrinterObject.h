#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QPrinter;
class QPrinterInfo;

namespace kvcmnfnc {

// One installed printer with its settings, as a printer object of the platform offers it.
// Numbers follow the usual printer-setting codes: Orientation 1 portrait, 2 landscape;
// Duplex 1 simplex, 2 long edge, 3 short edge; ColorMode 1 monochrome, 2 colour; PaperSize
// and PaperBin the Windows paper and bin numbers; PrintQuality the resolution in dots per
// inch. Port is empty: the spooler does not tell it.
class PrinterObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DeviceName READ deviceName CONSTANT)
    Q_PROPERTY(QString DriverName READ driverName CONSTANT)
    Q_PROPERTY(QString Port READ port CONSTANT)
    Q_PROPERTY(int Copies READ copies WRITE setCopies)
    Q_PROPERTY(int Duplex READ duplex WRITE setDuplex)
    Q_PROPERTY(int Orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int PaperSize READ paperSize WRITE setPaperSize)
    Q_PROPERTY(int PrintQuality READ printQuality WRITE setPrintQuality)
    Q_PROPERTY(int ColorMode READ colorMode WRITE setColorMode)
    Q_PROPERTY(int PaperBin READ paperBin WRITE setPaperBin)

public:
    // The printer `info`, with the settings of `settings` applied.
    PrinterObject(const QPrinterInfo& info, const QPrinter& settings, QObject* parent = nullptr);
    ~PrinterObject() override;

    // The printer to print on, set up as this object says.
    QPrinter* printer() const { return m_printer.get(); }

    QString deviceName() const;
    QString driverName() const { return m_driverName; }
    QString port() const { return QString(); }
    int copies() const;
    void setCopies(int copies);
    int duplex() const;
    void setDuplex(int duplex);
    int orientation() const;
    void setOrientation(int orientation);
    int paperSize() const;
    void setPaperSize(int windowsId);
    int printQuality() const;
    void setPrintQuality(int dotsPerInch);
    int colorMode() const;
    void setColorMode(int mode);
    int paperBin() const;
    void setPaperBin(int bin);

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_driverName;
};

} // namespace kvcmnfnc
