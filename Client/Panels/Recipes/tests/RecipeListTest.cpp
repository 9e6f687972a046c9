/*
 * Exercises a recipe list panel from outside: its methods, its menu buttons and its widgets are
 * driven, then the rows, captions, stored settings and messages are compared with what a user
 * should see. The usual path is to put rows into the database, make a list through the fixture,
 * refresh it, and read the names it shows; preview tests go on to select a recipe, because
 * selecting is what fills the lower pane. The database, the registry and the menu host are shared
 * by the lists of one test, so a second list shows what the first one stored. Message and form
 * handlers answer in place of dialogs and have to be in place before the call that raises them.
 */
#include "RecipeList.h"
#include "RecipeListFixture.h"
#include "RecipeListPreview.h"

#include "Parameters.h"
#include "ResultsModel.h"
#include "basStatements.h"

#include "StandInRecipeExport.h"
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <LibraryContext.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Options.h>
#include <QuickFind.h>
#include <Recipe.h>
#include <Recordset.h>
#include <Registry.h>
#include <Results.h>
#include <ScrollBox.h>
#include <Search.h>
#include <TestSupport.h>
#include <basRecipes.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

using Platform::Registry;

// With no parameters and no filter chosen in the test, a list from makeList comes up on the
// favourites, so the sample that is not one, Green salad, is missing from the expected names.
TEST_F(RecipeListTest, AFirstRefreshShowsTheFavouritesSortedByNameWithTheirCells)
{
    store(kSamples);
    RecipeList* list = makeList();
    ASSERT_TRUE(list->PanelCreated());
    list->Refresh();
    EXPECT_EQ(list->filter(), QStringLiteral("Favorites"));
    EXPECT_EQ(names(*list),
              (QStringList{"Apple pie", "Baker's bread", "Lentil curry", "Lentil soup"}));
    Panels::ResultsModel* model = list->model();
    // Columns are looked up by heading, so the test does not depend on their order. The rounding
    // rule below turns 36.5 into 36, where rounding halves up would give 37.
    const int fat = model->columnOf(QStringLiteral("Fat"));
    // Halves go to the even number.
    EXPECT_EQ(model->index(0, fat).data().toString(), QStringLiteral("36 %"));
    EXPECT_EQ(model->index(3, fat).data().toString(), QStringLiteral("12 %"));
    const int rating = model->columnOf(QStringLiteral("Rating"));
    // A rated row carries a picture under the decoration role. Row 2 is Lentil curry in name
    // order, and its role has to be invalid rather than hold an empty picture.
    EXPECT_TRUE(model->index(0, rating).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->index(2, rating).data(Qt::DecorationRole).isValid()); // rated 0
    // Just the start is compared, because the line goes on with further text such as the sort
    // column and direction.
    EXPECT_TRUE(list->viewLine()->Text().startsWith(QStringLiteral("Showing Favorite Recipes")));
}

// A profile that never chose a list starts on every recipe, favourite or not, and keeps that
// choice; the latest come newest first when chosen, a new cook's favourites say they are empty.
TEST_F(RecipeListTest, ANewProfileStartsOnEveryRecipeAndTheLatestComeNewestFirst)
{
    // The ids come back in the order of storing: soup, pie, salad, curry, bread. So ids[2] is
    // Green salad, and the tests below pick their recipes by these positions.
    const QList<qint32> ids = store(kSamples);
    // Giving the salad its own creation date sets it apart from the other four, whose dates tie.
    // The expected order then shows both the date sort and the rule for ties.
    execute(QStringLiteral("UPDATE recipes SET create_date = '2026-03-02 09:00:00' WHERE id = ?"),
            {ids[2]});
    // Unlike makeList, this leaves the starting filter to what the profile holds, which is nothing
    // yet.
    RecipeList* list = makeListAsStored();
    list->Refresh();
    EXPECT_EQ(names(*list), (QStringList{"Apple pie", "Baker's bread", "Green salad",
                                         "Lentil curry", "Lentil soup"}));
    EXPECT_TRUE(list->viewLine()->Text().startsWith(QStringLiteral("Showing Every Recipe,")))
        << list->viewLine()->Text().toStdString();

    CommandBarButtons* buttons = m_host.menu->Buttons();
    // Hands the menu's own button to the list, as a real click would. ASSERT_NE leaves the lambda
    // and not the test, so after an unknown key the test is marked as failed but its later lines
    // still run.
    const auto click = [&](const char* key) {
        CommandBarButton* button = buttons->Item(QLatin1String(key));
        ASSERT_NE(button, nullptr) << key;
        list->ButtonClick(button);
    };
    // The salad is the newest; the others were stored in one second, the last stored first.
    click("popRecipeListMyRecipes_Latest");
    // After the salad, ties run backwards through the order of storing: bread was fifth, curry
    // fourth, pie second and soup first.
    EXPECT_EQ(names(*list), (QStringList{"Green salad", "Baker's bread", "Lentil curry",
                                         "Apple pie", "Lentil soup"}));
    EXPECT_TRUE(list->viewLine()->Text().contains(QStringLiteral("(Creation, descending)")));

    // Going back from the latest to every recipe makes this an explicit choice, which is what the
    // second list has to find again.
    click("popRecipeListMyRecipes_Every");
    EXPECT_EQ(list->filter(), QStringLiteral("Every"));
    EXPECT_EQ(names(*list).size(), 5);
    // A new list has no link to the first one, so the filter it reports can only have come from
    // the stored settings.
    RecipeList* again = makeListAsStored();
    again->Refresh();
    EXPECT_EQ(again->filter(), QStringLiteral("Every")) << "the choice is kept";
    EXPECT_EQ(names(*again).size(), 5);
}

