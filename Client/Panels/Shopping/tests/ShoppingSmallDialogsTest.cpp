/*
 * Drives the small shopping dialogs (new list name, list choice, options, coupons) as a user
 * would, and checks what each one hands back. A test using the fixture's bag fills it, then calls
 * show with a callback that works the window and ends it by OK, Esc, closing or a double click.
 * Once show has returned, the test compares the cancelled flag with what is left in the bag, in
 * the application's options or in storage. The bag carries the defaults in and the answer out, so
 * it has to be refilled before each window that reads it. The last test opens no dialog: it saves
 * a list in the editor panel and answers the panel's Form requests itself.
 */
#include "ShoppingDetails.h"
#include "ShoppingPanelFixture.h"
#include "basShopping.h"
#include "frmAddCoupon.h"
#include "frmOptionsShopping.h"
#include "frmSelectShoppingList.h"
#include "frmShoplistName.h"

#include <Component.h>
#include <DateBox.h>
#include <FlatButton.h>
#include <MonthView.h>
#include <Options.h>
#include <ShoppingListIngredient.h>
#include <Variant.h>
#include <vbalGrid.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using pnlShopping::frmAddCoupon;
using pnlShopping::frmOptionsShopping;
using pnlShopping::frmSelectShoppingList;
using pnlShopping::frmShoplistName;

namespace {

// Where a person clicks a cell of a grid: the middle of the cell.
QPoint smallDialogCellMiddle(vbalGrid* grid, int row, int column)
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A fatal assertion cannot be used in a function that returns a value, so a cell without a
    // boundary is reported here and the function still returns a point, made from whatever the
    // four numbers hold.
    EXPECT_TRUE(grid->CellBoundary(row, column, left, top, width, height));
    return QPoint(left + width / 2, top + height / 2);
}

// Reduces a date value to its day, so that comparisons do not depend on a time of day stored with
// it. A value that is no date gives an invalid QDate, which equals no real day.
QDate smallDialogDayOf(const QVariant& value)
{
    return value.toDateTime().date();
}

} // namespace

// The defaults come from the bag, today standing in for a missing one; OK needs a name that is
// not blank, answers it as typed with the date, and the close box cancels.
TEST_F(ShoppingPanelTest, NewListNameAnswersTheNameAsTypedAndTheDate)
{
    const QDate today = QDate::currentDate();
    const QDate planned(2031, 3, 14);
    struct Case
    {
        // Appended to each expectation of the loop, so a failure tells which case it came from.
        const char* what;
        QVariantList defaults; // name, date (an invalid QVariant leaves an entry out)
        QString shownName;
        QDate shownDay;
        // Runs inside the open window and has to finish it as well, by Enter, OK or the close box.
        // Checks that need the window belong here, because the loop looks only at the bag
        // afterwards.
        std::function<void(frmShoplistName*)> act;
        bool cancelled;
        // Compared only when the case is not cancelled; the cancelled case leaves it empty.
        QString name;
    };
    const std::vector<Case> cases = {
        {"no defaults",
         {QVariant(), QVariant()},
         QString(),
         today,
         [](frmShoplistName* w) {
             EXPECT_FALSE(w->okButton()->Enabled());
             QTest::keyClicks(w->nameBox(), QStringLiteral("  Market  "));
             EXPECT_TRUE(w->okButton()->Enabled());
             QTest::keyClick(w->nameBox(), Qt::Key_Return);
         },
         false,
         QStringLiteral("  Market  ")},
        {"a name without a date",
         {QStringLiteral("Roast dinner"), QVariant()},
         QStringLiteral("Roast dinner"),
         today,
         [](frmShoplistName* w) { w->okButton()->Click(); },
         false,
         QStringLiteral("Roast dinner")},
        {"both defaults",
         {QStringLiteral("Brunch"), QDateTime(planned, QTime(0, 0))},
         QStringLiteral("Brunch"),
         planned,
         [](frmShoplistName* w) { w->okButton()->Click(); },
         false,
         QStringLiteral("Brunch")},
        {"blanks only, then Enter and the close box",
         {QStringLiteral("   "), QDateTime(planned, QTime(0, 0))},
         QStringLiteral("   "),
         planned,
         [](frmShoplistName* w) {
             // Three spaces fill the box but do not count as a name. Enter is tried as well as the
             // button's state, because it is a second way to confirm and must be refused too.
             EXPECT_FALSE(w->okButton()->Enabled());
             QTest::keyClick(w->nameBox(), Qt::Key_Return);
             EXPECT_TRUE(w->isVisible()) << "Enter does nothing without a name";
             w->close();
         },
         true,
         QString()},
    };
    for (const Case& c : cases) {
        // The case before left its Name and Date answers in the bag. Clearing it makes an entry
        // that this case leaves out really missing.
        bag.Clear();
        if (c.defaults.at(0).isValid())
            bag.Add(QStringLiteral("DefaultName"), c.defaults.at(0));
        if (c.defaults.at(1).isValid())
            bag.Add(QStringLiteral("DefaultDate"), c.defaults.at(1));
        const bool cancelled =
            show<frmShoplistName>("CreateShoppingList", [&c](frmShoplistName* w) {
                EXPECT_EQ(w->nameBox()->text(), c.shownName) << c.what;
                EXPECT_EQ(smallDialogDayOf(w->dateBox()->Value()), c.shownDay) << c.what;
                EXPECT_TRUE(w->dateBox()->Locked()) << c.what;
                // Compared as std::string because what is a bare character pointer, and == on two
                // of those would compare addresses instead of text.
                if (std::string(c.what) == "both defaults")
                    TestSupport::savePicture(*w, QStringLiteral("shopping_new_list_name.png"));
                c.act(w);
            });
        EXPECT_EQ(cancelled, c.cancelled) << c.what;
        if (c.cancelled)
            continue;
        // The answer replaces the defaults instead of joining them: "both defaults" goes in with
        // two entries and would come out with four if Name and Date were merely added. The check
        // is fatal because the next lines read entries by position, so a failure also skips the
        // remaining cases.
        ASSERT_EQ(bag.Count(), 2) << c.what;
        EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Name")) << c.what;
        EXPECT_EQ(bag.Item(1).Value().toString(), c.name) << c.what;
        EXPECT_EQ(smallDialogDayOf(bag.Item(QStringLiteral("Date")).Value()), c.shownDay) << c.what;
    }
}

