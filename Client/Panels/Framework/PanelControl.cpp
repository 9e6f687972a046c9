#include "PanelControl.h"

#include "Application.h"
#include "CrashReport.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "basPanels.h"

#include <QApplication>
#include <QScreen>
#include <exception>

namespace Panels {

namespace {

// Logical units per inch of each coordinate unit; pixels follow the screen.
double unitsPerInch(int unit, double dotsPerInch)
{
    switch (unit) {
    case PanelControl::vbTwips:
        return 1440.0;
    case PanelControl::vbPoints:
        return 72.0;
    case PanelControl::vbPixels:
        return dotsPerInch;
    case PanelControl::vbInches:
        return 1.0;
    case PanelControl::vbMillimeters:
        return 25.4;
    case PanelControl::vbCentimeters:
        return 2.54;
    case PanelControl::vbHimetric:
        return 2540.0;
    default:
        return 0.0;
    }
}

double convert(double value, int from, int to, double dotsPerInch)
{
    const double fromUnits = unitsPerInch(from, dotsPerInch);
    const double toUnits = unitsPerInch(to, dotsPerInch);
    if (fromUnits <= 0.0 || toUnits <= 0.0)
        return value;
    return value / fromUnits * toUnits;
}

} // namespace

PanelControl::PanelControl(LibraryContext& library, QWidget* parent)
    : QWidget(parent), m_library(library)
{
    CrashReport::install();
}

PanelControl::~PanelControl()
{
    CrashReport::remove();
}

int PanelControl::edition() const
{
    return m_library.edition;
}

void PanelControl::setEdition(int edition)
{
    m_library.edition = edition;
}

QString PanelControl::languageFile() const
{
    return m_library.languageFile;
}

void PanelControl::setLanguageFile(const QString& file)
{
    m_library.languageFile = file;
}

QString PanelControl::resourceFile() const
{
    return m_library.resourceFile;
}

void PanelControl::setResourceFile(const QString& file)
{
    m_library.resourceFile = file;
}

QObject* PanelControl::server() const
{
    return m_library.application();
}

void PanelControl::setServer(QObject* application)
{
    m_library.setApplication(application);
}

void PanelControl::setAppKey(const QString& key)
{
    m_appKey = key;
    m_library.appKey = key;
}

QString PanelControl::settingsKey() const
{
    return m_appKey + QStringLiteral("\\Panels\\") + m_library.group() + QLatin1Char('\\') +
           objectName();
}

QObject* PanelControl::ActiveControl() const
{
    QWidget* focused = QApplication::focusWidget();
    return focused && isAncestorOf(focused) ? focused : nullptr;
}

qint64 PanelControl::hWnd()
{
    return static_cast<qint64>(winId());
}

double PanelControl::ScaleX(double width, int fromScale, int toScale) const
{
    return convert(width, fromScale, toScale, logicalDpiX());
}

double PanelControl::ScaleY(double height, int fromScale, int toScale) const
{
    return convert(height, fromScale, toScale, logicalDpiY());
}

qint32 PanelControl::BarBackColor() const
{
    return m_library.schemeColors[0];
}

qint32 PanelControl::TitleForeColor() const
{
    return m_library.schemeColors[2];
}

QObject* PanelControl::Parent() const
{
    QWidget* holder = window();
    return holder != this ? holder : nullptr;
}

void PanelControl::CreatePanel()
{
    if (m_created)
        return;
    try {
        if (!m_library.ensureHelper())
            return; // without texts the panel cannot show itself
        createContent();
        m_created = true;
        m_disposed = false;
    } catch (const std::exception&) {
        m_created = false;
    }
}

void PanelControl::ButtonClick(CommandBarButton*) {}

void PanelControl::Resize()
{
    if (QWidget* area = parentWidget())
        resize(area->size());
}

void PanelControl::Redraw()
{
    const std::array<qint32, 3> defaults = defaultScheme();
    basPanels::ApplyColorScheme(m_library, defaults[0], defaults[1], defaults[2], this);
}

void PanelControl::Dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    try {
        disposeContent();
    } catch (const std::exception&) {
        // a failed save of settings must not stop the release
    }
    delete m_parameters.data();
}

::Parameters* PanelControl::OwnParameters()
{
    if (!m_parameters)
        m_parameters = new ::Parameters(this);
    return m_parameters;
}

std::array<qint32, 3> PanelControl::defaultScheme() const
{
    return {basPanels::DefaultSchemeTitle, basPanels::DefaultSchemeTasks,
            basPanels::DefaultSchemeLink};
}

} // namespace Panels
