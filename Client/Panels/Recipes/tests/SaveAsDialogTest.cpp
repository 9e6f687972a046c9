/*
 * Checks the window that asks for the name of a copy: when OK is available, what comes back in the
 * bag and what counts as a cancel. As with the other line dialogs, the steps given to show() run
 * while the window is open and must close it, and the result is true for a cancel. An accepted
 * name replaces the bag's contents with two answers, while a cancel leaves them alone.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "frmSaveAsItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kSaveAsForm = QStringLiteral("SaveAsItem");

class SaveAsDialog : public LineDialogTest
{
protected:
    static void currentName(Parameters& bag, const QString& name)
    {
        bag.Add(QStringLiteral("Name"), name);
    }
};

} // namespace

// Blanks around the typed name are ignored and letter case is not: " Lemon Tart  " is still the
// current name, "lemon tart" is a new one.
TEST_F(SaveAsDialog, okNeedsANewNameWithLetterCaseCountingAndEnterDoesNothingWithoutOne)
{
    const struct
    {
        const char* typed;
        bool enabled;
    } cases[] = {{"", false},           {"   ", false},
                 {"Lemon Tart", false}, {" Lemon Tart  ", false},
                 {"lemon tart", true},  {"Lime Tart", true}};
    Parameters bag;
    currentName(bag, QStringLiteral("Lemon Tart"));
    EXPECT_TRUE(show<frmSaveAsItem>(kSaveAsForm, bag, 0, [&](frmSaveAsItem* window) {
        EXPECT_EQ(window->currentName()->text(), QStringLiteral("Lemon Tart"));
        EXPECT_TRUE(window->newName()->hasFocus());
        EXPECT_FALSE(window->okButton()->isEnabled()) << "OK starts off";
        for (const auto& c : cases) {
            window->newName()->setText(QString::fromLatin1(c.typed));
            EXPECT_EQ(window->okButton()->isEnabled(), c.enabled) << c.typed;
        }
        // The last case left OK enabled, so the current name is typed again before Enter is tried.
        window->newName()->setText(QStringLiteral("Lemon Tart"));
        QTest::keyClick(window->newName(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << "Enter does nothing while OK is off";
        QTest::keyClick(window->newName(), Qt::Key_Escape);
    }));
    ASSERT_EQ(bag.Count(), 1) << "a cancel leaves the bag";
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Name"));
}

// The name comes back without its blanks, the bag holds only the two answers, and the copy is
// not gone to unless the box was ticked.
TEST_F(SaveAsDialog, enterAnswersTheTrimmedNameAndWhetherToGoToTheCopy)
{
    // Both states are run because "Goto" has to be in the answer even when it is false.
    for (const bool tick : {false, true}) {
        Parameters bag;
        // The first entry is the current name, whatever it is called.
        bag.Add(QStringLiteral("Technique"), QStringLiteral("Julienne"));
        EXPECT_FALSE(show<frmSaveAsItem>(kSaveAsForm, bag, 0, [&](frmSaveAsItem* window) {
            EXPECT_EQ(window->currentName()->text(), QStringLiteral("Julienne"));
            EXPECT_FALSE(window->goToCopy()->isChecked());
            QTest::keyClicks(window->newName(), QStringLiteral("  Fine julienne "));
            if (tick)
                window->goToCopy()->click();
            QTest::keyClick(window->newName(), Qt::Key_Return);
        }));
        // The order is checked too, and the entry that carried the current name is gone.
        EXPECT_EQ(names(bag), (QStringList{"SaveAs", "Goto"}));
        EXPECT_EQ(bag.Item(QStringLiteral("SaveAs")).Value().toString(),
                  QStringLiteral("Fine julienne"));
        EXPECT_EQ(bag.Item(QStringLiteral("Goto")).Value().toBool(), tick);
    }
}

TEST_F(SaveAsDialog, anEmptyBagEndsCancelledAndTheCloseBoxCancels)
{
    Parameters empty;
    // Shown directly, because no window appears that could be driven; the result still reads as a
    // cancel.
    EXPECT_TRUE(dialog.Show(kSaveAsForm, &empty));
    Parameters bag;
    currentName(bag, QStringLiteral("Soup"));
    EXPECT_TRUE(show<frmSaveAsItem>(kSaveAsForm, bag, 0, [](frmSaveAsItem* window) {
        // An acceptable name is entered first, so OK would be possible and only the close box
        // makes this a cancel.
        window->newName()->setText(QStringLiteral("Broth"));
        window->close();
    }));
    EXPECT_EQ(names(bag), QStringList{"Name"});
    QWidget* picture = nullptr;
    // The same bag serves again, since the cancel above left it whole. The pointer is only
    // compared with null afterwards, to prove that the steps ran.
    show<frmSaveAsItem>(kSaveAsForm, bag, 0, [&](frmSaveAsItem* window) {
        picture = window;
        savePicture(*window, QStringLiteral("save_as_dialog.png"));
        window->cancelButton()->Click();
    });
    EXPECT_NE(picture, nullptr);
}
