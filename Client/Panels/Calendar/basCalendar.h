#pragma once

#include "PanelServices.h"

class QWidget;
namespace Panels {
class LibraryContext;
}

namespace basCalendar {

// The values every panel, dialog and Dialog object of the calendar panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs without a host.
Panels::PanelServices Services();

// The window of the library the panel's commands act on: the entries dialog or the reminder
// window while active. A nested dialog leaves it alone, so the outer window keeps its entry.
QWidget* CurrentForm();
void setCurrentForm(QWidget* window);
// Forgets the window when it is the current one.
void releaseCurrentForm(QWidget* window);

} // namespace basCalendar
