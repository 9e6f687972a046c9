#include "ExportSteps.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Database.h>
#include <Namespace.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace UserInput;

// A cook's ways to take records beyond recipes out of the program through File › Export: meal
// plans with what they hold into a package and a spreadsheet, the calendar's entries into a
// calendar file, and the techniques into a package.
class ExportWizardJourneys : public JourneyWindow
{
protected:
    QString exportThroughWizard(const QString& format, const QStringList& kinds,
                                const QString& fileName,
                                const std::function<void(QWidget*)>& options = {})
    {
        return ExportSteps::exportThroughWizard(m_folder.path(), format, kinds, fileName, options);
    }

    QByteArray written(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The elements of a table in an XML package, each by its attributes.
    QList<QDomElement> packageRows(const QString& file, const QString& table) const
    {
        QDomDocument package;
        if (!package.setContent(written(file)))
            return {};
        QList<QDomElement> rows;
        const QDomNodeList nodes = package.elementsByTagName(table);
        for (int index = 0; index < nodes.count(); ++index)
            rows.append(nodes.item(index).toElement());
        return rows;
    }

    // A meal plan on a day with the main course "Leek soup", a recipe written in its editor:
    // 300 grams of leeks for 4.
    void writeSoupPlan(const QString& name, const QDate& day)
    {
        writePlan(name, day, false, [] {
            planRecipe(QStringLiteral("Lunch"), QStringLiteral("Leek"),
                       QStringLiteral("Leek soup"));
        });
    }

    // Rows put in through the library, for records whose editors are not built: their
    // windows cannot make them yet.
    static void putIn(const QString& statement, const QVariantList& values = {})
    {
        KvADO::Database* db = basMain::Globals().Application->Session()->Database();
        ASSERT_TRUE(db->ExecuteSQL(statement, values)) << statement.toStdString();
    }

    QTemporaryDir m_folder;
};

// An XML package of the meal plans: the plan of the day with its lines, the recipe its lunch
// holds with that recipe's line, and the plan's day on the calendar.
TEST_F(ExportWizardJourneys, AMealPlanTravelsWithItsRecipeAndItsDay)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Leek soup"), QStringLiteral("leek"), QStringLiteral("300"));
    const QDate today = QDate::currentDate();
    writeSoupPlan(QStringLiteral("Soup day"), today);

    const QString finished = exportThroughWizard("XML package", {"Meal Plans"}, "Plans");
    EXPECT_TRUE(finished.contains(QStringLiteral("OK"))) << finished.toStdString();
    // The last page says how much went where, into the folder picked: the plan, its lunch's
    // recipe, that recipe's leek and the plan's day on the calendar.
    const int recordsWritten = 1 + 1 + 1 + 1;
    EXPECT_TRUE(finished.contains(QStringLiteral("Items exported: %1. Folder: %2")
                                      .arg(recordsWritten)
                                      .arg(QDir::toNativeSeparators(m_folder.path()))))
        << finished.toStdString();
    const QList<QDomElement> plans = packageRows(QStringLiteral("Plans.XML"), "mealplans");
    ASSERT_EQ(plans.size(), 1) << written(QStringLiteral("Plans.XML")).left(2000).toStdString();
    EXPECT_EQ(plans.first().attribute(QStringLiteral("name")), QStringLiteral("Soup day"));
    // Dinner's header and lunch's recipe: two lines of the plan.
    EXPECT_EQ(plans.first().elementsByTagName(QStringLiteral("mealplans_items")).count(), 2);
    const QList<QDomElement> recipes = packageRows(QStringLiteral("Plans.XML"), "recipes");
    ASSERT_EQ(recipes.size(), 1);
    EXPECT_EQ(recipes.first().attribute(QStringLiteral("name")), QStringLiteral("Leek soup"));
    const QDomElement line = recipes.first().firstChildElement(QStringLiteral("recipes_items"));
    EXPECT_EQ(line.attribute(QStringLiteral("qty")), QStringLiteral("300"));
    const QList<QDomElement> days = packageRows(QStringLiteral("Plans.XML"), "calendar");
    ASSERT_EQ(days.size(), 1);
    EXPECT_TRUE(
        days.first().attribute(QStringLiteral("date")).startsWith(today.toString(Qt::ISODate)))
        << days.first().attribute(QStringLiteral("date")).toStdString();
}

