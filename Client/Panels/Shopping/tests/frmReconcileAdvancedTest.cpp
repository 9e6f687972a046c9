#include "frmReconcileAdvanced.h"
#include "ReconcileForm.h"
#include "ShoppingPanelFixture.h"

#include <FlatButton.h>
#include <Hyperlink.h>
#include <IngredientMeasures.h>
#include <ShoppingListIngredient.h>
#include <UnitsForm.h>

#include <QLabel>
#include <QLineEdit>

using pnlShopping::frmReconcileAdvanced;

namespace {

constexpr qint32 kAdvancedGram = 71;

void typeQuantity(frmReconcileAdvanced* w, const QString& text)
{
    QLineEdit* box = w->entry()->units()->quantityBox();
    box->setFocus();
    box->selectAll(); // typing over the selection keeps the unit chosen
    QTest::keyClicks(box, text);
}

} // namespace

// A stored list with one line of a bag of oats at 2.00, a bag of oats weighing 500 g.
class AdvancedReconcileTest : public ShoppingPanelTest
{
protected:
    void SetUp() override
    {
        ShoppingPanelTest::SetUp();
        auto oats = ingredient(QStringLiteral("Oat flakes"));
        oats->Measures()->Add(unit, 500, kAdvancedGram, 2, true);
        ASSERT_EQ(oats->Save(), TW3Lib::twRecordSuccess);
        oatsId = oats->ID();
        auto made = shoppingList();
        made->setName(QStringLiteral("Granola"));
        made->setCategoryID(category);
        made->Ingredients()->Add(oats.get(), 2, 1, unit);
        ASSERT_EQ(made->Save(), TW3Lib::twRecordSuccess);
        list = shoppingList(made->ID());
        line = qobject_cast<TW3Lib::ShoppingListIngredient*>(list->Ingredients()->Item(1));
        ASSERT_NE(line, nullptr);
    }
    bool showAdvanced(const std::function<void(frmReconcileAdvanced*)>& act)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(line));
        bag.Add(QStringLiteral("MeasureSystem"), 1);
        bag.Add(QStringLiteral("CustomMeasures"), false);
        bag.Add(QStringLiteral("PurchaseDate"), QDateTime(QDate(2026, 12, 1), QTime()));
        return show<frmReconcileAdvanced>("AdvancedReconcile", act);
    }
    double stocked()
    {
        return scalar(database(),
                      QStringLiteral("SELECT SUM(qty_dec) FROM cabinet WHERE ing_id = ?"), {oatsId})
            .toDouble();
    }

    qint32 oatsId = 0;
    std::unique_ptr<TW3Lib::ShoppingList> list;
    TW3Lib::ShoppingListIngredient* line = nullptr;
};

