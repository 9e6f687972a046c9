/*
 * Opens the wine picker and the favourite recipe picker on a small database and checks what they
 * list and what they hand back. SetUp inserts the rows, show runs a function on the open window
 * and returns the cancel flag, and the picker leaves its answer in the shared bag. The tests then
 * read that bag as name and object pairs. Because the bag outlives a dialog, a test that cares
 * about old content clears it first.
 */
#include "Dialog.h"
#include "GridRows.h"
#include "LibraryPanelFixture.h"
#include "frmSelectFavorite.h"
#include "frmSelectWine.h"

#include <FlatButton.h>
#include <vbalGrid.h>

#include <QTest>

namespace {

// The wines of a small cellar (one deleted) and recipes of which two are favourites (and one
// of those deleted).
class Pickers : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    Pickers() : LibraryPanelTest(QSize(300, 300)) {}

    void SetUp() override
    {
        // The base class goes first, because the inserts need the database it prepares.
        LibraryPanelTest::SetUp();
        // The names go in out of alphabetical order, so a sorted list cannot come from the insert
        // order by chance.
        for (const char* wine : {"Rioja", "Chablis", "Barolo"})
            insert(QStringLiteral("INSERT INTO wines (name) VALUES (?)"), QStringLiteral("wines"),
                   {QLatin1String(wine)});
        insert(QStringLiteral("INSERT INTO wines (name, deleted_yn) VALUES ('Old port', 1)"),
               QStringLiteral("wines"));
        const QString recipe = QStringLiteral(
            "INSERT INTO recipes (name, type, favorite_yn, deleted_yn) VALUES (?, 1, ?, ?)");
        insert(recipe, QStringLiteral("recipes"), {"Waffles", 1, 0});
        insert(recipe, QStringLiteral("recipes"), {"Crumble", 1, 0});
        insert(recipe, QStringLiteral("recipes"), {"Toast", 0, 0});
        insert(recipe, QStringLiteral("recipes"), {"Gone pie", 1, 1});
    }

    static QStringList names(vbalGrid* grid, const char* column)
    {
        return GridRows::columnTexts(grid, QLatin1String(column));
    }
    // Turns the bag into strings such as "Wine=Rioja": the item's name, then the given property of
    // the object it holds. Bag items are counted from 1.
    QStringList answered(const char* property) const
    {
        QStringList found;
        for (int i = 1; i <= bag.Count(); ++i)
            found << bag.Item(i).Name() + QLatin1Char('=') +
                         bag.Item(i).Value().value<QObject*>()->property(property).toString();
        return found;
    }
};

} // namespace

TEST_F(Pickers, theWinePickerHandsBackTheChosenWinesInListOrder)
{
    QStringList listed;
    const bool cancelled = show<frmSelectWine>("SelectWine", 0, [&](frmSelectWine* window) {
        listed = names(window->grid(), "Wine");
        // Row 3 is selected before row 1, yet the answer has to come in list order: Barolo from
        // row 1, then Rioja from row 3.
        window->grid()->setCellSelected(3, QStringLiteral("Wine"), true);
        window->grid()->setCellSelected(1, QStringLiteral("Wine"), true);
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(listed, (QStringList{"Barolo", "Chablis", "Rioja"}));
    EXPECT_EQ(answered("Name"), (QStringList{"Wine=Barolo", "Wine=Rioja"}));
}

TEST_F(Pickers, theFavouritePickerListsFavouritesOnlyAndADoubleClickSelects)
{
    QStringList listed;
    int icon = -1;
    const bool cancelled =
        show<frmSelectFavorite>("SelectFavorite", 0, [&](frmSelectFavorite* window) {
            listed = names(window->grid(), "Recipe");
            icon = window->grid()->CellIcon(1, QStringLiteral("Recipe"));
            window->grid()->setCellSelected(2, QStringLiteral("Recipe"), true);
            // The double click carries row 0, the header, so it must confirm the selected row 2
            // and not choose a row of its own.
            Q_EMIT window->grid()->DblClick(0, 0); // on the header: the choice stands
        });
    EXPECT_FALSE(cancelled);
    // Toast is no favourite and Gone pie is deleted, which leaves two of the four recipes.
    EXPECT_EQ(listed, (QStringList{"Crumble", "Waffles"}));
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(answered("Name"), QStringList{"Favorite=Waffles"});
}

TEST_F(Pickers, cancellingKeepsTheBagAndSelectingNothingEmptiesIt)
{
    struct Case
    {
        const char* how;
        bool bagKept;
    };
    for (const Case& c : {Case{"Cancel", true}, Case{"Escape", true}, Case{"close box", true},
                          Case{"Select with nothing chosen", false}}) {
        bag.Clear();
        // The caller's own item shows the difference: a cancelled picker leaves it, while Select
        // with no choice empties the bag. Both report cancelled, so the flag alone cannot tell
        // them apart.
        bag.Add(QStringLiteral("Caller"), QStringLiteral("kept"));
        const QString how = QLatin1String(c.how);
        const bool cancelled = show<frmSelectWine>("SelectWine", 0, [&](frmSelectWine* window) {
            if (how == QLatin1String("Cancel"))
                QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(window, Qt::Key_Escape);
            else if (how == QLatin1String("close box"))
                window->close();
            else
                QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(cancelled) << c.how;
        EXPECT_EQ(bag.Count(), c.bagKept ? 1 : 0) << c.how;
    }
}
