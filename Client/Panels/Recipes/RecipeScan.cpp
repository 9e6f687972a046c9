#include "RecipeScan.h"

#include "RecipeDetailsSettings.h"
#include "RecipePicture.h"

#include <Application.h>
#include <CommandBarButton.h>
#include <Component.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <LifeGuard.h>
#include <ListCommands.h>
#include <Options.h>
#include <Recipe.h>
#include <ScrollBox.h>
#include <Swallowed.h>
#include <twEnums.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

PANTRIO_COMPONENT("pnlRecipes.RecipeScan", RecipeScan);

namespace {

constexpr qint32 kShowPictureText = 7025;
constexpr qint32 kShowDetailsText = 9218;
constexpr qint32 kScanTaskColour = 0xB56129;
const QString kPictureTag = QStringLiteral("Picture");
const QString kDetailsTag = QStringLiteral("Details");

} // namespace

RecipeScan::RecipeScan(QWidget* parent) : RecipeSimple(Kind::Scan, parent)
{
    RecipeSimpleForm& f = formOf();
    m_picture = std::make_unique<RecipePicture>(
        RecipePicture::Owner{this, menuName("Picture"), [this] { setIsChanged(true); },
                             [this](const QString& folder) {
                                 if (TW3Lib::Application* application = library().application())
                                     RecipeDetailsSettings::writeUserPicturesFolder(
                                         *application->Options(), folder);
                             }},
        RecipePicture::Controls{f.sbxPicture, f.lblPicture, f.lnkPicture, f.pbxGeneral});
    // Escape typed into a field does nothing here: only the panel itself takes it.
    for (QWidget* field : f.pbxDetails->findChildren<QWidget*>())
        field->installEventFilter(this);
    f.txtName->installEventFilter(this);
}

RecipeScan::~RecipeScan() = default;

void RecipeScan::Redraw()
{
    RecipeSimple::Redraw();
    const RecipeSimpleForm& f = form();
    if (!f.lnkPicture || !f.chrome.lnkTitle)
        return;
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    f.lnkPicture->setFontProperty(verdana);
    f.lnkPicture->setForeColor(f.chrome.lnkTitle->ForeColor());
    f.lnkPicture->setLinkColor(f.chrome.lnkTitle->LinkColor());
}

void RecipeScan::addLeadingTasks(ExplorerBar& common)
{
    common.Items()
        ->Add(QStringLiteral("itmDetails"), services().text(kShowDetailsText), -1, QString(),
              ExplorerBarItem::Link, kScanTaskColour, true)
        ->setTag(kDetailsTag);
}

bool RecipeScan::runOwnTask(ExplorerBarItem& item)
{
    if (item.Key() != QLatin1String("itmDetails"))
        return false;
    ShowSection(item);
    return true;
}

// The item offers the page that is not shown.
void RecipeScan::ShowSection(ExplorerBarItem& item)
{
    const Platform::LifeGuard guard(this);
    if (!guard.yield())
        return;
    const RecipeSimpleForm& f = form();
    const bool details = item.Tag() == kDetailsTag;
    if (!details && item.Tag() != kPictureTag)
        return;
    item.setText(services().text(details ? kShowPictureText : kShowDetailsText));
    item.setTag(details ? kPictureTag : kDetailsTag);
    f.pbxDetails->setVisible(details);
    f.pbxGeneral->setVisible(!details);
    (details ? static_cast<QWidget*>(f.cboCategory) : f.txtName)->setFocus();
}

// A Refresh shows the picture page again.
bool RecipeScan::startLoading()
{
    ExplorerBarItem* item = taskItem("barCommon", "itmDetails");
    if (!form().pbxGeneral->isVisible() && item) {
        item->setTag(kPictureTag);
        ShowSection(*item);
        return true;
    }
    return RecipeSimple::startLoading();
}

void RecipeScan::recipeShown()
{
    const RecipeSimpleForm& f = form();
    f.lblPicture->setVisible(!f.sbxPicture->showsPicture());
    if (TW3Lib::Recipe* shown = recipe()) {
        connect(shown, &TW3Lib::Recipe::RetrieveStarted, this, &RecipeScan::retrieveStarted,
                Qt::UniqueConnection);
        connect(shown, &TW3Lib::Recipe::RetrieveEnded, this, &RecipeScan::retrieveEnded,
                Qt::UniqueConnection);
    }
}

void RecipeScan::retrieveStarted(qint32 kind)
{
    if (kind == TW3Lib::twRecipe && sender() == recipe())
        form().lblPicture->hide();
}

void RecipeScan::retrieveEnded(qint32 kind)
{
    if (kind == TW3Lib::twRecipe && sender() == recipe())
        form().lblPicture->setVisible(!form().sbxPicture->showsPicture());
}

void RecipeScan::loadPictureSettings()
{
    Platform::guardLoadStep("pictures folder", "the folder stays as it was", [this] {
        if (TW3Lib::Application* application = library().application())
            RecipeDetailsSettings::readUserPicturesFolder(*application->Options());
    });
}

void RecipeScan::savePictureSettings()
{
    Platform::guardCommand("keeping the pictures folder", "the folder is not kept", [&] {
        if (TW3Lib::Application* application = library().application())
            RecipeDetailsSettings::writeUserPicturesFolder(
                *application->Options(), RecipeDetailsSettings::userPicturesFolder());
    });
}

void RecipeScan::declareCommands(Panels::ListCommands& commands)
{
    RecipeSimple::declareCommands(commands);
    commands.addPrefix(menuName("Picture_"),
                       [this](CommandBarButton& button) { m_picture->run(button.Key()); });
}

bool RecipeScan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return RecipeSimple::eventFilter(watched, event);
}
