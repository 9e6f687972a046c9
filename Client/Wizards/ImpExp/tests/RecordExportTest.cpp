// Packages, spreadsheets and calendar files of the records beyond recipes and ingredients:
// the pantry, bar menus, outlets, meal plans, cookbooks, techniques, wine lists, cellars and
// calendar entries.
#include "CalendarEntries.h"
#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "Namespace.h"
#include "ToolCheck.h"

#include <QDate>
#include <QDomDocument>
#include <QMap>
#include <QSignalSpy>
#include <functional>

namespace {

using ImpExp::ImportDatabase::execute;
using ImpExp::ImportDatabase::scalar;

// A table name cannot be a bound parameter, so it is put into the statement as text, while the
// record's name is bound. The name should be unique in its table, or the id may be that of another
// row.
qint64 idOf(const QString& table, const QString& name)
{
    return scalar(QStringLiteral("SELECT id FROM %1 WHERE name = ?").arg(table), {name})
        .toLongLong();
}

// Inserts a row by its name and finds its id again by that name, so a name must not be used twice
// in one table. Further columns come as one comma-separated text, with one value for each in the
// same order. For example, "deleted_yn" with {1} becomes INSERT INTO cookbooks (name, deleted_yn)
// VALUES (?, ?).
qint64 insertNamed(const QString& table, const QString& name, const QString& columns = {},
                   const QVariantList& values = {})
{
    QString placeholders;
    // One more placeholder for each further value; the name's own is already in the statement.
    for (qsizetype index = 0; index < values.size(); ++index)
        placeholders += QStringLiteral(", ?");
    // The three texts go in with one arg call, so a percent sign inside one of them is not taken
    // for a place to fill. The name is bound first, ahead of the further values, as in the column
    // list.
    EXPECT_TRUE(
        execute(QStringLiteral("INSERT INTO %1 (name%2) VALUES (?%3)")
                    .arg(table, columns.isEmpty() ? QString() : QStringLiteral(", ") + columns,
                         placeholders),
                QVariantList{name} + values))
        << table.toStdString();
    return idOf(table, name);
}

// Gives midnight of a day counted from the current date, as text in the form 2026-03-10 00:00:00.
// Negative numbers lie in the past.
QString day(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(Qt::ISODate) +
           QStringLiteral(" 00:00:00");
}

// Writes one calendar row. The owner is the name of a table and ownerId a row in it; together they
// tie the day to, say, a meal plan. A deleted entry stays in the table with its flag set, so tests
// can check that it is passed over.
void addCalendarDay(const QString& name, const QString& owner, qint64 ownerId, int daysFromToday,
                    bool deleted = false, const QString& notes = {})
{
    EXPECT_TRUE(execute(QStringLiteral("INSERT INTO calendar (name, \"date\", parent_table, "
                                       "parent_id, deleted_yn, notes) VALUES (?, ?, ?, ?, ?, ?)"),
                        {name, day(daysFromToday), owner, ownerId, deleted ? 1 : 0, notes}));
}

// The nodes of a package by section, each as "table.id".
QMap<QString, QStringList> nodesOf(const QString& path, QDomDocument* document = nullptr)
{
    // Walks exactly three levels below the root: groups, their sections, and the records in each
    // section. Rows nested inside a record, such as a cookbook's chapters, are not listed.
    // Sections of the same name in different groups are joined under one key.
    QFile file(path);
    QDomDocument package;
    // A file that cannot be opened or parsed gives an empty map, the same as a package without
    // records, and leaves the caller's document untouched.
    if (!file.open(QIODevice::ReadOnly) || !package.setContent(&file))
        return {};
    QMap<QString, QStringList> nodes;
    for (QDomElement group = package.documentElement().firstChildElement(); !group.isNull();
         group = group.nextSiblingElement())
        for (QDomElement section = group.firstChildElement(); !section.isNull();
             section = section.nextSiblingElement())
            for (QDomElement node = section.firstChildElement(); !node.isNull();
                 node = node.nextSiblingElement())
                nodes[section.tagName()].append(node.tagName() + QLatin1Char('.') +
                                                node.attribute(QStringLiteral("id")));
    // Handed out for tests that need attributes or nested rows, which the map does not hold.
    if (document)
        *document = package;
    return nodes;
}

// Gives each test a fresh DataExport writing into its own temporary folder, with the widest
// selection as a start. Tests add their rows, narrow the selection, export, and compare the file
// with the announcements gathered in m_announced.
class RecordExportTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // Made after the base set-up, since the next line passes it the application of the
        // fixture's session.
        m_export = std::make_unique<ImpExp::DataExport>();
        m_export->setApplication(&m_session.application());
        m_export->setFolder(m_out.path());
        m_export->setFileName(QStringLiteral("Records"));
        m_export->setCriteriaType(ImpExp::twTypeAll);
        // An entry needs a bit for its owner and a bit for past or future, so with either sort
        // missing no calendar entry would pass.
        m_export->setCriteria(ImpExp::twCriteriaCalendarOther | ImpExp::twCriteriaCalendarPast |
                              ImpExp::twCriteriaCalendarFuture);
        // Notes the announced names by kind, in order and with repeats. The cancel flag is left
        // alone, so this listener never stops an export.
        QObject::connect(
            m_export.get(), &ImpExp::DataExport::WorkItem,
            [this](qint32 kind, const QString& name, bool*) { m_announced[kind].append(name); });
    }

    void TearDown() override
    {
        // The export goes before the base tears down, because it was given the session's
        // application.
        m_export.reset();
        ImportFixture::TearDown();
    }

    // Exports the kinds and reads the file back as a map of sections. Kinds may be joined with |.
    // The target decides the format, and the tests use this only for those that nodesOf can read
    // as XML.
    QMap<QString, QStringList> exportPackage(qint32 kinds, qint32 target,
                                             QDomDocument* document = nullptr)
    {
        // EXPECT and not ASSERT, since ASSERT can be used only in functions that return nothing. A
        // failed export is recorded and the reading still goes on.
        EXPECT_TRUE(m_export->Export(kinds, target)) << m_export->Error().toStdString();
        // The name is asked for after the export, so the file is found under the name the export
        // reports.
        return nodesOf(m_out.filePath(m_export->FileName()), document);
    }

    // A plan of two lines on three calendar days (and a deleted fourth): one line of a recipe
    // that also names an ingredient, one header line of lunch's main course.
    qint64 addPlan()
    {
        // The recipe and ingredient ids go into members because the function returns only the
        // plan's id. Names are fixed and looked up again, so call it once in a test.
        m_recipe = insertNamed(QStringLiteral("recipes"), QStringLiteral("Plan Soup"));
        m_ingredient = insertNamed(QStringLiteral("ingredients"), QStringLiteral("Leek"));
        const qint64 plan = insertNamed(QStringLiteral("mealplans"), QStringLiteral("Busy Week"));
        // The meal type and the course are looked up, not inserted: the test database must already
        // hold them.
        const qint64 lunch = idOf(QStringLiteral("meal_types"), QStringLiteral("Lunch"));
        const qint64 main = idOf(QStringLiteral("courses"), QStringLiteral("Main Course"));
        // The first row has type 2, a recipe line, and the second type 3, a header. The recipe
        // line names an ingredient as well, so a test can tell whether its type decides what is
        // exported.
        EXPECT_TRUE(execute(QStringLiteral("INSERT INTO mealplans_items (mealplan_id, \"type\", "
                                           "recipe_id, ingredient_id, counter) VALUES (?, 2, ?, "
                                           "?, 1), (?, 3, 0, 0, 2)"),
                            {plan, m_recipe, m_ingredient, plan}));
        // Changes every header line in the table, which is right as long as this plan is the only
        // one with lines.
        EXPECT_TRUE(execute(QStringLiteral("UPDATE mealplans_items SET mealtype_id = ?, "
                                           "course_id = ?, header = 'Lunch' WHERE \"type\" = 3"),
                            {lunch, main}));
        // One day in the past, today and one in the future, so the plan has days on both sides of
        // the current date.
        for (int offset : {-3, 0, 4})
            addCalendarDay(QStringLiteral("Busy Week"), QStringLiteral("mealplans"), plan, offset);
        // The deleted day lies outside the span of the others, so a range can hold it alone.
        addCalendarDay(QStringLiteral("Busy Week"), QStringLiteral("mealplans"), plan, 9, true);
        // A plan of no day is never exported.
        insertNamed(QStringLiteral("mealplans"), QStringLiteral("Never Planned"));
        return plan;
    }

    QTemporaryDir m_out;
    std::unique_ptr<ImpExp::DataExport> m_export;
    // Announced names by kind. It keeps growing over several exports in one test unless cleared.
    QMap<qint32, QStringList> m_announced;
    // Both stay 0 until addPlan has run.
    qint64 m_recipe = 0;
    qint64 m_ingredient = 0;
};

} // namespace

