/*
 * Exercises the meal plan editor as a whole: its grid of meal types, courses and lines, its menus,
 * saving with date conflicts, merging, copying, deleting and the calendar strip. A test makes a
 * panel on a shared host, fills it through the calls its menus and buttons lead to, and compares
 * the widgets, the recorded messages and the plan read afresh from the database. Dialogs are
 * answered while the panel's signal is being handled, so the answer must be registered before the
 * step that raises it. Counts of dialogs, messages and finished edits run on over all panels of a
 * test.
 */
#include "MealPlanDetails.h"
#include "GridRows.h"
#include "MealPlanDetailsLayout.h"
#include "PanelTestHost.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "RecordMode.h"
#include "SessionFixture.h"
#include "TypeAheadCombo.h"

#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Database.h>
#include <DateBox.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <MealPlan.h>
#include <MealPlanItem.h>
#include <MealPlanItems.h>
#include <MonthView.h>
#include <Namespace.h>
#include <Recordset.h>
#include <Registry.h>
#include <Results.h>
#include <Search.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using TW3Lib::MealPlan;

namespace {

// Registry root the panel is bound with; settingsKey() returns a path that begins with it and goes
// on with \Panels\Meal Plans\.
const QString kAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");

// A dialog's answer as the main window hands it back: the bag as the dialog left it and
// whether it was cancelled.
using Answer = std::function<bool(Parameters& bag)>;

} // namespace

// The meal plan editor bound the way the main window binds it, on a copy of the shipped
// databases with three default meal types, a fourth one, three courses and a meal plan
// category; dialogs are answered by the test.
class MealPlanDetailsTest : public ::testing::Test
{
protected:
    // Logon comes first because the lookups and inserts go through the session's database. Ids are
    // looked up by name, so the tests do not depend on the numbers the shipped rows have.
    void SetUp() override
    {
        ASSERT_TRUE(m_session.logon());
        // The shipped meal types and two of the shipped courses, with a course of our own
        // first in the order of the courses.
        m_breakfast = shippedId("meal_types", "Breakfast");
        m_lunch = shippedId("meal_types", "Lunch");
        m_dinner = shippedId("meal_types", "Dinner");
        m_snack = shippedId("meal_types", "Snack");
        // The counter of 0 sorts this course ahead of the shipped ones. The outlines below
        // therefore list Starter above Main Course even where it was added second.
        m_starter = insert("INSERT INTO courses (name, counter) VALUES ('Starter', 0)");
        m_main = shippedId("courses", "Main Course");
        m_dessert = shippedId("courses", "Dessert");
        // Type 8 is the category type the editor works with: its box finds this name, and a
        // category added from the box is stored under the same type.
        insert("INSERT INTO categories (name, \"type\") VALUES ('Weekday dinners', 8)");
    }

    // Destroys the panels while the members their signal handlers write to still exist. Left to
    // the destructor, the answers, the form list and other members declared after the panels would
    // go before them.
    void TearDown() override { m_panels.clear(); }

    // Gives back the new row's id, which SQLite remembers per connection until the next insert, so
    // the query has to follow the statement directly.
    qint32 insert(const char* statement)
    {
        KvADO::Database* database = application().Session()->Database();
        EXPECT_TRUE(database->ExecuteSQL(QLatin1String(statement))) << statement;
        return scalar(database, QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }

    // The table name goes into the text because SQL cannot bind identifiers, while the row's name
    // is bound as a value. toInt() turns a value that is no number into 0, which the check reports
    // together with the name looked for.
    qint32 shippedId(const char* table, const char* name)
    {
        const qint32 id =
            scalar(application().Session()->Database(),
                   QStringLiteral("SELECT id FROM %1 WHERE name = ?").arg(QLatin1String(table)),
                   {QLatin1String(name)})
                .toInt();
        EXPECT_GT(id, 0) << name;
        return id;
    }

    TW3Lib::Application& application() { return m_session.application(); }

    // Makes a further editor on the shared host at each call, so a test can reopen a plan in a
    // second one. The fixture keeps ownership, and the returned pointer is good until TearDown().
    MealPlanDetails* makePanel()
    {
        auto panel = std::make_unique<MealPlanDetails>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(*panel, "pnlMealPlans_MealPlanDetails",
                                                  &application(), kAppKey);
        panel->CreatePanel();
        QObject::connect(panel.get(), &Panels::PanelControl::Form, panel.get(),
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             m_forms << form;
                             // The answer returns true for a confirmed dialog, hence the negation.
                             // Without a registered answer cancel keeps the value the panel gave
                             // it; the dialog is noted in either case.
                             const auto answer = m_answers.constFind(form);
                             if (answer != m_answers.cend() && bag)
                                 *cancel = !(*answer)(*bag);
                         });
        // Done is counted over all the panels of a test, so a test that compares the count case by
        // case sets it back to 0.
        QObject::connect(panel.get(), &Panels::PanelControl::Done, panel.get(),
                         [this] { ++m_done; });
        // The vector holds pointers, so its growth moves no panel and the pointers returned
        // earlier stay valid.
        m_panels.push_back(std::move(panel));
        return m_panels.back().get();
    }

    // The caller owns the ingredient. It is saved before it is returned because plan lines refer
    // to it by its id.
    std::unique_ptr<TW3Lib::Ingredient> storedIngredient(const QString& name)
    {
        std::unique_ptr<TW3Lib::Ingredient> made(qobject_cast<TW3Lib::Ingredient*>(
            application().CreateItem(TW3Lib::twItemType::Ingredient)));
        made->setName(name);
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        return made;
    }

    // Builds a new object from the database, so a check sees what was stored and not the edits
    // held by the panel's plan. Deleted plans can be read too: several tests ask the result for
    // IsDeleted().
    std::unique_ptr<MealPlan> reload(qint32 id)
    {
        return std::unique_ptr<MealPlan>(
            qobject_cast<MealPlan*>(application().GetItem(TW3Lib::twItemType::MealPlan, id)));
    }

    // A stored plan on that date with one ingredient line under lunch's main course.
    std::unique_ptr<MealPlan> storedPlan(const QString& name, const QDate& date,
                                         TW3Lib::Ingredient& line)
    {
        std::unique_ptr<MealPlan> made(
            qobject_cast<MealPlan*>(application().CreateItem(TW3Lib::twItemType::MealPlan)));
        made->setName(name);
        // The date conflict check is left on here, so the day must have no live plan. The tests
        // that loop over cases mark the earlier plans deleted before they use a day again.
        made->setDatePlanned(date);
        made->Items()->Add(m_lunch, m_main, 1, line.ID(), 2, 0, QString(), QString(), 1);
        EXPECT_EQ(made->Save(), 0);
        return made;
    }

