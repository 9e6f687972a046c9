/*
 * Opens the supplier library's dialogs through its Dialog object and works them as a user would,
 * from inside a callback that runs while the window is up. Caller and dialog share one parameter
 * bag: it carries the input in, and after OK the test reads the result from the bag or from the
 * object whose pointer the bag holds. Both Show and the fixture's show answer true for cancelled.
 * Record mode 0 adds and 1 edits.
 */
#include "GridRows.h"
#include "SupplierPanelFixture.h"
#include "frmAddCoupon.h"
#include "frmAddSupplier.h"
#include "frmSelectAisle.h"

#include <Coupon.h>
#include <DateBox.h>
#include <FlatButton.h>
#include <MonthView.h>
#include <Supplier.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class SupplierDialogsTest : public SupplierPanelTest
{
protected:
    // With an id it fetches the stored supplier, without one it creates a blank one. Either way
    // the caller owns the object and must keep it alive while a bag points to it.
    std::unique_ptr<TW3Lib::Supplier> supplier(qint32 id = 0)
    {
        return std::unique_ptr<TW3Lib::Supplier>(qobject_cast<TW3Lib::Supplier*>(
            id > 0 ? application().GetItem(TW3Lib::twItemType::Supplier, id)
                   : application().CreateItem(TW3Lib::twItemType::Supplier)));
    }
    // A day of the month shown, chosen in the box's calendar.
    static void pickDay(kvcmctl1::DateBox* box, int day)
    {
        kvcmctl1::FlatButton* arrow = box->dropDownButton();
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        MonthView* month = box->calendar();
        // The calendar opens and closes by way of the event loop, so each click waits for its
        // effect. Without the first wait the day could be clicked before the calendar is there to
        // take it; the second makes sure the choice is complete before the test goes on.
        ASSERT_TRUE(QTest::qWaitFor([month] { return month->isVisible(); }));
        QTest::mouseClick(month, Qt::LeftButton, {}, month->dayRect(day).center());
        ASSERT_TRUE(QTest::qWaitFor([month] { return !month->isVisible(); }));
    }
    std::unique_ptr<TW3Lib::Coupon> coupon(qint32 id = 0)
    {
        return std::unique_ptr<TW3Lib::Coupon>(qobject_cast<TW3Lib::Coupon*>(
            id > 0 ? application().GetItem(TW3Lib::twItemType::Coupon, id)
                   : application().CreateItem(TW3Lib::twItemType::Coupon)));
    }
};

} // namespace

// The form names are exact: another spelling opens nothing and answers cancelled, and a form of
// the library not built yet says so.
TEST_F(SupplierDialogsTest, TheDialogOpensItsFormsByTheirExactNames)
{
    // Only the case differs from the real name, and that is enough: the answer is cancelled, with
    // no message and no window.
    EXPECT_TRUE(dialog.Show(QStringLiteral("addsupplier"), &bag));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(dialog.Show(QStringLiteral("Nothing"), &bag));
    EXPECT_EQ(dialog.VERSION(), QStringLiteral("3.0.1"));
}

// The name and notes go back trimmed into the caller's supplier, which is the bag's one entry;
// a name of blanks keeps OK off; a bag whose first entry is not "Supplier" ends unseen.
TEST_F(SupplierDialogsTest, AddSupplierFillsTheCallersSupplier)
{
    auto made = supplier();
    made->setName(QStringLiteral("Typed"));
    bag.Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(made.get()));
    // An extra entry behind the supplier. It has to be gone after OK, when the bag is down to one
    // entry.
    bag.Add(QStringLiteral("Other"), 1);
    const bool cancelled =
        show<pnlSuppliers::frmAddSupplier>("AddSupplier", 0, [](pnlSuppliers::frmAddSupplier* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Add Supplier"));
            EXPECT_EQ(w->nameBox()->text(), QStringLiteral("Typed"));
            // Blanks alone count as no name, so OK has to go off although the box is not empty.
            w->nameBox()->setText(QStringLiteral("   "));
            EXPECT_FALSE(w->okButton()->Enabled());
            EXPECT_EQ(w->nameBox()->maxLength(), 50);
            w->nameBox()->setText(QStringLiteral("  Corner Shop "));
            w->notesBox()->setPlainText(QStringLiteral(" open late \n"));
            TestSupport::savePicture(*w, QStringLiteral("supplier_add_dialog.png"));
            w->okButton()->Click();
        });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(made->Name(), QStringLiteral("Corner Shop"));
    EXPECT_EQ(made->Notes(), QStringLiteral("open late"));
    ASSERT_EQ(bag.Count(), 1);
    // The same pointer has to come back, which shows that the dialog filled the caller's object
    // and did not put another in its place.
    EXPECT_EQ(bag.Item(1).Value().value<QObject*>(), static_cast<QObject*>(made.get()));

    // The supplier is in the bag but in second place. The dialog looks at the first entry only, so
    // it answers cancelled and leaves both entries as they were.
    Parameters wrong;
    wrong.Add(QStringLiteral("Other"), 1);
    wrong.Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(made.get()));
    // Show is called directly here, without the fixture's helper and its callback, so the mode is
    // set by hand.
    dialog.setRecordMode(0);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddSupplier"), &wrong));
    EXPECT_EQ(wrong.Count(), 2);
}

