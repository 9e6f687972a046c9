/*
 * Tests the capture pane, which turns copied text and pictures into rows and lets the rows fill
 * the fields of a recipe. Most tests put something on the real clipboard, let the pane react, and
 * then check its rows, marks or recipe. The fixture plays the host: it answers the pane's Form
 * signal, directly or by opening a dialog, and records its Task signal. Further tests cover the
 * clipboard classes on their own, the case dialog, live capture of whole recipes and the dialog
 * that completes unplaced ingredient lines. The clipboard is shared by all of them, so the fixture
 * clears it before making a pane.
 */
#include "RecipeCapture.h"
#include "ClipboardViewer.h"
#include "CustomClipboard.h"
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "frmCaptureIngredients.h"
#include "frmCase.h"

#include <Application.h>
#include <Category.h>
#include <FlatButton.h>
#include <Options.h>
#include <QLineEdit>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <RecipeProcedure.h>
#include <RecipeProcedures.h>
#include <Results.h>
#include <TypeAheadCombo.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <Registry.h>

namespace {

QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

// Pending events run before this returns, so a test can check the pane's rows right after the
// copy.
void copyText(const QString& text)
{
    clipboard().setText(text);
    QCoreApplication::processEvents();
}

class RecipeCaptureTest : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    RecipeCaptureTest() : LibraryPanelTest(QSize(240, 480)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        // Cleared before the pane exists, so text left by an earlier test cannot become its first
        // row.
        clipboard().clear();
        // Type 4 keeps the case of captured text. Tests about case set another type themselves.
        options().setCaptureCaseType(4);
        pane = makePanel<RecipeCapture>("pnlCapture");
        m_host.show();
        // The pane has to be visible, since it takes no copies while hidden.
        pane->show();
        // The host shows the dialogs the pane asks for, and opens the recipes it saves.
        QObject::connect(
            pane, &RecipeCapture::Form, pane,
            [this](const QString& name, Parameters* parameters, bool* cancel, QVariant*) {
                // This opens the real dialog and returns after it has closed, so a test must
                // arrange its clicks before it triggers the command.
                if (name == QLatin1String("FormChangeCase"))
                    *cancel = dialog.Show(QStringLiteral("ChangeCase"), parameters);
                if (name == QLatin1String("FormMsgBoxCheck")) {
                    // The title is read before the bag is cleared. The pane then finds only Value
                    // in it, 1 for a ticked box and 0 otherwise.
                    questions << parameters->valueOr(QStringLiteral("Title")).toString();
                    *cancel = !confirmLive;
                    parameters->Clear();
                    parameters->Add(QStringLiteral("Value"), tickBox ? 1 : 0);
                }
                forms << name;
            });
        QObject::connect(pane, &RecipeCapture::Task, pane,
                         [this](const QString& name, Parameters* parameters) {
                             tasks << name;
                             taskBag = parameters;
                         });
    }

    TW3Lib::Options& options() { return *application().Options(); }
    QString rowText(int row) const { return pane->grid()->CellText(row, 1).toString(); }
    int rows() const { return pane->Items(); }
    // Copies the text and assigns its row to the target.
    void assign(const QString& text, int target)
    {
        copyText(text);
        // New rows go on top, so the copied text is row 1. Text the pane already holds adds no
        // row, and row 1 would then be some other text; callers therefore use a new text or clear
        // the pane first.
        pane->grid()->setSelectedRow(1);
        pane->AssignRow(1, target);
    }

    RecipeCapture* pane = nullptr;
    QStringList forms;
    QStringList tasks;
    // Becomes null if the bag is destroyed, so a test can check that the bag is still there before
    // reading it.
    QPointer<Parameters> taskBag;
    QStringList questions;
    bool confirmLive = true;
    bool tickBox = false;
};

