// The pantry list's entry strip: with "Show the entry form" ticked, New and Edit take the stock
// in place under the list, through the stock dialog's own checks, and store it as the dialog's
// answer is stored.
#include "CabinetEntryStrip.h"
#include "CabinetList.h"
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "ResultsModel.h"
#include "UnitsForm.h"
#include "frmAddIngredient.h"

#include <FlatButton.h>
#include <Ingredient.h>
#include <TypeAheadCombo.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

class CabinetEntryStripTest : public LibraryPanelTest<pnlCabinet::Dialog>
{
protected:
    CabinetEntryStripTest() : LibraryPanelTest(QSize(760, 720)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        const qint32 spoon =
            count(QStringLiteral("SELECT id FROM units WHERE plural = 'tablespoons'"));
        // Stock is entered in one of the ingredient's measures.
        for (const char* name : {"Butter", "Flour"}) {
            const qint32 id =
                insert(QStringLiteral("INSERT INTO ingredients (name, \"type\") VALUES (?, 2)"),
                       QStringLiteral("ingredients"), {QLatin1String(name)});
            execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                                   "actualunit_id, weight) VALUES (?, ?, ?, 1)"),
                    {id, spoon, spoon});
        }
    }

    CabinetList* showListWithForm()
    {
        m_host.show();
        auto* list = makePanel<CabinetList>("CabinetList");
        list->show();
        list->Refresh(nullptr);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->listWhole(); }));
        QTest::mouseClick(list->formCheck(), Qt::LeftButton, {},
                          QPoint(8, list->formCheck()->height() / 2));
        EXPECT_TRUE(list->entryStrip()->isVisible());
        return list;
    }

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