    // Counts live plans only. The first ten characters of plan_date are its year, month and day,
    // so for 1 April the text 2027-04-01 matches whatever time follows it.
    int plansOn(const QDate& date)
    {
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE deleted_yn = 0 AND "
                                     "substr(plan_date, 1, 10) = ?"),
                      {date.toString(Qt::ISODate)})
            .toInt();
    }

    // The key of a course or meal type entry ends in the id of its row: the course with id 12 has
    // the entry popCourses_12.
    CommandBarButton* menuButton(const QString& key) const
    {
        return m_host.menu->Buttons()->Item(key);
    }

    // Chooses the grid row whose text in a column is that text.
    static void selectRow(MealPlanDetails& panel, const char* column, const QString& text)
    {
        vbalGrid* grid = panel.form().grdItems;
        // Rows count from 1, so a result that is not above 0 means that no row shows the text. The
        // failure is reported without ending the test, and the selection stays as it was.
        const int row = GridRows::rowOf(grid, QLatin1String(column), text);
        if (row > 0)
            grid->setSelectedRow(row);
        else
            ADD_FAILURE() << "no row shows " << text.toStdString();
    }

    // The headings and lines of the grid as they read: "# meal type", "## course", "line".
    static QStringList outline(MealPlanDetails& panel)
    {
        vbalGrid* grid = panel.form().grdItems;
        QStringList shown;
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (grid->RowIsGroup(row)) {
                // Level 1 is a meal type and level 2 a course. The level gives both the number of
                // # signs and the column to read: a level 2 row for Starter becomes "## Starter".
                const int level = grid->RowGroupingLevel(row);
                shown << QString(level, QLatin1Char('#')) + QLatin1Char(' ') +
                             grid->CellText(row, level == 1 ? "MealType" : "Course").toString();
            } else {
                shown << grid->CellText(row, "Item").toString();
            }
        }
        return shown;
    }

    // A new plan named and dated, with the ingredient under breakfast's starter.
    void fillNewPlan(MealPlanDetails& panel, const QString& name, const QDate& date,
                     TW3Lib::Ingredient& line)
    {
        // Without a bag this starts a new plan with the default meal types, so there is a
        // Breakfast heading to select below.
        panel.Refresh();
        panel.form().txtName->setText(name);
        panel.form().dbxDate->setValue(date);
        // The menu entry works on the selected row: with Breakfast chosen, the course goes under
        // breakfast and takes the place of its empty course.
        selectRow(panel, "MealType", QStringLiteral("Breakfast"));
        panel.ButtonClick(menuButton(QStringLiteral("popCourses_") + QString::number(m_starter)));
        // addLine() puts the line into the course of the selected row, so the course has to be
        // chosen before the call.
        selectRow(panel, "Course", QStringLiteral("Starter"));
        QString skipped;
        // The result is the row of the new line, or 0 when the course holds the item already.
        ASSERT_GT(panel.items().addLine(1, &line, skipped, 1, 0, QString(), 0, 0, 0), 0);
        // Calling addLine() directly leaves the grouping to the caller; outline() and the searches
        // by heading need it done.
        panel.items().regroupItems(true);
    }

    SessionFixture m_session;
    PanelTestHost m_host;
    TestSupport::MessageRecorder m_messages{Platform::MessageAnswer::Yes};
    std::vector<std::unique_ptr<MealPlanDetails>> m_panels;
    QHash<QString, Answer> m_answers;
    QStringList m_forms;
    // Number of times a panel has raised Done, its sign that the editing is over.
    int m_done = 0;
    qint32 m_breakfast = 0;
    qint32 m_lunch = 0;
    qint32 m_dinner = 0;
    qint32 m_snack = 0;
    qint32 m_starter = 0;
    qint32 m_main = 0;
    qint32 m_dessert = 0;
};

TEST_F(MealPlanDetailsTest, ANewPlanShowsTheDefaultMealTypesEachWithAnEmptyCourse)
{
    MealPlanDetails* panel = makePanel();
    ASSERT_TRUE(panel->PanelCreated());
    panel->Refresh();
    // Each default meal type brings a course heading and an "(empty)" line, nine rows in all.
    // Snack is missing because it is no default.
    EXPECT_EQ(outline(*panel),
              QStringList({"# Breakfast", "## (no course)", "(empty)", "# Lunch", "## (no course)",
                           "(empty)", "# Dinner", "## (no course)", "(empty)"}));
    EXPECT_EQ(panel->form().lnkTitle->Text(), QStringLiteral("New Meal Plan"));
    EXPECT_EQ(panel->form().txtServings->text(), QStringLiteral("1"));
    EXPECT_EQ(panel->form().dbxDate->Value().toDate(), QDate::currentDate());
    // The expected amount is formatted by QLocale as well, so the test does not depend on the
    // currency sign of the machine.
    EXPECT_EQ(panel->form().lblTotal->text(),
              QStringLiteral("Total cost:   ") + QLocale().toCurrencyString(0.0));
    EXPECT_EQ(panel->DataType(), 2048);
    EXPECT_FALSE(panel->IsExportable()); // never saved
    // Filling the boxes sets their texts just as typing does, yet it must not leave the plan
    // marked as changed.
    EXPECT_FALSE(panel->property("IsChanged").toBool());
    // A date handed in dates the new plan.
    Parameters bag;
    bag.Add(QStringLiteral("Date"), QDate(2027, 3, 14));
    panel->Refresh(&bag);
    EXPECT_EQ(panel->form().dbxDate->Value().toDate(), QDate(2027, 3, 14));
}

TEST_F(MealPlanDetailsTest, CreatingTwiceBuildsTheTaskPaneColumnsAndMenuEntriesOnce)
{
    MealPlanDetails* panel = makePanel();
    // makePanel() has created the panel already, so this second call has to find everything built
    // and add nothing.
    panel->CreatePanel();
    EXPECT_EQ(PanelTestSupport::itemKeys(panel->form().expTasks, "barCommon"),
              QStringList({"itmDetails", "itmNutrients", "itmDelete"}));
    EXPECT_EQ(PanelTestSupport::itemKeys(panel->form().expTasks, "barGoto"),
              QStringList({"itmMealTypes", "itmCourses", "itmMealList"}));
    EXPECT_EQ(
        PanelTestSupport::columnKeys(panel->form().grdItems),
        QStringList({"MealType", "Course", "Item", "Type", "Servings", "Qty(hidden)",
                     "UnitID(hidden)", "MealTypeID", "CourseID", "ItemID", "Calories(hidden)",
                     "Fat(hidden)", "Carbs(hidden)", "Proteins(hidden)", "Cost", "Key(hidden)"}));
    // The menu belongs to the host and is shared by the panels on it, so entries added once per
    // panel would pile up.
    CommandBar* mealTypes =
        m_host.menu->CommandBars()->Item(QStringLiteral("popMealPlanAdd_MealType"));
    ASSERT_NE(mealTypes, nullptr);
    // The placeholder, four meal types, the separator and "More...".
    EXPECT_EQ(mealTypes->Buttons()->Count(), 7);
    CommandBarButton* snack =
        menuButton(QStringLiteral("popMealTypes_") + QString::number(m_snack));
    ASSERT_NE(snack, nullptr);
    EXPECT_EQ(snack->Caption(), QStringLiteral("Snack"));
    EXPECT_EQ(snack->ItemData(), m_snack);
    // The tag tells meal type entries from course entries, and the item data carries the id of the
    // row.
    EXPECT_EQ(snack->Tag(), QStringLiteral("MealType"));
    // A second panel reuses the entries the first one made.
    makePanel();
    EXPECT_EQ(mealTypes->Buttons()->Count(), 7);
}

