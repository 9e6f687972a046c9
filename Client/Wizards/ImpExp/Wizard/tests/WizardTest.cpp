/*
 * Drives the wizard's window with mouse and keyboard from page to page, then checks its labels,
 * the database and the files it wrote. A test sets the shared ImpExp::state(), opens a form on it
 * and finds the controls by their object names. The press on Next that starts a run returns only
 * when the run is over, as does a click that opens a chooser, so a Poll has to be set up before it
 * to act in between. The shared state outlives the forms; what SetUp() does not reset, a test has
 * to set or restore itself.
 */
#include "Wizard.h"
#include "Animation.h"
#include "Component.h"
#include "ExportEnums.h"
#include "FlatButton.h"
#include "Helper.h"
#include "ImportFixture.h"
#include "TabControl.h"
#include "TabControlTabs.h"
#include "TestSupport.h"
#include "frmWizard.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using ImpExp::frmWizard;

// Runs `step` from the event loop every few milliseconds until it returns true; the steps run
// while a run or a modal window serves the loop.
class Poll
{
public:
    // The step is kept as a copy, but what it captures by reference must outlive the Poll. The
    // connection ends with m_timer, so no step runs once the Poll has left its scope.
    explicit Poll(std::function<bool()> step)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, step] {
            if (step())
                m_timer.stop();
        });
        m_timer.start(0); // every turn of the loop: a run may pass quickly
    }
    // Checked after the blocking call to prove that the step met its window or label. A timer
    // still running means that it never did.
    bool done() const { return !m_timer.isActive(); }

private:
    QTimer m_timer;
};

// Holds the form under test and the language helper it reads its texts from, with short ways to
// press, click and look up controls.
class WizardTest : public ImportFixture
{
protected:
    // The fields are set after the temporary Wizard has gone, so whatever it does to the shared
    // state cannot reach the test.
    void SetUp() override
    {
        ImportFixture::SetUp();
        {
            ImpExp::Wizard created;
        } // finds the targets this library writes, as callers do
        // The environment has to name the folder with the two resource libraries. If the variable
        // is unset the names become "/PantrioUS.dll" and "/GUIRes.dll".
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        m_helper.setDLLName(program + QStringLiteral("/PantrioUS.dll"));
        m_helper.setPicDLLName(program + QStringLiteral("/GUIRes.dll"));
        ImpExp::state().Language = &m_helper;
        ImpExp::state().WizardAction = 0;
        ImpExp::state().WizardDataType = 0;
        ImpExp::state().WizardCanceled = false;
    }

    void TearDown() override
    {
        // The form goes first, while the session it works on is still set up; the base class takes
        // that down afterwards.
        m_wizard.reset();
        ImportFixture::TearDown();
    }

    // The action has to be in the shared state before the form is built, as it decides the page
    // the form opens on. A second call destroys the form of the first, so references and child
    // pointers taken from that one are dead afterwards.
    frmWizard& open(qint32 action)
    {
        ImpExp::state().WizardAction = action;
        m_wizard = std::make_unique<frmWizard>();
        m_wizard->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_wizard.get()));
        return *m_wizard;
    }

    // Finds a control on any page, shown or not, because the search follows the tree of children
    // and not what is visible. A wrong name or type is recorded as a failure and gives null.
    template <typename T> T* child(const char* name) const
    {
        T* found = m_wizard->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(int id) { return m_helper.Translate(id); }
    QString labelText(const char* name) const { return child<QLabel>(name)->text(); }

    void press(frmWizard::NavButton button)
    {
        QTest::mouseClick(m_wizard->navButton(button), Qt::LeftButton);
    }

    // CellBoundary() counts from the grid's corner and the mouse event from the viewport's, so the
    // viewport's offset is taken off. A cell at left 10 and 20 wide, with an offset of 2, is
    // pressed at x = 10 + 10 - 2 = 18.
    static void clickCell(vbalGrid* grid, int row, int column, bool twice = false)
    {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        ASSERT_TRUE(grid->CellBoundary(row, column, left, top, width, height));
        const QPoint offset = grid->viewport()->geometry().topLeft();
        const QPoint point(left + width / 2 - offset.x(), top + height / 2 - offset.y());
        if (twice)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point);
    }

    // The row of the formats or data types grid whose item data is `value`; 0 when none.
    static int rowOf(vbalGrid* grid, qint32 value)
    {
        // Rows count from 1, which leaves 0 free to mean that no row carries the value.
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (grid->CellItemData(row, 1) == value)
                return row;
        }
        return 0;
    }

    // Reads the last column, where the caption stands however many columns the grid has; the item
    // data are in column 1.
    static QStringList names(vbalGrid* grid)
    {
        QStringList list;
        for (int row = 1; row <= grid->Rows(); ++row)
            list << grid->CellText(row, grid->ColumnCount()).toString();
        return list;
    }

    // A failed ASSERT leaves only this helper and not the test that called it, so the test goes on
    // with no format chosen and fails at its next check as well.
    void chooseFormat(qint32 value)
    {
        vbalGrid* formats = child<vbalGrid>("grdFiles");
        const int row = rowOf(formats, value);
        ASSERT_GT(row, 0) << value;
        clickCell(formats, row, 1);
        ASSERT_EQ(formats->SelectedRow(), row);
    }

    static void savePicture(QWidget& widget, const QString& name)
    {
        TestSupport::savePicture(widget, name);
    }

    // An import folder of its own holding one fixture.
    QString folderWith(const QString& fixture)
    {
        // "mealmaster/two-recipes.mmf" lands as "two-recipes.mmf" in a folder "mealmaster".
        // Fixtures with the same first part share that folder. QFile::copy() does not overwrite,
        // so asking for the same fixture twice in one test fails.
        const QString folder = m_folder.filePath(fixture.section(QLatin1Char('/'), 0, 0));
        QDir().mkpath(folder);
        EXPECT_TRUE(QFile::copy(QStringLiteral(IMPEXP_TEST_DATA "/") + fixture,
                                folder + QLatin1Char('/') + fixture.section(QLatin1Char('/'), -1)));
        return folder;
    }

    // Moves an import on page 1 to its destination page with the default options.
    void toDestination(qint32 format)
    {
        // The options page is passed only if the format brings it up, so this serves formats with
        // and without one. It stops short of the run: the caller fills in the folder and presses
        // Next.
        chooseFormat(format);
        press(frmWizard::NavNext);
        if (m_wizard->currentPage() == frmWizard::PageOptions)
            press(frmWizard::NavNext);
        ASSERT_EQ(m_wizard->currentPage(), frmWizard::PageDestination);
    }

    // Declared before m_wizard and so destroyed after it: the form may use the helper to its very
    // end.
    Resource::Helper m_helper;
    std::unique_ptr<frmWizard> m_wizard;
};

