/*
 * Works the add-ingredient dialog through its own widgets on a test database and checks both what
 * the user sees and what comes back. Each test fills the shared bag with addingBag, opens the
 * dialog with show and acts inside the callback. On OK the dialog puts its result into the same
 * bag, so the checks after show read it there. NewIngredientParentPanel records the requests the
 * dialog makes and gives back whatever answer the test has set, which is how the path for an
 * unknown name is steered.
 */
#include "NewIngredientParentPanel.h"
#include "SupplierPanelFixture.h"
#include "frmAddIngredient.h"

#include <FlatButton.h>
#include <Ingredient.h>
#include <Results.h>
#include <SortedComboBox.h>
#include <TypeAheadCombo.h>
#include <UnitsForm.h>
#include <Variant.h>

#include <QLineEdit>
#include <QTest>
#include <optional>

using pnlSuppliers::frmAddIngredient;

namespace {

class SupplierIngredientDialogTest : public SupplierPanelTest
{
protected:
    void SetUp() override
    {
        SupplierPanelTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // inserts would run on a database that is not ready.
        if (HasFatalFailure())
            return;
        dairy = insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Dairy')"),
                       QStringLiteral("departments"));
        bakery = insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Bakery')"),
                        QStringLiteral("departments"));
        // Bakery must be in before this row, which stores its id; the first test expects the
        // dialog to find that aisle from the ingredient.
        oats = insert(QStringLiteral("INSERT INTO ingredients (name, department_id) VALUES "
                                     "('Oats', ?)"),
                      QStringLiteral("ingredients"), {bakery});
        unit = insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", convert_yn) "
                                     "VALUES ('sack', 'sk', 'sacks', 1, 0)"),
                      QStringLiteral("units"));
    }

    // Keeps "Ingredients" in first place, which the dialog insists on. The entries hold bare
    // pointers, so parent must outlive the dialog.
    void addingBag(QObject* parent)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Ingredients"),
                QVariant::fromValue<QObject*>(application().Ingredients()));
        bag.Add(QStringLiteral("Caller"), QStringLiteral("Supplier"));
        bag.Add(QStringLiteral("MeasureSystem"), 1);
        bag.Add(QStringLiteral("CustomMeasures"), false);
        bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(parent));
    }
    // Types into the ingredient box and leaves it for the aisle list.
    static void typeAndLeave(frmAddIngredient* w, const QString& text)
    {
        // Losing the focus is what makes the dialog look the name up, so the move to the aisle
        // list is the real trigger, not the typing.
        w->ingredientBox()->setFocus();
        QTest::keyClicks(w->ingredientBox(), text);
        w->aisleList()->setFocus();
    }
    void amount(frmAddIngredient* w, const QVariant& quantity, double cost)
    {
        w->unitEntry()->setUnitID(unit);
        w->unitEntry()->setQuantity(quantity);
        w->unitEntry()->setCost(cost);
        // Raised by hand, so that a check of the OK button right after this call does not depend
        // on whether the setters announce their changes.
        Q_EMIT w->unitEntry()->SetButtons();
    }

    qint32 dairy = 0;
    qint32 bakery = 0;
    qint32 oats = 0;
    qint32 unit = 0;
};

} // namespace