TEST_F(RecordExportTest, MealPlansGoOnceBringingTheirDaysRecipesAndLookupRows)
{
    const qint64 plan = addPlan();
    const auto nodes = exportPackage(ImpExp::twDataMealPlans, ImpExp::twExportFileSFX);
    // Announced for each of its three days, written once.
    EXPECT_EQ(m_announced.value(ImpExp::twDataMealPlans), QStringList(3, "Busy Week"));
    EXPECT_EQ(nodes.value(QStringLiteral("MyMealPlans")),
              QStringList{QStringLiteral("mealplans.%1").arg(plan)});
    // The three live days; the deleted one is not written.
    EXPECT_EQ(nodes.value(QStringLiteral("MyCalendar")).size(), 3);
    // The recipe line brings the recipe, not also the ingredient it names.
    EXPECT_EQ(nodes.value(QStringLiteral("MyRecipes")),
              QStringList{QStringLiteral("recipes.%1").arg(m_recipe)});
    EXPECT_TRUE(nodes.value(QStringLiteral("MyIngredients")).isEmpty());
    // The header line brings no record, but its meal type and course.
    EXPECT_EQ(nodes.value(QStringLiteral("MyMealTypes")).size(), 1);
    // The count is one although the database may hold many courses: only the one the header line
    // refers to goes along.
    EXPECT_EQ(nodes.value(QStringLiteral("MyCourses")).size(), 1);
}

