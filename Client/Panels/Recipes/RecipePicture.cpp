/*
 * Carries out the picture commands of a recipe: choose, scan, drop, save, remove and open. The
 * link shows the menu, and the chosen key comes back to `run`, which picks the method. The state
 * lives in the scroll box: the picture, its file path in `Tag`, the name used for saving in
 * `Info`, and `ItemData`, which must be 0 for `open` to use the path. Methods that replace or
 * clear the picture also set the hint and call `markChanged`. Dialogs and scans can outlive the
 * panel, so a `LifeGuard` is asked before the controls are used again.
 */
#include "RecipePicture.h"

#include "PanelControl.h"
#include "RecipeDetailsSettings.h"
#include "RecipeDetailsSteps.h"
#include "ShellOpen.h"
#include "Twain.h"
#include "basMenu.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Dialogs.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <MessageSink.h>
#include <ScrollBox.h>
#include <Swallowed.h>
#include <vbalCommandBar.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPixmap>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>

using RecipeDetailsSteps::ignoringErrors;

namespace {

constexpr qint32 kSavePictureTitle = 7026;
constexpr qint32 kOpenPictureTitle = 7027;
constexpr qint32 kScanFailed = 7002;
constexpr qint32 kReplaceFileQuestion = 4359;
constexpr qint32 kViewerRefused = 46660;

// Only pictures are handed to the desktop: a path from data could name a program.
bool isOwnPictureFile(const QString& path)
{
    // A missing file or a folder fails `isFile`, so the type lookup is not made for it.
    const QFileInfo file(path);
    return file.isFile() &&
           QMimeDatabase().mimeTypeForFile(file).name().startsWith(QLatin1String("image/"));
}

QImage imageOf(const ScrollBox& box)
{
    // The box may hold its picture as a `QImage` or a `QPixmap`. An empty box gives a null image,
    // which the callers test for.
    const QImage picture = box.Picture().value<QImage>();
    return picture.isNull() ? box.Picture().value<QPixmap>().toImage() : picture;
}

// The private folder of the program's temporary files, made on first use.
QString privateTemporaryFolder()
{
    // One folder serves the whole program run and is deleted with its contents when the static is
    // destroyed at exit. An empty path tells the caller that it could not be created.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/pantrio-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

} // namespace

RecipePicture::RecipePicture(Owner owner, const Controls& controls)
    : m_owner(std::move(owner)), m_controls(controls)
{
    connectControls();
}

// Destroying `m_copies` deletes the folder with the copies that `open` wrote, so they last as long
// as this object.
RecipePicture::~RecipePicture() = default;

void RecipePicture::connectControls()
{
    ScrollBox* box = m_controls.box;
    // The link is the only way to the picture's commands: the keyboard reaches it too.
    m_controls.link->setFocusPolicy(Qt::TabFocus);
    m_controls.link->installEventFilter(this);
    connect(m_controls.link, &kvcmctl1::Hyperlink::Click, this, &RecipePicture::showMenu);
    connect(box, &ScrollBox::DblClick, this, &RecipePicture::open);
    connect(box, &ScrollBox::Change, this, [this] { m_owner.markChanged(); });
    connect(box, &ScrollBox::OLEDragDrop, this,
            [this](const QMimeData* data, qint32*, qint16*, qint16*, float*, float*) {
                takeDropped(data);
            });
    // The hint is shown exactly while the box has no picture, and a click brings the two back in
    // line.
    connect(box, &ScrollBox::Click, this,
            [this, box] { m_controls.hint->setVisible(!box->showsPicture()); });
}

// Enter or Space on the focused link opens its menu; the focused link is underlined.
bool RecipePicture::eventFilter(QObject* watched, QEvent* event)
{
    kvcmctl1::Hyperlink* link = m_controls.link;
    if (watched != link)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            showMenu();
            // The key is consumed here, so the link does not handle it as well.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // The link's own setting is remembered on entry, because `FocusOut` has to restore it
        // rather than a fixed value.
        m_unfocusedUnderline = link->ShowUnderline();
        link->setShowUnderline(kvcmctl1::Hyperlink::ShowAlways);
        break;
    case QEvent::FocusOut:
        link->setShowUnderline(m_unfocusedUnderline);
        break;
    default:
        break;
    }
    // Focus events and other keys pass on, so the link still handles them itself.
    return QObject::eventFilter(watched, event);
}

