/*
 * Tests the coupon list panel against a database with two suppliers: how it marks expiring
 * coupons, which coupons each removal takes, and how one supplier's coupons are listed and added
 * to. Each test adds its coupons first and then opens the list through shownList, since the list
 * reads them on Refresh. Results are read from the list's model by column, and where storage
 * matters also by SQL.
 */
#include "CouponList.h"
#include "SupplierPanelFixture.h"
#include "frmAddCoupon.h"

#include <Coupon.h>
#include <DateBox.h>
#include <FlatButton.h>
#include <ResultsModel.h>
#include <Supplier.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>

namespace {

// Adds a baker and a mill before each test and keeps their ids, which the tests use to add coupons
// and to query the table. The helpers read the model by fixed columns, with the coupon's code in
// column 2.
class CouponListTest : public SupplierPanelTest
{
protected:
    void SetUp() override
    {
        SupplierPanelTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // checked here before the suppliers are added.
        if (HasFatalFailure())
            return;
        baker = addSupplier({"Baker", "", "", "", true, false});
        mill = addSupplier({"Mill", "", "", "", false, true});
    }

    // Refresh comes last, on a panel already shown. Without parameters the list holds the coupons
    // of both suppliers; a bag with "Supplier" narrows it to one.
    pnlSuppliers::CouponList* shownList(Parameters* parameters = nullptr)
    {
        m_host.show();
        auto* list = makePanel<pnlSuppliers::CouponList>("pnlSuppliers_CouponList");
        list->show();
        list->Refresh(parameters);
        return list;
    }
    // Gives -1 when no row has the code; a caller has to check that before using the row.
    static int rowOf(pnlSuppliers::CouponList* list, const QString& code)
    {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 2).data().toString() == code)
                return row;
        return -1;
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // content.
    static QStringList codes(pnlSuppliers::CouponList* list)
    {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, 2).data().toString();
        return shown;
    }
    // The time is set to midnight, so only the date differs between cases: -3 is the day three
    // days back.
    static QDateTime daysFromNow(int days)
    {
        return QDateTime(QDate::currentDate().addDays(days), QTime(0, 0));
    }

    qint32 baker = 0;
    qint32 mill = 0;
};

} // namespace

// A coupon expiring by tomorrow is red and flagged, with a remark under its date that counts
// the days; one expiring later is plain.
TEST_F(CouponListTest, ExpiringCouponsAreRedWithARemark)
{
    struct Case
    {
        const char* code;
        int days;
        const char* remark; // empty: not expiring
    };
    // The cases lie on both sides of the limit: 1 day ahead is still marked, 2 days ahead is not.
    // One day back has its own wording, while three days back shows the count.
    const Case cases[] = {{"TOMORROW", 1, "Expires tomorrow"},
                          {"TODAY", 0, "Expires today"},
                          {"YESTERDAY", -1, "Expired yesterday"},
                          {"THREEAGO", -3, "Expired 3 days ago"},
                          {"LATER", 2, ""}};
    for (const Case& c : cases)
        addCoupon(QLatin1String(c.code), baker, daysFromNow(c.days));
    pnlSuppliers::CouponList* list = shownList();
    for (const Case& c : cases) {
        // The row is looked up by code, because the list need not keep the order in which the
        // coupons were added.
        const int row = rowOf(list, QLatin1String(c.code));
        ASSERT_GE(row, 0) << c.code;
        const QString expires = list->model()->index(row, 5).data().toString();
        const QColor colour = list->model()->index(row, 2).data(Qt::ForegroundRole).value<QColor>();
        const bool flagShown = !list->model()->index(row, 0).data(Qt::DecorationRole).isNull();
        // True when the remark has at least one character; "LATER", with an empty one, takes the
        // other branch.
        if (*c.remark) {
            EXPECT_TRUE(expires.endsWith(QLatin1Char('\n') + QLatin1String(c.remark)))
                << c.code << ": " << expires.toStdString();
            EXPECT_EQ(colour, QColor(255, 0, 0)) << c.code;
            EXPECT_TRUE(flagShown) << c.code;
        } else {
            EXPECT_FALSE(expires.contains(QLatin1Char('\n'))) << c.code;
            // An invalid colour means the model names none, so the view uses its normal text
            // colour.
            EXPECT_FALSE(colour.isValid()) << c.code;
            EXPECT_FALSE(flagShown) << c.code;
        }
        EXPECT_EQ(list->model()->index(row, 4).data().toString(), QStringLiteral("Baker"));
    }
    TestSupport::savePicture(*list, QStringLiteral("supplier_coupon_list.png"));
}

