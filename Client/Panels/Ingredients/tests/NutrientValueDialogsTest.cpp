/*
 * Drives the daily value and nutrient value windows with simulated keys and clicks, then checks
 * what comes back to the caller. A dialog test fills the bag and passes a callback that acts on
 * the window while it is open and ends by closing it. Show then returns false if the window was
 * accepted and true if it was cancelled or never opened. Accepting replaces the bag's contents
 * with the result, while cancelling leaves them as they were, so one bag can serve several
 * showings in a row. The last test opens no window and compares the shipped task map with the form
 * names the library knows.
 */
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "frmAddNutrient.h"
#include "frmChangeDV.h"

#include <Application.h>
#include <Nutrient.h>
#include <Nutrients.h>
#include <Results.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

// The daily value and the nutrient value dialogs through the library's Dialog, as the host
// opens them for the nutrient panel's "FormChangeDV" and "FormAddNutrient".

namespace {

class ChangeDVDialog : public IngredientDialogTest
{
protected:
    // The entry is selected once the window is active, so typing replaces it.
    bool show(const std::function<void(frmChangeDV*)>& act)
    {
        return IngredientDialogTest::show<frmChangeDV>("ChangeDV", [act](frmChangeDV* window) {
            QLineEdit* box = window->valueBox();
            // Keys sent before the old number is selected could land beside it, so that 2500 typed
            // over 2000 would not read 2500. A timeout is recorded as a failure but does not
            // return, because act still has to run to close the window.
            EXPECT_TRUE(QTest::qWaitFor([box] { return box->selectedText() == box->text(); }));
            act(window);
        });
    }
};

class AddNutrientDialog : public IngredientDialogTest
{
protected:
    void SetUp() override
    {
        IngredientDialogTest::SetUp();
        // A nutrient nested two levels deep, under Saturated Fat.
        execute(QStringLiteral("INSERT INTO nutrients (id, name, unit, level, sort_order) "
                               "VALUES (901, 'Lauric Acid', 'g', 2, 3)"));
    }

    // Mode 0 opens the window for adding a nutrient and mode 1 for editing one. The mode travels
    // on the dialog object, not in the bag, so it has to be set before the window is opened.
    bool show(int mode, const std::function<void(frmAddNutrient*)>& act)
    {
        dialog.setRecordMode(mode);
        return IngredientDialogTest::show<frmAddNutrient>("AddNutrient", act);
    }

    // The test owns the set. The bag receives only a bare QObject pointer to it, so the set has to
    // live until the last showing that uses that bag entry.
    std::unique_ptr<TW3Lib::Nutrients> newSet()
    {
        return std::unique_ptr<TW3Lib::Nutrients>(application().GetNutrients());
    }

    // Leading spaces are kept, since the indentation is part of what the tests compare.
    static QStringList entries(QComboBox* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->itemText(row);
        return texts;
    }
};

} // namespace