TEST_F(RecipeListTest, IdListsReachTheStatementOnlyAsWholeNumbers)
{
    const QList<qint32> ids = store(kSamples);
    RecipeList* list = makeList();
    // The spaces around the comma are deliberate and must be accepted. The ids are given as salad,
    // then soup; that the rows come out in that order too is due to the sort by name.
    refresh(*list, QStringLiteral("SearchResultsIDs"),
            QString::number(ids[2]) + QStringLiteral(" , ") + QString::number(ids[0]));
    EXPECT_EQ(names(*list), (QStringList{"Green salad", "Lentil soup"}));
    // Showing a given list of ids reports itself under the filter name All, not under the name of
    // the parameter that carried the ids.
    EXPECT_EQ(list->filter(), QStringLiteral("All"));

    // One bad character rejects the whole text instead of keeping the valid id at its start. The
    // list falls back to the favourites with four rows; had the condition reached the statement,
    // all five recipes would have matched.
    refresh(*list, QStringLiteral("SearchResultsIDs"),
            QString::number(ids[2]) + QStringLiteral(") OR (1=1"));
    EXPECT_EQ(list->filter(), QStringLiteral("Favorites"));
    EXPECT_EQ(names(*list).size(), 4);

    // Blanks around a number are dropped and the result is joined again with bare commas.
    EXPECT_EQ(Panels::basStatements::idList(QStringLiteral(" 4,5 ,6")), QStringLiteral("4,5,6"));
    // An empty result means refused. Each text breaks the rule in its own way: nothing at all, an
    // empty last part, a wrong separator, a blank inside a number, a sign, and trailing characters
    // after a valid list.
    for (const char* refused : {"", "4,", "4;5", "4 5", "-4", "4,5)--"})
        EXPECT_TRUE(Panels::basStatements::idList(QLatin1String(refused)).isEmpty()) << refused;
}

TEST_F(RecipeListTest, ALongListShowsItsFirstScreenAtOnceAndEveryRowOnceThatIsDrawn)
{
    // The numbers are padded to three digits so that text order equals number order. Unpadded,
    // "Recipe 9" would sort after "Recipe 80" and the expected first and last names would be
    // wrong.
    for (int number = 1; number <= 80; ++number)
        execute(
            QStringLiteral("INSERT INTO recipes (name, favorite_yn, \"type\") VALUES (?, 1, 1)"),
            {QStringLiteral("Recipe %1").arg(number, 3, 10, QLatin1Char('0'))});
    RecipeList* list = makeList();
    // The sort is set before the first refresh, so the partial first screen must already be the
    // top of the sorted whole and not the first rows that happen to be read.
    list->sortList(QStringLiteral("Recipe"), QStringLiteral("Desc"));
    list->Refresh();
    // Taken straight after Refresh, before the event loop runs again, so it counts just the rows
    // loaded at once.
    const int firstScreen = list->model()->rowCount();
    EXPECT_LT(firstScreen, 80);
    EXPECT_EQ(names(*list).first(), QStringLiteral("Recipe 080"));
    // Waiting runs the event loop, which lets the list draw and then fetch the rest. Checking the
    // first name again afterwards shows that the late rows were added below and did not disturb
    // the top.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 80; }));
    EXPECT_EQ(names(*list).first(), QStringLiteral("Recipe 080"));
    EXPECT_EQ(names(*list).last(), QStringLiteral("Recipe 001"));
}

TEST_F(RecipeListTest, ABagWithoutParametersFallsBackToTheFavourites)
{
    store(kSamples);
    RecipeList* list = makeList();
    Parameters empty;
    // A bag that is present but has no entries must act like a refresh without a bag; the list may
    // not rely on finding a filter in it.
    list->Refresh(&empty);
    EXPECT_EQ(list->filter(), QStringLiteral("Favorites"));
    EXPECT_EQ(names(*list).size(), 4);
}

TEST_F(RecipeListTest, TheHealthySavedSearchesShowTheIdsTheyFind)
{
    store(kSamples);
    RecipeList* list = makeList();
    list->Refresh();
    list->SetFilter(QStringLiteral("LowCal"), QStringLiteral("Low Calorie Recipes"), false);
    // Green salad is not a favourite, yet it appears: a saved search replaces the favourites and
    // does not narrow them.
    EXPECT_EQ(names(*list), (QStringList{"Baker's bread", "Green salad"}));
    EXPECT_EQ(list->filter(), QStringLiteral("LowCal"));
    EXPECT_EQ(list->filterTag(), QStringLiteral("Low Calorie Recipes"));

    // A name holding a quote stays one value: no such search, nothing run.
    EXPECT_FALSE(list->RunSavedQuery(QStringLiteral("LowCal' OR name <> '")));
    // A stored statement that writes is refused by the search: the list shows nothing of it.
    execute(QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype, system_yn) VALUES "
                           "('Wipe', 'DELETE FROM recipes', 3, 0)"));
    // The return value says that a search of this name was found, not that its statement gave
    // rows. So it is true here although the statement is refused, and the count below has to prove
    // that nothing was deleted.
    EXPECT_TRUE(list->RunSavedQuery(QStringLiteral("Wipe")));
    std::unique_ptr<KvADO::Recordset> left(application().Session()->Database()->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM recipes"), {}));
    // Fields are counted from one, so Item(1) is the single COUNT column. All five samples must
    // still be there.
    EXPECT_EQ(left->Fields()->Item(1)->Value().toInt(), 5);
}

