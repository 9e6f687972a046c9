/*
 * Gives a widget access to the settings its library shares and converts lengths between coordinate
 * units. The setters write straight into the LibraryContext, so a value set through one widget is
 * what the others on that library read next. The settings key is the exception, as each widget
 * also keeps its own copy. ScaleX and ScaleY differ only in the screen resolution they pass to
 * convertScale.
 */
#include "PanelBinding.h"

#include "Application.h"
#include "LibraryContext.h"

namespace Panels {

namespace {

// Logical units per inch of each coordinate unit; pixels follow the screen.
double unitsPerInch(int unit, double dotsPerInch)
{
    switch (unit) {
    case PanelBinding::vbTwips:
        return 1440.0;
    case PanelBinding::vbPoints:
        return 72.0;
    case PanelBinding::vbPixels:
        return dotsPerInch;
    case PanelBinding::vbInches:
        return 1.0;
    case PanelBinding::vbMillimeters:
        return 25.4;
    case PanelBinding::vbCentimeters:
        return 2.54;
    case PanelBinding::vbHimetric:
        return 2540.0;
    default:
        // Zero marks a unit not listed above; convertScale tests for it before dividing.
        return 0.0;
    }
}

} // namespace

PanelBinding::PanelBinding(LibraryContext& library, QWidget* parent)
    : QWidget(parent), m_library(library)
{
}

int PanelBinding::edition() const
{
    return m_library.edition;
}

void PanelBinding::setEdition(int edition)
{
    m_library.edition = edition;
}

QString PanelBinding::languageFile() const
{
    return m_library.languageFile;
}

void PanelBinding::setLanguageFile(const QString& file)
{
    m_library.languageFile = file;
}

QString PanelBinding::resourceFile() const
{
    return m_library.resourceFile;
}

void PanelBinding::setResourceFile(const QString& file)
{
    m_library.resourceFile = file;
}

QObject* PanelBinding::server() const
{
    return m_library.application();
}

void PanelBinding::setServer(QObject* application)
{
    m_library.setApplication(application);
}

void PanelBinding::setAppKey(const QString& key)
{
    // Both copies are stored before the hook runs, so an override reads the new key from either.
    // appKey() answers the widget's own copy, which a later change through another widget leaves
    // alone.
    m_appKey = key;
    m_library.appKey = key;
    appKeyChanged();
}

qint64 PanelBinding::hWnd() const
{
    // Asking for winId makes Qt create the native window if there is none yet.
    return static_cast<qint64>(winId());
}

double PanelBinding::ScaleX(double width, int fromScale, int toScale) const
{
    return convertScale(width, fromScale, toScale, logicalDpiX());
}

double PanelBinding::ScaleY(double height, int fromScale, int toScale) const
{
    return convertScale(height, fromScale, toScale, logicalDpiY());
}

double PanelBinding::convertScale(double value, int fromScale, int toScale, double dotsPerInch)
{
    const double fromUnits = unitsPerInch(fromScale, dotsPerInch);
    const double toUnits = unitsPerInch(toScale, dotsPerInch);
    if (fromUnits <= 0.0 || toUnits <= 0.0)
        return value;
    // Goes by way of inches: 720 twips at 96 dots per inch are 720 / 1440 * 96 = 48 pixels.
    return value / fromUnits * toUnits;
}

} // namespace Panels