// A name longer than fifty characters cannot be typed, and a date chosen in the calendar
// counts; a text that is no date is told and the box keeps its date.
TEST_F(ShoppingPanelTest, NewListNameLimitsTheNameAndTellsABadDate)
{
    bag.Clear();
    show<frmShoplistName>("CreateShoppingList", [this](frmShoplistName* w) {
        // Sixty keys are sent and the first fifty stay; the last ten are dropped.
        QTest::keyClicks(w->nameBox(), QString(60, QLatin1Char('n')));
        EXPECT_EQ(w->nameBox()->text().size(), 50);
        const QDate before = smallDialogDayOf(w->dateBox()->Value());
        // The box is locked, as the test above checks, so the signal is raised directly instead of
        // typing a bad date. The message has to quote the refused text, and the handler must leave
        // the box's value alone.
        emit w->dateBox()->InvalidInput(QStringLiteral("31/31"));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral("\"31/31\"")))
            << messages.messages().first().text.toStdString();
        EXPECT_EQ(smallDialogDayOf(w->dateBox()->Value()), before);
        w->cancelButton()->Click();
    });
}

// The stored lists by name; OK waits for a row and answers the list of the current row, a
// double click on no row ends cancelled with the bag emptied, Cancel keeps the bag.
TEST_F(ShoppingPanelTest, ListSelectionAnswersTheChosenListsId)
{
    // Stored in the reverse of alphabetical order, so finding Bakery in row 1 and Market in row 2
    // shows that the grid sorts by name and does not just keep the order of storing.
    const auto market = storedList(QStringLiteral("Market"), {QStringLiteral("Leeks")});
    const auto bakery = storedList(QStringLiteral("Bakery"), {QStringLiteral("Rye")});
    bag.ClearAndAdd(QStringLiteral("For"), QStringLiteral("kept"));
    EXPECT_FALSE(show<frmSelectShoppingList>("SelectShoppingList", [](frmSelectShoppingList* w) {
        vbalGrid* grid = w->grid();
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->CellText(1, 1).toString(), QStringLiteral("Bakery"));
        EXPECT_EQ(grid->CellText(2, 1).toString(), QStringLiteral("Market"));
        EXPECT_FALSE(w->okButton()->Enabled());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, smallDialogCellMiddle(grid, 2, 1));
        EXPECT_TRUE(w->okButton()->Enabled());
        TestSupport::savePicture(*w, QStringLiteral("shopping_select_list.png"));
        w->okButton()->Click();
    }));
    // One entry is left, the ID, so "For" was replaced by the answer. Row 2 was clicked, which is
    // Market although that list was stored first.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(Vb::CLng(bag.Item(QStringLiteral("ShoppingListID")).Value()), market->ID());

    // Row 0 stands for no row, as grid rows count from 1. The signal is raised directly, and the
    // count of 0 afterwards sets this ending apart from Esc below, where "For" survives and the
    // count stays 1.
    bag.ClearAndAdd(QStringLiteral("For"), QStringLiteral("kept"));
    EXPECT_TRUE(show<frmSelectShoppingList>(
        "SelectShoppingList", [](frmSelectShoppingList* w) { emit w->grid()->DblClick(0, 0); }));
    EXPECT_EQ(bag.Count(), 0);

    bag.ClearAndAdd(QStringLiteral("For"), QStringLiteral("kept"));
    EXPECT_TRUE(show<frmSelectShoppingList>("SelectShoppingList", [](frmSelectShoppingList* w) {
        QTest::keyClick(w, Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_NE(bakery->ID(), 0);
}

// First use shows the defaults; OK writes all five, and the Dialog answers "not cancelled"
// whether the window was confirmed or cancelled, while the window knows which.
TEST_F(ShoppingPanelTest, ShoppingOptionsWriteTheFiveSettingsOnOkOnly)
{
    TW3Lib::Options* options = application().Options();
    // Has to be filled from inside the callback, while the window can still be asked. The result
    // of show cannot replace it, being false for Esc and for OK alike.
    bool canceled = false;
    EXPECT_FALSE(show<frmOptionsShopping>("OptionsShopping", [&canceled](frmOptionsShopping* w) {
        EXPECT_FALSE(w->excludeBox()->isChecked());
        EXPECT_FALSE(w->separateBox()->isChecked());
        EXPECT_FALSE(w->favoriteBox()->isChecked());
        EXPECT_TRUE(w->forceBox()->isChecked());
        EXPECT_EQ(w->printingBox()->currentIndex(), 0);
        EXPECT_EQ(w->printingBox()->count(), 4);
        w->excludeBox()->click();
        w->printingBox()->setCurrentIndex(3);
        QTest::keyClick(w, Qt::Key_Escape);
        canceled = w->Canceled();
    }));
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(options->ExcludeOnHand());
    EXPECT_EQ(options->ShoppingListPrinting(), 0);

    // Each click flips a box from its stored state, so this part relies on Esc above having stored
    // nothing. Had the first click on the exclude box been kept, the click here would switch it
    // off and ExcludeOnHand would end false. The force box starts ticked, so its one click turns
    // that setting off.
    EXPECT_FALSE(show<frmOptionsShopping>("OptionsShopping", [&canceled](frmOptionsShopping* w) {
        w->excludeBox()->click();
        w->favoriteBox()->click();
        w->forceBox()->click();
        w->printingBox()->setCurrentIndex(2);
        TestSupport::savePicture(*w, QStringLiteral("shopping_options.png"));
        w->okButton()->Click();
        canceled = w->Canceled();
    }));
    EXPECT_FALSE(canceled);
    EXPECT_TRUE(options->ExcludeOnHand());
    EXPECT_FALSE(options->SeparatePerishable());
    EXPECT_TRUE(options->IsAutoFavorite(static_cast<int>(TW3Lib::twItemType::ShoppingList)));
    EXPECT_EQ(options->ShoppingListPrinting(), 2);
    EXPECT_FALSE(options->ForceIngredients());

    // A stored layout the list does not offer shows the first one instead of no window.
    options->setShoppingListPrinting(7);
    // Set only by the callback. If the window did not open, the expectations inside would never
    // run and could not fail, so the flag is what notices it.
    bool shown = false;
    show<frmOptionsShopping>("OptionsShopping", [&shown](frmOptionsShopping* w) {
        shown = true;
        EXPECT_EQ(w->printingBox()->currentIndex(), 0);
        w->close();
    });
    EXPECT_TRUE(shown);
}

// Only lines without a coupon are offered; the codes come trimmed and sorted after an empty
// entry, the list drops down over a Coupon cell only, and OK writes and saves the codes.
TEST_F(ShoppingPanelTest, CouponsGoToTheLinesWithoutOne)
{
    auto list =
        storedList(QStringLiteral("Coupon run"),
                   {QStringLiteral("Butter"), QStringLiteral("Cream"), QStringLiteral("Eggs")});
    list->Ingredients()->item(2)->setCoupon(QStringLiteral("KEPT"));
    bag.Clear();
    // The blanks around the codes and the mixed case are deliberate. The expected order 100,
    // alpha, ZED5 ignores case; sorting by character code would put ZED5 before alpha.
    bag.Add(QStringLiteral("Coupons"), QStringLiteral(" ZED5 , 100,alpha "));
    bag.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list.get()));
    EXPECT_FALSE(show<frmAddCoupon>("AddCoupon", [](frmAddCoupon* w) {
        vbalGrid* grid = w->grid();
        QComboBox* codes = w->couponBox();
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->CellText(1, 1).toString(), QStringLiteral("Butter"));
        EXPECT_EQ(grid->CellText(2, 1).toString(), QStringLiteral("Eggs"));
        QStringList offered;
        for (int entry = 0; entry < codes->count(); ++entry)
            offered << codes->itemText(entry);
        EXPECT_EQ(offered, QStringList({QString(), QStringLiteral("100"), QStringLiteral("alpha"),
                                        QStringLiteral("ZED5")}));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, smallDialogCellMiddle(grid, 1, 1));
        EXPECT_FALSE(codes->isVisible()) << "the Item cell is not edited";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, smallDialogCellMiddle(grid, 1, 2));
        // The popup may need a few turns of the event loop to appear, so the test waits for it.
        // The index of -1 then means that nothing is chosen for a line without a coupon, which is
        // not the same as entry 0, the blank one.
        ASSERT_TRUE(QTest::qWaitFor([codes] { return codes->view()->isVisible(); }));
        EXPECT_EQ(codes->currentIndex(), -1);
        // The combo box has to lie over the clicked cell. The middle of the cell is mapped from
        // the grid to the window before the two heights are compared, and two pixels of difference
        // are allowed.
        EXPECT_LE(qAbs(codes->geometry().center().y() -
                       grid->mapTo(w, smallDialogCellMiddle(grid, 1, 2)).y()),
                  2);
        TestSupport::savePicture(*w, QStringLiteral("shopping_coupons.png"));
        codes->hidePopup();
        // Stands for picking the second entry of the list. Entry 0 is the blank one, so index 1 is
        // "100".
        emit codes->activated(1);
        EXPECT_EQ(grid->CellText(1, 2).toString(), QStringLiteral("100"));
        // A code of digits is found again by its text.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, smallDialogCellMiddle(grid, 2, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, smallDialogCellMiddle(grid, 1, 2));
        ASSERT_TRUE(QTest::qWaitFor([codes] { return codes->view()->isVisible(); }));
        EXPECT_EQ(codes->currentText(), QStringLiteral("100"));
        codes->hidePopup();
        w->okButton()->Click();
    }));
    // Read anew by ID, so the codes come from storage and not from the object the dialog worked
    // on. Eggs stays empty: its cell was clicked but no code was picked for it.
    auto stored = shoppingList(list->ID());
    QStringList coupons;
    for (int line = 1; line <= stored->Ingredients()->Count(); ++line)
        coupons << stored->Ingredients()->item(line)->Coupon();
    EXPECT_EQ(coupons, QStringList({QStringLiteral("100"), QStringLiteral("KEPT"), QString()}));
}