TEST_F(RecipeListTest, QuickFindHidesRowsWithoutRemovingThemAndSortingKeepsItsSetting)
{
    store(kSamples);
    RecipeList* list = makeList();
    list->Refresh();
    // The model counts columns from zero and findRows from one, hence the "recipe + 1" in the
    // calls below.
    const int recipe = list->model()->columnOf(QStringLiteral("Recipe"));
    // The upper-case text finds "Lentil", so the match ignores case. The names helper leaves out
    // hidden rows, which is why it returns two here while the model keeps its rows.
    list->findRows(QStringLiteral("LENTIL"), recipe + 1);
    EXPECT_EQ(names(*list), (QStringList{"Lentil curry", "Lentil soup"}));
    // The quote in the search text has to be matched as an ordinary character.
    list->findRows(QStringLiteral("baker's"), recipe + 1);
    EXPECT_EQ(names(*list), QStringList{"Baker's bread"});
    // No sample name contains an asterisk or a percent sign. That all four rows come back shows
    // that both act as wildcards here.
    list->findRows(QStringLiteral("*%"), recipe + 1);
    EXPECT_EQ(names(*list).size(), 4);
    // An empty text ends the find, so that the sort and the rating filter are judged on the full
    // list.
    list->findRows(QString(), -1);

    list->sortList(QStringLiteral("Rating"), QStringLiteral("Desc"));
    EXPECT_EQ(names(*list).first(), QStringLiteral("Apple pie"));
    // With the filter on, the curry rated 0 goes and so does the bread; the two that remain keep
    // the descending rating order.
    list->ToggleRatingFilter();
    EXPECT_EQ(names(*list), (QStringList{"Apple pie", "Lentil soup"}));

    // Nothing is passed from the first list to this one, so sort column, direction and rating
    // filter must have been stored when they were changed.
    RecipeList* again = makeList();
    again->Refresh();
    EXPECT_EQ(again->sortBy(), QStringLiteral("Rating"));
    EXPECT_EQ(again->sortOrder(), QStringLiteral("Desc"));
    EXPECT_TRUE(again->ratingFilter());
}

TEST_F(RecipeListTest, TheGridFollowsRecipesAddedChangedAndRemovedInItsResults)
{
    store(kSamples);
    RecipeList* list = makeList();
    list->Refresh();
    // The results object links recipes and grid. A recipe that is given this object reports its
    // saves to it, and the grid changes its rows without a new Refresh.
    TW3Lib::Results* shown = list->results();
    ASSERT_NE(shown, nullptr);

    // CreateItem returns a general item, so the cast picks out the recipe type, and the unique_ptr
    // takes over deleting it at the end of the test.
    std::unique_ptr<TW3Lib::Recipe> added(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    added->setName(QStringLiteral("Carrot cake"));
    added->setCategoryID(125);
    // The list shows the favourites.
    added->setIsFavorite(true);
    // This has to come before Save, since the save is what the results pass on to the grid.
    added->setResults(shown);
    ASSERT_EQ(added->Save(), TW3Lib::twRecordSuccess);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Carrot cake")));
    // The row of a newly added recipe also becomes the selected one.
    EXPECT_EQ(list->selectedId(), added->ID());

    // Saving the same object again changes its row instead of adding one. The new name sorts after
    // "Lentil soup", so the row must also move to the end.
    added->setName(QStringLiteral("Zucchini cake"));
    ASSERT_EQ(added->Save(), TW3Lib::twRecordSuccess);
    EXPECT_EQ(names(*list).last(), QStringLiteral("Zucchini cake"));

    // Delete asks for confirmation, and this handler answers Yes so that no dialog waits for a
    // user. The previous handler is kept and put back right after the call.
    Platform::MessageSink::Handler previous = Platform::MessageSink::setHandler(
        [](const Platform::MessageRequest&) { return Platform::MessageAnswer::Yes; });
    // Delete works on the selected row, so the recipe is selected first, and a failure to select
    // it stops the test before another recipe could be removed.
    ASSERT_TRUE(list->selectId(added->ID()));
    list->Delete();
    Platform::MessageSink::setHandler(previous);
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Zucchini cake")));
    // Four favourites remain, so the added recipe went and none of the samples did.
    EXPECT_EQ(names(*list).size(), 4);
}

TEST_F(RecipeListTest, TheSavedSearchMenuListsTheUsersSearchesAndRemovesOldEntries)
{
    RecipeList* list = makeList();
    m_host.active = list;
    CommandBarButtons* buttons = m_host.menu->Buttons();
    list->FillSavedSearchesMenu();
    CommandBarButton* first = buttons->Item(QStringLiteral("popRecipeListSearches_0"));
    ASSERT_NE(first, nullptr);
    // With nothing to list, entry 0 stays in the menu as a disabled notice instead of being left
    // out.
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(first->Caption(), QStringLiteral("(No saved searches)"));

    // The names are stored out of alphabetical order on purpose. Sorted they give Cakes as entry
    // 0, Quick as 1 and Soups as 2.
    for (const char* name : {"Quick", "Soups", "Cakes"})
        execute(QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype) VALUES "
                               "(?, 'SELECT id FROM recipes', 3)"),
                {QLatin1String(name)});
    list->FillSavedSearchesMenu();
    // The pointer fetched before the fill is still used: entry 0 is given a new caption and
    // enabled, not replaced by another button.
    EXPECT_EQ(first->Caption(), QStringLiteral("Cakes"));
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(buttons->Item(QStringLiteral("popRecipeListSearches_2"))->Caption(),
              QStringLiteral("Soups"));

    // With two searches left, entries 0 and 1 are enough. Entry 2 must be removed, and looking up
    // its key then gives null.
    execute(QStringLiteral("DELETE FROM queries WHERE name = 'Soups'"));
    list->FillSavedSearchesMenu();
    EXPECT_EQ(buttons->Item(QStringLiteral("popRecipeListSearches_2")), nullptr);
}