// Takes three formats through the whole wizard, each with a new form, and compares the stored
// recipe with the fixture's content. Only the first round saves pictures and goes through the
// folder browser; the others would repeat the same pages.
TEST_F(WizardTest, ImportsMealMasterMasterCookTextAndXmlThroughItsPages)
{
    const QString cookies = QStringLiteral("Walnut Butter Cookies");
    const QString cake = QStringLiteral("Chocolate Cake");
    const QString chili = QStringLiteral("Chili");
    const struct
    {
        qint32 format;
        const char* fixture;
        // Refers to the strings declared above the table, which therefore have to stay there and
        // outlive it.
        const QString& recipe;
        // The lines as linesOf() returns them, in the recipe's order, with the fields parted by
        // "|". A "|" at the end stands before an empty last field, as in "1|3/4|13|Sugar|".
        QStringList lines;
        QStringList steps;
        int serves;
    } cases[] = {
        {ImpExp::twImportFileMealMeaster,
         "mealmaster/two-recipes.mmf",
         cookies,
         {"1|1|13|Butter|softened", "1|3/4|13|Sugar|", "1|2|0|Eggs|", "1|2 1/4|13|Flour|",
          "1|1|10|Baking soda|", "1|1|13|Walnuts|coarsely chopped"},
         {"Cream the butter and sugar until light. Beat in the eggs.",
          "Stir in the flour, soda and walnuts. Bake at 375 degrees for 10 minutes."},
         24},
        {ImpExp::twImportFileMasterCook4,
         "mastercook/cake.mxp",
         cake,
         {"1|2|13|Flour|sifted", "1|1/2|10|Salt|", "1|3|0|Eggs|", "1|1|13|cocoa powder|"},
         {"Mix the dry ingredients.", "Beat in the eggs and bake at 350 degrees for 30 minutes."},
         8},
        {ImpExp::twImportFileMasterCook5x,
         "mastercook/family.mx2",
         chili,
         {"3||0|=== For the chili ===|", "1|2|18|ground beef|", "1|2|125|kidney beans|(drained)",
          "2|3|11|Chili Powder Mix|", "4||0|(optional)|", "1|1|10|Salt|"},
         {"Brown the beef.", "Simmer everything for an hour.\r\nServe hot."},
         6},
    };
    bool first = true;
    for (const auto& item : cases) {
        SCOPED_TRACE(item.fixture);
        const QString folder = folderWith(QString::fromLatin1(item.fixture));
        frmWizard& wizard = open(ImpExp::twActionImport);
        ASSERT_EQ(wizard.currentPage(), frmWizard::PageFormat);
        // Nothing is selected when the page opens, so there is no way on until a format is
        // clicked.
        EXPECT_FALSE(wizard.navButton(frmWizard::NavNext)->Enabled());
        chooseFormat(item.format);
        EXPECT_TRUE(wizard.navButton(frmWizard::NavNext)->Enabled());
        if (first)
            savePicture(wizard, QStringLiteral("wizard_page1_import_formats.png"));
        press(frmWizard::NavNext);
        ASSERT_EQ(wizard.currentPage(), frmWizard::PageOptions);
        auto* tabs = child<TabControl>("tabOptions");
        ASSERT_EQ(tabs->Tabs()->Count(), 3);
        if (first) {
            for (const char* key : {"itmRecipes1", "itmRecipes2", "itmIngredients"}) {
                // Each tab is brought to the front for its picture; the options themselves keep
                // their defaults.
                tabs->setSelectedTab(QString::fromLatin1(key));
                savePicture(wizard, QStringLiteral("wizard_page3_import_%1.png")
                                        .arg(QString::fromLatin1(key).toLower()));
            }
        }
        press(frmWizard::NavNext);
        ASSERT_EQ(wizard.currentPage(), frmWizard::PageDestination);
        EXPECT_FALSE(wizard.navButton(frmWizard::NavNext)->Enabled());
        EXPECT_FALSE(child<QCheckBox>("chkMultiple")->isVisible());
        if (first) {
            // The folder comes from the folder browser.
            Poll pick([&folder] {
                // Until the browser is up there is no modal QFileDialog; the step then returns
                // false and is tried again on the next turn.
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return false;
                // accept() is protected in QFileDialog but public in QDialog. Calling it through
                // the base still reaches the override, so the dialog takes over the selected
                // folder as it would on a click.
                dialog->setDirectory(folder);
                dialog->selectFile(folder);
                static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept
                return true;
            });
            // Returns only when the browser has closed, which is why the Poll can be asked
            // directly afterwards.
            QTest::mouseClick(child<kvcmctl1::FlatButton>("cmdFolder"), Qt::LeftButton);
            EXPECT_TRUE(pick.done());
            EXPECT_EQ(QDir(child<QLineEdit>("txtFolder")->text()), QDir(folder));
            savePicture(wizard, QStringLiteral("wizard_page4_import_folder.png"));
        } else {
            // A read-only box refuses typing but not setText(), and the change it sends enables
            // Next just as the browser's choice does.
            child<QLineEdit>("txtFolder")->setText(folder);
        }
        ASSERT_TRUE(wizard.navButton(frmWizard::NavNext)->Enabled());
        // The progress page, caught between two recipes.
        bool seen = false;
        Poll progress([&] {
            // The label is tested for the recipe's name, since the progress page is also up before
            // the first recipe is reported.
            if (wizard.currentPage() != frmWizard::PageProgress ||
                !labelText("lblProgress").contains(item.recipe))
                return false;
            seen = true;
            if (first)
                savePicture(wizard, QStringLiteral("wizard_page5_import_progress.png"));
            return true;
        });
        // The whole import runs inside this press, with the step above called from its event loop.
        // On return the finish page is already showing.
        press(frmWizard::NavNext);
        EXPECT_EQ(wizard.currentPage(), frmWizard::PageFinish);
        EXPECT_TRUE(wizard.runSucceeded());
        EXPECT_EQ(labelText("lblTitleDesc"), text(30228));
        EXPECT_TRUE(wizard.navButton(frmWizard::NavFinish)->Enabled());
        if (item.format != ImpExp::twImportFileMasterCook4) { // one recipe: no event after it
            EXPECT_TRUE(seen);
        }
        if (first)
            savePicture(wizard, QStringLiteral("wizard_page7_import_finished.png"));

        // The window's report alone would not show a loss, so the stored lines, steps and servings
        // are read back from the database.
        EXPECT_EQ(linesOf(item.recipe), item.lines);
        EXPECT_EQ(stepsOf(item.recipe), item.steps);
        EXPECT_EQ(recipeValue(item.recipe, QStringLiteral("serves")).toInt(), item.serves);

        // Leaving by Finish must not count as cancelled, since callers read that flag after the
        // window has closed.
        press(frmWizard::NavFinish);
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_FALSE(ImpExp::state().WizardCanceled);
        first = false;
    }
}

