#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Hyperlink.h>
#include <Namespace.h>
#include <OpenRows.h>
#include <TestSupport.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>

using namespace UserInput;

// A cook's ways through the lighter recipes: a simple recipe written from the File menu and
// kept, a copy of it under a new name through Save As, a copy of a standard recipe and of an
// ingredient the same way, and a scanned recipe whose page is a picture file.
class SimpleRecipeJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // The stored row's value of a column, as text ("" when there is no such recipe).
    static QString storedValue(const QString& name, const char* column)
    {
        KvADO::Database* db = basMain::Globals().Application->Session()->Database();
        TW3Lib::OpenRows rows(
            db, db->OpenRecordset(QStringLiteral("SELECT %1 FROM recipes WHERE name = ? AND "
                                                 "deleted_yn = 0")
                                      .arg(QLatin1String(column)),
                                  {name}));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toString() : QString();
    }

    // The visible link that shows the text; none when there is none.
    static kvcmctl1::Hyperlink* linkShowing(const QString& text)
    {
        for (QWidget* window : OnScreen::windows())
            for (auto* link : window->findChildren<kvcmctl1::Hyperlink*>())
                if (link->isVisible() && link->Text() == text)
                    return link;
        return nullptr;
    }

    // The panel's title link, which shows the recipe's name, opens its menu.
    static void openTitleMenu(const QString& title)
    {
        ASSERT_TRUE(waitFor([title] { return linkShowing(title) != nullptr; }))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click(title, linkShowing(title)));
    }

    // Save As from the title menu: the dialog answered with a new name and whether to go on
    // with the copy. A name equal to the current one leaves OK off.
    static void saveCopyAs(const QString& title, const QString& current, const QString& copy,
                           bool goToCopy, const char* pictureName = nullptr)
    {
        whenWindowShows("Save As", [=](QWidget* dialog) {
            EXPECT_TRUE(OnScreen::find(current, dialog).isValid())
                << OnScreen::describe(dialog).toStdString();
            EXPECT_TRUE(fill("New name:", current));
            EXPECT_FALSE(OnScreen::find("OK", dialog).enabled) << "the same name is no copy";
            EXPECT_TRUE(fill("New name:", "  " + copy + " "));
            if (goToCopy) {
                EXPECT_TRUE(click("Go to the copy", dialog));
            }
            if (pictureName) {
                picture(QLatin1String(pictureName), dialog);
            }
            EXPECT_TRUE(OnScreen::find("OK", dialog).enabled);
            EXPECT_TRUE(click("OK", dialog));
        });
        openTitleMenu(title);
        ASSERT_TRUE(click("Save As..."));
        ASSERT_TRUE(waitFor([copy] { return storedRecipesOrIngredients(copy) == 1; }))
            << copy.toStdString() << " is stored";
    }

    static int storedRecipesOrIngredients(const QString& name)
    {
        KvADO::Database* db = basMain::Globals().Application->Session()->Database();
        TW3Lib::OpenRows rows(
            db, db->OpenRecordset(QStringLiteral("SELECT (SELECT COUNT(*) FROM recipes WHERE "
                                                 "name = ?) + (SELECT COUNT(*) FROM ingredients "
                                                 "WHERE name = ?)"),
                                  {name, name}));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }

    // File › New › Recipe › Simple Recipe, named, filed under a category, with notes.
    static void writeSimpleRecipe(const QString& name, const QString& notes)
    {
        ASSERT_TRUE(choose({"File", "New", "Recipe", "Simple Recipe"}));
        ASSERT_TRUE(waitForText("New Recipe")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Name:", name));
        ASSERT_TRUE(pick("Category:", "Desserts"));
        ASSERT_TRUE(click("Favorite"));
        ASSERT_TRUE(fill("Notes:", notes));
    }
};

