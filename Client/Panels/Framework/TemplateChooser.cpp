/*
 * Runs the open-file dialog and carries its answer into the field and into the folder string,
 * which serves as the starting folder when it is passed in again.
 */
#include "TemplateChooser.h"

#include "Dialogs.h"
#include "LifeGuard.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace Panels {

bool TemplateChooser::choose(QObject* owner, QLineEdit* field, QString& folder) const
{
    kvcmnfnc::Dialogs dialogs;
    dialogs.setInitialDir(folder);
    dialogs.setTitle(title);
    const QChar nul(0);
    dialogs.setFilter(description + nul + patterns + nul);
    // Both are taken before the dialog opens, because owner or field may be destroyed while it is
    // up.
    const Platform::LifeGuard guard(owner);
    const QPointer<QLineEdit> shown(field);
    const QString chosen = dialogs.ShowOpen(QVariant::fromValue(owner));
    if (!guard.alive() || !shown || chosen.isEmpty())
        return false;
    const QFileInfo file(chosen);
    if (!file.isFile()) {
        shown->clear();
        return true;
    }
    shown->setText(file.absoluteFilePath());
    folder = file.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return true;
}

} // namespace Panels