TEST_F(ChangeDVDialog, OkIsPossibleOnlyBetween99And9999AndReturnsTheBasisAlone)
{
    bag.Add(QStringLiteral("DV"), 2000.0);
    // An entry the window has no use for. It must be gone after OK, which tells replacing the
    // whole bag apart from updating "DV" in place.
    bag.Add(QStringLiteral("Other"), 1);
    EXPECT_FALSE(show([](frmChangeDV* window) {
        QLineEdit* box = window->valueBox();
        EXPECT_EQ(box->text(), QStringLiteral("2000"));
        EXPECT_EQ(box->selectedText(), QStringLiteral("2000"));
        EXPECT_TRUE(window->okButton()->Enabled());
        // Both limits are exclusive: 99 and 9999 are refused, 99.5 and 9998 pass. Letters after a
        // number do not block it, as 150x shows, but abc has no number to use. The last row stays
        // in the box and is what Return submits, so a case added after it would change the results
        // checked below.
        const struct
        {
            const char* typed;
            bool accepted;
        } cases[] = {{"99", false},  {"100", true},  {"9999", false},  {"9998", true}, {"", false},
                     {"abc", false}, {"150x", true}, {"99999", false}, {"99.5", true}};
        for (const auto& entry : cases) {
            box->selectAll();
            QTest::keyClicks(box, QLatin1String(entry.typed));
            // Typing an empty string sends no key and would leave the previous case's text in
            // place, so the selection is deleted instead.
            if (!*entry.typed)
                QTest::keyClick(box, Qt::Key_Delete);
            EXPECT_EQ(window->okButton()->Enabled(), entry.accepted) << entry.typed;
        }
        EXPECT_EQ(box->text(), QStringLiteral("99.5"));
        savePicture(*window, QStringLiteral("frmChangeDV.png"));
        QTest::keyClick(box, Qt::Key_Return);
    }));
    // Two entries went in and one comes out. Items are counted from 1.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("DV"));
    // The basis comes back as a number, not as the typed text.
    EXPECT_EQ(bag.Item(1).Value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(bag.Item(1).Value().toDouble(), 99.5);
}

TEST_F(ChangeDVDialog, AClearedBoxIgnoresEnterAndEscapeOrTheCloseBoxKeepTheBag)
{
    bag.Add(QStringLiteral("DV"), 2000.0);
    EXPECT_TRUE(show([](frmChangeDV* window) {
        // One Delete empties the box because show has already waited for the whole text to be
        // selected.
        QTest::keyClick(window->valueBox(), Qt::Key_Delete);
        EXPECT_TRUE(window->valueBox()->text().isEmpty());
        EXPECT_FALSE(window->okButton()->Enabled());
        // With OK disabled, Return must neither accept nor close the window. The Escape that
        // follows is what ends it, hence the true result.
        QTest::keyClick(window->valueBox(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window->valueBox(), Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_DOUBLE_EQ(bag.Item("DV").Value().toDouble(), 2000);

    // The bag still holds 2000 from the cancelled showing. Closing the window drops the typed 2500
    // just as Escape would.
    EXPECT_TRUE(show([](frmChangeDV* window) {
        QTest::keyClicks(window->valueBox(), QStringLiteral("2500"));
        window->close();
    }));
    EXPECT_DOUBLE_EQ(bag.Item("DV").Value().toDouble(), 2000);

    // A click on OK with 2500 hands back that basis.
    EXPECT_FALSE(show([](frmChangeDV* window) {
        QTest::keyClicks(window->valueBox(), QStringLiteral("2500"));
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    }));
    EXPECT_DOUBLE_EQ(bag.Item("DV").Value().toDouble(), 2500);

    // No callback is registered for this call, so a window that did open would have nothing to
    // close it.
    bag.Clear();
    EXPECT_TRUE(dialog.Show(QStringLiteral("ChangeDV"), &bag)); // no "DV": never shown
}

TEST_F(AddNutrientDialog, AddingToAnEmptySetGivesItEveryNutrientAndOffersThemIndented)
{
    std::unique_ptr<TW3Lib::Nutrients> set = newSet();
    bag.Add(QStringLiteral("Nutrients"), QVariant::fromValue<QObject*>(set.get()));
    bag.Add(QStringLiteral("Value"), 0);
    EXPECT_FALSE(show(0, [this](frmAddNutrient* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Nutrient"));
        EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("Add"));
        EXPECT_TRUE(window->nutrientList()->hasFocus());
        const QStringList offered = entries(window->nutrientList());
        EXPECT_EQ(offered.size(), application().Nutrients()->Count());
        // The indent is four spaces a level: four for Saturated Fat, eight for Lauric Acid one
        // level below it.
        EXPECT_TRUE(offered.contains(QStringLiteral("    Saturated Fat")));
        EXPECT_TRUE(offered.contains(QStringLiteral("        Lauric Acid")));
        EXPECT_EQ(window->valueBox()->text(), QStringLiteral("0"));
        EXPECT_FALSE(window->okButton()->Enabled()); // nothing chosen yet

        QComboBox* list = window->nutrientList();
        // The search compares whole entries, so it works with the bare name only because Sodium is
        // not indented. A miss would give -1 and leave nothing chosen.
        list->setCurrentIndex(offered.indexOf(QStringLiteral("Sodium")));
        EXPECT_EQ(window->unitLabel()->text(), QStringLiteral("mg"));
        // With a nutrient chosen, the value alone decides. Zero, blanks and plain words are
        // refused, also 0%, while a negative number passes and a percent sign may follow with or
        // without a space. The last row, 15%, is what Return submits.
        const struct
        {
            const char* typed;
            bool accepted;
        } cases[] = {{"0", false}, {"", false},    {"  ", false},  {"lots", false}, {"0%", false},
                     {"-3", true}, {"12.5", true}, {"15 %", true}, {"15%", true}};
        QLineEdit* box = window->valueBox();
        for (const auto& entry : cases) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QLatin1String(entry.typed));
            EXPECT_EQ(window->okButton()->Enabled(), entry.accepted) << entry.typed;
        }
        savePicture(*window, QStringLiteral("frmAddNutrient.png"));
        QTest::keyClick(box, Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("NutrientID"));
    // Sodium's id, so the choice made by list position comes back as the nutrient's own key.
    EXPECT_EQ(bag.Item(1).Value().toInt(), 25);
    EXPECT_EQ(bag.Item(2).Name(), QStringLiteral("Value"));
    // The value is returned as typed, percent sign included, leaving it to the caller to interpret
    // it.
    EXPECT_EQ(bag.Item(2).Value().toString(), QStringLiteral("15%"));
    // The caller's set now holds every nutrient, each without a value.
    EXPECT_EQ(set->Count(), application().Nutrients()->Count());
    // Nutrient 901 exists only through the insert in SetUp, so finding it here shows that the set
    // was filled from the database's nutrients.
    ASSERT_NE(set->ItemByNutrient(901), nullptr);
    EXPECT_EQ(set->ItemByNutrient(901)->Value(), 0.0);
    EXPECT_TRUE(set->IsZero());
}

TEST_F(AddNutrientDialog, OnlyNutrientsWithoutAValueAreOfferedAndAFullSetOffersNone)
{
    std::unique_ptr<TW3Lib::Nutrients> set = newSet();
    // Of these three only Sodium has the value 0, so it alone is offered.
    set->Add(4, 250);  // Energy
    set->Add(25, 0);   // Sodium, no value yet
    set->Add(20, 120); // Calcium
    bag.Add(QStringLiteral("Nutrients"), QVariant::fromValue<QObject*>(set.get()));
    bag.Add(QStringLiteral("Value"), 0);
    EXPECT_TRUE(show(0, [](frmAddNutrient* window) {
        EXPECT_EQ(entries(window->nutrientList()), QStringList{QStringLiteral("Sodium")});
        QTest::keyClick(window->valueBox(), Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 2);
    // Only an empty set is filled up with the other nutrients. This one keeps its three entries.
    EXPECT_EQ(set->Count(), 3);

    // Now no entry is left without a value, so the list is empty and even a usable 5 cannot enable
    // OK. The bag needs no refill, because Escape kept its pointer to this same set.
    set->Add(25, 400);
    EXPECT_TRUE(show(0, [](frmAddNutrient* window) {
        EXPECT_EQ(window->nutrientList()->count(), 0);
        QTest::keyClicks(window->valueBox(), QStringLiteral("5"));
        EXPECT_FALSE(window->okButton()->Enabled());
        window->close();
    }));

    // The entry may hold no set: a set of the window's own offers every nutrient.
    bag.Clear();
    // An entry with an empty value is not the same as no entry: this one opens the window, the
    // missing one below does not.
    bag.Add(QStringLiteral("Nutrients"), QVariant());
    bag.Add(QStringLiteral("Value"), 0);
    EXPECT_TRUE(show(0, [this](frmAddNutrient* window) {
        EXPECT_EQ(window->nutrientList()->count(), application().Nutrients()->Count());
        QTest::keyClick(window->nutrientList(), Qt::Key_Escape);
    }));
    // Without "Nutrients" or "Value" the window is never shown.
    bag.Clear();
    bag.Add(QStringLiteral("Value"), 0);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddNutrient"), &bag));
    EXPECT_EQ(bag.Count(), 1);
}

TEST_F(AddNutrientDialog, EditingFixesTheNutrientAndReturnsTheTypedValueWithIdZero)
{
    // Editing takes the nutrient's name as plain text instead of a set, so the window has no id to
    // return and shows no unit.
    bag.Add(QStringLiteral("Nutrient"), QStringLiteral("Vitamin C"));
    bag.Add(QStringLiteral("Value"), 0);
    EXPECT_FALSE(show(1, [](frmAddNutrient* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Nutrient"));
        EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("OK"));
        EXPECT_EQ(entries(window->nutrientList()), QStringList{QStringLiteral("Vitamin C")});
        EXPECT_FALSE(window->nutrientList()->isEnabled());
        EXPECT_TRUE(window->unitLabel()->text().isEmpty());
        EXPECT_TRUE(window->valueBox()->hasFocus());
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::keyClick(window->valueBox(), Qt::Key_Return); // 0: nothing happens
        EXPECT_TRUE(window->isVisible());
        window->valueBox()->selectAll();
        QTest::keyClicks(window->valueBox(), QStringLiteral("60"));
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    }));
    ASSERT_EQ(bag.Count(), 2);
    // The id is 0 whichever nutrient was edited, so the caller has to remember which one it asked
    // about.
    EXPECT_EQ(bag.Item("NutrientID").Value().toInt(), 0);
    EXPECT_EQ(bag.Item("Value").Value().toString(), QStringLiteral("60"));

    bag.Clear();
    bag.Add(QStringLiteral("Value"), 3);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddNutrient"), &bag)); // no "Nutrient"
}

// The nutrient panel's form names reach these windows through the shipped task map.
TEST(NutrientPanelForms, TheTaskMapSendsTheNutrientPanelsFormsToThisLibrary)
{
    // Text mode turns a carriage return and line feed into a single line feed. A leftover carriage
    // return would make the whole-line comparison below fail.
    QFile map(TestSupport::sourcePath(QStringLiteral("Data/panels.ini")));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(map.readAll()).split(QLatin1Char('\n'));
    for (const char* form : {"AddNutrient", "ChangeDV", "SelectUSDAIngredient"}) {
        // The placeholder occurs twice and arg fills both, so ChangeDV gives
        // "NutrientList.FormChangeDV->pnlIngredients.Dialog.ChangeDV".
        const QString line = QStringLiteral("NutrientList.Form%1->pnlIngredients.Dialog.%1")
                                 .arg(QLatin1String(form));
        // Exactly one match is wanted, so a duplicated entry fails as well as a missing one.
        EXPECT_EQ(lines.count(line), 1) << form;
        EXPECT_TRUE(pnlIngredients::Dialog::formNames().contains(QLatin1String(form)));
    }
}