// A list that cannot be saved is told, and the dialog ends cancelled; a list whose lines all
// have coupons shows no rows, and OK then saves nothing.
TEST_F(ShoppingPanelTest, CouponsThatCannotBeSavedEndCancelled)
{
    auto list = storedList(QStringLiteral("Nameless"), {QStringLiteral("Flour")});
    // The missing name is what makes the save fail. Only the object is changed, so storage still
    // holds "Nameless", which the last check of this test relies on.
    list->setName(QString());
    bag.Clear();
    bag.Add(QStringLiteral("Coupons"), QStringLiteral("FLOUR1"));
    bag.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list.get()));
    EXPECT_TRUE(show<frmAddCoupon>("AddCoupon", [](frmAddCoupon* w) {
        w->grid()->setCellText(1, 2, QStringLiteral("FLOUR1"));
        w->okButton()->Click();
    }));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, basShopping::Services().text(8133));

    // The only line now has a coupon, so no row is left to offer. The new name is a marker: had OK
    // saved the list, storage would hold "Named again".
    list->Ingredients()->item(1)->setCoupon(QStringLiteral("FLOUR1"));
    list->setName(QStringLiteral("Named again"));
    messages.clear();
    bag.Clear();
    bag.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(list.get()));
    EXPECT_FALSE(show<frmAddCoupon>("AddCoupon", [](frmAddCoupon* w) {
        EXPECT_EQ(w->grid()->Rows(), 0);
        // The bag has no Coupons entry this time, and the one item counted is the blank entry.
        EXPECT_EQ(w->couponBox()->count(), 1);
        w->okButton()->Click();
    }));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(shoppingList(list->ID())->Name(), QStringLiteral("Nameless")) << "nothing was saved";
}

