/*
 * Remembers whether the main window was enabled and, on destruction, closes the progress window,
 * clears the callback and enables the main window only if it was enabled before.
 */
#include "PrintRunGuard.h"

#include "frmMainMenu.h"

PrintRunGuard::PrintRunGuard(frmMainMenu& window)
    : m_window(&window), m_wasEnabled(window.isEnabled())
{
}

PrintRunGuard::~PrintRunGuard()
{
    // The QPointer reads as null once the main window is gone.
    if (!m_window)
        return;
    if (QObject* progress = m_window->Callback()) {
        if (auto* progressWindow = qobject_cast<QWidget*>(progress))
            progressWindow->close();
        m_window->setCallback(nullptr);
    }
    if (m_wasEnabled)
        m_window->setEnabled(true);
}
