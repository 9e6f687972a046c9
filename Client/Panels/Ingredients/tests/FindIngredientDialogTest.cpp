// The ingredient find dialog: the statement its criteria make, and its way from the choice to
// the ids it hands back.
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "IngredientFindStatement.h"
#include "RecordMode.h"
#include "basIngredients.h"
#include "frmFindIngredient.h"

#include <Application.h>
#include <Database.h>
#include <Ingredient.h>
#include <ListRow.h>
#include <ListRows.h>
#include <Namespace.h>
#include <Options.h>
#include <Query.h>
#include <Results.h>
#include <Search.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

using IngredientFindStatement::Criteria;
using IngredientFindStatement::Match;

// Adds two ingredients with similar names to the fixture, one rich in details and one with nothing
// but a name, so that a criterion can tell them apart. The tests either run a built statement
// directly through found or work the window and read the bag.
class FindIngredientDialog : public IngredientDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the inserts below use what it sets up.
        IngredientDialogTest::SetUp();
        // The doubled quote is SQL for a single one: the aisle is called Cook's corner.
        execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Cook''s corner')"));
        // The name holds % and _ on purpose, both wildcards in LIKE. The department is the one
        // just inserted, found by its highest id.
        execute(QStringLiteral("INSERT INTO ingredients (name, alcohol_yn, allergy_type, "
                               "department_id, upc_code) VALUES ('Kirsch 50%_off', 1, 5, "
                               "(SELECT MAX(id) FROM departments), '4006381333931')"));
        // The counterpart: no alcohol flag, allergy, aisle, code or calories are given here.
        execute(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Kirschwasser')"));
        // Here the % is a real wildcard. The blank and the 5 keep 'Kirschwasser' out, so the
        // calories and the date go to the first ingredient alone.
        execute(QStringLiteral("UPDATE ingredients SET calories = 250, create_date = "
                               "'2020-05-04 10:00:00' WHERE name LIKE 'Kirsch 5%'"));
    }

    // The names the statement of the criteria finds.
    QStringList found(const Criteria& criteria)
    {
        // The builder gets its texts through a function, here the library's own text service.
        const Panels::SearchStatement built = IngredientFindStatement::build(
            criteria, [](int id) { return basIngredients::Services().text(id); });
        std::unique_ptr<TW3Lib::Search> search(
            application().NewSearch(TW3Lib::twSearchCustom, built.sql(), false));
        // The values travel apart from the SQL and have to be set before the search starts.
        search->setParameters(built.parameters());
        search->StartSearch(true, false);
        TW3Lib::ListRows rows;
        rows.load(search->Results());
        QStringList names;
        for (int row = 0; row < rows.count(); ++row)
            names << rows.row(row).value(QStringLiteral("Name")).toString();
        // Sorted so that the comparison does not depend on the order in which the rows come back.
        names.sort();
        return names;
    }
};

// Leaves the other criteria at their defaults, so that the name alone decides.
Criteria named(const QString& name, Match match)
{
    Criteria criteria;
    criteria.name = name;
    criteria.match = match;
    return criteria;
}

// Fills the two fields of the simple search: where to look and what for.
Criteria simple(int field, const QString& text)
{
    Criteria criteria;
    criteria.simpleField = field;
    criteria.simpleText = text;
    return criteria;
}

} // namespace