TEST_F(MealPlanDetailsTest, CoursesFillTheEmptyCourseFirstAndTheAddMenuOffersOnlyUnusedOnes)
{
    MealPlanDetails* panel = makePanel();
    panel->Refresh();
    selectRow(*panel, "MealType", QStringLiteral("Lunch"));
    panel->ButtonClick(menuButton(QStringLiteral("popCourses_") + QString::number(m_main)));
    // Lunch is selected again since the next command works on the current row, which need not be
    // the heading any more after a course was added.
    selectRow(*panel, "MealType", QStringLiteral("Lunch"));
    // The first course replaced "(no course)"; this one gets a heading of its own. It is added
    // second but shown first, because courses follow their counter and not the order of adding.
    panel->ButtonClick(menuButton(QStringLiteral("popCourses_") + QString::number(m_starter)));
    EXPECT_EQ(outline(*panel), QStringList({"# Breakfast", "## (no course)", "(empty)", "# Lunch",
                                            "## Starter", "(empty)", "## Main Course", "(empty)",
                                            "# Dinner", "## (no course)", "(empty)"}));
    EXPECT_TRUE(panel->property("IsChanged").toBool());
    // Lunch uses two courses: the add menu offers the third only; the meal types are all used
    // but the snack.
    selectRow(*panel, "Course", QStringLiteral("Starter"));
    // UpdateCommands() decides from the selected row which entries show, so it runs after the
    // selection and before the checks.
    panel->UpdateCommands();
    EXPECT_FALSE(menuButton(QStringLiteral("popCourses_") + QString::number(m_main))->isVisible());
    EXPECT_TRUE(
        menuButton(QStringLiteral("popCourses_") + QString::number(m_dessert))->isVisible());
    EXPECT_FALSE(
        menuButton(QStringLiteral("popMealTypes_") + QString::number(m_lunch))->isVisible());
    EXPECT_TRUE(
        menuButton(QStringLiteral("popMealTypes_") + QString::number(m_snack))->isVisible());
    // An empty line can be neither edited nor moved; the meal type heading names its meal.
    EXPECT_FALSE(panel->form().cmdEdit->Enabled());
    EXPECT_FALSE(panel->form().cmdMoveUp->Enabled());
    EXPECT_EQ(menuButton(QStringLiteral("popMealPlanRemoveAll_MealType"))->Caption(),
              QStringLiteral("Remove Meal Type \"Lunch\""));
    // A new meal type joins in the order of the meal types.
    panel->ButtonClick(menuButton(QStringLiteral("popMealTypes_") + QString::number(m_snack)));
    // Breakfast takes three entries, Lunch five and Dinner three, so mid(11) leaves what follows
    // them: the new meal type with its empty course.
    EXPECT_EQ(outline(*panel).mid(11), QStringList({"# Snack", "## (no course)", "(empty)"}));
}

TEST_F(MealPlanDetailsTest, ALineTheCourseHoldsAlreadyIsNotAddedAgainButNamed)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<TW3Lib::Ingredient> onion = storedIngredient(QStringLiteral("Onion"));
    MealPlanDetails* panel = makePanel();
    fillNewPlan(*panel, QStringLiteral("Soup day"), QDate(2027, 1, 5), *leek);
    vbalGrid* grid = panel->form().grdItems;
    // Selecting the line makes its course, breakfast's Starter, the target of the next addLine().
    selectRow(*panel, "Item", QStringLiteral("Leek"));
    QString skipped;
    EXPECT_EQ(panel->items().addLine(1, leek.get(), skipped, 1, 0, QString(), 0, 0, 0), 0);
    // The refused item comes back in this string as a line break, a tab and its name, while the 0
    // above says that no row was added.
    EXPECT_EQ(skipped, QStringLiteral("\r\n\tLeek"));
    selectRow(*panel, "Item", QStringLiteral("Leek"));
    const int row = panel->items().addLine(1, onion.get(), skipped, 1, 0, QString(), 0, 0, 0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid->CellItemData(row, "Item"), 2); // second line of the course
    EXPECT_EQ(panel->plan()->Items()->Count(), 2);
    // The same ingredient in another course is another line.
    panel->items().regroupItems(true);
    selectRow(*panel, "MealType", QStringLiteral("Dinner"));
    panel->ButtonClick(menuButton(QStringLiteral("popCourses_") + QString::number(m_starter)));
    selectRow(*panel, "MealType", QStringLiteral("Dinner"));
    // Two rows below the Dinner heading is the "(empty)" line of its only course. Searching for
    // "Starter" would not be enough, as breakfast has a course of that name too.
    grid->setSelectedRow(grid->SelectedRow() + 2);
    EXPECT_GT(panel->items().addLine(1, leek.get(), skipped, 1, 0, QString(), 0, 0, 0), 0);
    // Leek and Onion under breakfast plus Leek under dinner: an item counts as a duplicate only
    // within the same course of the same meal.
    EXPECT_EQ(panel->plan()->Items()->Count(), 3);
}

TEST_F(MealPlanDetailsTest, ARefusedSaveTellsWhyAndTheEditorStays)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    MealPlanDetails* panel = makePanel();
    // No name.
    fillNewPlan(*panel, QString(), QDate(2027, 1, 6), *leek);
    // The status names the reason for the refusal, and the panel turns it into a message for the
    // user.
    EXPECT_EQ(panel->SavePlan(false, false), TW3Lib::twErrMealPlanNoName);
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("Please give the meal plan a name."));
    // No line.
    panel->Refresh();
    panel->form().txtName->setText(QStringLiteral("Empty day"));
    // The "(empty)" rows of a new plan only hold a place: with nothing else in the grid the plan
    // still counts as having no items.
    EXPECT_EQ(panel->SavePlan(false, false), TW3Lib::twErrMealPlanNoItems);
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("Please add at least one line to the meal plan."));
    // Neither refusal has raised Done or given the plan an id, so the user can correct it and save
    // again.
    EXPECT_EQ(m_done, 0);
    EXPECT_EQ(panel->plan()->ID(), 0);
    // Nothing changed: nothing to store, and Done.
    panel->Refresh();
    // Refresh() has cleared the change mark, so the save returns 0 without the refusals that a
    // plan without name and lines met above.
    EXPECT_EQ(panel->SavePlan(false, false), 0);
    EXPECT_EQ(m_done, 1);
}