TEST_F(RecordExportTest, SelectionsAndTheCancelDecideWhichPlansGo)
{
    const qint64 plan = addPlan();
    // A range holding one of its days exports the plan; one holding none does not.
    m_export->setCriteriaType(ImpExp::twTypeDateRange);
    // Days 3 to 5 hold the plan's day at +4, and a single day in the range is enough.
    m_export->setCriteriaFrom(QDate::currentDate().addDays(3));
    m_export->setCriteriaTo(QDate::currentDate().addDays(5));
    EXPECT_EQ(exportPackage(ImpExp::twDataMealPlans, ImpExp::twExportFileSFX)
                  .value(QStringLiteral("MyMealPlans")),
              QStringList{QStringLiteral("mealplans.%1").arg(plan)});
    // Days 6 to 12 hold nothing but the deleted day at +9, so this also shows that a deleted day
    // does not make a plan match.
    m_export->setCriteriaFrom(QDate::currentDate().addDays(6));
    m_export->setCriteriaTo(QDate::currentDate().addDays(12));
    EXPECT_TRUE(exportPackage(ImpExp::twDataMealPlans, ImpExp::twExportFileSFX)
                    .value(QStringLiteral("MyMealPlans"))
                    .isEmpty());
    m_export->setCriteriaType(ImpExp::twTypeNone);
    // With no selection the package has no records at all, yet the export must still report
    // success, which exportPackage checks.
    EXPECT_TRUE(exportPackage(ImpExp::twDataMealPlans, ImpExp::twExportFileSFX).isEmpty());

    // Back to all records, or the cancel below would have nothing to act on.
    m_export->setCriteriaType(ImpExp::twTypeAll);
    m_announced.clear();
    // A second listener beside the fixture's. It writes the flag at each announcement, false for
    // the plan and true for the recipe, so the cancel falls on the recipe alone.
    QObject::connect(
        m_export.get(), &ImpExp::DataExport::WorkItem,
        [](qint32 kind, const QString&, bool* cancel) { *cancel = kind == ImpExp::twDataRecipes; });
    const auto cancelled = exportPackage(ImpExp::twDataMealPlans, ImpExp::twExportFileSFX);
    // Cancelling the recipe ends the recipe's loop only: the plan and its days stay.
    EXPECT_EQ(cancelled.value(QStringLiteral("MyMealPlans")).size(), 1);
    EXPECT_TRUE(cancelled.value(QStringLiteral("MyRecipes")).isEmpty());
}

