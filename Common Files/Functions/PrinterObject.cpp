/*
 * Wraps a QPrinter and translates between its enums and the numeric printer-setting codes. The
 * settings live in the QPrinter itself, so a setter's effect shows at once in the printer handed
 * out for printing. The setters ignore numbers they do not know and keep the current setting.
 */
#include "PrinterObject.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace kvcmnfnc {

namespace {

// Paper sources in the order of their bin numbers 1 to 11; then the cassette (14) and the
// form source (15).
constexpr QPrinter::PaperSource kBins[] = {
    QPrinter::OnlyOne,     QPrinter::Lower,          QPrinter::Middle,        QPrinter::Manual,
    QPrinter::Envelope,    QPrinter::EnvelopeManual, QPrinter::Auto,          QPrinter::Tractor,
    QPrinter::SmallFormat, QPrinter::LargeFormat,    QPrinter::LargeCapacity,
};
// Bins 12 and 13 have no paper source here, which is why these two stand outside the table.
constexpr int kCassetteBin = 14;
constexpr int kFormSourceBin = 15;

} // namespace

// The new QPrinter is tied to the printer in info; from settings it takes only the values copied
// below, not the device. The page layout carries paper size, orientation and margins together.
PrinterObject::PrinterObject(const QPrinterInfo& info, const QPrinter& settings, QObject* parent)
    : QObject(parent), m_printer(std::make_unique<QPrinter>(info)),
      m_driverName(info.makeAndModel())
{
    setCopies(settings.copyCount());
    m_printer->setDuplex(settings.duplex());
    m_printer->setPageLayout(settings.pageLayout());
    m_printer->setResolution(settings.resolution());
    m_printer->setColorMode(settings.colorMode());
    m_printer->setPaperSource(settings.paperSource());
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
PrinterObject::~PrinterObject() = default;

QString PrinterObject::deviceName() const
{
    return m_printer->printerName();
}

int PrinterObject::copies() const
{
    return m_printer->copyCount();
}

void PrinterObject::setCopies(int copies)
{
    // Zero or a negative count leaves the current number of copies.
    if (copies > 0)
        m_printer->setCopyCount(copies);
}

int PrinterObject::duplex() const
{
    switch (m_printer->duplex()) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    // Automatic duplex has no code of its own and reads as 1, like simplex.
    default:
        return 1;
    }
}

void PrinterObject::setDuplex(int duplex)
{
    if (duplex == 1)
        m_printer->setDuplex(QPrinter::DuplexNone);
    else if (duplex == 2)
        m_printer->setDuplex(QPrinter::DuplexLongSide);
    else if (duplex == 3)
        m_printer->setDuplex(QPrinter::DuplexShortSide);
}

int PrinterObject::orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void PrinterObject::setOrientation(int orientation)
{
    if (orientation == 1 || orientation == 2)
        m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
}

int PrinterObject::paperSize() const
{
    return m_printer->pageLayout().pageSize().windowsId();
}

void PrinterObject::setPaperSize(int windowsId)
{
    // An unknown number maps to Custom, which is turned away so that the current paper stays. For
    // example, 9 selects A4.
    const QPageSize size(QPageSize::id(windowsId));
    if (size.isValid() && size.id() != QPageSize::Custom)
        m_printer->setPageSize(size);
}

int PrinterObject::printQuality() const
{
    return m_printer->resolution();
}

void PrinterObject::setPrintQuality(int dotsPerInch)
{
    if (dotsPerInch > 0)
        m_printer->setResolution(dotsPerInch);
}

int PrinterObject::colorMode() const
{
    return m_printer->colorMode() == QPrinter::Color ? 2 : 1;
}

void PrinterObject::setColorMode(int mode)
{
    if (mode == 1 || mode == 2)
        m_printer->setColorMode(mode == 2 ? QPrinter::Color : QPrinter::GrayScale);
}

int PrinterObject::paperBin() const
{
    // The two sources outside the table are tested first; the others give their table position
    // plus one, so Auto at index 6 reads as bin 7.
    const QPrinter::PaperSource source = m_printer->paperSource();
    if (source == QPrinter::Cassette)
        return kCassetteBin;
    if (source == QPrinter::FormSource)
        return kFormSourceBin;
    for (int i = 0; i < static_cast<int>(std::size(kBins)); ++i) {
        if (kBins[i] == source)
            return i + 1;
    }
    // A source without a number reads as 0, which setPaperBin() ignores, so writing the value back
    // changes nothing.
    return 0;
}

void PrinterObject::setPaperBin(int bin)
{
    // The reverse of the lookup in paperBin(): bin 7 takes index 6, Auto. The range check also
    // guards the array access.
    if (bin >= 1 && bin <= static_cast<int>(std::size(kBins)))
        m_printer->setPaperSource(kBins[bin - 1]);
    else if (bin == kCassetteBin)
        m_printer->setPaperSource(QPrinter::Cassette);
    else if (bin == kFormSourceBin)
        m_printer->setPaperSource(QPrinter::FormSource);
}

} // namespace kvcmnfnc