// Builds the menu key that `run` takes apart again: for a menu named "picture", the command "Save"
// becomes "picture_Save".
QString RecipePicture::key(const char* command) const
{
    return m_owner.menu + QLatin1Char('_') + QLatin1String(command);
}

// Returns false for a key of another menu or an unknown command. True means that a command was
// started, not that it succeeded: a cancelled dialog also gives true.
bool RecipePicture::run(const QString& key)
{
    using Command = std::function<void(RecipePicture&)>;
    // The table is built once and shared, so the commands take the object as an argument instead
    // of capturing `this`.
    static const QHash<QString, Command> commands{
        {QStringLiteral("Open"), &RecipePicture::choose},
        {QStringLiteral("Scan"), &RecipePicture::scan},
        {QStringLiteral("Original"), &RecipePicture::open},
        {QStringLiteral("Remove"), &RecipePicture::remove},
        {QStringLiteral("Save"), [](RecipePicture& picture) { picture.save(false); }},
        {QStringLiteral("SaveAs"), [](RecipePicture& picture) { picture.save(true); }}};
    const QString prefix = m_owner.menu + QLatin1Char('_');
    if (!key.startsWith(prefix))
        return false;
    const auto command = commands.constFind(key.mid(prefix.size()));
    if (command == commands.constEnd())
        return false;
    command.value()(*this);
    return true;
}

void RecipePicture::showMenu()
{
    Panels::PanelControl& panel = *m_owner.panel;
    vbalCommandBar* menu = panel.services().hostMenu();
    if (!menu)
        return;
    const bool shown = m_controls.box->showsPicture();
    // These commands need a picture. Each button is looked up under its own error guard, so one
    // missing from the menu does not stop the rest.
    for (const char* command : {"Original", "Save", "SaveAs", "Fit", "Remove"})
        ignoringErrors([&] {
            if (CommandBarButton* button = menu->Buttons()->Item(key(command)))
                button->setEnabled(shown);
        });
    // Without a scanner the command hides.
    const bool scanner = Twain::IsAvailable() != 0;
    ignoringErrors([&] {
        if (CommandBarButton* scan = menu->Buttons()->Item(key("Scan"))) {
            scan->setEnabled(scanner);
            scan->setVisible(scanner);
        }
    });
    const kvcmctl1::Hyperlink* link = m_controls.link;
    ignoringErrors([&] {
        // The menu opens at the lower left corner of the link, in panel coordinates: a pane at y
        // 100 with a link at y 20 and a height of 15 gives 135.
        Panels::basMenu::ShowPopupAt(&panel, menu, m_controls.pane->x() + link->x(),
                                     m_controls.pane->y() + link->y() + link->height(),
                                     m_owner.menu);
    });
}

void RecipePicture::choose()
{
    Platform::guardCommand("choosePicture", "the command ends where it failed", [&] {
        Panels::PanelControl& panel = *m_owner.panel;
        kvcmnfnc::Dialogs dialogs;
        dialogs.setInitialDir(RecipeDetailsSettings::userPicturesFolder());
        dialogs.setTitle(panel.services().text(kOpenPictureTitle));
        const QChar nul(0);
        // The filter is a list of pairs, a description and its patterns, with a null character
        // after each part.
        dialogs.setFilter(QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)") + nul +
                          QStringLiteral("*.png;*.jpg;*.jpeg;*.bmp;*.gif") + nul);
        const Platform::LifeGuard guard(&panel);
        const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(&panel));
        // The guard comes first, since the panel may have closed while the dialog was open. An
        // empty name means cancelled and changes nothing.
        if (!guard.alive() || chosen.isEmpty())
            return;
        const QImage picture(chosen);
        // A file that cannot be decoded empties the box, just as the Remove command does.
        if (picture.isNull()) {
            remove();
            return;
        }
        ScrollBox* box = m_controls.box;
        box->setPicture(QVariant::fromValue(picture));
        // The full path in `Tag` lets `open` show the original file, and `Info` gives `save` its
        // file name.
        box->setTag(chosen);
        box->setInfo(chosen);
        box->setItemData(0);
        m_controls.hint->hide();
        m_owner.markChanged();
    });
}