TEST_F(RecordExportTest, CalendarEntriesPassByOwnerKindAndByPastOrFuture)
{
    using namespace ImpExp;
    // A fixed day is passed in as today, so the table does not depend on the clock.
    const QDate today(2026, 3, 10);
    struct Case
    {
        // Criteria bits, the owner's table name, the day's distance from today, and the answer
        // expected.
        qint32 criteria;
        const char* owner;
        int daysFromToday;
        bool admitted;
    };
    // Both an owner bit and a time bit must fit. Today counts as future, as the first row shows
    // with 0 days. Owner names match whatever their case, as "MealPlans" does. The bit for other
    // owners also lets "shopping" through, while the last two rows fail for want of an owner bit
    // and a time bit.
    const Case cases[] = {
        {twCriteriaCalendarShopping | twCriteriaCalendarFuture, "shopping", 0, true},
        {twCriteriaCalendarShopping | twCriteriaCalendarFuture, "shopping", -1, false},
        {twCriteriaCalendarShopping | twCriteriaCalendarPast, "shopping", -1, true},
        {twCriteriaCalendarShopping | twCriteriaCalendarFuture, "mealplans", 2, false},
        {twCriteriaCalendarMealPlans | twCriteriaCalendarFuture, "MealPlans", 2, true},
        {twCriteriaCalendarRecipes | twCriteriaCalendarPast, "recipes", -5, true},
        {twCriteriaCalendarOther | twCriteriaCalendarFuture, "events", 1, true},
        {twCriteriaCalendarOther | twCriteriaCalendarFuture, "shopping", 1, true},
        {twCriteriaCalendarPast | twCriteriaCalendarFuture, "shopping", 1, false},
        {twCriteriaCalendarOther, "events", 1, false},
    };
    // The inputs are printed on failure, since the line number is the same for all cases.
    for (const Case& test : cases)
        EXPECT_EQ(CalendarEntries::admits(test.criteria, QLatin1String(test.owner),
                                          today.addDays(test.daysFromToday), today),
                  test.admitted)
            << test.criteria << ' ' << test.owner << ' ' << test.daysFromToday;
    // An invalid date is refused even with both the past and the future bit set.
    EXPECT_FALSE(CalendarEntries::admits(twCriteriaCalendarOther | twCriteriaCalendarPast |
                                             twCriteriaCalendarFuture,
                                         QStringLiteral("events"), QDate(), today));
}

TEST_F(RecordExportTest, CalendarFileHoldsTheAdmittedEntriesAtSevenAndValidates)
{
    // Semicolon, comma and line break are in the texts because an iCalendar text value must escape
    // them.
    addCalendarDay(QStringLiteral("Buy bread; milk, eggs"), QStringLiteral("shopping"), 4, 1, false,
                   QStringLiteral("Two loaves\nand the good butter"));
    // Each of the three further entries fails for one reason: this one is past, the next has
    // another owner, the last is deleted.
    addCalendarDay(QStringLiteral("Old list"), QStringLiteral("shopping"), 4, -2);
    addCalendarDay(QStringLiteral("Birthday"), QStringLiteral("events"), 9, 3);
    addCalendarDay(QStringLiteral("Gone"), QStringLiteral("shopping"), 4, 2, true);
    // Replaces the fixture's bits instead of adding to them, so other owners and past days are now
    // left out.
    m_export->setCriteria(ImpExp::twCriteriaCalendarShopping | ImpExp::twCriteriaCalendarFuture);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataCalendar, ImpExp::twExportFileOutlookCalendar))
        << m_export->Error().toStdString();
    // Every entry not deleted is announced, also those the bits then leave out.
    EXPECT_EQ(m_announced.value(ImpExp::twDataCalendar).size(), 3);
    QFile file(m_out.filePath(m_export->FileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    // Only the shopping entry of tomorrow is left of the three announced.
    EXPECT_EQ(text.count(QStringLiteral("BEGIN:VEVENT")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY:Buy bread\\; milk\\, eggs")));
    // The entry is stored at midnight but must start at seven in the file.
    EXPECT_TRUE(text.contains(QStringLiteral("DTSTART:") +
                              QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd")) +
                              QStringLiteral("T070000")));
    // The line break must be written as a backslash and the letter n; a real one would end the
    // property.
    EXPECT_TRUE(text.contains(QStringLiteral("DESCRIPTION:Two loaves\\nand the good butter")));

    // An independent parser reads the file, so the escaping is tested by undoing it and not just
    // by comparing text. It prints the number of events, the plain summary and the starting hour.
    const ToolCheck check = ToolCheck::python(
        QStringLiteral("icalendar"),
        QStringLiteral("import sys, icalendar\n"
                       "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                       "events = [e for e in cal.walk('VEVENT')]\n"
                       "print(len(events), events[0]['SUMMARY'], events[0]['DTSTART'].dt.hour)\n"),
        {file.fileName()});
    // Without the tool the rest is skipped. The checks above have already run, and their failures
    // still count.
    if (!check.available)
        GTEST_SKIP() << check.output.toStdString();
    // One event, its summary with the backslashes gone, and the hour 7.
    EXPECT_EQ(check.output.trimmed(), QStringLiteral("1 Buy bread; milk, eggs 7"));
}

TEST_F(RecordExportTest, EveryPantryItemIsItsOwnNodeWithWhatItRefersTo)
{
    const qint64 leek = insertNamed(QStringLiteral("ingredients"), QStringLiteral("Leek"));
    const qint64 rice = insertNamed(QStringLiteral("ingredients"), QStringLiteral("Rice"));
    const qint64 shelf = insertNamed(QStringLiteral("locations"), QStringLiteral("Top Shelf"));
    // Pantry rows are found by their ingredient and not by a name, so insertNamed does not fit.
    // Both rows share one shelf.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO cabinet (ing_id, qty, location_id) VALUES "
                                       "(?, '2', ?), (?, '500', ?)"),
                        {leek, shelf, rice, shelf}));
    // The selection has no say over the pantry.
    m_export->setCriteriaType(ImpExp::twTypeNone);
    QDomDocument document;
    const auto nodes = exportPackage(ImpExp::twDataCabinet, ImpExp::twExportFileXML, &document);
    const QDomNodeList items = document.elementsByTagName(QStringLiteral("cabinet"));
    // Must stop the test if the count is wrong, as the next line reads the second item.
    ASSERT_EQ(items.count(), 2);
    // The items come in document order, so the second is the rice with its own quantity.
    EXPECT_EQ(items.item(1).toElement().attribute(QStringLiteral("qty")), QStringLiteral("500"));
    EXPECT_EQ(nodes.value(QStringLiteral("MyIngredients")).size(), 2);
    // The shelf is written once although two items stand on it.
    EXPECT_EQ(nodes.value(QStringLiteral("MyLocations")),
              QStringList{QStringLiteral("locations.%1").arg(shelf)});
}

