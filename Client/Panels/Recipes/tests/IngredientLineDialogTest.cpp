/*
 * Runs the ingredient line dialog in its add mode (0) and edit mode (1), from the bag that opens
 * it to the bag it hands back. Keys, focus changes and clicks are sent to the live window inside a
 * callback, and the answer is checked once show has returned. When a typed name is unknown, or a
 * nutrient source is wanted, the dialog asks the bag's Parent to open another form; the tests
 * supply that form's reply through parent.answer, where false means confirmed and true cancelled.
 * Several results arrive only after the event loop has run, hence the waits.
 */
#include "LineDialogFixture.h"

#include "Application.h"
#include "Component.h"
#include "FlatButton.h"
#include "Ingredient.h"
#include "Namespace.h"
#include "Options.h"
#include "OwnerDrawComboList.h"
#include "Recipe.h"
#include "Results.h"
#include "TabControl.h"
#include "TypeAheadCombo.h"
#include "frmAddIngredient.h"
#include "twEnums.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The names of a confirmed line, in the order the dialog must write them. The add and edit tests
// both compare against this list, so a new or moved entry changes both.
const QStringList kIngredientAnswer = {"Ingredient",
                                       "CustomMeasures",
                                       "Quantity",
                                       "UnitID",
                                       "Cost",
                                       "Weight",
                                       "ActualUnitID",
                                       "PreparationID",
                                       "Days",
                                       "Time",
                                       "Ready",
                                       "StartType",
                                       "StartTime",
                                       "HasReminder",
                                       "Reminder",
                                       "Color",
                                       "ShowInCookingPlanner",
                                       "NDBNo",
                                       "Notes"};

// Finds the box by object name inside the unit entry. A null result is not checked by the callers.
QLineEdit* quantityOf(frmAddIngredient* window)
{
    return window->unitEntry()->findChild<QLineEdit*>(QStringLiteral("txtQuantity"));
}

// The focus often sits in a child, such as the line edit of a combo box, so descendants count too.
// isAncestorOf is false for the widget itself, which is why equality is tested separately, and
// without any focused widget the answer is false.
bool focusIsIn(QWidget* control)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// Gives null when the entry holds no ingredient, so the tests assert the result before they use
// it.
TW3Lib::Ingredient* answeredIngredient(Parameters& bag)
{
    return qobject_cast<TW3Lib::Ingredient*>(bag.Item("Ingredient").Value().value<QObject*>());
}

} // namespace

