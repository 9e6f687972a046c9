#include "ShoppingReconcile.h"
#include "ReconcileForm.h"
#include "ShoppingMarketFixture.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Options.h>
#include <Quantities.h>
#include <Registry.h>
#include <ShoppingListIngredient.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>

using pnlShopping::ShoppingReconcile;
using ReconcileMark = ShoppingReconcileLines::Mark;

// The market list on the reconcile panel.
class ShoppingReconcileTest : public ShoppingMarketTest
{
protected:
    void SetUp() override
    {
        ShoppingMarketTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = makePanel<ShoppingReconcile>("pnlShopping_ShoppingReconcile");
    }

    // Shows the list as stored now, as the list of shopping lists hands it over.
    void showStored()
    {
        bagStoredList();
        panel->Refresh(&bag);
    }
    int rowOf(const QString& name) const { return rowOfIngredient(panel->grid(), name); }
    int markOf(const QString& name) const { return panel->lines().markOf(rowOf(name)); }
    double stock(const QString& name)
    {
        return scalar(
                   database(),
                   QStringLiteral("SELECT COALESCE(SUM(qty_dec), 0) FROM cabinet WHERE ing_id = ?"),
                   {ids[name]})
            .toDouble();
    }
    void clickTick(const QString& name) { clickCell(panel->grid(), rowOf(name), "Checkbox"); }
    CommandBarButton* menuButton(const char* key) const
    {
        return m_host.menu->Buttons()->Item(QLatin1String(key));
    }

    ShoppingReconcile* panel = nullptr;
};

// Valid lines come ticked, a cost nobody entered included; the others cannot be booked; the
// tick cell toggles only those that can, and the reconcile button follows whether any row is
// ticked.
TEST_F(ShoppingReconcileTest, LinesComeTickedWhenBookableAndTheTickCellToggles)
{
    panel->show();
    showStored();
    ASSERT_EQ(panel->grid()->Rows(), 4);
    EXPECT_EQ(panel->titleLink()->Text(), QStringLiteral("Reconcile Saturday market"));
    EXPECT_EQ(markOf(QStringLiteral("Oat flakes")), ReconcileMark::Ticked);
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Ticked);
    EXPECT_EQ(markOf(QStringLiteral("Salt")), ReconcileMark::Ticked) << "bought at no cost";
    EXPECT_EQ(markOf(QStringLiteral("Beans")), ReconcileMark::Unbookable);
    EXPECT_TRUE(panel->grid()
                    ->CellFont(rowOf(QStringLiteral("Rice")), QStringLiteral("Ingredient"))
                    .strikeOut());
    EXPECT_FALSE(panel->grid()
                     ->CellFont(rowOf(QStringLiteral("Beans")), QStringLiteral("Ingredient"))
                     .strikeOut());

    clickTick(QStringLiteral("Rice"));
    clickTick(QStringLiteral("Beans"));
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Unticked);
    EXPECT_EQ(markOf(QStringLiteral("Beans")), ReconcileMark::Unbookable);
    EXPECT_EQ(panel->grid()->SelectedRow(), rowOf(QStringLiteral("Beans")));
    EXPECT_TRUE(panel->reconcileButton()->Enabled());
    clickTick(QStringLiteral("Oat flakes"));
    clickTick(QStringLiteral("Salt"));
    EXPECT_FALSE(panel->reconcileButton()->Enabled());
    clickTick(QStringLiteral("Rice"));
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Ticked);
}

// Booking the ticked lines books the fraction as 1.5 and leaves the unticked line; the list
// shown again, even read afresh from storage, shows the booked lines booked, and booking the
// ticked lines once more books nothing twice.
TEST_F(ShoppingReconcileTest, BookedLinesStayBookedAfterARefreshAndAreNeverBookedTwice)
{
    panel->show();
    showStored();
    clickTick(QStringLiteral("Rice"));
    panel->ReconcileTicked();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Oat flakes")), 1.5);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 0);
    EXPECT_EQ(markOf(QStringLiteral("Oat flakes")), ReconcileMark::Booked);

    for (int again = 0; again < 2; ++again) {
        if (again == 0)
            panel->Refresh(&bag); // the same list object
        else
            showStored(); // read afresh
        EXPECT_EQ(markOf(QStringLiteral("Oat flakes")), ReconcileMark::Booked) << again;
        EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Ticked) << again;
        panel->grid()->setSelectedRow(rowOf(QStringLiteral("Oat flakes")));
        EXPECT_EQ(panel->ReconcileLine(rowOf(QStringLiteral("Oat flakes")), true), 0);
        EXPECT_DOUBLE_EQ(stock(QStringLiteral("Oat flakes")), 1.5) << again;
    }
    panel->ReconcileTicked();
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Oat flakes")), 1.5);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 2);
}

