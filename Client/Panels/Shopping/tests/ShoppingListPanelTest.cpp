/*
 * Exercises the panel that lists stored shopping lists: lists go into the database, the panel is
 * shown and refreshed, and its buttons or methods are then called directly. What it shows is read
 * from its model; what it asks for arrives as a signal carrying a name, while the objects or dates
 * that go with the request lie in its OwnParameters bag. So lists must be stored before the panel
 * is refreshed, and a spy must be attached before the click it is to record.
 */
#include "ShoppingListPanel.h"
#include "ShoppingPanelFixture.h"

#include <FlatButton.h>
#include <Results.h>
#include <ResultsModel.h>

#include <QSignalSpy>
#include <QTableView>

namespace {

class ShoppingListPanelTest : public ShoppingPanelTest
{
protected:
    // The rows come from the Refresh made here, so lists a test wants to see are stored before
    // this call. Without parameters the list is not narrowed to favourites or ids.
    pnlShopping::ShoppingList* shownList(Parameters* parameters = nullptr)
    {
        auto* list = makePanel<pnlShopping::ShoppingList>("pnlShopping_ShoppingList");
        list->show();
        list->Refresh(parameters);
        return list;
    }
    // Column 0 is read in the model's row order, so comparing the result checks the sequence of
    // the lists as well as their names.
    static QStringList names(pnlShopping::ShoppingList* list)
    {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, 0).data().toString();
        return shown;
    }
    static void choose(pnlShopping::ShoppingList* list, int row)
    {
        list->grid()->setCurrentIndex(list->model()->index(row, 0));
    }
};

} // namespace

// Each list shows its category and its number of lines; Go To and Delete wait for a row; New
// hands over the list's rows alone, Go To the chosen list with them.
TEST_F(ShoppingListPanelTest, ListsShoppingListsAndOpensThemInTheEditor)
{
    storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk"), QStringLiteral("Eggs")});
    storedList(QStringLiteral("Barbecue"), {QStringLiteral("Charcoal")});
    pnlShopping::ShoppingList* list = shownList();
    // Weekend was stored first but is expected second, so the rows are not in the order of
    // storing. Row 1 in the checks below is therefore Weekend, with its two lines, Milk and Eggs.
    ASSERT_EQ(names(list), QStringList({QStringLiteral("Barbecue"), QStringLiteral("Weekend")}));
    EXPECT_EQ(list->model()->index(1, 1).data().toString(), QStringLiteral("Weekly"));
    EXPECT_EQ(list->model()->index(1, 2).data().toString(), QStringLiteral("2"));
    EXPECT_FALSE(list->goToButton()->Enabled());
    EXPECT_FALSE(list->deleteButton()->Enabled());

    QSignalSpy tasks(list, &Panels::PanelControl::Task);
    list->newButton()->Click();
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskShoppingListChange"));
    // Bag entries count from 1, while the spy's signals and arguments count from 0.
    ASSERT_EQ(list->OwnParameters()->Count(), 1);
    EXPECT_EQ(list->OwnParameters()->Item(1).Name(), QStringLiteral("Results"));

    choose(list, 1);
    ASSERT_TRUE(list->goToButton()->Enabled());
    list->goToButton()->Click();
    ASSERT_EQ(tasks.count(), 2);
    // The bag is fetched again after Go To: the list now comes first and the results second, where
    // New had put the results alone at position 1.
    Parameters* handed = list->OwnParameters();
    ASSERT_EQ(handed->Count(), 2);
    auto* opened = qobject_cast<TW3Lib::ShoppingList*>(handed->Item(1).Value().value<QObject*>());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Name(), QStringLiteral("Weekend"));
    // Compares pointers, so the bag must hold the panel's own results object and not a copy of it.
    EXPECT_EQ(handed->Item(2).Value().value<QObject*>(), static_cast<QObject*>(list->results()));
    TestSupport::savePicture(*list, QStringLiteral("shopping_list_panel.png"));
}

