#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>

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
        const OnScreen::Spot spot = OnScreen::find(row, capturedRows());
        ASSERT_TRUE(spot.isValid()) << row.toStdString();
        hover(spot);
        auto* selector = helpPane()->findChild<QWidget*>("PaneSelector");
        ASSERT_TRUE(selector);
        ASSERT_TRUE(waitFor([selector] { return selector->isVisible(); }));
        OnScreen::Spot button;
        button.widget = selector;
        button.point = QPoint(selector->width() - 6, selector->height() / 2);
        click(button);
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