// The page goes through a private temporary file that is removed at once.
void RecipePicture::scan()
{
    Platform::guardCommand("scanPicture", "the picture stays as it was", [&] {
        Panels::PanelControl& panel = *m_owner.panel;
        const Platform::LifeGuard guard(&panel);
        const QString folder = privateTemporaryFolder();
        bool scanned = false;
        // The conditions run in order: no source is asked for without a folder, and the guard is
        // read after the source dialog has closed.
        if (!folder.isEmpty() && Twain::SelectImageSource(&panel) && guard.alive()) {
            const QString file = QDir(folder).filePath(QStringLiteral("scan.bmp"));
            scanned = Twain::AcquireToFilename(&panel, file) == 0;
            // The page is loaded into memory before its file is deleted on the next line. The
            // deletion comes ahead of the guard check, so the file goes even if the panel has
            // closed.
            const QImage page = scanned ? QImage(file) : QImage();
            QFile::remove(file);
            if (!guard.alive())
                return;
            // Success also requires that the page could be decoded, not just that the scanner
            // reported 0.
            scanned = !page.isNull();
            if (scanned) {
                m_controls.box->setPicture(QVariant::fromValue(page));
                m_controls.hint->hide();
                m_owner.markChanged();
            }
        }
        // One message covers a missing folder, no selected source, a failed transfer and an
        // unreadable page.
        if (!scanned && guard.alive())
            panel.services().tell(kScanFailed, Platform::MessageRequest::Icon::Warning);
    });
}

void RecipePicture::takeDropped(const QMimeData* data)
{
    if (!data || !data->hasImage())
        return;
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    if (picture.isNull())
        return;
    ScrollBox* box = m_controls.box;
    // Dropped pixels have no file. Clearing the path makes `open` write a copy instead of showing
    // the file of the previous picture.
    box->setTag(QString());
    box->setItemData(0);
    box->setPicture(QVariant::fromValue(picture));
    m_controls.hint->hide();
    m_owner.markChanged();
}

bool RecipePicture::mayWrite(const QString& target) const
{
    // A new file, or the one the picture came from, is written without a question. Absolute paths
    // are compared, so a relative and a full spelling of the same file match.
    const QFileInfo file(target);
    if (!file.exists() ||
        file.absoluteFilePath() == QFileInfo(m_controls.box->Tag()).absoluteFilePath())
        return true;
    return m_owner.panel->services().ask(kReplaceFileQuestion,
                                         Panels::PanelServices::Buttons::YesNo) ==
           Platform::MessageAnswer::Yes;
}

