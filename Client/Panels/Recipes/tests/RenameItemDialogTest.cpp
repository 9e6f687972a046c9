/*
 * Drives the rename window with real key presses and clicks, on a recipe stored in the test
 * database. show() opens the window, runs the given steps while it is open and returns true when
 * it was cancelled, so the steps have to end by closing the window. Each outcome is checked in the
 * parameter bag, in the recorded messages and, where a recipe is involved, in the database. A
 * successful rename replaces the bag's entry with "Rename"; a cancel leaves the bag as it was.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "frmRenameItem.h"

#include <Database.h>
#include <MessageSink.h>
#include <Namespace.h>
#include <Recipe.h>

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kRenameForm = QStringLiteral("RenameItem");

class RenameItemDialog : public LineDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because storing the recipe needs the application it sets up.
        LineDialogTest::SetUp();
        recipe = storedRecipe(QStringLiteral("Apple pie"));
        // Message boxes are recorded and answered with OK at once, so none waits for a user. The
        // former handler is kept for TearDown.
        previous = Platform::MessageSink::setHandler([this](const Platform::MessageRequest& box) {
            messages << box;
            return Platform::MessageAnswer::Ok;
        });
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it has to be taken out before the fixture goes.
        // The recipe is then released while the base is still set up.
        Platform::MessageSink::setHandler(previous);
        recipe.reset();
        LineDialogTest::TearDown();
    }

    // The bag gets a plain pointer; the fixture goes on owning the recipe.
    void addRecipe(Parameters& bag)
    {
        bag.Add(QStringLiteral("Recipe"), QVariant::fromValue<QObject*>(recipe.get()));
    }

    // Reads the row itself, so a name changed only in the object in memory would not pass.
    QString storedName()
    {
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT name FROM recipes WHERE id = ?"), {recipe->ID()})
            .toString();
    }

    std::unique_ptr<TW3Lib::Recipe> recipe;
    QList<Platform::MessageRequest> messages;
    Platform::MessageSink::Handler previous;
};

} // namespace

// The typed text is compared without its outer blanks but with its letter case: "  Apple pie "
// counts as the current name and keeps OK off, while "apple PIE" is a new one.
TEST_F(RenameItemDialog, okNeedsANameOtherThanTheCurrentOneWithLetterCaseCounting)
{
    const struct
    {
        const char* typed;
        bool enabled;
    } cases[] = {{"", false},          {"   ", false},
                 {"Apple pie", false}, {"  Apple pie ", false},
                 {"apple PIE", true},  {" Pear tart ", true}};
    Parameters bag;
    addRecipe(bag);
    EXPECT_TRUE(show<frmRenameItem>(kRenameForm, bag, 0, [&](frmRenameItem* window) {
        EXPECT_EQ(window->currentName()->text(), QStringLiteral("Apple pie"));
        EXPECT_TRUE(window->newName()->hasFocus());
        for (const auto& c : cases) {
            window->newName()->setText(QString::fromLatin1(c.typed));
            EXPECT_EQ(window->okButton()->isEnabled(), c.enabled) << c.typed;
        }
        // The last case left OK enabled, so a refused text is put back before Enter is tried.
        window->newName()->setText(QStringLiteral("Apple pie"));
        QTest::keyClick(window->newName(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << "Enter does nothing while OK is off";
        window->cancelButton()->Click();
    }));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_EQ(storedName(), QStringLiteral("Apple pie"));
}

TEST_F(RenameItemDialog, aNewLetterCaseRenamesTheRecipeAndAnswersTheTrimmedName)
{
    Parameters bag;
    addRecipe(bag);
    EXPECT_FALSE(show<frmRenameItem>(kRenameForm, bag, 0, [&](frmRenameItem* window) {
        // The blanks at both ends are typed on purpose: " APPLE Pie  " must be stored and answered
        // as "APPLE Pie". The recipe's own old name, which differs only in case, must not count as
        // taken.
        QTest::keyClicks(window->newName(), QStringLiteral(" APPLE Pie  "));
        savePicture(*window, QStringLiteral("frmRenameItem.png"));
        QTest::keyClick(window->newName(), Qt::Key_Return);
    }));
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Rename"));
    EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("APPLE Pie"));
    // Both the stored row and the object the caller holds carry the new name.
    EXPECT_EQ(storedName(), QStringLiteral("APPLE Pie"));
    EXPECT_EQ(recipe->Name(), QStringLiteral("APPLE Pie"));
}

TEST_F(RenameItemDialog, aTakenNameIsRefusedAndTheWindowStaysOpenUntilCancel)
{
    // Only the stored row matters here, so the returned object is dropped at once.
    storedRecipe(QStringLiteral("Pear tart"));
    Parameters bag;
    addRecipe(bag);
    bool openAfterRefusal = false;
    QString keptText;
    EXPECT_TRUE(show<frmRenameItem>(kRenameForm, bag, 0, [&](frmRenameItem* window) {
        // Whether a name is taken is decided without regard to letter case: "pear TART" clashes
        // with "Pear tart", though the OK button does count case.
        QTest::keyClicks(window->newName(), QStringLiteral("pear TART"));
        window->okButton()->Click();
        // The state is copied out during the steps, since the window should not be used after
        // show() returns.
        openAfterRefusal = window->isVisible();
        keptText = window->newName()->text();
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(keptText, QStringLiteral("pear TART"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Another recipe already has this name. Please choose a different "
                             "name."));
    EXPECT_EQ(messages[0].icon, Platform::MessageRequest::Icon::Information);
    EXPECT_EQ(messages[0].buttons, Platform::MessageRequest::Buttons::OkCancel);
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Recipe"));
    EXPECT_EQ(storedName(), QStringLiteral("Apple pie"));
}

TEST_F(RenameItemDialog, aRecordThatCannotBeRenamedGetsTheFailureMessage)
{
    // A plain object with just a Name property can fill the window but cannot be renamed, which
    // leads to the failure message. The entry is named "Item" this time, so the window does not
    // depend on the name "Recipe".
    QObject nameless;
    nameless.setProperty("Name", QStringLiteral("Old name"));
    Parameters bag;
    bag.Add(QStringLiteral("Item"), QVariant::fromValue<QObject*>(&nameless));
    EXPECT_TRUE(show<frmRenameItem>(kRenameForm, bag, 0, [&](frmRenameItem* window) {
        QTest::keyClicks(window->newName(), QStringLiteral("New name"));
        window->okButton()->Click();
        // A failure keeps the window open, so Escape is needed to end the steps.
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window->newName(), Qt::Key_Escape);
    }));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("The recipe could not be renamed. Please try again."));
    EXPECT_EQ(messages[0].icon, Platform::MessageRequest::Icon::Warning);
    EXPECT_FALSE(bag.contains(QStringLiteral("Rename")));

    Parameters empty;
    // Called directly, as there is no window to drive.
    dialog.Show(kRenameForm, &empty);
    EXPECT_EQ(empty.Count(), 0) << "not shown without a record";
}
