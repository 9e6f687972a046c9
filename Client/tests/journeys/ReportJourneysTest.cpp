#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace UserInput;

// A cook's way to a stored report: the report list from the main window, a family's group
// chosen in its task pane, a report opened in the preview and its pages exported.
class ReportJourneys : public JourneyWindow
{
protected:
    static QWidget* reportRows() { return OnScreen::first<QListWidget>(); }
    static QWidget* tasks() { return OnScreen::first<vbalExplorerBarCtl>(); }

    QTemporaryDir m_exportFolder;
};

// View › Reports opens on the favourites; Common › Catalogues lists the shipped catalogue
// reports whose layouts are there.
TEST_F(ReportJourneys, TheCommonReportsAreListedByGroup)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"View", "Reports"}));
    ASSERT_TRUE(waitForText("Favorite Meal Plans", reportRows()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Common", tasks()));
    ASSERT_TRUE(waitForText("Catalogues")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Catalogues"));
    ASSERT_TRUE(waitForText("Courses", reportRows())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Preparation Methods", reportRows()).isValid());
    EXPECT_FALSE(OnScreen::find("Pantry", reportRows()).isValid());
    picture(QStringLiteral("report_list_common"));
}

// A favourite plan written for a day two days on shows on the favourite plans' report on
// that day; the pages exported as text read back with the same line, and Done returns to the
// list.
TEST_F(ReportJourneys, AFavouritePlanShowsOnItsReportAndExports)
{
    ASSERT_TRUE(m_exportFolder.isValid());
    ASSERT_TRUE(startProgram());
    const QString plan = QStringLiteral("Harvest Supper");
    const QDate day = QDate::currentDate().addDays(2);
    ASSERT_NO_FATAL_FAILURE(writePlan(plan, day, true));

    ASSERT_TRUE(choose({"View", "Reports"}));
    ASSERT_TRUE(waitForText("Favorite Meal Plans", reportRows()))
        << OnScreen::describe().toStdString();
    picture(QStringLiteral("report_list"));
    ASSERT_TRUE(click("Favorite Meal Plans", reportRows()));
    ASSERT_TRUE(click("Go To"));
    ASSERT_TRUE(waitForText(plan)) << OnScreen::describe().toStdString();
    const QString shownDay = QLocale().toString(day, QLocale::ShortFormat);
    const QStringList line = OnScreen::lineOf(plan);
    EXPECT_EQ(line.value(0), shownDay) << line.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(line.value(1), plan);
    picture(QStringLiteral("report_preview"));

    const QString path = m_exportFolder.filePath(QStringLiteral("plans"));
    // The export says where it saved the file.
    auto told = std::make_shared<std::shared_ptr<QString>>();
    saveAs(QStringLiteral("Save As"), path, [told] { *told = answer("OK"); });
    ASSERT_TRUE(click("Export To", tasks()));
    ASSERT_TRUE(waitForText("Text File...")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Text File..."));
    QFile written(path + QStringLiteral(".txt"));
    ASSERT_TRUE(waitFor([&] { return written.exists() && written.size() > 0; }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&] { return *told && !(*told)->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(**told, QStringLiteral("The pages were exported to %1.")
                          .arg(QDir::toNativeSeparators(path + QStringLiteral(".txt"))));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Unicode text with its byte order mark: UTF-16, low byte first.
    QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf16(written.readAll());
    EXPECT_TRUE(text.contains(shownDay + QLatin1Char(';') + plan)) << text.toStdString();

    ASSERT_TRUE(click("Done", tasks()));
    ASSERT_TRUE(waitForText("Favorite Meal Plans", reportRows()))
        << OnScreen::describe().toStdString();
    // Listed again, the report shows the picture of its preview.
    ASSERT_TRUE(click("Favorites", tasks()));
    ASSERT_TRUE(waitFor([] { return OnScreen::first<QMenu>() != nullptr; }));
    ASSERT_TRUE(click("Favorites", OnScreen::first<QMenu>()));
    ASSERT_TRUE(waitForText("Favorite Meal Plans", reportRows()));
    picture(QStringLiteral("report_list_thumbnails"));
}

// A recipe's print preview shows its page, the recipe's name and its line on it, and Done
// returns to the recipe.
TEST_F(ReportJourneys, ARecipesPrintPreviewShowsItsPage)
{
    ASSERT_TRUE(startProgram());
    const QString recipe = QStringLiteral("Plain Omelette");
    ASSERT_NO_FATAL_FAILURE(writeRecipe(recipe));
    openRecipeList();
    showMyRecipes(QStringLiteral("Latest Recipes"));
    ASSERT_TRUE(waitFor([recipe] { return listRow(recipe).isValid(); }));
    doubleClick(listRow(recipe));
    ASSERT_TRUE(waitFor([recipe] { return fieldText("Name:") == recipe; }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(choose({"File", "Print Preview"}));
    ASSERT_TRUE(waitFor([] { return OnScreen::first<QTextBrowser>() != nullptr; }))
        << OnScreen::describe().toStdString();
    auto* page = OnScreen::first<QTextBrowser>();
    ASSERT_TRUE(waitFor([&] { return page->toPlainText().contains(recipe); }))
        << page->toPlainText().toStdString();
    // The line as typed: its quantity, unit and the catalogue's ingredient.
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("100 grams egg"), Qt::CaseInsensitive))
        << page->toPlainText().toStdString();
    picture(QStringLiteral("template_preview"));
    ASSERT_TRUE(click("Done", tasks()));
    ASSERT_TRUE(waitFor([recipe] { return fieldText("Name:") == recipe; }))
        << "Done goes back to the recipe: " << OnScreen::describe().toStdString();
}

// A simple recipe kept with no servings typed serves one: its printout says so, as its
// nutrition label on the same page does.
TEST_F(ReportJourneys, ARecipeKeptWithoutServingsPrintsOneServing)
{
    ASSERT_TRUE(startProgram());
    const QString recipe = QStringLiteral("Lemon Tart");
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Simple Recipe"}));
    ASSERT_TRUE(waitForText("New Recipe")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", recipe));
    ASSERT_TRUE(pick("Category:", "Desserts"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([recipe] { return storedRecipes(recipe) == 1; }));
    openRecipeList();
    showMyRecipes(QStringLiteral("Latest Recipes"));
    ASSERT_TRUE(waitFor([recipe] { return listRow(recipe).isValid(); }));
    doubleClick(listRow(recipe));
    ASSERT_TRUE(waitForText(recipe, contentArea())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(choose({"File", "Print Preview"}));
    ASSERT_TRUE(waitFor([] { return OnScreen::first<QTextBrowser>() != nullptr; }))
        << OnScreen::describe().toStdString();
    auto* page = OnScreen::first<QTextBrowser>();
    ASSERT_TRUE(waitFor([&] { return page->toPlainText().contains(recipe); }))
        << page->toPlainText().toStdString();
    const QString text = page->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Serves:\n1\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Serves:\n0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Serving Size 1"))) << text.toStdString();
    picture(QStringLiteral("template_preview_simple_recipe"));
}