// One file can be chosen instead of a folder: only it is read. The choosers open in the user's
// home at first, then where the last choice was; the box they fill is not one to type in.
TEST_F(WizardTest, OneFileIsChosenAndReadAlone)
{
    // Both files lie in the same folder. If the wizard read the folder instead of the chosen file,
    // "Tomato Soup" would come in as well and the last count would not be 0.
    const QString folder = folderWith(QStringLiteral("mealmaster/two-recipes.mmf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(IMPEXP_TEST_DATA "/mealmaster/two-column.mmf"),
                            folder + QStringLiteral("/two-column.mmf")));
    const QString chosen = folder + QStringLiteral("/two-column.mmf");
    ImpExp::state().Folder.clear(); // nothing chosen before in this run
    frmWizard& wizard = open(ImpExp::twActionImport);
    toDestination(ImpExp::twImportFileMealMeaster);
    auto* box = child<QLineEdit>("txtFolder");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    ASSERT_TRUE(child<kvcmctl1::FlatButton>("cmdFile")->isVisible());
    QString openedIn;
    // Makes a step for a Poll. The path is copied into the inner lambda, because the argument is
    // gone by the time the step runs; openedIn belongs to the test and can be held by reference.
    const auto chooseWith = [&openedIn](const QString& path) {
        return [&openedIn, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            // Has to be read before selectFile(), which moves the dialog to the folder of an
            // absolute path and would hide where it opened.
            openedIn = dialog->directory().absolutePath();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
            return true;
        };
    };
    {
        Poll pick(chooseWith(chosen));
        QTest::mouseClick(child<kvcmctl1::FlatButton>("cmdFile"), Qt::LeftButton);
        EXPECT_TRUE(pick.done());
    }
    // The box and the shared Folder are both empty at this point, so chooserStart() finds no
    // candidate and falls back to the home folder.
    EXPECT_EQ(QDir(openedIn), QDir(QDir::homePath()));
    EXPECT_EQ(box->text(), chosen);
    // 46642 is the label for a single file; after a folder has been chosen the page would show
    // 30234.
    EXPECT_EQ(labelText("lblPath"), m_helper.Translate(46642));
    savePicture(wizard, QStringLiteral("wizard_page4_import_one_file.png"));
    {
        // The folder chooser opens beside the file chosen.
        Poll cancel([&openedIn] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            openedIn = dialog->directory().absolutePath();
            // Rejecting gives an empty choice, which must leave the file chosen before in the box.
            static_cast<QDialog*>(dialog)->reject();
            return true;
        });
        QTest::mouseClick(child<kvcmctl1::FlatButton>("cmdFolder"), Qt::LeftButton);
        EXPECT_TRUE(cancel.done());
    }
    // The box holds a file now, and chooserStart() turns it into the folder around it.
    EXPECT_EQ(QDir(openedIn), QDir(folder));
    EXPECT_EQ(box->text(), chosen);
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageFinish);
    EXPECT_TRUE(wizard.runSucceeded());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Garden Salad'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Tomato Soup'")), 0);
}

// A file read in part fails the import, and the last page says why.
TEST_F(WizardTest, TheLastPageTellsWhyAFileWasReadInPart)
{
    // The text ends inside the name of the second recipe, after a first one that is complete. The
    // reader can therefore store "Whole" before it meets the break.
    TestSupport::writeFile(m_folder.filePath(QStringLiteral("cut.mx2")),
                           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<mx2>\r\n"
                           "<RcpE name=\"Whole\"><IngR name=\"salt\" qty=\"1\" code=\"I\"/>"
                           "</RcpE>\r\n<RcpE name=\"Cut");
    frmWizard& wizard = open(ImpExp::twActionImport);
    toDestination(ImpExp::twImportFileMasterCook5x);
    child<QLineEdit>("txtFolder")->setText(m_folder.path());
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageFinish);
    EXPECT_FALSE(wizard.runSucceeded());
    // A failed run does not take back what it had stored: the complete recipe stays in the
    // database.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Whole'")), 1);
    // The reason has to name the file as well as the fault, as a folder may hold many files.
    const QString why = labelText("lblWarning1");
    EXPECT_TRUE(why.contains(QStringLiteral("cut.mx2")) &&
                why.contains(QStringLiteral("breaks off")))
        << why.toStdString();
    savePicture(wizard, QStringLiteral("wizard_page7_import_read_in_part.png"));
}