// The aisles chosen come back top-down as name and id, whatever order they were chosen in;
// Select without a choice empties the bag and answers cancelled.
TEST_F(SupplierDialogsTest, SelectAisleHandsBackTheChosenAislesInListOrder)
{
    for (const char* name : {"Bakery", "Dairy", "Produce"})
        insert(QStringLiteral("INSERT INTO departments (name) VALUES (?)"),
               QStringLiteral("departments"), {QLatin1String(name)});
    // Stands for whatever the caller left in the bag. The count of 2 after OK shows that it was
    // replaced and not added to.
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Supplier"));
    QStringList shown;
    QList<int> chosen;
    const bool cancelled =
        show<pnlSuppliers::frmSelectAisle>("SelectAisle", 0, [&](pnlSuppliers::frmSelectAisle* w) {
            vbalGrid* grid = w->grid();
            ASSERT_GE(grid->Rows(), 3);
            // The expected names are taken from the grid and not from the list inserted above, so
            // the test holds whatever other aisles are listed.
            shown = GridRows::columnTexts(grid, 1);
            // Row 3 is chosen before row 1 on purpose. The bag must still give row 1 first and row
            // 3 second, which are entries 0 and 2 of the names read above, as rows count from 1
            // and the list from 0.
            grid->setCellSelected(3, 1, true);
            grid->setCellSelected(1, 1, true);
            chosen = {1, 3};
            TestSupport::savePicture(*w, QStringLiteral("supplier_select_aisle_dialog.png"));
            w->okButton()->Click();
        });
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), shown.value(0));
    EXPECT_EQ(bag.Item(2).Name(), shown.value(2));
    EXPECT_EQ(bag.Item(1).Value().toInt(),
              count(QStringLiteral("SELECT id FROM departments WHERE name = ?"), {shown.value(0)}));

    // The bag still holds the two aisles from the first round, so a count of 0 proves that the
    // dialog emptied it.
    EXPECT_TRUE(show<pnlSuppliers::frmSelectAisle>(
        "SelectAisle", 0, [](pnlSuppliers::frmSelectAisle* w) { w->okButton()->Click(); }));
    EXPECT_EQ(bag.Count(), 0);
}

// OK waits for a supplier, a code and a date; the fields go back trimmed into the coupon, which
// the dialog does not save. In edit mode the coupon's own supplier is the only one offered.
TEST_F(SupplierDialogsTest, AddCouponWritesTheFieldsIntoTheCoupon)
{
    const qint32 baker = addSupplier({"Baker", "", "", "", false, false});
    // Alder comes before Baker by name, so finding Baker chosen shows that the choice came from
    // the bag and not from the top of the list.
    addSupplier({"Alder", "", "", "", false, false});
    auto chosen = supplier(baker);
    auto made = coupon();
    bag.Add(QStringLiteral("Coupon"), QVariant::fromValue<QObject*>(made.get()));
    bag.Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(chosen.get()));
    const bool cancelled =
        show<pnlSuppliers::frmAddCoupon>("AddCoupon", 0, [&](pnlSuppliers::frmAddCoupon* w) {
            EXPECT_EQ(w->supplierBox()->currentText(), QStringLiteral("Baker"));
            EXPECT_GE(w->supplierBox()->count(), 3);
            EXPECT_FALSE(w->okButton()->Enabled());
            w->codeBox()->setText(QStringLiteral("  SAVE10 "));
            EXPECT_FALSE(w->okButton()->Enabled()) << "no date yet";
            // Every month has a 28th, so the day can be picked whichever month the calendar opens
            // on.
            pickDay(w->expiresBox(), 28);
            EXPECT_TRUE(w->okButton()->Enabled());
            w->linkBox()->setText(QStringLiteral("https://example.com/save10"));
            EXPECT_TRUE(w->linkBox()->font().underline());
            w->notesBox()->setPlainText(QStringLiteral(" ten off "));
            w->commentsBox()->setPlainText(QStringLiteral(" at the till "));
            TestSupport::savePicture(*w, QStringLiteral("supplier_add_coupon_dialog.png"));
            w->okButton()->Click();
        });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(made->Code(), QStringLiteral("SAVE10"));
    EXPECT_EQ(made->Notes(), QStringLiteral("ten off"));
    EXPECT_EQ(made->Comments(), QStringLiteral("at the till"));
    EXPECT_EQ(made->Link(), QStringLiteral("https://example.com/save10"));
    EXPECT_EQ(made->SupplierID(), baker);
    // After OK the fields are in the object only and the table is still empty. The caller saves,
    // as the next line does, and that gives the coupon the id it is fetched by below.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers_coupons")), 0);
    ASSERT_TRUE(made->Save());

    auto stored = coupon(made->ID());
    bag.ClearAndAdd(QStringLiteral("Coupon"), QVariant::fromValue<QObject*>(stored.get()));
    EXPECT_TRUE(show<pnlSuppliers::frmAddCoupon>("AddCoupon", 1, [](pnlSuppliers::frmAddCoupon* w) {
        EXPECT_EQ(w->supplierBox()->count(), 1);
        EXPECT_EQ(w->supplierBox()->currentText(), QStringLiteral("Baker"));
        EXPECT_EQ(w->codeBox()->text(), QStringLiteral("SAVE10"));
        EXPECT_TRUE(w->okButton()->Enabled());
        // Typed and then cancelled: the coupon object must keep SAVE10, so the dialog may write
        // its fields back on OK only.
        w->codeBox()->setText(QStringLiteral("CHANGED"));
        w->cancelButton()->Click();
    }));
    EXPECT_EQ(stored->Code(), QStringLiteral("SAVE10"));
}
