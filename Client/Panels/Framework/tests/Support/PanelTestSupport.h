#pragma once

#include "PanelBinding.h"

#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDir>
#include <QStringList>

// What the tests of the panel libraries share: binding a panel as the main window does and
// reading back what a task pane and a grid hold.
namespace PanelTestSupport {

// Binds the panel to the program folder: the edition, the business library, the language and
// picture files of the program folder and the application key.
inline void bindToProgramFolder(Panels::PanelBinding& panel, QObject* application,
                                const QString& appKey)
{
    const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    panel.setEdition(4);
    panel.setServer(application);
    panel.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
    panel.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
    panel.setAppKey(appKey);
}

// Binds the panel as the main window does: its instance name, then the program folder.
inline void bindAsTheMainWindowDoes(Panels::PanelBinding& panel, const char* name,
                                    QObject* application, const QString& appKey)
{
    panel.setObjectName(QLatin1String(name));
    bindToProgramFolder(panel, application, appKey);
}

// The keys of a task pane bar's items, in their order.
inline QStringList itemKeys(vbalExplorerBarCtl* pane, const char* bar)
{
    QStringList keys;
    ExplorerBar* found = pane->Bars()->Item(QLatin1String(bar));
    for (int i = 1; found && i <= found->Items()->Count(); ++i)
        keys << found->Items()->Item(i)->Key();
    return keys;
}

// The keys of a grid's columns, hidden ones marked.
inline QStringList columnKeys(vbalGrid* grid)
{
    QStringList keys;
    for (int column = 1; column <= grid->ColumnCount(); ++column)
        keys << grid->ColumnKey(column) + (grid->ColumnVisible(column) ? "" : "(hidden)");
    return keys;
}

} // namespace PanelTestSupport
