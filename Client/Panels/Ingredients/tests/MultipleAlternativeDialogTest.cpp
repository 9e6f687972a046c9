/*
 * Drives the two-page dialog that builds a mix of ingredients, through the same Dialog.Show call
 * and parameter bag that a caller uses. The bag carries the input in and the result out: OK
 * replaces its contents with the mix's own fields followed by three numbered entries per
 * component, while Escape or missing input leaves it alone. The steps run inside the open window
 * through a callback that has to be registered before Show. The tests cover a new mix, an existing
 * one opened for editing, and the ways out that return nothing.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"
#include "TypeAheadCombo.h"
#include "frmAddMultiple.h"

#include <Database.h>
#include <Ingredient.h>
#include <IngredientAlternative.h>
#include <IngredientAlternatives.h>
#include <IngredientMultiples.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <Options.h>
#include <Results.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

// Ids of the two units the tests choose. The unit lists carry them as item data and the bag
// returns them as UnitID, so a choice does not depend on the text shown, which changes with the
// quantity.
constexpr qint32 kGram = 71;
constexpr qint32 kMillilitre = 52;

// The multiple-ingredient dialog through the library's Dialog, in the metric system, with the
// ingredients apple, apple juice (a fluid) and apricot in the catalogue.
class MultipleAlternativeDialog : public IngredientPanelTest
{
protected:
    void SetUp() override
    {
        IngredientPanelTest::SetUp();
        makePanel(); // binds the library's resource files as the host does
        for (const char* name : {"apple", "apple juice", "apricot"}) {
            std::unique_ptr<TW3Lib::Ingredient> made(qobject_cast<TW3Lib::Ingredient*>(
                application().CreateItem(TW3Lib::twItemType::Ingredient)));
            made->setName(QLatin1String(name));
            // Only "apple juice" ends in "juice", so it is the one fluid among the three and lets
            // the tests compare the units offered for both kinds.
            made->setIsFluid(QLatin1String(name).endsWith(QLatin1String("juice")));
            ASSERT_EQ(made->Save(), TW3Lib::twRecordSuccess);
            // The order of the names fixes the indexes: 0 is apple, 1 is apple juice and 2 is
            // apricot. Later checks rely on it.
            ingredients.push_back(std::move(made));
        }
        application().Options()->setMeasureSystem(1);
        application().Options()->setDropDown(false);
        dialog.setServer(&application());
        // Caller and Fluid are the smallest input for a new mix. Tests that expect an untouched
        // bag count exactly these two entries.
        bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
        bag.Add(QStringLiteral("Fluid"), 0);
    }

    // The result reads as "cancelled": false after OK, true after Escape or when the input is
    // incomplete. The steps in act are handed over before Show, because Show returns only once the
    // window has closed, so act has to close it.
    bool show(int mode, const std::function<void(frmAddMultiple*)>& act)
    {
        dialog.setRecordMode(mode);
        // Leaving the ingredient box checks it only while the window is active.
        whenShownActive(act);
        return dialog.Show(QStringLiteral("AddMultiple"), &bag);
    }

    // Types the name into the ingredient box and leaves it for the quantity entry.
    static void enterIngredient(frmAddMultiple* window, const QString& typed)
    {
        window->ingredientBox()->setFocus();
        window->ingredientBox()->lineEdit()->clear();
        // Typing key by key, and not setting the text, takes the box through its completion at
        // each letter. The box is cleared first, so a name left from an earlier entry does not mix
        // with the new one.
        QTest::keyClicks(window->ingredientBox()->lineEdit(), typed);
        window->entryQuantityBox()->setFocus();
    }

    static QStringList entries(const QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    pnlIngredients::Dialog dialog;
    Parameters bag;
    std::vector<std::unique_ptr<TW3Lib::Ingredient>> ingredients;
};

} // namespace

TEST_F(MultipleAlternativeDialog, AMixIsBuiltOnTwoPagesAndReturnedWithItsRows)
{
    // Taken before the dialog opens, so the filter checked during typing belongs to the list the
    // rest of the application uses.
    TW3Lib::Results* shared = application().Ingredients();
    EXPECT_FALSE(show(0, [&](frmAddMultiple* window) {
        EXPECT_FALSE(window->button(frmAddMultiple::OK)->Enabled());
        EXPECT_FALSE(window->button(frmAddMultiple::Previous)->Enabled());
        EXPECT_TRUE(window->nameBox()->hasFocus());
        window->nameBox()->setText(QStringLiteral("Fruit mix"));
        QTest::keyClicks(window->quantityBox(), QStringLiteral("2"));
        // Above 1 the units show their plural names; the chosen unit stays.
        EXPECT_TRUE(entries(window->unitList()).contains(QStringLiteral("grams")));
        EXPECT_FALSE(entries(window->unitList()).contains(QStringLiteral("ml")));
        window->unitList()->setCurrentIndex(window->unitList()->findData(kGram));
        // The key is added to the 2 already in the box and makes 25, the quantity the bag has to
        // return. The unit is checked again because a change of quantity can change the names in
        // the list.
        QTest::keyClicks(window->quantityBox(), QStringLiteral("5"));
        EXPECT_EQ(window->unitList()->currentData().toInt(), kGram);
        window->notesBox()->setPlainText(QStringLiteral("Chop finely."));
        // A name, a quantity, a unit and notes are not enough for OK: the mix needs at least one
        // component.
        EXPECT_FALSE(window->button(frmAddMultiple::OK)->Enabled()); // no rows yet
        savePicture(*window, QStringLiteral("frmAddMultiple-details.png"));

        window->button(frmAddMultiple::Next)->Click();
        EXPECT_EQ(window->currentStep(), 1);
        EXPECT_TRUE(window->ingredientBox()->hasFocus());
        // The first letter fills the box from the shared list, which no one else sees narrowed.
        QTest::keyClicks(window->ingredientBox()->lineEdit(), QStringLiteral("a"));
        // All three stored names begin with "a". The box completes to "apple juice" and selects
        // the part that was not typed, so that the next key replaces it.
        EXPECT_EQ(window->ingredientBox()->count(), 3);
        EXPECT_EQ(window->ingredientBox()->currentText(), QStringLiteral("apple juice"));
        EXPECT_TRUE(shared->Filter().isEmpty() || shared->Filter() == QLatin1String("0"));
        EXPECT_EQ(window->ingredientBox()->lineEdit()->selectedText(),
                  QStringLiteral("pple juice"));

        // Leaving the box offers the units of the ingredient's kind.
        enterIngredient(window, QStringLiteral("apricot"));
        // Apricot is not a fluid, so decilitres are left out although millilitres stay.
        EXPECT_FALSE(entries(window->entryUnitList()).contains(QStringLiteral("dl")));
        EXPECT_TRUE(entries(window->entryUnitList()).contains(QStringLiteral("ml")))
            << "a kitchen measures solids in millilitres too";
        window->entryUnitList()->setCurrentIndex(window->entryUnitList()->findData(kGram));
        QTest::keyClicks(window->entryQuantityBox(), QStringLiteral("abc"));
        EXPECT_FALSE(window->cmdAdd()->Enabled());
        window->entryQuantityBox()->setText(QStringLiteral("1/2"));
        ASSERT_TRUE(window->cmdAdd()->Enabled()); // read as 1
        // Return in the quantity box does the work of the Add button: the row appears and the box
        // is emptied for the next component.
        QTest::keyClick(window->entryQuantityBox(), Qt::Key_Return);
        ASSERT_EQ(window->grid()->Rows(), 1);
        EXPECT_EQ(window->entryQuantityBox()->text(), QString());

        enterIngredient(window, QStringLiteral("apple juice"));
        EXPECT_TRUE(entries(window->entryUnitList()).contains(QStringLiteral("ml")));
        window->entryUnitList()->setCurrentIndex(window->entryUnitList()->findData(kMillilitre));
        window->entryQuantityBox()->setText(QStringLiteral("100"));
        window->cmdAdd()->Click();
        // The same ingredient again replaces its row.
        enterIngredient(window, QStringLiteral("apricot"));
        window->entryUnitList()->setCurrentIndex(window->entryUnitList()->findData(kGram));
        window->entryQuantityBox()->setText(QStringLiteral("3"));
        window->cmdAdd()->Click();
        // Two rows, not three: the second apricot entry took over row 1, whose quantity goes from
        // 1/2 to 3, and apple juice stays in row 2.
        ASSERT_EQ(window->grid()->Rows(), 2);
        EXPECT_EQ(window->grid()->CellText(1, QStringLiteral("Qty")).toString(),
                  QStringLiteral("3"));
        EXPECT_TRUE(window->button(frmAddMultiple::OK)->Enabled());
        window->grid()->setSelectedRow(2);
        // The test sends the signal itself, for row 2 and column 1, so the check does not depend
        // on setSelectedRow sending it. The dialog answers by loading that row back into the entry
        // boxes.
        emit window->grid()->SelectionChange(2, 1);
        EXPECT_EQ(window->ingredientBox()->currentText(), QStringLiteral("apple juice"));
        EXPECT_EQ(window->entryQuantityBox()->text(), QStringLiteral("100"));
        EXPECT_EQ(window->entryUnitList()->currentData().toInt(), kMillilitre);
        savePicture(*window, QStringLiteral("frmAddMultiple-ingredients.png"));
        window->button(frmAddMultiple::OK)->Click();
    }));
    // Five entries describe the mix and three follow for each component, so two components make 5
    // + 2 * 3 = 11. The exact count also shows that Caller and Fluid are gone from the bag.
    const QStringList names{
        QStringLiteral("Name"),      QStringLiteral("Quantity"),  QStringLiteral("UnitID"),
        QStringLiteral("Notes"),     QStringLiteral("Multiples"), QStringLiteral("IngredientID1"),
        QStringLiteral("Quantity1"), QStringLiteral("UnitID1"),   QStringLiteral("IngredientID2"),
        QStringLiteral("Quantity2"), QStringLiteral("UnitID2")};
    ASSERT_EQ(bag.Count(), names.size());
    // Items in the bag are counted from 1, the list of names from 0.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(bag.Item(i + 1).Name(), names[i]);
    EXPECT_EQ(bag.Item("Name").Value().toString(), QStringLiteral("Fruit mix"));
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("25"));
    EXPECT_EQ(bag.Item("UnitID").Value().toInt(), kGram);
    EXPECT_EQ(bag.Item("Multiples").Value().toInt(), 2);
    // Apricot is still the first component, since replacing its row kept its place. Its id is at
    // index 2 because it was stored last.
    EXPECT_EQ(bag.Item("IngredientID1").Value().toInt(), ingredients[2]->ID());
    EXPECT_EQ(bag.Item("UnitID2").Value().toInt(), kMillilitre);
}

TEST_F(MultipleAlternativeDialog, EditingShowsTheMixWithItsComponentsReadyForOk)
{
    std::unique_ptr<TW3Lib::Ingredient> owner = storedIngredient(QStringLiteral("pear"));
    TW3Lib::IngredientAlternative* mix = owner->Alternatives()->Add(
        TW3Lib::twAlternativeMultiple, 0, 0, QStringLiteral("Orchard"), QStringLiteral("1"), kGram);
    ASSERT_NE(mix, nullptr);
    mix->setNotes(QStringLiteral("Any season."));
    // All three catalogue ingredients become components with the same quantity and unit, which
    // gives the grid its three rows.
    for (const auto& ingredient : ingredients)
        mix->Multiples()->Add(ingredient->ID(), QStringLiteral("2"), kGram);
    // The bag carries only a pointer to the mix, so owner has to stay alive until the dialog has
    // closed.
    bag.Add(QStringLiteral("Alternative"), QVariant::fromValue<QObject*>(mix));
    // In mode 1 the dialog starts from the mix in the bag: the focus goes to the quantity, not the
    // name as for a new mix, and OK is available at once because components exist.
    EXPECT_FALSE(show(1, [](frmAddMultiple* window) {
        EXPECT_TRUE(window->quantityBox()->hasFocus());
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Orchard"));
        EXPECT_EQ(window->unitList()->currentData().toInt(), kGram);
        EXPECT_EQ(window->notesBox()->toPlainText(), QStringLiteral("Any season."));
        EXPECT_EQ(window->grid()->Rows(), 3);
        EXPECT_TRUE(window->button(frmAddMultiple::OK)->Enabled());
        window->button(frmAddMultiple::OK)->Click();
    }));
    EXPECT_EQ(bag.Item("Multiples").Value().toInt(), 3);
    // Three components give 5 + 3 * 3 = 14 entries. Caller, Fluid and Alternative have been
    // replaced by the result.
    EXPECT_EQ(bag.Count(), 5 + 9);
    EXPECT_EQ(bag.Item("Quantity3").Value().toString(), QStringLiteral("2"));
    EXPECT_EQ(mix->Multiples()->Count(), 3); // the dialog changes nothing itself
}

TEST_F(MultipleAlternativeDialog, AMissingInputOrEscapeLeaveTheBagAsItWas)
{
    Parameters noFluid;
    noFluid.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    // Show is called directly, with no steps waiting for a window, because without Fluid it has to
    // return before one opens. The single entry in the bag shows that nothing was added.
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddMultiple"), &noFluid));
    EXPECT_EQ(noFluid.Count(), 1);
    dialog.setRecordMode(1); // editing without "Alternative"
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddMultiple"), &bag));

    EXPECT_TRUE(show(0, [](frmAddMultiple* window) {
        window->button(frmAddMultiple::Next)->Click();
        // A quote as the first letter looks for names that begin with one, and finds none.
        QTest::keyClicks(window->ingredientBox()->lineEdit(), QStringLiteral("'"));
        EXPECT_EQ(window->ingredientBox()->count(), 0);
        EXPECT_FALSE(window->cmdAdd()->Enabled());
        // Sent to the window itself. Show then returns true and the bag keeps its two input
        // entries.
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 2);
}
