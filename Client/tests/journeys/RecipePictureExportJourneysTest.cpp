/*
 * Drives the running program as a cook would: a generated JPEG is given to a new recipe in the
 * editor, the recipe is saved and exported through the wizard, and the written XML is parsed to
 * follow the picture. The fixture's temporary folder joins the two halves, as the wizard exports
 * into it and the package is read back from it. The steps build on each other, so the recipe must
 * be stored before the export starts.
 */
#include "ExportSteps.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "TestSupport.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace UserInput;

// A cook's photograph of a recipe, given to it in the recipe editor, goes with the recipe
// into a package through File › Export.
class RecipePictureExportJourneys : public JourneyWindow
{
protected:
    // A file that can't be opened gives an empty document, so the caller's count of "recipes"
    // elements is 0 and its assertion fails there.
    QDomDocument package(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        QDomDocument document;
        if (file.open(QIODevice::ReadOnly))
            document.setContent(&file);
        return document;
    }

    QTemporaryDir m_folder;
};

// The recipe's JPEG photograph arrives in the package's pictures section as a bitmap file,
// keyed by the hash the recipe's row carries; the row itself holds no picture.
TEST_F(RecipePictureExportJourneys, ARecipesPictureTravelsInThePackageUnderItsHash)
{
    // Compared again at the end. Only the size is checked, since JPEG is lossy and the exact
    // colours need not survive.
    const QSize photoSize(40, 30);
    QImage photo(photoSize, QImage::Format_RGB32);
    photo.fill(QColor(220, 120, 30));
    TestSupport::TempFolder pictures;
    const QString photoFile = pictures.file(QStringLiteral("pancakes.jpg"));
    ASSERT_TRUE(photo.save(photoFile, "JPG"));

    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Pancakes"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
    addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"), false);
    // The line must have reached the grid before the journey moves on to another section.
    ASSERT_TRUE(waitFor([] {
        auto* lines = qobject_cast<vbalGrid*>(OnScreen::first<vbalGrid>());
        return lines && lines->Rows() > 0;
    })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("General Details", OnScreen::first<vbalExplorerBarCtl>()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("Picture")) << OnScreen::describe().toStdString();
    // Given the photograph's path ahead of the Open... click that needs it.
    saveAs("Choose a File", photoFile);
    ASSERT_TRUE(click("Picture"));
    ASSERT_TRUE(click("Open..."));
    // The placeholder text going away is the sign that the picture was taken.
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("No picture available.").isValid(); }))
        << "the photograph shows";
    picture(QStringLiteral("recipe_picture_given"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes(QStringLiteral("Pancakes")) == 1; }));

    ExportSteps::exportThroughWizard(
        m_folder.path(), "XML package", {"Recipes"}, "Pictured", [](QWidget* wizard) {
            ASSERT_TRUE(waitForText("Picture", wizard)) << OnScreen::describe(wizard).toStdString();
            auto* pictured = wizard->findChild<QCheckBox*>(QStringLiteral("chkRecipesPicture"));
            ASSERT_NE(pictured, nullptr);
            // A click toggles the box, so clicking one already ticked would leave the picture out.
            if (!pictured->isChecked()) {
                EXPECT_TRUE(click("Picture", wizard));
            }
            EXPECT_TRUE(waitFor([pictured] { return pictured->isChecked(); }));
            picture(QStringLiteral("export_wizard_recipe_options"), wizard);
            EXPECT_TRUE(click("Next", wizard));
        });

    const QDomDocument written = package(QStringLiteral("Pictured.XML"));
    const QDomNodeList recipes = written.elementsByTagName(QStringLiteral("recipes"));
    ASSERT_EQ(recipes.count(), 1) << written.toString().left(2000).toStdString();
    const QDomElement recipe = recipes.item(0).toElement();
    EXPECT_EQ(recipe.attribute(QStringLiteral("name")), QStringLiteral("Pancakes"));
    EXPECT_FALSE(recipe.hasAttribute(QStringLiteral("picture")));
    const QDomNodeList nodes = written.elementsByTagName(QStringLiteral("pictures"));
    ASSERT_EQ(nodes.count(), 1);
    const QDomElement node = nodes.item(0).toElement();
    EXPECT_EQ(node.parentNode().nodeName(), QStringLiteral("MyPictures"));
    // Checked before the comparison, because two missing attributes would both read as empty
    // strings and compare equal.
    EXPECT_FALSE(recipe.attribute(QStringLiteral("hash")).isEmpty());
    EXPECT_EQ(node.attribute(QStringLiteral("id")), recipe.attribute(QStringLiteral("hash")));
    const QByteArray bitmap = QByteArray::fromBase64(node.text().toLatin1());
    EXPECT_TRUE(bitmap.startsWith("BM")) << "a bitmap file";
    // Naming the format makes any other kind of data load as a null image, whose 0 by 0 size fails
    // the comparison with 40 by 30.
    const QImage travelled = QImage::fromData(bitmap, "BMP");
    EXPECT_EQ(travelled.size(), photoSize);
}
