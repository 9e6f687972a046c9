/*
 * Checks the aisle dialog on its own and as the ingredient editor reaches it. The caller passes an
 * aisle object in the bag; OK writes the trimmed name and notes into that same object, while
 * Escape leaves the bag alone. The record mode has to be set before the dialog is shown, since it
 * decides between adding and editing. In the last test the editor's form request is routed to the
 * real dialog, and the new aisle must end up stored and selected.
 */
#include "FlatButton.h"
#include "IngredientDetails.h"
#include "IngredientDialogFixture.h"
#include "IngredientLookupFields.h"
#include "frmAddAisle.h"

#include <Application.h>
#include <Database.h>
#include <Ingredient.h>
#include <Namespace.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The aisle dialog through the library's Dialog, as the host opens it for "FormAddAisle".
class AisleDialog : public IngredientDialogTest
{
protected:
    // Hides the base class's show so that a test cannot forget the mode: 0 opens the dialog as Add
    // Aisle, 1 as Edit Aisle.
    bool show(int mode, const std::function<void(frmAddAisle*)>& act)
    {
        dialog.setRecordMode(mode);
        return IngredientDialogTest::show<frmAddAisle>("AddAisle", act);
    }
};

} // namespace

TEST_F(AisleDialog, EditingChangesTheSameAisleTrimmedAndEnterInTheNotesIsANewLine)
{
    execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Cold cuts')"));
    // The test owns the aisle and the bag holds only its pointer, so the changes can be read from
    // this object after the dialog has closed.
    std::unique_ptr<QObject> aisle(application().GetItem(
        TW3Lib::twItemType::Aisle, idOf("departments", QStringLiteral("Cold cuts"))));
    ASSERT_TRUE(aisle);
    bag.Add(QStringLiteral("Aisle"), QVariant::fromValue(aisle.get()));
    EXPECT_FALSE(show(1, [this](frmAddAisle* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Aisle"));
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Cold cuts"));
        // Editing starts in the notes, while adding starts in the name box, as the next test
        // checks.
        ASSERT_TRUE(window->notesBox()->hasFocus());
        QTest::keyClicks(window->notesBox(), QStringLiteral("Back wall"));
        QTest::keyClick(window->notesBox(), Qt::Key_Return);
        QTest::keyClicks(window->notesBox(), QStringLiteral("by the eggs  "));
        EXPECT_TRUE(window->isVisible());
        // A name made up of spaces counts as blank, so it disables OK and Return does not close
        // the window.
        window->nameBox()->setText(QStringLiteral(" "));
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClick(window->nameBox(), Qt::Key_Return); // blank: nothing happens
        EXPECT_TRUE(window->isVisible());
        window->nameBox()->setText(QStringLiteral("  Cold cuts and cheese "));
        savePicture(*window, QStringLiteral("frmAddAisle.png"));
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Value().value<QObject*>(), aisle.get());
    EXPECT_EQ(aisle->property("Name").toString(), QStringLiteral("Cold cuts and cheese"));
    EXPECT_EQ(aisle->property("Notes").toString(), QStringLiteral("Back wall\nby the eggs"));
}

TEST_F(AisleDialog, EscapeOrAWrongFirstParameterCancelAndTheBagStays)
{
    // A null aisle under the right name is accepted and the window opens; a first parameter called
    // Name is refused below.
    bag.Add(QStringLiteral("Aisle"), QVariant::fromValue<QObject*>(nullptr));
    EXPECT_TRUE(show(0, [](frmAddAisle* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Aisle"));
        EXPECT_TRUE(window->nameBox()->hasFocus());
        QTest::keyClicks(window->nameBox(), QStringLiteral("Bakery"));
        QTest::keyClick(window->nameBox(), Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 1);
    bag.Clear();
    bag.Add(QStringLiteral("Name"), QStringLiteral("Bakery"));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddAisle"), &bag)); // never shown
    EXPECT_EQ(bag.Count(), 1);
}

// The ingredient editor asks for an aisle it does not know in the real dialog, filled with the
// name typed, and saves it.
TEST_F(AisleDialog, TheIngredientEditorAddsAnAisleThroughTheDialog)
{
    std::unique_ptr<TW3Lib::Ingredient> ingredient = storedIngredient(QStringLiteral("Rye"));
    IngredientDetails* panel = makePanel();
    QObject::connect(panel, &Panels::PanelControl::Form, panel,
                     [this](const QString& name, Parameters* asked, bool* cancel, QVariant* mode) {
                         ASSERT_EQ(name, QStringLiteral("FormAddAisle"));
                         dialog.setRecordMode(mode->toInt());
                         *cancel = dialog.Show(QStringLiteral("AddAisle"), asked);
                     });
    IngredientPanelTest::show(*panel, *ingredient);
    QComboBox* aisles = panel->form().cboAisles;
    // Clearing the index first makes the text a typed name that belongs to no existing entry.
    aisles->setCurrentIndex(-1);
    aisles->setEditText(QStringLiteral("Spice rack"));
    // The handler is set up before validateAisle because that call does not return until the
    // dialog is closed.
    whenShownActive<frmAddAisle>([](frmAddAisle* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Aisle"));
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Spice rack"));
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    });
    ASSERT_TRUE(panel->lookupFields().validateAisle());
    const qint32 made = idOf("departments", QStringLiteral("Spice rack"));
    EXPECT_GT(made, 0);
    EXPECT_EQ(aisles->currentData().toInt(), made);
}
