/*
 * Walks the meal plan search window through its steps against a small set of stored plans and
 * checks which plans come back in the bag. SetUp() stores the plans, recipes and nutrient values
 * and remembers the ids by name, so that results can be compared as sorted names. The simple
 * search goes from the choice step straight to the end, while findAdvanced() adds a criteria step
 * that each case fills in its own way. Window state, such as the statement, has to be read inside
 * the function given to show(); the bag is read after it. Messages are caught by a handler that
 * SetUp() installs and TearDown() takes out again.
 */
#include "frmFindMealPlan.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"

#include <Application.h>
#include <Database.h>
#include <DateBox.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Options.h>
#include <Results.h>
#include <Search.h>
#include <SortedComboBox.h>
#include <TabControl.h>
#include <TabControlTabs.h>
#include <TypeAheadCombo.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

using pnlMealPlans::frmFindMealPlan;

namespace {

// In this mode the window answers with one entry, SearchResultsIDs, holding the ids found as a
// comma-separated text.
constexpr int kMealFindReturnIds = 16;
// In this mode the search goes through the result list step before the end, and the answer is a
// Search object holding the rows picked there.
constexpr int kMealFindListSubset = 10;

// Stored plans with names and values that a pasted statement would get wrong: a quote, a
// per cent sign, an underscore.
class FindMealPlanDialog : public MealPlanDialogTest
{
protected:
    void SetUp() override
    {
        MealPlanDialogTest::SetUp();
        execute(QStringLiteral("INSERT INTO categories (name, type) VALUES ('Winter', 8)"));
        const qint32 winter = idOf("categories", QStringLiteral("Winter"));
        // The values are picked so that a criterion splits the plans: "o" is in three live names
        // but not in "100% vegetables". "Old plan" also has an "o", the author Ann and 4 servings,
        // so it would turn up in several results if deleted plans were not left out.
        const struct
        {
            const char* name;
            const char* author;
            int servings;
            double calories;
        } samples[] = {{"Sunday roast", "Ann", 4, 2100},
                       {"O'Brien's week", "Bo", 2, 1800},
                       {"100% vegetables", "Ann", 3, 900},
                       {"Fast_food", "Cy", 1, 3000},
                       {"Old plan", "Ann", 4, 100}};
        for (const auto& sample : samples) {
            execute(QStringLiteral("INSERT INTO mealplans (name, author, servings, calories, "
                                   "create_date, modify_date) VALUES (?, ?, ?, ?, ?, ?)"),
                    {QLatin1String(sample.name), QLatin1String(sample.author), sample.servings,
                     sample.calories, QStringLiteral("2026-03-01 10:00:00"),
                     QStringLiteral("2026-03-01 10:00:00")});
            // The names must stay unique, as this map is read both ways: name to id here in
            // SetUp(), id to name in namesOf().
            ids[QLatin1String(sample.name)] = idOf("mealplans", QLatin1String(sample.name));
        }
        execute(QStringLiteral("UPDATE mealplans SET deleted_yn = 1 WHERE name = 'Old plan'"));
        execute(QStringLiteral("UPDATE mealplans SET category_id = ? WHERE name = 'Sunday roast'"),
                {winter});
        // Only this plan gets a fresh change date, a minute before the run, which is what "changed
        // in the last three days" looks for. Its creation date stays 1 March 2026 like the others,
        // which the search by creation date relies on.
        execute(QStringLiteral("UPDATE mealplans SET modify_date = ? WHERE name = 'Fast_food'"),
                {QDateTime::currentDateTime().addSecs(-60).toString(
                    QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        execute(QStringLiteral("INSERT INTO recipes (name, \"type\") VALUES ('Roast beef', 1), "
                               "('Gravy', 1)"));
        // Adds a recipe to a plan. Sunday roast gets both recipes and O'Brien's week only the
        // gravy, so joining the two recipes by AND finds one plan and joining them by OR finds
        // two.
        const auto serve = [this](const char* plan, const char* recipe) {
            execute(QStringLiteral("INSERT INTO mealplans_items (mealplan_id, \"type\", recipe_id) "
                                   "VALUES (?, 2, ?)"),
                    {ids.value(QLatin1String(plan)), idOf("recipes", QLatin1String(recipe))});
        };
        serve("Sunday roast", "Roast beef");
        serve("Sunday roast", "Gravy");
        serve("O'Brien's week", "Gravy");
        // The lowest id in the table is taken instead of a fixed number, so the tests need only
        // some nutrient to be listed.
        nutrient = scalar(application().Session()->Database(),
                          QStringLiteral("SELECT MIN(id) FROM nutrients"))
                       .toInt();
        // The two values lie on either side of 2.45, the limit used in the German test. Read
        // correctly, "at least 2,45" keeps 2.5 and drops 2.4; cut to 2 it would find both plans,
        // and read as 245 it would find neither.
        execute(QStringLiteral("INSERT INTO mealplans_nutrients (mealplan_id, nutrient_id, value) "
                               "VALUES (?, ?, 2.5), (?, ?, 2.4)"),
                {ids.value(QStringLiteral("Sunday roast")), nutrient,
                 ids.value(QStringLiteral("Fast_food")), nutrient});
        // Messages are recorded and answered with Yes at once, so no message box waits for a user
        // and stops the run. The handler replaced here is kept for TearDown().
        m_previousSink =
            Platform::MessageSink::setHandler([this](const Platform::MessageRequest& request) {
                shown << request.text;
                return Platform::MessageAnswer::Yes;
            });
    }

    void TearDown() override
    {
        // The installed handler captures this fixture, so it must be taken out before the fixture
        // is destroyed.
        Platform::MessageSink::setHandler(m_previousSink);
        // The default locale belongs to the whole process; left in German it would change how
        // later tests read and print numbers.
        QLocale::setDefault(QLocale::c());
        MealPlanDialogTest::TearDown();
    }

    // Finds a control by type and object name. It uses ADD_FAILURE because the ASSERT macros work
    // only in functions that return void, and the message names the control that was not found.
    template <typename T> static T* child(frmFindMealPlan* window, const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            ADD_FAILURE() << "no control " << name;
        return found;
    }

    // The button's signal is emitted directly, which works even on a disabled button, so the
    // enabled state is checked first. A failed ASSERT leaves only this helper; the calling
    // function goes on.
    static void next(frmFindMealPlan* window)
    {
        ASSERT_TRUE(window->navButton(frmFindMealPlan::Next)->Enabled())
            << "step " << window->currentStep();
        emit window->navButton(frmFindMealPlan::Next)->Click();
    }

    // Sends real key events, so code that reacts to typing runs as it does for a user. The keys
    // add to the text already in the box, so a box used twice must be emptied in between.
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // Picks an entry by its data, not its position, so a change in the list's order does not
    // matter. Qt emits activated() only for a choice made by the user, not for setCurrentIndex(),
    // so it is emitted by hand.
    static void choose(QComboBox* box, int data)
    {
        const int position = box->findData(data);
        ASSERT_GE(position, 0);
        box->setCurrentIndex(position);
        emit box->activated(position);
    }

    static void onPage(frmFindMealPlan* window, const char* key)
    {
        window->criteriaTabs()->setSelectedTab(QLatin1String(key));
    }

    // Sorting makes the result independent of the order in which the search returns the ids, so
    // expected lists must be written in sorted order, digits before capitals. An id that is not in
    // the map becomes an empty name and makes the comparison fail. An empty text gives an empty
    // list.
    QStringList namesOf(const QString& idList) const
    {
        QStringList names;
        for (const QString& id : idList.split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << ids.key(id.toInt());
        names.sort();
        return names;
    }

    // The marker keeps "no answer in the bag" apart from "nothing found", which is the right entry
    // with an empty text and gives an empty list.
    QStringList foundNames()
    {
        if (bag.Count() != 1 || bag.Item(1).Name() != QLatin1String("SearchResultsIDs"))
            return {QStringLiteral("<no ids>")};
        return namesOf(bag.Item(1).Value().toString());
    }

    // An advanced search in ids mode; the names found.
    QStringList findAdvanced(const std::function<void(frmFindMealPlan*)>& criteria)
    {
        // foundNames() accepts a bag with one entry only, so whatever an earlier search left must
        // go first.
        bag.Clear();
        EXPECT_FALSE(show<frmFindMealPlan>(
            "FindMealPlans", kMealFindReturnIds, [&](frmFindMealPlan* window) {
                child<QRadioButton>(window, "optFind2")->click();
                next(window);
                criteria(window);
                next(window);
                EXPECT_EQ(window->currentStep(), frmFindMealPlan::Finish);
                // Copied while the window is open, so that a test can still look at it after
                // show() has returned.
                statement = window->statement();
                emit window->navButton(frmFindMealPlan::FinishButton)->Click();
            }));
        return foundNames();
    }

    QHash<QString, int> ids;
    // The statement of the latest findAdvanced() call.
    QString statement;
    qint32 nutrient = 0;
    // The message texts caught by the handler, in the order they came.
    QStringList shown;
    Platform::MessageSink::Handler m_previousSink;
};

} // namespace

// The typed word is found as it stands, also where it holds a quote or a LIKE wildcard, and
// the end page counts the plans found; deleted plans are never found.
TEST_F(FindMealPlanDialog, TheSimpleSearchFindsTheTypedTextLiterallyAndCountsIt)
{
    // The field numbers are the data of the entries in cboIn: 1 is all fields, 2 the name, 3 the
    // category and 6 the author. The text with OR would match every plan if it were pasted into
    // the statement; taken as plain text it matches none. "bo" is in no name or category, so its
    // one hit comes from the author Bo.
    const struct
    {
        QString typed;
        int field;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("o"), 2, {"Fast_food", "O'Brien's week", "Sunday roast"}},
        {QStringLiteral("'"), 2, {"O'Brien's week"}},
        {QStringLiteral("%"), 2, {"100% vegetables"}},
        {QStringLiteral("_"), 2, {"Fast_food"}},
        {QStringLiteral("x' OR '1'='1"), 2, {}},
        {QStringLiteral("*"), 2, {}},
        {QStringLiteral("?"), 2, {}},
        {QStringLiteral("win"), 3, {"Sunday roast"}},
        {QStringLiteral("ann"), 6, {"100% vegetables", "Sunday roast"}},
        // All fields: the name, the category or the author.
        {QStringLiteral("bo"), 1, {"O'Brien's week"}},
        {QStringLiteral("winter"), 1, {"Sunday roast"}},
    };
    // One picture, from the first case, is enough; without this flag each case would save again
    // under the same file name.
    bool pictured = false;
    for (const auto& c : cases) {
        bag.Clear();
        EXPECT_FALSE(show<frmFindMealPlan>(
            "FindMealPlans", kMealFindReturnIds,
            [&](frmFindMealPlan* window) {
                EXPECT_EQ(window->currentStep(), frmFindMealPlan::Choice);
                EXPECT_TRUE(child<QRadioButton>(window, "optFind1")->isChecked());
                EXPECT_FALSE(window->navButton(frmFindMealPlan::Next)->Enabled());
                type(child<QLineEdit>(window, "txtText"), c.typed);
                choose(child<QComboBox>(window, "cboIn"), c.field);
                next(window);
                ASSERT_EQ(window->currentStep(), frmFindMealPlan::Finish);
                // A single character such as "o" or a quote can be in the statement anyway, so
                // only longer texts can show that the typed words were kept out of it.
                if (c.typed.size() > 1) {
                    EXPECT_FALSE(window->statement().contains(c.typed))
                        << window->statement().toStdString();
                }
                EXPECT_EQ(window->foundPanel()->isVisible(), !c.expected.isEmpty());
                EXPECT_EQ(window->notFoundPanel()->isVisible(), c.expected.isEmpty());
                // The text compared here is the plural wording, so cases with one hit or none are
                // left out.
                if (c.expected.size() > 1) {
                    EXPECT_EQ(window->foundCount()->text(),
                              QStringLiteral("%1 meal plans were found.").arg(c.expected.size()));
                }
                if (!pictured) {
                    savePicture(*window, QStringLiteral("frmFindMealPlan_finish.png"));
                    pictured = true;
                }
                emit window->navButton(frmFindMealPlan::FinishButton)->Click();
            }))
            << c.typed.toStdString();
        EXPECT_EQ(foundNames(), c.expected) << c.typed.toStdString();
    }
}

TEST_F(FindMealPlanDialog, AdvancedCriteriaFindTheirPlans)
{
    // Each case fills in the criteria step only; findAdvanced() does the steps before and after
    // it. The text in "what" names the case when it fails.
    const struct
    {
        const char* what;
        std::function<void(frmFindMealPlan*)> criteria;
        QStringList expected;
    } cases[] = {
        {"name, whole",
         [](frmFindMealPlan* w) {
             onPage(w, "Options");
             child<QRadioButton>(w, "optWhole")->click();
             onPage(w, "MealPlan");
             // The capitals differ from the stored name, so a whole-name match has to ignore case.
             type(child<QLineEdit>(w, "txtName"), QStringLiteral("o'brien's WEEK"));
         },
         {"O'Brien's week"}},
        {"name, starting with a wildcard",
         [](frmFindMealPlan* w) {
             onPage(w, "Options");
             child<QRadioButton>(w, "optPattern")->click();
             child<QRadioButton>(w, "optPattern_Start")->click();
             onPage(w, "MealPlan");
             type(child<QLineEdit>(w, "txtName"), QStringLiteral("100%"));
         },
         {"100% vegetables"}},
        {"servings and author",
         [](frmFindMealPlan* w) {
             // Both criteria must hold. The author alone would also find "100% vegetables", which
             // has 3 servings, so only Sunday roast is left.
             type(child<QLineEdit>(w, "txtServings"), QStringLiteral("4"));
             type(child<QLineEdit>(w, "txtAuthor"), QStringLiteral("an"));
         },
         {"Sunday roast"}},
        {"two recipes joined by AND",
         [](frmFindMealPlan* w) {
             onPage(w, "Recipes");
             auto* box = child<TypeAheadCombo>(w, "cboRecipes");
             auto* joins = child<QComboBox>(w, "cboRecipesOperators");
             for (const char* recipe : {"Gravy", "Roast beef"}) {
                 type(box, QLatin1String(recipe));
                 // Entry 1 joins the recipes by AND. The next case leaves this box alone and gets
                 // OR.
                 choose(joins, 1);
                 emit child<kvcmctl1::FlatButton>(w, "cmdRecipeAdd")->Click();
                 // type() adds to the text in the box, so without this the second recipe name
                 // would be joined to the first.
                 box->setEditText(QString());
             }
         },
         {"Sunday roast"}},
        {"a recipe, or the other",
         [](frmFindMealPlan* w) {
             onPage(w, "Recipes");
             auto* box = child<TypeAheadCombo>(w, "cboRecipes");
             for (const char* recipe : {"Roast beef", "Gravy"}) {
                 type(box, QLatin1String(recipe));
                 emit child<kvcmctl1::FlatButton>(w, "cmdRecipeAdd")->Click();
                 box->setEditText(QString());
             }
         },
         {"O'Brien's week", "Sunday roast"}},
        {"changed in the last three days",
         [](frmFindMealPlan* w) {
             onPage(w, "Modified");
             child<QRadioButton>(w, "optFiles")->click();
             child<QRadioButton>(w, "optDay")->click();
             // setText() replaces whatever the box already holds, where typed keys would be added
             // to it.
             child<QLineEdit>(w, "txtDay")->setText(QStringLiteral("3"));
         },
         {"Fast_food"}},
        {"created on the first of March",
         [](frmFindMealPlan* w) {
             onPage(w, "Modified");
             child<QRadioButton>(w, "optFiles")->click();
             // Entry 1 switches the date search from the change date to the creation date.
             choose(child<QComboBox>(w, "cboModify"), 1);
             // Both ends are the same day, while the plans were created at 10:00. They are found
             // only if the range runs to the end of its last day and not just to midnight at its
             // start.
             w->findChild<kvcmctl1::DateBox*>(QStringLiteral("dtpFrom"))
                 ->setValue(QDate(2026, 3, 1));
             w->findChild<kvcmctl1::DateBox*>(QStringLiteral("dtpTo"))->setValue(QDate(2026, 3, 1));
         },
         {"100% vegetables", "Fast_food", "O'Brien's week", "Sunday roast"}},
        {"calories at least",
         [](frmFindMealPlan* w) {
             onPage(w, "Nutrition");
             // Entry 9901 stands for the calories, which are a column of the plan itself, and
             // entry 6 below means "at least". With 2000 as the limit, 2100 and 3000 pass and 1800
             // does not.
             choose(child<QComboBox>(w, "cboNutrients"), 9901);
             choose(child<QComboBox>(w, "cboValues"), 6);
             type(child<QLineEdit>(w, "txtValue"), QStringLiteral("2000"));
             emit child<kvcmctl1::FlatButton>(w, "cmdNutrientAdd")->Click();
         },
         {"Fast_food", "Sunday roast"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findAdvanced(c.criteria), c.expected) << c.what;
}

// A value typed the user's way ("2,5" in German) is compared as the number it is.
TEST_F(FindMealPlanDialog, ANutrientValueInTheUsersLocaleIsBoundAsANumber)
{
    // Set before the window opens, so that the window works in German from the start.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const qint32 listed = nutrient;
    EXPECT_EQ(findAdvanced([listed](frmFindMealPlan* w) {
                  onPage(w, "Nutrition");
                  choose(child<QComboBox>(w, "cboNutrients"), listed);
                  choose(child<QComboBox>(w, "cboValues"), 6);
                  type(child<QLineEdit>(w, "txtValue"), QStringLiteral("2,45"));
                  // The button is enabled only if the comma was accepted as part of a number.
                  EXPECT_TRUE(child<kvcmctl1::FlatButton>(w, "cmdNutrientAdd")->Enabled());
                  emit child<kvcmctl1::FlatButton>(w, "cmdNutrientAdd")->Click();
              }),
              QStringList{QStringLiteral("Sunday roast")});
    EXPECT_FALSE(statement.contains(QStringLiteral("2,45"))) << statement.toStdString();
}

// The results step lists the plans; the rows kept go back as the search, and a name on the
// last step saves the search, which the next opening offers and runs again.
TEST_F(FindMealPlanDialog, PickedRowsGoBackAndANamedSearchIsSavedAndRunsAgain)
{
    EXPECT_FALSE(
        show<frmFindMealPlan>("FindMealPlans", kMealFindListSubset, [&](frmFindMealPlan* window) {
            type(child<QLineEdit>(window, "txtText"), QStringLiteral("o"));
            choose(child<QComboBox>(window, "cboIn"), 2);
            next(window);
            ASSERT_EQ(window->currentStep(), frmFindMealPlan::ResultList);
            auto* grid = child<vbalGrid>(window, "grdList");
            ASSERT_EQ(grid->Rows(), 3);
            // Rows count from 1 and column 3 holds the name. The list is in name order, so
            // Fast_food comes first.
            EXPECT_EQ(grid->CellText(1, 3).toString(), QStringLiteral("Fast_food"));
            // Keeps one row of the three, which is the single result counted in the returned
            // search below.
            grid->setSelectedRow(2);
            savePicture(*window, QStringLiteral("frmFindMealPlan_results.png"));
            next(window);
            ASSERT_EQ(window->currentStep(), frmFindMealPlan::Finish);
            // The last page counts the plans found, not the rows picked, so it still says three.
            EXPECT_EQ(window->foundCount()->text(), QStringLiteral("3 meal plans were found."));
            type(child<QLineEdit>(window, "txtQuery"), QStringLiteral("Plans with o"));
            emit window->navButton(frmFindMealPlan::FinishButton)->Click();
        }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("SearchResultsSubset"));
    // The search travels in the bag as a plain QObject pointer; the cast gives null if the object
    // is of another type.
    auto* search = qobject_cast<TW3Lib::Search*>(bag.Item(1).Value().value<QObject*>());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->Results()->Count(), 1);

    bag.Clear();
    EXPECT_FALSE(
        show<frmFindMealPlan>("FindMealPlans", kMealFindReturnIds, [&](frmFindMealPlan* window) {
            // Once a saved search exists, the window opens with the option for saved searches
            // already chosen, so Next can be pressed at once.
            EXPECT_TRUE(child<QRadioButton>(window, "optFind0")->isChecked());
            EXPECT_EQ(child<QComboBox>(window, "cboQuery")->currentText(),
                      QStringLiteral("Plans with o"));
            next(window);
            EXPECT_EQ(window->currentStep(), frmFindMealPlan::Finish);
            emit window->navButton(frmFindMealPlan::FinishButton)->Click();
        }));
    // The saved search is the whole query and not the picked row, so all three plans come back.
    EXPECT_EQ(foundNames(), (QStringList{"Fast_food", "O'Brien's week", "Sunday roast"}));
}

// The settings decide which pages the criteria step offers, in their fixed order; Escape
// closes the window as not cancelled with the bag untouched.
TEST_F(FindMealPlanDialog, ThePagesFollowTheSettingsAndEscapeLeavesTheBag)
{
    // With these two panels off, the Recipes and Nutrition pages are missing from the tabs, and
    // the others keep their order.
    application().Options()->setFindMealPlansPanel(2, false);
    application().Options()->setFindMealPlansPanel(5, false);
    // An entry unknown to the search, put in to show that Escape neither removes nor adds
    // anything.
    bag.Add(QStringLiteral("Kept"), 1);
    EXPECT_FALSE(
        show<frmFindMealPlan>("FindMealPlans", kMealFindReturnIds, [&](frmFindMealPlan* window) {
            TabControlTabs* tabs = window->criteriaTabs()->Tabs();
            QStringList keys;
            for (int tab = 1; tab <= tabs->Count(); ++tab)
                keys << tabs->Item(tab)->Key();
            EXPECT_EQ(keys,
                      (QStringList{"MealPlan", "Ingredients", "Wines", "Modified", "Options"}));
            child<QRadioButton>(window, "optFind2")->click();
            next(window);
            EXPECT_EQ(window->criteriaSummary()->text(), QStringLiteral("Criteria: none yet"));
            // The advanced search needs at least one criterion before it can go on; typing a name
            // below supplies it and changes the summary.
            EXPECT_FALSE(window->navButton(frmFindMealPlan::Next)->Enabled());
            type(child<QLineEdit>(window, "txtName"), QStringLiteral("x"));
            EXPECT_EQ(window->criteriaSummary()->text(), QStringLiteral("Criteria:  Meal Plans"));
            savePicture(*window, QStringLiteral("frmFindMealPlan_criteria.png"));
            QTest::keyClick(window, Qt::Key_Escape);
        }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Kept"));
}

// A saved search comes from the database and may have been changed there: a statement that
// writes is refused with a message, and nothing is changed.
TEST_F(FindMealPlanDialog, ASavedSearchThatWritesIsRefused)
{
    // Stored as a user's own search, it is the only one there, so the window offers it on opening
    // and Next runs it.
    execute(QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype, system_yn) VALUES "
                           "('Wipe', 'DELETE FROM mealplans', 28, 0)"));
    // Counts all rows, those marked deleted included, so a single lost row would show.
    const QVariant before = scalar(application().Session()->Database(),
                                   QStringLiteral("SELECT COUNT(*) FROM mealplans"));
    show<frmFindMealPlan>("FindMealPlans", kMealFindReturnIds, [&](frmFindMealPlan* window) {
        EXPECT_TRUE(child<QRadioButton>(window, "optFind0")->isChecked());
        next(window);
        // The refused search does not reach the last step. The window stays on the searching step,
        // and Cancel is used to leave it.
        EXPECT_EQ(window->currentStep(), frmFindMealPlan::Searching);
        emit window->navButton(frmFindMealPlan::Cancel)->Click();
    });
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM mealplans")),
              before);
    // The refusal gives exactly one message, which reached the handler from SetUp() and not the
    // screen.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("does more than read")));
}