// Each criterion finds what it says, and typed text is matched as it is: wildcards, quotes
// and SQL words in it change nothing of the statement.
TEST_F(FindIngredientDialog, EachCriterionFindsWhatItSaysWhateverTheTextHolds)
{
    const QStringList kirsch{QStringLiteral("Kirsch 50%_off")};
    const QStringList both{QStringLiteral("Kirsch 50%_off"), QStringLiteral("Kirschwasser")};
    Criteria alcoholic;
    // 1 asks for alcoholic ingredients, while 3 below takes them either way. The name start keeps
    // the result to the two fixture rows.
    alcoholic.alcohol = 1;
    alcoholic.name = QStringLiteral("Kirsch");
    alcoholic.match = Match::Start;
    Criteria either = alcoholic;
    either.alcohol = 3;
    Criteria allergy;
    allergy.allergy = 5;
    allergy.name = QStringLiteral("Kir");
    allergy.match = Match::Start;
    Criteria aisle;
    // The aisle is given by name, and its quote must not end the text within the statement.
    aisle.aisle = QStringLiteral("Cook's corner");
    Criteria caloric;
    // A row holds nutrient, comparison, number and the connector to the next row. With 250
    // calories the first ingredient passes the 200 asked for here.
    caloric.nutrients = {{9901, 4, 200, QString()}};
    Criteria caloricOrNone;
    // The connector of the first row joins the second. The ingredient with 250 calories meets the
    // first condition and the one without calories the second, so OR finds both.
    caloricOrNone.nutrients = {{9901, 4, 200, QStringLiteral("OR")}, {9901, 1, 0, QString()}};
    Criteria caloricAndNone = caloricOrNone;
    // Changes the copy and not the original. With AND no ingredient can meet both conditions, so
    // the result is empty.
    caloricAndNone.nutrients[0].connector = QStringLiteral("AND");
    Criteria createdThatDay;
    createdThatDay.dateKind = 1;
    // The range runs from midnight to the last second of the day, which takes in the creation time
    // of 10:00.
    createdThatDay.from = QDateTime(QDate(2020, 5, 4), QTime(0, 0));
    createdThatDay.to = QDateTime(QDate(2020, 5, 4), QTime(23, 59, 59));
    Criteria changedThatDay = createdThatDay;
    // Kind 1 goes by creation and kind 2 by the last change.
    changedThatDay.dateKind = 2;
    Criteria createdNextDay = createdThatDay;
    // Both ends move to 5 May, so the ingredient created on the 4th falls outside.
    createdNextDay.from = createdNextDay.from.addDays(1);
    createdNextDay.to = createdNextDay.to.addDays(1);
    Criteria share;
    // With this set, 12.5 is a share of the day and not a number of calories.
    share.percentage = true;
    share.nutrients = {{9901, 6, 12.5, QString()}};
    // The text cases show whether input is taken literally. As a wildcard, "h%w" would match
    // "Kirschwasser", where h is followed by w; taken literally it matches nothing. In the same
    // way "x') OR (1=1" and "5 OR 1=1" would bring back rows if they became part of the SQL.
    const struct
    {
        const char* what;
        Criteria criteria;
        // To be given in sorted order, because found sorts its names; the blank in "Kirsch
        // 50%_off" puts it before "Kirschwasser".
        QStringList expected;
    } cases[] = {
        {"whole name",
         named(QStringLiteral("Kirschwasser"), Match::Whole),
         {QStringLiteral("Kirschwasser")}},
        {"start", named(QStringLiteral("Kirsch"), Match::Start), both},
        {"end", named(QStringLiteral("wasser"), Match::End), {QStringLiteral("Kirschwasser")}},
        {"wildcards are letters", named(QStringLiteral("50%_"), Match::Anywhere), kirsch},
        {"a percent matches only itself", named(QStringLiteral("h%w"), Match::Anywhere), {}},
        {"quote and SQL words", named(QStringLiteral("x') OR (1=1"), Match::Anywhere), {}},
        {"alcoholic", alcoholic, kirsch},
        {"alcohol either way", either, both},
        {"allergy", allergy, kirsch},
        {"aisle with a quote", aisle, kirsch},
        {"calories", caloric, kirsch},
        {"calories, or none", caloricOrNone, both},
        {"calories, and none", caloricAndNone, {}},
        {"calories as a share of the day", share, kirsch},
        {"created that day", createdThatDay, kirsch},
        {"created the next day", createdNextDay, {}},
        {"changed that day", changedThatDay, {}},
        {"simple, product code",
         simple(IngredientFindStatement::ProductCodeField, QStringLiteral("4006381333931")),
         kirsch},
        {"simple, any field", simple(IngredientFindStatement::AnyField, QStringLiteral("cook's")),
         kirsch},
        {"simple, allergy as words",
         simple(IngredientFindStatement::AllergyField, QStringLiteral("5 OR 1=1")),
         {}},
    };
    for (const auto& c : cases) {
        // All cases share one EXPECT line, so the trace tells which of them failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(found(c.criteria), c.expected);
    }
}