// A listed name (any case) takes that ingredient and its aisle; OK waits for a cost; the line
// comes back as eight entries in order, and the shared list of ingredients is whole again.
TEST_F(SupplierIngredientDialogTest, ALineOfAListedIngredientComesBackInOrder)
{
    NewIngredientParentPanel parent;
    addingBag(&parent);
    // show returns true for a cancelled dialog, so the OK click at the end of the callback must
    // make it false.
    const bool cancelled = show<frmAddIngredient>("AddIngredient", 0, [&](frmAddIngredient* w) {
        typeAndLeave(w, QStringLiteral("o"));
        w->ingredientBox()->setFocus();
        // Drops whatever the single letter may have chosen; the ingredient found next can then
        // only come from the text set below.
        w->ingredientBox()->setCurrentIndex(-1);
        // Blanks and capitals both differ from the stored "Oats", so a match shows that neither
        // matters to the lookup.
        w->ingredientBox()->setEditText(QStringLiteral(" OATS "));
        w->aisleList()->setFocus();
        // An ASSERT inside the callback leaves only the lambda, not the test.
        ASSERT_NE(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->chosenIngredient()->ID(), oats);
        EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Bakery"));
        // Waits, because the stored spelling may replace the typed text only after the focus
        // change has been handled.
        QTRY_COMPARE(w->ingredientBox()->currentText(), QStringLiteral("Oats"));
        amount(w, QStringLiteral("2"), 0);
        EXPECT_FALSE(w->okButton()->Enabled()) << "no cost";
        amount(w, QStringLiteral("2"), 3.5);
        EXPECT_TRUE(w->okButton()->Enabled());
        // A listed name must be settled without asking the parent panel.
        EXPECT_TRUE(parent.requests.isEmpty());
        TestSupport::savePicture(*w, QStringLiteral("supplier_add_ingredient_dialog.png"));
        w->okButton()->Click();
    });
    ASSERT_FALSE(cancelled);
    QStringList names;
    // Item counts from 1, so the last entry is Item(Count()).
    for (int i = 1; i <= bag.Count(); ++i)
        names << bag.Item(i).Name();
    EXPECT_EQ(names, (QStringList{"Ingredient", "CustomMeasures", "AisleID", "Quantity", "UnitID",
                                  "Cost", "Weight", "ActualUnitID"}));
    auto* chosen = qobject_cast<TW3Lib::Ingredient*>(bag.Item(1).Value().value<QObject*>());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->ID(), oats);
    EXPECT_EQ(bag.Item(3).Value().toInt(), bakery);
    EXPECT_EQ(bag.Item(5).Value().toInt(), unit);
    EXPECT_DOUBLE_EQ(bag.Item(6).Value().toDouble(), 3.5);
    // A filter left behind by the typed letter would make Count smaller than the number of rows in
    // the table.
    EXPECT_EQ(application().Ingredients()->Count(),
              count(QStringLiteral("SELECT COUNT(*) FROM search_ingredients")))
        << "the shared list is not narrowed: "
        << application().Ingredients()->Filter().toStdString();
}

// An unknown name asks the parent panel for the ingredient add dialog: a cancel keeps the focus
// in the box and makes nothing; an answer is stored and chosen with its aisle. A bag that does
// not start with "Ingredients" ends unseen, as cancelled.
TEST_F(SupplierIngredientDialogTest, AnUnknownNameMakesTheIngredientThroughTheParentPanel)
{
    NewIngredientParentPanel parent;
    addingBag(&parent);
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM ingredients"));
    EXPECT_TRUE(show<frmAddIngredient>("AddIngredient", 0, [&](frmAddIngredient* w) {
        typeAndLeave(w, QStringLiteral("Quinoa"));
        // With no answer set, the parent panel acts like a cancelled add dialog, though the
        // request is still recorded.
        EXPECT_EQ(parent.requests, QStringList{"FormAddNewIngredient 0 Quinoa"});
        QTRY_VERIFY(w->ingredientBox()->hasFocus() || w->ingredientBox()->lineEdit()->hasFocus());
        EXPECT_EQ(w->chosenIngredient(), nullptr);
        // A typed name is no ingredient: with everything else given, OK stays off.
        w->aisleList()->setCurrentIndex(w->aisleList()->findText(QStringLiteral("Bakery")));
        // The first test shows that a quantity, a unit and a cost are enough once an ingredient is
        // chosen, so here only the missing ingredient can hold OK back.
        amount(w, QStringLiteral("1"), 2);
        EXPECT_FALSE(w->okButton()->Enabled());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients")), before);

        // The answer names Dairy while the list stands on Bakery, so seeing Dairy afterwards
        // proves that the answer's aisle replaces the one picked by hand.
        parent.answer = {{{QStringLiteral("Ingredient"), QStringLiteral("Quinoa")},
                          {QStringLiteral("Type"), QStringLiteral("2")},
                          {QStringLiteral("Alcohol"), 0},
                          {QStringLiteral("Favorite"), false},
                          {QStringLiteral("Aisle"), dairy},
                          {QStringLiteral("Location"), 0},
                          {QStringLiteral("Category"), -1}}};
        // The cancel put the focus back in the box with the name still there; leaving it again
        // repeats the request, this time with an answer.
        w->aisleList()->setFocus();
        ASSERT_NE(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->chosenIngredient()->Name(), QStringLiteral("Quinoa"));
        EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Dairy"));
        w->cancelButton()->Click();
    }));
    // The ingredient is stored as soon as the answer arrives, so cancelling the line dialog
    // afterwards does not take it back.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Quinoa'")), 1);

    // The same kind of bag with the first two entries swapped: "Ingredients" is present, but not
    // in first place.
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Supplier"));
    bag.Add(QStringLiteral("Ingredients"),
            QVariant::fromValue<QObject*>(application().Ingredients()));
    dialog.setRecordMode(0);
    // Shown directly, without a callback, since no window is expected to appear.
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddIngredient"), &bag));
}
