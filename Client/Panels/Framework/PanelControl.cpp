/*
 * Carries a panel through its life: CreatePanel builds the content once, Resize and resizeEvent
 * lay it out, and Dispose releases it. The steps that differ between panels are virtual hooks
 * called from here. Dialogs are raised through the Form signal with a parameter bag the panel
 * creates on first use, and the receiver answers through the pointers passed along.
 */
#include "PanelControl.h"

#include "CrashReport.h"
#include "LibraryContext.h"
#include "LifeGuard.h"
#include "Parameters.h"
#include "Swallowed.h"
#include "basPanels.h"

#include <QApplication>
#include <exception>

namespace Panels {

PanelControl::PanelControl(LibraryContext& library, QWidget* parent) : PanelBinding(library, parent)
{
    CrashReport::install();
}

PanelControl::~PanelControl()
{
    CrashReport::remove();
}

QString PanelControl::settingsKey() const
{
    return appKey() + QStringLiteral("\\Panels\\") + library().group() + QLatin1Char('\\') +
           objectName();
}

QObject* PanelControl::ActiveControl() const
{
    QWidget* focused = QApplication::focusWidget();
    // isAncestorOf does not count the widget itself, so focus on the bare panel also answers
    // nullptr.
    return focused && isAncestorOf(focused) ? focused : nullptr;
}

qint32 PanelControl::BarBackColor() const
{
    return library().schemeColors[0];
}

qint32 PanelControl::TitleForeColor() const
{
    return library().schemeColors[2];
}

QObject* PanelControl::Parent() const
{
    QWidget* holder = window();
    // A widget without a parent is its own window, which must not be reported as its holder.
    return holder != this ? holder : nullptr;
}

void PanelControl::CreatePanel()
{
    if (m_created)
        return;
    try {
        if (!library().ensureHelper())
            return; // without texts the panel cannot show itself
        createContent();
        // Set only after createContent returns, so a throw, or a missing helper above, leaves
        // CreatePanel free to be called again.
        m_created = true;
        m_disposed = false;
    } catch (const std::exception&) {
        m_created = false;
    }
}

void PanelControl::ButtonClick(CommandBarButton*) {}

bool PanelControl::raiseHelpWhenShown(qint32 topic, const QString& libraryName)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return false;
    // A receiver of Help may delete the panel too, so the guard is asked again afterwards and no
    // member is touched.
    emit Help(library().helpFile, topic, nullptr, libraryName);
    return guard.alive();
}

void PanelControl::Resize()
{
    if (QWidget* area = parentWidget())
        resize(area->size());
    // Called outright because Qt sends no resize event when the size stays the same.
    arrangeForSize();
}

void PanelControl::resizeEvent(QResizeEvent* event)
{
    PanelBinding::resizeEvent(event);
    arrangeForSize();
}

void PanelControl::Redraw()
{
    const std::array<qint32, 3> defaults = defaultScheme();
    basPanels::ApplyColorScheme(library(), defaults[0], defaults[1], defaults[2], this);
}

void PanelControl::Dispose()
{
    if (m_disposed)
        return;
    // Set before the content is released, so a nested call returns at once.
    m_disposed = true;
    Platform::guardCommand("save the panel's settings on release",
                           "a failed save of settings must not stop the release",
                           [&] { disposeContent(); });
    // The QPointer turns null with the delete, so a later OwnParameters makes a new bag.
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

bool PanelControl::raiseForm(const QString& formName, const QVariant& recordMode)
{
    // Held weakly because the bag may be deleted while the dialog is open; the result is then
    // false.
    QPointer<::Parameters> bag = OwnParameters();
    // This starting value is the answer when no receiver touches the flag.
    bool cancel = m_unansweredFormsCancel;
    QVariant mode = recordMode;
    emit Form(formName, bag, &cancel, &mode);
    return bag && !cancel;
}

} // namespace Panels
