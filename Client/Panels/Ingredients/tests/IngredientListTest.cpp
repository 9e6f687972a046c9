// The ingredient list on the list panel kit: what it lists, how it follows changes made
// elsewhere, and its commands through the library's add-ingredient dialog.
#include "IngredientList.h"
#include "Dialog.h"
#include "IngredientPanelFixture.h"
#include "PanelTestSupport.h"
#include "Parameters.h"
#include "ResultsModel.h"
#include "frmAddIngredient.h"

#include <Application.h>
#include <CommandBar.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <CommandBars.h>
#include <Database.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <Namespace.h>
#include <Query.h>
#include <QuickFind.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace {

// makeList binds every list with this one key, which lets a second list in the same test pick up
// what the first one kept, such as its filter, its list type or the open quick find.
const QString kAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");

// Adds ingredient lists to the panel fixture, with helpers to store records, read the rows shown
// and choose one by mouse. A test usually stores its ingredients, makes a list, and calls refresh
// before it looks at the rows.
class IngredientListTest : public IngredientPanelTest
{
protected:
    void TearDown() override
    {
        // The lists go first, because they were made on the host's content widget and bound to the
        // application, both of which belong to the base fixture.
        m_lists.clear();
        IngredientPanelTest::TearDown();
    }

    // A list bound and created as the main window does, whose dialogs the library's Dialog
    // shows as the main window routes them.
    IngredientList* makeList()
    {
        // The list is bound before CreatePanel runs, so the panel is built with its application
        // and settings key already in place.
        auto list = std::make_unique<IngredientList>(m_host.content);
        PanelTestSupport::bindAsTheMainWindowDoes(*list, "pnlIngredients_IngredientList",
                                                  &application(), kAppKey);
        list->resize(671, 475);
        list->CreatePanel();
        // The list passes pointers for the bag, the cancel flag and the mode, so the answer has to
        // be written before the signal returns. Both ends live in one thread, so the connection is
        // direct and the dialog runs inside the emit.
        QObject::connect(
            list.get(), &Panels::PanelControl::Form, list.get(),
            [this](const QString& form, Parameters* bag, bool* cancel, QVariant* mode) {
                EXPECT_EQ(form, QStringLiteral("FormAddIngredient"));
                pnlIngredients::Dialog dialog;
                dialog.setServer(&application());
                // The mode comes from the list, so New and Edit share this one route to the same
                // dialog.
                dialog.setRecordMode(mode->toInt());
                *cancel = dialog.Show(QStringLiteral("AddIngredient"), bag);
            });
        list->show();
        // m_lists owns the list and the caller only borrows the pointer, which stays good until
        // the list is popped or TearDown clears them all.
        m_lists.push_back(std::move(list));
        return m_lists.back().get();
    }

    // Reads the list and waits until it reports itself whole, running the event loop meanwhile. A
    // timeout fails the test but returns only from this helper, so the caller goes on.
    static void refresh(IngredientList& list, Parameters* bag = nullptr)
    {
        list.Refresh(bag);
        ASSERT_TRUE(QTest::qWaitFor([&list] { return list.listWhole(); }));
    }

    // The names of the rows shown, in their order.
    static QStringList names(const IngredientList& list)
    {
        // Reads the model rather than the grid, so rows scrolled out of sight count too.
        QStringList shown;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            shown << list.model()->valueAt(row, QStringLiteral("Name")).toString();
        return shown;
    }

    // The text a row shows in a column, by the column's key.
    static QString cell(const IngredientList& list, const QString& name, const char* key)
    {
        // Gives the display text, such as "12 %" for a stored 12.5, where names reads the plain
        // value. A name that is not listed gives "<no row>", which cannot be mistaken for an empty
        // cell.
        const int row = names(list).indexOf(name);
        const int column = list.model()->columnOf(QLatin1String(key));
        return row < 0 ? QStringLiteral("<no row>")
                       : list.model()->index(row, column).data().toString();
    }