// Imports five recipes, asks for a stop while the second is shown and expects three in the
// database. A second run then has to bring in the other two.
TEST_F(WizardTest, CancelStopsTheImportAfterTheCurrentRecipe)
{
    QByteArray file;
    for (int number = 1; number <= 5; ++number)
        file += "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Soup " +
                QByteArray::number(number) +
                "\r\n Categories: Soups\r\n      Yield: 4 servings\r\n\r\n      2 lb Tomatoes\r\n"
                "      1    Onion, diced\r\n\r\n  Simmer for an hour.\r\n\r\nMMMMM\r\n\r\n";
    TestSupport::writeFile(m_folder.filePath(QStringLiteral("soups.mmf")), file);
    frmWizard& wizard = open(ImpExp::twActionImport);
    toDestination(ImpExp::twImportFileMealMeaster);
    child<QLineEdit>("txtFolder")->setText(m_folder.path());

    // Escape during the run only asks it to stop; no question is asked.
    TestSupport::MessageRecorder messages;
    Poll stop([&] {
        // The handler that writes "Soup 2" into the label gives its answer about stopping in the
        // same call. An Escape sent after that reaches the importer with the next report, that of
        // Soup 3, so three recipes are stored and not two.
        if (!labelText("lblProgress").contains(QStringLiteral("Soup 2")))
            return false;
        QTest::keyClick(&wizard, Qt::Key_Escape);
        return true;
    });
    press(frmWizard::NavNext);
    EXPECT_TRUE(stop.done());
    // Outside a run, Cancel on a later page asks a question first; here it may only raise the stop
    // flag, so the recorder has to stay empty.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(wizard.currentPage(), frmWizard::PageFinish);
    EXPECT_FALSE(wizard.runSucceeded());
    EXPECT_EQ(labelText("lblTitleDesc"), text(30115));
    // A stop has its own text, which showImportOutcome() puts ahead of any result of the reader.
    EXPECT_EQ(labelText("lblWarning1"), text(46104));
    // The recipe at hand when the stop came is finished; none after it is begun.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name LIKE 'Soup %'")), 3);
    // Tomatoes and onion are both there: the last recipe was not cut off halfway.
    EXPECT_EQ(linesOf(QStringLiteral("Soup 3")).size(), 2);

    // A second run from the finish page is not stopped by the first run's Cancel.
    press(frmWizard::NavBack);
    // Back from a failed import leads to the formats again. The form is the same, so the folder
    // box still holds its path and toDestination() is enough to make Next usable.
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageFormat);
    toDestination(ImpExp::twImportFileMealMeaster);
    child<QRadioButton>("optImportRecipe0"); // duplicates are left out by default
    press(frmWizard::NavNext);
    EXPECT_TRUE(wizard.runSucceeded());
    // The three recipes of the first run are left out as duplicates and two are new: 3 + 2 = 5.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name LIKE 'Soup %'")), 5);
}

// Removes a file in the middle of a run and expects the finish page to name it, along with the
// recipes that did come in. Then the same is tried with a file that exists but has no read
// permission.
TEST_F(WizardTest, AFileThatCannotBeReadIsNamedOnTheFinishPage)
{
    // Two files; the one not read first goes away while the first is read.
    const struct
    {
        qint32 format;
        const char* fixture;
        const char* ending;
    } cases[] = {{ImpExp::twImportFileMealMeaster, "mealmaster/two-recipes.mmf", "mmf"},
                 {ImpExp::twImportFileMasterCook5x, "mastercook/family.mx2", "mx2"}};
    bool first = true;
    for (const auto& item : cases) {
        SCOPED_TRACE(item.fixture);
        // One folder for each ending keeps the two rounds apart, so a run finds just the two files
        // written for it.
        const QString folder = m_folder.filePath(QString::fromLatin1(item.ending));
        QStringList files;
        for (const char* name : {"one.", "two."}) {
            files << folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(item.ending);
            TestSupport::writeFile(files.last(), fixtureBytes(QString::fromLatin1(item.fixture)));
        }
        frmWizard& wizard = open(ImpExp::twActionImport);
        toDestination(item.format);
        child<QLineEdit>("txtFolder")->setText(folder);
        QString removed;
        Poll remove([&] {
            // Only the name behind the last slash is searched for, so the form in which the label
            // writes the path does not matter.
            const QString reading = labelText("lblProgressFile");
            for (int index = 0; index < 2; ++index) {
                if (reading.contains(files[index].section(QLatin1Char('/'), -1))) {
                    // Nothing is assumed about the order in which the files are read: index 0
                    // removes file 1, and index 1 removes file 0. The result of remove() ends the
                    // polling only once the file is really gone.
                    removed = files[1 - index];
                    return QFile::remove(removed);
                }
            }
            return false;
        });
        press(frmWizard::NavNext);
        // Shows that the step had its turn during the run. Without it the checks below would judge
        // a run in which both files were still there.
        ASSERT_FALSE(removed.isEmpty());
        ASSERT_EQ(wizard.currentPage(), frmWizard::PageFinish);
        EXPECT_FALSE(wizard.runSucceeded());
        EXPECT_EQ(labelText("lblTitleDesc"), text(30115));
        // What the run did with the recipes it read, then why it failed.
        EXPECT_TRUE(labelText("lblFinishDesc").startsWith(QStringLiteral("2 recipes were stored")))
            << labelText("lblFinishDesc").toStdString();
        // The description opens with what was stored and closes with the general text on a
        // failure; the file itself is named in the separate warning line.
        EXPECT_TRUE(labelText("lblFinishDesc").endsWith(text(30117)));
        EXPECT_EQ(labelText("lblWarning1"), m_helper.Translate(46101, nullptr, QString(), false,
                                                               QDir::toNativeSeparators(removed)));
        if (first)
            savePicture(wizard, QStringLiteral("wizard_page7_import_failed.png"));
        first = false;
    }
    // What the first files held came in whole.
    EXPECT_EQ(linesOf(QStringLiteral("Tomato Soup")).size(), 5);
    EXPECT_EQ(linesOf(QStringLiteral("Chili")).size(), 6);

    // A file the user may not read fails the same way (permissions do not bind the superuser).
    if (geteuid() != 0) {
        // This goes into "mealmaster", not into the "mmf" folder used above, so the locked file is
        // the only one the run meets.
        const QString locked = folderWith(QStringLiteral("mealmaster/two-column.mmf"));
        const QString file = locked + QStringLiteral("/two-column.mmf");
        // Leaves the owner the right to write and takes away the right to read. Opening the file
        // then fails although it is found.
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        frmWizard& wizard = open(ImpExp::twActionImport);
        toDestination(ImpExp::twImportFileMealMeaster);
        child<QLineEdit>("txtFolder")->setText(locked);
        press(frmWizard::NavNext);
        EXPECT_FALSE(wizard.runSucceeded());
        EXPECT_EQ(labelText("lblWarning1"), m_helper.Translate(46101, nullptr, QString(), false,
                                                               QDir::toNativeSeparators(file)));
    }
}

