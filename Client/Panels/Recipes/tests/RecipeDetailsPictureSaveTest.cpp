// Saving the recipe picture from the picture menu, and dragging record names out of the
// category and glass boxes.
#include "CopyOnlyTextDrag.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"

#include <ModalDialogs.h>
#include <SaveDialogAnswerer.h>
#include <ScrollBox.h>
#include <TestSupport.h>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

// Records the drag instead of running the platform's drag loop.
class RecordedTextDrag : public CopyOnlyTextDrag
{
public:
    explicit RecordedTextDrag(QLineEdit* field) : CopyOnlyTextDrag(field) {}

    QString draggedText;
    Qt::DropActions offered;

protected:
    void runDrag(QDrag* drag, Qt::DropActions allowed) override
    {
        draggedText = drag->mimeData()->text();
        offered = allowed;
    }
};

} // namespace

// Save writes a bitmap named after the picture into the pictures folder, whatever folder the
// stored name points to; nothing is written without a picture.
TEST_F(RecipePanelTest, SavingThePictureWritesABitmapInThePicturesFolderOnly)
{
    TestSupport::TempFolder pictures;
    RecipeDetails* panel = makePanel();
    panel->Refresh(nullptr);
    panel->settings().setUserPicturesFolder(pictures.path());
    ScrollBox* box = panel->form().sbxPicture;
    box->setInfo(QStringLiteral("../elsewhere/cake.png"));
    panel->runCommand(QStringLiteral("popRecipeDetailsPicture_Save"));
    EXPECT_TRUE(QDir(pictures.path()).entryList(QDir::Files).isEmpty());

    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    box->setPicture(QVariant::fromValue(picture));
    box->setInfo(QStringLiteral("../elsewhere/cake.png"));
    panel->runCommand(QStringLiteral("popRecipeDetailsPicture_Save"));
    EXPECT_EQ(QDir(pictures.path()).entryList(QDir::Files), QStringList{"cake.png.bmp"});
    const QImage written(pictures.file(QStringLiteral("cake.png.bmp")), "BMP");
    EXPECT_EQ(written.size(), picture.size());
    EXPECT_FALSE(QFileInfo::exists(pictures.path() + QStringLiteral("/../elsewhere")));
}

// Save As writes where the user chose and remembers that folder; a cancelled choice writes
// nothing.
TEST_F(RecipePanelTest, SaveAsWritesThePictureWhereTheUserChose)
{
    TestSupport::TempFolder pictures;
    TestSupport::TempFolder chosen;
    RecipeDetails* panel = makePanel();
    panel->Refresh(nullptr);
    panel->settings().setUserPicturesFolder(pictures.path());
    ScrollBox* box = panel->form().sbxPicture;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    box->setPicture(QVariant::fromValue(picture));
    box->setInfo(QStringLiteral("tart"));

    TestSupport::whenModalShown<QFileDialog>([](QFileDialog* picker) { picker->reject(); });
    panel->runCommand(QStringLiteral("popRecipeDetailsPicture_SaveAs"));
    EXPECT_TRUE(QDir(pictures.path()).entryList(QDir::Files).isEmpty());

    const QString target = chosen.file(QStringLiteral("plum tart.bmp"));
    TestSupport::whenModalShown<QFileDialog>(
        [target](QFileDialog* picker) { TestSupport::acceptFileDialog(picker, target); });
    panel->runCommand(QStringLiteral("popRecipeDetailsPicture_SaveAs"));
    EXPECT_EQ(QImage(target, "BMP").size(), picture.size());
    EXPECT_EQ(QDir(panel->settings().userPicturesFolder()).canonicalPath(),
              QDir(chosen.path()).canonicalPath());
    EXPECT_TRUE(QDir(pictures.path()).entryList(QDir::Files).isEmpty());
}

// The glass picture takes no focus, but a click on it makes it the field in use: the one the
// panel answers with once the focus has gone to the host (a menu, the help pane).
TEST_F(RecipePanelTest, ClickingTheGlassPictureMakesItTheFieldInUse)
{
    RecipeDetails* panel = makePanel();
    m_host.show();
    panel->show();
    panel->Refresh(nullptr);
    QLabel* glass = panel->form().imgGlass;
    ASSERT_TRUE(QTest::qWaitFor([glass] { return glass->isVisible(); }));
    QTest::mouseClick(glass, Qt::LeftButton);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    EXPECT_EQ(panel->ActiveControl(), glass);
}

TEST(CopyOnlyTextDragTest, DraggingTheSelectedTextOffersACopyAndLeavesTheFieldAsItIs)
{
    QLineEdit field;
    field.setText(QStringLiteral("Highball"));
    field.resize(200, 24);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    auto* drag = new RecordedTextDrag(&field);
    field.selectAll();
    const QPoint inside(12, field.height() / 2); // on the first letters
    QTest::mousePress(&field, Qt::LeftButton, {}, inside);
    QTest::mouseMove(&field, inside + QPoint(40, 0));
    EXPECT_EQ(drag->draggedText, QStringLiteral("Highball"));
    EXPECT_EQ(drag->offered, Qt::DropActions(Qt::CopyAction));
    QTest::mouseRelease(&field, Qt::LeftButton, {}, inside + QPoint(40, 0));
    EXPECT_EQ(field.text(), QStringLiteral("Highball"));
}
