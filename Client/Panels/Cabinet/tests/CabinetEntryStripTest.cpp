// The pantry list's entry strip: with "Show the entry form" ticked, New and Edit take the stock
// in place under the list, through the stock dialog's own checks, and store it as the dialog's
// answer is stored.
#include "CabinetEntryStrip.h"
#include "CabinetList.h"
#include "EntryStripFixture.h"
#include "ResultsModel.h"
#include "SortedComboBox.h"
#include "UnitsForm.h"
#include "frmAddIngredient.h"

#include <DateBox.h>
#include <FlatButton.h>
#include <Ingredient.h>
#include <TypeAheadCombo.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>

namespace {

class CabinetEntryStripTest : public EntryStripTest<CabinetList>
{
protected:
    CabinetEntryStripTest() : EntryStripTest(QSize(760, 720), "CabinetList") {}

    // Types the ingredient and the amount into the strip opened by New; returns the ingredient.
    qint32 enterStock(CabinetList* list, const QString& name, const char* amount, double unitCost)
    {
        QTest::mouseClick(list->newButton(), Qt::LeftButton);
        pnlCabinet::frmAddIngredient* form = list->entryStrip()->form();
        EXPECT_TRUE(form && list->entryStrip()->IsEditing());
        if (!form)
            return 0;
        form->ingredientBox()->setFocus();
        QTest::keyClicks(form->ingredientBox()->lineEdit(), name);
        auto* quantity = form->unitEntry()->findChild<QLineEdit*>(QStringLiteral("txtQuantity"));
        auto* units = form->unitEntry()->findChild<QComboBox*>(QStringLiteral("cboUnits"));
        auto* cost = form->unitEntry()->findChild<QLineEdit*>(QStringLiteral("txtCost"));
        EXPECT_TRUE(quantity && units && cost);
        if (!quantity || !units || !cost)
            return 0;
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, QLatin1String(amount));
        EXPECT_GT(units->count(), 0);
        units->setCurrentIndex(0);
        Q_EMIT units->activated(units->currentIndex());
        cost->setFocus();
        cost->selectAll();
        QTest::keyClicks(cost, QString::number(unitCost));
        return form->chosenIngredient() ? form->chosenIngredient()->ID() : 0;
    }

    static QString totalText(double total)
    {
        return QStringLiteral("Total cost:   ") + QLocale::system().toCurrencyString(total);
    }
};

// Stock typed in the strip is stored with the cost of its whole quantity, joins the list and
// its total, and the strip then shows the item.
TEST_F(CabinetEntryStripTest, StockTypedInTheStripIsStoredWithItsTotalCost)
{
    CabinetList* list = showListWithForm();
    const qint32 butter = enterStock(list, QStringLiteral("Butter"), "2", 0.25);
    ASSERT_GT(butter, 0);
    pnlCabinet::frmAddIngredient* form = list->entryStrip()->form();
    ASSERT_TRUE(form->okButton()->Enabled());
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    EXPECT_FALSE(list->entryStrip()->IsEditing());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet WHERE ing_id = ? AND cost = 0.5"),
                    {butter}),
              1);
    EXPECT_EQ(list->totalLabel()->text(), totalText(2 * 0.25));
    auto* link = list->entryStrip()->findChild<QLabel*>(QStringLiteral("lnkIngredient"));
    EXPECT_TRUE(QTest::qWaitFor([link] { return link->text().contains(QLatin1String("Butter")); }))
        << link->text().toStdString();
    EXPECT_TRUE(messages.messages().empty());
}