// The first parameter chooses the statement: favourites as 1 or 0, ids only as a list of
// whole numbers; a bag without parameters keeps the rows, and only an empty list or
// ForceRefresh searches again.
TEST_F(ShoppingListPanelTest, RefreshChoosesTheStatementByTheFirstParameter)
{
    auto weekend = storedList(QStringLiteral("Weekend"), {QStringLiteral("Milk")});
    auto party = storedList(QStringLiteral("Party"), {QStringLiteral("Ice")});
    execute(QStringLiteral("UPDATE shopping SET favorite_yn = 1 WHERE id = %1").arg(party->ID()));
    pnlShopping::ShoppingList* list = shownList();
    ASSERT_EQ(list->model()->rowCount(), 2);

    Parameters favorites;
    // Favorites has to be added before ForceRefresh, as the first entry chooses the statement.
    // ForceRefresh is needed because the panel already holds two rows and would otherwise keep
    // them.
    favorites.Add(QStringLiteral("Favorites"), true);
    favorites.Add(QStringLiteral("ForceRefresh"), true);
    list->Refresh(&favorites);
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Party")});
    EXPECT_TRUE(list->searchStatement().contains(QStringLiteral("favorite_yn = 1")));

    Parameters ids;
    ids.Add(QStringLiteral("SearchResultsIDs"), QString::number(weekend->ID()));
    ids.Add(QStringLiteral("ForceRefresh"), true);
    list->Refresh(&ids);
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Weekend")});

    Parameters unsafe;
    unsafe.Add(QStringLiteral("SearchResultsIDs"), QStringLiteral("0) OR (1=1"));
    unsafe.Add(QStringLiteral("ForceRefresh"), true);
    // The statement for Weekend's id stays in force and is searched again. Had the text reached
    // the statement, its 1=1 would have matched Party too, giving two rows.
    list->Refresh(&unsafe);
    EXPECT_EQ(names(list), QStringList{QStringLiteral("Weekend")})
        << "ids that are no list of numbers leave the statement as it was";

    execute(QStringLiteral("INSERT INTO shopping (name, deleted_yn) VALUES ('Later', 0)"));
    Parameters empty;
    list->Refresh(&empty);
    list->Refresh(nullptr);
    EXPECT_EQ(list->model()->rowCount(), 1) << "a list with rows is not searched again";
}

// After a delete the row at the same place is chosen, or the one before it at the end; an
// empty list can be deleted, and a delete that fails says so in the status bar.
TEST_F(ShoppingListPanelTest, DeleteChoosesTheNeighbouringRow)
{
    // Both numbers are rows counted from 0: the first before the delete, the second in the four
    // rows that remain.
    struct Case
    {
        int deleted;
        int chosenAfter; // -1 for none
    };
    // With rows A to E, deleting row 3 (D) expects row 3, now E; deleting row 4 (E) expects row 3,
    // D; deleting row 1 (B) expects row 0, A; deleting row 0 (A) expects no row. The case that
    // deletes A must stay last, because the check after the loop looks for "A" in the last
    // message.
    for (const Case& c : {Case{1, 0}, Case{3, 3}, Case{4, 3}, Case{0, -1}}) {
        // The pass before leaves four lists behind, so the table is emptied to start again from
        // exactly five.
        execute(QStringLiteral("DELETE FROM shopping"));
        for (const char* name : {"A", "B", "C", "D", "E"})
            storedList(QLatin1String(name), {QStringLiteral("Salt")});
        pnlShopping::ShoppingList* list = shownList();
        ASSERT_EQ(list->model()->rowCount(), 5);
        choose(list, c.deleted);
        list->deleteButton()->Click();
        ASSERT_EQ(list->model()->rowCount(), 4) << c.deleted;
        EXPECT_EQ(list->grid()->currentIndex().row(), c.chosenAfter) << c.deleted;
        EXPECT_EQ(list->goToButton()->Enabled(), c.chosenAfter >= 0);
    }
    EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("\"A\"")));

    execute(QStringLiteral("DELETE FROM shopping"));
    execute(QStringLiteral("INSERT INTO shopping (name, deleted_yn) VALUES ('Empty', 0)"));
    pnlShopping::ShoppingList* list = shownList();
    ASSERT_EQ(names(list), QStringList{QStringLiteral("Empty")});
    choose(list, 0);
    // Attached after the refresh and the choice of the row, so only status texts sent by the
    // delete itself are counted.
    QSignalSpy status(list, &Panels::PanelControl::Stat);
    list->deleteButton()->Click();
    EXPECT_EQ(list->model()->rowCount(), 0) << "a list without lines is deleted";
    EXPECT_EQ(status.count(), 0);
}

// The export proposes the current month, from its first to its last day.
TEST_F(ShoppingListPanelTest, ExportProposesTheCurrentMonth)
{
    // No row is chosen before the export, so the proposal does not depend on a selected list.
    pnlShopping::ShoppingList* list = shownList();
    QSignalSpy forms(list, &Panels::PanelControl::Form);
    list->ExportLists();
    ASSERT_EQ(forms.count(), 1);
    EXPECT_EQ(forms.at(0).at(0).toString(), QStringLiteral("FormShopListExport"));
    Parameters* bag = list->OwnParameters();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(bag->Item(QStringLiteral("Caller")).Value().toString(),
              QStringLiteral("ShoppingList"));
    EXPECT_EQ(bag->Item(QStringLiteral("From")).Value().toDate(),
              QDate(today.year(), today.month(), 1));
    // The last day comes from the length of the month: in February of a leap year daysInMonth
    // gives 29, so the range runs from the 1st to the 29th.
    EXPECT_EQ(bag->Item(QStringLiteral("To")).Value().toDate(),
              QDate(today.year(), today.month(), today.daysInMonth()));
}
