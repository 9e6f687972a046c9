/*
 * Exercises the technique dialog against rows written to a real techniques table. Each test stores
 * techniques, fills a Parameters bag, and hands show a callback that works the controls while the
 * window is open. What show returns is true for a cancelled dialog, and the bag is then read to
 * see what the window left there. The fourth argument of show picks the mode: 0 opens the dialog
 * to add, 1 to edit what the bag already names.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "RecipeDetails.h"
#include "SortedComboBox.h"
#include "frmAddTechnique.h"

#include <Database.h>
#include <Namespace.h>

#include <QLabel>
#include <QPlainTextEdit>

namespace {

class TechniqueDialog : public LineDialogTest
{
protected:
    // The new row's id is read back as MAX(id), so it is right only while ids grow and nothing
    // else inserts between the two statements.
    qint32 newTechnique(const QString& name, bool deleted = false)
    {
        execute(QStringLiteral("INSERT INTO techniques (name, deleted_yn) VALUES (?, ?)"),
                {name, deleted ? 1 : 0});
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT MAX(id) FROM techniques"))
            .toInt();
    }
};

const QString kTechniqueForm = QStringLiteral("AddRecipeTechnique");

} // namespace

TEST_F(TechniqueDialog, addModeListsTheStoredTechniquesAndWaitsForOne)
{
    newTechnique(QStringLiteral("Sous vide"));
    const qint32 braising = newTechnique(QStringLiteral("Braising"));
    // A row marked deleted must stay out of the box; the expected list below holds just the other
    // two names.
    newTechnique(QStringLiteral("Flambé"), true);
    Parameters bag;
    QStringList listed;
    EXPECT_FALSE(show<frmAddTechnique>(kTechniqueForm, bag, 0, [&](frmAddTechnique* window) {
        for (int position = 0; position < window->techniqueBox()->count(); ++position)
            listed << window->techniqueBox()->itemText(position);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Technique"));
        EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("Add"));
        EXPECT_EQ(window->techniqueBox()->currentIndex(), -1);
        QTest::keyClicks(window->notesBox(), QStringLiteral("  low and slow "));
        EXPECT_FALSE(window->okButton()->Enabled()) << "notes alone choose nothing";
        // Index 0 is Braising although it was stored second, because the box sorts by name; that
        // is why the bag is expected to hold its id.
        window->techniqueBox()->setCurrentIndex(0);
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddTechnique-add.png"));
        window->techniqueBox()->setFocus();
        // Return in the technique box accepts the dialog, so show gives false without a click on
        // the button.
        QTest::keyClick(window->techniqueBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(listed, QStringList({"Braising", "Sous vide"}));
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("TechniqueID"));
    EXPECT_EQ(bag.Item(1).Value().toInt(), braising);
    // The typed notes had two spaces in front and one behind; the bag gets them without either.
    EXPECT_EQ(bag.Item(2).Value().toString(), QStringLiteral("low and slow"));
}

TEST_F(TechniqueDialog, editModeSelectsTheTechniqueAndFocusesTheNotes)
{
    const qint32 poaching = newTechnique(QStringLiteral("Poaching"));
    newTechnique(QStringLiteral("Searing"));
    const struct
    {
        qint32 id;
        // The second case uses an id 100 above Poaching, which matches neither stored row. The
        // dialog must then open with nothing selected and OK disabled, so that case can end only
        // by cancelling.
        bool selected;
    } cases[] = {{poaching, true}, {poaching + 100, false}};
    for (const auto& c : cases) {
        Parameters bag;
        bag.Add(QStringLiteral("TechniqueID"), c.id);
        bag.Add(QStringLiteral("Notes"), QStringLiteral("in simmering stock"));
        const bool cancelled =
            show<frmAddTechnique>(kTechniqueForm, bag, 1, [&](frmAddTechnique* window) {
                EXPECT_EQ(window->heading()->text(),
                          QStringLiteral("Change the technique or the notes on how the recipe "
                                         "uses it."));
                // In edit mode the cursor waits in the notes, whereas the add test has to give the
                // technique box the focus itself.
                EXPECT_TRUE(window->notesBox()->hasFocus());
                EXPECT_EQ(window->okButton()->Enabled(), c.selected);
                if (c.selected)
                    savePicture(*window, QStringLiteral("frmAddTechnique-edit.png"));
                QTest::keyClick(window->notesBox(), Qt::Key_End);
                // Return must go into the text here instead of pressing OK, so the window is still
                // visible on the next line. The stored notes then end in a line break, which is
                // kept although the add test shows outer spaces being cut.
                QTest::keyClick(window->notesBox(), Qt::Key_Return); // a new line
                EXPECT_TRUE(window->isVisible());
                if (c.selected)
                    window->okButton()->Click();
                else
                    window->cancelButton()->Click();
            });
        // Each case leaves by the button it can use, so the cancelled flag is the exact opposite
        // of selected.
        EXPECT_EQ(cancelled, !c.selected);
        if (c.selected) {
            EXPECT_EQ(bag.Item(QStringLiteral("TechniqueID")).Value().toInt(), poaching);
            EXPECT_EQ(bag.Item(QStringLiteral("Notes")).Value().toString(),
                      QStringLiteral("in simmering stock\n"));
        } else {
            EXPECT_EQ(bag.Count(), 2) << "a disabled OK leaves the bag";
        }
    }
}

TEST_F(TechniqueDialog, cancelEscapeAndTheCloseBoxLeaveTheBag)
{
    const qint32 grilling = newTechnique(QStringLiteral("Grilling"));
    // The three ways out must be equal for the caller: show reports a cancel and the entries keep
    // their values.
    const std::function<void(frmAddTechnique*)> ways[] = {
        [](frmAddTechnique* window) { window->cancelButton()->Click(); },
        [](frmAddTechnique* window) { QTest::keyClick(window->notesBox(), Qt::Key_Escape); },
        [](frmAddTechnique* window) { window->close(); },
    };
    for (const auto& way : ways) {
        // A fresh bag for each way keeps one round from hiding a change made by another.
        Parameters bag;
        bag.Add(QStringLiteral("TechniqueID"), grilling);
        bag.Add(QStringLiteral("Notes"), QStringLiteral("over charcoal"));
        EXPECT_TRUE(show<frmAddTechnique>(kTechniqueForm, bag, 1, way));
        EXPECT_EQ(bag.Item(QStringLiteral("Notes")).Value().toString(),
                  QStringLiteral("over charcoal"));
    }
}
