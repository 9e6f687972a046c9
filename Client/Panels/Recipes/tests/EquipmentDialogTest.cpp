/*
 * Drives the dialog that adds or edits a recipe's equipment line, with key strokes and clicks on
 * the shown window. Tests put entries into the equipment table, open the form with a parameter bag
 * and a mode, and act on the window inside a callback. When show returns, its result tells whether
 * the dialog was cancelled, and the bag holds the answer. A name missing from the table goes to
 * the panel passed as "Parent", whose prepared reply decides how the dialog carries on.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "RecipeDetails.h"
#include "TestSupport.h"
#include "TypeAheadCombo.h"
#include "frmAddResource.h"

#include <Database.h>
#include <Namespace.h>

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class EquipmentDialog : public LineDialogTest
{
protected:
    // Inserts straight into the table and takes the highest id as that of the new row. Call it
    // before the dialog is shown, so that the entry can be listed.
    qint32 newEquipment(const QString& name)
    {
        execute(QStringLiteral("INSERT INTO equipment (name) VALUES (?)"), {name});
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT MAX(id) FROM equipment"))
            .toInt();
    }
};

const QString kEquipmentForm = QStringLiteral("AddRecipeResource");

} // namespace

// Mode 0 opens an empty form, with OK disabled until the box holds a listed name.
TEST_F(EquipmentDialog, addModeCompletesATypedNameAndAnswersTheEquipment)
{
    newEquipment(QStringLiteral("Pan"));
    const qint32 pastry = newEquipment(QStringLiteral("Pastry brush"));
    newEquipment(QStringLiteral("Whisk"));
    Parameters bag;
    QString caption;
    EXPECT_FALSE(show<frmAddResource>(kEquipmentForm, bag, 0, [&](frmAddResource* window) {
        caption = window->windowTitle();
        TypeAheadCombo* box = window->equipmentBox();
        EXPECT_TRUE(box->lineEdit()->hasFocus());
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClicks(box, QStringLiteral("pa"));
        EXPECT_EQ(box->currentText(), QStringLiteral("Pastry brush"))
            << "the second entry wins over the first";
        // The completed rest stays selected, so the next key typed replaces it. The typed "pa"
        // also takes on the capital of the listed name.
        EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("stry brush"));
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClicks(window->notesBox(), QStringLiteral("  for the glaze  "));
        savePicture(*window, QStringLiteral("frmAddResource-add.png"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(caption, QStringLiteral("Add Equipment"));
    // The answer is exactly the equipment and its notes, in that order and numbered from 1. The
    // blanks typed around the notes are gone.
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("EquipmentID"));
    EXPECT_EQ(bag.Item(1).Value().toInt(), pastry);
    EXPECT_EQ(bag.Item(2).Value().toString(), QStringLiteral("for the glaze"));
}

// Mode 1 takes the line from the bag and starts in the notes, as the equipment is already chosen.
TEST_F(EquipmentDialog, editModeSelectsTheLineAndFocusesItsNotes)
{
    const qint32 oven = newEquipment(QStringLiteral("Dutch oven"));
    Parameters bag;
    bag.Add(QStringLiteral("EquipmentID"), oven);
    bag.Add(QStringLiteral("Notes"), QStringLiteral("with its lid"));
    EXPECT_FALSE(show<frmAddResource>(kEquipmentForm, bag, 1, [&](frmAddResource* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Equipment"));
        EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("OK"));
        EXPECT_EQ(window->equipmentBox()->currentText(), QStringLiteral("Dutch oven"));
        EXPECT_TRUE(window->notesBox()->hasFocus());
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddResource-edit.png"));
        QTest::keyClick(window->notesBox(), Qt::Key_Return); // a new line in the notes
        EXPECT_TRUE(window->isVisible());
        window->equipmentBox()->setFocus();
        // Return in the notes adds a line, but in the equipment box it accepts the form: no button
        // is clicked, yet the dialog closes without being cancelled.
        QTest::keyClick(window->equipmentBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("EquipmentID")).Value().toInt(), oven);
    // The old notes are gone because the one key pressed replaced them, so they were selected when
    // the form opened. The lone line break is kept.
    EXPECT_EQ(bag.Item(QStringLiteral("Notes")).Value().toString(), QStringLiteral("\n"));
}

// The name is matched without regard to case, and digits are compared as a name instead of being
// taken for an id or a position.
TEST_F(EquipmentDialog, aNameInAnotherCaseOrOfDigitsIsTheListedEntryByItsText)
{
    const qint32 sieve = newEquipment(QStringLiteral("Sieve"));
    const qint32 digits = newEquipment(QStringLiteral("1234"));
    const struct
    {
        QString typed;
        qint32 id;
    } cases[] = {{QStringLiteral("sIEVE"), sieve}, {QStringLiteral("1234"), digits}};
    for (const auto& c : cases) {
        Parameters bag;
        LineDialogTestParent panel;
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&panel));
        EXPECT_FALSE(show<frmAddResource>(kEquipmentForm, bag, 0, [&](frmAddResource* window) {
            // setText puts the text in without key strokes, so nothing is completed and the index
            // stays at -1. Leaving the box for the notes is what looks the name up.
            window->equipmentBox()->lineEdit()->setText(c.typed);
            EXPECT_EQ(window->equipmentBox()->currentIndex(), -1);
            window->notesBox()->setFocus();
            EXPECT_TRUE(window->okButton()->Enabled());
            window->okButton()->Click();
        }));
        // Both names are listed, so the panel must not be asked to add them.
        EXPECT_TRUE(panel.requests.isEmpty());
        EXPECT_EQ(bag.Item(QStringLiteral("EquipmentID")).Value().toInt(), c.id);
    }
}

// Completion would undo a correction, so it pauses after these two keys. "Pan." stays as typed and
// backspace leaves "Pan", while the space after it completes to "Pan lid" again.
TEST_F(EquipmentDialog, backspaceAndAFullStopLeaveTheNextChangeUncompleted)
{
    newEquipment(QStringLiteral("Pan"));
    newEquipment(QStringLiteral("Pan lid"));
    Parameters bag;
    EXPECT_TRUE(show<frmAddResource>(kEquipmentForm, bag, 0, [&](frmAddResource* window) {
        QLineEdit* edit = window->equipmentBox()->lineEdit();
        QTest::keyClicks(window->equipmentBox(), QStringLiteral("Pan."));
        EXPECT_EQ(edit->text(), QStringLiteral("Pan."));
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClick(window->equipmentBox(), Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), QStringLiteral("Pan"));
        QTest::keyClicks(window->equipmentBox(), QStringLiteral(" "));
        EXPECT_EQ(edit->text(), QStringLiteral("Pan lid"));
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(bag.Count(), 0);
}

// Three outcomes of adding a name: the panel cancels, the save fails, or the equipment is added.
// The successful case has to come last, because from then on the name is in the table and would no
// longer be unlisted.
TEST_F(EquipmentDialog, anUnlistedNameIsAddedThroughTheOpeningPanel)
{
    TestSupport::MessageRecorder messages;
    LineDialogTestParent panel;
    QString firstName;
    const struct
    {
        bool cancel;
        bool named;
        bool keepsFocus;
        bool added;
    } cases[] = {
        {true, true, true, false}, {false, false, false, false}, {false, true, false, true}};
    for (const auto& c : cases) {
        panel.requests.clear();
        // Plays the panel's part: it notes the name of the first parameter, may blank the new
        // equipment's name, and returns whether the user cancelled.
        panel.answer = [&c, &firstName](const QString&, Parameters& request) {
            firstName = request.Item(1).Name();
            auto* equipment = request.Item(QStringLiteral("Equipment")).Value().value<QObject*>();
            if (!c.named)
                equipment->setProperty("Name", QString()); // the save then fails
            return c.cancel;
        };
        Parameters bag;
        bag.Add(QStringLiteral("Parent"), QVariant::fromValue<QObject*>(&panel));
        bool focusKept = false, okEnabled = false;
        const bool cancelled =
            show<frmAddResource>(kEquipmentForm, bag, 0, [&](frmAddResource* window) {
                QTest::keyClicks(window->equipmentBox(), QStringLiteral("Mandoline"));
                QTest::keyClick(window->equipmentBox(), Qt::Key_Tab);
                // Returns as soon as the box has the focus. Where the focus should not come back,
                // the full wait has to pass, so that one is kept short.
                focusKept = QTest::qWaitFor([window] { return window->equipmentBox()->hasFocus(); },
                                            c.keepsFocus ? 1000 : 100);
                okEnabled = window->okButton()->Enabled();
                if (c.added)
                    savePicture(*window, QStringLiteral("frmAddResource-added.png"));
                // OK can be clicked only when the name was accepted; the other two cases need
                // Cancel to close the form.
                if (okEnabled)
                    window->okButton()->Click();
                else
                    window->cancelButton()->Click();
            });
        EXPECT_EQ(panel.requests, QStringList{QStringLiteral("FormAddEquipment")});
        EXPECT_EQ(firstName, QStringLiteral("Equipment"));
        EXPECT_EQ(focusKept, c.keepsFocus);
        EXPECT_EQ(okEnabled, c.added);
        EXPECT_EQ(cancelled, !c.added);
        // The id in the answer must lead to a stored row with the typed name, not merely be set.
        if (c.added)
            EXPECT_EQ(scalar(application().Session()->Database(),
                             QStringLiteral("SELECT name FROM equipment WHERE id = %1")
                                 .arg(bag.Item(QStringLiteral("EquipmentID")).Value().toInt()))
                          .toString(),
                      QStringLiteral("Mandoline"));
        else
            EXPECT_EQ(bag.Count(), 1) << "the caller's bag is untouched";
    }
    // One message over the three rounds: the failed save is reported, while cancelling and
    // succeeding stay silent.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The equipment could not be saved."));
}