// The date is changed through the box's calendar only; the day chosen there is answered.
TEST_F(ShoppingPanelTest, NewListNameAnswersTheDayChosenInTheCalendar)
{
    const QDate today = QDate::currentDate();
    // Picks a day other than today, since today is the default and would prove nothing: on the
    // 14th it takes the 1st, on the 1st it takes the 2nd. Both days exist in every month, so the
    // calendar never has to be paged.
    const QDate chosen(today.year(), today.month(), today.day() == 1 ? 2 : 1);
    bag.Clear();
    EXPECT_FALSE(show<frmShoplistName>("CreateShoppingList", [](frmShoplistName* w) {
        QTest::keyClicks(w->nameBox(), QStringLiteral("Market"));
        kvcmctl1::DateBox* box = w->dateBox();
        kvcmctl1::FlatButton* arrow = box->dropDownButton();
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        MonthView* month = box->calendar();
        ASSERT_TRUE(QTest::qWaitFor([month] { return month->isVisible(); }));
        const QDate today = QDate::currentDate();
        QTest::mouseClick(month, Qt::LeftButton, {},
                          month->dayRect(today.day() == 1 ? 2 : 1).center());
        // Clicking a day also closes the calendar. OK is pressed only after that, so the chosen
        // day has reached the box.
        ASSERT_TRUE(QTest::qWaitFor([month] { return !month->isVisible(); }));
        EXPECT_TRUE(w->okButton()->Enabled());
        w->okButton()->Click();
    }));
    EXPECT_EQ(smallDialogDayOf(bag.Item(QStringLiteral("Date")).Value()), chosen);
}