// The line opens for editing with the stock before and the estimate after; OK keeps a typed
// fraction in the line without booking it.
TEST_F(AdvancedReconcileTest, OkKeepsTheEditedValuesWithoutBooking)
{
    const bool cancelled = showAdvanced([](frmReconcileAdvanced* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Reconcile Oat flakes"));
        EXPECT_EQ(w->stockBefore()->text(), QStringLiteral("Not in the pantry"));
        EXPECT_TRUE(w->entry()->units()->quantityBox()->isVisible());
        EXPECT_TRUE(w->okButton()->Enabled());
        typeQuantity(w, QStringLiteral("1 1/2"));
        EXPECT_FALSE(w->stockAfter()->text().isEmpty());
        TestSupport::savePicture(*w, QStringLiteral("shopping_advanced_reconcile.png"));
        w->okButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(bag.Count(), 3);
    EXPECT_FALSE(Vb::CBool(bag.Item(QStringLiteral("Reconciled")).Value()));
    EXPECT_DOUBLE_EQ(line->QuantityDecimal(), 1.5);
    EXPECT_EQ(stocked(), 0);
}

// Enter in the quantity box books the typed fraction once (the entry inside the window does
// not book it a second time) and answers "Reconciled".
TEST_F(AdvancedReconcileTest, EnterBooksTheFractionOnce)
{
    const bool cancelled = showAdvanced([](frmReconcileAdvanced* w) {
        typeQuantity(w, QStringLiteral("1 1/2"));
        QTest::keyClick(w->entry()->units()->quantityBox(), Qt::Key_Return);
    });
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(Vb::CBool(bag.Item(QStringLiteral("Reconciled")).Value()));
    EXPECT_DOUBLE_EQ(stocked(), 1.5);
}

// A booking that cannot be stored says so and keeps the window open; a second try books
// with the current values.
TEST_F(AdvancedReconcileTest, AFailedBookingKeepsTheWindowOpen)
{
    execute(QStringLiteral("CREATE TRIGGER refuse_oats BEFORE INSERT ON cabinet BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END"));
    const bool cancelled = showAdvanced([this](frmReconcileAdvanced* w) {
        w->reconcileButton()->Click();
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text,
                  QStringLiteral("The item could not be booked into the pantry."));
        execute(QStringLiteral("DROP TRIGGER refuse_oats"));
        w->reconcileButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_DOUBLE_EQ(stocked(), 1);
}

// Without a weight in a stock unit the purchase is booked in its own unit, so OK and
// Reconcile Now stay usable; a quantity that does not read disables both, and a bag that does
// not start with the line shows no window.
TEST_F(AdvancedReconcileTest, AnEntryWithoutAWeightIsUsableButNotWithoutAQuantityOrALine)
{
    const bool cancelled = showAdvanced([](frmReconcileAdvanced* w) {
        QLineEdit* weight = w->entry()->units()->weightBox();
        weight->setFocus();
        weight->selectAll();
        QTest::keyClick(weight, Qt::Key_Backspace);
        EXPECT_TRUE(w->okButton()->Enabled());
        EXPECT_TRUE(w->reconcileButton()->Enabled());
        QLineEdit* quantity = w->entry()->units()->quantityBox();
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("lots"));
        EXPECT_FALSE(w->okButton()->Enabled());
        EXPECT_FALSE(w->reconcileButton()->Enabled());
        QTest::keyClick(quantity, Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(stocked(), 0);

    bag.Clear();
    bag.Add(QStringLiteral("MeasureSystem"), 1);
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(line));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AdvancedReconcile"), &bag));
    EXPECT_EQ(bag.Count(), 2);
}

// The entry as the reconcile panel places it, with its own buttons: without a line it shows
// nothing and books nothing silently; with one, Edit opens the boxes, Enter books once and
// Cancel returns to the view.
TEST_F(AdvancedReconcileTest, TheEntryWithItsOwnButtonsBooksOnceAndReturnsToTheView)
{
    pnlShopping::ReconcileForm entry;
    entry.setShowOKCancel(true);
    entry.Create();
    entry.ShowFormInfo(true);
    EXPECT_FALSE(entry.editButton()->Enabled());
    std::vector<qint32> results;
    QObject::connect(&entry, &pnlShopping::ReconcileForm::Reconciled,
                     [&results](qint32 result) { results.push_back(result); });
    EXPECT_EQ(entry.Reconcile(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());

    entry.setIngredient(line);
    entry.setPurchaseDate(QDateTime::currentDateTime());
    entry.ShowFormInfo(true);
    entry.setIsLoading(false);
    entry.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&entry));
    EXPECT_TRUE(entry.ingredientLink()->isVisible());
    EXPECT_FALSE(entry.units()->quantityBox()->isVisible());
    entry.editButton()->Click();
    EXPECT_TRUE(entry.units()->quantityBox()->isVisible());
    EXPECT_TRUE(entry.reconcileButton()->isVisible());
    entry.units()->quantityBox()->selectAll();
    QTest::keyClicks(entry.units()->quantityBox(), QStringLiteral("3"));
    QTest::keyClick(entry.units()->quantityBox(), Qt::Key_Return);
    EXPECT_EQ(results, (std::vector<qint32>{0, 0}));
    EXPECT_DOUBLE_EQ(stocked(), 3);
    entry.cancelButton()->Click();
    EXPECT_FALSE(entry.units()->quantityBox()->isVisible());
}