// A run that stored some recipes and failed others succeeds, and its last page says which
// recipes failed and why; a file that gave nothing fails the run and is named.
TEST_F(WizardTest, TheFinishPageNamesTheRecipesAndFilesThatFailed)
{
    // The fixture holds three recipes, one of them with servings that are not a number. The run
    // stores two and still counts as a success.
    const QString folder = folderWith(QStringLiteral("mastercook/family.mx2"));
    frmWizard& wizard = open(ImpExp::twActionImport);
    toDestination(ImpExp::twImportFileMasterCook5x);
    child<QLineEdit>("txtFolder")->setText(folder);
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageFinish);
    EXPECT_TRUE(wizard.runSucceeded());
    // Only the first two lines are compared, so the description may go on after them. The numbers
    // 2, 0 and 1 passed to the text add up to the 3 recipes it says were read.
    EXPECT_EQ(labelText("lblFinishDesc").split(QLatin1Char('\n')).mid(0, 2),
              (QStringList{m_helper.Translate(46625, nullptr, QString(), false, 2, 0, 1) +
                               QStringLiteral(" In all 3 recipes were read."),
                           "The recipe \"Bad Servings\" in family.mx2 was left out: its "
                           "servings \"4-6\" are not a number."}));

    // Well-formed XML without a recipe. It lies beside family.mx2, so the second run reads a
    // folder in which one file has recipes and the other has none.
    TestSupport::writeFile(folder + QStringLiteral("/notes.mx2"), "<mx2><Summ/></mx2>");
    press(frmWizard::NavBack);
    toDestination(ImpExp::twImportFileMasterCook5x);
    // The folder box was not touched since the first run, so Next can be pressed without filling
    // it in again.
    press(frmWizard::NavNext);
    EXPECT_FALSE(wizard.runSucceeded());
    EXPECT_EQ(labelText("lblWarning1"),
              m_helper.Translate(46626, nullptr, QString(), false,
                                 QDir::toNativeSeparators(folder + QStringLiteral("/notes.mx2"))));
}

// Sends duplicates to a cookbook and chapter that do not exist yet, and runs the same import
// twice. The first run has to make the chapter and show it in the boxes; the second has to find it
// again.
TEST_F(WizardTest, DuplicatesGoIntoANewCookbookChapterThatTheBoxesThenShow)
{
    const QString folder = folderWith(QStringLiteral("mealmaster/two-recipes.mmf"));
    frmWizard& wizard = open(ImpExp::twActionImport);
    chooseFormat(ImpExp::twImportFileMealMeaster);
    press(frmWizard::NavNext);
    auto* intoCookbook = child<QRadioButton>("optImportRecipe1");
    auto* cookbook = child<QComboBox>("cboCookbook");
    auto* chapter = child<QComboBox>("cboChapter");
    // The boxes belong to the second option and wake up only when that is chosen, while the box of
    // the category stays off.
    EXPECT_FALSE(cookbook->isEnabled());
    QTest::mouseClick(intoCookbook, Qt::LeftButton);
    EXPECT_TRUE(cookbook->isEnabled());
    EXPECT_FALSE(child<QComboBox>("cboCategory")->isEnabled());

    // Without names there is nowhere to file duplicates: Next says so and stays.
    TestSupport::MessageRecorder messages;
    // The press must have no effect but the message: still the options page, and one message in
    // the recorder.
    press(frmWizard::NavNext);
    EXPECT_EQ(wizard.currentPage(), frmWizard::PageOptions);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, text(46106));

    // setEditText() only types. It picks no entry of the list, so at this point the names are
    // nothing but text.
    cookbook->setEditText(QStringLiteral("Imported twice"));
    chapter->setEditText(QStringLiteral("Copies"));
    savePicture(wizard, QStringLiteral("wizard_page3_import_duplicates_cookbook.png"));
    press(frmWizard::NavNext);
    child<QLineEdit>("txtFolder")->setText(folder);
    press(frmWizard::NavNext);
    ASSERT_TRUE(wizard.runSucceeded());
    // The chapter is counted together with its cookbook, so a chapter of the same name in another
    // cookbook would not pass for it.
    const QString chapters = QStringLiteral(
        "SELECT COUNT(*) FROM cookbooks_chapters c JOIN cookbooks b ON b.id = c.cookbook_id "
        "WHERE b.name = 'Imported twice' AND c.name = 'Copies'");
    EXPECT_EQ(count(chapters), 1);
    EXPECT_EQ(cookbook->currentText(), "Imported twice");
    // An index of 0 or more means that the name is now an entry of the list; text that was merely
    // typed would leave the box without one.
    EXPECT_GE(cookbook->currentIndex(), 0);
    EXPECT_EQ(chapter->currentText(), "Copies");
    EXPECT_GE(chapter->currentIndex(), 0);

    // The second run files the copies in that chapter and makes no second one.
    press(frmWizard::NavBack);
    // Passes the options page again with the choice and the names still set, since the form was
    // not opened anew.
    toDestination(ImpExp::twImportFileMealMeaster);
    press(frmWizard::NavNext);
    ASSERT_TRUE(wizard.runSucceeded());
    EXPECT_EQ(count(chapters), 1);
    // Both recipes of the file are known by now, so the second run files two copies in the
    // chapter.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cookbooks_items i JOIN cookbooks_chapters "
                                   "c ON c.id = i.chapter_id WHERE c.name = 'Copies'")),
              2);
}

