/*
 * Runs the glass dialog as its caller would and checks what comes back in the parameter bag. The
 * tests fill the bag, and where the window opens a callback works its controls until it closes.
 * The result is false when the user accepted and true when the dialog was cancelled, so a success
 * is an EXPECT_FALSE. Adding returns a new object that the caller must own, while editing writes
 * into the glass the caller passed in.
 */
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "frmAddGlass.h"

#include <Application.h>
#include <Glass.h>
#include <twEnums.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The glass dialog through the library's Dialog, as the host opens it for "FormAddGlass".
class GlassDialog : public IngredientDialogTest
{
protected:
    // Mode 0 adds and mode 1 edits. It has to be set before the base call, which opens the window
    // and runs `act` on it.
    bool show(int mode, const std::function<void(frmAddGlass*)>& act)
    {
        dialog.setRecordMode(mode);
        return IngredientDialogTest::show<frmAddGlass>("AddGlass", act);
    }

    QObject* returnedGlass() const
    {
        return bag.valueOr(QStringLiteral("Glass")).value<QObject*>();
    }
};

} // namespace

// As the recipe editor asks: "Glass" first, the typed name second.
TEST_F(GlassDialog, AddingStartsFromTheGivenNameAndHandsANewGlassBack)
{
    // The null glass takes the first place in the bag; with the name first the dialog would cancel
    // without opening.
    bag.Add(QStringLiteral("Glass"), QVariant::fromValue<QObject*>(nullptr));
    bag.Add(QStringLiteral("Name"), QStringLiteral("Coupe"));
    EXPECT_FALSE(show(0, [this](frmAddGlass* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Glass"));
        EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("Add"));
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Coupe"));
        EXPECT_TRUE(window->noPictureLabel()->isVisible());
        window->nameBox()->clear();
        QTest::keyClicks(window->nameBox(), QString(60, QLatin1Char('x')));
        EXPECT_EQ(window->nameBox()->text().size(), 50);
        window->nameBox()->setText(QStringLiteral("   "));
        window->okButton()->Click(); // blank: refused, the window stays
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text,
                  QStringLiteral("Please enter a name for the glass."));
        EXPECT_TRUE(window->isVisible());
        // Spaces alone are refused, yet an accepted name keeps the spaces around it, as the check
        // after the dialog shows.
        window->nameBox()->setText(QStringLiteral(" Nick and Nora "));
        savePicture(*window, QStringLiteral("frmAddGlass.png"));
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 1);
    // The bag holds a bare pointer, so the test takes ownership here.
    std::unique_ptr<QObject> glass(returnedGlass());
    ASSERT_TRUE(qobject_cast<TW3Lib::Glass*>(glass.get()));
    EXPECT_EQ(glass->parent(), nullptr); // handed over to the caller, who saves it
    EXPECT_EQ(glass->property("Name").toString(), QStringLiteral(" Nick and Nora "));
}

TEST_F(GlassDialog, EditingShowsTheGlassAndCancelLeavesItAlone)
{
    std::unique_ptr<QObject> glass(application().CreateItem(TW3Lib::twItemType::Glass));
    glass->setProperty("Name", QStringLiteral("Flute"));
    bag.Add(QStringLiteral("Glass"), QVariant::fromValue(glass.get()));
    EXPECT_TRUE(show(1, [](frmAddGlass* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Glass"));
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Flute"));
        EXPECT_TRUE(window->noPictureLabel()->isVisible());
        window->nameBox()->setText(QStringLiteral("Tulip"));
        QTest::keyClick(window->nameBox(), Qt::Key_Escape);
    }));
    EXPECT_EQ(glass->property("Name").toString(), QStringLiteral("Flute"));
    // A cancel leaves the bag as it was, so the second run below can use it without refilling.
    EXPECT_EQ(returnedGlass(), glass.get());

    EXPECT_FALSE(show(1, [](frmAddGlass* window) {
        window->nameBox()->setText(QStringLiteral("Tulip"));
        window->okButton()->Click();
    }));
    // Accepting changes the caller's own object, and `glass` stays its owner.
    EXPECT_EQ(glass->property("Name").toString(), QStringLiteral("Tulip"));
    EXPECT_EQ(glass->parent(), nullptr);
}

TEST_F(GlassDialog, AFirstParameterOtherThanGlassCancelsUnseen)
{
    bag.Add(QStringLiteral("Name"), QStringLiteral("Coupe"));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddGlass"), &bag)); // never shown
    EXPECT_EQ(bag.Count(), 1);
}
