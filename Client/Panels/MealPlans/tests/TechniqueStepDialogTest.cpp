/*
 * Drives the technique step dialog in add and edit mode and checks what it leaves behind in the
 * technique and in the request. The fixture puts an unsaved technique into a parameter bag, from
 * which the dialog takes its input and in which it hands the step back. A callback types and
 * clicks while the window is open; the checks then run on the objects in memory. The dialog
 * answers true for a cancel, so a confirmed run expects false.
 */
#include "TechniquePanelFixture.h"
#include "frmAddTechniqueStep.h"

#include <FlatButton.h>
#include <vbalGrid.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

class TechniqueStepDialogTest : public TechniquePanelTest
{
protected:
    void SetUp() override
    {
        TechniquePanelTest::SetUp();
        shown = technique();
        // The bag carries a plain pointer; the fixture keeps the ownership and has to outlive each
        // dialog run.
        bag.Add(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(shown.get()));
        ASSERT_TRUE(folder.isValid());
        picture = folder.filePath(QStringLiteral("whisk.png"));
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Three letters, no image data: the file has to exist for its link to be kept.
        file.write("png");
    }

    std::unique_ptr<TW3Lib::Technique> shown;
    QTemporaryDir folder;
    QString picture;
};

// OK stays off while the text is blank; OK appends one step with the trimmed text and the
// links in grid order (a file picked twice is kept twice); Cancel adds nothing.
TEST_F(TechniqueStepDialogTest, AddModeAppendsOneStepWithItsLinks)
{
    bool okWhileBlank = true;
    QString pagedCaption;
    int linksHelp = 0;
    const bool cancelled =
        show<frmAddTechniqueStep>("AddTechnique", 0, [&](frmAddTechniqueStep* window) {
            window->textBox()->setPlainText(QStringLiteral("   "));
            okWhileBlank = window->okButton()->Enabled();
            // The typed text joins the three blanks already in the box, so the stored step shows
            // that blanks are trimmed at both ends.
            QTest::keyClicks(window->textBox(), QStringLiteral("  Fold in the egg whites "));
            window->nextButton()->Click();
            pagedCaption = window->windowTitle();
            linksHelp = window->helpContextId();
            window->addLink(picture);
            window->addLink(picture);
            // No such file was written, so of the three links added only the two to the picture
            // reach the step.
            window->addLink(folder.filePath(QStringLiteral("missing.png")));
            TestSupport::savePicture(*window, QStringLiteral("technique_step_dialog.png"));
            window->okButton()->Click();
        });
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(okWhileBlank);
    EXPECT_EQ(pagedCaption, QStringLiteral("Technique Step - Media Links"));
    EXPECT_EQ(linksHelp, 2057);
    ASSERT_EQ(shown->Items()->Count(), 1);
    TW3Lib::TechniqueItem* step = shown->Items()->item(1);
    EXPECT_EQ(step->Text(), QStringLiteral("Fold in the egg whites"));
    EXPECT_EQ(step->Links(), (QStringList{picture, picture}));
    // The bag went in with the technique and comes out with the step alone.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(QStringLiteral("Text")).Value().value<QObject*>(), step);

    // The first run replaced the technique in the bag. Without it the dialog would end unseen as
    // cancelled, and the Cancel button would go untested.
    bag.ClearAndAdd(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(shown.get()));
    EXPECT_TRUE(show<frmAddTechniqueStep>("AddTechnique", 0, [](frmAddTechniqueStep* window) {
        QTest::keyClicks(window->textBox(), QStringLiteral("Whisk"));
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(shown->Items()->Count(), 1);
}

// Editing shows the step and its links; removing them all and confirming leaves none.
TEST_F(TechniqueStepDialogTest, EditModeRewritesTheStep)
{
    TW3Lib::TechniqueItem* step = shown->Items()->Add(QStringLiteral("Beat"));
    step->setLinks({picture});
    bag.Add(QStringLiteral("Text"), QVariant::fromValue<QObject*>(step));
    QString shownText;
    int rows = 0;
    EXPECT_FALSE(show<frmAddTechniqueStep>("AddTechnique", 1, [&](frmAddTechniqueStep* window) {
        shownText = window->textBox()->toPlainText();
        rows = window->linksGrid()->Rows();
        window->textBox()->setPlainText(QStringLiteral("Beat until stiff"));
        window->nextButton()->Click();
        window->removeAllLinksButton()->Click();
        window->okButton()->Click();
    }));
    EXPECT_EQ(shownText, QStringLiteral("Beat"));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(shown->Items()->Count(), 1);
    // The step is changed in place, so the pointer taken before the dialog ran shows the new text.
    EXPECT_EQ(step->Text(), QStringLiteral("Beat until stiff"));
    EXPECT_TRUE(step->Links().isEmpty());
}

// Without the technique, or in edit mode without the step, the window never shows.
TEST_F(TechniqueStepDialogTest, MissingInputsEndUnseenAsCancelled)
{
    bag.Clear();
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddTechnique"), &bag));
    bag.Add(QStringLiteral("Technique"), QVariant::fromValue<QObject*>(shown.get()));
    // Mode 1 edits, and the bag now holds the technique but no step under "Text".
    dialog.setRecordMode(1);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddTechnique"), &bag));
    EXPECT_EQ(shown->Items()->Count(), 0);
}

} // namespace
