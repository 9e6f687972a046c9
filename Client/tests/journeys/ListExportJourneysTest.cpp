/*
 * Makes two cookbooks through the program's own window, exports the cookbook list as an XML
 * package, then reads that package from disk and compares the names in it. Each new cookbook must
 * show in the list before the next step, so the export starts with both present. The wizard's
 * target and the reader share one temporary folder.
 */
#include "ExportSteps.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include <Toolbar.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

using namespace UserInput;

// File › Export from a list: what the list shows is what goes.
class ListExportJourneys : public JourneyWindow
{
protected:
    // A file that can't be opened or parsed gives an empty list, just as a package without such
    // elements does. Names keep document order and repeats.
    QStringList packageNames(const QString& file, const QString& table) const
    {
        QFile written(m_folder.filePath(file));
        QDomDocument package;
        if (!written.open(QIODevice::ReadOnly) || !package.setContent(written.readAll()))
            return {};
        QStringList names;
        const QDomNodeList rows = package.elementsByTagName(table);
        for (int index = 0; index < rows.count(); ++index)
            names.append(rows.item(index).toElement().attribute(QStringLiteral("name")));
        return names;
    }

    QTemporaryDir m_folder;
};

// Two cookbooks made in the cookbook editor, then File › Export from the cookbook list: both
// are in the package, each once.
TEST_F(ListExportJourneys, TheCookbooksTheListShowsGoIntoThePackage)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Cookbooks", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Go to Cookbook")) << OnScreen::describe().toStdString();
    const QStringList books{QStringLiteral("Sunday Dinners"), QStringLiteral("Winter Soups")};
    for (const QString& book : books) {
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(waitForText("New Cookbook")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Name:", book));
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(listShows(book)) << OnScreen::describe().toStdString();
    }

    const QString said = ExportSteps::exportThroughWizard(
        m_folder.path(), QStringLiteral("XML package"), {}, QStringLiteral("Books"));
    EXPECT_TRUE(said.contains(QStringLiteral("The export has finished."))) << said.toStdString();
    QStringList exported = packageNames(QStringLiteral("Books.XML"), QStringLiteral("cookbooks"));
    // Row order in the package doesn't matter, but books must stay alphabetical to match. A
    // doubled row would give "Sunday Dinners, Sunday Dinners, Winter Soups" and fail.
    exported.sort();
    EXPECT_EQ(exported.join(QStringLiteral(", ")).toStdString(),
              books.join(QStringLiteral(", ")).toStdString());
}
