/*
 * Types ingredient names and quantities into the add dialog the way recipes write them and checks
 * what the line takes. The name tests use a fixture that fills the database with a small
 * catalogue, opens one dialog per typed name and reports the ingredient chosen. The quantity tests
 * need no catalogue of their own: they pick an ingredient and a unit, then look at the OK button,
 * the focus, the recorded messages and finally the bag. In both, a typed value is judged when the
 * focus leaves its box, so moving the focus is the step that triggers the check.
 */
#include "LineDialogFixture.h"

#include "Application.h"
#include "Component.h"
#include "Ingredient.h"
#include "TestSupport.h"
#include "TypeAheadCombo.h"
#include "frmAddIngredient.h"
#include "twEnums.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The box belongs to the unit entry and is found by its object name. findChild gives null when no
// such child exists, and the callers use the result directly, so that name has to stay as it is.
QLineEdit* quantityBoxOf(frmAddIngredient* window)
{
    return window->unitEntry()->findChild<QLineEdit*>(QStringLiteral("txtQuantity"));
}

// The unit is read by property name through the component layer, so the test needs no header for
// the unit entry's own type.
qint32 unitOf(frmAddIngredient* window)
{
    return Platform::Component::property(window->unitEntry(), QStringLiteral("UnitID")).toInt();
}

} // namespace

// A small catalogue as the shipped one writes its ingredients: names, plurals and confirmed
// aliases, beside a learned alias and an alias of a deleted ingredient, which never count.
class WrittenLineTest : public LineDialogTest
{
protected:
    void SetUp() override
    {
        // The inherited set-up runs first, and the rows below are added on top of it.
        LineDialogTest::SetUp();
        butter = newIngredient(QStringLiteral("Butter"));
        // This name begins with "butter" as well, so a match on the beginning alone could take the
        // wrong ingredient.
        newIngredient(QStringLiteral("Butter beans"));
        egg = newIngredient(QStringLiteral("Egg"));
        execute(QStringLiteral("UPDATE ingredients SET plural = 'Eggs' WHERE id = ?"), {egg});
        const qint32 noodles = newIngredient(QStringLiteral("Egg noodles"));
        flour = newIngredient(QStringLiteral("Flour"));
        const qint32 margarine = newIngredient(QStringLiteral("Margarine"));
        // The row is only flagged as deleted. It stays in the table, so the alias "marg" still
        // points to an existing ingredient.
        execute(QStringLiteral("UPDATE ingredients SET deleted_yn = 1 WHERE id = ?"), {margarine});
        alias(egg, QStringLiteral("large egg"));
        alias(noodles, QStringLiteral("eggs")); // the plural of Egg comes first
        alias(flour, QStringLiteral("all-purpose flour"));
        alias(flour, QStringLiteral("plain flour"));
        alias(flour, QStringLiteral("bread flour"), true);
        alias(margarine, QStringLiteral("marg"));
    }

    // Writes the alias straight into the table. It counts as confirmed unless learned is passed as
    // true, which sets learned_yn to 1.
    void alias(qint32 ingredient, const QString& text, bool learned = false)
    {
        execute(QStringLiteral("INSERT INTO ingredients_importaliases (ing_id, import_aliases, "
                               "action, learned_yn) VALUES (?, ?, 0, ?)"),
                {ingredient, text, learned ? 1 : 0});
    }

    // Types the name into a new line's dialog and leaves the box: the ingredient the line
    // took, or none when the name asked for a new one (which is not made).
    QString typedLineTakes(const QString& typed)
    {
        // A test calls this several times with the same parent, and the check below compares the
        // whole list of requests, so earlier ones must go.
        parent.requests.clear();
        // True means the add form was cancelled. Nothing is created, so one typed name cannot
        // change the catalogue for the next.
        parent.answer = [](const QString&, Parameters&) { return true; };
        QString taken;
        Parameters bag;
        fillAddBag(bag);
        show<frmAddIngredient>(
            QStringLiteral("AddRecipeIngredient"), bag, 0, [&](frmAddIngredient* window) {
                QTest::keyClicks(window->ingredientBox(), typed);
                // Leaving the name box makes the dialog look the name up. Without this no
                // ingredient would be chosen yet.
                quantityBoxOf(window)->setFocus();
                if (TW3Lib::Ingredient* chosen = window->chosenIngredient()) {
                    taken = chosen->Name();
                    EXPECT_EQ(window->ingredientBox()->currentText(), taken);
                    EXPECT_EQ(window->windowTitle(), taken + QStringLiteral(" - Add Ingredient"));
                }
                QTest::keyClick(window->ingredientBox(), Qt::Key_Escape);
            });
        // Exactly one of two things must happen: the line takes an ingredient, or the parent is
        // asked once for a new one.
        const bool asked = parent.requests == QStringList{QStringLiteral("FormAddIngredient")};
        EXPECT_EQ(asked, taken.isEmpty()) << parent.requests.join(',').toStdString();
        return taken;
    }

    qint32 butter = 0;
    qint32 egg = 0;
    qint32 flour = 0;
};

