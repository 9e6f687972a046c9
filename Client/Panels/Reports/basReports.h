#pragma once

#include "PanelServices.h"

class QEvent;

namespace Panels {
class LibraryContext;
}

namespace basReports {

// The values every panel, dialog and Dialog object of the reports panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs without a host.
Panels::PanelServices Services();

// The text without its leading and trailing space characters; line breaks and tabs stay.
QString TrimSpaces(const QString& text);

// A press of Enter or Return.
bool IsEnterPress(const QEvent* event);

} // namespace basReports