// Reads a sample recipe file below the directory named by PANTRIO_SOURCE_DIR. A file that cannot
// be opened fails the test but still returns an empty text, because the ASSERT macros cannot be
// used in a function that returns a value.
QString capturedRecipeText()
{
    QFile file(qEnvironmentVariable("PANTRIO_SOURCE_DIR") +
               QStringLiteral("/Client/Wizards/ImpExp/tests/data/mastercook/cake.mxp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromLatin1(file.readAll());
}

} // namespace

// Four copies give two rows: the second differs from the first only in case, the third is blank,
// and the last loses its outer spaces but keeps its line break.
TEST_F(RecipeCaptureTest, eachNewTextBecomesOneRowOnTop)
{
    copyText(QStringLiteral("Salt"));
    copyText(QStringLiteral("SALT")); // the same text in another case
    copyText(QStringLiteral("   "));
    copyText(QStringLiteral("  2 cups flour\n1 egg  "));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(rowText(1), QStringLiteral("2 cups flour\n1 egg"));
    EXPECT_EQ(rowText(2), QStringLiteral("Salt"));
    EXPECT_FALSE(pane->emptyPanel()->isVisible());
    EXPECT_TRUE(pane->okButton()->Enabled());
}

TEST_F(RecipeCaptureTest, anEmptyPaneSaysWhatToDo)
{
    EXPECT_TRUE(pane->emptyPanel()->isVisible());
    EXPECT_FALSE(pane->okButton()->Enabled());
    TestSupport::savePicture(*pane, QStringLiteral("capture_pane_empty.png"));
}

// The help pane of a 1024-pixel screen is about 165 pixels wide.
TEST_F(RecipeCaptureTest, theButtonsStandSideBySideOnANarrowPane)
{
    for (const int width : {165, 240}) {
        pane->resize(width, 400);
        QList<QRect> spots;
        for (const char* name : {"cmdOK", "cmdOptions", "cmdClear"}) {
            auto* button = pane->findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(pane->rect().contains(button->geometry())) << name << " at " << width;
            // Comparing with the buttons already seen covers every pair: the second button is
            // checked against one, the third against two.
            for (const QRect& other : spots)
                EXPECT_FALSE(other.intersects(button->geometry())) << name << " at " << width;
            spots.append(button->geometry());
        }
    }
}

TEST_F(RecipeCaptureTest, aDeletedRowGoesAtOnceAndIsTakenAgainLater)
{
    copyText(QStringLiteral("Salt"));
    pane->grid()->setSelectedRow(1);
    pane->DeleteSelectedRow();
    // The empty panel and the disabled button are expected at once, but the row itself may go a
    // little later, so its count is waited for.
    EXPECT_TRUE(pane->emptyPanel()->isVisible());
    EXPECT_FALSE(pane->okButton()->Enabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return rows() == 0; }));
    copyText(QStringLiteral("Other"));
    // Differs from the deleted row only in case. It is taken as new, so a deleted text no longer
    // counts as a duplicate.
    copyText(QStringLiteral("salt"));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(rowText(1), QStringLiteral("salt"));
}

// Hiding and showing the pane keeps its rows and the clipboard; a copy made while it is hidden
// is not taken. After Clear All the text still on the clipboard, copied again, is a new row.
TEST_F(RecipeCaptureTest, showingThePaneAgainKeepsItsRowsAndTheClipboard)
{
    copyText(QStringLiteral("Copied in another program"));
    ASSERT_EQ(rows(), 1);
    pane->hide();
    copyText(QStringLiteral("Copied while away"));
    pane->show();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rowText(1), QStringLiteral("Copied in another program"));
    // Showing the pane neither takes the text copied meanwhile nor puts an older one back on the
    // clipboard.
    EXPECT_EQ(clipboard().text(), QStringLiteral("Copied while away"));
    copyText(QStringLiteral("Butter"));
    EXPECT_EQ(rows(), 2);
    ASSERT_TRUE(pane->ClearPane());
    EXPECT_EQ(rows(), 0);
    copyText(QStringLiteral("Butter"));
    EXPECT_EQ(rows(), 1);
}

TEST_F(RecipeCaptureTest, capturedTextTakesTheChosenCaseWhenConversionIsOn)
{
    options().setCaptureCase(true);
    // Type 0 writes sentences: a capital at the start and after the full stop, small letters
    // elsewhere.
    options().setCaptureCaseType(0);
    pane->Refresh();
    copyText(QStringLiteral("BOIL THE EGGS. SERVE HOT"));
    EXPECT_EQ(rowText(1), QStringLiteral("Boil the eggs. Serve hot"));
    // There is no second Refresh here, so the pane has to use the new type for the very next copy.
    options().setCaptureCaseType(4); // keep the case: the conversion does nothing
    copyText(QStringLiteral("KEEP AS IT IS"));
    EXPECT_EQ(rowText(1), QStringLiteral("KEEP AS IT IS"));
}

