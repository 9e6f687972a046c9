/*
 * Polls for an active save dialog every 10 ms from the event loop, so it also works inside a
 * dialog's own exec(). Each one found is recorded as an offer, then accepted with the path the
 * callback gives or rejected.
 */
#include "SaveDialogAnswerer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace TestSupport {

void acceptFileDialog(QFileDialog* dialog, const QString& path)
{
    dialog->setDirectory(QFileInfo(path).absolutePath());
    dialog->selectFile(QFileInfo(path).fileName());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(path).absoluteFilePath());
    // QFileDialog declares done() protected while QDialog has it public, hence the cast.
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
}

SaveDialogAnswerer::SaveDialogAnswerer(PathFor pathFor)
    : m_pathFor(std::make_shared<PathFor>(std::move(pathFor))),
      m_offers(std::make_shared<QList<Offer>>()), m_timer(new QTimer)
{
    // The callback is held through a shared pointer, so setPathFor() takes effect at the next
    // tick.
    QObject::connect(m_timer, &QTimer::timeout, [pathFor = m_pathFor, offers = m_offers] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->acceptMode() != QFileDialog::AcceptSave)
            return;
        const QStringList selected = dialog->selectedFiles();
        const Offer offer{dialog->windowTitle(), dialog->directory().absolutePath(),
                          selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName()};
        // Recorded before the callback runs, so cancelled dialogs are listed too.
        offers->append(offer);
        const QString path = (*pathFor)(offer);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        acceptFileDialog(dialog, path);
    });
    m_timer->start(10);
}

SaveDialogAnswerer::~SaveDialogAnswerer()
{
    delete m_timer;
}

} // namespace TestSupport