// Follows one line from the first key to the answer: the ingredient, its quantity and unit, the
// preparation and the notes. The order matters, as each box is judged when the next one takes the
// focus.
TEST_F(LineDialogTest, AddModeCompletesTheNamesTypedAndHandsBackTheLineInItsOrder)
{
    Parameters bag;
    fillAddBag(bag);
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [this](frmAddIngredient* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Ingredient"));
            EXPECT_FALSE(window->okButton()->Enabled());
            TypeAheadCombo* box = window->ingredientBox();
            EXPECT_TRUE(focusIsIn(box));
            QTest::keyClicks(box, QStringLiteral("whole m"));
            EXPECT_EQ(box->currentText(), QStringLiteral("whole milk"));
            // Only the part added by the completion is selected: after "whole m" that is "ilk".
            // The next key therefore replaces it and typing goes on as if it were not there.
            EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("ilk"));
            EXPECT_EQ(box->count(), 2); // the names beginning with "w"

            QLineEdit* quantity = quantityOf(window);
            quantity->setFocus(); // leaving the box takes the ingredient
            EXPECT_EQ(window->windowTitle(), QStringLiteral("whole milk - Add Ingredient"));
            // The link code joins the kind of source and its number with a colon. For an
            // ingredient with its own values that number is the ingredient's id.
            EXPECT_EQ(window->linkCode(), QStringLiteral("Ingredient:%1").arg(milk));
            EXPECT_EQ(window->linkLabel()->text(), QStringLiteral("Own nutrient values"));
            EXPECT_TRUE(window->unlinkButton()->Enabled());
            // The whole text is selected so that 2 replaces whatever the box starts with.
            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("2"));
            Platform::Component::call(window->unitEntry(), QStringLiteral("FindUnit"), {0, kCup});
            // OK becomes available once there is both an ingredient and a readable quantity.
            EXPECT_TRUE(window->okButton()->Enabled());

            window->preparationBox()->setFocus();
            QTest::keyClicks(window->preparationBox(), QStringLiteral("wa"));
            EXPECT_EQ(window->preparationBox()->currentText(), QStringLiteral("warmed"));
            window->notesBox()->setFocus(); // the preparation's time goes to the calendar
            EXPECT_EQ(window->calendarPage()->timeBox()->text(), QStringLiteral("10"));
            // The blanks at both ends must be gone from the answer, while those between the words
            // stay.
            window->notesBox()->setPlainText(QStringLiteral("  straight from the fridge  "));

            window->pageStrip()->setSelectedTab(QStringLiteral("Ingredient"));
            savePicture(*window, QStringLiteral("AddRecipeIngredient_Add.png"));
            window->pageStrip()->setSelectedTab(QStringLiteral("Notes"));
            savePicture(*window, QStringLiteral("AddRecipeIngredient_Notes.png"));
            window->pageStrip()->setSelectedTab(QStringLiteral("Calendar"));
            savePicture(*window, QStringLiteral("AddRecipeIngredient_Calendar.png"));
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
    ASSERT_FALSE(cancelled);
    // Comparing the full list also shows that nothing from the opening bag, such as Parent, is
    // left beside the answer.
    EXPECT_EQ(names(bag), kIngredientAnswer);
    ASSERT_TRUE(answeredIngredient(bag));
    EXPECT_EQ(answeredIngredient(bag)->ID(), milk);
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("2"));
    EXPECT_EQ(bag.Item("UnitID").Value(), QVariant::fromValue<qint32>(kCup));
    EXPECT_EQ(bag.Item("PreparationID").Value(), QVariant::fromValue<qint32>(warmed));
    EXPECT_EQ(bag.Item("Weight").Value(), QVariant::fromValue<qint16>(0));
    // No days were entered, which is answered as 0.0. The 10.0 for Time was never typed either: it
    // came from the chosen preparation.
    EXPECT_EQ(bag.Item("Days").Value(), QVariant(0.0));
    EXPECT_EQ(bag.Item("Time").Value(), QVariant(10.0));
    // The timing was otherwise left alone, so these are the defaults of a new line: start type 0,
    // a reminder of 15, the colour 8447227 and not shown in the planner.
    EXPECT_EQ(bag.Item("StartType").Value(), QVariant::fromValue<qint32>(0));
    EXPECT_EQ(bag.Item("Reminder").Value(), QVariant::fromValue<qint32>(15));
    EXPECT_EQ(bag.Item("Color").Value(), QVariant::fromValue<qint32>(8447227));
    EXPECT_EQ(bag.Item("ShowInCookingPlanner").Value(), QVariant(false));
    // NDBNo carries the complete link code, including its "Ingredient:" part, and not a bare
    // number.
    EXPECT_EQ(bag.Item("NDBNo").Value().toString(), QStringLiteral("Ingredient:%1").arg(milk));
    EXPECT_EQ(bag.Item("Notes").Value().toString(), QStringLiteral("straight from the fridge"));
}

// Each pair holds a name and a longer one that begins with it. A single typed character must list
// both and complete to the longer.
TEST_F(LineDialogTest, TheFirstCharacterFillsTheBoxAndALongerNameWinsTheCompletion)
{
    newIngredient(QStringLiteral("~apple"));
    newIngredient(QStringLiteral("~apple pie"));
    newIngredient(QStringLiteral("'nduja"));
    newIngredient(QStringLiteral("'nduja paste"));
    struct Case
    {
        QString typed;
        QString shown;
        QString afterBackspace;
    };
    // For "~" the box goes to "~apple pie", and Backspace removes the selected tail, which leaves
    // "~".
    const QList<Case> cases = {{"~", "~apple pie", "~"}, {"'", "'nduja paste", "'"}};
    for (const Case& typing : cases) {
        SCOPED_TRACE(typing.typed.toStdString());
        Parameters bag;
        fillAddBag(bag);
        show<frmAddIngredient>(
            QStringLiteral("AddRecipeIngredient"), bag, 0, [&typing](frmAddIngredient* window) {
                TypeAheadCombo* box = window->ingredientBox();
                QTest::keyClicks(box, typing.typed);
                EXPECT_EQ(box->count(), 2);
                EXPECT_EQ(box->currentText(), typing.shown);
                QTest::keyClick(box, Qt::Key_Backspace);
                EXPECT_EQ(box->currentText(), typing.afterBackspace);
                QTest::keyClicks(box, QStringLiteral("a"));
                // An "a" after "~" gives "~a", which begins both apple names and completes again.
                // After the apostrophe it gives "'a", which begins neither name, so the text stays
                // as typed.
                EXPECT_EQ(box->currentText(),
                          typing.typed == "~" ? typing.shown : typing.typed + "a");
                QTest::keyClick(box, Qt::Key_Escape);
            });
        // The shared list is never left narrowed for other windows.
        EXPECT_EQ(application().Ingredients()->Count(),
                  scalar(application().Session()->Database(),
                         QStringLiteral("SELECT COUNT(*) FROM ingredients"))
                      .toInt());
    }
}

