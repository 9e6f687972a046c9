#include "Application.h"

#include "Ticker.h"

// Placeholders until the reminders, the roll-forward and the pantry booking land.
namespace TW3Lib {

bool Application::CreateOccurrences()
{
    return false;
}

bool Application::UpdateCabinet()
{
    return false;
}

void Application::SetReminderTimer(bool Start)
{
    if (!m_reminders) {
        m_reminders = new Ticker(this);
        connect(m_reminders, &Ticker::ThatTime, this, &Application::onReminderTimer);
    }
    m_reminders->setInterval(Start ? 60000 : 0);
}

void Application::onReminderTimer() {}

} // namespace TW3Lib