TEST_F(RecordExportTest, CookbooksCarryTheirChaptersAndBringTheirRecipesAndPlans)
{
    // Also sets m_recipe, which the book refers to below. The recipe can thus be reached in two
    // ways, through the chapter and through the plan.
    const qint64 plan = addPlan();
    const qint64 book = insertNamed(QStringLiteral("cookbooks"), QStringLiteral("Family Book"));
    // A deleted book beside the live one; the section checked below must not list it.
    insertNamed(QStringLiteral("cookbooks"), QStringLiteral("Thrown Away"),
                QStringLiteral("deleted_yn"), {1});
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO cookbooks_chapters (cookbook_id, name) VALUES "
                                       "(?, 'Soups')"),
                        {book}));
    // The insert reports only success, so the chapter's id is read back by its name.
    const qint64 chapter =
        scalar(QStringLiteral("SELECT id FROM cookbooks_chapters WHERE name = 'Soups'"), {})
            .toLongLong();
    // Type 1 is a recipe in the chapter; type 2, in the next statement, is a meal plan.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO cookbooks_items (chapter_id, \"type\", "
                                       "recipe_id, counter) VALUES (?, 1, ?, 1)"),
                        {chapter, m_recipe}));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO cookbooks_items (chapter_id, \"type\", "
                                       "mealplan_id, counter) VALUES (?, 2, ?, 2)"),
                        {chapter, plan}));
    QDomDocument document;
    const auto nodes = exportPackage(ImpExp::twDataCookbooks, ImpExp::twExportFileXML, &document);
    EXPECT_EQ(nodes.value(QStringLiteral("MyCookbooks")),
              QStringList{QStringLiteral("cookbooks.%1").arg(book)});
    // One node, although both the chapter and the plan refer to this recipe.
    EXPECT_EQ(nodes.value(QStringLiteral("MyRecipes")).size(), 1);
    EXPECT_EQ(nodes.value(QStringLiteral("MyMealPlans")).size(), 1);
    // The chapters nest two deep: the book, its chapter, the chapter's items.
    const QDomElement chapterNode = document.elementsByTagName(QStringLiteral("cookbooks"))
                                        .item(0)
                                        .firstChildElement(QStringLiteral("cookbooks_chapters"));
    // The chapter's row is found inside the book's element, which is why the document is needed:
    // the map stops at the book.
    EXPECT_EQ(chapterNode.attribute(QStringLiteral("name")), QStringLiteral("Soups"));
    // Both rows of the chapter are there, the recipe's and the plan's.
    EXPECT_EQ(chapterNode.elementsByTagName(QStringLiteral("cookbooks_items")).count(), 2);
}