TEST_F(WrittenLineTest, ANameAsARecipeWritesItTakesItsIngredientWithoutAsking)
{
    struct Case
    {
        const char* typed;
        const char* taken; // empty: a new ingredient is asked for
    };
    // "  EGGS " finds the plural "Eggs" despite its case and outer blanks. "Large eggs" is
    // accepted although only "large egg" is stored. "flours" is not, because Flour was given no
    // plural.
    const Case cases[] = {
        {"butter", "Butter"}, // not the longer name it begins, though it is the box's first entry
        {"flour", "Flour"},
        {"eggs", "Egg"},
        {"  EGGS ", "Egg"},
        {"all-purpose flour", "Flour"},
        {"Plain Flour", "Flour"},
        {"large egg", "Egg"},
        {"Large eggs", "Egg"},
        {"bread flour", ""}, // learned, not confirmed
        {"marg", ""},        // of a deleted ingredient
        {"flours", ""},
    };
    for (const Case& line : cases) {
        SCOPED_TRACE(line.typed);
        EXPECT_EQ(typedLineTakes(QString::fromLatin1(line.typed)), QString::fromLatin1(line.taken));
    }
}

// The same word is typed before and after the save. The first time it must ask for a new
// ingredient, the second time it must find the changed one, so words gathered earlier may not be
// kept unchanged.
TEST_F(WrittenLineTest, TheWordsFollowTheIngredientsListWhenAnIngredientIsSaved)
{
    const qint32 tomato = newIngredient(QStringLiteral("Tomato"));
    EXPECT_EQ(typedLineTakes(QStringLiteral("tomatoes")), QString());

    std::unique_ptr<QObject> read(application().GetItem(TW3Lib::twItemType::Ingredient, tomato));
    // The cast gives null for any other type, and the assertion stops the test before the pointer
    // is used.
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get());
    ASSERT_TRUE(ingredient);
    ingredient->setPlural(QStringLiteral("Tomatoes"));
    // The plural is saved through the ingredient rather than by SQL as in the set-up, since the
    // effect of that save is what is tested.
    ASSERT_EQ(ingredient->Save(), TW3Lib::twRecordSuccess);
    EXPECT_EQ(typedLineTakes(QStringLiteral("tomatoes")), QStringLiteral("Tomato"));
}

// Each quantity is typed again over the last, through an empty box, with the cup chosen once.
TEST_F(LineDialogTest, AQuantityAsCooksWriteItIsTakenAndTheChosenUnitStays)
{
    TestSupport::MessageRecorder messages;
    Parameters bag;
    fillAddBag(bag);
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [](frmAddIngredient* window) {
            QTest::keyClicks(window->ingredientBox(), QStringLiteral("whole m"));
            QLineEdit* quantity = quantityBoxOf(window);
            quantity->setFocus();
            // The unit is set once, before the loop. Each round then checks that typing has not
            // changed it.
            Platform::Component::call(window->unitEntry(), QStringLiteral("FindUnit"), {0, kCup});
            for (const char* typed : {"2", "1.5", "3/4", "1 1/4", "½", "1 1/2"}) {
                SCOPED_TRACE(typed);
                quantity->setFocus();
                quantity->selectAll();
                // Clearing with Backspace takes the box through the empty state, where the chosen
                // unit could get lost.
                QTest::keyClick(quantity, Qt::Key_Backspace);
                // "½" takes two bytes in UTF-8, so reading the literals as Latin-1 would type two
                // wrong characters.
                QTest::keyClicks(quantity, QString::fromUtf8(typed));
                EXPECT_EQ(unitOf(window), kCup);
                EXPECT_TRUE(window->okButton()->Enabled());
                window->notesBox()->setFocus();
                // The focus staying in the notes shows the quantity was accepted; a refused one
                // pulls it back.
                EXPECT_TRUE(window->notesBox()->hasFocus());
            }
            savePicture(*window, QStringLiteral("AddRecipeIngredient_MixedNumber.png"));
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(messages.messages().isEmpty());
    // The last quantity typed is answered as it was written, not turned into 1.5.
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("1 1/2"));
    EXPECT_EQ(bag.Item("UnitID").Value(), QVariant::fromValue<qint32>(kCup));
}

// Leaving the box or pressing Enter in it tells why the line cannot be added yet.
TEST_F(LineDialogTest, AQuantityThatCannotBeReadSaysSoAndKeepsTheFocus)
{
    TestSupport::MessageRecorder messages;
    Parameters bag;
    fillAddBag(bag);
    const QString told = QStringLiteral("Please write the quantity as a number or a fraction, for "
                                        "example 2, 1.5, 3/4 or 1 1/2.");
    const bool cancelled = show<frmAddIngredient>(
        QStringLiteral("AddRecipeIngredient"), bag, 0, [&](frmAddIngredient* window) {
            QTest::keyClicks(window->ingredientBox(), QStringLiteral("whole m"));
            QLineEdit* quantity = quantityBoxOf(window);
            quantity->setFocus();
            Platform::Component::call(window->unitEntry(), QStringLiteral("FindUnit"), {0, kCup});
            // The fraction has no denominator yet, so OK is disabled while typing, before any
            // message appears.
            QTest::keyClicks(quantity, QStringLiteral("1 1/"));
            EXPECT_FALSE(window->okButton()->Enabled());
            window->notesBox()->setFocus();
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages().first().text, told);
            // The focus comes back through the event loop, so the test waits for it before typing
            // the next quantity.
            EXPECT_TRUE(QTest::qWaitFor([&] { return quantity->hasFocus(); }));

            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("two"));
            QTest::keyClick(quantity, Qt::Key_Return);
            // Enter reports the unreadable quantity once more and leaves the dialog open, which
            // brings the count to two.
            EXPECT_EQ(messages.messages().size(), 2);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(quantity->hasFocus());

            quantity->selectAll();
            QTest::keyClicks(quantity, QStringLiteral("1 1/2"));
            QTest::keyClick(quantity, Qt::Key_Return);
        });
    ASSERT_FALSE(cancelled);
    // Still two: the readable "1 1/2" was confirmed without a further message.
    EXPECT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("1 1/2"));
}
