// The inventory list's entry strip: with "Show the entry form" ticked, Add and Edit take the
// levels in place under the list, through the inventory dialog's own checks, and store them on
// the ingredient.
#include "InventoryEntryStrip.h"
#include "EntryStripFixture.h"
#include "InventoryList.h"
#include "ResultsModel.h"
#include "SortedComboBox.h"
#include "frmAddInventory.h"

#include <FlatButton.h>
#include <TypeAheadCombo.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class InventoryEntryStripTest : public EntryStripTest<InventoryList>
{
protected:
    InventoryEntryStripTest() : EntryStripTest(QSize(760, 600), "InventoryList") {}

    static void typeLevel(QLineEdit* quantity, SortedComboBox* units, const char* level)
    {
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, QLatin1String(level));
        EXPECT_GT(units->count(), 0);
        units->setCurrentIndex(0);
    }

    // Add in the strip, then the ingredient and both levels typed there, and OK.
    void enterLevels(InventoryList* list, const QString& name, const char* minimum,
                     const char* reorder)
    {
        QTest::mouseClick(list->newButton(), Qt::LeftButton);
        pnlCabinet::frmAddInventory* form = list->entryStrip()->form();
        ASSERT_TRUE(form && list->entryStrip()->IsEditing());
        form->ingredientBox()->setFocus();
        QTest::keyClicks(form->ingredientBox()->lineEdit(), name);
        typeLevel(form->minimumBox(), form->minimumUnits(), minimum);
        typeLevel(form->reorderBox(), form->reorderUnits(), reorder);
        ASSERT_TRUE(form->okButton()->Enabled());
        QTest::mouseClick(form->okButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([list] { return !list->entryStrip()->IsEditing(); }));
    }

    qint32 levelsOf(const char* name, const char* minimum, const char* reorder)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = ? AND "
                                    "minimum_qty = ? AND reorder_qty = ? AND minimum_unit_id = ? "
                                    "AND reorder_unit_id = ?"),
                     {QLatin1String(name), QLatin1String(minimum), QLatin1String(reorder), m_spoon,
                      m_spoon});
    }
};

// Levels typed in the strip are stored on the ingredient, its row joins the list, and the
// strip then shows the row's levels; a second Add of the same ingredient in the strip gives it
// the new levels in its one row.
TEST_F(InventoryEntryStripTest, LevelsTypedInTheStripAreStoredAndShown)
{
    InventoryList* list = showListWithForm();
    enterLevels(list, QStringLiteral("Butter"), "1", "4");
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    EXPECT_EQ(levelsOf("Butter", "1", "4"), 1);
    auto* minimum = list->entryStrip()->findChild<QLabel*>(QStringLiteral("lblMinimumCapacity"));
    auto* reorder = list->entryStrip()->findChild<QLabel*>(QStringLiteral("lblReorderCapacity"));
    EXPECT_TRUE(QTest::qWaitFor([minimum] { return minimum->text().startsWith("1 "); }))
        << minimum->text().toStdString();
    EXPECT_EQ(reorder->text(), QStringLiteral("4 tablespoons"));

    enterLevels(list, QStringLiteral("Butter"), "2", "6");
    EXPECT_EQ(levelsOf("Butter", "2", "6"), 1);
    EXPECT_TRUE(QTest::qWaitFor([reorder] { return reorder->text() == "6 tablespoons"; }));
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_TRUE(messages.messages().empty());
}

// Edit in the strip changes the levels of the row's ingredient; the strip's Remove asks and
// clears them, and the row leaves the list.
TEST_F(InventoryEntryStripTest, TheStripEditsAndRemovesTheShownLevels)
{
    InventoryList* list = showListWithForm();
    enterLevels(list, QStringLiteral("Flour"), "2", "8");
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 1; }));
    pnlCabinet::InventoryEntryStrip* strip = list->entryStrip();
    ASSERT_TRUE(strip->editButton()->Enabled());

    QTest::mouseClick(strip->editButton(), Qt::LeftButton);
    pnlCabinet::frmAddInventory* form = strip->form();
    ASSERT_TRUE(form && strip->IsEditing());
    EXPECT_FALSE(strip->deleteButton()->Enabled());
    EXPECT_EQ(form->minimumBox()->text(), QStringLiteral("2"));
    typeLevel(form->reorderBox(), form->reorderUnits(), "10");
    QTest::mouseClick(form->okButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([strip] { return !strip->IsEditing(); }));
    EXPECT_EQ(levelsOf("Flour", "2", "10"), 1);

    QTest::mouseClick(strip->deleteButton(), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QLatin1String("Flour")));
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 0; }));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Flour' AND "
                                   "(minimum_unit_id > 0 OR reorder_unit_id > 0)")),
              0);
    EXPECT_FALSE(strip->editButton()->Enabled());
}

} // namespace
