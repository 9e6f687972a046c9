#include "frmReconcileQuick.h"
#include "GridRows.h"
#include "ShoppingMarketFixture.h"

#include <FlatButton.h>
#include <Options.h>
#include <Quantities.h>
#include <ShoppingListIngredient.h>
#include <vbalGrid.h>

using pnlShopping::frmReconcileQuick;

// The market list with lentils besides, a third costed kilogram line, in the quick dialog.
class QuickReconcileTest : public ShoppingMarketTest
{
protected:
    QList<MarketLine> moreLines() const override
    {
        return {{QStringLiteral("Lentils"), 4, 1, true}};
    }

    // Opens the dialog on the list as stored now; true when it ended cancelled.
    bool showQuick(const std::function<void(frmReconcileQuick*)>& act)
    {
        bagStoredList();
        return show<frmReconcileQuick>("QuickReconcile", act);
    }
    int stocked(const QString& name)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM cabinet WHERE ing_id = ?"), {ids[name]});
    }
    static QStringList ingredientsOf(frmReconcileQuick* w)
    {
        return GridRows::columnTexts(w->grid(), QStringLiteral("Ingredient"));
    }
    static void clickCell(frmReconcileQuick* w, int row, const char* column)
    {
        ShoppingMarketTest::clickCell(w->grid(), row, column);
    }
};

// The valid priced lines are offered, all ticked; the salt, whose cost nobody entered, is left
// out. A click on the tick cell toggles, one elsewhere does not, and OK is enabled while any
// row is ticked.
TEST_F(QuickReconcileTest, ValidLinesAreOfferedTickedAndToggleByTheirTickCell)
{
    const bool cancelled = showQuick([](frmReconcileQuick* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Reconcile Saturday market"));
        EXPECT_EQ(ingredientsOf(w),
                  (QStringList{QStringLiteral("Oat flakes"), QStringLiteral("Rice"),
                               QStringLiteral("Lentils")}));
        EXPECT_EQ(w->grid()->CellText(1, QStringLiteral("Capacity")).toString(),
                  QStringLiteral("1 1/2 kilograms"));
        for (int row = 1; row <= w->grid()->Rows(); ++row)
            EXPECT_LE(w->grid()->fontMetrics().horizontalAdvance(
                          w->grid()->CellText(row, QStringLiteral("Capacity")).toString()),
                      w->grid()->ColumnWidth(QStringLiteral("Capacity")))
                << "the capacity is read whole";
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(w->markOf(row), frmReconcileQuick::Ticked) << row;
        clickCell(w, 2, "Ingredient");
        EXPECT_EQ(w->markOf(2), frmReconcileQuick::Ticked);
        for (int row = 1; row <= 3; ++row)
            clickCell(w, row, "Checkbox");
        EXPECT_FALSE(w->okButton()->Enabled());
        clickCell(w, 3, "Checkbox");
        EXPECT_EQ(w->markOf(3), frmReconcileQuick::Ticked);
        EXPECT_TRUE(w->okButton()->Enabled());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(bag.Count(), 1) << "Escape leaves the caller's bag as it was";
    EXPECT_EQ(stocked(QStringLiteral("Lentils")), 0);
}

// OK books the ticked lines, the fraction as 1.5, and tells how many; the list shown again
// offers the booked lines unticked, so a second OK books nothing twice.
TEST_F(QuickReconcileTest, OkBooksTheTickedLinesOnceAndTellsWhatItBooked)
{
    bool cancelled = showQuick([this](frmReconcileQuick* w) {
        clickCell(w, 2, "Checkbox"); // the rice was not bought
        TestSupport::savePicture(*w, QStringLiteral("shopping_quick_reconcile.png"));
        w->okButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(bag.Count(), 0) << "the caller's bag is emptied";
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"),
                     {ids[QStringLiteral("Oat flakes")]})
                  .toDouble(),
              1.5);
    EXPECT_EQ(stocked(QStringLiteral("Lentils")), 1);
    EXPECT_EQ(stocked(QStringLiteral("Rice")), 0);
    EXPECT_EQ(stocked(QStringLiteral("Salt")), 0) << "a line never offered is not booked";
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.startsWith(QStringLiteral("2 item(s)")))
        << messages.messages().first().text.toStdString();

    messages.clear();
    cancelled = showQuick([](frmReconcileQuick* w) {
        EXPECT_EQ(w->markOf(1), frmReconcileQuick::Unticked);
        EXPECT_EQ(w->markOf(2), frmReconcileQuick::Ticked);
        EXPECT_EQ(w->markOf(3), frmReconcileQuick::Unticked);
        w->okButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"),
                     {ids[QStringLiteral("Oat flakes")]})
                  .toDouble(),
              1.5)
        << "the oats are not booked a second time";
    EXPECT_EQ(stocked(QStringLiteral("Rice")), 1);
}

// A line whose booking cannot be stored shows the exclamation mark; the lines after it are
// still booked, and the report names it without calling the whole run cancelled.
TEST_F(QuickReconcileTest, ALineThatFailsIsReportedAndTheRestAreBooked)
{
    execute(QStringLiteral("CREATE TRIGGER refuse_rice BEFORE INSERT ON cabinet WHEN "
                           "NEW.ing_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(ids[QStringLiteral("Rice")]));
    auto marks = std::make_shared<std::vector<int>>();
    const bool cancelled = showQuick([marks](frmReconcileQuick* w) {
        QObject::connect(w, &QDialog::finished, w, [w, marks] {
            for (int row = 1; row <= w->grid()->Rows(); ++row)
                marks->push_back(w->markOf(row));
        });
        w->okButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(*marks, (std::vector<int>{frmReconcileQuick::Booked, frmReconcileQuick::Failed,
                                        frmReconcileQuick::Booked}));
    EXPECT_EQ(stocked(QStringLiteral("Lentils")), 1);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(
        messages.messages().first().text.contains(QStringLiteral("could not be booked: Rice")))
        << messages.messages().first().text.toStdString();
}

// The list must be the bag's first entry; otherwise no window shows.
TEST_F(QuickReconcileTest, ABagNotStartingWithTheListIsCancelledUnseen)
{
    list = shoppingList(listId);
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("ShoppingList"));
    bag.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list.get()));
    EXPECT_TRUE(dialog.Show(QStringLiteral("QuickReconcile"), &bag));
    EXPECT_EQ(stocked(QStringLiteral("Oat flakes")), 0);
}