TEST_F(MealPlanDetailsTest, ASavedPlanIsStoredAndShowsAgainWithItsFieldsAndLines)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    MealPlanDetails* panel = makePanel();
    // The blanks around the name are trimmed on the way to the database, where it reads "Soup
    // day".
    fillNewPlan(*panel, QStringLiteral("  Soup day  "), QDate(2027, 2, 1), *leek);
    panel->form().txtServings->setText(QStringLiteral("4"));
    panel->form().txtDays->setText(QStringLiteral("2.5"));
    panel->form().txtAuthor->setText(QStringLiteral("Ann"));
    EXPECT_EQ(panel->SavePlan(false, false), 0);
    EXPECT_EQ(m_done, 1);
    const qint32 id = panel->plan()->ID();
    ASSERT_GT(id, 0);
    std::unique_ptr<MealPlan> stored = reload(id);
    EXPECT_EQ(stored->Name(), QStringLiteral("Soup day"));
    EXPECT_EQ(stored->DatePlanned().toDate(), QDate(2027, 2, 1));
    EXPECT_EQ(stored->Servings(), 4);
    EXPECT_EQ(stored->UpdateDays(), 2); // halves round to even
    EXPECT_EQ(stored->Author(), QStringLiteral("Ann"));
    // Opened in a second panel, so the texts checked below come from the reloaded plan and not
    // from boxes the first panel left filled.
    MealPlanDetails* again = makePanel();
    Parameters bag;
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(stored.get()));
    again->Refresh(&bag);
    EXPECT_EQ(again->form().txtName->text(), QStringLiteral("Soup day"));
    EXPECT_EQ(again->form().lnkTitle->Text(), QStringLiteral("Soup day"));
    // Lunch and Dinner held nothing but empty lines. Those are not stored, so the reopened plan
    // has Breakfast alone.
    EXPECT_EQ(outline(*again), QStringList({"# Breakfast", "## Starter", "Leek"}));
    EXPECT_FALSE(again->property("IsChanged").toBool());
    EXPECT_TRUE(again->IsExportable());
}

TEST_F(MealPlanDetailsTest, ADateConflictStoresThePlanOnlyAsTheUserChose)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    const QDate day(2027, 4, 1);
    struct Case
    {
        const char* name;
        // What the dialog answers: 0 does not save, 1 deletes the old plan, 2 merges into it and 3
        // adds the new plan beside it.
        int action; // -1: cancelled
        // Live plans on the day after the save. Each case begins with one, so 1 means either that
        // nothing was stored or that the new plan replaced the old.
        int plansAfter;
        int done;
        bool stored;
        // False leaves OldMealPlanID out of the answer. Thanks to the default, the rows that do
        // name a plan can omit this value.
        bool namesOldPlan = true;
    };
    // An answer that names no old plan to delete or merge into stores nothing.
    const Case cases[] = {{"cancelled", -1, 1, 0, false},
                          {"do not save", 0, 1, 0, false},
                          {"add anyway", 3, 2, 1, true},
                          {"delete the old plan", 1, 1, 1, true},
                          {"delete no plan named", 1, 1, 0, false, false},
                          {"merge into no plan named", 2, 1, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the day before the new plan is saved on it, which is what makes the save meet a
        // conflict.
        std::unique_ptr<MealPlan> old = storedPlan(QStringLiteral("Old"), day, *kale);
        MealPlanDetails* panel = makePanel();
        // The count would otherwise carry over from the panel of the case before.
        m_done = 0;
        // Replaces the answer of the case before, which referred to that turn's old plan. The
        // references taken here are good for this turn of the loop.
        m_answers[QStringLiteral("FormDateConflict")] = [&](Parameters& bag) {
            EXPECT_EQ(bag.Item(QStringLiteral("Caller")).Value().toString(),
                      QStringLiteral("MealPlan"));
            EXPECT_EQ(bag.Item(QStringLiteral("Date")).Value().toDate(), day);
            bag.Clear();
            bag.Add(QStringLiteral("Action"), static_cast<qint16>(c.action));
            if (c.namesOldPlan)
                bag.Add(QStringLiteral("OldMealPlanID"), old->ID());
            // An action of -1 returns false, so the dialog counts as cancelled even though the bag
            // has been filled.
            return c.action >= 0;
        };
        fillNewPlan(*panel, QStringLiteral("New"), day, *leek);
        const qint32 status = panel->SavePlan(false, false);
        // Whatever kept the plan from being stored, the status is not 0 and the plan keeps the id
        // 0; success shows in both.
        EXPECT_EQ(status == 0, c.stored);
        EXPECT_EQ(m_done, c.done);
        EXPECT_EQ(plansOn(day), c.plansAfter);
        EXPECT_EQ(panel->plan()->ID() > 0, c.stored);
        // The edits stay on screen when nothing was stored.
        EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("New"));
        // The old plan goes only if action 1 comes with its id. Without an id the same action has
        // to leave it alone.
        EXPECT_EQ(reload(old->ID())->IsDeleted(), c.action == 1 && c.stored);
        // The next case starts from an empty day.
        application().Session()->Database()->ExecuteSQL(
            QStringLiteral("UPDATE mealplans SET deleted_yn = 1"));
        application().Session()->Database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET deleted_yn = 1"));
    }
}

// The new plan is stored before the old one is deleted: an old plan that a cookbook holds
// stays, the user is told so, and the new plan is not lost.
TEST_F(MealPlanDetailsTest, AnOldPlanThatCannotBeDeletedCostsTheNewPlanNothing)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    const QDate day(2027, 4, 9);
    std::unique_ptr<MealPlan> old = storedPlan(QStringLiteral("Old"), day, *kale);
    // A cookbook entry that refers to the plan is what keeps it from being deleted.
    ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(
        QStringLiteral("INSERT INTO cookbooks_items (\"type\", mealplan_id) VALUES (2, %1)")
            .arg(old->ID())));
    MealPlanDetails* panel = makePanel();
    m_answers[QStringLiteral("FormDateConflict")] = [&](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Action"), static_cast<qint16>(1));
        bag.Add(QStringLiteral("OldMealPlanID"), old->ID());
        return true;
    };
    fillNewPlan(*panel, QStringLiteral("New"), day, *leek);
    // The status speaks of the new plan, which was stored, so it is 0 even though the deletion
    // that followed failed.
    EXPECT_EQ(panel->SavePlan(true, false), 0);
    // Both plans now live on the day: the stored new one and the old one that could not go.
    EXPECT_EQ(plansOn(day), 2);
    EXPECT_FALSE(reload(old->ID())->IsDeleted());
    ASSERT_GT(panel->plan()->ID(), 0);
    EXPECT_EQ(reload(panel->plan()->ID())->Name(), QStringLiteral("New"));
    ASSERT_FALSE(m_messages.messages().isEmpty());
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("The meal plan could not be deleted."));
}

