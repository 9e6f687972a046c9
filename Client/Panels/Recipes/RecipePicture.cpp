#include "RecipePicture.h"

#include "PanelControl.h"
#include "RecipeDetailsSettings.h"
#include "RecipeDetailsSteps.h"
#include "RecipeEditing.h"
#include "ShellOpen.h"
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
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>

using RecipeDetailsSteps::ignoringErrors;

namespace {

constexpr qint32 kSavePictureTitle = 7026;
constexpr qint32 kViewerRefused = 46660;

// Only pictures are handed to the desktop: a path from data could name a program.
bool isOwnPictureFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() &&
           QMimeDatabase().mimeTypeForFile(file).name().startsWith(QLatin1String("image/"));
}

QImage imageOf(const ScrollBox& box)
{
    const QImage picture = box.Picture().value<QImage>();
    return picture.isNull() ? box.Picture().value<QPixmap>().toImage() : picture;
}

} // namespace

RecipePicture::RecipePicture(RecipeEditing& editing, const Controls& controls)
    : m_editing(editing), m_controls(controls)
{
    connectControls();
}

RecipePicture::~RecipePicture() = default;

void RecipePicture::connectControls()
{
    ScrollBox* box = m_controls.box;
    connect(m_controls.link, &kvcmctl1::Hyperlink::Click, this, &RecipePicture::showMenu);
    connect(box, &ScrollBox::DblClick, this, &RecipePicture::open);
    connect(box, &ScrollBox::Change, this, [this] { m_editing.markChanged(); });
    connect(box, &ScrollBox::OLEDragDrop, this,
            [this](const QMimeData* data, qint32*, qint16*, qint16*, float*, float*) {
                takeDropped(data);
            });
    connect(box, &ScrollBox::Click, this,
            [this, box] { m_controls.hint->setVisible(!box->showsPicture()); });
}

bool RecipePicture::run(const QString& key)
{
    using Command = std::function<void(RecipePicture&)>;
    static const QHash<QString, Command> commands{
        {QStringLiteral("popRecipeDetailsPicture_Open"), &RecipePicture::choose},
        {QStringLiteral("popRecipeDetailsPicture_Original"), &RecipePicture::open},
        {QStringLiteral("popRecipeDetailsPicture_Remove"), &RecipePicture::remove},
        {QStringLiteral("popRecipeDetailsPicture_Save"),
         [](RecipePicture& picture) { picture.save(false); }},
        {QStringLiteral("popRecipeDetailsPicture_SaveAs"),
         [](RecipePicture& picture) { picture.save(true); }}};
    const auto command = commands.constFind(key);
    if (command == commands.constEnd())
        return false;
    command.value()(*this);
    return true;
}

void RecipePicture::showMenu()
{
    Panels::PanelControl& panel = m_editing.panel();
    vbalCommandBar* menu = panel.services().hostMenu();
    if (!menu)
        return;
    const bool shown = m_controls.box->showsPicture();
    for (const char* key : {"popRecipeDetailsPicture_Original", "popRecipeDetailsPicture_Save",
                            "popRecipeDetailsPicture_SaveAs", "popRecipeDetailsPicture_Fit",
                            "popRecipeDetailsPicture_Remove"})
        ignoringErrors([&] {
            if (CommandBarButton* button = menu->Buttons()->Item(QLatin1String(key)))
                button->setEnabled(shown);
        });
    // No scanning library on this system.
    ignoringErrors([&] {
        if (CommandBarButton* scan =
                menu->Buttons()->Item(QStringLiteral("popRecipeDetailsPicture_Scan")))
            scan->setEnabled(false);
    });
    const kvcmctl1::Hyperlink* link = m_controls.link;
    ignoringErrors([&] {
        Panels::basMenu::ShowPopupAt(&panel, menu, m_controls.pane->x() + link->x(),
                                     m_controls.pane->y() + link->y() + link->height(),
                                     QStringLiteral("popRecipeDetailsPicture"));
    });
}