TEST_F(RecordExportTest, EachKindWritesItsRecordsOnceWithTheRowsTheyReferTo)
{
    // Not among the kinds asked for below, so it can get into the package only through the menu's
    // item.
    const qint64 recipe = insertNamed(QStringLiteral("recipes"), QStringLiteral("Bar Nuts"));
    const qint64 menu = insertNamed(QStringLiteral("barmenus"), QStringLiteral("Snacks"));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO barmenus_items (menu_id, recipe_id, price) "
                                       "VALUES (?, ?, 3.5)"),
                        {menu, recipe}));
    // Deleted, so it must be neither written nor announced.
    insertNamed(QStringLiteral("barmenus"), QStringLiteral("Old Menu"),
                QStringLiteral("deleted_yn"), {1});
    const qint64 outlet = insertNamed(QStringLiteral("outlets"), QStringLiteral("Terrace"));
    // Only the technique refers to this category, so its node shows that a lookup row follows its
    // record.
    const qint64 category = insertNamed(QStringLiteral("categories"), QStringLiteral("Sauces"),
                                        QStringLiteral("\"type\""), {10});
    const qint64 technique = insertNamed(QStringLiteral("techniques"), QStringLiteral("Roux"),
                                         QStringLiteral("category_id"), {category});
    // The text belongs to the technique and has no section of its own in the expected map.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO techniques_text (technique_id, counter, notes) "
                                       "VALUES (?, 1, 'Melt the butter')"),
                        {technique}));
    // Like the category, this location is to arrive through the record that names it, the cellar.
    const qint64 cellarRoom = insertNamed(QStringLiteral("locations"), QStringLiteral("Cellar"));
    const qint64 cellar = insertNamed(QStringLiteral("cellars"), QStringLiteral("Rack A"),
                                      QStringLiteral("location_id"), {cellarRoom});
    const qint64 list = insertNamed(QStringLiteral("winelists"), QStringLiteral("House Wines"));
    // Five kinds go in one export, joined as bits.
    const auto nodes =
        exportPackage(ImpExp::twDataMenus | ImpExp::twDataOutlets | ImpExp::twDataTechniques |
                          ImpExp::twDataCellars | ImpExp::twDataWineLists,
                      ImpExp::twExportFileSFX);
    // Holds the five kinds asked for and the three sections they bring: recipes, categories and
    // locations.
    const QMap<QString, QStringList> expected{
        {QStringLiteral("MyMenus"), {QStringLiteral("barmenus.%1").arg(menu)}},
        {QStringLiteral("MyRecipes"), {QStringLiteral("recipes.%1").arg(recipe)}},
        {QStringLiteral("MyOutlets"), {QStringLiteral("outlets.%1").arg(outlet)}},
        {QStringLiteral("MyTechniques"), {QStringLiteral("techniques.%1").arg(technique)}},
        {QStringLiteral("MyCategories"), {QStringLiteral("categories.%1").arg(category)}},
        {QStringLiteral("MyCellars"), {QStringLiteral("cellars.%1").arg(cellar)}},
        {QStringLiteral("MyLocations"), {QStringLiteral("locations.%1").arg(cellarRoom)}},
        {QStringLiteral("MyWineLists"), {QStringLiteral("winelists.%1").arg(list)}},
    };
    // Comparing the whole map also catches what should not be there: an unexpected section or a
    // record written twice fails as surely as a missing one.
    EXPECT_EQ(nodes, expected);
    EXPECT_EQ(m_announced.value(ImpExp::twDataMenus), QStringList{"Snacks"});
}

TEST_F(RecordExportTest, WinesStoredAsTheOldNegativeValueExportWinesOnly)
{
    const qint64 wine = insertNamed(QStringLiteral("wines"), QStringLiteral("House Red"));
    // A wine list and an outlet are present so that exporting too much would show.
    insertNamed(QStringLiteral("winelists"), QStringLiteral("House Wines"));
    insertNamed(QStringLiteral("outlets"), QStringLiteral("Terrace"));
    // -32768 is the 16-bit number with only its highest bit set. Widened to 32 bits it has all the
    // bits above set too, so read as a plain set of kinds it would ask for more than wines.
    const auto nodes = exportPackage(-32768, ImpExp::twExportFileSFX);
    // The wines' section must be the only one with records.
    EXPECT_EQ(nodes.keys(), QStringList{QStringLiteral("MyWines")});
    EXPECT_EQ(nodes.value(QStringLiteral("MyWines")),
              QStringList{QStringLiteral("wines.%1").arg(wine)});
}

