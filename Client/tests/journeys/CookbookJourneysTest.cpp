#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include <Application.h>
#include <Toolbar.h>
#include <Wine.h>
#include <basMain.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>
#include <memory>

using namespace UserInput;

// A cook's ways through the cookbooks: one written from the list with its chapters and lines,
// found in the list with the number of lines it holds, a chapter taken out again, and a wine
// of the cellar added to a chapter.
class CookbookJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }
    static QWidget* chapterTree() { return OnScreen::first<QTreeWidget>(); }

    // The toolbar's Recipes tab, then its Cookbooks item.
    static void openCookbookList()
    {
        ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Cookbooks", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Cookbook")) << OnScreen::describe().toStdString();
    }

    // Add... › Chapter..., named in the chapter dialog under the chapter chosen in the tree.
    static void addChapter(const QString& name)
    {
        whenWindowShows("Add Chapter", [name](QWidget* dialog) {
            EXPECT_TRUE(fill("Name:", name));
            picture(QStringLiteral("cookbook_add_chapter_dialog"), dialog);
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Chapter..."));
        ASSERT_TRUE(waitForText(name, chapterTree())) << OnScreen::describe().toStdString();
    }

    // Add... › Header... or Text..., the line typed in its dialog.
    static void addLine(const char* kind, const char* title, const QString& text)
    {
        whenWindowShows(title, [text](QWidget* dialog) {
            auto* box = OnScreen::first<QPlainTextEdit>(dialog);
            ASSERT_NE(box, nullptr);
            OnScreen::Spot inBox;
            inBox.widget = box;
            inBox.point = QPoint(10, 10);
            click(inBox);
            type(text);
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click(kind));
        ASSERT_TRUE(waitForText(text, OnScreen::first<vbalGrid>()));
    }

    // From the list's New...: a cookbook with two chapters, the lower one holding a header
    // and a text line, its author given on the general details, kept with Done.
    static void writeCookbook(const QString& name)
    {
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(waitForText("New Cookbook"));
        ASSERT_TRUE(fill("Name:", name));
        addChapter("Breakfast");
        addChapter("Griddle Cakes");
        addLine("Header...", "Header", "On the griddle");
        addLine("Text...", "Text", "Heat the pan well before the first cake.");
        picture(QStringLiteral("cookbook_details_items"));
        ASSERT_TRUE(click("General Details", taskPane()));
        ASSERT_TRUE(fill("Author:", "Ann Cook"));
        ASSERT_TRUE(pick("Rating:", "4"));
        picture(QStringLiteral("cookbook_details_general"));
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitForText("Go to Cookbook")) << "Done goes back to the list";
    }

    // Add... › Favorite Wine..., the wine ticked in the wine picker.
    static void addFavouriteWine(const QString& wine)
    {
        whenWindowShows("Select Wines", [wine](QWidget* picker) {
            EXPECT_TRUE(click(wine, OnScreen::first<vbalGrid>(picker)));
            picture(QStringLiteral("cookbook_select_wines"), picker);
            EXPECT_TRUE(click("Select...", picker));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Favorite Wine..."));
    }

    // The list row's cell under a column, as shown.
    static QString listCell(const QString& name, int column)
    {
        auto* list = OnScreen::first<QTableView>();
        const OnScreen::Spot row = OnScreen::find(name, list);
        if (!row.isValid() || !list)
            return {};
        const QModelIndex at = list->indexAt(row.point);
        return list->model()->index(at.row(), column).data().toString();
    }
};

// A cookbook written from the list is in it with its author and the number of lines its
// chapters hold, and opens again from it with its chapters.
TEST_F(CookbookJourneys, ACookbookWrittenFromTheListShowsItsLines)
{
    ASSERT_TRUE(startProgram());
    openCookbookList();
    writeCookbook("Sunday Breakfasts");
    ASSERT_TRUE(waitFor([] { return listShows("Sunday Breakfasts"); }))
        << OnScreen::describe().toStdString();
    // One header and one text line were written: two lines.
    const int linesWritten = 1 + 1;
    EXPECT_EQ(listCell("Sunday Breakfasts", 1), QStringLiteral("Ann Cook"));
    EXPECT_EQ(listCell("Sunday Breakfasts", 3), QString::number(linesWritten));
    picture(QStringLiteral("cookbook_list"));

    doubleClick(OnScreen::find("Sunday Breakfasts", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Griddle Cakes", chapterTree())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Griddle Cakes", chapterTree()));
    EXPECT_TRUE(waitForText("On the griddle", OnScreen::first<vbalGrid>()));
}

// A chapter taken out takes its sub-chapter and its lines along: the list counts none.
TEST_F(CookbookJourneys, ARemovedChapterTakesItsLinesAlong)
{
    ASSERT_TRUE(startProgram());
    openCookbookList();
    writeCookbook("Pancake Days");
    doubleClick(OnScreen::find("Pancake Days", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Breakfast", chapterTree()));
    ASSERT_TRUE(click("Breakfast", chapterTree()));
    const auto question = answer("Yes");
    ASSERT_TRUE(click("Remove"));
    ASSERT_TRUE(click("Chapter"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Griddle Cakes", chapterTree()).isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(question->contains("sub-chapters")) << question->toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Cookbook"));
    EXPECT_EQ(listCell("Pancake Days", 3), QStringLiteral("0"));
}

// The only chapter of a new cookbook taken out again takes its line off the grid too.
TEST_F(CookbookJourneys, TheOnlyChapterRemovedEmptiesTheLines)
{
    ASSERT_TRUE(startProgram());
    openCookbookList();
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(waitForText("New Cookbook"));
    ASSERT_TRUE(fill("Name:", "Quick Lunches"));
    addChapter("Soups");
    addLine("Text...", "Text", "Keep a stock in the freezer.");
    const auto question = answer("Yes");
    ASSERT_TRUE(click("Remove"));
    ASSERT_TRUE(click("Chapter"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Soups", chapterTree()).isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(question->isEmpty());
    auto* lines = OnScreen::first<vbalGrid>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Rows(), 0);
    EXPECT_FALSE(OnScreen::find("Keep a stock in the freezer.", lines).isValid());
    picture(QStringLiteral("cookbook_only_chapter_removed"));
}

// A cookbook's Create Shopping List...: the list named in its dialog buys what the book's
// recipes need, an ingredient two recipes share once with their quantities added up.
TEST_F(CookbookJourneys, ACookbooksShoppingListBuysWhatItsRecipesNeed)
{
    ASSERT_TRUE(startProgram());
    const int soupTomatoes = 3;
    const int saladTomatoes = 2;
    writeRecipe(QStringLiteral("Tomato soup"), QStringLiteral("Plum tomatoes"),
                QString::number(soupTomatoes), QStringLiteral("each"));
    writeRecipe(QStringLiteral("Tomato salad"), QStringLiteral("Plum tomatoes"),
                QString::number(saladTomatoes), QStringLiteral("each"));
    openCookbookList();
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(waitForText("New Cookbook"));
    ASSERT_TRUE(fill("Name:", "Summer table"));
    addChapter("Tomatoes");
    for (const char* recipe : {"Tomato soup", "Tomato salad"}) {
        addRecipeFound("tomato", QLatin1String(recipe));
        ASSERT_TRUE(waitForText(QLatin1String(recipe), OnScreen::first<vbalGrid>()))
            << OnScreen::describe().toStdString();
    }
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Cookbook")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Summer table", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Tomatoes", chapterTree())) << OnScreen::describe().toStdString();

    whenWindowShows("Create Shopping List", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Summer shop"));
        picture(QStringLiteral("cookbook_create_shopping_list"), dialog);
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Create Shopping List...", taskPane()));
    ASSERT_TRUE(waitForText("The shopping list was created."))
        << OnScreen::describe().toStdString();

    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Summer shop")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Summer shop", OnScreen::first<QTableView>()));
    auto* lines = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText("Plum tomato", lines)) << OnScreen::describe().toStdString();
    const QString bought = QString::number(soupTomatoes + saladTomatoes) + QStringLiteral(" each");
    EXPECT_TRUE(OnScreen::find(bought, lines).isValid()) << OnScreen::describe(lines).toStdString();
    picture(QStringLiteral("cookbook_shopping_list"));
}

// A wine of the cellar joins a chapter through Add... › Favorite Wine... and is kept with the
// book; the same wine a second time is refused with its name. No window of the program makes a
// wine yet, so the one wine is stored through the library, as the wine editor would store it.
TEST_F(CookbookJourneys, AWineOfTheCellarJoinsAChapter)
{
    ASSERT_TRUE(startProgram());
    const QString wine = QStringLiteral("Cellar Rioja");
    {
        std::unique_ptr<TW3Lib::Wine> stored(qobject_cast<TW3Lib::Wine*>(
            basMain::Globals().Application->CreateItem(TW3Lib::twItemType::Wine)));
        ASSERT_NE(stored, nullptr);
        stored->setName(wine);
        ASSERT_EQ(stored->Save(), TW3Lib::twRecordSuccess);
    }
    openCookbookList();
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(waitForText("New Cookbook"));
    ASSERT_TRUE(fill("Name:", "Tapas nights"));
    addChapter("Reds");
    addFavouriteWine(wine);
    auto* items = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText(wine, items)) << OnScreen::describe().toStdString();
    picture(QStringLiteral("cookbook_details_wine"));

    const auto refusal = answer("OK");
    addFavouriteWine(wine);
    ASSERT_TRUE(waitFor([refusal] { return !refusal->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(refusal->contains("in the chapter already")) << refusal->toStdString();
    EXPECT_TRUE(refusal->contains(wine)) << refusal->toStdString();

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Cookbook")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return listShows("Tapas nights"); }));
    // One wine, added once.
    EXPECT_EQ(listCell("Tapas nights", 3), QStringLiteral("1"));
    doubleClick(OnScreen::find("Tapas nights", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Reds", chapterTree())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Reds", chapterTree()));
    EXPECT_TRUE(waitForText(wine, OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
}

// A cookbook printed to a file from its editor: the book's own template gives its title, its
// chapters in their order and under each chapter its recipes, each recipe once.
TEST_F(CookbookJourneys, ACookbookPrintedToAFileHoldsItsChaptersAndRecipes)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Oat porridge"), QStringLiteral("Rolled oats"), QStringLiteral("50"),
                QStringLiteral("grams"));
    writeRecipe(QStringLiteral("Lentil stew"), QStringLiteral("Lentils"), QStringLiteral("200"),
                QStringLiteral("grams"));
    openCookbookList();
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(waitForText("New Cookbook"));
    ASSERT_TRUE(fill("Name:", "Family Favourites"));
    addChapter("Mornings");
    addRecipeFound("porridge", QStringLiteral("Oat porridge"));
    ASSERT_TRUE(waitForText("Oat porridge", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Family Favourites", chapterTree()));
    addChapter("Evenings");
    addRecipeFound("stew", QStringLiteral("Lentil stew"));
    ASSERT_TRUE(waitForText("Lentil stew", OnScreen::first<vbalGrid>()));

    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cookbook.doc"));
    saveAs(QStringLiteral("Print to File"), path);
    ASSERT_TRUE(choose({"File", "Print To", "File..."}));
    ASSERT_TRUE(waitFor([&path] { return QFileInfo(path).size() > 0; }))
        << OnScreen::describe().toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument printed;
    printed.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = printed.toPlainText();
    // The title first; then the contents and the book itself, each naming the chapters in
    // their order with each chapter's recipe after it.
    const QStringList order{"Mornings", "Oat porridge", "Evenings", "Lentil stew"};
    EXPECT_TRUE(text.startsWith(QStringLiteral("Family Favourites")) ||
                text.indexOf(QStringLiteral("Family Favourites")) < text.indexOf(order.first()))
        << text.toStdString();
    for (qsizetype part = 1; part < order.size(); ++part) {
        EXPECT_LT(text.indexOf(order.at(part - 1)), text.indexOf(order.at(part)))
            << order.at(part).toStdString() << " in\n"
            << text.toStdString();
        EXPECT_LT(text.lastIndexOf(order.at(part - 1)), text.lastIndexOf(order.at(part)))
            << order.at(part).toStdString() << " in\n"
            << text.toStdString();
    }
    // Each recipe prints once as a whole recipe, with its details.
    EXPECT_EQ(text.count(QStringLiteral("Category:")), 2) << text.toStdString();
}
