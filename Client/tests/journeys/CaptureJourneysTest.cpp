#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <memory>

using namespace UserInput;

// A cook's ways through the recipe capture pane: texts copied in another program become rows,
// the rows become the fields of a recipe, and the recipe is saved and opened in its editor.
class CaptureJourneys : public JourneyWindow
{
protected:
    // The recipe list's task "Capture a Recipe" shows the pane in the help pane.
    void openCapturePane()
    {
        openRecipeList();
        ASSERT_TRUE(click("Capture a Recipe", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitForText("Captured items:", helpPane()))
            << OnScreen::describe().toStdString();
    }

    // What another program puts on the clipboard; the row shows at the top of the list.
    void copyInAnotherProgram(const QString& text, const QString& shown)
    {
        QGuiApplication::clipboard()->setText(text);
        ASSERT_TRUE(waitForText(shown, capturedRows())) << OnScreen::describe().toStdString();
    }

    QWidget* capturedRows() const { return helpPane()->findChild<vbalGrid*>("grdList"); }

    // The row's menu, opened from the selector over the row, then a menu path.
    void assignRow(const QString& row, const QStringList& path)
    {
        ASSERT_TRUE(openRowMenu(row, helpPane())) << row.toStdString();
        for (const QString& item : path)
            ASSERT_TRUE(click(item)) << item.toStdString() << OnScreen::describe().toStdString();
    }
};

// Name, category and ingredient lines copied from a web page make a recipe; Save › Save and Open
// stores it and shows it in the recipe editor with the two lines as copied.
TEST_F(CaptureJourneys, copiedLinesBecomeASavedRecipe)
{
    startProgram(QSize(1280, 800));
    openCapturePane();
    copyInAnotherProgram("Lemon Drizzle Cake", "Lemon Drizzle Cake");
    assignRow("Lemon Drizzle Cake", {"Recipe", "Name"});
    copyInAnotherProgram("  Cakes  ", "Cakes");
    assignRow("Cakes", {"Recipe", "Category"});
    copyInAnotherProgram("100 grams egg\n50 grams sugar", "100 grams egg\n50 grams sugar");
    assignRow("100 grams egg\n50 grams sugar", {"Recipe", "Ingredients"});
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(QColor(230, 200, 60));
    QGuiApplication::clipboard()->setImage(photo);
    ASSERT_TRUE(waitFor([this] { return capturedRows()->property("Rows").toInt() == 4; }));
    picture(QStringLiteral("recipe_capture_pane"), helpPane());

    // The editor's help would take the pane's place: the cook keeps the captured rows.
    whenWindowShows("Recipe Capture", [](QWidget* box) { EXPECT_TRUE(click("Cancel", box)); });
    ASSERT_TRUE(click("Save", helpPane()));
    ASSERT_TRUE(click("Save and Open"));
    ASSERT_TRUE(waitForText("Lemon Drizzle Cake", contentArea()))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(storedRecipes(QStringLiteral("Lemon Drizzle Cake")), 1);
    auto* category = qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Category:")));
    ASSERT_TRUE(category);
    EXPECT_EQ(category->currentText(), QStringLiteral("Cakes"));
    picture(QStringLiteral("recipe_capture_saved"));
    // The editor lists the two copied lines, each with its quantity as copied.
    ASSERT_TRUE(click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Sugar", contentArea())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Egg", contentArea()).isValid());
    EXPECT_TRUE(OnScreen::find("100 grams", contentArea()).isValid());
    EXPECT_TRUE(OnScreen::find("50 grams", contentArea()).isValid());
    picture(QStringLiteral("recipe_capture_ingredients"));
}

namespace {

// How far apart two colours read to the eye (0 to 255).
int lightnessApart(QRgb a, QRgb b)
{
    return qAbs(qGray(a) - qGray(b));
}

} // namespace