// The simple recipe is kept with Done: the list shows it, and it opens again in its own panel
// with what the cook wrote.
TEST_F(SimpleRecipeJourneys, ASimpleRecipeWrittenFromTheFileMenuIsKeptAndOpensAgain)
{
    ASSERT_TRUE(startProgram());
    const QString notes = QStringLiteral("Blind-bake the shell 15 minutes at 190 °C.");
    writeSimpleRecipe("Lemon Tart", notes);
    picture(QStringLiteral("simple_recipe_panel"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Lemon Tart") == 1; }));
    EXPECT_EQ(storedValue("Lemon Tart", "type"), QStringLiteral("2")) << "a simple recipe";
    EXPECT_EQ(storedValue("Lemon Tart", "favorite_yn * 1"), QStringLiteral("1"));
    EXPECT_EQ(storedValue("Lemon Tart", "notes"), notes);

    // The list starts on the favourites, and the tart is one.
    openRecipeList();
    ASSERT_TRUE(listShows("Lemon Tart")) << OnScreen::describe().toStdString();
    doubleClick(listRow("Lemon Tart"));
    ASSERT_TRUE(waitFor([notes] { return fieldText("Notes:") == notes; }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(fieldText("Name:"), QStringLiteral("Lemon Tart"));
    auto* category = qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Category:")));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->currentText(), QStringLiteral("Desserts"));
}

// Done on a simple recipe without a name says so and keeps the panel with what was typed.
TEST_F(SimpleRecipeJourneys, ASimpleRecipeWithoutANameIsNotKept)
{
    ASSERT_TRUE(startProgram());
    writeSimpleRecipe("", "Whisk the cream.");
    const std::shared_ptr<QString> said = answer("OK");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([said] { return !said->isEmpty(); }));
    EXPECT_TRUE(said->contains("name")) << said->toStdString();
    EXPECT_EQ(fieldText("Notes:"), QStringLiteral("Whisk the cream."));
}

// Save As keeps the first recipe and stores a copy under the new name; the panel goes on with
// the copy when asked to.
TEST_F(SimpleRecipeJourneys, SaveAsOfASimpleRecipeStoresACopyAndGoesToIt)
{
    ASSERT_TRUE(startProgram());
    writeSimpleRecipe("Lemon Tart", "Use unwaxed lemons.");
    // The changed recipe is saved first when the cook says so.
    answer("Yes");
    saveCopyAs("New Recipe", "Lemon Tart", "Lime Tart", true, "save_as_dialog");
    EXPECT_EQ(storedRecipes("Lemon Tart"), 1);
    EXPECT_EQ(storedValue("Lime Tart", "notes"), QStringLiteral("Use unwaxed lemons."));
    EXPECT_EQ(storedValue("Lime Tart", "type"), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Lime Tart"); }))
        << "the panel shows the copy";
}

// The recipe editor and the ingredient editor raise the same dialog; their copies are stored.
TEST_F(SimpleRecipeJourneys, TheEditorsSaveTheirCopiesThroughTheSameDialog)
{
    ASSERT_TRUE(startProgram());
    writeRecipe("Pancakes");
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(listShows("Pancakes"));
    doubleClick(listRow("Pancakes"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Pancakes"); }));
    saveCopyAs("Pancakes", "Pancakes", "Pancakes for two", false);
    EXPECT_EQ(storedRecipes("Pancakes"), 1);
    EXPECT_EQ(fieldText("Name:"), QStringLiteral("Pancakes")) << "the panel keeps the original";

    ASSERT_TRUE(choose({"File", "New", "Ingredient"}));
    ASSERT_TRUE(waitForText("New Ingredient"));
    ASSERT_TRUE(fill("Name:", "Spelt flour"));
    answer("Yes");
    saveCopyAs("New Ingredient", "Spelt flour", "Wholemeal spelt flour", false);
    EXPECT_EQ(storedRecipesOrIngredients("Spelt flour"), 1);
}

// A scanned recipe's page is a picture file the cook opens; the recipe keeps its file.
TEST_F(SimpleRecipeJourneys, AScannedRecipeKeepsThePictureFileOfItsPage)
{
    TestSupport::TempFolder folder;
    QImage page(400, 520, QImage::Format_RGB32);
    page.fill(QColor(250, 246, 232));
    for (int line = 40; line < 500; line += 24)
        for (int x = 30; x < 370; ++x)
            page.setPixelColor(x, line, QColor(60, 60, 60));
    const QString file = folder.file(QStringLiteral("grandmas_scones.png"));
    ASSERT_TRUE(page.save(file, "PNG"));

    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Scanned Recipe"}));
    ASSERT_TRUE(waitForText("No picture available.")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Grandma's scones"));
    saveAs("Choose a File", file);
    ASSERT_NE(linkShowing("Picture"), nullptr);
    ASSERT_TRUE(click("Picture", linkShowing("Picture")));
    ASSERT_TRUE(click("Open..."));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("No picture available.").isValid(); }))
        << "the page shows";
    picture(QStringLiteral("scanned_recipe_picture"));
    ASSERT_TRUE(click("Extra Details", taskPane()));
    ASSERT_TRUE(pick("Category:", "Side Dishes"));
    picture(QStringLiteral("scanned_recipe_details"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Grandma's scones") == 1; }));
    EXPECT_EQ(storedValue("Grandma's scones", "type"), QStringLiteral("3")) << "a scanned recipe";
    EXPECT_EQ(QDir::cleanPath(storedValue("Grandma's scones", "recipe_pic")),
              QDir::cleanPath(file));
}

// A kept simple recipe goes into a meal plan from the task pane: the plan's main course gets it
// for the plan's own servings.
TEST_F(SimpleRecipeJourneys, ASimpleRecipeIsAddedToAMealPlanFromTheTaskPane)
{
    ASSERT_TRUE(startProgram());
    const QDate day = QDate::currentDate().addDays(3);
    writePlan("Sunday tea", day, false, [] { ASSERT_TRUE(fill("Serves:", "6")); });
    writeSimpleRecipe("Lemon Tart", "Serve cold.");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Lemon Tart") == 1; }));
    openRecipeList();
    ASSERT_TRUE(listShows("Lemon Tart"));
    doubleClick(listRow("Lemon Tart"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Lemon Tart"); }));

    // The plans' courses as a tree: the plan, its meal, its course.
    whenWindowShows("Add to Meal Plan", [](QWidget* dialog) {
        auto* tree = OnScreen::first<QTreeWidget>(dialog);
        ASSERT_NE(tree, nullptr);
        EXPECT_TRUE(click("Sunday tea", tree));
        for (int step = 0; step < 2; ++step) {
            key(Qt::Key_Right);
            key(Qt::Key_Down);
        }
        EXPECT_TRUE(waitFor([tree] {
            return tree->currentItem() && tree->currentItem()->text(0) == "Main Course";
        })) << OnScreen::describe(dialog).toStdString();
        picture(QStringLiteral("simple_recipe_add_to_meal_plan"), dialog);
        EXPECT_TRUE(click("Select...", dialog));
    });
    ASSERT_TRUE(click("Add to Meal Plan...", taskPane()));
    ASSERT_TRUE(waitForText("The recipe was added to the meal plan."))
        << OnScreen::describe().toStdString();
    KvADO::Database* db = basMain::Globals().Application->Session()->Database();
    TW3Lib::OpenRows rows(
        db, db->OpenRecordset(QStringLiteral("SELECT i.servings, p.servings FROM "
                                             "mealplans_items i JOIN mealplans p ON "
                                             "p.id = i.mealplan_id JOIN recipes r ON r.id = "
                                             "i.recipe_id WHERE r.name = 'Lemon Tart'")));
    ASSERT_TRUE(rows && !rows->isEOF());
    EXPECT_EQ(rows->Fields()->Item(1)->Value().toDouble(), 6) << "the plan's own servings";
    EXPECT_EQ(rows->Fields()->Item(2)->Value().toInt(), 6);
}

// On the scanned recipe's picture page "Picture" reads as a link: in the title link's colour,
// not as black label text, with the pointer of a link over it; Tab reaches it from the name and
// Enter opens its menu.
TEST_F(SimpleRecipeJourneys, TheScannedRecipesPictureLinkReadsAndWorksAsALink)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Scanned Recipe"}));
    ASSERT_TRUE(waitForText("No picture available.")) << OnScreen::describe().toStdString();
    QWidget* link = linkShowing("Picture");
    ASSERT_NE(link, nullptr);
    // Coloured text: pixels whose blue stands well above their red, as in the title link.
    const auto colouredPixels = [](QWidget* widget) {
        const QImage shot = widget->grab().toImage();
        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                coloured += pixel.blue() - pixel.red() > 60 ? 1 : 0;
            }
        return coloured;
    };
    QWidget* title = linkShowing("New Recipe");
    ASSERT_NE(title, nullptr);
    ASSERT_GT(colouredPixels(title), 10) << "the title link is coloured";
    EXPECT_GT(colouredPixels(link), 10) << "the picture link is drawn as plain text";
    // The pointer over it is the title link's hand, not the arrow.
    hover(OnScreen::find("New Recipe", title));
    const Qt::CursorShape hand = title->cursor().shape();
    ASSERT_NE(hand, Qt::ArrowCursor);
    hover(OnScreen::find("Picture", link));
    EXPECT_EQ(link->cursor().shape(), hand);
    picture(QStringLiteral("scanned_recipe_picture_link"));

    QWidget* name = OnScreen::fieldBeside(OnScreen::find("Name:", contentArea()));
    ASSERT_NE(name, nullptr);
    click(OnScreen::Spot{name, QPoint(8, name->height() / 2), QString(), true});
    for (int step = 0; step < 40 && QApplication::focusWidget() != link; ++step)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link) << "Tab never reaches the picture link";
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_TRUE(OnScreen::find("Open...", QApplication::activePopupWidget()).isValid());
    key(Qt::Key_Escape);
}

// A simple recipe exported as a web page from the recipe list: the page holds its notes and
// comments, no heading over lines or steps it does not have, and the program's footer.
TEST_F(SimpleRecipeJourneys, ASimpleRecipesWebPageKeepsItsComments)
{
    ASSERT_TRUE(startProgram());
    const QString notes = QStringLiteral("Toast the bread on both sides.");
    const QString comments = QStringLiteral("Quick weekday breakfast.");
    writeSimpleRecipe("Jam Toast", notes);
    ASSERT_TRUE(fill("Comments:", comments));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Jam Toast") == 1; }));
    openRecipeList();
    ASSERT_TRUE(listShows("Jam Toast")) << OnScreen::describe().toStdString();

    const QTemporaryDir folder;
    auto finished = std::make_shared<QString>();
    whenWindowShows(QString(), [&folder, finished](QWidget* wizard) {
        EXPECT_TRUE(click("Web pages", wizard));
        EXPECT_TRUE(click("Next", wizard));
        // On to the destination page, whatever option pages stand before it.
        for (int page = 0; page < 4 && !OnScreen::find("Select...", wizard).isValid(); ++page)
            EXPECT_TRUE(click("Next", wizard));
        whenWindowShows(QString(), [&folder](QWidget*) {
            EXPECT_TRUE(fill("Directory:", folder.path()));
            key(Qt::Key_Return);
        });
        EXPECT_TRUE(click("Select...", wizard));
        EXPECT_TRUE(click("Next", wizard));
        EXPECT_TRUE(waitFor([wizard] { return OnScreen::find("OK", wizard).enabled; }, 30000))
            << OnScreen::describe(wizard).toStdString();
        *finished = OnScreen::describe(wizard);
        EXPECT_TRUE(click("OK", wizard));
    });
    ASSERT_TRUE(choose({"File", "Export..."}));
    ASSERT_TRUE(waitFor([finished] { return !finished->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(finished->contains(QStringLiteral("The export has finished.")))
        << finished->toStdString();

    QFile page(QDir(folder.path()).filePath(QStringLiteral("Jam Toast.HTM")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly))
        << QDir(folder.path()).entryList().join(u',').toStdString();
    QTextDocument shown;
    shown.setHtml(QString::fromUtf8(page.readAll()));
    const QString text = shown.toPlainText();
    EXPECT_TRUE(text.contains(notes)) << text.toStdString();
    EXPECT_TRUE(text.contains(comments)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Desserts")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ingredients"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Directions"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Web page generated with: Pantrio")))
        << text.toStdString();
}