TEST_F(RecipeListTest, MenuCommandsSortSwitchViewsAndRunASavedSearchByItsId)
{
    store(kSamples);
    // The search is stored before the list is made, because this test does not fill the
    // saved-search menu itself and yet clicks its first entry later.
    execute(QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype) VALUES (?, ?, 3)"),
            {QStringLiteral("Soups"),
             QStringLiteral("SELECT id FROM recipes WHERE name LIKE '%soup%'")});
    RecipeList* list = makeList();
    list->Refresh();
    CommandBarButtons* buttons = m_host.menu->Buttons();
    const auto click = [&](const char* key) {
        CommandBarButton* button = buttons->Item(QLatin1String(key));
        ASSERT_NE(button, nullptr) << key;
        list->ButtonClick(button);
    };
    click("popRecipeListSort_Desc");
    EXPECT_EQ(list->sortOrder(), QStringLiteral("Desc"));
    // The favourites are still shown, so the last name in the alphabet, Lentil soup, comes first
    // once the order is reversed.
    EXPECT_EQ(names(*list).first(), QStringLiteral("Lentil soup"));

    click("popRecipeListView_Recipes");
    EXPECT_EQ(list->view(), QStringLiteral("Recipes"));
    // A view hides columns in the grid and leaves them in the model, so columnOf still finds a
    // hidden one.
    EXPECT_TRUE(list->grid()->isColumnHidden(list->model()->columnOf(QStringLiteral("Category"))));
    EXPECT_FALSE(list->grid()->isColumnHidden(list->model()->columnOf(QStringLiteral("Creation"))));
    // The direction chosen before the view was switched is still in force.
    EXPECT_TRUE(list->viewLine()->Text().contains(QStringLiteral("Recipes (Recipe, descending)")));

    // The saved-search entries carry the search's id; the list shows the ids it finds.
    click("popRecipeListSearches_0");
    // The search looks for "soup" anywhere in the name, which leaves out the curry although it
    // also begins with "Lentil".
    EXPECT_EQ(names(*list), QStringList{"Lentil soup"});
    // The tag is the search's name, though the entry was run by its id.
    EXPECT_EQ(list->filterTag(), QStringLiteral("Soups"));
}

// Every statement text runs as the list and the find dialog put it together.
TEST_F(RecipeListTest, TheStatementTextsFormStatementsTheDatabaseRuns)
{
    RecipeList* list = makeList();
    Resource::Helper* helper = basRecipes::Library().helper();
    ASSERT_NE(helper, nullptr);
    const auto text = [helper](qint32 id) { return helper->Translate(id); };
    using Panels::basStatements::fill;
    // The start shared by the statements built in the loop; a condition and the closing texts are
    // appended to it.
    const QString frame = text(40000) + QLatin1Char(' ') + text(40022) + QLatin1Char(' ');
    QStringList statements;
    // The values are filled in by position: a text, a comparison, a number and the word that joins
    // the next condition. The name holds a quote so that a wrongly closed text would make its
    // statement fail.
    const QStringList values{QStringLiteral("O'Brien"), QStringLiteral(">="), QStringLiteral("2.5"),
                             QStringLiteral("OR")};
    for (qint32 id = 40001; id <= 40064; ++id) {
        const QString condition = text(id);
        // These five are not tried as conditions of their own. Four of them already serve as the
        // frame, the group's two ends and the close of the statement.
        if (id == 40018 || id == 40020 || id == 40021 || id == 40022 || id == 40023)
            continue;
        QStringList filled = values;
        // Numbers where the templates take numbers.
        if ((id >= 40033 && id <= 40044) || (id >= 40056 && id <= 40064)) {
            // The outer range sets the usual numeric list first and the narrower ranges then
            // replace it. For example, 40058 keeps all four values, 40042 ends with the
            // comparison, 2.5 and AND, and 40034 with the comparison and 2.5 alone.
            filled = {QStringLiteral("2"), QStringLiteral(">="), QStringLiteral("2.5"),
                      QStringLiteral("AND")};
            if (id >= 40033 && id <= 40036)
                filled = {QStringLiteral(">="), QStringLiteral("2.5")};
            if (id >= 40041 && id <= 40044)
                filled = {QStringLiteral(">="), QStringLiteral("2.5"), QStringLiteral("AND")};
            if (id == 40064)
                filled = {QStringLiteral("3"), QStringLiteral("OR")};
        }
        // A doubled quote inside an SQL text stands for one quote, so these templates are given
        // the name already in that form.
        if (id == 40017 || id == 40027)
            filled = {QStringLiteral("O''Brien")};
        if (id == 40019 || id == 40028)
            filled = {QStringLiteral("O''Brien"), QStringLiteral("OR")};
        // A template that opens with "AND (" brings its own link to the frame. The others are rows
        // that have to be wrapped in a group.
        const bool row = !condition.startsWith(QLatin1String("AND ("));
        if (row) {
            // Two rows in a group: the first joined on, the last without a condition.
            QStringList last = filled;
            // In a list that ends in OR or AND, emptying the last value drops the joining word, so
            // nothing is left hanging before the group closes.
            last.last() = QString();
            statements << frame + text(40018) + QLatin1Char(' ') + fill(condition, filled) +
                              QLatin1Char(' ') + fill(condition, last) + QLatin1Char(' ') +
                              text(40020) + QLatin1Char(' ') + text(40021);
        } else {
            // Here the quote is doubled just before filling, so O'Brien becomes O''Brien. A first
            // value that is a number or a comparison has no quote and stays as it is.
            filled.first().replace(QLatin1Char('\''), QStringLiteral("''"));
            statements << frame + fill(condition, filled) + QLatin1Char(' ') + text(40021);
        }
    }
    // These are statements in their own right and need no frame. The ones with gaps get sample
    // values: an id list for 40204, single ids, and a name with its quote doubled.
    statements << text(40200) << text(40201) << text(40202) << text(40203)
               << fill(text(40204), {QStringLiteral("1,2")}) << fill(text(40205), {"3"})
               << text(40206) << fill(text(40207), {"3", QStringLiteral("Low''Cal")});
    for (const QString& statement : statements) {
        // The frame supplies the one FROM. A second would mean that a condition brought a table of
        // its own or that two statements ran together.
        EXPECT_EQ(statement.count(QLatin1String("FROM")), 1) << statement.toStdString();
        EXPECT_LE(statement.count(QLatin1String("ORDER BY")), 1) << statement.toStdString();
        // The parameter list is empty, so each value must already be in the text. The failure
        // message prints the statement, because the loop gives no other hint which one broke.
        std::unique_ptr<KvADO::Recordset> rows(
            application().Session()->Database()->OpenRecordset(statement, QVariantList(), true));
        EXPECT_TRUE(rows && rows->State() == 1) << statement.toStdString();
    }
    Q_UNUSED(list);
}