TEST_F(RecipeCaptureTest, aPictureRowKeepsTheWholePictureAndDrawsAThumbnail)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    clipboard().setImage(picture);
    QCoreApplication::processEvents();
    ASSERT_EQ(rows(), 1);
    // The cell carries the number of its picture, counted from 1, which picture and thumbnail take
    // as their key.
    const int n = pane->grid()->CellItemData(1, 1);
    ASSERT_GE(n, 1);
    EXPECT_EQ(pane->picture(n).size(), QSize(400, 300));
    // The thumbnail keeps the proportions: at a width of 61 the height is 61 * 300 / 400 = 45.75,
    // rounded to 46.
    EXPECT_EQ(pane->thumbnail(n).size(), QSize(61, 46));
    clipboard().setImage(picture); // pictures are never compared
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), 2);
}

TEST_F(RecipeCaptureTest, pastingMarksOnlyARowTheHostTook)
{
    copyText(QStringLiteral("Salt"));
    bool take = false;
    QObject::connect(pane, &RecipeCapture::Paste, pane,
                     [&take](const QVariant&, bool* success) { *success = take; });
    pane->PasteRow(1);
    EXPECT_EQ(pane->rowMark(1), RecipeCapture::Untouched);
    take = true;
    pane->PasteRow(1);
    EXPECT_EQ(pane->rowMark(1), RecipeCapture::Pasted);
}

TEST_F(RecipeCaptureTest, fieldsTakeTheirTextByTheirRules)
{
    assign(QStringLiteral("Lemon Tart"), RecipeCapture::Name);
    // A time is kept as a number, so the leading zero goes and "045" is stored as "45".
    assign(QStringLiteral("045"), RecipeCapture::Preparation);
    assign(QStringLiteral("https://example.org/tart"), RecipeCapture::Website);
    assign(QStringLiteral("Mix. Bake."), RecipeCapture::Directions);
    TW3Lib::Recipe* recipe = pane->captureRecipe();
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->Name(), QStringLiteral("Lemon Tart"));
    EXPECT_EQ(recipe->PreparationTime(), QStringLiteral("45"));
    EXPECT_EQ(recipe->WebSite(), QStringLiteral("https://example.org/tart"));
    // The directions are split at the full stops: "Mix", " Bake" with its space kept, and what
    // follows the last stop, which makes three steps.
    ASSERT_EQ(recipe->Procedures()->Count(), 3);
    EXPECT_EQ(recipe->Procedures()->Item(2)->property("Text").toString(), QStringLiteral(" Bake"));
    EXPECT_EQ(pane->rowMark(1), RecipeCapture::Assigned);
    EXPECT_TRUE(pane->isChanged());

    assign(QStringLiteral("45 minutes"), RecipeCapture::Cooking); // not a number: unmarked
    EXPECT_EQ(pane->rowMark(1), RecipeCapture::Untouched);
    EXPECT_TRUE(recipe->CookingTime().isEmpty());
}

TEST_F(RecipeCaptureTest, aRatingIsCountedInFives)
{
    // Ratings up to 5 stay as they are, and above that the remainder after dividing by five
    // counts: 7 gives 2 and 10 gives 0. A fraction is cut off, so 2.5 gives 2, and a word gives 0.
    const std::pair<const char*, int> cases[] = {{"3", 3},   {"5", 5}, {"7", 2},    {"10", 0},
                                                 {"2.5", 2}, {"0", 0}, {"great", 0}};
    for (const auto& [text, rating] : cases) {
        // Each case starts on a new recipe, so a rating left from the case before cannot pass for
        // this one.
        pane->NewCaptureRecipe();
        assign(QLatin1String(text), RecipeCapture::Rating);
        EXPECT_EQ(pane->captureRecipe()->Rating(), rating) << text;
        pane->ClearPane(); // the next copy of the same text counts again
    }
}

