#include "ReportFavorite.h"

#include "PanelControl.h"
#include "Parameters.h"

#include <Report.h>
#include <Swallowed.h>

namespace basReports {

namespace {

const QString kFavoriteNameEntry = QStringLiteral("Name");
const QString kFavoriteDescriptionEntry = QStringLiteral("Description");

// Puts the answer on the report and saves it; the report's own values come back on a refusal.
bool storeFavorite(TW3Lib::Report& report, const ::Parameters& answer)
{
    const QString name = report.Name();
    const QString description = report.Description();
    const bool favorite = report.IsFavorite();
    report.setName(answer.valueOr(kFavoriteNameEntry).toString());
    report.setDescription(answer.valueOr(kFavoriteDescriptionEntry).toString());
    report.setIsFavorite(true);
    if (report.Save() == 0)
        return true;
    report.setName(name);
    report.setDescription(description);
    report.setIsFavorite(favorite);
    return false;
}

} // namespace

bool AddReportToFavorites(Panels::PanelControl& panel, const QPointer<QObject>& report)
{
    bool stored = false;
    Platform::guardCommand("keep a report among the favourites", "the report stays as it was", [&] {
        auto* shown = qobject_cast<TW3Lib::Report*>(report.data());
        ::Parameters* bag = panel.OwnParameters();
        if (!shown || !bag)
            return;
        bag->Clear();
        bag->Add(kFavoriteNameEntry, shown->Name());
        bag->Add(kFavoriteDescriptionEntry, shown->Description());
        // The dialog serves the event loop: the report may be gone when it closes.
        const QPointer<Panels::PanelControl> alive(&panel);
        if (!panel.raiseForm(QStringLiteral("FormAddToFavorites")) || !alive || !report)
            return;
        stored = storeFavorite(*shown, *panel.OwnParameters());
    });
    return stored;
}

} // namespace basReports