TEST_F(RecipeListTest, ShowsSampleRecipesOffscreen)
{
    const QList<qint32> ids = store(kSamples);
    // The first row (Apple pie) with its marks, a cuisine and lines for the details pane.
    execute(QStringLiteral("INSERT INTO cuisine (name) VALUES ('American')"));
    // MAX(id) picks the cuisine inserted just before, which works as long as new rows get the
    // highest id.
    execute(QStringLiteral("UPDATE recipes SET flag = 1, printed_yn = 1, carbs = 48.5, "
                           "proteins = 6, cuisine_id = (SELECT MAX(id) FROM cuisine) "
                           "WHERE id = ?"),
            {ids[1]});
    execute(QStringLiteral("UPDATE recipes SET alcohol_yn = 1 WHERE id = ?"), {ids[4]});
    int counter = 0;
    // The counter is raised before use, so the lines are numbered 1 to 4 in the order of this
    // list.
    for (const char* ingredient : {"Apples", "Flour", "Butter", "Brown sugar"}) {
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                               "qty, qty_dec, unit_id) VALUES (?, ?, 1, ?, '2', 2, 71)"),
                {ids[1], ++counter, newIngredient(QLatin1String(ingredient))});
    }
    execute(
        QStringLiteral("INSERT INTO recipes_procedures (recipe_id, counter, \"type\", \"text\") "
                       "VALUES (?, 1, 4, 'Peel and slice the apples.')"),
        {ids[1]});
    // The size is fixed before the list is made, and the content area is given the same size by
    // hand.
    m_host.resize(900, 600);
    m_host.content->resize(m_host.size());
    // The main window's header pictures, as the task map adds them.
    Resource::Helper pictures;
    // The folder comes from the environment. If the variable is not set it is empty, and the path
    // becomes "/GUIRes.dll".
    pictures.setPicDLLName(qEnvironmentVariable("PANTRIO_PROGRAM_DIR") +
                           QStringLiteral("/GUIRes.dll"));
    // The list finds pictures by key, so they are registered before it is made. The header checks
    // further down depend on these four entries.
    for (const auto& [id, key] : {std::pair{16201, "flag_hdr"},
                                  {16202, "exclamation_hdr"},
                                  {16203, "exclamationtri16_hdr"},
                                  {16204, "print_hdr"}})
        m_host.icons->AddFromHandle(pictures.LoadPictureFromDLL(id, Resource::Helper::resIcon), 1,
                                    QLatin1String(key));
    RecipeList* list = makeList();
    m_host.active = list;
    m_host.show();
    list->Refresh();
    list->selectId(list->model()->idAt(0));
    list->SetView(QStringLiteral("Details"));
    list->ShowQuickFind(false);
    list->ShowDetails(true);
    // Being shown is not immediate, so the test waits for the grid before it checks the headers
    // and takes the picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->grid()->isVisible(); }));
    EXPECT_EQ(list->model()->rowCount(), 4);
    // Pictures stand over the icon columns of both grids, and only there.
    for (int column = 0; column < list->model()->columnCount(); ++column)
        EXPECT_EQ(list->model()->headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid(),
                  column < 3)
            << column;
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(list->previewIngredients()->horizontalHeaderItem(column)->icon().isNull());
    savePicture(*list, QStringLiteral("RecipeList.png"));
}

namespace {

// A copy of what one preview line shows, so that a test can compare it as plain values. The icon
// fields hold -1 where the line has no mark.
struct PreviewRow
{
    QString quantity;
    QString ingredient;
    int cabinetIcon;
    int supplierIcon;
    int nutrientIcon;
    bool bold;
    qint32 kind;
};

// Reads the mark's number from the cell's data instead of comparing pictures. The result is
// invalid both for a missing cell and for a cell without a mark.
QVariant previewIcon(QTableWidget* grid, int row, RecipeListPreview::Column column)
{
    const QTableWidgetItem* cell = grid->item(row, column);
    return cell ? cell->data(RecipeListPreview::kIconRole) : QVariant();
}

// The row must exist and have an ingredient cell, because its font is read without a check. The
// other cells may be missing and then give an empty text or -1.
PreviewRow previewRow(RecipeList& list, int row)
{
    QTableWidget* grid = list.previewIngredients();
    const auto text = [&](int column) {
        return grid->item(row, column) ? grid->item(row, column)->text() : QString();
    };
    const auto icon = [&](RecipeListPreview::Column column) {
        const QVariant value = previewIcon(grid, row, column);
        // An invalid value would turn into 0, which could be taken for a real icon number, so
        // absence is given its own value, -1.
        return value.isValid() ? value.toInt() : -1;
    };
    // The values fill the struct by position, so their order must follow the order of its fields.
    return {text(RecipeListPreview::Quantity),
            text(RecipeListPreview::Ingredient),
            icon(RecipeListPreview::Cabinet),
            icon(RecipeListPreview::Supplier),
            icon(RecipeListPreview::Zavazadiz),
            grid->item(row, RecipeListPreview::Ingredient)->font().bold(),
            list.preview().lineKind(row)};
}

} // namespace

