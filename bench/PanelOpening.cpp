#include "PanelOpening.h"

#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"

#include <Application.h>
#include <ListPanel.h>
#include <PanelControl.h>

#include <QDir>
#include <QLayout>
#include <QString>
#include <string>

namespace Bench {

void preparePanelProcess()
{
    Platform::pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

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
    // Shown as a widget (a panel class may have a `show` of its own): a hidden panel draws
    // nothing, and its figures would leave the painting out.
    panel.show();
    if (!panel.isVisible())
        fail(std::string("the panel ") + panel.metaObject()->className() + " is not shown");
}

void openListPanel(Panels::ListPanel& panel, const LibrarySession& session)
{
    openPanel(panel, session);
    panel.Resize();
    if (QLayout* area = panel.listArea()->layout())
        area->activate();
}

} // namespace Bench