// A name from the recipe's data never chooses the folder. The file is written whole or not at
// all.
void RecipePicture::save(bool ask)
{
    Platform::guardCommand("savePicture", "the command ends where it failed", [&] {
        Panels::PanelControl& panel = *m_owner.panel;
        const Platform::LifeGuard guard(&panel);
        ScrollBox* box = m_controls.box;
        const QString info = box->Info();
        // Only the last part of `Info` is used: "/data/soup.jpg" becomes "soup.jpg" in the user's
        // pictures folder, and then "soup.jpg.bmp". Without `Info` the target stays empty, and a
        // plain save ends without writing.
        QString target = info.isEmpty() ? QString()
                                        : QDir(RecipeDetailsSettings::userPicturesFolder())
                                              .filePath(QFileInfo(info).fileName());
        if (!target.isEmpty() && !target.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            target += QLatin1String(".bmp");
        if (ask) {
            kvcmnfnc::Dialogs dialogs;
            dialogs.setTitle(panel.services().text(kSavePictureTitle));
            dialogs.setInitialDir(RecipeDetailsSettings::userPicturesFolder());
            dialogs.setFileName(target);
            const QChar nul(0);
            dialogs.setFilter(QStringLiteral("Bitmaps (*.bmp)") + nul + QStringLiteral("*.bmp") +
                              nul + QStringLiteral("All files (*.*)") + nul + QStringLiteral("*") +
                              nul);
            target = dialogs.ShowSave(QVariant::fromValue<QObject*>(&panel));
            if (!guard.alive() || target.isEmpty())
                return;
            // The ending is checked again because the user can type another one, while the content
            // is written as BMP whatever the name.
            if (!target.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
                target += QLatin1String(".bmp");
        }
        const QImage picture = imageOf(*box);
        // `mayWrite` comes after the cheaper tests, so no question appears when there is nothing
        // to save. The guard follows it, because the panel may close while the question is open.
        if (picture.isNull() || target.isEmpty() || !mayWrite(target) || !guard.alive())
            return;
        const QFileInfo file(target);
        // Data goes to a temporary file that replaces the target on `commit`; a failure before
        // that leaves an existing file unchanged.
        QSaveFile written(file.absoluteFilePath());
        if (!written.open(QIODevice::WriteOnly) || !picture.save(&written, "BMP") ||
            !written.commit())
            return;
        m_owner.keepFolder(file.absolutePath());
        // After Save As the box refers to the new file, so the next plain save takes its name from
        // there. A plain save leaves `Tag` and `Info` alone.
        if (ask) {
            box->setTag(file.absoluteFilePath());
            box->setInfo(file.absoluteFilePath());
        }
    });
}

// Path and name go together with the picture; a path left behind would still count as the
// picture's own file in `mayWrite`.
void RecipePicture::remove()
{
    ScrollBox* box = m_controls.box;
    box->setPicture(QVariant());
    box->setTag(QString());
    box->setInfo(QString());
    box->setItemData(0);
    m_controls.hint->show();
    m_owner.markChanged();
}

// A picture file of its own opens in the desktop's viewer; any other picture (from a library,
// dropped or scanned) is written to a private temporary file first.
void RecipePicture::open()
{
    Platform::guardCommand("openPicture", "the command ends where it failed", [&] {
        const ScrollBox& box = *m_controls.box;
        if (!box.showsPicture())
            return;
        const QString own = box.Tag();
        // The file is opened directly only if the box has a path, `ItemData` is 0 and the file is
        // a picture. Otherwise the picture in memory is used, for instance when the file has been
        // deleted.
        if (!own.isEmpty() && box.ItemData() == 0 && isOwnPictureFile(own)) {
            // Its content decides, not its name: a program named like a picture stays shut.
            if (kvcmnfnc::ShellOpen::open(own) == kvcmnfnc::ShellOpen::AccessDenied) {
                const Panels::PanelServices services = m_owner.panel->services();
                services.tellText(services.text(kViewerRefused).replace(QStringLiteral("%1"), own),
                                  Platform::MessageRequest::Icon::Warning);
            }
            // A refused file ends the command too; no copy is written in its place.
            return;
        }
        const QImage picture = imageOf(box);
        // The folder is made at the first copy and kept for later ones, since a viewer may still
        // be reading from it.
        if (!m_copies)
            m_copies = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                       QStringLiteral("/pantrio-XXXXXX"));
        if (picture.isNull() || !m_copies->isValid())
            return;
        // The rising count gives each copy a new name, so one still open in a viewer is not
        // overwritten: after picture-4.png comes picture-5.png.
        const QString file =
            m_copies->filePath(QStringLiteral("picture-%1.png").arg(++m_copyCount));
        if (picture.save(file, "PNG"))
            kvcmnfnc::ShellOpen::open(file);
    });
}