TEST_F(LineDialogTest, ANameDifferingOnlyInCaseTakesTheEntryWithoutAskingToCreateOne)
{
    Parameters bag;
    fillAddBag(bag);
    show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [this](frmAddIngredient* window) {
            TypeAheadCombo* box = window->ingredientBox();
            QTest::keyClicks(box, QStringLiteral("w"));
            // Typing "w" first fills the list. Then the selection is cleared and the text set
            // directly, which skips the completion of typed keys. The box is left with capitals
            // and no chosen entry, so the match has to be made on leaving it.
            box->setCurrentIndex(-1);
            box->setEditText(QStringLiteral("WHOLE MILK"));
            quantityOf(window)->setFocus();
            // A null ingredient ends the callback here, before its ID is read.
            ASSERT_TRUE(window->chosenIngredient());
            EXPECT_EQ(window->chosenIngredient()->ID(), milk);
            // The entry's own spelling replaces the capitals that were put in.
            EXPECT_EQ(box->currentText(), QStringLiteral("whole milk"));
            EXPECT_TRUE(window->reselectIngredientPending());
            // The entry is selected again a little later, from the event loop. The test lets that
            // finish before it closes the window.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !window->reselectIngredientPending(); }));
            QTest::keyClick(box, Qt::Key_Escape);
        });
    // No request at all: the name was recognised, so nobody was asked to create an ingredient.
    EXPECT_TRUE(parent.requests.isEmpty());
}

// Enter right after typing a new name checks it first: the ingredient is created through the
// add dialog and the line takes it, instead of the one chosen before.
TEST_F(LineDialogTest, EnterAfterTypingANewNameCreatesThatIngredientAndConfirmsWithIt)
{
    // Plays the add form. The typed name arrives in the entry Ingredient, and the form adds its
    // own fields to the same bag before it confirms by returning false.
    parent.answer = [](const QString& form, Parameters& asked) {
        EXPECT_EQ(form, QStringLiteral("FormAddIngredient"));
        EXPECT_EQ(asked.Item("Ingredient").Value().toString(), QStringLiteral("quince paste"));
        asked.Add(QStringLiteral("Type"), 1);
        asked.Add(QStringLiteral("Favorite"), true);
        asked.Add(QStringLiteral("Aisle"), 0);
        return false;
    };
    Parameters bag;
    fillAddBag(bag);
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
            TypeAheadCombo* box = window->ingredientBox();
            QTest::keyClicks(box, QStringLiteral("whole m"));
            quantityOf(window)->setFocus(); // whole milk is chosen first
            // The second name is typed over the first while whole milk is already the line's
            // ingredient, so a dialog that skipped the check would confirm with milk.
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box, QStringLiteral("quince paste"));
            // One Enter has to do it all: notice the new name, have it created, take it and
            // confirm. Nothing further is sent to the window.
            QTest::keyClick(box, Qt::Key_Return);
        });
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(parent.requests, QStringList({"FormAddIngredient"}));
    ASSERT_TRUE(answeredIngredient(bag));
    EXPECT_EQ(answeredIngredient(bag)->Name(), QStringLiteral("quince paste"));
    // Favorite was set only in the form's reply, so this shows that the reply reached the new
    // ingredient.
    EXPECT_TRUE(answeredIngredient(bag)->IsFavorite());
    // Exactly one row: checking the name and confirming the dialog may not create it twice.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = ?"),
                     {QStringLiteral("quince paste")})
                  .toInt(),
              1);
}

TEST_F(LineDialogTest, ANewNameNotCreatedKeepsTheFocusAndCancelLeavesTheBagAsItWas)
{
    struct Case
    {
        const char* name;
        bool offersEventRaise;
    };
    // The two rounds differ in who refuses. In the first the form opens and is cancelled; in the
    // second the caller has no way to open one.
    for (const Case& asked : {Case{"the add dialog is cancelled", true},
                              Case{"the caller offers no add dialog", false}}) {
        SCOPED_TRACE(asked.name);
        // A bare QObject as the caller. It is declared outside the dialog's callback, so the
        // pointer in the bag stays valid while the window is open.
        QObject plainCaller;
        parent.requests.clear();
        parent.answer = [](const QString&, Parameters&) { return true; };
        Parameters bag;
        fillAddBag(bag);
        // Only the value of Parent is replaced. The entry keeps its place, so the bag still opens
        // in add mode.
        if (!asked.offersEventRaise)
            bag.Item("Parent").setValue(QVariant::fromValue<QObject*>(&plainCaller));
        // Taken before the dialog opens, to compare with the names found after cancelling.
        const QStringList before = names(bag);
        const bool cancelled = show<frmAddIngredient>(
            QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
                TypeAheadCombo* box = window->ingredientBox();
                QTest::keyClicks(box, QStringLiteral("quince"));
                quantityOf(window)->setFocus();
                // The unknown name sends the focus back to its box, but only once the event loop
                // has run.
                EXPECT_TRUE(QTest::qWaitFor([&] { return focusIsIn(box); }));
                EXPECT_FALSE(window->chosenIngredient());
                QTest::keyClick(box, Qt::Key_Return); // still refused
                EXPECT_TRUE(window->isVisible());
                QTest::keyClick(box, Qt::Key_Escape);
            });
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(names(bag), before);
        // The shared parent hears of the request only when it is the caller, so its list is empty
        // in the second round alone.
        EXPECT_EQ(parent.requests.isEmpty(), !asked.offersEventRaise);
        EXPECT_EQ(scalar(application().Session()->Database(),
                         QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'quince'"))
                      .toInt(),
                  0);
    }
}

