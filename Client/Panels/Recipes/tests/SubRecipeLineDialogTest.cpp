/*
 * Tests the window for a sub-recipe line: how the values in the bag fill its fields, which units
 * it offers, which entries it refuses and what it answers. Tests fill the bag with a complete
 * line, and the steps passed to show() work the open window and close it. OK swaps the bag's
 * contents for the answer entries, while a cancel leaves them untouched. The measure system has to
 * be set before the window opens, as the list of units depends on it.
 */
#include "LineDialogFixture.h"

#include "Application.h"
#include "FlatButton.h"
#include "Namespace.h"
#include "Options.h"
#include "OwnerDrawComboList.h"
#include "TabControl.h"
#include "TypeAheadCombo.h"
#include "frmEditRecipe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The order counts, because the whole list is compared with the names in the bag. "Name" and
// "Parent" go in with the line but do not come back.
const QStringList kSubRecipeAnswer = {"Quantity",
                                      "UnitID",
                                      "Notes",
                                      "PreparationID",
                                      "Days",
                                      "Time",
                                      "Ready",
                                      "StartType",
                                      "StartTime",
                                      "HasReminder",
                                      "Reminder",
                                      "Color",
                                      "ShowInCookingPlanner"};

QStringList unitNames(QComboBox* units)
{
    QStringList shown;
    for (int i = 0; i < units->count(); ++i)
        shown << units->itemText(i);
    return shown;
}

} // namespace

class SubRecipeDialogTest : public LineDialogTest
{
protected:
    // Adds 15 entries, a count that the last test relies on.
    void fillLineBag(Parameters& bag)
    {
        bag.Add("Name", "Pancake batter");
        bag.Add("Quantity", "1");
        bag.Add("UnitID", QVariant::fromValue<qint32>(kServing));
        bag.Add("Notes", " rest it first ");
        bag.Add("PreparationID", QVariant::fromValue<qint32>(warmed));
        bag.Add("Days", 1.0);
        bag.Add("Time", 20.0);
        bag.Add("Ready", 0.0);
        bag.Add("StartType", QVariant::fromValue<qint32>(0));
        bag.Add("StartTime", "30");
        bag.Add("HasReminder", false);
        bag.Add("Reminder", QVariant::fromValue<qint32>(30));
        bag.Add("Color", QVariant::fromValue<qint32>(6519270)); // red
        bag.Add("ShowInCookingPlanner", false);
        bag.Add("Parent", QVariant::fromValue<QObject*>(&parent));
    }
};

TEST_F(SubRecipeDialogTest, TheLineOpensWithItsValuesAndTheUnitsFollowTheQuantity)
{
    application().Options()->setMeasureSystem(3); // US
    Parameters bag;
    fillLineBag(bag);
    // show() returns true for a cancel, so an accepted line gives false.
    const bool cancelled =
        show<frmEditRecipe>(QStringLiteral("EditRecipe"), bag, 1, [](frmEditRecipe* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Sub-recipe - Pancake batter"));
            EXPECT_TRUE(window->quantityBox()->hasFocus());
            EXPECT_EQ(window->unitList()->currentText(), QStringLiteral("serving"));
            EXPECT_TRUE(unitNames(window->unitList()).contains(QStringLiteral("c.")));
            EXPECT_EQ(window->preparationBox()->currentText(), QStringLiteral("warmed"));
            EXPECT_EQ(window->calendarPage()->daysBox()->text(), QStringLiteral("1"));
            EXPECT_EQ(window->calendarPage()->startBox()->text(), QStringLiteral("30"));
            EXPECT_EQ(window->calendarPage()->colourList()->currentText(), QStringLiteral("Red"));
            savePicture(*window, QStringLiteral("EditRecipe.png"));
            window->pageStrip()->setSelectedTab(QStringLiteral("Calendar"));
            savePicture(*window, QStringLiteral("EditRecipe_Calendar.png"));
            window->pageStrip()->setSelectedTab(QStringLiteral("Recipe"));

            // End puts the cursor behind the "1", so typing 2 makes the quantity 12 and the unit
            // names turn plural.
            QTest::keyClick(window->quantityBox(), Qt::Key_End);
            QTest::keyClicks(window->quantityBox(), QStringLiteral("2"));
            EXPECT_EQ(window->unitList()->currentText(), QStringLiteral("servings"));
            EXPECT_TRUE(unitNames(window->unitList()).contains(QStringLiteral("cups")));
            // One half takes the singular again. The trailing blank is deliberate: the quantity
            // comes back exactly as typed, while the notes lose their outer blanks.
            window->quantityBox()->setText(QStringLiteral("1/2 "));
            EXPECT_EQ(window->unitList()->currentText(), QStringLiteral("serving"));
            window->notesBox()->setFocus();
            EXPECT_TRUE(window->notesBox()->hasFocus());
            QTest::keyClick(window->notesBox(), Qt::Key_Return); // a new line, not OK
            EXPECT_TRUE(window->isVisible());
            window->calendarPage()->daysBox()->setFocus();
            // In a one-line box Enter does confirm the window, unlike in the notes.
            QTest::keyClick(window->calendarPage()->daysBox(), Qt::Key_Return);
        });
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(names(bag), kSubRecipeAnswer);
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("1/2 "));
    EXPECT_EQ(bag.Item("UnitID").Value(), QVariant::fromValue<qint32>(kServing));
    EXPECT_EQ(bag.Item("Notes").Value().toString(), QStringLiteral("rest it first"));
    EXPECT_EQ(bag.Item("PreparationID").Value(), QVariant::fromValue<qint32>(warmed));
    EXPECT_EQ(bag.Item("Days").Value(), QVariant(1.0));
    EXPECT_EQ(bag.Item("StartTime").Value().toString(), QStringLiteral("30"));
    EXPECT_EQ(bag.Item("Reminder").Value(), QVariant::fromValue<qint32>(30));
    EXPECT_EQ(bag.Item("Color").Value(), QVariant::fromValue<qint32>(6519270));
    EXPECT_EQ(bag.Item("ShowInCookingPlanner").Value(), QVariant(false));
}