// The strip never overwrites the stock an ingredient has: a second entry of it is refused with
// the dialog's message, and Escape leaves an entry without storing anything.
TEST_F(CabinetEntryStripTest, TheStripRefusesAStockedIngredientAndEscapeStoresNothing)
{
    CabinetList* list = showListWithForm();
    const qint32 butter = enterStock(list, QStringLiteral("Butter"), "2", 0.25);
    QTest::mouseClick(list->entryStrip()->form()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));

    messages.clear();
    enterStock(list, QStringLiteral("Butter"), "9", 3.0);
    QTest::mouseClick(list->entryStrip()->form()->okButton(), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QLatin1String("Butter")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet WHERE ing_id = ? AND cost = 0.5"),
                    {butter}),
              1);

    enterStock(list, QStringLiteral("Flour"), "1", 0.40);
    QTest::keyClick(list->entryStrip()->form()->unitEntry(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([list] { return !list->entryStrip()->IsEditing(); }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet")), 1);
    EXPECT_TRUE(list->newButton()->Enabled());
}

} // namespace

// The strip's Remove asks first and, answered Yes, takes the shown item out of the pantry and
// the list; the strip is then empty with Edit and Remove off. Remove waits while an entry is
// under way.
TEST_F(CabinetEntryStripTest, TheStripsRemoveTakesTheShownItemOut)
{
    CabinetList* list = showListWithForm();
    enterStock(list, QStringLiteral("Butter"), "2", 0.25);
    QTest::mouseClick(list->entryStrip()->form()->okButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    pnlCabinet::CabinetEntryStrip* strip = list->entryStrip();
    ASSERT_TRUE(strip->deleteButton()->Enabled());

    QTest::mouseClick(strip->newButton(), Qt::LeftButton);
    EXPECT_TRUE(strip->IsEditing());
    EXPECT_FALSE(strip->deleteButton()->Enabled());
    QTest::mouseClick(strip->form()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([strip] { return !strip->IsEditing(); }));
    ASSERT_TRUE(strip->deleteButton()->Enabled());

    messages.clear();
    QTest::mouseClick(strip->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QLatin1String("Butter")));
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 0; }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet")), 0);
    EXPECT_EQ(list->totalLabel()->text(), totalText(0));
    auto* link = strip->findChild<QLabel*>(QStringLiteral("lnkIngredient"));
    EXPECT_TRUE(QTest::qWaitFor([link] { return link->text().isEmpty(); }));
    EXPECT_FALSE(strip->editButton()->Enabled());
    EXPECT_FALSE(strip->deleteButton()->Enabled());
}

// Another row chosen during an entry drops the entry without storing it, and the strip shows
// that row; the row the entry began on keeps it going.
TEST_F(CabinetEntryStripTest, ChoosingAnotherRowDropsTheEntry)
{
    CabinetList* list = showListWithForm();
    for (const auto& [name, cost] : {std::pair{"Butter", 0.25}, std::pair{"Flour", 0.40}}) {
        enterStock(list, QLatin1String(name), "2", cost);
        QTest::mouseClick(list->entryStrip()->form()->okButton(), Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 2; }));
    pnlCabinet::CabinetEntryStrip* strip = list->entryStrip();
    list->grid()->setCurrentIndex(list->model()->index(0, 2));
    QTest::mouseClick(strip->editButton(), Qt::LeftButton);
    ASSERT_TRUE(strip->IsEditing());
    list->grid()->setCurrentIndex(list->model()->index(0, 3));
    EXPECT_TRUE(strip->IsEditing());
    list->grid()->setCurrentIndex(list->model()->index(1, 2));
    EXPECT_FALSE(strip->IsEditing());
    auto* link = strip->findChild<QLabel*>(QStringLiteral("lnkIngredient"));
    EXPECT_TRUE(link->text().contains(QLatin1String("Flour"))) << link->text().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cabinet")), 2);
}

// The strip stands along the panel's bottom in the buttons' place: the fields in one band
// beside the unit entry, nothing of the entry outside the strip, the list ending above it.
TEST_F(CabinetEntryStripTest, TheStripLiesAlongThePanelsBottom)
{
    CabinetList* list = showListWithForm();
    pnlCabinet::CabinetEntryStrip* strip = list->entryStrip();
    QTest::mouseClick(strip->newButton(), Qt::LeftButton);
    pnlCabinet::frmAddIngredient* form = strip->form();
    ASSERT_TRUE(form && strip->IsEditing());
    EXPECT_LT(strip->height(), strip->width() / 3);
    EXPECT_EQ(strip->geometry().bottom(), list->height() - 11);
    EXPECT_LE(list->totalLabel()->geometry().bottom(), strip->y());
    EXPECT_FALSE(list->newButton()->isVisible());
    const QRect room = strip->rect();
    for (QWidget* field :
         QList<QWidget*>{form->ingredientBox(), form->locationList(), form->purchasedBox(),
                         form->expiresBox(), form->unitEntry(), form->okButton()}) {
        const QRect place(field->mapTo(strip, QPoint(0, 0)), field->size());
        EXPECT_TRUE(room.contains(place)) << field->objectName().toStdString();
    }
    // The fields stand in rows left of the unit entry.
    for (QWidget* field : QList<QWidget*>{form->ingredientBox(), form->locationList(),
                                          form->purchasedBox(), form->expiresBox()})
        EXPECT_LT(field->geometry().right(), form->unitEntry()->x())
            << field->objectName().toStdString();
    EXPECT_LT(form->ingredientBox()->y(), form->locationList()->y());
    EXPECT_LT(form->locationList()->y(), form->purchasedBox()->y());
}