TEST_F(LineDialogTest, ANewPreparationIsCreatedAndItsTimeFillsAnEmptyPreparationTime)
{
    // The preparation arrives as an object in the bag. The form sets its time to 25 and confirms,
    // and the dialog then stores it and shows it in the line.
    parent.answer = [](const QString& form, Parameters& asked) {
        EXPECT_EQ(form, QStringLiteral("FormAddPreparation"));
        QObject* preparation = asked.Item("Preparation").Value().value<QObject*>();
        preparation->setProperty("Time", 25);
        return false;
    };
    struct Case
    {
        QString timeBefore;
        QString timeAfter;
    };
    int made = 0;
    // An empty time is filled with the new preparation's 25, while a 5 that is already there is
    // kept.
    for (const Case& time : {Case{"", "25"}, Case{"5", "5"}}) {
        SCOPED_TRACE(time.timeBefore.toStdString());
        // Numbering the names gives "braised 1" and "braised 2". With a single name the second
        // round would find the one just created and never ask.
        const QString name = QStringLiteral("braised %1").arg(++made);
        Parameters bag;
        fillAddBag(bag);
        show<frmAddIngredient>(
            QStringLiteral("AddRecipeIngredient"), bag, 0, [&](frmAddIngredient* window) {
                window->calendarPage()->timeBox()->setText(time.timeBefore);
                TypeAheadCombo* box = window->preparationBox();
                box->setFocus();
                QTest::keyClicks(box, name);
                window->notesBox()->setFocus();
                EXPECT_EQ(box->currentText(), name);
                // An index of 0 or more means the new preparation is in the list and selected, not
                // merely text in the box.
                EXPECT_GE(box->shownIndex(), 0);
                EXPECT_EQ(window->calendarPage()->timeBox()->text(), time.timeAfter);
                // As with ingredients, the entry is selected again later, so the test waits before
                // it sends Escape.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window->reselectPending(); }));
                QTest::keyClick(window->notesBox(), Qt::Key_Escape);
            });
        // The stored preparation has 25 in both rounds. The 5 belongs to the line and does not
        // change the preparation.
        EXPECT_EQ(scalar(application().Session()->Database(),
                         QStringLiteral("SELECT prep_time FROM preparation WHERE name = ?"), {name})
                      .toInt(),
                  25);
    }
}