    // Stores an ingredient through the application's own record object and returns its new id. As
    // the tests show, type 1 is drinks, 2 is meals and 3 is both. A failed save is reported with
    // the name, but the test carries on.
    qint32 storedIngredient(const QString& name, int type, bool alcoholic = false)
    {
        std::unique_ptr<TW3Lib::Ingredient> made(qobject_cast<TW3Lib::Ingredient*>(
            application().CreateItem(TW3Lib::twItemType::Ingredient)));
        made->setName(name);
        made->setIngredientType(type);
        made->setIsAlcoholic(alcoholic);
        EXPECT_EQ(made->Save(), TW3Lib::twRecordSuccess) << name.toStdString();
        return made->ID();
    }

    int ingredientCount()
    {
        // Deleted ingredients may stay in the table with a mark, so only unmarked rows are
        // counted.
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE deleted_yn = 0"))
            .toInt();
    }

    // Chooses a row with a real mouse click, so the list reacts as it does for a user. If the name
    // is not listed the helper stops before it clicks.
    void select(IngredientList& list, const QString& name)
    {
        const int row = names(list).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        QTableView* grid = list.grid();
        const QRect place = grid->visualRect(list.model()->index(row, 0));
        // The row is scrolled into view before its rectangle is taken for the click, because
        // visualRect gives viewport coordinates that change with scrolling.
        grid->scrollTo(list.model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(list.model()->index(row, 0)).center());
        Q_UNUSED(place);
        // Confirms that the click reached the intended row, so that a later failure is not blamed
        // on the command under test.
        ASSERT_EQ(list.selectedIngredient() ? list.selectedIngredient()->Name() : QString(), name);
    }

    // Owns every list a test makes, newest last; a test may pop the newest one when it is done
    // with it.
    std::vector<std::unique_ptr<IngredientList>> m_lists;
};

} // namespace

TEST_F(IngredientListTest, ListsEveryIngredientByNameWithItsPlacesTypeAndFigures)
{
    // One ingredient of each type, so that the Drinks list below has a row to keep, a row of both
    // kinds and a row to drop.
    const qint32 gin = storedIngredient(QStringLiteral("Gin"), 1, true);
    storedIngredient(QStringLiteral("Basil"), 2);
    storedIngredient(QStringLiteral("Lemon"), 3);
    execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Spirits')"));
    // The highest id is the department inserted just before. The updates go straight to the
    // database, so they have to come before the list is read.
    execute(QStringLiteral("UPDATE ingredients SET department_id = (SELECT MAX(id) FROM "
                           "departments), fat = 12.5, carbs = 13.5, calories = 2345 WHERE id = ?"),
            {gin});
    IngredientList* list = makeList();
    refresh(*list);

    const QStringList shown = names(*list);
    EXPECT_EQ(shown.size(), ingredientCount());
    QStringList sorted = shown;
    // Orders a copy without regard to letter case and expects the list to be in that order
    // already. This relies on no two names differing by case alone, since std::sort may leave such
    // a pair either way round.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(shown, sorted);
    EXPECT_EQ(cell(*list, QStringLiteral("Gin"), "Aisle"), QStringLiteral("Spirits"));
    EXPECT_EQ(cell(*list, QStringLiteral("Gin"), "Type"), QStringLiteral("Drinks"));
    EXPECT_EQ(cell(*list, QStringLiteral("Lemon"), "Type"), QStringLiteral("Drinks and meals"));
    // Halves go to the even whole number.
    EXPECT_EQ(cell(*list, QStringLiteral("Gin"), "Fat"), QStringLiteral("12 %"));
    // The two figures together pin the rule: rounding halves up would turn 12.5 into 13, and
    // cutting off the fraction would turn 13.5 into 13.
    EXPECT_EQ(cell(*list, QStringLiteral("Gin"), "Carbs"), QStringLiteral("14 %"));
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Ingredients"));
    EXPECT_TRUE(list->viewLine()->Text().contains(QStringLiteral("All Ingredients")))
        << list->viewLine()->Text().toStdString();
    EXPECT_TRUE(list->quickFind()->isHidden());
    TestSupport::savePicture(*list, QStringLiteral("h6_ingredient_list.png"));

    // Drinks: the drinks, the rows of both kinds; the meals go.
    list->ShowListType(IngredientList::Drinks);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Gin")));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Lemon")));
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Basil")));
    EXPECT_EQ(list->titleLink()->Text(), QStringLiteral("Drink Ingredients"));
    list->ShowListType(IngredientList::AllTypes);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Basil")));
}