// From the main window's menu: a simple search, saved under a name, answers with the ids.
TEST_F(FindIngredientDialog, ASimpleSearchAnswersWithTheIdsFoundAndIsSavedUnderItsName)
{
    // This mode makes the dialog answer with ids; the subset test below uses another and gets a
    // search object.
    dialog.setRecordMode(Panels::RecordReturnIDs);
    const bool cancelled = show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        w->kindOption(frmFindIngredient::SimpleSearch)->setChecked(true);
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtText")),
                         QStringLiteral("wasser"));
        auto* field = w->findChild<QComboBox*>(QStringLiteral("cboIn"));
        // Chosen by its text, so the order of the fields in the list does not matter.
        field->setCurrentIndex(field->findText(QStringLiteral("Ingredient")));
        ASSERT_TRUE(w->navButton(frmFindIngredient::Next)->Enabled());
        emit w->navButton(frmFindIngredient::Next)->Click();
        // In this mode a simple search goes straight to the last step, with no list of results in
        // between.
        ASSERT_EQ(w->currentStep(), frmFindIngredient::Finish);
        TestSupport::savePicture(*w, QStringLiteral("h6_find_ingredients_finish.png"));
        // Filling in a name is what has the search saved on Finish.
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtQuery")),
                         QStringLiteral("Cherry spirits"));
        emit w->navButton(frmFindIngredient::FinishButton)->Click();
    });
    ASSERT_FALSE(cancelled);
    ASSERT_GE(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("SearchResultsIDs"));
    // Of the two fixture names just "Kirschwasser" contains "wasser", so the answer is a single
    // id.
    EXPECT_EQ(bag.Item(1).Value().toString(),
              QString::number(idOf("ingredients", QStringLiteral("Kirschwasser"))));
    const qint32 saved = idOf("queries", QStringLiteral("Cherry spirits"));
    ASSERT_GT(saved, 0);
    // The pointer takes over the query object and deletes it at the end of the test.
    std::unique_ptr<TW3Lib::Query> query(
        qobject_cast<TW3Lib::Query*>(application().GetItem(TW3Lib::twItemType::Query, saved)));
    EXPECT_EQ(query->QueryType(), TW3Lib::twItemType::Ingredient);
    // The saved query keeps its value beside the statement. The user typed "wasser"; the search
    // put the % signs around it to match anywhere in the name.
    EXPECT_EQ(query->Parameters(), (QVariantList{QStringLiteral("%wasser%")}));
}

// A search whose name cannot be stored says so, and the ids found are handed back all the same.
TEST_F(FindIngredientDialog, ASearchThatCannotBeSavedSaysSo)
{
    // The trigger makes every insert into queries fail while reading still works, so the search
    // runs and just the saving goes wrong.
    execute(QStringLiteral("CREATE TRIGGER refuse_queries BEFORE INSERT ON queries BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
    dialog.setRecordMode(Panels::RecordReturnIDs);
    const bool cancelled = show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        w->kindOption(frmFindIngredient::SimpleSearch)->setChecked(true);
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtText")),
                         QStringLiteral("wasser"));
        auto* field = w->findChild<QComboBox*>(QStringLiteral("cboIn"));
        field->setCurrentIndex(field->findText(QStringLiteral("Ingredient")));
        emit w->navButton(frmFindIngredient::Next)->Click();
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtQuery")),
                         QStringLiteral("Cherry spirits"));
        emit w->navButton(frmFindIngredient::FinishButton)->Click();
    });
    ASSERT_FALSE(cancelled);
    // Exactly one message, and the dialog still ends as confirmed.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("The search could not be saved."));
    // The ids come from the search itself and do not depend on its being stored.
    EXPECT_EQ(bag.Item(1).Value().toString(),
              QString::number(idOf("ingredients", QStringLiteral("Kirschwasser"))));
}