// Contacts take the way with two steps: they are read into the results grid and then saved as
// suppliers, and the finish page comes after the second step.
TEST_F(WizardTest, ContactsOfSuppliersBecomeSuppliers)
{
    const QString folder = folderWith(QStringLiteral("vcard/address-book-2.1.vcf"));
    frmWizard& wizard = open(ImpExp::twActionImport);
    chooseFormat(ImpExp::twImportFileOutlookContact);
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageOptions);
    EXPECT_EQ(child<TabControl>("tabOptions")->Tabs()->Count(), 1); // the ingredients page only
    press(frmWizard::NavNext);
    child<QLineEdit>("txtFolder")->setText(folder);
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageFinish);
    EXPECT_TRUE(wizard.runSucceeded());
    // The name is bound as a parameter, so its accented letter reaches the database as a value and
    // not as part of the statement.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE name = ?"),
                    {QStringLiteral("Caf\u00e9 Grossmarkt")}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE name = 'Family'")), 0);
}

// Opens three forms in turn: without a direction, on import, and for a format that skips the
// options. The recorder answers No at first and is switched to Yes later.
TEST_F(WizardTest, PagesFollowTheDirectionAndTheCancelRules)
{
    TestSupport::MessageRecorder messages(Platform::MessageAnswer::No);
    // An action of 0 fixes no direction, so the wizard begins with the page that asks for it. It
    // is the first page, hence no Back.
    frmWizard& wizard = open(0);
    EXPECT_EQ(wizard.currentPage(), frmWizard::PageDirection);
    EXPECT_FALSE(wizard.navButton(frmWizard::NavBack)->Enabled());
    EXPECT_TRUE(wizard.navButton(frmWizard::NavNext)->Enabled());
    EXPECT_FALSE(wizard.navButton(frmWizard::NavFinish)->Enabled());
    EXPECT_FALSE(wizard.navButton(frmWizard::NavHelp)->isVisible());
    EXPECT_EQ(labelText("lblTitle"), text(30015));
    savePicture(wizard, QStringLiteral("wizard_page0_direction.png"));
    // Cancel on the first page closes without a question.
    press(frmWizard::NavCancel);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(ImpExp::state().WizardCanceled);

    // Opened on import, Back leads to the first page with import chosen.
    open(ImpExp::twActionImport);
    // From here the test goes through m_wizard, because open() has destroyed the form that
    // `wizard` refers to. The list is compared whole, so both the formats offered and their order
    // count.
    EXPECT_EQ(names(child<vbalGrid>("grdFiles")),
              (QStringList{"Recipe package", "Common text file", "MasterCook text (.mxp)",
                           "MasterCook XML (.mx2)", "MasterCook cuisines (.mx2)", "Meal-Master",
                           "Now You're Cooking", "AccuChef", "Contacts (vCard files)"}));
    press(frmWizard::NavBack);
    EXPECT_EQ(m_wizard->currentPage(), frmWizard::PageDirection);
    // The direction that came with the action has to be shown as chosen, so that Next leads on
    // without another click.
    EXPECT_TRUE(child<QRadioButton>("optOption1")->isChecked());
    press(frmWizard::NavNext);
    chooseFormat(ImpExp::twImportFileMealMeaster);
    press(frmWizard::NavNext);
    ASSERT_EQ(m_wizard->currentPage(), frmWizard::PageOptions);

    // Elsewhere Cancel asks first; No keeps the window where it was.
    ImpExp::state().WizardCanceled = false;
    press(frmWizard::NavCancel);
    // One message in all: the Cancel on the first page added none.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Question);
    EXPECT_EQ(messages.messages().first().text,
              m_helper.Translate(31106, nullptr, QString(), false, text(30001)));
    EXPECT_TRUE(m_wizard->isVisible());
    EXPECT_EQ(m_wizard->currentPage(), frmWizard::PageOptions);
    EXPECT_TRUE(ImpExp::state().WizardCanceled);
    messages.setAnswer(Platform::MessageAnswer::Yes);
    // Escape takes the same way as the Cancel button: the question is asked again, and Yes closes
    // the window this time.
    QTest::keyClick(m_wizard.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_wizard->isVisible());

    // Cuisines have no option page that matters: a double click goes to the folder.
    open(ImpExp::twActionImport);
    chooseFormat(ImpExp::twImportFileMasterCook5xCuisine);
    const int cuisines =
        rowOf(child<vbalGrid>("grdFiles"), ImpExp::twImportFileMasterCook5xCuisine);
    // The double click chooses the row and presses on in one go, so no press on Next is needed to
    // get to the destination page.
    clickCell(child<vbalGrid>("grdFiles"), cuisines, 1, true);
    EXPECT_EQ(m_wizard->currentPage(), frmWizard::PageDestination);
    EXPECT_EQ(child<TabControl>("tabOptions")->Tabs()->Count(), 1);
}

