/*
 * Opens the custom measure window through the library's dialog object and checks what it offers,
 * refuses and hands back. The inputs are put in the shared bag, a callback works the window while
 * it is open, and the bag is read again after it closes. Fluid is a required input, without which
 * the dialog answers cancelled at once. Amounts are compared through the locale helpers, so the
 * tests hold whatever the decimal sign or currency.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "frmAddCustomMeasure.h"

#include <Database.h>
#include <Helper.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <Options.h>
#include <TestSupport.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// The custom measure dialog through the library's Dialog, on the shipped unit list.
class CustomMeasureDialog : public IngredientDialogTest
{
protected:
    // The mode is set before the window opens: 0 adds a measure, 1 edits one. True means
    // cancelled.
    bool show(int mode, const std::function<void(frmAddCustomMeasure*)>& act)
    {
        dialog.setRecordMode(mode);
        return IngredientDialogTest::show<frmAddCustomMeasure>("AddCustomMeasure", act);
    }

    // A column name cannot be bound as a parameter, so it is joined into the statement and must be
    // a literal from the tests; the id is bound.
    QVariant unitValue(qint32 id, const char* column)
    {
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT ") + QLatin1String(column) +
                          QStringLiteral(" FROM units WHERE id = ?"),
                      {id});
    }
};

} // namespace

TEST_F(CustomMeasureDialog, AddingOffersOnlyPlainUnitsAndReturnsTheWeightAsTyped)
{
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    bag.Add(QStringLiteral("Fluid"), 0);
    // Kept outside the callback, because the window is gone when the bag is checked.
    qint32 unit = 0;
    EXPECT_FALSE(show(0, [&](frmAddCustomMeasure* window) {
        // Checks the stored flags of every unit offered; a unit with one of the three set does not
        // belong in the list.
        for (int row = 0; row < window->unitList()->count(); ++row) {
            const qint32 id = window->unitList()->itemData(row).toInt();
            for (const char* flag : {"convert_yn", "filter_yn", "include_yn"})
                EXPECT_FALSE(unitValue(id, flag).toBool()) << id << flag;
        }
        // Metric units that weigh or hold: never a length.
        for (int row = 0; row < window->actualList()->count(); ++row) {
            const qint32 id = window->actualList()->itemData(row).toInt();
            EXPECT_EQ(unitValue(id, "type").toInt(), 1);
            EXPECT_NE(unitValue(id, "measure").toInt(), 3)
                << window->actualList()->itemText(row).toStdString();
        }
        // findText gives -1 for a missing entry, so 0 or more means that grams are offered.
        EXPECT_GE(window->actualList()->findText(QStringLiteral("g")), 0);
        // Row 0 is chosen below, which needs both lists to have entries.
        ASSERT_GT(window->unitList()->count(), 0);
        ASSERT_GT(window->actualList()->count(), 0);
        window->unitList()->setCurrentIndex(0);
        unit = window->unitList()->currentData().toInt();
        window->weightBox()->setText(QStringLiteral("250"));
        window->costBox()->setText(QStringLiteral("abc"));
        EXPECT_FALSE(window->okButton()->Enabled()); // a cost that is no number
        // Written with the decimal sign of the locale; a fixed "2.5" might not count as a number
        // everywhere.
        window->costBox()->setText(LocaleAmounts::plain(2.5));
        ASSERT_TRUE(window->okButton()->Enabled());
        // OK is enabled by the amounts, while the missing actual unit is noticed on the click and
        // reported in one message.
        window->okButton()->Click(); // no actual unit yet: the dialog stays
        EXPECT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(window->isVisible());
        window->actualList()->setCurrentIndex(0);
        window->defaultBox()->setChecked(true);
        savePicture(*window, QStringLiteral("frmAddCustomMeasure.png"));
        window->okButton()->Click();
    }));
    ASSERT_EQ(bag.Count(), 7);
    // Caller was first when the dialog opened and Unit is first now, so the answer does not simply
    // follow the inputs.
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Unit"));
    EXPECT_EQ(bag.Item("UnitID").Value().toInt(), unit);
    // The type is checked as well, since the weight goes back as text and not as a number.
    EXPECT_EQ(bag.Item("Weight").Value().typeId(), QMetaType::QString);
    EXPECT_EQ(bag.Item("Weight").Value().toString(), QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(bag.Item("Cost").Value().toDouble(), 2.5);
    EXPECT_TRUE(bag.Item("Default").Value().toBool());
}

TEST_F(CustomMeasureDialog, EditingKeepsTheUnitAndShowsTheStoredValues)
{
    bag.Add(QStringLiteral("Fluid"), 1);
    bag.Add(QStringLiteral("Unit"), QStringLiteral("bunch"));
    // When editing, the list holds the one unit named in the bag instead of the units on offer.
    bag.Add(QStringLiteral("UnitID"), 424242);
    bag.Add(QStringLiteral("Weight"), 3);
    bag.Add(QStringLiteral("Cost"), 1.5);
    bag.Add(QStringLiteral("Default"), true);
    EXPECT_TRUE(show(1, [](frmAddCustomMeasure* window) {
        EXPECT_EQ(window->unitList()->count(), 1);
        EXPECT_EQ(window->unitList()->currentText(), QStringLiteral("bunch"));
        EXPECT_EQ(window->weightLabel()->text(), window->library().helper()->Translate(20010));
        EXPECT_EQ(window->weightBox()->text(), QStringLiteral("3"));
        // The cost box does not have the focus yet, so the amount shows as money.
        EXPECT_EQ(window->costBox()->text(), LocaleAmounts::currency(1.5));
        EXPECT_TRUE(window->defaultBox()->isChecked());
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Item("UnitID").Value().toInt(), 424242); // the caller's bag, untouched
}

TEST_F(CustomMeasureDialog, WithoutTheFluidInputTheDialogAnswersCancelled)
{
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    // Called directly because no window appears for a callback to work on.
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddCustomMeasure"), &bag));
    EXPECT_EQ(bag.Count(), 1);
}

TEST_F(CustomMeasureDialog, AWeightThatIsNoNumberKeepsTheFocusAndTheCostShowsAsMoneyOutsideItsBox)
{
    bag.Add(QStringLiteral("Fluid"), 0);
    EXPECT_TRUE(show(0, [this](frmAddCustomMeasure* window) {
        // The weight is checked when the focus leaves its box, so the box must have it before the
        // wrong text is set.
        window->weightBox()->setFocus();
        window->weightBox()->setText(QStringLiteral("abc"));
        window->costBox()->setFocus();
        // Waits, as the focus may return only after further events have run.
        EXPECT_TRUE(QTest::qWaitFor([window] { return window->weightBox()->hasFocus(); }));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().icon, Platform::MessageRequest::Icon::Information);

        // A valid weight lets the focus go, which the cost checks below depend on.
        window->weightBox()->setText(QStringLiteral("250"));
        window->costBox()->setFocus();
        // The cost changes form with the focus: plain 2.5 while the box is being edited, currency
        // once it is left, and plain again on return.
        window->costBox()->setText(LocaleAmounts::plain(2.5));
        window->weightBox()->setFocus();
        EXPECT_EQ(window->costBox()->text(), LocaleAmounts::currency(2.5));
        window->costBox()->setFocus();
        EXPECT_EQ(window->costBox()->text(), LocaleAmounts::plain(2.5));
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    // Fluid is still the single item, as Escape adds nothing.
    EXPECT_EQ(bag.Count(), 1);
}