TEST_F(LineDialogTest, EditModeShowsTheLineAndHandsBackWhatItHolds)
{
    // The test owns the ingredient and the bag only points to it. It has to live until the last
    // check, which compares the answered pointer with this one.
    std::unique_ptr<QObject> ingredient(
        application().GetItem(TW3Lib::twItemType::Ingredient, milk));
    Parameters bag;
    // The ingredient must be the first entry: that is how the dialog recognises a bag meant for
    // editing.
    bag.Add("Ingredient", QVariant::fromValue<QObject*>(ingredient.get()));
    bag.Add("Item", QVariant::fromValue<QObject*>(ingredient.get()));
    bag.Add("PreparationID", QVariant::fromValue<qint32>(warmed));
    bag.Add("Days", 0.0);
    bag.Add("Time", 10.0);
    bag.Add("Ready", 5.0);
    bag.Add("StartType", QVariant::fromValue<qint32>(2));
    bag.Add("StartTime", "18:00");
    bag.Add("HasReminder", true);
    // Neither this reminder nor the colour below is among the dialog's choices. Both are replaced
    // on loading, 45 by 10 and 255 by the first colour, and the replacements are what the answer
    // holds.
    bag.Add("Reminder", QVariant::fromValue<qint32>(45));
    bag.Add("Color", QVariant::fromValue<qint32>(255));
    bag.Add("ShowInCookingPlanner", true);
    bag.Add("Quantity", "2");
    bag.Add("UnitID", QVariant::fromValue<qint32>(kCup));
    bag.Add("Cost", 1.5);
    bag.Add("Notes", "  keep cold ");
    bag.Add("Fluid", true);
    bag.Add("Caller", "Recipe");
    bag.Add("MeasureSystem", 3);
    bag.Add("CustomMeasures", false);
    bag.Add("Parent", QVariant::fromValue<QObject*>(&parent));
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 1, [](frmAddIngredient* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("whole milk - Edit Ingredient"));
            EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("OK"));
            // An edited line starts with only its own ingredient and its own preparation in the
            // lists.
            EXPECT_EQ(window->ingredientBox()->count(), 1);
            EXPECT_EQ(window->preparationBox()->count(), 1);
            EXPECT_EQ(window->preparationBox()->currentText(), QStringLiteral("warmed"));
            // When editing, the cursor starts in the preparation box; a new line starts in the
            // ingredient box.
            EXPECT_TRUE(focusIsIn(window->preparationBox()));
            EXPECT_EQ(quantityOf(window)->text(), QStringLiteral("2"));
            EXPECT_TRUE(window->okButton()->Enabled());
            RecipeLineCalendarPage* calendar = window->calendarPage();
            // Zero days are shown as an empty box, not as "0".
            EXPECT_EQ(calendar->daysBox()->text(), QString());
            EXPECT_EQ(calendar->timeBox()->text(), QStringLiteral("10"));
            EXPECT_EQ(calendar->timeList()->currentText(), QStringLiteral("18:00"));
            EXPECT_EQ(calendar->reminderList()->currentIndex(), 1); // 45 is no choice: 10
            EXPECT_TRUE(calendar->reminderList()->isEnabled());
            EXPECT_EQ(calendar->colourList()->ListIndex(), 0);
            EXPECT_TRUE(calendar->showInPlannerBox()->isChecked());
            savePicture(*window, QStringLiteral("AddRecipeIngredient_Edit.png"));
            window->pageStrip()->setSelectedTab(QStringLiteral("Calendar"));
            EXPECT_EQ(window->helpContextId(), RecipeLineDialog::kCalendarHelp);
            savePicture(*window, QStringLiteral("AddRecipeIngredient_EditCalendar.png"));
            // Enter in a calendar box confirms the whole dialog, even though the box is empty.
            QTest::keyClick(calendar->daysBox(), Qt::Key_Return);
        });
    ASSERT_FALSE(cancelled);
    // Item, Fluid, Caller, MeasureSystem and Parent went in but are not part of the answer, so
    // they must be gone.
    EXPECT_EQ(names(bag), kIngredientAnswer);
    // The very same object comes back, not a copy of it.
    EXPECT_EQ(bag.Item("Ingredient").Value().value<QObject*>(), ingredient.get());
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("2"));
    EXPECT_EQ(bag.Item("UnitID").Value(), QVariant::fromValue<qint32>(kCup));
    EXPECT_DOUBLE_EQ(bag.Item("Cost").Value().toDouble(), 1.5);
    // The bag gave no ActualUnitID. It is still answered, as 0, so a reader of the answer finds
    // the full set of names.
    EXPECT_EQ(bag.Item("ActualUnitID").Value(), QVariant::fromValue<qint32>(0));
    EXPECT_EQ(bag.Item("PreparationID").Value(), QVariant::fromValue<qint32>(warmed));
    EXPECT_EQ(bag.Item("Ready").Value(), QVariant(5.0));
    EXPECT_EQ(bag.Item("StartType").Value(), QVariant::fromValue<qint32>(2));
    EXPECT_EQ(bag.Item("StartTime").Value().toString(), QStringLiteral("18:00"));
    EXPECT_EQ(bag.Item("HasReminder").Value(), QVariant(true));
    EXPECT_EQ(bag.Item("Reminder").Value(), QVariant::fromValue<qint32>(10));
    EXPECT_EQ(bag.Item("Color").Value(), QVariant::fromValue<qint32>(8447227));
    EXPECT_EQ(bag.Item("ShowInCookingPlanner").Value(), QVariant(true));
    EXPECT_EQ(bag.Item("Notes").Value().toString(), QStringLiteral("keep cold"));
}

// The first entry tells the dialog what it was opened for: Ingredients with a value for adding,
// Ingredient for editing. A bag that does not match is refused before a window appears.
TEST_F(LineDialogTest, ABagWhoseFirstEntryDoesNotFitTheModeIsCancelledWithoutShowing)
{
    struct Case
    {
        const char* name;
        int mode;
        const char* first;
        bool withValue;
    };
    // The first two cases have the wrong name for their mode. The third has the right name but no
    // value.
    for (const Case& opening : {Case{"add with an ingredient", 0, "Ingredient", true},
                                Case{"edit with the list", 1, "Ingredients", true},
                                Case{"add without the list", 0, "Ingredients", false}}) {
        SCOPED_TRACE(opening.name);
        Parameters bag;
        bag.Add(QString::fromLatin1(opening.first),
                opening.withValue ? QVariant::fromValue<QObject*>(application().Ingredients())
                                  : QVariant());
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&parent));
        // The dialog is called directly here instead of through show, because no window opens in
        // which a callback could act.
        dialog.setRecordMode(opening.mode);
        EXPECT_TRUE(dialog.Show(QStringLiteral("AddRecipeIngredient"), &bag));
        // A refusal leaves the bag as it was, both entries in their places.
        EXPECT_EQ(names(bag), QStringList({opening.first, "Parent"}));
    }
}