TEST_F(MealPlanDetailsTest, MergingPutsTheLinesIntoThePlanOnTheDateAndShowsIt)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    const QDate day(2027, 5, 2);
    std::unique_ptr<MealPlan> old = storedPlan(QStringLiteral("Old"), day, *kale);
    MealPlanDetails* panel = makePanel();
    m_answers[QStringLiteral("FormDateConflict")] = [&](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Action"), static_cast<qint16>(2));
        bag.Add(QStringLiteral("OldMealPlanID"), old->ID());
        return true;
    };
    fillNewPlan(*panel, QStringLiteral("New"), day, *leek);
    EXPECT_EQ(panel->SavePlan(true, false), 0);
    // The new plan does not remain as one of its own; its line has gone into the plan that held
    // the date.
    EXPECT_EQ(plansOn(day), 1);
    ASSERT_NE(panel->plan(), nullptr);
    // The panel has changed over to the old plan: the id, the name and the lines it shows are
    // those of the merged plan.
    EXPECT_EQ(panel->plan()->ID(), old->ID());
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Old"));
    // One line from each plan: Leek from the new one and Kale from the old one.
    EXPECT_EQ(reload(old->ID())->Items()->Count(), 2);
    EXPECT_EQ(outline(*panel), QStringList({"# Breakfast", "## Starter", "Leek", "# Lunch",
                                            "## Main Course", "Kale"}));
}

// A line the plan on the date has already (same meal, course and ingredient) is not doubled:
// it takes the merged plan's servings.
TEST_F(MealPlanDetailsTest, MergingALineThePlanOnTheDateHasUpdatesIt)
{
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    const QDate day(2027, 5, 16);
    std::unique_ptr<MealPlan> old = storedPlan(QStringLiteral("Old"), day, *kale);
    MealPlanDetails* panel = makePanel();
    panel->Refresh();
    panel->form().txtName->setText(QStringLiteral("New"));
    panel->form().dbxDate->setValue(day);
    selectRow(*panel, "MealType", QStringLiteral("Lunch"));
    panel->ButtonClick(menuButton(QStringLiteral("popCourses_") + QString::number(m_main)));
    // Lunch is the only meal with a main course here, so the course name alone finds the right
    // heading.
    selectRow(*panel, "Course", QStringLiteral("Main Course"));
    QString skipped;
    // Kale in lunch's main course, as in the stored plan, but with 5 servings, a number
    // storedPlan() does not use. Finding 5 after the merge therefore shows that the line was
    // updated.
    ASSERT_GT(panel->items().addLine(1, kale.get(), skipped, 5, 0, QString(), 0, 0, 0), 0);
    panel->items().regroupItems(true);
    m_answers[QStringLiteral("FormDateConflict")] = [&](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Action"), static_cast<qint16>(2));
        bag.Add(QStringLiteral("OldMealPlanID"), old->ID());
        return true;
    };
    EXPECT_EQ(panel->SavePlan(true, false), 0);
    std::unique_ptr<MealPlan> merged = reload(old->ID());
    ASSERT_EQ(merged->Items()->Count(), 1);
    auto* line = qobject_cast<TW3Lib::MealPlanItem*>(merged->Items()->Item(1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Servings().toDouble(), 5);
    EXPECT_EQ(plansOn(day), 1);
}

// A stored plan moved onto a taken date and merged there goes, unless a cookbook holds it:
// then it stays on its own date, and the merged plan is shown all the same.
TEST_F(MealPlanDetailsTest, AMovedPlanMergedIntoAnotherGoesUnlessItIsHeld)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    const QDate day(2027, 5, 9);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by a cookbook" : "free");
        std::unique_ptr<MealPlan> old = storedPlan(QStringLiteral("Old"), day, *kale);
        // Starts on 10 May, next to the old plan on 9 May. The conflict arises when the editor
        // moves it to the 9th.
        std::unique_ptr<MealPlan> moved =
            storedPlan(QStringLiteral("Moved"), day.addDays(1), *leek);
        if (held) {
            ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(
                QStringLiteral("INSERT INTO cookbooks_items (\"type\", mealplan_id) "
                               "VALUES (2, %1)")
                    .arg(moved->ID())));
        }
        MealPlanDetails* panel = makePanel();
        Parameters bag;
        bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(moved.get()));
        panel->Refresh(&bag);
        panel->form().dbxDate->setValue(day);
        // Without the mark SavePlan() would take the plan as unchanged and store nothing, so the
        // conflict dialog would not come up.
        panel->setIsChanged(true); // as the user's pick in the date box marks it
        m_answers[QStringLiteral("FormDateConflict")] = [&](Parameters& answer) {
            answer.Clear();
            answer.Add(QStringLiteral("Action"), static_cast<qint16>(2));
            answer.Add(QStringLiteral("OldMealPlanID"), old->ID());
            return true;
        };
        EXPECT_EQ(panel->SavePlan(true, false), 0);
        EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Old"));
        EXPECT_EQ(reload(old->ID())->Items()->Count(), 2);
        // The free plan is deleted once its line has gone over, while the held one stays.
        EXPECT_EQ(reload(moved->ID())->IsDeleted(), !held);
        // The held plan still counts on 10 May, since the date set in the editor was not stored
        // for it.
        EXPECT_EQ(plansOn(day.addDays(1)), held ? 1 : 0);
        // Empties both days, as the next turn stores its two plans on the same dates.
        application().Session()->Database()->ExecuteSQL(
            QStringLiteral("UPDATE mealplans SET deleted_yn = 1"));
        application().Session()->Database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET deleted_yn = 1"));
    }
    // Checked after the loop because the held turn comes second, so its message is the last one
    // recorded.
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("The meal plan could not be deleted."));
}

