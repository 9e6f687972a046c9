/*
 * Drives the find dialog through its own controls against a small seeded database and checks what
 * it hands back in the caller's bag. The fixture inserts six recipes whose names hold quotes, LIKE
 * wildcards and dashes, and keeps their ids by name so that results can be compared as names. A
 * test opens the window with show, whose lambda walks the steps from Choice through Criteria or
 * ResultList to Finish and ends with Finish, Cancel or Escape. The value show returns tells
 * whether the dialog was cancelled, and the bag is read after that. Message boxes go to a
 * recording handler for the length of a test, so no question waits for a user.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "ListPanelRows.h"
#include "RecipeList.h"
#include "ResultsModel.h"
#include "frmFind.h"

#include <Application.h>
#include <Database.h>
#include <DateBox.h>
#include <Field.h>
#include <Fields.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Options.h>
#include <Results.h>
#include <Search.h>
#include <SortedComboBox.h>
#include <TabControl.h>
#include <TabControlTab.h>
#include <TabControlTabs.h>
#include <TypeAheadCombo.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kFindForm = QStringLiteral("FindRecipes");
// The mode decides the form of the result. With 16 the bag receives SearchResultsIDs, a
// comma-separated list of ids; with 10 the dialog adds the ResultList step and hands back
// SearchResultsSubset, a Search object holding the selected recipes.
constexpr int kReturnIds = 16;
constexpr int kListSubset = 10;

// Shared data and helpers for the tests below. The expected results are worked out from the rows
// inserted in SetUp, so a changed rating, date or name there can alter the outcome of several
// tests at once.
class FindDialog : public LineDialogTest
{
protected:
    // Inserts the recipes first, because the ingredients, nutrients and techniques that follow
    // refer to them through the ids collected on the way.
    void SetUp() override
    {
        LineDialogTest::SetUp();
        // The values are spread so that a criterion separates the rows: two recipes have rating 4
        // and serve 4, and the calories 250 and 260 lie on either side of the 255 used in a
        // nutrition test. The names hold an apostrophe, a percent sign, an underscore and a double
        // dash, which mean something in SQL or LIKE.
        const struct
        {
            const char* name;
            const char* author;
            int rating;
            int serves;
            double calories;
        } samples[] = {
            {"Apple pie", "Ann", 5, 8, 410},       {"O'Brien's stew", "Bo", 4, 4, 520},
            {"100% rye bread", "Ann", 3, 12, 250}, {"Rye_bread", "Cy", 3, 10, 260},
            {"Pie -- crust", "Cy", 2, 8, 500},     {"Lentil soup", "Dee", 4, 4, 320},
        };
        for (const auto& sample : samples) {
            execute(QStringLiteral("INSERT INTO recipes (name, contrib_by, rating, serves, "
                                   "calories, \"type\", create_date) VALUES (?, ?, ?, ?, ?, 1, ?)"),
                    {QString::fromUtf8(sample.name), QString::fromUtf8(sample.author),
                     sample.rating, sample.serves, sample.calories,
                     QStringLiteral("2026-03-01 10:00:00")});
            // Reads the id back straight after the insert, while the new row is still the one with
            // the highest id. Inserting another recipe between the two statements would file the
            // wrong id under this name.
            ids[QString::fromUtf8(sample.name)] =
                scalar(application().Session()->Database(),
                       QStringLiteral("SELECT MAX(id) FROM recipes"))
                    .toInt();
        }
        // Two recipes share apples and one uses lentils. The recipe name "Lentil soup" does not
        // contain "lentils", so a search for that word can reach it through the ingredient alone.
        const qint32 apples = newIngredient(QStringLiteral("apples"));
        const qint32 lentils = newIngredient(QStringLiteral("lentils"));
        // Links a recipe to an ingredient. The recipe name has to match a sample exactly, since
        // QHash::value gives 0 for an unknown key and the line would then belong to no sample.
        const auto use = [this](const char* recipe, qint32 ingredient) {
            execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, ing_id) VALUES (?, ?)"),
                    {ids.value(QString::fromUtf8(recipe)), ingredient});
        };
        use("Apple pie", apples);
        use("Pie -- crust", apples);
        use("Lentil soup", lentils);
        // Dates, seasons, an allergy and a technique for the criteria pages.
        execute(QStringLiteral("UPDATE recipes SET modify_date = '2026-03-01 10:00:00'"));
        // Sets this one recipe apart by a change one minute ago, while the statement before gave
        // the whole table a fixed date. Season 8 shares no bit with 2, which keeps the stew out of
        // the summer search.
        execute(QStringLiteral("UPDATE recipes SET modify_date = ?, season = 8 WHERE id = ?"),
                {QDateTime::currentDateTime().addSecs(-60).toString(
                     QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 ids.value(QStringLiteral("O'Brien's stew"))});
        // Half past eleven at night tests the upper end of a date range: a search up to 2025-01-01
        // that stopped at midnight would miss this row. Season 3 combines 1 and 2, so a search for
        // 2 has to find it too.
        execute(QStringLiteral("UPDATE recipes SET create_date = '2025-01-01 23:30:00', season = 3 "
                               "WHERE id = ?"),
                {ids.value(QStringLiteral("Lentil soup"))});
        // The allergy is set on the ingredient, not on a recipe, so both recipes made with apples
        // must be left out by the search for recipes free of it.
        execute(QStringLiteral("UPDATE ingredients SET allergy_type = 3 WHERE id = ?"), {apples});
        // Takes whichever nutrient has the lowest id, so the tests depend on the table having a
        // row but not on a particular id.
        nutrient = scalar(application().Session()->Database(),
                          QStringLiteral("SELECT MIN(id) FROM nutrients"))
                       .toInt();
        // The two amounts differ by 0.1, so a limit of 2.5 tells them apart only if the decimal
        // part survives the way from the text box to the query.
        execute(QStringLiteral("INSERT INTO recipes_nutrients (recipe_id, nutrient_id, value) "
                               "VALUES (?, ?, 2.5), (?, ?, 2.4)"),
                {ids.value(QStringLiteral("Apple pie")), nutrient,
                 ids.value(QStringLiteral("Lentil soup")), nutrient});
        execute(QStringLiteral("INSERT INTO techniques (name) VALUES ('Braising')"));
        execute(QStringLiteral("INSERT INTO recipes_techniques (recipe_id, technique_id) SELECT ?, "
                               "id FROM techniques WHERE name = 'Braising'"),
                {ids.value(QStringLiteral("O'Brien's stew"))});
        execute(QStringLiteral("UPDATE recipes SET flag = 1, alcohol_yn = 1, category_id = "
                               "(SELECT MIN(id) FROM categories) WHERE id = ?"),
                {ids.value(QStringLiteral("Rye_bread"))});
        // Records the message text and replies with the current value of answer. The handler
        // captures this, so TearDown has to put the previous one back before the fixture goes
        // away.
        m_previousSink =
            Platform::MessageSink::setHandler([this](const Platform::MessageRequest& r) {
                messages << r.text;
                return answer;
            });
    }

    void TearDown() override
    {
        Platform::MessageSink::setHandler(m_previousSink);
        LineDialogTest::TearDown();
    }

    // Finds a control by object name and type at any depth of the window. A control of that name
    // but another type counts as missing, which adds a test failure and yields null.
    template <typename T> static T* child(frmFind* window, const char* name)
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            ADD_FAILURE() << "no control " << name;
        return found;
    }

    // Moves one step forward. Emitting Click bypasses the button's enabled state, so that state is
    // asserted first; otherwise a test could go on from a step the user cannot leave. A failed
    // ASSERT returns from this helper, not from the calling lambda.
    static void next(frmFind* window)
    {
        ASSERT_TRUE(window->navButton(frmFind::Next)->Enabled())
            << "step " << window->currentStep();
        emit window->navButton(frmFind::Next)->Click();
    }

    // The ids as names, in the order of the names.
    QStringList namesOf(const QString& idList) const
    {
        // An id that belongs to no sample turns into an empty name, because QHash::key returns a
        // default value when nothing matches. The comparison then fails instead of quietly
        // dropping the unexpected recipe. Empty parts are skipped, so an empty id list gives an
        // empty result.
        QStringList names;
        for (const QString& id : idList.split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << ids.key(id.toInt());
        // Sorting makes the comparison independent of the order of the query. Expected lists must
        // therefore be written in QString order, where digits come before capitals: "100% rye
        // bread" stands before "Apple pie".
        names.sort();
        return names;
    }

    // An advanced search in ids mode: `criteria` sets the criteria pages; the names found.
    QStringList findAdvanced(const std::function<void(frmFind*)>& criteria,
                             const QString& picture = QString())
    {
        Parameters bag;
        // The criteria callback runs on the Criteria step and may leave any page in front. EXPECT
        // is used here because this function returns a value, and the ASSERT macros need a void
        // function.
        const bool cancelled = show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
            child<QRadioButton>(window, "optFind2")->click();
            next(window);
            EXPECT_EQ(window->currentStep(), frmFind::Criteria);
            criteria(window);
            if (!picture.isEmpty())
                savePicture(*window, picture);
            next(window);
            EXPECT_EQ(window->currentStep(), frmFind::Finish);
            // Kept in the fixture because the window is gone by the time the caller compares the
            // names; a failing case can then print the statement that was run.
            statement = window->statement();
            emit window->navButton(frmFind::FinishButton)->Click();
        });
        EXPECT_FALSE(cancelled);
        // The marker keeps a missing result apart from a search that found nothing, which still
        // hands back one SearchResultsIDs entry with an empty value. Bag items are counted from 1.
        if (bag.Count() != 1 || bag.Item(1).Name() != QLatin1String("SearchResultsIDs"))
            return {QStringLiteral("<no ids>")};
        return namesOf(bag.Item(1).Value().toString());
    }

    // Brings a criteria page to the front by its key. Tests do this before typing into a page,
    // since a box on a hidden page does not get the focus until it is shown.
    static void onPage(frmFind* window, const char* key)
    {
        child<TabControl>(window, "tabAdvanced")->setSelectedTab(QLatin1String(key));
    }

    // Sends real key events, so completion and change handling run as they do for a user. The keys
    // go in at the cursor and do not replace text already there; a box that may hold text has to
    // be cleared or selected first.
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // Picks an entry by its data value, so a test does not depend on the order or wording of the
    // list. QComboBox emits activated for a user's choice but not for setCurrentIndex, so the
    // signal is emitted by hand to reach handlers connected to it.
    static void choose(QComboBox* box, int data)
    {
        const int position = box->findData(data);
        ASSERT_GE(position, 0);
        box->setCurrentIndex(position);
        emit box->activated(position);
    }

    QHash<QString, int> ids;
    QString statement;
    qint32 nutrient = 0;
    QStringList messages;
    // The reply given to a question box. No is the default, so a deletion goes ahead only in a
    // test that sets Yes.
    Platform::MessageAnswer answer = Platform::MessageAnswer::No;
    Platform::MessageSink::Handler m_previousSink;
};

} // namespace

// Runs the simple search once for each text and field, with a fresh dialog and bag. Entries that
// hold SQL or LIKE characters must match those characters themselves: "%" finds the one name with
// a percent sign, where a live wildcard would match all six.
TEST_F(FindDialog, OpensOnTheSimpleSearchAndFindsTheTypedTextLiterally)
{
    const struct
    {
        // The field number is the data value of cboIn: the cases use 2 for the name, 8 for the
        // author and 1 for all fields. The text x' OR '1'='1 would match every recipe if it became
        // part of the condition, so an empty result shows that it was compared as text.
        QString typed;
        int field;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("pie"), 2, {"Apple pie", "Pie -- crust"}},
        {QStringLiteral("'"), 2, {"O'Brien's stew"}},
        {QStringLiteral("%"), 2, {"100% rye bread"}},
        {QStringLiteral("_"), 2, {"Rye_bread"}},
        {QStringLiteral("--"), 2, {"Pie -- crust"}},
        {QStringLiteral("x' OR '1'='1"), 2, {}},
        {QStringLiteral("ann"), 8, {"100% rye bread", "Apple pie"}},
        // All fields: the name or the author, and the ingredients of the lines.
        {QStringLiteral("cy"), 1, {"Pie -- crust", "Rye_bread"}},
        {QStringLiteral("lentils"), 1, {"Lentil soup"}},
    };
    bool pictured = false;
    for (const auto& c : cases) {
        Parameters bag;
        EXPECT_FALSE(show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
            // A new dialog starts on the simple search with saved searches greyed out, and Next
            // stays off until a text has been typed.
            EXPECT_EQ(window->currentStep(), frmFind::Choice);
            EXPECT_TRUE(child<QRadioButton>(window, "optFind1")->isChecked());
            EXPECT_FALSE(child<QComboBox>(window, "cboQuery")->isEnabled());
            EXPECT_FALSE(window->navButton(frmFind::Next)->Enabled());
            type(child<QLineEdit>(window, "txtText"), c.typed);
            choose(child<QComboBox>(window, "cboIn"), c.field);
            if (!pictured)
                savePicture(*window, QStringLiteral("frmFind_choice.png"));
            next(window);
            EXPECT_EQ(window->currentStep(), frmFind::Finish);
            // The typed text must reach the query as a bound value and not appear in the
            // statement. One-character entries are left out of this check because a quote, a
            // percent sign or an underscore can belong to the SQL itself.
            if (c.typed.size() > 1) {
                EXPECT_FALSE(window->statement().contains(c.typed))
                    << window->statement().toStdString();
            }
            // The first case finds two recipes and so covers the picture for a successful search;
            // the case with an empty expectation covers the other one.
            if (!pictured) {
                EXPECT_TRUE(child<QWidget>(window, "pbxFound")->isVisible());
                savePicture(*window, QStringLiteral("frmFind_finish.png"));
            } else if (c.expected.isEmpty()) {
                EXPECT_TRUE(child<QWidget>(window, "pbxNotFound")->isVisible());
                savePicture(*window, QStringLiteral("frmFind_notfound.png"));
            }
            pictured = true;
            emit window->navButton(frmFind::FinishButton)->Click();
        })) << c.typed.toStdString();
        // Holds for the case without a match as well: finishing after an empty search still adds
        // the entry, with an empty list in it.
        ASSERT_EQ(bag.Count(), 1);
        EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("SearchResultsIDs"));
        EXPECT_EQ(namesOf(bag.Item(1).Value().toString()), c.expected) << c.typed.toStdString();
    }
}

// Runs one advanced search per row of the table, each in a new dialog, so no criterion carries
// over to the next case. The label and the statement are printed when the names differ.
TEST_F(FindDialog, AdvancedCriteriaFindTheirRecipes)
{
    const struct
    {
        const char* what;
        std::function<void(frmFind*)> criteria;
        QStringList expected;
    } cases[] = {
        {"name, whole word",
         [](frmFind* w) {
             // The match option is set before the name is typed on another page, so it has to
             // survive the change of page. The mixed case of "apple PIE" shows that capitals do
             // not matter.
             onPage(w, "Options");
             child<QRadioButton>(w, "optWhole")->click();
             onPage(w, "Recipe");
             type(child<QLineEdit>(w, "txtName"), QStringLiteral("apple PIE"));
         },
         {"Apple pie"}},
        {"name, at the end",
         [](frmFind* w) {
             // Both buttons are needed: the first chooses matching by pattern, the second says
             // where the text must stand. "bread" ends two of the names.
             onPage(w, "Options");
             child<QRadioButton>(w, "optPattern")->click();
             child<QRadioButton>(w, "optPattern_End")->click();
             onPage(w, "Recipe");
             type(child<QLineEdit>(w, "txtName"), QStringLiteral("bread"));
         },
         {"100% rye bread", "Rye_bread"}},
        {"rating and servings",
         [](frmFind* w) {
             // Criteria from two pages are combined with AND. Rating 4 and 4 servings both hold
             // for the soup and the stew, and for no other sample.
             choose(child<QComboBox>(w, "cboRating"), 4);
             onPage(w, "Extra");
             type(child<QLineEdit>(w, "txtServings"), QStringLiteral("4"));
         },
         {"Lentil soup", "O'Brien's stew"}},
        {"author with a wildcard",
         [](frmFind* w) {
             // No author has a percent sign in the name, so nothing may be found; taken as a
             // wildcard it would match every author.
             onPage(w, "Extra");
             type(child<QLineEdit>(w, "txtAuthor"), QStringLiteral("%"));
         },
         {}},
        {"an ingredient or another",
         [](frmFind* w) {
             // Adds one ingredient with Return and the other with the button, so both ways are
             // covered. Operator 2 joins them with OR: the soup has lentils, and the pie and the
             // crust have apples.
             onPage(w, "Ingredients");
             auto* box = child<TypeAheadCombo>(w, "cboIngredients");
             type(box, QStringLiteral("lentils"));
             QTest::keyClick(box, Qt::Key_Return);
             choose(child<QComboBox>(w, "cboOperators"), 2);
             // Clears the text first, since the keys typed next would otherwise be added to
             // whatever the box still shows.
             box->setEditText(QString());
             type(box, QStringLiteral("apples"));
             emit child<kvcmctl1::FlatButton>(w, "cmdAdd")->Click();
         },
         {"Apple pie", "Lentil soup", "Pie -- crust"}},
        {"calories of the totals",
         [](frmFind* w) {
             // Entry 9901 compares the calories stored with the recipe. Together with comparison 5
             // and the value 300 it keeps 250 and 260 and drops 320, 410, 500 and 520.
             onPage(w, "Nutrition");
             choose(child<QComboBox>(w, "cboNutrients"), 9901);
             choose(child<QComboBox>(w, "cboValues"), 5);
             type(child<QLineEdit>(w, "txtValue"), QStringLiteral("300"));
             emit child<kvcmctl1::FlatButton>(w, "cmdNutrientAdd")->Click();
         },
         {"100% rye bread", "Rye_bread"}},
        {"a total or a nutrient, with a decimal value",
         [this](frmFind* w) {
             // The first row keeps only the recipe with 250 calories, as 260 is above 255. The
             // second row, joined by operator 2, adds the pie with its 2.5 of the nutrient but not
             // the soup with 2.4.
             onPage(w, "Nutrition");
             choose(child<QComboBox>(w, "cboNutrients"), 9901);
             choose(child<QComboBox>(w, "cboValues"), 5);
             type(child<QLineEdit>(w, "txtValue"), QStringLiteral("255"));
             emit child<kvcmctl1::FlatButton>(w, "cmdNutrientAdd")->Click();
             choose(child<QComboBox>(w, "cboNutrientsOperators"), 2);
             choose(child<QComboBox>(w, "cboNutrients"), nutrient);
             choose(child<QComboBox>(w, "cboValues"), 6);
             auto* value = child<QLineEdit>(w, "txtValue");
             value->clear();
             // Writes the number as the current locale does, so that the test types "2,5" where a
             // comma is the decimal sign.
             type(value, QLocale().toString(2.5));
             emit child<kvcmctl1::FlatButton>(w, "cmdNutrientAdd")->Click();
             EXPECT_EQ(child<vbalGrid>(w, "grdNutrients")->Rows(), 2);
         },
         {"100% rye bread", "Apple pie"}},
        {"changed in the last 3 days",
         [](frmFind* w) {
             onPage(w, "Modified");
             child<QRadioButton>(w, "optFiles")->click();
             child<QRadioButton>(w, "optDay")->click();
             auto* days = child<QLineEdit>(w, "txtDay");
             // The selection makes the typed 3 replace what the box holds instead of being added
             // to it.
             days->selectAll();
             type(days, QStringLiteral("3"));
         },
         {"O'Brien's stew"}},
        {"created on one day",
         [](frmFind* w) {
             onPage(w, "Modified");
             child<QRadioButton>(w, "optFiles")->click();
             // Choice 1 switches the range to the creation date. Both ends are the same day, and
             // the soup was created at 23:30 on it, so the range has to include that day up to its
             // end.
             choose(child<QComboBox>(w, "cboModify"), 1);
             child<QRadioButton>(w, "optBetween")->click();
             child<kvcmctl1::DateBox>(w, "dtpFrom")->setValue(QDate(2025, 1, 1));
             child<kvcmctl1::DateBox>(w, "dtpTo")->setValue(QDate(2025, 1, 1));
         },
         {"Lentil soup"}},
        {"summer also finds any season and spring with summer",
         [](frmFind* w) {
             // Seasons work as bits: the soup's 3 contains 2, the stew's 8 does not. The samples
             // for which SetUp sets no season are expected as well.
             onPage(w, "Extra");
             choose(child<QComboBox>(w, "cboSeason"), 2);
         },
         {"100% rye bread", "Apple pie", "Lentil soup", "Pie -- crust", "Rye_bread"}},
        {"free of an allergy",
         [](frmFind* w) {
             // The criterion excludes: allergy 3 is set on apples, so the two recipes that use
             // them disappear and the other four remain.
             onPage(w, "Allergies");
             choose(child<QComboBox>(w, "cboAllergy"), 3);
             emit child<kvcmctl1::FlatButton>(w, "cmdAllergyAdd")->Click();
         },
         {"100% rye bread", "Lentil soup", "O'Brien's stew", "Rye_bread"}},
        {"a technique typed",
         [](frmFind* w) {
             // Two typed letters are completed to the full name, and Return then adds the
             // completed entry rather than "br".
             onPage(w, "Techniques");
             auto* box = child<TypeAheadCombo>(w, "cboTechniques");
             type(box, QStringLiteral("br"));
             EXPECT_EQ(box->currentText(), QStringLiteral("Braising"));
             QTest::keyClick(box, Qt::Key_Return);
         },
         {"O'Brien's stew"}},
    };
    bool pictured = false;
    for (const auto& c : cases) {
        EXPECT_EQ(
            findAdvanced(c.criteria, pictured ? QString() : QStringLiteral("frmFind_criteria.png")),
            c.expected)
            << c.what << ": " << statement.toStdString();
        pictured = true;
    }
}

// Follows one dialog through adding and removing criteria. The steps build on each other: the
// summary text, the row counts and the number of messages depend on what was done earlier in the
// same window.
TEST_F(FindDialog, CriteriaListsJoinRowsAndSumUpTheSections)
{
    Parameters bag;
    show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
        child<QRadioButton>(window, "optFind2")->click();
        next(window);
        auto* summary = child<QLabel>(window, "lblCriteria");
        // Without a criterion there is nothing to search for, so Next stays off until a row has
        // been added.
        EXPECT_EQ(summary->text(), QStringLiteral("Criteria: none yet"));
        EXPECT_FALSE(window->navButton(frmFind::Next)->Enabled());
        // A row added with "Or" joins the row above it; the last row has no condition.
        onPage(window, "Ingredients");
        auto* box = child<TypeAheadCombo>(window, "cboIngredients");
        type(box, QStringLiteral("lentils"));
        QTest::keyClick(box, Qt::Key_Return);
        choose(child<QComboBox>(window, "cboOperators"), 1);
        box->setEditText(QString());
        type(box, QStringLiteral("apples"));
        QTest::keyClick(box, Qt::Key_Return);
        auto* grid = child<vbalGrid>(window, "grdIngredients");
        ASSERT_EQ(grid->Rows(), 2);
        // The condition is shown on the row before the added one: choosing 1 and adding apples
        // writes AND into the lentils row, while the apples row, now last, stays empty.
        EXPECT_EQ(grid->CellText(1, QStringLiteral("Condition")).toString(), QStringLiteral("AND"));
        EXPECT_EQ(grid->CellText(2, QStringLiteral("Condition")).toString(), QString());
        // An allergy without a choice adds nothing.
        emit child<kvcmctl1::FlatButton>(window, "cmdAllergyAdd")->Click();
        EXPECT_EQ(child<vbalGrid>(window, "grdAllergies")->Rows(), 0);
        choose(child<QComboBox>(window, "cboAllergy"), 3);
        emit child<kvcmctl1::FlatButton>(window, "cmdAllergyAdd")->Click();
        EXPECT_EQ(summary->text(), QStringLiteral("Criteria:  Ingredients, Allergies"));
        EXPECT_TRUE(window->navButton(frmFind::Next)->Enabled());
        // Letters are no nutrient value.
        onPage(window, "Nutrition");
        choose(child<QComboBox>(window, "cboNutrients"), 9902);
        type(child<QLineEdit>(window, "txtValue"), QStringLiteral("abc"));
        EXPECT_FALSE(child<kvcmctl1::FlatButton>(window, "cmdNutrientAdd")->Enabled());
        // Removing the last row empties the condition of the row now last.
        grid->setCellSelected(2, 1, true);
        emit child<kvcmctl1::FlatButton>(window, "cmdRemove")->Click();
        ASSERT_EQ(grid->Rows(), 1);
        EXPECT_EQ(grid->CellText(1, QStringLiteral("Condition")).toString(), QString());
        emit child<kvcmctl1::FlatButton>(window, "cmdRemoveAll")->Click();
        // Removing the last ingredient must also clear the section's flag, because the summary
        // would otherwise still name a section without rows.
        EXPECT_FALSE(window->criteriaFlag(frmFind::IngredientsFlag));
        EXPECT_EQ(summary->text(), QStringLiteral("Criteria:  Allergies"));
        // A date that cannot be read names what was typed.
        emit child<kvcmctl1::DateBox>(window, "dtpFrom")->InvalidInput(QStringLiteral("31/31"));
        // A count of one also shows that the empty allergy and the letters typed as a value were
        // turned away without a message.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("\"31/31\" is not a date.\n\n")));
        // Each page has its own help topic; the recipe page comes last, after another.
        const std::pair<const char*, qint32> pages[] = {
            {"Meal", 2210},      {"Extra", 2211},     {"Ingredients", 1152},
            {"Allergies", 2328}, {"Nutrition", 1156}, {"Techniques", 1157},
            {"Modified", 1153},  {"Options", 1154},   {"Recipe", 1155}};
        for (const auto& [key, help] : pages) {
            child<TabControl>(window, "tabAdvanced")->setSelectedTab(QLatin1String(key));
            EXPECT_EQ(window->helpContextId(), help) << key;
            savePicture(*window, QStringLiteral("frmFind_page_%1.png").arg(QLatin1String(key)));
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Tries both ways out on the Choice step and on the Criteria step, four dialogs in all. The entry
// put in beforehand must still be the single one, so a caller can go on with its old bag after a
// cancel.
TEST_F(FindDialog, EscapeAndCancelEndCancelledWithTheBagKept)
{
    for (const int steps : {0, 1}) {
        for (const bool escape : {true, false}) {
            Parameters bag;
            bag.Add(QStringLiteral("Old"), 1);
            EXPECT_TRUE(show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
                if (steps == 1) {
                    child<QRadioButton>(window, "optFind2")->click();
                    next(window);
                }
                if (escape)
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    emit window->navButton(frmFind::Cancel)->Click();
            }));
            EXPECT_EQ(bag.Count(), 1);
        }
    }
}

// Saves a search, runs it again from the saved list, then deletes it. The parts depend on each
// other, as the later ones need the row that the first has written.
TEST_F(FindDialog, SavedSearchRoundTripKeepsItsBoundValues)
{
    application().Options()->setFindStyle(1);
    application().Options()->setFindPattern(2);
    Parameters bag;
    EXPECT_FALSE(show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
        // The stored pattern is shown in the options, yet "O'Brien" stands at the start of the
        // name and is found all the same, so the pattern does not limit the simple search.
        // Finishing must also leave the stored setting at 2.
        EXPECT_TRUE(child<QRadioButton>(window, "optPattern_End")->isChecked());
        type(child<QLineEdit>(window, "txtText"), QStringLiteral("O'Brien"));
        choose(child<QComboBox>(window, "cboIn"), 2);
        next(window);
        // A name typed on the Finish step is what makes the dialog save the search when Finish is
        // clicked.
        type(child<QLineEdit>(window, "txtQuery"), QStringLiteral("Stews"));
        emit window->navButton(frmFind::FinishButton)->Click();
    }));
    EXPECT_EQ(namesOf(bag.Item(1).Value().toString()), QStringList{"O'Brien's stew"});
    EXPECT_EQ(application().Options()->FindPattern(), 2);

    // The saved search opens first, and runs with the text it was saved with.
    Parameters again;
    EXPECT_FALSE(show<frmFind>(kFindForm, again, kReturnIds, [&](frmFind* window) {
        EXPECT_TRUE(child<QRadioButton>(window, "optFind0")->isChecked());
        auto* queries = child<QComboBox>(window, "cboQuery");
        ASSERT_EQ(queries->count(), 1) << "the shipped searches are not listed";
        EXPECT_EQ(queries->currentText(), QStringLiteral("Stews"));
        savePicture(*window, QStringLiteral("frmFind_saved.png"));
        next(window);
        EXPECT_EQ(child<QLineEdit>(window, "txtQuery")->text(), QStringLiteral("Stews"));
        emit window->navButton(frmFind::FinishButton)->Click();
    }));
    EXPECT_EQ(namesOf(again.Item(1).Value().toString()), QStringList{"O'Brien's stew"});
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM queries WHERE name = 'Stews'"))
                  .toInt(),
              1)
        << "saving over the chosen search keeps one row";

    // Deleting asks first; No keeps the search.
    for (const auto reply : {Platform::MessageAnswer::No, Platform::MessageAnswer::Yes}) {
        // No has to come before Yes. The second round can ask about the search only if the first
        // left it in place, so two messages naming it show that No kept it, and the count of 0
        // shows that Yes removed it.
        answer = reply;
        Parameters bagOfDelete;
        show<frmFind>(kFindForm, bagOfDelete, kReturnIds, [&](frmFind* window) {
            emit child<kvcmctl1::FlatButton>(window, "cmdDelete")->Click();
            QTest::keyClick(window, Qt::Key_Escape);
        });
    }
    EXPECT_EQ(messages.filter(QStringLiteral("Stews")).size(), 2);
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM queries WHERE name = 'Stews'"))
                  .toInt(),
              0);
}

// In list mode the search leads to ResultList, and Finish can be used from there without another
// step. What comes back is the selection, not everything that was found.
TEST_F(FindDialog, ListModeHandsBackTheSelectedRecipes)
{
    Parameters bag;
    EXPECT_FALSE(show<frmFind>(kFindForm, bag, kListSubset, [&](frmFind* window) {
        type(child<QLineEdit>(window, "txtText"), QStringLiteral("r"));
        choose(child<QComboBox>(window, "cboIn"), 2);
        next(window);
        ASSERT_EQ(window->currentStep(), frmFind::ResultList);
        auto* grid = child<vbalGrid>(window, "grdList");
        // Four names contain an "r" in either case: the two breads, the stew and the crust. In
        // name order the stew is row 2, after "100% rye bread"; rows and columns are counted from
        // 1.
        ASSERT_EQ(grid->Rows(), 4);
        EXPECT_EQ(grid->CellText(2, 3).toString(), QStringLiteral("O'Brien's stew"));
        grid->setCellSelected(2, 1, true);
        savePicture(*window, QStringLiteral("frmFind_list.png"));
        EXPECT_TRUE(window->navButton(frmFind::FinishButton)->Enabled());
        emit window->navButton(frmFind::FinishButton)->Click();
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("SearchResultsSubset"));
    // The bag carries the object as a QObject pointer. qobject_cast gives null for any other type,
    // so the assertion has to come before the object is used.
    auto* search = qobject_cast<TW3Lib::Search*>(bag.Item(1).Value().value<QObject*>());
    ASSERT_NE(search, nullptr);
    ASSERT_EQ(search->Results()->Count(), 1);
    EXPECT_EQ(search->Results()->Item(1)->Item(QStringLiteral("Name"))->Value().toString(),
              QStringLiteral("O'Brien's stew"));
}

// Checks the path from the recipe list to the dialog and back: the list asks for the form through
// a signal, the handler shows the dialog with the list's own bag and mode, and the list then loads
// what was found.
TEST_F(FindDialog, TheRecipeListShowsWhatItsFindCommandFound)
{
    const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
    RecipeList list(m_host.content);
    list.setObjectName(QStringLiteral("pnlRecipes_RecipeList"));
    list.setEdition(4);
    list.setServer(&application());
    list.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
    list.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
    list.setAppKey(kAppKey);
    list.resize(m_host.content->size());
    list.CreatePanel();
    m_host.active = &list;
    // The host routes the list's dialog requests to the library's Dialog.
    QObject::connect(&list, &Panels::PanelControl::Form, &list,
                     [this](const QString& form, Parameters* bag, bool* cancel, QVariant* mode) {
                         // The callback for the window has to be registered before Show, which
                         // does not return until the dialog has closed. The result goes back to
                         // the list through cancel, so it must be written before the handler
                         // returns.
                         EXPECT_EQ(form, QStringLiteral("FormFindRecipes"));
                         dialog.setRecordMode(mode ? mode->toInt() : 0);
                         TestSupport::whenModalShown<frmFind>([](frmFind* window) {
                             type(child<QLineEdit>(window, "txtText"), QStringLiteral("pie"));
                             choose(child<QComboBox>(window, "cboIn"), 2);
                             next(window);
                             emit window->navButton(frmFind::FinishButton)->Click();
                         });
                         *cancel = dialog.Show(kFindForm, bag);
                     });
    list.ShowFindDialog();
    // Reads the names from the list's model as they stand. They are not sorted here, so the order
    // of the list is part of the expectation.
    const QStringList shown = ListPanelRows::values(*list.model(), QStringLiteral("Name"));
    EXPECT_EQ(shown, QStringList({"Apple pie", "Pie -- crust"}));
}

// A trigger aborts every insert into queries, which makes saving fail while the search itself
// still works. The user gets one message, and the dialog ends as finished, not as cancelled.
TEST_F(FindDialog, ASearchThatCannotBeSavedSaysSo)
{
    execute(QStringLiteral("CREATE TRIGGER refuse_queries BEFORE INSERT ON queries BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
    Parameters bag;
    EXPECT_FALSE(show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
        type(child<QLineEdit>(window, "txtText"), QStringLiteral("pie"));
        choose(child<QComboBox>(window, "cboIn"), 2);
        next(window);
        type(child<QLineEdit>(window, "txtQuery"), QStringLiteral("Pies"));
        emit window->navButton(frmFind::FinishButton)->Click();
    }));
    EXPECT_EQ(messages, QStringList{QStringLiteral("The search could not be saved.")});
    EXPECT_EQ(namesOf(bag.Item(1).Value().toString()), QStringList({"Apple pie", "Pie -- crust"}))
        << "the recipes found are handed back all the same";
}

// Leaves section 9 on and switches the other eight off before the dialog is opened. One tab must
// remain, and the window title has to name that page.
TEST_F(FindDialog, SectionsSwitchedOffShowNoTab)
{
    for (int section = 1; section <= 9; ++section)
        application().Options()->setFindRecipesPanel(section, section == 9);
    Parameters bag;
    show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
        child<QRadioButton>(window, "optFind2")->click();
        next(window);
        auto* tabs = child<TabControl>(window, "tabAdvanced");
        ASSERT_EQ(tabs->Tabs()->Count(), 1);
        EXPECT_EQ(tabs->Tabs()->Item(1)->Key(), QStringLiteral("Allergies"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Find - Advanced search - Allergies"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Stops a search that is still running, once with Escape and once with Cancel. Neither may close
// the window at that moment; the dialog goes on to Finish with nothing found.
TEST_F(FindDialog, CancelOrEscapeWhileSearchingStopsTheSearchAndKeepsTheWindow)
{
    for (const bool escape : {true, false}) {
        Parameters bag;
        EXPECT_FALSE(show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
            type(child<QLineEdit>(window, "txtText"), QStringLiteral("e"));
            choose(child<QComboBox>(window, "cboIn"), 2);
            // Served while the search lets the window handle its events.
            QTimer::singleShot(0, window, [window, escape] {
                // The step shows that the timer fired in the middle of the search. It has to be
                // set before Next is clicked, since that call does not return until the search has
                // ended.
                EXPECT_EQ(window->currentStep(), frmFind::Searching);
                if (escape)
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    emit window->navButton(frmFind::Cancel)->Click();
            });
            next(window);
            EXPECT_EQ(window->currentStep(), frmFind::Finish);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(child<QWidget>(window, "pbxNotFound")->isVisible());
            emit window->navButton(frmFind::FinishButton)->Click();
        }));
        ASSERT_EQ(bag.Count(), 1);
        // All six names contain an "e", so a search that had run to its end would have returned
        // six ids. The empty value comes from the stop.
        EXPECT_EQ(bag.Item(1).Value().toString(), QString()) << "stopped before the first row";
    }
}

// Stores three statements as saved searches and runs them through the dialog: a delete, a query
// followed by a delete, and a single query. Just the last may give a result, and the recipes are
// counted before and after to show that none were removed.
TEST_F(FindDialog, SavedStatementsRunOnlyAsOneStatementThatReads)
{
    const qint64 before =
        scalar(application().Session()->Database(), QStringLiteral("SELECT COUNT(*) FROM recipes"))
            .toLongLong();
    for (const char* stored :
         {"DELETE FROM recipes", "SELECT id FROM search_recipes; DELETE FROM recipes",
          "SELECT id FROM search_recipes WHERE name = 'Rye_bread'"}) {
        // Clears the search of the round before, so that the dialog opens on the one inserted
        // next.
        execute(QStringLiteral("DELETE FROM queries WHERE system_yn = 0"));
        execute(
            QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype) VALUES ('Mine', ?, 3)"),
            {QString::fromLatin1(stored)});
        Parameters bag;
        EXPECT_FALSE(show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
            EXPECT_TRUE(child<QRadioButton>(window, "optFind0")->isChecked());
            next(window);
            // The stored text is shown unchanged even when it is not run. Such a statement still
            // leads to Finish, where it hands back an empty list.
            EXPECT_EQ(window->statement(), QString::fromLatin1(stored));
            emit window->navButton(frmFind::FinishButton)->Click();
        }));
        const bool reads = QString::fromLatin1(stored).contains(QLatin1String("Rye_bread"));
        EXPECT_EQ(namesOf(bag.Item(1).Value().toString()),
                  reads ? QStringList{"Rye_bread"} : QStringList{})
            << stored;
    }
    EXPECT_EQ(
        scalar(application().Session()->Database(), QStringLiteral("SELECT COUNT(*) FROM recipes"))
            .toLongLong(),
        before);
}

// Covers both ways of leaving a box that takes a number: text that is not one holds the user on
// the step, and blanks count as no entry.
TEST_F(FindDialog, ANumberBoxKeepsTheFocusUntilItHoldsANumber)
{
    Parameters bag;
    show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
        child<QRadioButton>(window, "optFind2")->click();
        next(window);
        onPage(window, "Extra");
        auto* servings = child<QLineEdit>(window, "txtServings");
        type(servings, QStringLiteral("4 people"));
        // Emits Click directly because the step is expected to stay as it is. The whole text must
        // be a number; the leading 4 of "4 people" is not enough.
        emit window->navButton(frmFind::Next)->Click();
        EXPECT_EQ(window->currentStep(), frmFind::Criteria) << "Next waits for a number";
        EXPECT_TRUE(servings->hasFocus());
        servings->setText(QStringLiteral("   "));
        emit window->navButton(frmFind::Back)->Click();
        EXPECT_EQ(window->currentStep(), frmFind::Choice) << "blanks pass";
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// A name that names no ingredient stops Next and drops the list of names to choose from.
TEST_F(FindDialog, AnIngredientNameThatNamesNoneIsAnsweredWithTheNamesToChoose)
{
    Parameters bag;
    show<frmFind>(kFindForm, bag, kReturnIds, [&](frmFind* window) {
        child<QRadioButton>(window, "optFind2")->click();
        next(window);
        onPage(window, "Ingredients");
        auto* box = child<TypeAheadCombo>(window, "cboIngredients");
        // The first letter fits "lentils" but the pair fits no name, so the text cannot be
        // completed to an existing ingredient.
        type(box, QStringLiteral("lx"));
        emit window->navButton(frmFind::Next)->Click();
        EXPECT_EQ(window->currentStep(), frmFind::Criteria);
        // Waits with the event loop running, as the list may open after the click has been
        // handled. It must offer the existing names, lentils among them.
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); }));
        EXPECT_GE(box->findText(QStringLiteral("lentils")), 0);
        box->hidePopup();
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

// Goes forward from the list to Finish and then back twice. The rows and the selection must still
// be there on the way back, so the user can change the choice without searching again.
TEST_F(FindDialog, BackFromTheFinishReturnsToTheListAsItWas)
{
    Parameters bag;
    show<frmFind>(kFindForm, bag, kListSubset, [&](frmFind* window) {
        type(child<QLineEdit>(window, "txtText"), QStringLiteral("pie"));
        choose(child<QComboBox>(window, "cboIn"), 2);
        next(window);
        auto* grid = child<vbalGrid>(window, "grdList");
        ASSERT_EQ(grid->Rows(), 2);
        // Selects the second of the two rows, so that a list that fell back to its first row would
        // be noticed.
        grid->setCellSelected(2, 1, true);
        next(window);
        EXPECT_EQ(window->currentStep(), frmFind::Finish);
        EXPECT_TRUE(child<QWidget>(window, "pbxFound")->isVisible());
        emit window->navButton(frmFind::Back)->Click();
        EXPECT_EQ(window->currentStep(), frmFind::ResultList);
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_TRUE(grid->CellSelected(2, 1));
        emit window->navButton(frmFind::Back)->Click();
        EXPECT_EQ(window->currentStep(), frmFind::Choice);
        QTest::keyClick(window, Qt::Key_Escape);
    });
}