TEST_F(RecipeListTest, SelectingARecipePreviewsItsLinesStepsAndNotes)
{
    const QList<qint32> ids = store(kSamples);
    const qint32 pie = ids[1];
    // Preparation and ingredients are stored first because the recipe lines below refer to their
    // ids.
    const qint32 sliced = newPreparation(QStringLiteral("sliced"));
    const qint32 apples = newIngredient(QStringLiteral("Apples"));
    const qint32 butter = newIngredient(QStringLiteral("Butter"));
    // The three lines differ on purpose: a heading without an ingredient, one with a preparation
    // and no nutrient source, and one with a nutrient source and no preparation.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", header) "
                           "VALUES (?, 1, 3, 'For the filling')"),
            {pie});
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                           "qty_dec, unit_id, prep_id) VALUES (?, 2, 1, ?, '2', 2, 71, ?)"),
            {pie, apples, sliced});
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                           "qty_dec, unit_id, ndb_origin) VALUES (?, 3, 1, ?, '1', 1, 71, 1)"),
            {pie, butter});
    // One heading and one long step, so that both the bold and the plain form of a step are shown.
    execute(
        QStringLiteral("INSERT INTO recipes_procedures (recipe_id, counter, \"type\", \"text\") "
                       "VALUES (?, 1, 3, 'Crust'), (?, 2, 4, 'Rub the butter into the flour "
                       "until it looks like fine crumbs, then chill the dough.')"),
        {pie, pie});
    execute(QStringLiteral("UPDATE recipes SET notes = 'Serve warm.' WHERE id = ?"), {pie});
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    // Selecting fills the preview. It has to follow Refresh, since the row must be in the grid to
    // be selected.
    ASSERT_TRUE(list->selectId(pie));

    QTableWidget* lines = list->previewIngredients();
    ASSERT_EQ(lines->rowCount(), 3);
    const PreviewRow header = previewRow(*list, 0);
    EXPECT_EQ(header.ingredient, QStringLiteral("For the filling"));
    EXPECT_TRUE(header.quantity.isEmpty());
    EXPECT_TRUE(header.bold);
    EXPECT_EQ(header.kind, 3);
    // A heading names no ingredient, so none of the three icon columns may mark it.
    EXPECT_EQ(std::make_tuple(header.cabinetIcon, header.supplierIcon, header.nutrientIcon),
              std::make_tuple(-1, -1, -1));
    const PreviewRow sliceLine = previewRow(*list, 1);
    // The preparation follows the ingredient's name after a double dash.
    EXPECT_EQ(sliceLine.ingredient, QStringLiteral("Apples -- sliced"));
    EXPECT_FALSE(sliceLine.quantity.isEmpty());
    EXPECT_FALSE(sliceLine.bold);
    EXPECT_EQ(sliceLine.kind, 1);
    // The enumerators are cast to int because the struct keeps plain numbers. This line carries a
    // mark in each icon column.
    EXPECT_EQ(
        std::make_tuple(sliceLine.cabinetIcon, sliceLine.supplierIcon, sliceLine.nutrientIcon),
        std::make_tuple(int(RecipeListPreview::Flag), int(RecipeListPreview::Exclamation),
                        int(RecipeListPreview::NoNutrients)));
    const PreviewRow butterLine = previewRow(*list, 2);
    EXPECT_EQ(butterLine.ingredient, QStringLiteral("Butter")) << "no preparation, no separator";
    EXPECT_EQ(butterLine.nutrientIcon, -1) << "the line has a nutrient source";
    EXPECT_FALSE(list->preview().lineKey(2).isEmpty());
    // The type column stays in the grid as data and is merely hidden from the user.
    EXPECT_TRUE(lines->isColumnHidden(RecipeListPreview::Type));

    QTableWidget* steps = list->previewProcedures();
    ASSERT_EQ(steps->rowCount(), 2);
    EXPECT_TRUE(steps->item(0, 0)->font().bold());
    EXPECT_FALSE(steps->item(1, 0)->font().bold());
    EXPECT_EQ(list->previewNotes()->toPlainText(), QStringLiteral("Serve warm."));
    EXPECT_FALSE(list->previewPicture()->showsPicture());
    EXPECT_FALSE(list->previewPictureLabel()->isHidden()) << "the no-picture notice";
    EXPECT_EQ(list->previewPictureLabel()->text(), QStringLiteral("No picture available."));

    // The previewed row again reads nothing; with the details off the preview stays as it was.
    TW3Lib::Recipe* previewed = list->selectedRecipe();
    ASSERT_TRUE(list->selectId(pie));
    // The same pointer, and not just the same id, shows that the recipe was kept and not loaded a
    // second time.
    EXPECT_EQ(list->selectedRecipe(), previewed);
    // The click turns the details off. Selecting the soup then changes the selected recipe, while
    // the pane still holds the pie's three lines.
    list->detailsBox()->click();
    ASSERT_TRUE(list->selectId(ids[0]));
    EXPECT_EQ(list->selectedRecipe()->ID(), ids[0]);
    EXPECT_EQ(lines->rowCount(), 3);
    ASSERT_TRUE(list->selectId(pie));
    // Turned on again with the pie selected, the pane must show the pie's three lines once, not
    // doubled.
    list->detailsBox()->click();
    EXPECT_EQ(lines->rowCount(), 3);
    EXPECT_EQ(list->previewNotes()->toPlainText(), QStringLiteral("Serve warm."));
}

TEST_F(RecipeListTest, TheMeasureMenuSetsTheProgramsSystemOnceAndReloadsTheLines)
{
    const QList<qint32> ids = store(kSamples);
    addApples(ids[1]);
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    ASSERT_TRUE(list->selectId(ids[1]));
    CommandBarButtons* buttons = m_host.menu->Buttons();
    // Picks a system that differs from the present one, 3 if it is 1 and otherwise 1, so the call
    // below always has something to change.
    const int other = application().Options()->MeasureSystem() == 1 ? 3 : 1;
    list->SetMeasureSystem(other);
    EXPECT_EQ(application().Options()->MeasureSystem(), other);
    // System 1 belongs to the Metric entry and 3 to the US entry, so one of the two is checked and
    // the other is not.
    EXPECT_EQ(buttons->Item(QStringLiteral("popRecipeListMeasure_Metric"))->Checked(), other == 1);
    EXPECT_EQ(buttons->Item(QStringLiteral("popRecipeListMeasure_US"))->Checked(), other == 3);
    QString stored;
    // Read directly from the registry, so the check does not pass on the value held in memory
    // alone. The number is stored as text.
    Registry::read(Registry::CurrentUser, basRecipes::Library().optionsKey(),
                   QStringLiteral("Measurements"), stored);
    EXPECT_EQ(stored, QString::number(other));
    // Reloading replaces the preview, so the one apple line must not appear twice, and the
    // selected recipe must stay the same.
    EXPECT_EQ(list->previewIngredients()->rowCount(), 1);
    EXPECT_EQ(list->selectedRecipe()->ID(), ids[1]);

    // Changed meanwhile in the unit settings, the list's choice still takes effect.
    application().Options()->setMeasureSystem(2);
    // The list is given the same value as last time, yet the program now holds 2. Comparing with a
    // value remembered by the list would wrongly skip the change; the program's current one
    // counts.
    list->SetMeasureSystem(other);
    EXPECT_EQ(application().Options()->MeasureSystem(), other);
}