// Removing the expired coupons keeps the one that expires today (its row says it is still
// valid); removing the flagged ones takes the expiring ones too; nothing to remove only tells.
TEST_F(CouponListTest, RemovalsTakeOnlyTheMatchingCoupons)
{
    // USED, FLAGGED and KEEP expire in 30 days, so the date gives no removal a reason to take
    // them. TODAY and GONE are told apart by their dates alone.
    addCoupon(QStringLiteral("TODAY"), baker, daysFromNow(0));
    addCoupon(QStringLiteral("GONE"), baker, daysFromNow(-2));
    addCoupon(QStringLiteral("USED"), mill, daysFromNow(30), false, true);
    addCoupon(QStringLiteral("FLAGGED"), mill, daysFromNow(30), true);
    addCoupon(QStringLiteral("KEEP"), mill, daysFromNow(30));
    pnlSuppliers::CouponList* list = shownList();
    ASSERT_EQ(list->model()->rowCount(), 5);
    list->DeleteExpiredCoupons();
    // Only GONE, two days past, has left; the remaining four are in order of their codes.
    EXPECT_EQ(codes(list), (QStringList{"FLAGGED", "KEEP", "TODAY", "USED"}));
    list->DeleteUsedCoupons();
    EXPECT_EQ(codes(list), (QStringList{"FLAGGED", "KEEP", "TODAY"}));
    // Forgets what was told so far, so that the one message counted below comes from the second
    // removal of used coupons.
    messages.clear();
    list->DeleteUsedCoupons();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).text, QStringLiteral("There are no used coupons."));
    list->DeleteFlaggedCoupons();
    // TODAY goes together with FLAGGED, although it was added without a flag, because it is about
    // to expire.
    EXPECT_EQ(codes(list), QStringList{"KEEP"});
    // Shows that the coupons were deleted from the table and not merely from the list.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers_coupons")), 1);
}

// A supplier named lists only its coupons and is offered to New; the coupon the dialog fills is
// saved and shown; Done goes back to the panel named "Previous".
TEST_F(CouponListTest, ASuppliersCouponsAreListedAddedAndLeft)
{
    addCoupon(QStringLiteral("BAKE5"), baker, daysFromNow(20));
    addCoupon(QStringLiteral("MILL5"), mill, daysFromNow(20));
    // The test owns the supplier, and the bag carries only its pointer. Being declared before the
    // bag, it is destroyed after it.
    std::unique_ptr<QObject> shown(application().GetItem(TW3Lib::twItemType::Supplier, mill));
    Parameters opened;
    opened.Add(QStringLiteral("Supplier"), QVariant::fromValue(shown.get()));
    opened.Add(QStringLiteral("Previous"), QStringLiteral("pnlSuppliers_SupplierList"));
    pnlSuppliers::CouponList* list = shownList(&opened);
    EXPECT_EQ(codes(list), QStringList{"MILL5"});

    // Stands in for the host that opens dialogs for a panel: it shows the requested one with the
    // panel's own bag and reports the outcome through cancel. Without a mode it uses 0, which
    // adds.
    QObject::connect(list, &Panels::PanelControl::Form, list,
                     [this](const QString& form, Parameters* bag, bool* cancel, QVariant* mode) {
                         dialog.setRecordMode(mode ? mode->toInt() : 0);
                         *cancel = dialog.Show(QStringLiteral("AddCoupon"), bag);
                         Q_UNUSED(form);
                     });
    // Has to be set up before New is clicked, because the dialog opens and is answered during that
    // click.
    whenShownActive<pnlSuppliers::frmAddCoupon>([](pnlSuppliers::frmAddCoupon* w) {
        EXPECT_EQ(w->supplierBox()->currentText(), QStringLiteral("Mill"));
        w->codeBox()->setText(QStringLiteral("MILL10"));
        w->expiresBox()->setValue(QDateTime(QDate::currentDate().addDays(40), QTime(0, 0)));
        // The trailing blank is deliberate: the query below finds the coupon only as 'MILL10', so
        // the blank must be gone by the time it is saved.
        w->codeBox()->setText(QStringLiteral("MILL10 "));
        w->okButton()->Click();
    });
    list->newButton()->Click();
    // The new coupon appears without another Refresh from the test, and BAKE5 stays out because
    // the list still shows only the mill's coupons.
    EXPECT_EQ(codes(list), (QStringList{"MILL10", "MILL5"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers_coupons WHERE name = 'MILL10' "
                                   "AND supp_id = ?"),
                    {mill}),
              1);

    // The spy has to listen before Done is clicked. The first argument of the signal it records is
    // the name of the panel to return to.
    QSignalSpy back(list, &Panels::PanelControl::Back);
    list->doneButton()->Click();
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.at(0).at(0).toString(), QStringLiteral("pnlSuppliers_SupplierList"));
}