// Checks the OK button alone. A readable quantity without an ingredient is not enough, and neither
// is an ingredient with a quantity written as a word.
TEST_F(LineDialogTest, OkNeedsAnIngredientAndAQuantityItCanRead)
{
    Parameters bag;
    fillAddBag(bag);
    show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
            QLineEdit* quantity = quantityOf(window);
            quantity->setFocus();
            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("2"));
            Platform::Component::call(window->unitEntry(), QStringLiteral("FindUnit"), {0, kCup});
            EXPECT_FALSE(window->okButton()->Enabled()); // no ingredient yet
            window->ingredientBox()->setFocus();
            QTest::keyClicks(window->ingredientBox(), QStringLiteral("whole m"));
            // Moving the focus here also makes the dialog take the ingredient just typed.
            quantity->setFocus();
            // The quantity and unit are entered again after the ingredient was chosen, so the
            // check does not rely on what the choice left in them.
            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("2"));
            Platform::Component::call(window->unitEntry(), QStringLiteral("FindUnit"), {0, kCup});
            EXPECT_TRUE(window->okButton()->Enabled());
            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("two"));
            // The button follows the typing at once: the focus has not left the quantity box yet.
            EXPECT_FALSE(window->okButton()->Enabled());
            QTest::keyClick(window->ingredientBox(), Qt::Key_Escape);
        });
}

TEST_F(LineDialogTest, TheCalendarPageKeepsDaysAndTimesWithinWhatTheLineStores)
{
    Parameters bag;
    fillAddBag(bag);
    // Added after the opening entries, so the list of ingredients stays first. A new line takes
    // this value over from its caller.
    bag.Add(QStringLiteral("ShowInCookingPlanner"), true);
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
            RecipeLineCalendarPage* calendar = window->calendarPage();
            window->pageStrip()->setSelectedTab(QStringLiteral("Calendar"));
            EXPECT_TRUE(calendar->showInPlannerBox()->isChecked());
            EXPECT_EQ(calendar->reminderList()->currentIndex(), 2); // 15 minutes
            // The reminder choice shows its default of 15 minutes but cannot be changed until the
            // reminder box is ticked.
            EXPECT_FALSE(calendar->reminderList()->isEnabled());
            calendar->reminderBox()->click();
            EXPECT_TRUE(calendar->reminderList()->isEnabled());

            // The start list decides which field is used: entry 2 shows the clock times, starting
            // at 09:30, and entry 1 shows the box for hours before. Only one of the two is visible
            // at a time.
            calendar->startList()->setCurrentIndex(2);
            EXPECT_TRUE(calendar->timeList()->isVisible());
            EXPECT_FALSE(calendar->startBox()->isVisible());
            EXPECT_EQ(calendar->timeList()->currentText(), QStringLiteral("09:30"));
            EXPECT_EQ(calendar->startUnitLabel()->text(), QStringLiteral("o'clock"));
            calendar->startList()->setCurrentIndex(1);
            EXPECT_TRUE(calendar->startBox()->isVisible());
            EXPECT_EQ(calendar->startUnitLabel()->text(), QStringLiteral("hours before"));

            QLineEdit* days = calendar->daysBox();
            // One value lies above the range and one below. setText puts them in without the
            // checks made on typed keys, so it is leaving the box that must refuse them.
            for (const char* refused : {"300", "-1"}) {
                days->setFocus();
                days->setText(QString::fromLatin1(refused));
                calendar->readyBox()->setFocus();
                EXPECT_TRUE(QTest::qWaitFor([&] { return days->hasFocus(); }));
            }
            QTest::keyClicks(days, QStringLiteral("1234"));
            // Typing stops at three characters, so the fourth digit never gets in.
            EXPECT_EQ(days->text().size(), 3);
            days->clear();
            // The letter is ignored and only the digit arrives, which is later answered as 7.0.
            QTest::keyClicks(calendar->timeBox(), QStringLiteral("x7"));
            EXPECT_EQ(calendar->timeBox()->text(), QStringLiteral("7"));

            // OK and Enter refuse a value the line cannot store, wherever the focus is.
            window->ingredientBox()->setFocus();
            // An ingredient is chosen so that OK can be clicked at all; without one the button
            // stays disabled.
            QTest::keyClicks(window->ingredientBox(), QStringLiteral("whole m"));
            window->notesBox()->setFocus();
            // The value is set while the focus is in the notes, so the box is never left. Only the
            // check made by OK itself can catch it.
            days->setText(QStringLiteral("300"));
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(days->hasFocus());
            // A fraction within the range is accepted, so the limit does not restrict the days to
            // whole numbers.
            days->setText(QStringLiteral("2.5"));
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(bag.Item("Days").Value(), QVariant(2.5));
    EXPECT_EQ(bag.Item("Time").Value(), QVariant(7.0));
    // The start list was last set to entry 1, and its index is what StartType answers.
    EXPECT_EQ(bag.Item("StartType").Value(), QVariant::fromValue<qint32>(1));
    EXPECT_EQ(bag.Item("HasReminder").Value(), QVariant(true));
    EXPECT_EQ(bag.Item("ShowInCookingPlanner").Value(), QVariant(true));
}

