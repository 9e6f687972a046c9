/*
 * Opens the dialog for one procedure step, works it by key presses and clicks, and checks the
 * Parameters bag that carries its input and answer. The fixture's show() runs the lambda on the
 * open window and returns false when the dialog was confirmed, true when it was cancelled. The bag
 * goes in with or without a Text entry. After OK it holds the answer, and after a cancel it must
 * be as it was.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "RecipeDetails.h"
#include "frmAddProcedure.h"

#include <Database.h>
#include <Namespace.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using ProcedureDialog = LineDialogTest;
const QString kForm = QStringLiteral("AddProcedure");

} // namespace

TEST_F(ProcedureDialog, addModeWaitsForTextAndAnswersItTrimmedOfSpacesOnly)
{
    Parameters bag;
    bag.Add(QStringLiteral("Header"), false);
    // Starts as true, so the check after the dialog also fails if the lambda did not run.
    bool okAtStart = true;
    QString caption, okCaption;
    EXPECT_FALSE(show<frmAddProcedure>(kForm, bag, 0, [&](frmAddProcedure* window) {
        okAtStart = window->okButton()->Enabled();
        caption = window->windowTitle();
        okCaption = window->okButton()->Caption();
        QTest::keyClicks(window->textBox(), QStringLiteral("   "));
        EXPECT_FALSE(window->okButton()->Enabled()) << "spaces alone are no step";
        QTest::keyClicks(window->textBox(), QStringLiteral("Whisk the eggs  "));
        QTest::keyClick(window->textBox(), Qt::Key_Return); // a new line, not OK
        QTest::keyClicks(window->textBox(), QStringLiteral("until foamy  "));
        ASSERT_TRUE(window->isVisible());
        savePicture(*window, QStringLiteral("frmAddProcedure-add.png"));
        window->okButton()->Click();
    }));
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(caption, QStringLiteral("Add Step"));
    EXPECT_EQ(okCaption, QStringLiteral("Add"));
    // The Header entry is gone, as the answer replaces what the bag held. Only the outer spaces
    // are cut: the two before the line break stay.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(QStringLiteral("Text")).Value().toString(),
              QStringLiteral("Whisk the eggs  \nuntil foamy"));
}

TEST_F(ProcedureDialog, editModeShowsTheStepAndEnterOutsideTheBoxConfirms)
{
    Parameters bag;
    bag.Add(QStringLiteral("Text"), QStringLiteral("Bake for 20 minutes."));
    QString heading, okCaption;
    EXPECT_FALSE(show<frmAddProcedure>(kForm, bag, 1, [&](frmAddProcedure* window) {
        heading = window->heading()->text();
        okCaption = window->okButton()->Caption();
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddProcedure-edit.png"));
        // Focus leaves the text box first, where Return would only start a new line.
        window->okButton()->setFocus();
        QTest::keyClick(window, Qt::Key_Return);
    }));
    EXPECT_EQ(heading, QStringLiteral("Change the text of this step of the procedure."));
    EXPECT_EQ(okCaption, QStringLiteral("OK"));
    EXPECT_EQ(bag.Item(QStringLiteral("Text")).Value().toString(),
              QStringLiteral("Bake for 20 minutes."));
}

TEST_F(ProcedureDialog, cancelEscapeAndTheCloseBoxLeaveTheBag)
{
    const std::function<void(frmAddProcedure*)> ways[] = {
        [](frmAddProcedure* window) { window->cancelButton()->Click(); },
        [](frmAddProcedure* window) { QTest::keyClick(window->textBox(), Qt::Key_Escape); },
        [](frmAddProcedure* window) { window->close(); },
    };
    for (const auto& way : ways) {
        Parameters bag;
        bag.Add(QStringLiteral("Text"), QStringLiteral("Stir."));
        EXPECT_TRUE(show<frmAddProcedure>(kForm, bag, 1, [&](frmAddProcedure* window) {
            // The edit gives the dialog something it could wrongly write back when it is
            // cancelled.
            QTest::keyClicks(window->textBox(), QStringLiteral(" more"));
            way(window);
        }));
        ASSERT_EQ(bag.Count(), 1);
        EXPECT_EQ(bag.Item(QStringLiteral("Text")).Value().toString(), QStringLiteral("Stir."));
    }
}