TEST_F(RecipeCaptureTest, aCategoryIsFoundByNameOrMadeAsAMealCategory)
{
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM categories"));
    const QString known =
        scalar(database(), QStringLiteral("SELECT name FROM categories ORDER BY id")).toString();
    // The upper-case name must find the existing category, so the number of categories stays the
    // same.
    assign(known.toUpper(), RecipeCapture::Category);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories")), before);
    assign(QStringLiteral("Party Tarts"), RecipeCapture::Category);
    // An unknown name adds a category, and type 11 is what a captured one is given.
    EXPECT_EQ(count(QStringLiteral("SELECT type FROM categories WHERE name = 'Party Tarts'")), 11);
    EXPECT_EQ(pane->captureRecipe()->Category()->Name(), QStringLiteral("Party Tarts"));
}

// A wine's name goes to its search as a value: quote marks match as text.
TEST_F(RecipeCaptureTest, aWineIsSearchedByItsTextOrMadeWithTheImportSupplier)
{
    // The name holds an apostrophe, double quotes, accents and a percent sign, each of which could
    // upset a search built from plain text. No such wine exists yet, so one is made with supplier
    // 661.
    assign(QStringLiteral("Ch\u00e2teau d'Or \"R\u00e9serve\" 100%"), RecipeCapture::Wine);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wines WHERE supplier_id = 661")), 1);
    const int wines = count(QStringLiteral("SELECT COUNT(*) FROM wines"));
    // This is a piece from the middle of the name made above. The search matches it there, so the
    // number of wines does not change.
    assign(QStringLiteral("d'Or \"R"), RecipeCapture::Wine); // contained: found, not made
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wines")), wines);
    ASSERT_TRUE(pane->captureRecipe()->Wine());
    EXPECT_EQ(pane->rowMark(1), RecipeCapture::Assigned);
}

TEST_F(RecipeCaptureTest, savingTellsWhatIsMissingAndOpensTheSavedRecipe)
{
    // Set before the new recipe is made. With value 2 the saved recipe opens through the simple
    // task, and text assigned as ingredients lands in the comments.
    options().setCaptureNewAs(2);
    pane->NewCaptureRecipe();
    // Without a name nothing is saved: one message appears and no task is sent.
    pane->SaveCaptureRecipe(false, true);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("Please give the recipe a name."));
    EXPECT_TRUE(tasks.isEmpty());

    assign(QStringLiteral("Quick Soup"), RecipeCapture::Name);
    assign(QStringLiteral("Soups"), RecipeCapture::Category);
    assign(QStringLiteral("Heat and serve"), RecipeCapture::Ingredients); // simple: comments
    pane->SaveCaptureRecipe(false, true);
    ASSERT_EQ(tasks, QStringList{QStringLiteral("TaskRecipeSimpleChange")});
    ASSERT_TRUE(taskBag);
    // The bag carries the pane's own recipe object, not a second copy loaded from the database.
    EXPECT_EQ(taskBag->Item(QStringLiteral("Recipe")).Value().value<QObject*>(),
              pane->captureRecipe());
    // An ID above 0 shows that the recipe now has its database row.
    EXPECT_GT(pane->captureRecipe()->ID(), 0);
    EXPECT_EQ(pane->captureRecipe()->Comments(), QStringLiteral("Heat and serve"));
}

TEST_F(RecipeCaptureTest, clearAllAsksOnceAboutAnUnsavedRecipeAndCancelKeepsIt)
{
    assign(QStringLiteral("Lemon Tart"), RecipeCapture::Name);
    // Cancel keeps both the rows and the recipe and makes ClearPane return false. No discards the
    // recipe and lets the clearing go on. Each call asks once, which gives the two messages
    // counted below.
    messages.setAnswer(Platform::MessageAnswer::Cancel);
    EXPECT_FALSE(pane->ClearPane());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(pane->captureRecipe()->Name(), QStringLiteral("Lemon Tart"));
    messages.setAnswer(Platform::MessageAnswer::No);
    EXPECT_TRUE(pane->ClearPane());
    EXPECT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(pane->captureRecipe()->Name().isEmpty());
}

