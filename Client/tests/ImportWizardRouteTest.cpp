/*
 * Drives the import wizard from the File menu through to the database. The plain test starts the
 * disabled one in a run of its own; that one opens the main window, and a timer clicks through the
 * modal wizard while MenuClick is still busy with it. Afterwards the closing text and the imported
 * recipes are checked.
 */
#include "Application.h"
#include "Database.h"
#include "FlatButton.h"
#include "Namespace.h"
#include "SeparateRun.h"
#include "StartedWindow.h"
#include "TestSupport.h"
#include "basMain.h"
#include "frmMainMenu.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

// The main window with the shipped task map and templates, and the real import and export
// wizard library.
class ImportWizardRouteTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the task map and templates are copied into the program
        // folder, all before a test calls start().
        StartedWindow::SetUp();
        ASSERT_TRUE(QFile::copy(builtProgramFolder() + QStringLiteral("/panels.ini"),
                                programFolder() + QStringLiteral("/panels.ini")));
        copyProgramFolder(QStringLiteral("Templates"));
    }
};

TEST(ImportWizardRoute, FileImportReadsAMealMasterFileIntoRecipes)
{
    EXPECT_TRUE(SeparateRun::test(QStringLiteral(
        "ImportWizardRouteTest.DISABLED_FileImportReadsAMealMasterFileIntoRecipes")));
}

// Run only by the test above: the wizard library it loads stays in the process.
TEST_F(ImportWizardRouteTest, DISABLED_FileImportReadsAMealMasterFileIntoRecipes)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QStringLiteral(
                                "Client/Wizards/ImpExp/tests/data/mealmaster/two-recipes.mmf")),
                            folder.filePath(QStringLiteral("two-recipes.mmf"))));

    // The wizard is modal: a timer takes its steps as a user would, page by page.
    int step = 0;
    QString outcome;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // Until the wizard is the active modal window, a timeout does nothing and the next one
        // looks again.
        QWidget* wizard = QApplication::activeModalWidget();
        if (!wizard || wizard->objectName() != QLatin1String("frmWizard"))
            return;
        auto button = [wizard](const char* name) {
            return wizard->findChild<kvcmctl1::FlatButton*>(QString::fromLatin1(name));
        };
        auto press = [&button](const char* name) {
            QTest::mouseClick(button(name), Qt::LeftButton);
        };
        if (step == 0) {
            auto* formats = wizard->findChild<vbalGrid*>(QStringLiteral("grdFiles"));
            // Grid rows count from 1, so the last row is Rows() itself.
            for (int row = 1; row <= formats->Rows(); ++row) {
                if (formats->CellText(row, 1).toString() != QLatin1String("Meal-Master"))
                    continue;
                int left = 0, top = 0, width = 0, height = 0;
                formats->CellBoundary(row, 1, left, top, width, height);
                // The cell's bounds are relative to the grid but the click goes to its viewport,
                // so the viewport's offset is subtracted. With top 20 and height 16 the click
                // lands at 28 less that offset, the middle of the row.
                QTest::mouseClick(formats->viewport(), Qt::LeftButton, {},
                                  QPoint(left + 4, top + height / 2) - formats->viewport()->pos());
            }
            press("cmdNav3"); // to the options
            press("cmdNav3"); // to the folder
            wizard->findChild<QLineEdit*>(QStringLiteral("txtFolder"))->setText(folder.path());
            // Set before the press that runs the import, so that a timeout arriving meanwhile does
            // not walk through the pages again.
            step = 1;
            press("cmdNav3"); // runs the import; its end shows the last page
            // Read before cmdNav4 is pressed, while the wizard still shows its last page.
            outcome = wizard->findChild<QLabel*>(QStringLiteral("lblTitleDesc"))->text();
            const QString path = QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/wizard_from_file_menu.png");
            wizard->grab().save(path, "PNG");
            std::printf("import wizard from File > Import: %s\n", qPrintable(path));
            press("cmdNav4");
            driver.stop();
        }
    });
    driver.start(0);
    window->MenuClick(QStringLiteral("mnuFile_Import"));
    // Still 0 if no wizard ever came up for the driver to work on.
    EXPECT_EQ(step, 1);
    EXPECT_EQ(outcome, QStringLiteral("The import has finished."));
    KvADO::Database* database = basMain::Globals().Application->Session()->Database();
    // Exactly one of each: a recipe missed and a recipe imported twice both fail.
    for (const char* name : {"Walnut Butter Cookies", "Tomato Soup"})
        EXPECT_EQ(database->GetCount(QStringLiteral("recipes"), QStringLiteral("name"),
                                     QString::fromLatin1(name)),
                  1)
            << name;
}