// The advanced search needs a criterion before Next; the saved search then runs again.
TEST_F(FindIngredientDialog, AdvancedCriteriaEnableNextAndASavedSearchRunsAgain)
{
    dialog.setRecordMode(Panels::RecordReturnIDs);
    ASSERT_FALSE(show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        w->kindOption(frmFindIngredient::AdvancedSearch)->setChecked(true);
        emit w->navButton(frmFindIngredient::Next)->Click();
        // The advanced search has a criteria step of its own, which opens with Next disabled.
        ASSERT_EQ(w->currentStep(), frmFindIngredient::Criteria);
        EXPECT_FALSE(w->navButton(frmFindIngredient::Next)->Enabled());
        // Choosing how texts match counts as a criterion of its own.
        w->findChild<QRadioButton*>(QStringLiteral("optPattern"))->click();
        EXPECT_TRUE(w->navButton(frmFindIngredient::Next)->Enabled());
        // Back to whole names, so the text typed next has to match the full name, wildcard
        // characters included.
        w->findChild<QRadioButton*>(QStringLiteral("optWhole"))->click();
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtName")),
                         QStringLiteral("Kirsch 50%_off"));
        EXPECT_TRUE(w->navButton(frmFindIngredient::Next)->Enabled());
        EXPECT_TRUE(w->criteriaSummary().contains(QStringLiteral("Ingredient")))
            << w->criteriaSummary().toStdString();
        TestSupport::savePicture(*w, QStringLiteral("h6_find_ingredients_criteria.png"));
        emit w->navButton(frmFindIngredient::Next)->Click();
        // The second half of the test finds the search again under this name.
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtQuery")),
                         QStringLiteral("Kirsch only"));
        emit w->navButton(frmFindIngredient::FinishButton)->Click();
    }));
    const QString kirsch = QString::number(idOf("ingredients", QStringLiteral("Kirsch 50%_off")));
    EXPECT_EQ(bag.Item(1).Value().toString(), kirsch);

    // Emptied so that the ids checked at the end can come from the second run alone.
    bag.Clear();
    ASSERT_FALSE(show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        auto* saved = w->findChild<QComboBox*>(QStringLiteral("cboQuery"));
        // Now that a search is stored, the dialog opens with this kind chosen.
        EXPECT_TRUE(w->kindOption(frmFindIngredient::SavedSearch)->isChecked());
        // The first saved search is chosen already.
        EXPECT_TRUE(w->navButton(frmFindIngredient::Next)->Enabled());
        // Picked by name, since the entry chosen at first may be a different search.
        saved->setCurrentIndex(saved->findText(QStringLiteral("Kirsch only")));
        emit w->navButton(frmFindIngredient::Next)->Click();
        emit w->navButton(frmFindIngredient::FinishButton)->Click();
    }));
    // The stored search gives the same id as the run that created it.
    EXPECT_EQ(bag.Item(1).Value().toString(), kirsch);
}

// A nutrient row is added from the nutrient, comparison and number chosen, and counts as a
// criterion.
TEST_F(FindIngredientDialog, ANutrientRowIsACriterion)
{
    dialog.setRecordMode(Panels::RecordReturnIDs);
    ASSERT_FALSE(show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        w->kindOption(frmFindIngredient::AdvancedSearch)->setChecked(true);
        emit w->navButton(frmFindIngredient::Next)->Click();
        auto* nutrients = w->findChild<QComboBox*>(QStringLiteral("cboNutrients"));
        nutrients->setCurrentIndex(0); // calories
        auto* comparison = w->findChild<QComboBox*>(QStringLiteral("cboValues"));
        comparison->setCurrentIndex(3); // more than
        auto* add = w->findChild<kvcmctl1::FlatButton*>(QStringLiteral("cmdNutrientAdd"));
        // Nutrient and comparison are chosen, but without a number the row cannot be added.
        EXPECT_FALSE(add->Enabled());
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtValue")),
                         QStringLiteral("200"));
        ASSERT_TRUE(add->Enabled());
        emit add->Click();
        EXPECT_TRUE(w->navButton(frmFindIngredient::Next)->Enabled());
        // Read from the criteria and not from the screen, so the row is known to reach the search.
        ASSERT_EQ(w->criteria().nutrients.size(), 1);
        // Brings the nutrient tab to the front for the picture.
        w->findChild<QTabWidget*>()->setCurrentIndex(2);
        TestSupport::savePicture(*w, QStringLiteral("h6_find_ingredients_nutrients.png"));
        emit w->navButton(frmFindIngredient::Next)->Click();
        emit w->navButton(frmFindIngredient::FinishButton)->Click();
    }));
    // More than 200 calories fits the ingredient with 250; the other was given none.
    EXPECT_EQ(bag.Item(1).Value().toString(),
              QString::number(idOf("ingredients", QStringLiteral("Kirsch 50%_off"))));
}

