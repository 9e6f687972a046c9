#pragma once

#include <QPointer>

class QObject;
namespace Panels {
class PanelControl;
}

namespace basReports {

// Asks for the name and description under which the report is kept among the favourites (the
// panel's "FormAddToFavorites") and stores the report as a favourite under them. True when it
// was stored; a refused save leaves the report as it was.
bool AddReportToFavorites(Panels::PanelControl& panel, const QPointer<QObject>& report);

} // namespace basReports
