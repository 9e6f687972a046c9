/*
 * Drives the picture library window against collection files written to a temporary folder. Set-up
 * fills the files, registers their two folders with the application and leaves the bag empty. A
 * test hands show() a callback that works the window while it is modal and finally closes it.
 * After that the test reads the outcome from the result and the shared bag: false with four
 * entries after OK, true with the bag untouched after a cancel.
 */
#include "Application.h"
#include "Database.h"
#include "Dialog.h"
#include "File.h"
#include "FlatButton.h"
#include "GridRows.h"
#include "Libraries.h"
#include "Library.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "Paths.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"
#include "basRecipes.h"
#include "frmLibrary.h"
#include "vbalGrid.h"

#include <ModalDialogs.h>
#include <TestSupport.h>

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Two picture library folders: "Desserts" with two collections and "Drinks" with one.
class RecipeLibrary : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        makePanel();
        addCollection(QStringLiteral("Desserts"), QStringLiteral("Cakes.BIN"),
                      {{"Apple Pie", "pie apple autumn", Qt::darkGreen},
                       {"Cheese Cake", "cake cheese", Qt::yellow}});
        addCollection(QStringLiteral("Desserts"), QStringLiteral("Ices.BIN"),
                      {{"Lemon Sorbet", "ice lemon", Qt::cyan}});
        addCollection(QStringLiteral("Drinks"), QStringLiteral("Punch.BIN"),
                      {{"Cherry Punch", "punch cherry pie", Qt::red}});
        // The folders are registered after their files exist. The trailing slash matters, because
        // the Library entry of the answer is compared with the same spelling.
        for (const char* folder : {"Desserts", "Drinks"})
            application().Libraries()->Add(m_folders.file(QLatin1String(folder)) + '/');
    }

    struct Picture
    {
        const char* name;
        const char* keywords;
        Qt::GlobalColor colour;
    };

    // Called twice for Desserts: mkpath also succeeds when the folder is already there. A failed
    // ASSERT leaves only this helper, so set-up would go on with fewer pictures.
    void addCollection(const QString& folder, const QString& file, const QList<Picture>& pictures)
    {
        QDir().mkpath(m_folders.file(folder));
        const QString path = m_folders.file(folder) + '/' + file;
        ASSERT_TRUE(QFile::copy(Platform::Paths::programFolder() +
                                    QStringLiteral("/../schema/picture-library.BIN"),
                                path));
        // QFile::copy carries over the permissions of the source, so a read-only schema file would
        // make the inserts below fail.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        KvADO::Database database;
        database.setServerDB(path);
        ASSERT_TRUE(database.OpenDatabase());
        for (const Picture& picture : pictures) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(picture.colour);
            QByteArray png;
            // The buffer is not opened here; the image writer opens it and the PNG bytes end up in
            // png.
            QBuffer buffer(&png);
            image.save(&buffer, "PNG");
            ASSERT_TRUE(database.ExecuteSQL(
                QStringLiteral("INSERT INTO recipe_pictures (Name, orig_filename, recipe_pic, "
                               "keywords) VALUES (?, ?, ?, ?)"),
                {QString::fromLatin1(picture.name), QStringLiteral("../../") + picture.name, png,
                 QString::fromLatin1(picture.keywords)}));
        }
        database.CloseDatabase();
    }

    // The callback has to be registered first, since Show does not return until the window is
    // closed. The callback must therefore close the window itself.
    bool show(const std::function<void(frmLibrary*)>& act)
    {
        TestSupport::whenModalShown<frmLibrary>(act);
        return dialog.Show(QStringLiteral("RecipeLibrary"), &bag);
    }

    static QStringList names(frmLibrary* window)
    {
        return GridRows::columnTexts(window->grid(), QStringLiteral("Picture"));
    }

    // Takes the window from its choices at step 0 to the result list at step 2. The callers read
    // the list as soon as this returns.
    static void next(frmLibrary* window)
    {
        window->button(frmLibrary::Next)->Click();
        ASSERT_EQ(window->currentStep(), 2);
    }

    TestSupport::TempFolder m_folders;
    pnlRecipes::Dialog dialog;
    Parameters bag;
};

} // namespace