TEST_F(RecipeCaptureTest, theCaseDialogStoresTheChoiceOnlyOnOk)
{
    options().setCaptureCaseType(2);
    bool cancelled = show<frmCase>("ChangeCase", 0, [](frmCase* window) {
        // The dialog opens on the stored type, here 2.
        EXPECT_TRUE(window->option(2)->isChecked());
        TestSupport::savePicture(*window, QStringLiteral("case_dialog.png"));
        window->okButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(options().CaptureCaseType(), 2);
    // Besides storing the type, OK hands it to the caller as the single item Case.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Case"));

    cancelled = show<frmCase>("ChangeCase", 0, [](frmCase* window) {
        // Another option is clicked before Cancel, so an unchanged 2 proves that the click alone
        // stores nothing.
        window->option(3)->click();
        window->cancelButton()->Click();
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(options().CaptureCaseType(), 2);
}

// Also while captured text keeps its own case (a fresh profile's choice), or the case could
// never be chosen.
TEST_F(RecipeCaptureTest, theRowCaseCommandAsksAndConvertsThatRow)
{
    for (const qint32 caseType : {1, 4}) {
        options().setCaptureCaseType(caseType);
        // The number keeps the two texts apart. Without it the second copy would match the first
        // row, which differs only in case, and would add no row.
        copyText(QStringLiteral("FRESH THYME %1").arg(caseType));
        // Arranged before ConvertCase, which returns only after the dialog it opens has closed.
        TestSupport::whenModalShown<frmCase>([](frmCase* window) {
            window->option(3)->click();
            window->okButton()->Click();
        });
        pane->ConvertCase(1, true);
        EXPECT_EQ(rowText(1), QStringLiteral("Fresh Thyme %1").arg(caseType));
        // The type chosen for a single row is stored as well, which is why each round sets its own
        // type again.
        EXPECT_EQ(options().CaptureCaseType(), 3);
    }
}

// ---- The clipboard by format numbers ---------------------------------------------------------

TEST(CustomClipboardTest, formatsByNumberAndName)
{
    CustomClipboard board;
    EXPECT_EQ(board.FormatName(6), QStringLiteral("Tagged Image File Format (TIFF) Picture"));
    // A number without a name gives an empty string, not an error. Registered formats get numbers
    // above kFirstRegistered, and an empty name is refused with 0.
    EXPECT_TRUE(board.FormatName(16).isEmpty());
    EXPECT_TRUE(board.FormatName(17).isEmpty());
    EXPECT_TRUE(board.FormatName(0).isEmpty());
    const qint32 own = board.AddFormat(QStringLiteral("Pantrio Row"));
    EXPECT_GT(own, CustomClipboard::kFirstRegistered);
    EXPECT_EQ(board.FormatName(own), QStringLiteral("Pantrio Row"));
    EXPECT_EQ(board.AddFormat(QString()), 0);

    clipboard().setText(QStringLiteral("abc"));
    // Asking for the formats opens the clipboard for window 7 only for the length of the call, so
    // it is not open afterwards.
    EXPECT_GT(board.GetCurrentFormats(7), 0);
    EXPECT_FALSE(board.isOpen());
    EXPECT_EQ(board.FormatIDForName(7, QStringLiteral("Text")), CustomClipboard::kText);
    // Format names are compared with their case, so "text" finds nothing and gives 0.
    EXPECT_EQ(board.FormatIDForName(7, QStringLiteral("text")), 0);
}

TEST(CustomClipboardTest, writesTheByteLayoutsOnlyWhileOpenWithAWindow)
{
    CustomClipboard board;
    EXPECT_FALSE(board.SetTextData(CustomClipboard::kText, QStringLiteral("abc")));
    EXPECT_EQ(board.lastError(), CustomClipboard::kNotOpenError);
    // Opening with window 0 succeeds but does not allow clearing. The same object may then open
    // again with a real window, and from there on writing works.
    ASSERT_TRUE(board.ClipboardOpen(0));
    EXPECT_FALSE(board.ClearClipboard()); // open without a window: refused
    ASSERT_TRUE(board.ClipboardOpen(7));
    // An empty text is refused even while the clipboard is open.
    EXPECT_FALSE(board.SetTextData(CustomClipboard::kText, QString()));
    ASSERT_TRUE(board.SetTextData(CustomClipboard::kText, QStringLiteral("abc")));
    QByteArray bytes;
    ASSERT_TRUE(board.GetBinaryData(CustomClipboard::kText, bytes));
    // The text is stored with a closing zero byte, 3 + 1 = 4 bytes. The length is given here
    // because QByteArray would otherwise stop at that zero.
    EXPECT_EQ(bytes, QByteArray("abc\0", 4));
    EXPECT_EQ(clipboard().text(), QStringLiteral("abc")); // other programs read it too

    ASSERT_TRUE(board.SetFileList({QStringLiteral("menu.txt")}));
    ASSERT_TRUE(board.GetBinaryData(CustomClipboard::kFileList, bytes));
    // The list has a 20-byte header, 8 bytes for "menu.txt" and two zero bytes, one ending the
    // name and one ending the list: 30 in all. The first byte holds 20, the place where the names
    // start.
    ASSERT_EQ(bytes.size(), 30);
    EXPECT_EQ(bytes.at(0), 20);
    EXPECT_EQ(bytes.mid(20), QByteArray("menu.txt\0\0", 10));
    QStringList files;
    qint32 fileCount = -1;
    ASSERT_TRUE(board.GetFileList(files, fileCount));
    EXPECT_EQ(files, QStringList{QStringLiteral("menu.txt")});

    // While one holds the clipboard, another cannot open it.
    CustomClipboard other;
    // A result of 0 here means that the clipboard could not be opened, not that it is empty: after
    // the close below the same call finds formats.
    EXPECT_EQ(other.GetCurrentFormats(8), 0);
    board.ClipboardClose();
    EXPECT_GT(other.GetCurrentFormats(8), 0);
}

TEST(CustomClipboardTest, aFileListThatIsNotThereLeavesTheCount)
{
    clipboard().setText(QStringLiteral("no files"));
    CustomClipboard board;
    ASSERT_TRUE(board.ClipboardOpen(7));
    QStringList files;
    // A starting value that no result would give by chance, so the check below shows that a failed
    // call does not touch it.
    qint32 fileCount = 5;
    EXPECT_FALSE(board.GetFileList(files, fileCount));
    EXPECT_EQ(fileCount, 5);
}

TEST(ClipboardViewerTest, joinsOnceAndKeepsTheChainInStep)
{
    ClipboardViewer viewer;
    int changes = 0;
    QObject::connect(&viewer, &ClipboardViewer::ClipboardChanged, [&changes] { ++changes; });
    // Window 0 cannot join the chain, so no change is reported. Joining with a real window reports
    // one at once, before anything is copied.
    viewer.InitClipboardChangeNotification(0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(viewer.inChain());
    viewer.InitClipboardChangeNotification(42);
    EXPECT_EQ(changes, 1);
    clipboard().setText(QStringLiteral("one change"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 2);

    viewer.setNextViewer(100);
    // The message names the window that leaves and the one after it. Window 100 is this viewer's
    // next, so 200 takes its place and the message ends here.
    viewer.WindowProc(42, ClipboardViewer::kChangeClipboardChain, 100, 200);
    EXPECT_EQ(viewer.nextViewer(), 200);
    EXPECT_EQ(viewer.passedOn(), 0);
    // Window 300 is not the next viewer, so the link stays at 200 and the message is passed on for
    // a later viewer to handle.
    viewer.WindowProc(42, ClipboardViewer::kChangeClipboardChain, 300, 400);
    EXPECT_EQ(viewer.nextViewer(), 200);
    EXPECT_EQ(viewer.passedOn(), 1);
    viewer.StopClipboardChangeNotification();
    clipboard().setText(QStringLiteral("unheard"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 2);
}

// ---- Live capture ----------------------------------------------------------------------------

TEST_F(RecipeCaptureTest, aCopiedRecipeInAKnownFormatOpensAsAWholeRecipe)
{
    options().setCaptureLive(true);
    // The ticked box comes back as Value 1, and the pane then stores LiveCaptureWarning as "0".
    tickBox = true; // do not ask again
    copyText(capturedRecipeText());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("MasterCook")));
    // The text was opened as a recipe, so it must not appear as a row too.
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(tasks, QStringList{QStringLiteral("TaskRecipeChange")});
    ASSERT_TRUE(pane->captureRecipe());
    EXPECT_EQ(pane->captureRecipe()->Name(), QStringLiteral("Chocolate Cake"));
    QString stored;
    ASSERT_TRUE(Platform::Registry::read(Platform::Registry::CurrentUser,
                                         QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Panels\\"
                                                        "Common\\RecipeCapture"),
                                         QStringLiteral("LiveCaptureWarning"), stored));
    EXPECT_EQ(stored, QStringLiteral("0"));

    copyText(QStringLiteral("just a line")); // no known format: a row, nothing asked
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(rows(), 1);
}

TEST_F(RecipeCaptureTest, aCancelledWholeRecipeBecomesARow)
{
    options().setCaptureLive(true);
    // The user turns the whole recipe down. The text is not lost but becomes an ordinary row, and
    // no recipe is opened.
    confirmLive = false;
    copyText(capturedRecipeText());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(tasks.isEmpty());
    EXPECT_EQ(rows(), 1);
}

// ---- Unplaced ingredient lines ---------------------------------------------------------------

namespace {

// Clicks the middle of the row's first cell, as a user would, so the grid's own mouse handling
// selects the row. A missing cell fails the test but leaves only this helper, not the caller.
void clickCaptureRow(vbalGrid* grid, int row)
{
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid->CellBoundary(row, 1, left, top, width, height));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(left + width / 2, top + height / 2));
}

} // namespace

TEST_F(RecipeCaptureTest, unplacedLinesAreCompletedAndOnlyCompletedOnesAdded)
{
    TW3Lib::Recipe* recipe = pane->captureRecipe();
    ASSERT_TRUE(recipe);
    const qint32 before = recipe->Items()->Count();
    bag.Clear();
    bag.Add(QStringLiteral("Items"), QVariant::fromValue<QObject*>(recipe->Items()));
    // Three lines go in, the middle one empty. One of the others is completed in the dialog and
    // the last is left incomplete.
    bag.Add(QStringLiteral("Unknown"), QStringList{QStringLiteral("half a cup of EGG"), QString(),
                                                   QStringLiteral("a pinch of mystery")});
    bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(pane));
    bag.Add(QStringLiteral("System"), 3);
    // The ingredients must exist before the dialog opens, so that the typed name has an entry to
    // match.
    execute(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Leek'), ('Lemon')"));
    const QString known = QStringLiteral("LEEK");
    const bool cancelled = show<frmCaptureIngredients>(
        "CaptureIngredients", 0, [known](frmCaptureIngredients* window) {
            ASSERT_EQ(window->grid()->Rows(), 2); // the empty line gives no row
            EXPECT_EQ(window->grid()->CellText(2, 1).toString(),
                      QStringLiteral("a pinch of mystery"));
            clickCaptureRow(window->grid(), 1);
            // A name typed in another case chooses the entry; no new ingredient is asked.
            window->ingredientBox()->setFocus();
            QTest::keyClicks(window->ingredientBox()->lineEdit(), known);
            window->ingredientBox()->setEditText(known);
            // Moving the focus away ends the typing. The box must then show an entry of its list,
            // although "LEEK" was typed for "Leek".
            window->quantityBox()->setFocus();
            EXPECT_TRUE(window->ingredientBox()->shownIndex() >= 0);
            QTest::keyClicks(window->quantityBox(), QStringLiteral("1/2"));
            window->unitBox()->setCurrentIndex(0);
            window->editButton()->Click();
            EXPECT_TRUE(window->rowComplete(1));
            clickCaptureRow(window->grid(), 2);
            window->ingredientBox()->setCurrentIndex(0);
            window->editButton()->Click(); // no unit: stays incomplete
            EXPECT_FALSE(window->rowComplete(2));
            TestSupport::savePicture(*window, QStringLiteral("capture_ingredients_dialog.png"));
            window->okButton()->Click();
        });
    EXPECT_FALSE(cancelled);
    // The name was matched in spite of its case, so the form for a new ingredient was never asked
    // for.
    EXPECT_FALSE(forms.contains(QStringLiteral("FormAddIngredient")));
    // The row without a unit is dropped although the dialog ended with OK. Items are counted from
    // 1, so the added one is at before + 1, and its "1/2" has become 0.5.
    ASSERT_EQ(recipe->Items()->Count(), before + 1);
    EXPECT_DOUBLE_EQ(recipe->Items()->Item(before + 1)->property("Quantity").toDouble(), 0.5);
}
