#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Steps that journeys through File › Export take.
namespace ExportSteps {

// Ticks a kind of the wizard's kinds page: the tick box stands at the left end of the kind's
// row; the click has taken once the box shows another picture.
void tickKind(QWidget* wizard, const QString& kind);

// File › Export: the format row clicked, each kind's tick cell clicked (none when the wizard
// comes from a list and shows no kinds page), `options` on the page
// after the kinds when the kinds have one, then the folder picked and the name typed; the
// finish page's text is given back once the run ended. Pictures of the pages are named after
// the file.
QString exportThroughWizard(const QString& folder, const QString& format, const QStringList& kinds,
                            const QString& fileName,
                            const std::function<void(QWidget*)>& options = {});

} // namespace ExportSteps