TEST_F(MealPlanDetailsTest, SettingsAndWidthChooseWhatTheCalendarStripShows)
{
    MealPlanDetails* panel = makePanel();
    const QString key = panel->settingsKey();
    EXPECT_TRUE(key.startsWith(kAppKey + QStringLiteral("\\Panels\\Meal Plans\\")));
    // Written after the panel was created but before Refresh(), which has to pick the values up.
    Platform::Registry::write(Platform::Registry::CurrentUser, key, QStringLiteral("ShowCalendar"),
                              QStringLiteral("1"));
    Platform::Registry::write(Platform::Registry::CurrentUser, key,
                              QStringLiteral("NutrientsWarning"), QStringLiteral("0"));
    m_host.resize(900, 600);
    m_host.show();
    panel->Refresh();
    EXPECT_TRUE(panel->form().chkCalendar->isChecked());
    EXPECT_FALSE(panel->nutrientsWarning());
    const struct
    {
        // The limits are 700 and 800, each tried on both sides: one month up to 700, two from 701
        // to 800 and three from 801.
        int width;
        int months;
    } widths[] = {{700, 1}, {701, 2}, {800, 2}, {801, 3}};
    for (const auto& [width, months] : widths)
        EXPECT_EQ(MealPlanDetailsLayout::shownMonths(width), months) << width;
    panel->resize(900, 600);
    // isHidden() reads the widget's own hidden flag, so the answer does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(panel->form().pbxCalendar->isHidden());
    EXPECT_FALSE(panel->form().mvwMonth[2]->isHidden());
    // The Done row sits above the strip, and drops to the bottom without it.
    EXPECT_EQ(panel->form().cmdOK->y(), panel->form().pbxCalendar->y() - 21 - 10);
    panel->form().chkCalendar->click();
    EXPECT_TRUE(panel->form().pbxCalendar->isHidden());
    // 600 - 21 - 10 puts the button's top at 569, as far above the panel's bottom edge as it was
    // above the strip before.
    EXPECT_EQ(panel->form().cmdOK->y(), 600 - 21 - 10);
    // Hiding writes the settings back.
    panel->hide();
    // The box is stored as text, "0" for unchecked, in the same form as the "1" written at the
    // start.
    QString calendar;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, QStringLiteral("ShowCalendar"),
                             calendar);
    EXPECT_EQ(calendar, QStringLiteral("0"));
}

TEST_F(MealPlanDetailsTest, APlanOfTwoMealsShowsItsCoursesAndLinesUnderTheirHeadings)
{
    std::unique_ptr<TW3Lib::Ingredient> leek = storedIngredient(QStringLiteral("Leek"));
    std::unique_ptr<TW3Lib::Ingredient> bread = storedIngredient(QStringLiteral("Bread"));
    std::unique_ptr<TW3Lib::Ingredient> apple = storedIngredient(QStringLiteral("Apple"));
    std::unique_ptr<MealPlan> stored(
        qobject_cast<MealPlan*>(application().CreateItem(TW3Lib::twItemType::MealPlan)));
    stored->setName(QStringLiteral("Family Sunday"));
    stored->setDatePlanned(QDate(2027, 6, 6));
    stored->setServings(4);
    TW3Lib::MealPlanItems* lines = stored->Items();
    // Dinner is added before lunch and the main course before the starter, so the order on screen
    // has to come from sorting. The last argument is the line's place in its course: 1 for Leek
    // and 2 for Bread in lunch's main course.
    lines->Add(m_dinner, m_dessert, 1, apple->ID(), 4, 0, QStringLiteral("4 apples"), QString(), 1);
    lines->Add(m_lunch, m_main, 1, leek->ID(), 2, 0, QStringLiteral("2 leeks"), QString(), 1);
    lines->Add(m_lunch, m_starter, 1, bread->ID(), 1, 0, QStringLiteral("1 loaf"), QString(), 1);
    lines->Add(m_lunch, m_main, 1, bread->ID(), 1, 0, QStringLiteral("1 loaf"), QString(), 2);
    ASSERT_EQ(stored->Save(), 0);
    MealPlanDetails* panel = makePanel();
    panel->resize(900, 560);
    m_host.resize(900, 560);
    Parameters bag;
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(stored.get()));
    panel->Refresh(&bag);
    // Meals and courses in their order, lines in theirs.
    EXPECT_EQ(outline(*panel), QStringList({"# Lunch", "## Starter", "Bread", "## Main Course",
                                            "Leek", "Bread", "# Dinner", "## Dessert", "Apple"}));
    // Row 5 is Leek, after Lunch, Starter, Bread and Main Course. The column shows the text stored
    // with the line, "2 leeks", and not the bare number.
    EXPECT_EQ(panel->form().grdItems->CellText(5, "Servings").toString(),
              QStringLiteral("2 leeks"));
    panel->show();
    // The picture is for looking at; no check depends on it.
    TestSupport::savePicture(*panel, QStringLiteral("meal_plan_editor.png"));
}

TEST_F(MealPlanDetailsTest, ANewCategoryNameTypedIntoTheBoxIsAddedWhenTheUserAgrees)
{
    MealPlanDetails* panel = makePanel();
    panel->Refresh();
    QComboBox* box = panel->form().cboCategories;
    // The box takes up a typed name when it loses the focus. Sending the event straight to it
    // works without a real focus change or an active window.
    const auto leave = [box] {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    };
    const auto stored = [this](const QString& name) {
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT COUNT(*) FROM categories WHERE name = ? AND "
                                     "\"type\" = 8"),
                      {name})
            .toInt();
    };
    // A listed name, in any case, is chosen without asking.
    box->setEditText(QStringLiteral("weekday DINNERS"));
    leave();
    // The typed name differs from the stored one in case alone, so no dialog comes up, and the box
    // takes the stored spelling.
    EXPECT_TRUE(m_forms.isEmpty());
    EXPECT_EQ(box->currentText(), QStringLiteral("Weekday dinners"));
    // A new one is offered; cancelled, nothing is stored.
    bool agree = false;
    // The flag is captured by reference, so setting it to true later changes the answer without
    // registering another one.
    m_answers[QStringLiteral("FormAddCategory")] = [&](Parameters& bag) {
        EXPECT_EQ(bag.Item(QStringLiteral("Category")).Value().toString(),
                  QStringLiteral("Picnics"));
        EXPECT_EQ(bag.Item(QStringLiteral("Type")).Value().toInt(), 8);
        return agree;
    };
    // The blanks have to be gone by the time the dialog gets the name, which the answer above
    // compares with "Picnics".
    box->setEditText(QStringLiteral("  Picnics "));
    leave();
    EXPECT_EQ(m_forms, QStringList({"FormAddCategory"}));
    EXPECT_EQ(stored(QStringLiteral("Picnics")), 0);
    agree = true;
    // The typed text is still in the box after the cancel, so leaving it once more raises the same
    // offer, this time agreed to.
    leave();
    EXPECT_EQ(stored(QStringLiteral("Picnics")), 1);
    EXPECT_EQ(box->currentText(), QStringLiteral("Picnics"));
}