// A date restricts the search once "Only ingredients that were" is chosen: last changed by
// default, between yesterday and today, or within the last days.
TEST_F(FindIngredientDialog, TheModifiedPageRestrictsByADateRange)
{
    dialog.setRecordMode(Panels::RecordReturnIDs);
    // The result is not looked at: the dialog is cancelled in the end, and the checks are made on
    // the criteria while it is open.
    show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        w->kindOption(frmFindIngredient::AdvancedSearch)->setChecked(true);
        emit w->navButton(frmFindIngredient::Next)->Click();
        // 0 means that no date restricts the search.
        EXPECT_EQ(w->criteria().dateKind, 0);
        w->findChild<QRadioButton*>(QStringLiteral("optFiles"))->click();
        EXPECT_TRUE(w->navButton(frmFindIngredient::Next)->Enabled());
        // A copy of the state at this moment, which is why it is fetched again after the day count
        // changes.
        IngredientFindStatement::Criteria chosen = w->criteria();
        // Kind 2 is the last change, as in the statement cases above.
        EXPECT_EQ(chosen.dateKind, 2);
        EXPECT_EQ(chosen.from.date(), QDate::currentDate().addDays(-1));
        // The end is the last second of today, so that changes made during the day still count.
        EXPECT_EQ(chosen.to, QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        w->findChild<QRadioButton*>(QStringLiteral("optDay"))->click();
        auto* days = w->findChild<QLineEdit*>(QStringLiteral("txtDay"));
        // The box for the number of days opens up with its option.
        EXPECT_TRUE(days->isEnabled());
        days->setText(QStringLiteral("3"));
        chosen = w->criteria();
        // 3 days moves the start back to three days before today.
        EXPECT_EQ(chosen.from.date(), QDate::currentDate().addDays(-3));
        w->findChild<QTabWidget*>()->setCurrentIndex(3);
        TestSupport::savePicture(*w, QStringLiteral("h6_find_ingredients_modified.png"));
        emit w->navButton(frmFindIngredient::Cancel)->Click();
    });
}

// A criteria page switched off in the settings shows no tab.
TEST_F(FindIngredientDialog, APageSwitchedOffInTheSettingsShowsNoTab)
{
    // Set before the dialog opens, so that it is in force when the pages are shown. The setting
    // counts from 1 and the tabs from 0: panel 3 is the tab at index 2.
    application().Options()->setFindIngredientsPanel(3, false);
    show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        auto* tabs = w->findChild<QTabWidget*>();
        QStringList shown;
        for (int page = 0; page < tabs->count(); ++page) {
            // The page stays in the tab widget and is merely hidden, so counting the tabs would
            // not show the difference.
            if (tabs->isTabVisible(page))
                shown << tabs->tabText(page);
        }
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Ingredient"), QStringLiteral("Extra"),
                                      QStringLiteral("Modified"), QStringLiteral("Options")}));
        emit w->navButton(frmFindIngredient::Cancel)->Click();
    });
    // Switched on again so that the setting does not stay off for whatever uses these options
    // next.
    application().Options()->setFindIngredientsPanel(3, true);
}

// Asked for a subset, the dialog lists what it found; Finish hands back the search cut to
// the rows chosen.
TEST_F(FindIngredientDialog, TheRowsChosenAmongThoseFoundAreTheSubsetHandedBack)
{
    // In this mode the rows found are listed before Finish, and the answer is a search instead of
    // ids.
    dialog.setRecordMode(Panels::ListFindReturnSubset);
    ASSERT_FALSE(show<frmFindIngredient>("FindIngredients", [](frmFindIngredient* w) {
        w->kindOption(frmFindIngredient::SimpleSearch)->setChecked(true);
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("txtText")),
                         QStringLiteral("Kirsch"));
        auto* field = w->findChild<QComboBox*>(QStringLiteral("cboIn"));
        field->setCurrentIndex(field->findText(QStringLiteral("Ingredient")));
        emit w->navButton(frmFindIngredient::Next)->Click();
        ASSERT_EQ(w->currentStep(), frmFindIngredient::ResultList);
        auto* found = w->findChild<QTableWidget*>(QStringLiteral("grdList"));
        // "Kirsch" is part of both fixture names, so two rows are listed.
        ASSERT_EQ(found->rowCount(), 2);
        // Finish is available before a row has been picked.
        EXPECT_TRUE(w->navButton(frmFindIngredient::FinishButton)->Enabled());
        // Rows count from 0, so this is the second one, "Kirschwasser" as checked at the end.
        found->selectRow(1);
        emit w->navButton(frmFindIngredient::FinishButton)->Click();
    }));
    ASSERT_EQ(bag.Item(1).Name(), QStringLiteral("SearchResultsSubset"));
    // The bag carries the search as a plain QObject pointer, which the cast turns back into its
    // real type or into null.
    auto* search = qobject_cast<TW3Lib::Search*>(bag.Item(1).Value().value<QObject*>());
    ASSERT_NE(search, nullptr);
    TW3Lib::ListRows rows;
    // The results are read without starting the search here, unlike in found, which has to start
    // its own.
    rows.load(search->Results());
    // Two rows were found and one was chosen, so one must be left.
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.row(0).value(QStringLiteral("Name")).toString(), QStringLiteral("Kirschwasser"));
}