// A comma-separated file of the meal plans: a row under the headings for each plan's day.
TEST_F(ExportWizardJourneys, EachPlannedDayIsARowOfTheSpreadsheet)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Leek soup"), QStringLiteral("leek"), QStringLiteral("300"));
    const QDate today = QDate::currentDate();
    writeSoupPlan(QStringLiteral("Soup day"), today);
    writeSoupPlan(QStringLiteral("Soup again"), today.addDays(2));

    exportThroughWizard("Comma-separated values", {"Meal Plans"}, "Planned days");
    const QStringList lines = QString::fromUtf8(written(QStringLiteral("Planned days.csv")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("name")));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("Soup day")));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("Soup again")));
}

// The calendar's entries as a calendar file: the plan's day at seven in the morning.
TEST_F(ExportWizardJourneys, TheCalendarsEntriesBecomeACalendarFile)
{
    ASSERT_TRUE(startProgram());
    const QDate day = QDate::currentDate().addDays(1);
    writePlan(QStringLiteral("Picnic"), day, false);

    exportThroughWizard("Outlook calendar", {"Calendar"}, "Days", [](QWidget* wizard) {
        picture(QStringLiteral("export_wizard_calendar_options"), wizard);
        if (!OnScreen::find("File name:", wizard).isValid()) {
            EXPECT_TRUE(click("Next", wizard)) << OnScreen::describe(wizard).toStdString();
        }
    });
    const QString calendar = QString::fromUtf8(written(QStringLiteral("Days.ics")));
    EXPECT_EQ(calendar.count(QStringLiteral("BEGIN:VEVENT")), 1) << calendar.toStdString();
    EXPECT_TRUE(calendar.contains(QStringLiteral("SUMMARY:Picnic\r\n")));
    EXPECT_TRUE(calendar.contains(QStringLiteral("DTSTART:") +
                                  day.toString(QStringLiteral("yyyyMMdd")) +
                                  QStringLiteral("T070000\r\n")));
}

// A technique written in its editor goes into a package with its category.
TEST_F(ExportWizardJourneys, ATechniqueGoesIntoAPackage)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Technique"}));
    ASSERT_TRUE(waitForText("New Technique")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Julienne"));
    ASSERT_TRUE(click("Extra Details", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Category:")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(pick("Category:", "Knife Skills"));
    ASSERT_TRUE(click("Done"));

    exportThroughWizard("XML package", {"Techniques"}, "Skills");
    const QList<QDomElement> techniques = packageRows(QStringLiteral("Skills.XML"), "techniques");
    ASSERT_EQ(techniques.size(), 1)
        << written(QStringLiteral("Skills.XML")).left(2000).toStdString();
    EXPECT_EQ(techniques.first().attribute(QStringLiteral("name")), QStringLiteral("Julienne"));
    const QList<QDomElement> categories = packageRows(QStringLiteral("Skills.XML"), "categories");
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.first().attribute(QStringLiteral("name")), QStringLiteral("Knife Skills"));
}

// A bar menu and a cookbook in one XML package: the menu's line with its price and the recipe
// it sells, the cookbook's chapter with the recipe it holds, the recipe written once.
TEST_F(ExportWizardJourneys, ABarMenuAndACookbookGoIntoOnePackage)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Leek soup"), QStringLiteral("leek"), QStringLiteral("300"));
    putIn(QStringLiteral("INSERT INTO barmenus (name) VALUES ('Soup bar')"));
    putIn(QStringLiteral("INSERT INTO barmenus_items (menu_id, recipe_id, price) SELECT m.id, "
                         "r.id, 4.5 FROM barmenus m, recipes r WHERE m.name = 'Soup bar' AND "
                         "r.name = 'Leek soup'"));
    putIn(QStringLiteral("INSERT INTO cookbooks (name) VALUES ('Winter book')"));
    putIn(QStringLiteral("INSERT INTO cookbooks_chapters (cookbook_id, name) SELECT id, 'Soups' "
                         "FROM cookbooks WHERE name = 'Winter book'"));
    putIn(QStringLiteral("INSERT INTO cookbooks_items (chapter_id, \"type\", recipe_id) SELECT "
                         "c.id, 1, r.id FROM cookbooks_chapters c, recipes r WHERE c.name = "
                         "'Soups' AND r.name = 'Leek soup'"));

    // From the home page, which shows no record: every menu and cookbook goes.
    click(OnScreen::find("Home", part("barMain")));
    ASSERT_TRUE(waitForText("Import or export recipes")) << OnScreen::describe().toStdString();
    exportThroughWizard("XML package", {"Bar Menus", "Cookbooks"}, "Kitchen");
    const QString file = QStringLiteral("Kitchen.XML");
    const QList<QDomElement> menus = packageRows(file, "barmenus");
    ASSERT_EQ(menus.size(), 1) << written(file).left(2000).toStdString();
    const QDomElement menuLine = menus.first().firstChildElement(QStringLiteral("barmenus_items"));
    EXPECT_DOUBLE_EQ(menuLine.attribute(QStringLiteral("price")).toDouble(), 4.5);
    const QList<QDomElement> books = packageRows(file, "cookbooks");
    ASSERT_EQ(books.size(), 1);
    EXPECT_EQ(books.first()
                  .firstChildElement(QStringLiteral("cookbooks_chapters"))
                  .attribute(QStringLiteral("name")),
              QStringLiteral("Soups"));
    EXPECT_EQ(packageRows(file, "recipes").size(), 1);
}