TEST_F(MealPlanDetailsTest, APlanThatCannotBeStoredIsNotPrintedAndOneNeverStoredIsNotDeleted)
{
    MealPlanDetails* panel = makePanel();
    int printed = 0;
    // Info carries an action number, so the handler counts only the one that reports a print.
    QObject::connect(panel, &Panels::PanelControl::Info, panel, [&](int action) {
        if (action == Panels::twPrinted)
            ++printed;
    });
    panel->Refresh();
    panel->form().txtName->setText(QStringLiteral("No lines yet"));
    // With a template given, the missing lines and not a missing template are what stops the
    // print.
    panel->form().txtTemplate->setText(QStringLiteral("/templates/plan.html"));
    // The print reads the stored plan: a plan refused by the save prints nothing.
    EXPECT_EQ(panel->PrintTo(), nullptr);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("Please add at least one line to the meal plan."));
    // Without a template the user is asked first; No leaves everything as it was.
    panel->form().txtTemplate->clear();
    m_messages.setAnswer(Platform::MessageAnswer::No);
    EXPECT_EQ(panel->PrintTo(), nullptr);
    EXPECT_EQ(printed, 0);
    // Deleting a plan never stored fails and says so; the plan stays.
    m_messages.setAnswer(Platform::MessageAnswer::Yes);
    // The recorder's Yes agrees to any question asked. The deletion itself fails, because the plan
    // has no stored row.
    panel->DeleteRecord();
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("The meal plan could not be deleted."));
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("No lines yet"));
}

// New asks with the plan's own question; a plan a cookbook holds is not deleted, says why and
// stays shown.
TEST_F(MealPlanDetailsTest, NewAndDeleteSpeakOfThePlan)
{
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    std::unique_ptr<MealPlan> held = storedPlan(QStringLiteral("Held"), QDate(2027, 6, 3), *kale);
    // The cookbook entry makes the plan one that is in use, which is what refuses the deletion
    // below.
    ASSERT_TRUE(application().Session()->Database()->ExecuteSQL(
        QStringLiteral("INSERT INTO cookbooks_items (\"type\", mealplan_id) VALUES (2, %1)")
            .arg(held->ID())));
    MealPlanDetails* panel = makePanel();
    Parameters bag;
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(held.get()));
    panel->Refresh(&bag);
    panel->DeleteRecord();
    // A plan in use gets a message that names the reason, unlike the general one shown for a plan
    // that was never stored.
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("The meal plan is used by a cookbook or a diet plan and cannot be "
                             "deleted."));
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Held"));
    EXPECT_FALSE(reload(held->ID())->IsDeleted());

    panel->form().txtName->setText(QStringLiteral("Held still"));
    // No lets the edit go: the editor is emptied for a new plan while the stored one keeps the
    // name "Held".
    m_messages.setAnswer(Platform::MessageAnswer::No);
    panel->NewRecord();
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("The meal plan has changed. Save the changes first?"));
    EXPECT_TRUE(panel->form().txtName->text().isEmpty());
    EXPECT_EQ(reload(held->ID())->Name(), QStringLiteral("Held"));
}

TEST_F(MealPlanDetailsTest, EveryPlanOpenedFromAListKeepsThatListsResults)
{
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    std::unique_ptr<MealPlan> first = storedPlan(QStringLiteral("First"), QDate(2027, 7, 1), *kale);
    std::unique_ptr<MealPlan> second =
        storedPlan(QStringLiteral("Second"), QDate(2027, 7, 2), *kale);
    std::unique_ptr<TW3Lib::Search> search(application().NewSearch(TW3Lib::twSearchMealPlans));
    ASSERT_NE(search, nullptr);
    MealPlanDetails* panel = makePanel();
    // Both plans go through the same panel, so the second turn shows that the results are set at
    // every opening and not just at the first.
    for (MealPlan* plan : {first.get(), second.get()}) {
        Parameters bag;
        bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(plan));
        bag.Add(QStringLiteral("Results"), QVariant::fromValue<QObject*>(search->Results()));
        panel->Refresh(&bag);
        EXPECT_EQ(plan->Results(), search->Results()) << plan->Name().toStdString();
    }
    // Opened without a list, a plan changes none.
    Parameters alone;
    alone.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(first.get()));
    panel->Refresh(&alone);
    // The loop gave this plan the results of the search. Opening it without a list takes them
    // away, so it does not keep a list it was not opened from.
    EXPECT_EQ(first->Results(), nullptr);
}

TEST_F(MealPlanDetailsTest, TheDetailsItemSwitchesBetweenTheSectionsAndRenamesItself)
{
    MealPlanDetails* panel = makePanel();
    panel->Refresh();
    ExplorerBarItem* details = panel->form()
                                   .expTasks->Bars()
                                   ->Item(QStringLiteral("barCommon"))
                                   ->Items()
                                   ->Item(QStringLiteral("itmDetails"));
    ASSERT_NE(details, nullptr);
    // Read before the switch, as the item changes its text with the section: it offers "General
    // Details" while the extra section is shown.
    const QStringList captions{details->Text()};
    // The tag is read from the item again for each call, so the switch follows whatever tag the
    // last one left there.
    panel->ShowSection(details->Tag());
    EXPECT_TRUE(panel->form().pbxGeneral->isHidden());
    EXPECT_FALSE(panel->form().pbxExtra->isHidden());
    EXPECT_EQ(details->Text(), QStringLiteral("General Details"));
    panel->ShowSection(details->Tag());
    EXPECT_FALSE(panel->form().pbxGeneral->isHidden());
    EXPECT_EQ(details->Text(), captions.first());
    // A refresh always comes back to the general section.
    panel->ShowSection(details->Tag());
    panel->Refresh();
    EXPECT_FALSE(panel->form().pbxGeneral->isHidden());
}

TEST_F(MealPlanDetailsTest, SaveAsStoresACopyUnderTheNewNameAndShowsItWhenAsked)
{
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    std::unique_ptr<MealPlan> stored =
        storedPlan(QStringLiteral("Weekday"), QDate(2027, 8, 2), *kale);
    MealPlanDetails* panel = makePanel();
    Parameters bag;
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(stored.get()));
    panel->Refresh(&bag);
    // One answer serves both calls: while this is false the copy is named Holiday and the editor
    // stays, and once it is true the copy is named Weekend and shown.
    bool goTo = false;
    m_answers[QStringLiteral("FormSaveAsItem")] = [&](Parameters& answer) {
        // The dialog is offered the plan's present name as the first entry of the bag, counted
        // from 1.
        EXPECT_EQ(answer.Item(1).Name(), QStringLiteral("Name"));
        EXPECT_EQ(answer.Item(1).Value().toString(), QStringLiteral("Weekday"));
        answer.Clear();
        answer.Add(QStringLiteral("SaveAs"),
                   goTo ? QStringLiteral("Weekend") : QStringLiteral("Holiday"));
        answer.Add(QStringLiteral("Goto"), goTo);
        return true;
    };
    panel->SaveRecordAs();
    EXPECT_TRUE(m_messages.messages().isEmpty());
    // With Goto false the copy is stored without a message and the editor stays on the plan it was
    // showing.
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Weekday"));
    goTo = true;
    panel->SaveRecordAs();
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Weekend"));
    ASSERT_NE(panel->plan(), nullptr);
    // The editor is bound to the copy now, which is a row of its own with another id.
    EXPECT_NE(panel->plan()->ID(), stored->ID());
    // Three live plans: the original and the two copies.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE name IN "
                                    "('Weekday', 'Holiday', 'Weekend') AND deleted_yn = 0"))
                  .toInt(),
              3);
}