TEST_F(RecordExportTest, AWorkbookRowStandsForEachDayOfAPlan)
{
    // Also adds a plan without days and a deleted day; neither may produce a row.
    addPlan();
    ASSERT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileCSV))
        << m_export->Error().toStdString();
    QFile csv(m_out.filePath(m_export->FileName()));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Stops here if the count is wrong, before the rows are looked at.
    ASSERT_EQ(lines.size(), 4); // the headings and three days
    // The first line is dropped so that only data rows are counted.
    EXPECT_EQ(lines.mid(1).filter(QStringLiteral("Busy Week")).size(), 3);

    // A new name keeps the workbook apart from the CSV file in the same folder.
    m_export->setFileName(QStringLiteral("Plans"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataMealPlans, ImpExp::twExportFileExcel))
        << m_export->Error().toStdString();
    // The script finds the column by its heading "name", so the check does not depend on the order
    // of columns. It prints the last row's number and the name in the first data row.
    const ToolCheck check = ToolCheck::python(
        QStringLiteral("openpyxl"),
        QStringLiteral("import sys, openpyxl\n"
                       "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                       "names = [c.value for c in sheet[1]]\n"
                       "column = names.index('name') + 1\n"
                       "print(sheet.max_row, sheet.cell(row=2, column=column).value)\n"),
        {m_out.filePath(m_export->FileName())});
    if (!check.available)
        GTEST_SKIP() << check.output.toStdString();
    // Four rows again: the headings and one for each live day.
    EXPECT_EQ(check.output.trimmed(), QStringLiteral("4 Busy Week"));
}

TEST_F(RecordExportTest, WebPagesEscapeWhatTheyTakeFromTheRecords)
{
    // The name holds a tag, an ampersand and quotes, so the escaping of all three is tested.
    const QString name = QStringLiteral("<script>alert(1)</script> & \"Soup\"");
    // The notes carry a different tag from the name's and the step's, so the parser's result tells
    // which text got through unescaped.
    const qint64 recipe = insertNamed(QStringLiteral("recipes"), name, QStringLiteral("notes"),
                                      {QStringLiteral("<img src=x onerror=alert(2)>")});
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO recipes_procedures (recipe_id, counter, "
                                       "\"text\") VALUES (?, 1, '<b>Stir</b>')"),
                        {recipe}));
    // With a selection by id, the "from" value holds the id itself.
    m_export->setCriteriaType(ImpExp::twTypeID);
    m_export->setCriteriaFrom(recipe);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileWebPage))
        << m_export->Error().toStdString();
    // The page is found by listing the folder, which is new for each test, so exactly one file is
    // expected.
    const QStringList pages = QDir(m_out.path()).entryList({QStringLiteral("*.HTM")});
    ASSERT_EQ(pages.size(), 1);
    // Read back by an HTML parser: the only tags are the page's own, the texts the record's.
    const ToolCheck check = ToolCheck::python(
        QStringLiteral("html.parser"),
        QStringLiteral("import sys, html.parser\n"
                       "class Page(html.parser.HTMLParser):\n"
                       "    tags = set(); title = ''; inTitle = False\n"
                       "    def handle_starttag(self, tag, attrs):\n"
                       "        self.tags.add(tag); self.inTitle = tag == 'title'\n"
                       "    def handle_endtag(self, tag): self.inTitle = False\n"
                       "    def handle_data(self, data):\n"
                       "        if self.inTitle: self.title += data\n"
                       "page = Page(convert_charrefs=True)\n"
                       "page.feed(open(sys.argv[1], encoding='utf-8').read())\n"
                       "print(sorted(page.tags & {'script', 'img', 'b'}), page.title)\n"),
        {m_out.filePath(pages.first())});
    if (!check.available)
        GTEST_SKIP() << check.output.toStdString();
    // The empty list means that none of the three tags was read as markup. The title must come
    // back as the exact name, which shows that it was escaped once and neither cut nor escaped
    // twice.
    EXPECT_EQ(check.output.trimmed(), QStringLiteral("[] ") + name);
}

TEST_F(RecordExportTest, AWineBringsItsSupplierWhenTheOptionsAskForSuchSuppliers)
{
    // The supplier is marked as a distributor and nothing else, so which option bit is set decides
    // whether it goes along.
    const qint64 merchant = insertNamed(QStringLiteral("suppliers"), QStringLiteral("Vintners"),
                                        QStringLiteral("distributor_yn"), {1});
    insertNamed(QStringLiteral("wines"), QStringLiteral("House Red"), QStringLiteral("supplier_id"),
                {merchant});
    // The wine itself is exported in both cases; these bits decide only about the supplier it
    // names.
    m_export->setCriteria(ImpExp::twCriteriaSupplierDistributor);
    EXPECT_EQ(exportPackage(ImpExp::twDataWines, ImpExp::twExportFileSFX)
                  .value(QStringLiteral("MySuppliers")),
              QStringList{QStringLiteral("suppliers.%1").arg(merchant)});
    // The same data with the other bit: the reference alone does not bring the supplier.
    m_export->setCriteria(ImpExp::twCriteriaSupplierManufacturer);
    EXPECT_TRUE(exportPackage(ImpExp::twDataWines, ImpExp::twExportFileSFX)
                    .value(QStringLiteral("MySuppliers"))
                    .isEmpty());
}