TEST_F(IngredientListTest, AnIngredientSavedOrDeletedElsewhereShowsAtOnce)
{
    IngredientList* list = makeList();
    refresh(*list);
    // The counts below are relative, so they hold whatever ingredients the database starts with.
    const int before = list->model()->rowCount();

    const qint32 id = storedIngredient(QStringLiteral("Anise"), 2);
    EXPECT_EQ(list->model()->rowCount(), before + 1);
    // The list does not just add the new row, it also makes it the chosen one.
    EXPECT_EQ(list->selectedId(), id);

    // The record is loaded as an object of its own, so the list can learn of the change only
    // through the save.
    std::unique_ptr<TW3Lib::Ingredient> kept = reload(id);
    kept->setName(QStringLiteral("Star anise"));
    ASSERT_EQ(kept->Save(), TW3Lib::twRecordSuccess);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Star anise")));
    // A rename replaces the row's text; the old name must not stay behind as a second row.
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Anise")));

    ASSERT_EQ(kept->Delete(), TW3Lib::twRecordSuccess);
    EXPECT_EQ(list->model()->rowCount(), before);
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Star anise")));
}

TEST_F(IngredientListTest, NewAndEditGoThroughTheDialogAndStoreTheIngredient)
{
    IngredientList* list = makeList();
    refresh(*list);
    // Nothing is chosen after a plain refresh, so there is nothing to edit.
    EXPECT_FALSE(list->editButton()->Enabled());

    // What to do in the dialog is arranged before the click, because the click returns only after
    // the dialog has closed.
    whenShownActive<pnlIngredients::frmAddIngredient>([](pnlIngredients::frmAddIngredient* w) {
        QTest::keyClicks(w->nameBox(), QStringLiteral("Fennel"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    ASSERT_TRUE(names(*list).contains(QStringLiteral("Fennel")));
    // Reads the record back from storage by its name, so the checks do not depend on what the list
    // holds in memory.
    std::unique_ptr<TW3Lib::Ingredient> stored = reload(idOf("ingredients", "Fennel"));
    EXPECT_EQ(stored->IngredientType(), 3); // drinks and meals, as the dialog offers first
    EXPECT_EQ(stored->AisleID(), 0);
    EXPECT_FALSE(stored->Asked());
    // After New the stored ingredient is the chosen one, which is what enables Edit below.
    ASSERT_EQ(list->selectedIngredient() ? list->selectedIngredient()->Name() : QString(),
              QStringLiteral("Fennel"));
    EXPECT_TRUE(list->editButton()->Enabled());

    // The first action was used up by the New dialog, so the Edit dialog needs one of its own.
    whenShownActive<pnlIngredients::frmAddIngredient>([](pnlIngredients::frmAddIngredient* w) {
        EXPECT_EQ(w->nameBox()->text(), QStringLiteral("Fennel"));
        // The box already holds "Fennel", so the text is selected for the typing to replace it
        // rather than add to it.
        w->nameBox()->selectAll();
        QTest::keyClicks(w->nameBox(), QStringLiteral("Fennel seed"));
        w->favoriteBox()->setChecked(true);
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(list->editButton(), Qt::LeftButton);
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Fennel seed")));
    // Looked up by id, since the name has just changed; the same record must carry the new mark.
    EXPECT_TRUE(reload(stored->ID())->IsFavorite());
}

TEST_F(IngredientListTest, ANameTheRecordRefusesIsToldAndNothingIsStored)
{
    IngredientList* list = makeList();
    refresh(*list);
    const int before = list->model()->rowCount();
    // Catches the refusal message, which would otherwise wait for a click and hold up the test.
    TestSupport::MessageRecorder messages;
    whenShownActive<pnlIngredients::frmAddIngredient>([](pnlIngredients::frmAddIngredient* w) {
        // The brackets are what the record refuses; the same kind of name is used in the next
        // test.
        QTest::keyClicks(w->nameBox(), QStringLiteral("Salt (coarse)"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    // Exactly one message: the refusal is told once and is not followed by a second report.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().front().text,
              QStringLiteral("The ingredient has not been saved."));
    EXPECT_EQ(list->model()->rowCount(), before);
    // No row was chosen before New, and the refusal must not choose one.
    EXPECT_EQ(list->selectedIngredient(), nullptr);
}

// A refused New leaves no row chosen, even when one was chosen before it.
TEST_F(IngredientListTest, ARefusedNewLeavesNoRowChosen)
{
    storedIngredient(QStringLiteral("Dill"), 2);
    IngredientList* list = makeList();
    refresh(*list);
    // A row is chosen first, so the checks at the end show that New cleared the choice and not
    // that there never was one.
    select(*list, QStringLiteral("Dill"));
    TestSupport::MessageRecorder messages;
    whenShownActive<pnlIngredients::frmAddIngredient>([](pnlIngredients::frmAddIngredient* w) {
        QTest::keyClicks(w->nameBox(), QStringLiteral("Dill (dried)"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1);
    // 0 is the id given when no row is chosen; the pointer and the Edit button have to agree with
    // it.
    EXPECT_EQ(list->selectedId(), 0);
    EXPECT_EQ(list->selectedIngredient(), nullptr);
    EXPECT_FALSE(list->editButton()->Enabled());
    // Only the choice is lost; the ingredient that was chosen stays in the list.
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Dill")));
}

TEST_F(IngredientListTest, DeleteAsksThenRemovesTheRowOrSaysWhyItCannot)
{
    storedIngredient(QStringLiteral("Chervil"), 2);
    const qint32 used = storedIngredient(QStringLiteral("Cumin"), 2);
    // The cabinet entry refers to Cumin, and that use is what keeps it from being deleted.
    execute(QStringLiteral("INSERT INTO cabinet (ing_id) VALUES (?)"), {used});
    IngredientList* list = makeList();
    refresh(*list);
    // Every question is answered with Yes, so each deletion goes as far as the record allows.
    TestSupport::MessageRecorder messages(Platform::MessageAnswer::Yes);

    select(*list, QStringLiteral("Cumin"));
    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    // Two messages in order: the question first, then the reason why the ingredient stays.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().front().text,
              QStringLiteral("Do you want to delete the ingredient \"Cumin\"?"));
    EXPECT_TRUE(messages.messages().back().text.contains(QStringLiteral("cannot be deleted")));
    EXPECT_TRUE(names(*list).contains(QStringLiteral("Cumin")));

    // Emptied so that the count below covers Chervil's deletion alone, which asks and then has
    // nothing more to say.
    messages.clear();
    select(*list, QStringLiteral("Chervil"));
    QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_FALSE(names(*list).contains(QStringLiteral("Chervil")));
    // The statement does not look at the deleted mark, so a row that was only marked would still
    // be counted here.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Chervil'"))
                  .toInt(),
              0);
}

// After a delete the list chooses the row of the same number when the list still has that
// many rows, else the one before; the chosen row's ingredient is the one the commands act on.
TEST_F(IngredientListTest, AfterADeleteTheNeighbouringRowIsChosenWithItsIngredient)
{
    for (const char* name : {"Sage", "Savory", "Sorrel", "Tarragon", "Thyme"})
        storedIngredient(QLatin1String(name), 2);
    IngredientList* list = makeList();
    refresh(*list);
    TestSupport::MessageRecorder messages(Platform::MessageAnswer::Yes);
    // Takes a row number, turns it into a name and deletes that row by the button. The names are
    // read anew on each call because every deletion moves the rows after it, and the size check
    // makes sure that exactly one row went.
    const auto deleteRow = [&](int row) {
        const QStringList before = names(*list);
        select(*list, before.at(row));
        QTest::mouseClick(list->deleteButton(), Qt::LeftButton);
        ASSERT_EQ(names(*list).size(), before.size() - 1) << before.at(row).toStdString();
    };

    const int savory = names(*list).indexOf(QStringLiteral("Savory"));
    // A row has to stand before this one, as the checks below read the row at savory - 1.
    ASSERT_GT(savory, 0);
    deleteRow(savory);
    EXPECT_EQ(list->grid()->currentIndex().row(), savory - 1);
    ASSERT_NE(list->selectedIngredient(), nullptr);
    EXPECT_EQ(list->selectedIngredient()->Name(), QStringLiteral("Sage"));
    EXPECT_TRUE(list->editButton()->Enabled());

    // The last but one: the row of its number is the last one now.
    const int lastButOne = list->model()->rowCount() - 2;
    // The last name is taken before the deletion. With ten rows, row 8 is deleted and nine remain,
    // so the former last row moves from 9 to 8.
    const QString last = names(*list).last();
    deleteRow(lastButOne);
    EXPECT_EQ(list->grid()->currentIndex().row(), lastButOne);
    ASSERT_NE(list->selectedIngredient(), nullptr);
    EXPECT_EQ(list->selectedIngredient()->Name(), last);
}

// The view line opens the view menu, which offers every ingredient even before a list was read
// ("All" is a list of its own here, not the last search); its views change the columns.
TEST_F(IngredientListTest, TheViewMenuOffersEveryIngredientAndItsViews)
{
    // No refresh on purpose: the menu has to work on a list that has read nothing yet.
    IngredientList* list = makeList();
    m_host.show();
    QTest::mouseClick(static_cast<QWidget*>(list->viewLine()), Qt::LeftButton);
    QMenu* menu = m_host.menu->CommandBars()->Item(QStringLiteral("popIngredientListView"))->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The menu is closed again, so the open popup does not take the input meant for the rest of
    // the test.
    menu->hide();
    CommandBarButtons* buttons = m_host.menu->Buttons();
    EXPECT_TRUE(buttons->Item(QStringLiteral("popIngredientListView_All"))->isEnabled());

    // The button is handed to the list directly, in place of a click in the open menu.
    list->ButtonClick(buttons->Item(QStringLiteral("popIngredientListView_Nutrition")));
    EXPECT_EQ(list->view(), QStringLiteral("Nutrition"));
    EXPECT_TRUE(list->viewLine()->Text().contains(QStringLiteral("Nutrition (Ingredient")))
        << list->viewLine()->Text().toStdString();
    // The columns are looked up once and used for both views, because a view hides columns and
    // does not remove them.
    const int calories = list->model()->columnOf(QStringLiteral("Calories"));
    const int aisle = list->model()->columnOf(QStringLiteral("Aisle"));
    // The two views are opposites for these columns: Nutrition shows Calories and hides Aisle, and
    // Details does the reverse.
    EXPECT_FALSE(list->grid()->isColumnHidden(calories));
    EXPECT_TRUE(list->grid()->isColumnHidden(aisle));
    list->ButtonClick(buttons->Item(QStringLiteral("popIngredientListView_Details")));
    EXPECT_TRUE(list->grid()->isColumnHidden(calories));
    EXPECT_FALSE(list->grid()->isColumnHidden(aisle));
}

// What the find dialog found: exactly those rows, whatever the list showed before.
TEST_F(IngredientListTest, TheFoundIdsAreExactlyWhatTheListShows)
{
    const qint32 first = storedIngredient(QStringLiteral("Mace"), 2);
    const qint32 second = storedIngredient(QStringLiteral("Nutmeg"), 2);
    IngredientList* list = makeList();
    refresh(*list);
    Parameters bag;
    bag.Add(QStringLiteral("SearchResultsIDs"),
            QString::number(first) + QLatin1Char(',') + QString::number(second));
    bag.Add(QStringLiteral("Force"), true);
    bag.Add(QStringLiteral("ForceRefresh"), true);
    // The list was filled by a plain refresh before, so the exact comparison below also shows that
    // the old rows are gone.
    refresh(*list, &bag);
    EXPECT_EQ(names(*list), (QStringList{QStringLiteral("Mace"), QStringLiteral("Nutmeg")}));

    // Anything but a list of numbers reaches no statement: the list shows its default.
    Parameters hostile;
    hostile.Add(QStringLiteral("SearchResultsIDs"),
                QString::number(first) + QStringLiteral(") OR (1=1"));
    hostile.Add(QStringLiteral("ForceRefresh"), true);
    refresh(*list, &hostile);
    // The count alone would fit any read of all the rows; the filter name after it tells that the
    // list went back to its default.
    EXPECT_EQ(list->model()->rowCount(), ingredientCount());
    EXPECT_EQ(list->filter(), QStringLiteral("All"));
}

// After a find no row is chosen, and none is drawn chosen: the row the user had chosen before
// is among the found ones, yet its highlight does not come back.
TEST_F(IngredientListTest, AfterAFindNoRowIsDrawnChosen)
{
    const qint32 found = storedIngredient(QStringLiteral("Galangal"), 2);
    IngredientList* list = makeList();
    refresh(*list);
    select(*list, QStringLiteral("Galangal"));
    // The colour the grid is expected to paint behind a chosen row.
    const QColor highlight(0xFF, 0xF3, 0xC6);
    // Looks for the colour in what the grid paints, because the selection state alone would not
    // reveal a highlight left on screen. One pixel of exactly this colour is enough.
    const auto drawnChosen = [list, &highlight] {
        // grab paints the viewport afresh at each call, so the answer does not depend on a repaint
        // that is still waiting.
        const QImage drawn = list->grid()->viewport()->grab().toImage();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y) == highlight)
                    return true;
        return false;
    };
    // Proves first that a chosen row is found by this colour. Without it the last check would pass
    // just as well with a wrong colour.
    ASSERT_TRUE(drawnChosen()) << "the chosen row shows in the highlight colour";
    Parameters bag;
    bag.Add(QStringLiteral("SearchResultsIDs"), QString::number(found));
    bag.Add(QStringLiteral("Force"), true);
    bag.Add(QStringLiteral("ForceRefresh"), true);
    refresh(*list, &bag);
    // The row is still listed, so its highlight would have a place to appear if the choice had
    // survived.
    ASSERT_EQ(names(*list), QStringList{QStringLiteral("Galangal")});
    EXPECT_EQ(list->selectedIngredient(), nullptr);
    EXPECT_FALSE(list->editButton()->isEnabled());
    EXPECT_FALSE(drawnChosen());
}

// Every list the menus offer reads its statement; the healthy and low-nutrient lists are not
// kept for the next start.
TEST_F(IngredientListTest, EveryListOfTheMenusRunsAndOnlySomeAreKept)
{
    // The row is made to fit each list checked by name: it is a favourite, marked healthy, and low
    // in calories, carbs and fat. It is written past the record objects, so it has to be there
    // before the list reads.
    execute(QStringLiteral("INSERT INTO ingredients (name, favorite_yn, healthy_yn, calories, "
                           "carbs, fat) VALUES ('Sorrel', 1, 1, 20, 5, 5)"));
    IngredientList* list = makeList();
    refresh(*list);
    // Each case names a list and tells whether a list made afterwards should open with it again.
    const struct
    {
        const char* filter;
        bool keptAtStart;
    } cases[] = {{"Favorites", true}, {"Latest", true},  {"Healthy", false}, {"LowCal", false},
                 {"LowCarb", false},  {"LowFat", false}, {"All", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        list->SetFilter(QLatin1String(c.filter), QLatin1String(c.filter), false);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
        EXPECT_EQ(list->filter(), QLatin1String(c.filter));
        // For Latest only the run and the filter name are checked, not whether this row is in it.
        if (QLatin1String(c.filter) != QLatin1String("Latest")) {
            EXPECT_TRUE(names(*list).contains(QStringLiteral("Sorrel")));
        }
        // A second list with the same settings key plays the next start of the program.
        IngredientList* again = makeList();
        refresh(*again);
        // A list that is not kept leads to All and not to the last kept one: Healthy runs right
        // after Latest, yet the new list opens with All.
        EXPECT_EQ(again->filter(), c.keptAtStart ? QLatin1String(c.filter) : QLatin1String("All"));
        // Drops the second list before the next case. The first one is held by its own pointer in
        // the vector, so list stays valid.
        m_lists.pop_back();
    }
}

// A saved search is found by its name, also with an apostrophe in it.
TEST_F(IngredientListTest, ASavedSearchRunsByItsNameWhateverItHolds)
{
    const qint32 id = storedIngredient(QStringLiteral("Tarragon"), 2);
    std::unique_ptr<TW3Lib::Query> query(
        qobject_cast<TW3Lib::Query*>(application().CreateItem(TW3Lib::twItemType::Query)));
    query->setName(QStringLiteral("Cook's herbs"));
    query->setQueryType(TW3Lib::twItemType::Ingredient);
    // The saved search holds a statement of its own that gives ids, here just the one of Tarragon,
    // so the expected result is a single row.
    query->setFilter(QStringLiteral("SELECT id FROM search_ingredients WHERE id = ") +
                     QString::number(id));
    ASSERT_EQ(query->Save(), TW3Lib::twRecordSuccess);
    IngredientList* list = makeList();
    refresh(*list);
    ASSERT_TRUE(list->RunSavedQuery(QStringLiteral("Cook's herbs")));
    // The call only reports that the search was found and started, so the test waits for the rows
    // themselves. On a timeout the names shown are printed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return names(*list) == QStringList{QStringLiteral("Tarragon")};
    })) << names(*list).join(',').toStdString();
}

// The quick find looks in the column chosen over the rows of the list type; Clear shows the
// rows of the list type again, and the strip stays open at the next start.
TEST_F(IngredientListTest, TheQuickFindNarrowsTheListTypeAndClearShowsItAgain)
{
    // Gin and Ginger both contain the text looked for, but only Gin is a drink; Tonic is a drink
    // without that text.
    storedIngredient(QStringLiteral("Gin"), 1, true);
    storedIngredient(QStringLiteral("Ginger"), 2);
    storedIngredient(QStringLiteral("Tonic"), 1);
    IngredientList* list = makeList();
    refresh(*list);
    list->ShowListType(IngredientList::Drinks);
    list->ShowQuickFind(true);
    kvcmctl1::QuickFind* strip = list->quickFind();
    ASSERT_FALSE(strip->isHidden());
    // The column to search is picked by its caption, so its place in the box does not matter.
    strip->searchInBox()->setCurrentIndex(
        strip->searchInBox()->findText(QStringLiteral("Ingredient")));
    // Typed in capitals to show that letter case does not count.
    strip->lookForBox()->setEditText(QStringLiteral("GIN"));
    QTest::keyClick(strip->lookForBox(), Qt::Key_Return);
    // Tonic is dropped by the search and Ginger by the list type, so both limits have to apply at
    // once.
    EXPECT_EQ(names(*list), QStringList{QStringLiteral("Gin")});
    TestSupport::savePicture(*list, QStringLiteral("h6_ingredient_list_quick_find.png"));

    // The strip's signal is sent directly, in place of a click on its Clear button.
    emit strip->Clear();
    // Ginger stays out, so Clear ends the search but keeps the list type. The exact comparison
    // needs a database with no other drinks in it.
    EXPECT_EQ(names(*list), (QStringList{QStringLiteral("Gin"), QStringLiteral("Tonic")}));

    IngredientList* again = makeList();
    refresh(*again);
    EXPECT_FALSE(again->quickFind()->isHidden());
    // The list type is kept along with the open strip, so the new list starts with Drinks.
    EXPECT_EQ(again->listType(), IngredientList::Drinks);
}
