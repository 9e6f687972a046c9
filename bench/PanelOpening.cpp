#include "PanelOpening.h"

#include "LibrarySession.h"

#include <Application.h>
#include <PanelControl.h>

#include <QDir>
#include <QString>

namespace Bench {

void openPanel(Panels::PanelControl& panel, const LibrarySession& session)
{
    const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    panel.setEdition(4);
    panel.setServer(&session.application());
    panel.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
    panel.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
    panel.setAppKey(QStringLiteral("Software\\Pantrio\\Pantrio\\4.0"));
    panel.resize(1000, 700);
    panel.CreatePanel();
    panel.show();
}

} // namespace Bench