// A saved list asks the shopping advisor only while the advisors are installed and it is on;
// its answer, with the list added, goes to the coupon dialog.
TEST_F(ShoppingPanelTest, ASavedListOffersTheAdvisorsCoupons)
{
    auto stored = storedList(QStringLiteral("Dairy"), {QStringLiteral("Milk")});
    auto* editor = makePanel<pnlShopping::ShoppingDetails>("pnlShopping_ShoppingDetails");
    editor->show();
    Parameters opened;
    opened.Add(QStringLiteral("ShoppingList"), QVariant::fromValue<QObject*>(stored.get()));
    editor->Refresh(&opened);
    QStringList raised;
    QObject* couponList = nullptr;
    // Answers the panel's requests in place of real windows. The advisor request gets a coupon
    // code, and any other request has its list noted. Both must carry an Advisor entry, and
    // clearing cancel lets the panel go on from the advisor to the coupon dialog.
    QObject::connect(editor, &Panels::PanelControl::Form, editor,
                     [&](const QString& name, Parameters* asked, bool* cancel, QVariant*) {
                         raised << name;
                         if (name == QLatin1String("FormAdvisor"))
                             asked->Add(QStringLiteral("Coupons"), QStringLiteral("MILK5"));
                         else
                             couponList =
                                 asked->valueOr(QStringLiteral("ShoppingList")).value<QObject*>();
                         EXPECT_TRUE(asked->contains(QStringLiteral("Advisor")))
                             << name.toStdString();
                         *cancel = false;
                     });
    // Gives the list a different name before each save, so that there is a change to store each
    // time.
    const auto saveRenamed = [editor](const char* name) {
        editor->form().txtName->setText(QLatin1String(name));
        return editor->SaveList(true);
    };
    // The three saves take the two conditions in turn: switched on but not installed, installed
    // but switched off, then both. Only the last may raise requests, which is why raised can be
    // compared as a whole at the end.
    application().Options()->setHasAdvisor(0, true);
    EXPECT_EQ(saveRenamed("Dairy run"), 0);
    EXPECT_TRUE(raised.isEmpty()) << "the advisors are not installed";

    Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"),
                                       []() -> QObject* { return new QObject(); });
    application().Options()->setHasAdvisor(0, false);
    EXPECT_EQ(saveRenamed("Dairy again"), 0);
    EXPECT_TRUE(raised.isEmpty()) << "the shopping advisor is off";

    application().Options()->setHasAdvisor(0, true);
    EXPECT_EQ(saveRenamed("Dairy once more"), 0);
    // The empty factory takes the registration back before the final checks. It was made through a
    // static call and not on an object of this test, so it could otherwise reach tests that run
    // later in the same process.
    Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"), {});
    EXPECT_EQ(raised,
              QStringList({QStringLiteral("FormAdvisor"), QStringLiteral("FormAddCoupon")}));
    // The coupon dialog gets the very object the editor is showing, not a copy, so codes entered
    // there land in the list being edited.
    EXPECT_EQ(couponList, editor->shoppingList());
}