// Follows an export from the format to the written file and back again, with the checks on what
// each page needs before it lets the user go on.
TEST_F(WizardTest, ExportsTickedRecipesIntoAPackageOfTheTypedName)
{
    // SetUp() leaves this field alone, so it is cleared here of anything an earlier test chose.
    // The run is expected to turn it into twTypeAll.
    ImpExp::state().CriteriaType = 0;
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    // Uses the fixture's own importer and not the wizard, merely to have recipes in the database
    // to export.
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    frmWizard& wizard = open(ImpExp::twActionExport);
    EXPECT_EQ(names(child<vbalGrid>("grdFiles")),
              (QStringList{"Recipe package", "Common text file", "XML package", "Outlook tasks",
                           "Contacts (vCard files)", "Outlook calendar", "Excel workbook",
                           "Web pages", "Web archive", "Comma-separated values",
                           "Data interchange file (DIF)", "Symbolic link file (SYLK)"}));
    savePicture(wizard, QStringLiteral("wizard_page1_export_formats.png"));
    chooseFormat(ImpExp::twExportFileSFX);
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageTypes);
    auto* types = child<vbalGrid>("grdTypes");
    // Every kind with an exporter has its row, the pantry, wine lists and cellars included.
    EXPECT_EQ(names(types),
              (QStringList{"Recipes", "Ingredients", "Pantry", "Shopping Lists", "Bar Menus",
                           "Outlets", "Suppliers", "Calendar", "Meal Plans", "Cookbooks",
                           "Techniques", "Wines", "Wine Lists", "Cellars"}));
    EXPECT_FALSE(wizard.navButton(frmWizard::NavNext)->Enabled());
    // A press on the tick cell ticks the row; a second one unticks it.
    clickCell(types, rowOf(types, ImpExp::twDataRecipes), 1);
    EXPECT_EQ(wizard.CountTickedTypes(), 1);
    // Two presses on the same cell cancel each other out, so the count stays at 1 and only the
    // recipes remain ticked.
    clickCell(types, rowOf(types, ImpExp::twDataSuppliers), 1);
    clickCell(types, rowOf(types, ImpExp::twDataSuppliers), 1);
    EXPECT_EQ(wizard.CountTickedTypes(), 1);
    EXPECT_TRUE(wizard.navButton(frmWizard::NavNext)->Enabled());
    savePicture(wizard, QStringLiteral("wizard_page2_export_types.png"));
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageOptions);
    EXPECT_EQ(child<TabControl>("tabOptions")->Tabs()->Count(), 1);
    // The value RunExport() passes to the exporter as its criteria, taken here with the option
    // boxes as the form set them.
    EXPECT_EQ(wizard.exportOptionValue(), 16351);
    savePicture(wizard, QStringLiteral("wizard_page3_export_recipes.png"));
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageDestination);
    // A single file needs its name as well as the folder.
    child<QLineEdit>("txtFolder")->setText(m_folder.path());
    // The folder alone is not enough for a format that writes one file; Next waits for the name
    // and is there as soon as it is typed.
    EXPECT_FALSE(wizard.navButton(frmWizard::NavNext)->Enabled());
    QTest::keyClicks(child<QLineEdit>("txtFile"), QStringLiteral("Cookies"));
    EXPECT_TRUE(wizard.navButton(frmWizard::NavNext)->Enabled());
    savePicture(wizard, QStringLiteral("wizard_page4_export_destination.png"));
    press(frmWizard::NavNext);
    ASSERT_EQ(wizard.currentPage(), frmWizard::PageFinish);
    EXPECT_TRUE(wizard.runSucceeded());
    EXPECT_EQ(labelText("lblTitleDesc"), text(30120));
    // The name was typed without an ending; the export adds it.
    EXPECT_TRUE(QFile::exists(m_folder.filePath(QStringLiteral("Cookies.SFX"))));
    // RunExport() writes its choice back into the shared state, so it can still be seen here after
    // the run.
    EXPECT_EQ(ImpExp::state().CriteriaType, ImpExp::twTypeAll);
    savePicture(wizard, QStringLiteral("wizard_page7_export_finished.png"));
    press(frmWizard::NavBack);
    // After a successful export Back leads to the destination page, not to the formats as after an
    // import. Finish stays enabled there, since the work is done.
    EXPECT_EQ(wizard.currentPage(), frmWizard::PageDestination);
    EXPECT_TRUE(wizard.navButton(frmWizard::NavFinish)->Enabled());
    press(frmWizard::NavFinish);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_FALSE(ImpExp::state().WizardCanceled);
}