// The pantry in an XML package: butter and flour stocked through the pantry's Add... dialog
// (reached from an ingredient's Pantry task), a pantry row each with the quantity typed, and
// each row's ingredient in the package under the id the row names.
TEST_F(ExportWizardJourneys, ThePantryGoesIntoAPackageARowPerItem)
{
    ASSERT_TRUE(startProgram());
    openIngredient(QStringLiteral("Butter"));
    ASSERT_TRUE(click("Pantry", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Add...")) << OnScreen::describe().toStdString();
    // Each ingredient in a unit its unit list offers.
    const QMap<QString, QString> units{{QStringLiteral("Butter"), QStringLiteral("tablespoons")},
                                       {QStringLiteral("Flour"), QStringLiteral("cups")}};
    const QMap<QString, QString> stocked{{QStringLiteral("Butter"), QStringLiteral("2")},
                                         {QStringLiteral("Flour"), QStringLiteral("3")}};
    for (auto item = stocked.cbegin(); item != stocked.cend(); ++item) {
        const QString name = item.key();
        const QString quantity = item.value();
        const QString unit = units.value(name);
        whenWindowShows("Add to Pantry", [=](QWidget* dialog) {
            EXPECT_TRUE(fill("Ingredient:", name));
            key(Qt::Key_Tab);
            EXPECT_TRUE(fill("Quantity:", quantity));
            EXPECT_TRUE(pick("Quantity:", unit, 1));
            EXPECT_TRUE(fill("Cost:", "0.50"));
            EXPECT_TRUE(click("Add", dialog)) << OnScreen::describe(dialog).toStdString();
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(listShows(name)) << OnScreen::describe().toStdString();
    }
    picture(QStringLiteral("export_wizard_pantry_stocked"));

    exportThroughWizard("XML package", {"Pantry"}, "Stock");
    const QString file = QStringLiteral("Stock.XML");
    QMap<QString, QString> ingredientIds;
    for (const QDomElement& ingredient : packageRows(file, "ingredients"))
        ingredientIds.insert(ingredient.attribute(QStringLiteral("name")),
                             ingredient.attribute(QStringLiteral("id")));
    QMap<QString, QString> exported;
    for (const QDomElement& row : packageRows(file, "cabinet"))
        exported.insert(ingredientIds.key(row.attribute(QStringLiteral("ing_id"))),
                        row.attribute(QStringLiteral("qty")));
    EXPECT_EQ(exported, stocked) << written(file).left(3000).toStdString();
}