// Booked rows hide while "reconciled" is unchecked; a hidden ticked row still counts for the
// reconcile button and is booked, and the total counts the shown rows only.
TEST_F(ShoppingReconcileTest, ViewsHideBookedRowsAndTheTotalCountsShownRows)
{
    panel->show();
    showStored();
    EXPECT_TRUE(panel->totalLabel()->text().endsWith(QLocale().toCurrencyString(10.0)))
        << panel->totalLabel()->text().toStdString();
    CommandBarButton* booked = menuButton("popShoppingReconcileView_Reconciled");
    ASSERT_NE(booked, nullptr);
    EXPECT_TRUE(booked->Checked());
    EXPECT_EQ(panel->ReconcileLine(rowOf(QStringLiteral("Oat flakes")), true), 0);
    EXPECT_TRUE(panel->grid()->RowVisible(rowOf(QStringLiteral("Oat flakes"))));
    booked->setChecked(false);
    panel->ButtonClick(booked);
    EXPECT_FALSE(panel->grid()->RowVisible(rowOf(QStringLiteral("Oat flakes"))));
    booked->setChecked(true);
    panel->ButtonClick(booked);
    EXPECT_TRUE(panel->grid()->RowVisible(rowOf(QStringLiteral("Oat flakes"))));

    panel->ButtonClick(menuButton("popShoppingReconcileView_Invalid"));
    EXPECT_FALSE(panel->grid()->RowVisible(rowOf(QStringLiteral("Rice"))));
    EXPECT_TRUE(panel->grid()->RowVisible(rowOf(QStringLiteral("Beans"))));
    EXPECT_TRUE(panel->reconcileButton()->Enabled());
    panel->ReconcileTicked();
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 2);
    panel->ButtonClick(menuButton("popShoppingReconcileView_All"));
}

// Without a list the panel shows none: an empty grid, the plain title, a zero total and no
// delete; the entry form shows under the grid while its box is ticked.
TEST_F(ShoppingReconcileTest, WithoutAListNothingShowsAndTheFormFollowsItsBox)
{
    panel->show();
    showStored();
    panel->formCheck()->click();
    EXPECT_FALSE(panel->entry()->isHidden());
    EXPECT_LT(panel->grid()->geometry().bottom(), panel->entry()->y());
    EXPECT_EQ(panel->entry()->width(), panel->grid()->width() + 2);
    Parameters other;
    other.Add(QStringLiteral("Recipe"), 1);
    panel->Refresh(&other);
    EXPECT_EQ(panel->grid()->Rows(), 0);
    EXPECT_FALSE(panel->formCheck()->isChecked());
    EXPECT_TRUE(panel->entry()->isHidden());
    EXPECT_EQ(panel->titleLink()->Text(), QStringLiteral("New Shopping List"));
    EXPECT_TRUE(panel->totalLabel()->text().endsWith(QLocale().toCurrencyString(0.0)));
    vbalExplorerBarCtl* pane = panel->findChild<vbalExplorerBarCtl*>(QStringLiteral("expTasks"));
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->Bars()
                     ->Item(QStringLiteral("barCommon"))
                     ->Items()
                     ->Item(QStringLiteral("itmDelete"))
                     ->Enabled());
}

// The selected line is booked from the reconcile button's menu; a line that cannot be booked
// is not offered there.
TEST_F(ShoppingReconcileTest, TheSelectedLineIsBookedFromTheMenu)
{
    panel->show();
    showStored();
    CommandBarButton* selected = menuButton("popShoppingReconcileType_Ingredient");
    ASSERT_NE(selected, nullptr);
    QTest::mouseClick(panel->grid()->viewport(), Qt::LeftButton, {},
                      QPoint(55, 0) +
                          cellPoint(panel->grid(), rowOf(QStringLiteral("Beans")), "Ingredient"));
    EXPECT_FALSE(selected->isEnabled());
    QTest::mouseClick(panel->grid()->viewport(), Qt::LeftButton, {},
                      QPoint(55, 0) +
                          cellPoint(panel->grid(), rowOf(QStringLiteral("Rice")), "Ingredient"));
    ASSERT_TRUE(selected->isEnabled());
    panel->ButtonClick(selected);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 2);
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Booked);
    EXPECT_FALSE(selected->isEnabled());
}