TEST_F(LineDialogTest, TheLinesNutrientSourceShowsByItsOriginAndCanBeChangedOrRemoved)
{
    const qint32 cream = newIngredient(QStringLiteral("cream"));
    // Origin 3 marks the cream as having its own values, which lets other lines refer to it as a
    // source.
    execute(QStringLiteral("UPDATE ingredients SET ndb_origin = 3 WHERE id = ?"), {cream});
    const auto recipe = storedRecipe(QStringLiteral("Custard base"));
    const QString ownValues = QStringLiteral("Own nutrient values");
    const QString none = QStringLiteral("No nutrient source");
    // The first two fields are what the line stores. The last two are the label and the link code
    // the dialog must show for them.
    struct Case
    {
        qint32 origin;
        QString number;
        QString caption;
        QString code;
    };
    // The origin says how the number is read: 1 a USDA number, 2 a recipe, 4 another ingredient,
    // while 3 needs no number. An origin of 1 without a number, or an ingredient id that is not
    // found, counts as no source. The recipe case shows the recipe's name and puts its id in the
    // code.
    const QList<Case> cases = {
        {0, "", none, ""},
        {1, "", none, ""},
        {1, "01077", "", "USDA:01077"},
        {4, QString::number(cream), ownValues, QStringLiteral("Ingredient:%1").arg(cream)},
        {4, "999999", none, ""},
        {2, QString::number(recipe->ID()), "Custard base",
         QStringLiteral("Recipe:%1").arg(recipe->ID())},
        {3, "", ownValues, "CUSTOM"}};
    std::unique_ptr<QObject> ingredient(
        application().GetItem(TW3Lib::twItemType::Ingredient, milk));
    for (const Case& source : cases) {
        SCOPED_TRACE(source.code.toStdString() + " origin " + std::to_string(source.origin));
        QObject line; // a recipe line as the rule reads it
        // Neither property is declared on a plain QObject, so setProperty adds them dynamically.
        // The dialog can then read them by name.
        line.setProperty("NutrientOrigin", source.origin);
        line.setProperty("NutrientNo", source.number);
        Parameters bag;
        bag.Add("Ingredient", QVariant::fromValue<QObject*>(ingredient.get()));
        bag.Add("Item", QVariant::fromValue<QObject*>(&line));
        bag.Add("Parent", QVariant::fromValue<QObject*>(&parent));
        show<frmAddIngredient>(
            QStringLiteral("AddRecipeIngredient"), bag, 1, [&source](frmAddIngredient* window) {
                EXPECT_EQ(window->linkLabel()->text(), source.caption);
                EXPECT_EQ(window->linkCode(), source.code);
                // There is something to remove exactly when the line has a link code.
                EXPECT_EQ(window->unlinkButton()->Enabled(), !source.code.isEmpty());
                QTest::keyClick(window->notesBox(), Qt::Key_Escape);
            });
    }

    parent.answer = [](const QString& form, Parameters& asked) {
        EXPECT_EQ(form, QStringLiteral("FormSelectUSDAIngredient"));
        EXPECT_EQ(asked.Item("Caller").Value().toString(), QStringLiteral("Ingredient"));
        // The search starts from the line's ingredient.
        EXPECT_EQ(asked.Item("Criteria").Value().toString(), QStringLiteral("whole milk"));
        // The request is emptied once it has been read, so the reply holds only these three
        // entries. Type and Link are joined to "USDA:01077", and Name becomes the label.
        asked.Clear();
        asked.Add("Name", "Milk, whole");
        asked.Add("Link", "01077");
        asked.Add("Type", "USDA");
        return false;
    };
    Parameters bag;
    bag.Add("Ingredient", QVariant::fromValue<QObject*>(ingredient.get()));
    bag.Add("Parent", QVariant::fromValue<QObject*>(&parent));
    // This bag has no Item, so the dialog starts from the ingredient alone, and the source is then
    // replaced through the parent's form.
    show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 1, [none](frmAddIngredient* window) {
            QTest::mouseClick(window->linkButton(), Qt::LeftButton);
            EXPECT_EQ(window->linkLabel()->text(), QStringLiteral("Milk, whole"));
            EXPECT_EQ(window->linkCode(), QStringLiteral("USDA:01077"));
            EXPECT_TRUE(window->unlinkButton()->Enabled());
            // Removing the source must clear the code as well as the label, or the old link would
            // still be there to be answered.
            QTest::mouseClick(window->unlinkButton(), Qt::LeftButton);
            EXPECT_EQ(window->linkLabel()->text(), none);
            EXPECT_TRUE(window->linkCode().isEmpty());
            QTest::keyClick(window->notesBox(), Qt::Key_Escape);
        });
}