void RecipePicture::choose()
{
    Platform::guardCommand("choosePicture", "the command ends where it failed", [&] {
        kvcmnfnc::Dialogs dialogs;
        dialogs.setInitialDir(RecipeDetailsSettings::userPicturesFolder());
        const QChar nul(0);
        dialogs.setFilter(QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)") + nul +
                          QStringLiteral("*.png;*.jpg;*.jpeg;*.bmp;*.gif") + nul);
        const Platform::LifeGuard guard(&m_editing.panel());
        const QString chosen = dialogs.ShowOpen(QVariant::fromValue<QObject*>(&m_editing.panel()));
        if (!guard.alive() || chosen.isEmpty())
            return;
        const QImage picture(chosen);
        if (picture.isNull()) {
            remove();
            return;
        }
        ScrollBox* box = m_controls.box;
        box->setPicture(QVariant::fromValue(picture));
        box->setTag(chosen);
        box->setInfo(chosen);
        box->setItemData(0);
        m_controls.hint->hide();
        m_editing.markChanged();
    });
}

void RecipePicture::takeDropped(const QMimeData* data)
{
    if (!data || !data->hasImage() || data->hasUrls())
        return;
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    if (picture.isNull())
        return;
    ScrollBox* box = m_controls.box;
    box->setTag(QString());
    box->setItemData(0);
    box->setPicture(QVariant::fromValue(picture));
    m_controls.hint->hide();
    m_editing.markChanged();
}

// A name from the recipe's data never chooses the folder.
void RecipePicture::save(bool ask)
{
    Platform::guardCommand("savePicture", "the command ends where it failed", [&] {
        ScrollBox* box = m_controls.box;
        const QString info = box->Info();
        QString target = info.isEmpty() ? QString()
                                        : QDir(RecipeDetailsSettings::userPicturesFolder())
                                              .filePath(QFileInfo(info).fileName());
        if (!target.isEmpty() && !target.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            target += QLatin1String(".bmp");
        if (ask) {
            kvcmnfnc::Dialogs dialogs;
            dialogs.setTitle(m_editing.panel().services().text(kSavePictureTitle));
            dialogs.setInitialDir(RecipeDetailsSettings::userPicturesFolder());
            dialogs.setFileName(target);
            const QChar nul(0);
            dialogs.setFilter(QStringLiteral("Bitmaps (*.bmp)") + nul + QStringLiteral("*.bmp") +
                              nul + QStringLiteral("All files (*.*)") + nul + QStringLiteral("*") +
                              nul);
            const Platform::LifeGuard guard(&m_editing.panel());
            target = dialogs.ShowSave(QVariant::fromValue<QObject*>(&m_editing.panel()));
            if (!guard.alive() || target.isEmpty())
                return;
            box->setTag(target);
            box->setInfo(target);
        }
        const QImage picture = imageOf(*box);
        if (picture.isNull() || target.isEmpty())
            return;
        const QFileInfo file(target);
        m_editing.settings().setUserPicturesFolder(file.absolutePath());
        QFile::remove(file.absoluteFilePath());
        picture.save(file.absoluteFilePath(), "BMP");
    });
}

void RecipePicture::remove()
{
    ScrollBox* box = m_controls.box;
    box->setPicture(QVariant());
    box->setTag(QString());
    box->setInfo(QString());
    box->setItemData(0);
    m_controls.hint->show();
    m_editing.markChanged();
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
        if (!own.isEmpty() && box.ItemData() == 0 && isOwnPictureFile(own)) {
            // Its content decides, not its name: a program named like a picture stays shut.
            if (kvcmnfnc::ShellOpen::open(own) == kvcmnfnc::ShellOpen::AccessDenied) {
                const Panels::PanelServices services = m_editing.panel().services();
                services.tellText(services.text(kViewerRefused).replace(QStringLiteral("%1"), own),
                                  Platform::MessageRequest::Icon::Warning);
            }
            return;
        }
        const QImage picture = imageOf(box);
        if (!m_copies)
            m_copies = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                       QStringLiteral("/pantrio-XXXXXX"));
        if (picture.isNull() || !m_copies->isValid())
            return;
        const QString file =
            m_copies->filePath(QStringLiteral("picture-%1.png").arg(++m_copyCount));
        if (picture.save(file, "PNG"))
            kvcmnfnc::ShellOpen::open(file);
    });
}