TEST_F(RecipeListTest, SettingsComeBackInANewListAndBlankValuesKeepTheDefaults)
{
    store(kSamples);
    {
        // Leaving the block ends the pointer's scope and does not delete the list.
        RecipeList* list = makeList();
        list->ShowDetails(false);
        list->SetView(QStringLiteral("Nutrition"));
    }
    RecipeList* again = makeList();
    EXPECT_FALSE(again->detailsBox()->isChecked());
    EXPECT_TRUE(again->detailsTabs()->isHidden());
    EXPECT_EQ(again->view(), QStringLiteral("Nutrition"));

    const QString key = QStringLiteral("%1\\Panels\\Recipes\\RecipeList").arg(kAppKey);
    // Each case gives raw stored texts and the state they should load into. "All" needs a
    // statement, so with a blank one it becomes Favorites, while lower-case "all" is kept because
    // the comparison minds case. Rating "-1" counts as on. In the last case "1abc" stops the load,
    // so the "1" stored for the details has no effect.
    const struct
    {
        const char* filter;
        const char* allSql;
        const char* rating;
        const char* details;
        const char* expectedFilter;
        bool ratingOn;
        bool detailsShown;
    } cases[] = {
        {"All", "   ", "  ", "0", "Favorites", false, false},
        {"all", "", "-1", "  ", "all", true, false},         // unchanged: unchecked as designed
        {"Latest", "", "1abc", "1", "Latest", false, false}, // a bad rating ends the load
    };
    for (const auto& c : cases) {
        // All six values are written anew for each case, so none is left over from the case
        // before.
        for (const auto& [name, value] : {std::pair{"Filter", c.filter},
                                          {"FilterAllSQL", c.allSql},
                                          {"FilterTag", "Kept tag"},
                                          {"Rating", c.rating},
                                          {"ShowDetails", c.details},
                                          {"Show", "  "}})
            Registry::write(Registry::CurrentUser, key, QLatin1String(name), QLatin1String(value));
        RecipeList* list = makeList();
        EXPECT_EQ(list->filter(), QLatin1String(c.expectedFilter)) << c.filter;
        // The tag and the filter hold even when the rating ends the load. The blank "Show" value
        // leaves the view at Details, not at the Nutrition stored earlier.
        EXPECT_EQ(list->filterTag(), QStringLiteral("Kept tag"));
        EXPECT_EQ(list->view(), QStringLiteral("Details"));
        EXPECT_EQ(list->ratingFilter(), c.ratingOn) << c.rating;
        EXPECT_EQ(list->detailsBox()->isChecked(), c.detailsShown) << c.rating;
    }
}

TEST_F(RecipeListTest, ThePreviewLineOpensItsIngredientOrSubRecipe)
{
    const QList<qint32> ids = store(kSamples);
    const qint32 pie = ids[1];
    // The first line names an ingredient, the second another recipe, Lentil soup. Which of the two
    // a line refers to decides the task it opens.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                           "qty_dec, unit_id) VALUES (?, 1, 1, ?, '2', 2, 71)"),
            {pie, newIngredient(QStringLiteral("Apples"))});
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", rcp_id, qty, "
                           "qty_dec, unit_id) VALUES (?, 2, 2, ?, '1', 1, 71)"),
            {pie, ids[0]});
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    ASSERT_TRUE(list->selectId(pie));
    QTableWidget* lines = list->previewIngredients();
    ASSERT_EQ(lines->rowCount(), 2);

    QStringList tasks;
    QObject* handedOver = nullptr;
    QObject* resultsHandedOver = nullptr;
    // Records each task with its payload. The first entry of the bag, counted from one, is the
    // object to open; the results are optional, and the pointer is null for a task that brings
    // none.
    QObject::connect(
        list, &Panels::PanelControl::Task, list, [&](const QString& task, Parameters* bag) {
            tasks << task;
            handedOver = bag->Item(1).Value().value<QObject*>();
            resultsHandedOver = bag->valueOr(QStringLiteral("Results")).value<QObject*>();
        });
    QList<Platform::MessageRequest> messages;
    const Platform::MessageSink::Handler previous =
        Platform::MessageSink::setHandler([&](const Platform::MessageRequest& box) {
            messages << box;
            return Platform::MessageAnswer::Ok;
        });

    // The recipe is selected but no preview line is current, so opening must raise no task.
    list->OpenPreviewLine();
    EXPECT_TRUE(tasks.isEmpty()) << "no line chosen";
    lines->setCurrentCell(0, RecipeListPreview::Ingredient);
    list->OpenPreviewLine();
    // Asked on an ingredient line, this shows a message and raises no task, which is why the task
    // list still has just one entry.
    list->ViewSubRecipeIngredients();
    ASSERT_EQ(tasks, QStringList{QStringLiteral("TaskIngredientDetails")});
    // Read through the property system, so the test need not know the object's type.
    EXPECT_EQ(handedOver->property("Name").toString(), QStringLiteral("Apples"));
    ASSERT_EQ(messages.size(), 1) << "the ingredients of an ingredient line";
    EXPECT_EQ(messages[0].text, QStringLiteral("There is no recipe to show the ingredients of."));

    lines->setCurrentCell(1, RecipeListPreview::Ingredient);
    list->OpenPreviewLine();
    // The handler writes into this test's message list, so it is put back before that list goes
    // out of scope.
    Platform::MessageSink::setHandler(previous);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[1], QStringLiteral("TaskRecipeChange"));
    EXPECT_EQ(handedOver->property("ID").toInt(), ids[0]);
    // The sub-recipe is handed over together with the list's own results, the link through which
    // later saves reach the grid.
    EXPECT_EQ(resultsHandedOver, list->results());
}