// The pantry, the calendar and recipes of many lines are read a batch at a time: the rows
// they refer to (each pantry item's and line's own ingredient, the shipped units and
// nutrients) cost no statement a row, so ten times the rows take the same statements.
TEST_F(RecordExportTest, ThePantryTheCalendarAndRecipesAreReadSetWise)
{
    // Makes the given number of ingredients, named by the prefix and a number from 1, and returns
    // their ids. They stay in the table between rounds, so each call needs a new prefix, or the
    // look-up by name could find an older row.
    const auto ingredients = [](const QString& prefix, int count) {
        QList<qint64> ids;
        for (int n = 1; n <= count; ++n)
            ids.append(insertNamed(QStringLiteral("ingredients"), prefix + QString::number(n),
                                   QStringLiteral("serving_unit_id"), {13}));
        return ids;
    };
    struct Kind
    {
        const char* name;
        qint32 kind;
        // Adds that many rows of the kind: pantry items, calendar entries, or the lines of one
        // recipe.
        std::function<void(int count)> make;
    };
    // Shared by the pantry and recipe makers to number their names, so no name comes up twice over
    // all rounds.
    int made = 0;
    const Kind kinds[] = {
        {"pantry", ImpExp::twDataCabinet,
         [&](int count) {
             // Each item gets an ingredient of its own. With a shared one, a read for each item
             // could hide behind a single look-up.
             for (const qint64 id : ingredients(QStringLiteral("Stock %1 ").arg(++made), count))
                 EXPECT_TRUE(execute(QStringLiteral("INSERT INTO cabinet (ing_id, qty, unit_id) "
                                                    "VALUES (?, '2', 13)"),
                                     {id}));
         }},
        {"calendar", ImpExp::twDataCalendar,
         [&](int count) {
             // The names repeat from round to round, which does no harm: calendar rows are not
             // looked up by name and are deleted after each export. The days run from today to
             // four days on.
             for (int n = 0; n < count; ++n)
                 addCalendarDay(QStringLiteral("Reminder %1").arg(n), QStringLiteral("reminders"),
                                0, n % 5);
         }},
        {"recipes", ImpExp::twDataRecipes,
         [&](int count) {
             // Raised here first, so the recipe and its ingredients below carry the same number.
             const qint64 recipe =
                 insertNamed(QStringLiteral("recipes"), QStringLiteral("Long Soup %1").arg(++made));
             int line = 0;
             // One recipe with many lines, not many recipes, so the count tests what a line costs.
             for (const qint64 id : ingredients(QStringLiteral("Part %1 ").arg(made), count))
                 EXPECT_TRUE(execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, "
                                                    "\"type\", ing_id, unit_id, qty, counter) "
                                                    "VALUES (?, 1, ?, 13, '1', ?)"),
                                     {recipe, id, ++line}));
         }},
    };
    // The calendar bits are set again because this call replaces them. The last bit makes recipes
    // bring the ingredients of their lines, the reads whose number is tested.
    m_export->setCriteria(ImpExp::twCriteriaCalendarOther | ImpExp::twCriteriaCalendarPast |
                          ImpExp::twCriteriaCalendarFuture | ImpExp::twCriteriaRecipeIngredients);
    for (const Kind& kind : kinds) {
        // Counts in the order of the rounds: 1 row, 3 rows, 30 rows.
        QList<int> statements;
        // The first export reads what every export shares (the tables' columns) once.
        for (const int count : {1, 3, 30}) {
            // The rows are made before the log is opened, so their inserts are not counted.
            kind.make(count);
            const StatementLog log(m_session.application().Session()->Database());
            exportPackage(kind.kind, ImpExp::twExportFileXML);
            // Taken before the clean-up below, which runs while the log is still open and must not
            // count.
            statements.append(log.statements().size());
            // Each export starts from the rows made for it alone.
            EXPECT_TRUE(execute(QStringLiteral("DELETE FROM cabinet"), {}));
            EXPECT_TRUE(execute(QStringLiteral("DELETE FROM calendar"), {}));
            // Recipes are only marked as deleted, which is enough to keep them out of the next
            // round.
            EXPECT_TRUE(execute(QStringLiteral("UPDATE recipes SET deleted_yn = 1"), {}));
        }
        // Compares 3 rows with 30. The first round is left out, as it alone also reads what the
        // later ones share. A statement for each row would give 27 more here.
        EXPECT_EQ(statements.at(2), statements.at(1)) << kind.name;
    }
}