// A double click on a line asks the advanced dialog with the line and its purchase date: a
// cancel leaves the row, an answer without a booking refills it with the chosen date, and one
// that booked marks it booked. A double click on the tick cell asks nothing.
TEST_F(ShoppingReconcileTest, TheAdvancedDialogsAnswerRefillsOrBooksTheRow)
{
    panel->show();
    showStored();
    QStringList asked;
    int answer = 0; // 0 cancel, 1 not booked, 2 booked
    const QDateTime chosen(QDate(2026, 3, 14), QTime(9, 0));
    QObject::connect(panel, &Panels::PanelControl::Form, panel,
                     [&](const QString& name, Parameters* given, bool* cancel, QVariant*) {
                         asked << name + QLatin1Char(':') +
                                      given->valueOr(QStringLiteral("Ingredient"))
                                          .value<QObject*>()
                                          ->property("Key")
                                          .toString();
                         *cancel = answer == 0;
                         given->Clear();
                         given->Add(QStringLiteral("Reconciled"), answer == 2);
                         given->Add(QStringLiteral("CustomMeasures"), true);
                         given->Add(QStringLiteral("PurchaseDate"), chosen);
                     });
    const auto doubleClickCell = [this](const char* column) {
        const QPoint at = cellPoint(panel->grid(), rowOf(QStringLiteral("Rice")), column);
        QTest::mouseClick(panel->grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel->grid()->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClickCell("Checkbox");
    EXPECT_TRUE(asked.isEmpty());
    doubleClickCell("Ingredient"); // the tick cell's clicks ticked it off and on again
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith(QStringLiteral("FormAdvancedReconcile:")));
    EXPECT_NE(panel->lines().purchasedOf(rowOf(QStringLiteral("Rice"))).date(), chosen.date());
    EXPECT_EQ(panel->grid()->SelectedRow(), rowOf(QStringLiteral("Rice")));

    answer = 1;
    doubleClickCell("Ingredient");
    EXPECT_EQ(panel->lines().purchasedOf(rowOf(QStringLiteral("Rice"))).date(), chosen.date());
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Ticked);
    answer = 2;
    doubleClickCell("Ingredient");
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Booked);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 0) << "the dialog books, not the panel";

    // A booked line is offered for booking again only when the user says so.
    messages.clear();
    messages.setAnswer(Platform::MessageAnswer::No);
    doubleClickCell("Ingredient");
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(asked.size(), 3);
    messages.setAnswer(Platform::MessageAnswer::Yes);
    doubleClickCell("Ingredient");
    EXPECT_EQ(asked.size(), 4);
}