TEST_F(RecipeListTest, AnIngredientBookedIntoThePantryLosesItsPantryMark)
{
    const QList<qint32> ids = store(kSamples);
    addApples(ids[1]);
    RecipeList* list = activeListWithPreview();
    list->Refresh();
    ASSERT_TRUE(list->selectId(ids[1]));
    list->previewIngredients()->setCurrentCell(0, RecipeListPreview::Ingredient);
    // Looks the cell up anew on each call, so it holds even if the preview has been filled again
    // in between.
    const auto pantryMark = [&] {
        return previewIcon(list->previewIngredients(), 0, RecipeListPreview::Cabinet).toInt();
    };
    ASSERT_EQ(pantryMark(), int(RecipeListPreview::Flag));

    // No form handler is connected yet, so the request goes unanswered and the mark has to stay.
    list->AddPreviewIngredientToCabinet();
    EXPECT_EQ(pantryMark(), int(RecipeListPreview::Flag)) << "no pantry dialog: nothing booked";

    QStringList forms;
    // Plays the dialog. Sender and receiver are the same object on one thread, so the slot runs
    // during the emit and the list finds the answers in the bag when the signal returns.
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [&](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                         forms << form;
                         EXPECT_EQ(bag->valueOr(QStringLiteral("Caller")).toString(),
                                   QStringLiteral("Ingredient"));
                         // The entry must be absent, not empty, for an ingredient that does not
                         // expire.
                         EXPECT_FALSE(bag->valueOr(QStringLiteral("DateExpires")).isValid())
                             << "not perishable";
                         bag->Add(QStringLiteral("Cost"), 3.5);
                         bag->Add(QStringLiteral("Quantity"), QStringLiteral("2"));
                         bag->Add(QStringLiteral("UnitID"), 71);
                         *cancel = false;
                     });
    list->AddPreviewIngredientToCabinet();
    EXPECT_EQ(forms, QStringList{QStringLiteral("FormAddToCabinet")});
    // The cell now holds -1 itself. Had the value been removed, toInt would give 0 here.
    EXPECT_EQ(pantryMark(), -1);
}

TEST_F(RecipeListTest, TheViewLineOpensTheViewMenuWithTheDetailsSwitchAsItIs)
{
    store(kSamples);
    RecipeList* list = makeList();
    m_host.active = list;
    m_host.show();
    list->Refresh();
    CommandBarButtons* buttons = m_host.menu->Buttons();
    // Both states are tried, since the menu entry has to follow the box each time the menu opens
    // and not keep an earlier value.
    for (const bool details : {true, false}) {
        // A click toggles the box, so it is made only when the state differs from the wanted one.
        if (list->detailsBox()->isChecked() != details)
            list->detailsBox()->click();
        QTest::mouseClick(static_cast<QWidget*>(list->viewLine()), Qt::LeftButton);
        QMenu* menu = m_host.menu->CommandBars()->Item(QStringLiteral("popRecipeListView"))->menu();
        ASSERT_NE(menu, nullptr);
        // The click has already returned while the menu is still open, so the menu does not block
        // the caller. It is hidden again so that the next round starts closed.
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
        EXPECT_TRUE(buttons->Item(QStringLiteral("popRecipeListView_All"))->isEnabled())
            << "the list ran its statement";
        EXPECT_EQ(buttons->Item(QStringLiteral("popRecipeListView_Show"))->Checked(), details);
    }
}

namespace {

// Fetches a message from the same texts as the list, so the tests compare by id and not by
// wording. Without a helper the result is an empty string.
QString textOf(RecipeList& list, qint32 id)
{
    return list.library().helper() ? list.library().helper()->Translate(id) : QString();
}

} // namespace

// The selected recipe goes onto the clipboard in each format, as the export wrote it (the
// export stands in for the library's here); an export that fails leaves the clipboard as it was
// and says why.
TEST_F(RecipeListTest, CopyingARecipePutsItsExportOnTheClipboard)
{
    const QList<qint32> ids = store(kSamples);
    RecipeList* list = makeList();
    m_host.active = list;
    list->Refresh();
    {
        // The recorder lives in its own block, so it takes just the message of this one call. No
        // recipe has been selected yet, and the list must say so instead of exporting.
        TestSupport::MessageRecorder messages;
        list->CopyToClipboard(2);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(*list, 7592));
    }
    ASSERT_TRUE(list->selectId(ids[1]));
    // Formats 1 and 2 name their file after the recipe, format 3 after its id: id 2 would give
    // "recipe Recipe2.HTM".
    const struct
    {
        int format;
        QString copied;
    } cases[] = {{1, QStringLiteral("recipe Apple pie.CEF")},
                 {2, QStringLiteral("recipe Apple pie.CEF")},
                 {3, QStringLiteral("recipe Recipe%1.HTM").arg(ids[1])}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.format);
        // Formats 1 and 2 expect the same text, so without this reset a second copy that did
        // nothing would still pass.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        TestSupport::MessageRecorder messages;
        list->CopyToClipboard(item.format);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(*list, 7593));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), item.copied);
        // The export is limited to the selected recipe: its id goes along as text, and the format
        // number is passed on unchanged.
        EXPECT_EQ(StandInRecipeExport::last.criteria, 31);
        EXPECT_EQ(StandInRecipeExport::last.criteriaFrom, QString::number(ids[1]));
        EXPECT_EQ(StandInRecipeExport::last.exportKind, item.format);
        // The work folder goes with the copy.
        EXPECT_FALSE(QFileInfo::exists(StandInRecipeExport::last.folder));
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Makes the next export fail with this text. It is kept in a static member, so it is cleared
    // right after the call or it would reach later exports too.
    StandInRecipeExport::nextError = QStringLiteral("The disk is full.");
    TestSupport::MessageRecorder messages;
    list->CopyToClipboard(2);
    StandInRecipeExport::nextError.clear();
    ASSERT_EQ(messages.messages().size(), 1);
    // The list's own sentence comes first, then an empty line, then the reason as the export gave
    // it.
    EXPECT_EQ(messages.messages().first().text,
              textOf(*list, 9254) + QStringLiteral("\n\nThe disk is full."));
    EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Warning);
    // The old text must survive, so the clipboard may be written only once the export has
    // succeeded.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}