TEST_F(LineDialogTest, TheDroppedListLeavesTheKeysToTheBoxAndEscapeClosesItFirst)
{
    // With this option on, typing in the box drops its list, which is the situation under test.
    application().Options()->setDropDown(true);
    Parameters bag;
    fillAddBag(bag);
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
            TypeAheadCombo* box = window->ingredientBox();
            QTest::keyClicks(box, QStringLiteral("w"));
            EXPECT_TRUE(QTest::qWaitFor([box] { return box->listDroppedDown(); }));
            // The remaining keys are sent to the box while the list is open. The name must still
            // be completed, and the list must stay open.
            QTest::keyClicks(box, QStringLiteral("hole m"));
            EXPECT_EQ(box->currentText(), QStringLiteral("whole milk"));
            EXPECT_TRUE(box->listDroppedDown());
            // An open popup receives the keys in a running program, so Escape is sent to it rather
            // than to the box.
            QWidget* list = QApplication::activePopupWidget();
            ASSERT_TRUE(list);
            QTest::keyClick(list, Qt::Key_Escape);
            EXPECT_FALSE(box->listDroppedDown());
            EXPECT_TRUE(window->isVisible());
            // With the list closed, Enter belongs to the dialog again: it takes whole milk and
            // confirms.
            QTest::keyClick(box, Qt::Key_Return);
        });
    ASSERT_FALSE(cancelled);
    ASSERT_TRUE(answeredIngredient(bag));
    EXPECT_EQ(answeredIngredient(bag)->ID(), milk);
}

// Keys typed into the unit list while it is open are the list's: Escape closes the list only
// and Enter takes the entry, while the dialog stays with what was typed.
TEST_F(LineDialogTest, EscapeAndEnterOnTheOpenUnitListCloseTheListNotTheDialog)
{
    Parameters bag;
    fillAddBag(bag);
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
            window->ingredientBox()->setFocus();
            QTest::keyClicks(window->ingredientBox(), QStringLiteral("whole m"));
            QLineEdit* quantity = quantityOf(window);
            quantity->setFocus();
            QTest::keyClicks(quantity, QStringLiteral("2"));
            auto* units = window->unitEntry()->findChild<QComboBox*>(QStringLiteral("cboUnits"));
            ASSERT_TRUE(units);
            // F4 is the key by which a QComboBox opens its list. The wait ends as soon as some
            // popup is active, and its result tells whether one opened.
            const auto openList = [units] {
                units->setFocus();
                QTest::keyClick(units, Qt::Key_F4);
                return QTest::qWaitFor([] { return QApplication::activePopupWidget(); });
            };
            // Sends the key where a user's key would go: to the focused widget inside the popup,
            // or to the popup itself when none has the focus. It needs an open popup, so it is
            // used only after openList has been asserted.
            const auto keyToList = [](Qt::Key key) {
                QWidget* focus = QApplication::activePopupWidget()->focusWidget();
                QTest::keyClick(focus ? focus : QApplication::activePopupWidget(), key);
            };
            ASSERT_TRUE(openList());
            keyToList(Qt::Key_Escape);
            // The list may close a moment later, so this waits before looking at the dialog.
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
            EXPECT_TRUE(window->isVisible()) << "Escape closed the dialog";

            ASSERT_TRUE(openList());
            // Down moves within the list and Enter takes the entry. A valid index afterwards shows
            // that a unit is selected.
            keyToList(Qt::Key_Down);
            keyToList(Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
            EXPECT_TRUE(window->isVisible()) << "Enter on the list confirmed the dialog";
            EXPECT_GE(units->currentIndex(), 0);
            // The quantity typed before the list was opened must survive both visits to it.
            EXPECT_EQ(quantity->text(), QStringLiteral("2"));
            // This Escape goes to the quantity box with no list open, so it reaches the dialog and
            // cancels it.
            QTest::keyClick(quantity, Qt::Key_Escape);
        });
    EXPECT_TRUE(cancelled) << "Escape outside the list still cancels";
}