TEST_F(MealPlanDetailsTest, AnUnrelatedPanelEmptiesTheEditorAndDoneAfterwardsSavesNoBlanks)
{
    std::unique_ptr<TW3Lib::Ingredient> kale = storedIngredient(QStringLiteral("Kale"));
    std::unique_ptr<MealPlan> stored =
        storedPlan(QStringLiteral("Greens"), QDate(2027, 9, 1), *kale);
    MealPlanDetails* panel = makePanel();
    // The host's active panel is judged by its object name: pnlCommon_Links belongs with the plan,
    // pnlRecipes_RecipeList does not.
    QWidget other;
    other.setObjectName(QStringLiteral("pnlRecipes_RecipeList"));
    QWidget links;
    links.setObjectName(QStringLiteral("pnlCommon_Links"));
    m_host.show();
    panel->show();
    Parameters bag;
    bag.Add(QStringLiteral("MealPlan"), QVariant::fromValue<QObject*>(stored.get()));
    panel->Refresh(&bag);
    // The plan's links keep it on screen.
    m_host.active = &links;
    panel->hide();
    // Whether the editor is emptied is settled after hide() has returned. The wait runs the event
    // loop until releasePending() is false; checking sooner would prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->releasePending(); }));
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Greens"));
    // Another panel empties the editor; the plan stays bound and Done stores no blanks.
    m_host.active = &other;
    panel->show();
    panel->hide();
    // Waits for the emptying itself this time, as it too comes only once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->form().txtName->text().isEmpty(); }));
    EXPECT_EQ(panel->form().grdItems->Rows(), 0);
    m_host.active = panel;
    panel->show();
    // Sets the mark by hand after the boxes were emptied, so the save takes place and must not
    // take their blanks for the user's edits.
    panel->setIsChanged(true);
    EXPECT_EQ(panel->SavePlan(false, false), 0);
    // The name and the one line are as they were stored.
    EXPECT_EQ(reload(stored->ID())->Name(), QStringLiteral("Greens"));
    EXPECT_EQ(reload(stored->ID())->Items()->Count(), 1);
    // The boxes have been filled again from the plan that stayed bound while they were empty.
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Greens"));
}

TEST_F(MealPlanDetailsTest, TheCourseMenuOffersTwentyUnusedCoursesAndSaysWhenAllAreUsed)
{
    QList<qint32> courses;
    {
        // The list has to hold the shipped courses as well as the added ones, or the loop further
        // down could not use them all up.
        std::unique_ptr<KvADO::Recordset> rows(application().Session()->Database()->OpenRecordset(
            QStringLiteral("SELECT id FROM courses"), QVariantList()));
        // The pointer is tested first, so a query that gives no recordset leaves the list empty,
        // and the size check below reports it.
        for (; rows && !rows->isEOF(); rows->MoveNext())
            courses << rows->Fields()->Item(1)->Value().toInt();
    }
    ASSERT_GE(courses.size(), 3);
    // 22 courses on top of at least 3 make 25 or more, which is above the 20 the menu shows. Their
    // counters run from 11 to 32.
    for (int extra = 1; extra <= 22; ++extra)
        courses << insert(
            QStringLiteral("INSERT INTO courses (name, counter) VALUES ('Course %1', %2)")
                .arg(extra)
                .arg(10 + extra)
                .toLatin1()
                .constData());
    MealPlanDetails* panel = makePanel();
    panel->Refresh();
    // Counts visible entries tagged as courses, which leaves out the placeholder, the separator
    // and "More...".
    const auto shownCourses = [this] {
        int shown = 0;
        CommandBar* bar = m_host.menu->CommandBars()->Item(QStringLiteral("popMealPlanAdd_Course"));
        for (int position = 1; position <= bar->Buttons()->Count(); ++position) {
            CommandBarButton* entry = bar->Buttons()->Item(position);
            if (entry->Tag() == QLatin1String("Course") && entry->isVisible())
                ++shown;
        }
        return shown;
    };
    selectRow(*panel, "MealType", QStringLiteral("Dinner"));
    panel->UpdateCommands();
    // Dinner uses no course yet, so all of them could be offered; the menu stops at 20 and keeps
    // "More..." for the others.
    EXPECT_EQ(shownCourses(), 20);
    EXPECT_TRUE(menuButton(QStringLiteral("popCourses_More"))->isVisible());
    EXPECT_FALSE(menuButton(QStringLiteral("popMealPlanAdd_Course_0"))->isVisible());
    // Every course under dinner: the placeholder says so, disabled, and "More..." goes.
    for (qint32 course : courses) {
        // Selected anew in each turn, because the entry works on the current row and has to find
        // dinner there.
        selectRow(*panel, "MealType", QStringLiteral("Dinner"));
        panel->ButtonClick(menuButton(QStringLiteral("popCourses_") + QString::number(course)));
    }
    selectRow(*panel, "MealType", QStringLiteral("Dinner"));
    panel->UpdateCommands();
    EXPECT_EQ(shownCourses(), 0);
    CommandBarButton* none = menuButton(QStringLiteral("popMealPlanAdd_Course_0"));
    EXPECT_TRUE(none->isVisible());
    EXPECT_FALSE(none->isEnabled());
    EXPECT_EQ(none->Caption(), QStringLiteral("(all in use)"));
    EXPECT_FALSE(menuButton(QStringLiteral("popCourses_More"))->isVisible());
    EXPECT_FALSE(menuButton(QStringLiteral("popCourses_Sep1"))->isVisible());
}

TEST_F(MealPlanDetailsTest, EscapeLeavesAnUnchangedPlanAtOnceAndAsksAboutAChangedOne)
{
    MealPlanDetails* panel = makePanel();
    // A child widget becomes visible only together with its parent, so the host is shown before
    // the panel that receives the keys.
    m_host.show();
    panel->show();
    panel->Refresh();
    // Refresh() has left the plan unchanged, so Escape raises Done without a question.
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_EQ(m_done, 1);
    EXPECT_TRUE(m_messages.messages().isEmpty());
    panel->form().txtName->setText(QStringLiteral("Half written"));
    // Cancel neither saves nor leaves: the count stays at 1 from the first Escape, and the typed
    // name remains in the box.
    m_messages.setAnswer(Platform::MessageAnswer::Cancel);
    QTest::keyClick(panel, Qt::Key_Escape);
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(m_messages.messages().last().text,
              QStringLiteral("The meal plan has changed. Do you want to save the changes?"));
    EXPECT_EQ(m_done, 1);
    EXPECT_EQ(panel->form().txtName->text(), QStringLiteral("Half written"));
}
