#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QTimer;

namespace TestSupport {

// Chooses a file in a file dialog as a user does: the file's folder, its name typed into the
// name box, and the dialog closed as accepted. Qt's own check of the name runs on the dialog's
// folder model, which reads the folder in a thread and may not know the file yet, and
// selectFile leaves the name box alone while it has the focus; the program reads the chosen
// path either way.
void acceptFileDialog(QFileDialog* dialog, const QString& path);

// While it lives, answers every save dialog (QFileDialog) that shows as a person who accepts
// or changes the name offered: `pathFor` gets the offered name and gives the path to save to,
// or an empty text to cancel. It keeps what each dialog offered.
class SaveDialogAnswerer
{
public:
    struct Offer
    {
        QString title;
        QString folder;
        QString name;
    };
    using PathFor = std::function<QString(const Offer& offer)>;

    explicit SaveDialogAnswerer(PathFor pathFor);
    ~SaveDialogAnswerer();
    SaveDialogAnswerer(const SaveDialogAnswerer&) = delete;
    SaveDialogAnswerer& operator=(const SaveDialogAnswerer&) = delete;

    void setPathFor(PathFor pathFor) { *m_pathFor = std::move(pathFor); }
    const QList<Offer>& offers() const { return *m_offers; }

private:
    std::shared_ptr<PathFor> m_pathFor;
    std::shared_ptr<QList<Offer>> m_offers;
    QTimer* m_timer;
};

} // namespace TestSupport