// Checks how the format governs the box for several files and the list of data types, first with a
// free choice of kinds and then with a preset one.
TEST_F(WizardTest, TheFormatDecidesTheMultipleFilesBox)
{
    frmWizard& wizard = open(ImpExp::twActionExport);
    auto* multiple = child<QCheckBox>("chkMultiple");
    const struct
    {
        qint32 format;
        bool ticked;
        bool enabled;
        int types;
    } cases[] = {{ImpExp::twExportFileTextCommon, true, true, 1},
                 {ImpExp::twExportFileSFX, false, false, 14},
                 {ImpExp::twExportFileXML, false, false, 14}};
    for (const auto& item : cases) {
        chooseFormat(item.format);
        EXPECT_EQ(multiple->isChecked(), item.ticked) << item.format;
        // Asks for the box's own state up to its page. Plain isEnabled() would also be false if
        // something further out were disabled.
        EXPECT_EQ(multiple->isEnabledTo(multiple->parentWidget()), item.enabled) << item.format;
        EXPECT_EQ(child<vbalGrid>("grdTypes")->Rows(), item.types) << item.format;
    }
    // The wine cellar edition offers tasting notes in place of the planner's kinds.
    const qint32 edition = ImpExp::state().Edition;
    ImpExp::state().Edition = 3;
    chooseFormat(ImpExp::twExportFileSFX);
    EXPECT_EQ(
        names(child<vbalGrid>("grdTypes")),
        (QStringList{"Recipes", "Ingredients", "Pantry", "Shopping Lists", "Bar Menus", "Outlets",
                     "Suppliers", "Calendar", "Wines", "Wine Lists", "Cellars", "Tasting Notes"}));
    ImpExp::state().Edition = edition;
    // A lone data type row is selected, not ticked.
    chooseFormat(ImpExp::twExportFileTextCommon);
    // With one row there is nothing to decide, so it is selected for the user. The tick count does
    // not see it, as it counts ticked rows only.
    EXPECT_EQ(child<vbalGrid>("grdTypes")->SelectedRow(), 1);
    EXPECT_EQ(wizard.CountTickedTypes(), 0);
    // A preset data type offers that kind's formats and leaves out the types page.
    ImpExp::state().WizardDataType = ImpExp::twDataRecipes;
    // The preset has to stand in the shared state before the form is built. SetUp() clears it for
    // the next test.
    open(ImpExp::twActionExport);
    EXPECT_EQ(names(child<vbalGrid>("grdFiles")),
              (QStringList{"Recipe package", "XML package", "Common text file", "Dramtide recipes",
                           "Web pages", "Web archive", "Excel workbook", "Comma-separated values",
                           "Data interchange file (DIF)", "Symbolic link file (SYLK)"}));
    // The recipe list is one file of recipes only.
    chooseFormat(ImpExp::twExportFileDramtide);
    // Fetched anew, because `multiple` points into the form that open() has just replaced.
    auto* single = child<QCheckBox>("chkMultiple");
    EXPECT_FALSE(single->isChecked());
    EXPECT_FALSE(single->isEnabledTo(single->parentWidget()));
    // With the kind fixed in advance there is nothing to choose from, so the grid of types stays
    // empty.
    EXPECT_EQ(child<vbalGrid>("grdTypes")->Rows(), 0);
}

// Starts the wizard the way a caller does that knows only names: the object comes from its class
// name, and its properties and LoadMe are reached by text. A name that no longer matches would
// show up here and not when compiling.
TEST_F(WizardTest, TheMainProgramStartsTheWizardByItsClassName)
{
    std::unique_ptr<QObject> wizard(Platform::Component::create(QStringLiteral("kvtwwiex.Wizard")));
    ASSERT_NE(wizard, nullptr);
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Application"),
                                     QVariant::fromValue<QObject*>(&m_session.application()));
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Language"),
                                     QVariant::fromValue<QObject*>(&m_helper));
    Platform::Component::setProperty(wizard.get(), QStringLiteral("Action"),
                                     ImpExp::twActionImport);
    TestSupport::MessageRecorder messages(Platform::MessageAnswer::Yes);
    // The import configuration as the program finds it, beside its other templates.
    ImpExp::ImportConfig::setFile(QString());
    // Stays at -1 if the step never meets the window, which no page number would be mistaken for.
    int page = -1;
    QStringList formats;
    // LoadMe returns only when the window has closed. The page and the formats are therefore
    // copied out while it is open, and the step then cancels it.
    Poll leave([&page, &formats] {
        auto* window = qobject_cast<frmWizard*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return false;
        page = window->currentPage();
        formats = names(window->findChild<vbalGrid*>(QStringLiteral("grdFiles")));
        // Cancel on this page asks whether to leave; the recorder answers Yes, otherwise the
        // window would stay open and LoadMe would not return.
        window->pressNav(frmWizard::NavCancel);
        return true;
    });
    EXPECT_EQ(Platform::Component::call(wizard.get(), QStringLiteral("LoadMe")).toInt(), 0);
    EXPECT_EQ(page, frmWizard::PageFormat);
    EXPECT_TRUE(formats.contains(QStringLiteral("Meal-Master")))
        << formats.join(u',').toStdString();
    EXPECT_TRUE(Platform::Component::property(wizard.get(), QStringLiteral("Canceled")).toBool());
    // The question about leaving is the only message, so starting the wizard by name reported no
    // problem of its own.
    EXPECT_EQ(messages.messages().size(), 1);
}

// RunWizard() goes on in silence when the clip is missing or does not open. This test makes the
// same lookup and turns such a loss into a failure.
TEST_F(WizardTest, TheRunClipPlays)
{
    const QString clip =
        m_helper.LoadCustomFromDLL(QStringLiteral("602"), Resource::Helper::resAVI);
    ASSERT_FALSE(clip.isEmpty());
    Animation animation;
    EXPECT_TRUE(animation.Open(clip));
}

} // namespace

// What one export chose (a record by id) is not what the next wizard selects: it starts with
// no selection, which the run turns into every record of the kinds ticked.
TEST(WizardSelection, ANewWizardCarriesNoSelectionOfAnEarlierOne)
{
    {
        // Lives only to the end of this block, so it is gone before the next one is made, as with
        // two exports in a row.
        ImpExp::Wizard earlier;
        earlier.setCriteriaType(ImpExp::twTypeID);
        earlier.setCriteriaFrom(42);
        earlier.setDataType(4096);
    }
    const ImpExp::Wizard next;
    // RunExport() replaces twTypeNone with twTypeAll. A leftover twTypeID would instead limit the
    // next export to the record with id 42.
    EXPECT_EQ(next.criteriaType(), ImpExp::twTypeNone);
    EXPECT_FALSE(next.criteriaFrom().isValid());
    // The cook chooses the kinds again, as from a page that fixes none.
    EXPECT_EQ(next.dataType(), 0);
}