TEST_F(SubRecipeDialogTest, AQuantityMustBePositiveAndALineWithoutUnitTakesTheServing)
{
    Parameters bag;
    fillLineBag(bag);
    // Zero means that the line has no preparation, and it must come back as zero.
    bag.Item("PreparationID").setValue(QVariant::fromValue<qint32>(0));
    const bool cancelled =
        show<frmEditRecipe>(QStringLiteral("EditRecipe"), bag, 1, [](frmEditRecipe* window) {
            QLineEdit* quantity = window->quantityBox();
            for (const char* refused : {"0", "many"}) {
                quantity->setFocus();
                quantity->setText(QString::fromLatin1(refused));
                window->notesBox()->setFocus();
                // The refused quantity pulls the focus back, possibly only once events are
                // processed, so the test waits for it instead of checking at once.
                EXPECT_TRUE(QTest::qWaitFor([&] { return quantity->hasFocus(); })) << refused;
            }
            quantity->clear();
            EXPECT_FALSE(window->okButton()->Enabled());
            // Clearing the quantity also drops the chosen unit, and typing a new number does not
            // bring it back. This gives the line without a unit that the test needs.
            EXPECT_EQ(window->unitList()->currentIndex(), -1);
            QTest::keyClicks(quantity, QStringLiteral("2"));
            EXPECT_TRUE(window->okButton()->Enabled());
            EXPECT_EQ(window->unitList()->currentIndex(), -1);
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
    ASSERT_FALSE(cancelled);
    // No unit was selected when OK was clicked, so the serving was filled in for the answer.
    EXPECT_EQ(bag.Item("UnitID").Value(), QVariant::fromValue<qint32>(kServing));
    EXPECT_EQ(bag.Item("PreparationID").Value(), QVariant::fromValue<qint16>(0));
}

TEST_F(SubRecipeDialogTest, OnlyUnitsOfTheUsersMeasureSystemOrOfEverySystemAreOffered)
{
    application().Options()->setMeasureSystem(1); // metric
    Parameters bag;
    fillLineBag(bag);
    show<frmEditRecipe>(QStringLiteral("EditRecipe"), bag, 1, [this](frmEditRecipe* window) {
        QComboBox* units = window->unitList();
        // With an empty list the loop below would check nothing and still pass.
        ASSERT_GT(units->count(), 0);
        for (int i = 0; i < units->count(); ++i) {
            const int system =
                scalar(application().Session()->Database(),
                       QStringLiteral("SELECT type FROM units WHERE id = ?"), {units->itemData(i)})
                    .toInt();
            // The list items carry unit IDs, and the system is looked up in the database: 1 is the
            // system set above, 0 a unit that belongs to every system.
            EXPECT_TRUE(system == 0 || system == 1) << units->itemText(i).toStdString();
        }
        QTest::keyClick(units, Qt::Key_Escape);
    });
}

TEST_F(SubRecipeDialogTest, DaysAboveWhatTheLineStoresAreRefusedAndCancelKeepsTheBag)
{
    Parameters bag;
    fillLineBag(bag);
    const QStringList before = names(bag);
    const bool cancelled =
        show<frmEditRecipe>(QStringLiteral("EditRecipe"), bag, 1, [](frmEditRecipe* window) {
            window->pageStrip()->setSelectedTab(QStringLiteral("Calendar"));
            QLineEdit* days = window->calendarPage()->daysBox();
            EXPECT_TRUE(days->hasFocus());
            // The refusal keeps the window open with the focus in the days box, so Enter must not
            // have accepted the line.
            days->setText(QStringLiteral("300"));
            QTest::keyClick(days, Qt::Key_Return);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(days->hasFocus());
            // A valid change is made before the cancel, to show that edits do not reach the bag:
            // the quantity there is still "1". Escape works even with the refused days in their
            // box.
            window->quantityBox()->setText(QStringLiteral("5"));
            QTest::keyClick(days, Qt::Key_Escape);
        });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(names(bag), before);
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("1"));
}

TEST_F(SubRecipeDialogTest, WithoutTheEditBitTheDialogIsCancelledWithoutShowing)
{
    Parameters bag;
    fillLineBag(bag);
    // The other tests open the window with mode 1; 0 lacks the edit bit. Show is called directly,
    // since no window comes up to run steps on.
    dialog.setRecordMode(0);
    EXPECT_TRUE(dialog.Show(QStringLiteral("EditRecipe"), &bag));
    // Every entry from fillLineBag is still there.
    EXPECT_EQ(bag.Count(), 15);
}