// Esc leaves the panel until the entry form edits a line; from then on Esc cancels the form's
// edit, and Enter in the form confirms its values without booking them.
TEST_F(ShoppingReconcileTest, EscAndEnterFollowTheEntryForm)
{
    m_host.show();
    panel->show();
    QTRY_VERIFY(panel->entry()->ShowOKCancel());
    showStored();
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    QTest::keyClick(panel->grid(), Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);

    panel->formCheck()->click();
    const QPoint at = cellPoint(panel->grid(), rowOf(QStringLiteral("Rice")), "Ingredient");
    QTest::mouseClick(panel->grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(panel->grid()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(panel->entry()->okButton()->isHidden());
    QSignalSpy confirmed(panel->entry(), &pnlShopping::ReconcileForm::OKClicked);
    QSignalSpy booked(panel->entry(), &pnlShopping::ReconcileForm::Reconciled);
    panel->entry()->okButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(booked.count(), 0);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 0);
    EXPECT_EQ(confirmed.count(), panel->entry()->IsOKEnabled() ? 1 : 0);
    QTest::keyClick(panel->grid(), Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1) << "Esc cancels the form's edit instead";
}

// A booking that cannot be stored is told and stops the run there: that line stays ticked, the
// later ones are not booked, and the run does not report success.
TEST_F(ShoppingReconcileTest, AFailedBookingStopsTheRunAtThatLine)
{
    execute(QStringLiteral("CREATE TRIGGER refuse_oats BEFORE INSERT ON cabinet WHEN "
                           "NEW.ing_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(ids[QStringLiteral("Oat flakes")]));
    panel->show();
    showStored();
    ASSERT_LT(rowOf(QStringLiteral("Oat flakes")), rowOf(QStringLiteral("Rice")));
    QStringList status;
    QObject::connect(panel, &Panels::PanelControl::Stat, panel,
                     [&status](const QString& text, qint16) { status << text; });
    panel->ReconcileTicked();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The item could not be booked into the pantry."));
    EXPECT_EQ(markOf(QStringLiteral("Oat flakes")), ReconcileMark::Ticked);
    EXPECT_EQ(markOf(QStringLiteral("Rice")), ReconcileMark::Ticked);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("Rice")), 0);
    EXPECT_EQ(status, QStringList{QStringLiteral("Reconciling the ticked items...")});
}

// The stored view comes back with every list shown: the form, the row view and the column
// set; blank values give the defaults, the measure system is read rounded, and the view
// chosen last is kept when the panel goes.
TEST_F(ShoppingReconcileTest, TheStoredViewComesBackAndTheLastOneIsKept)
{
    const QString key = panel->settingsKey();
    const auto store = [&key](const char* name, const QString& value) {
        Platform::Registry::write(Platform::Registry::CurrentUser, key, QLatin1String(name), value);
    };
    store("ShowForm", QStringLiteral("1"));
    store("Filter", QStringLiteral("Invalid"));
    store("Show", QStringLiteral("Costs"));
    store("SortBy", QString());
    store("SortOrder", QString());
    const QString options = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Options");
    Platform::Registry::write(Platform::Registry::CurrentUser, options,
                              QStringLiteral("Measurements"), QStringLiteral("2.5"));
    application().Options()->setMeasureSystem(2);
    panel->show();
    showStored();
    EXPECT_TRUE(panel->formCheck()->isChecked());
    EXPECT_FALSE(panel->entry()->isHidden());
    EXPECT_FALSE(panel->grid()->RowVisible(rowOf(QStringLiteral("Rice"))));
    EXPECT_TRUE(panel->grid()->RowVisible(rowOf(QStringLiteral("Beans"))));
    EXPECT_FALSE(panel->grid()->ColumnVisible(QStringLiteral("Coupon")));
    EXPECT_TRUE(panel->grid()->ColumnVisible(QStringLiteral("Cost")));
    EXPECT_EQ(panel->lines().sortBy(), QStringLiteral("Ingredient"));
    EXPECT_EQ(panel->lines().sortOrder(), QStringLiteral("Asc"));

    panel->ButtonClick(menuButton("popShoppingReconcileView_All"));
    panel->ButtonClick(menuButton("popShoppingReconcileSort_Desc"));
    panel->Dispose();
    QString filter, order;
    Platform::Registry::read(Platform::Registry::CurrentUser, key, QStringLiteral("Filter"),
                             filter);
    Platform::Registry::read(Platform::Registry::CurrentUser, key, QStringLiteral("SortOrder"),
                             order);
    EXPECT_EQ(filter, QStringLiteral("All"));
    EXPECT_EQ(order, QStringLiteral("Desc"));
    QString measures;
    Platform::Registry::read(Platform::Registry::CurrentUser, options,
                             QStringLiteral("Measurements"), measures);
    EXPECT_EQ(measures, QStringLiteral("2")) << "the user's measure system of the moment";
}

// The view line names the row view and column set by their menu captions without "&"; where
// it would reach the form's box it is cut by the overflow over 3.5 and ends with "...".
TEST_F(ShoppingReconcileTest, TheViewLineIsCutBeforeTheFormBox)
{
    m_host.show();
    panel->show();
    showStored();
    kvcmctl1::Hyperlink* view = panel->findChild<kvcmctl1::Hyperlink*>(QStringLiteral("lnkView"));
    ASSERT_NE(view, nullptr);
    const QString whole =
        QStringLiteral("Showing All Ingredients, Details (Ingredient, ascending)");
    EXPECT_EQ(view->Text(), whole);

    panel->resize(480, panel->height());
    const int overflow =
        view->x() + view->fontMetrics().horizontalAdvance(whole) - panel->formCheck()->x();
    ASSERT_GT(overflow, 0);
    const int cut = static_cast<int>(std::nearbyint(overflow / 3.5));
    EXPECT_EQ(view->Text(), whole.left(whole.size() - cut) + QStringLiteral("..."));
    panel->resize(900, panel->height());
    EXPECT_EQ(view->Text(), whole);
}

// A double rule stands in front of the totals, three pixels apart, while the Total column
// shows and the grid has rows.
TEST_F(ShoppingReconcileTest, ADoubleRuleStandsInFrontOfTheTotals)
{
    m_host.show();
    panel->show();
    showStored();
    vbalGrid* grid = panel->grid();
    const int below = grid->viewport()->height() - 5;
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(grid->CellBoundary(1, QStringLiteral("Total"), left, top, width, height));
    EXPECT_EQ(buttonFaceColumns(grid, below), (QList<int>{left - 2, left + 1}));
    panel->ButtonClick(menuButton("popShoppingReconcileView_Ingredients"));
    EXPECT_TRUE(buttonFaceColumns(grid, below).isEmpty());
    panel->ButtonClick(menuButton("popShoppingReconcileView_Details"));
    panel->Refresh(nullptr);
    EXPECT_TRUE(buttonFaceColumns(grid, below).isEmpty()) << "no rows, no rule";
}
