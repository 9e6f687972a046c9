#include "LineDialogFixture.h"

#include "Application.h"
#include "Ingredient.h"
#include "TypeAheadCombo.h"
#include "frmAddIngredient.h"
#include "twEnums.h"

#include <QLineEdit>

namespace {

QLineEdit* quantityBoxOf(frmAddIngredient* window)
{
    return window->unitEntry()->findChild<QLineEdit*>(QStringLiteral("txtQuantity"));
}

} // namespace

// A small catalogue as the shipped one writes its ingredients: names, plurals and confirmed
// aliases, beside a learned alias and an alias of a deleted ingredient, which never count.
class WrittenLineTest : public LineDialogTest
{
protected:
    void SetUp() override
    {
        LineDialogTest::SetUp();
        butter = newIngredient(QStringLiteral("Butter"));
        newIngredient(QStringLiteral("Butter beans"));
        egg = newIngredient(QStringLiteral("Egg"));
        execute(QStringLiteral("UPDATE ingredients SET plural = 'Eggs' WHERE id = ?"), {egg});
        const qint32 noodles = newIngredient(QStringLiteral("Egg noodles"));
        flour = newIngredient(QStringLiteral("Flour"));
        const qint32 margarine = newIngredient(QStringLiteral("Margarine"));
        execute(QStringLiteral("UPDATE ingredients SET deleted_yn = 1 WHERE id = ?"), {margarine});
        alias(egg, QStringLiteral("large egg"));
        alias(noodles, QStringLiteral("eggs")); // the plural of Egg comes first
        alias(flour, QStringLiteral("all-purpose flour"));
        alias(flour, QStringLiteral("plain flour"));
        alias(flour, QStringLiteral("bread flour"), true);
        alias(margarine, QStringLiteral("marg"));
    }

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
        parent.requests.clear();
        parent.answer = [](const QString&, Parameters&) { return true; };
        QString taken;
        Parameters bag;
        fillAddBag(bag);
        show<frmAddIngredient>(
            QStringLiteral("AddRecipeIngredient"), bag, 0, [&](frmAddIngredient* window) {
                QTest::keyClicks(window->ingredientBox(), typed);
                quantityBoxOf(window)->setFocus();
                if (TW3Lib::Ingredient* chosen = window->chosenIngredient()) {
                    taken = chosen->Name();
                    EXPECT_EQ(window->ingredientBox()->currentText(), taken);
                    EXPECT_EQ(window->windowTitle(), taken + QStringLiteral(" - Add Ingredient"));
                }
                QTest::keyClick(window->ingredientBox(), Qt::Key_Escape);
            });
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

TEST_F(WrittenLineTest, TheWordsFollowTheIngredientsListWhenAnIngredientIsSaved)
{
    const qint32 tomato = newIngredient(QStringLiteral("Tomato"));
    EXPECT_EQ(typedLineTakes(QStringLiteral("tomatoes")), QString());

    std::unique_ptr<QObject> read(application().GetItem(TW3Lib::twItemType::Ingredient, tomato));
    auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(read.get());
    ASSERT_TRUE(ingredient);
    ingredient->setPlural(QStringLiteral("Tomatoes"));
    ASSERT_EQ(ingredient->Save(), TW3Lib::twRecordSuccess);
    EXPECT_EQ(typedLineTakes(QStringLiteral("tomatoes")), QStringLiteral("Tomato"));
}