// The three lines copied from a web page: the pointer goes along the first row to the
// selector's arrow, as a hand moves it, and the row becomes the recipe's name (another its
// category). The row, still
// selected, shows its mark plainly against the selection; the pointer gone from the pane takes
// the selector with it; Save › Save and Open then asks only for the ingredients.
TEST_F(CaptureJourneys, aRowGivenTheNameShowsItsMarkAndSavesTheRecipe)
{
    startProgram(QSize(1280, 800));
    openCapturePane();
    copyInAnotherProgram("Banana Bread", "Banana Bread");
    copyInAnotherProgram("Serves 8", "Serves 8");
    copyInAnotherProgram("3 ripe bananas, mashed", "3 ripe bananas, mashed");
    copyInAnotherProgram("Breakfast", "Breakfast");
    assignRow("Breakfast", {"Recipe", "Category"});
    assignRow("Banana Bread", {"Recipe", "Name"});
    auto* selector = helpPane()->findChild<QWidget*>("PaneSelector");
    ASSERT_TRUE(selector);
    hover(OnScreen::find("Captured items:", helpPane()));
    EXPECT_TRUE(waitFor([selector] { return !selector->isVisible(); }))
        << "the selector stays with the pointer gone from the rows";

    // The row's mark stands under its kind mark, at the row's left edge.
    auto* grid = qobject_cast<vbalGrid*>(capturedRows());
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid->CellBoundary(grid->SelectedRow(), 1, left, top, width, height));
    ASSERT_EQ(grid->CellText(grid->SelectedRow(), 1).toString(), QStringLiteral("Banana Bread"));
    const QImage shot = grid->viewport()->grab().toImage();
    const QRgb selection = shot.pixel(left + width - 8, top + height / 2);
    int plain = 0;
    for (int y = top + 19; y < top + 35; ++y)
        for (int x = left; x < left + 16; ++x)
            plain += lightnessApart(shot.pixel(x, y), selection) >= 100 ? 1 : 0;
    picture(QStringLiteral("recipe_capture_named_row"), helpPane());
    EXPECT_GE(plain, 20) << "the assigned row's mark is lost in the selection";

    // The recipe has its name and category: what it still lacks is its ingredients.
    auto told = answer("OK");
    ASSERT_TRUE(click("Save", helpPane()));
    ASSERT_TRUE(click("Save and Open"));
    ASSERT_TRUE(waitFor([told] { return !told->isEmpty(); })) << OnScreen::describe().toStdString();
    EXPECT_EQ(*told, QStringLiteral("Please give the recipe at least one ingredient."));
}

// With Paste on Click, a click on a row puts its text into the box of the recipe being
// written that the cook was in, and ticks the row.
TEST_F(CaptureJourneys, pasteOnClickFillsTheBoxInUse)
{
    startProgram(QSize(1280, 800));
    startRecipe(QStringLiteral("Loaf"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(choose({"Tools", "Recipe Capture"}));
    ASSERT_TRUE(waitForText("Captured items:", helpPane())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Options", helpPane()));
    ASSERT_TRUE(click("Paste on Click"));
    copyInAnotherProgram("Banana Bread", "Banana Bread");
    auto* name =
        qobject_cast<QLineEdit*>(OnScreen::fieldBeside(OnScreen::find("Name:", contentArea())));
    ASSERT_TRUE(name);
    click(OnScreen::Spot{name, QPoint(name->width() - 6, name->height() / 2), QString(), true});
    ASSERT_TRUE(waitFor([name] { return name->hasFocus(); }));
    ASSERT_TRUE(click("Banana Bread", capturedRows()));
    EXPECT_TRUE(waitFor([name] { return name->text() == QLatin1String("Banana Bread"); }))
        << "the Name box reads \"" << name->text().toStdString() << "\"";
    picture(QStringLiteral("recipe_capture_paste_on_click"));
}

// The question on leaving the pane says the captured rows are kept: after the Home page and
// Tools › Recipe Capture the row is there again. After Clear All the same text copied once more
// is captured anew.
TEST_F(CaptureJourneys, capturedRowsOutlastAPageChange)
{
    startProgram(QSize(1280, 800));
    openCapturePane();
    copyInAnotherProgram("Banana Bread", "Banana Bread");
    auto asked = std::make_shared<QString>();
    whenWindowShows("Recipe Capture", [asked](QWidget* box) {
        *asked = OnScreen::describe(box);
        EXPECT_TRUE(click("OK", box)) << asked->toStdString();
    });
    ASSERT_TRUE(click("Home", part("tlbMain")) || click("Home"));
    ASSERT_TRUE(waitFor([this] { return !capturedRows()->isVisible(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(asked->contains(QStringLiteral("The captured rows are kept.")))
        << asked->toStdString();

    ASSERT_TRUE(choose({"Tools", "Recipe Capture"}));
    ASSERT_TRUE(waitForText("Captured items:", helpPane())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Banana Bread", capturedRows())) << OnScreen::describe().toStdString();

    ASSERT_TRUE(click("Clear All", helpPane()));
    ASSERT_TRUE(
        waitFor([this] { return !OnScreen::find("Banana Bread", capturedRows()).isValid(); }));
    copyInAnotherProgram("Banana Bread", "Banana Bread");
}