TEST_F(RecipeLibrary, browsingEveryLibraryListsEveryPictureAndOkReturnsTheChosenOne)
{
    const QString helpFile = basRecipes::Library().helpFile;
    const QString desserts = m_folders.file(QStringLiteral("Desserts")) + '/';
    EXPECT_FALSE(show([&](frmLibrary* window) {
        EXPECT_EQ(basRecipes::Library().helpFile, QStringLiteral("Wizard_RecipeLibrary_US.chm"));
        EXPECT_EQ(window->currentStep(), 0);
        EXPECT_FALSE(window->button(frmLibrary::Next)->Enabled()); // until a line is chosen
        // One entry for all libraries at index 0, then the two registered folders.
        EXPECT_EQ(window->libraryBox()->count(), 3);
        window->libraryBox()->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the test emits it.
        emit window->libraryBox()->activated(0);
        EXPECT_TRUE(window->button(frmLibrary::Next)->Enabled());
        savePicture(*window, QStringLiteral("frmLibrary-step0.png"));
        next(window);
        EXPECT_EQ(names(window),
                  (QStringList{"Apple Pie", "Cheese Cake", "Lemon Sorbet", "Cherry Punch"}));
        EXPECT_FALSE(window->button(frmLibrary::OK)->Enabled());
        window->grid()->setSelectedRow(2);
        emit window->grid()->SelectionChange(2, 1);
        ASSERT_FALSE(window->preview()->pixmap().isNull());
        // The fill colour tells the pictures apart: row 2 is Cheese Cake, the only yellow one, and
        // PNG keeps the colour exactly.
        EXPECT_EQ(window->preview()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::yellow));
        EXPECT_TRUE(window->button(frmLibrary::OK)->Enabled());
        savePicture(*window, QStringLiteral("frmLibrary-step2.png"));
        window->button(frmLibrary::OK)->Click();
    }));
    ASSERT_EQ(bag.Count(), 4);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Index"));
    EXPECT_EQ(bag.Item(QStringLiteral("File")).Value().toString(), QStringLiteral("Cakes.BIN"));
    EXPECT_EQ(bag.Item(QStringLiteral("Library")).Value().toString(), desserts);
    EXPECT_EQ(bag.Item(QStringLiteral("Name")).Value().toString(), QStringLiteral("Cheese Cake"));
    // The window swaps the shared help file for its own while open, and must put the former one
    // back.
    EXPECT_EQ(basRecipes::Library().helpFile, helpFile);
}

TEST_F(RecipeLibrary, aLibraryAndACollectionNarrowTheList)
{
    EXPECT_TRUE(show([&](frmLibrary* window) {
        window->libraryBox()->setCurrentIndex(1);
        emit window->libraryBox()->activated(1);
        // All collections at index 0, then Cakes.BIN and Ices.BIN; index 2 below is therefore
        // Ices.BIN with its single picture.
        EXPECT_EQ(window->collectionBox()->count(), 3);
        next(window);
        EXPECT_EQ(names(window), (QStringList{"Apple Pie", "Cheese Cake", "Lemon Sorbet"}));
        window->button(frmLibrary::Back)->Click();
        window->collectionBox()->setCurrentIndex(2);
        next(window);
        EXPECT_EQ(names(window), QStringList{"Lemon Sorbet"});
        window->button(frmLibrary::Cancel)->Click();
    }));
    EXPECT_EQ(bag.Count(), 0);
}

TEST_F(RecipeLibrary, keywordsSearchEveryLibraryAndBlanksKeepNextOff)
{
    bag.Add(QStringLiteral("Kept"), 1);
    EXPECT_TRUE(show([&](frmLibrary* window) {
        window->searchOption()->click();
        EXPECT_FALSE(window->libraryBox()->isEnabled());
        QTest::keyClicks(window->keywordsBox(), QStringLiteral("   "));
        EXPECT_FALSE(window->button(frmLibrary::Next)->Enabled());
        // Upper case finds the lower-case keyword. Cherry Punch has "pie" only among its keywords,
        // so a search of names alone would miss it.
        window->keywordsBox()->setText(QStringLiteral("PIE"));
        QTest::keyClick(window->keywordsBox(), Qt::Key_Return); // Enter presses Next
        ASSERT_EQ(window->currentStep(), 2);
        EXPECT_EQ(names(window), (QStringList{"Apple Pie", "Cherry Punch"}));
        QTest::keyClick(window->grid(), Qt::Key_Return); // Next is off on this step
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window->grid(), Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 1); // cancelled: the bag as it was
}

// Cancel has two meanings: during a search it ends the search and keeps the rows found so far,
// otherwise it closes the window.
TEST_F(RecipeLibrary, cancelDuringTheSearchStopsItAndShowsWhatWasFound)
{
    EXPECT_TRUE(show([&](frmLibrary* window) {
        window->libraryBox()->setCurrentIndex(0);
        emit window->libraryBox()->activated(0);
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, window, [window] {
            // A zero timer fires whenever the search lets events through. Waiting for exactly one
            // row makes the stop come after Apple Pie and before the other three pictures.
            if (window->searching() && window->grid()->Rows() == 1)
                window->button(frmLibrary::Cancel)->Click();
        });
        stopper.start(0);
        next(window);
        stopper.stop();
        EXPECT_EQ(names(window), QStringList{"Apple Pie"});
        EXPECT_TRUE(window->isVisible()); // the stop does not close the window
        EXPECT_TRUE(window->button(frmLibrary::Back)->Enabled());
        window->close();
    }));
}
