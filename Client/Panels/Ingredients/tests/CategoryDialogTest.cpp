/*
 * Drives the category window through the library's dialog object and checks both sides of the
 * exchange. Parameters go into the shared bag first, the dialog is then opened with a callback
 * that acts on the visible window, and after it closes the bag is read for the answer. The opening
 * call returns true when the dialog was cancelled and false when it was confirmed. The last test
 * takes the longer way round: an ingredient panel asks for the form itself, and the new category
 * must reach both its combo box and the database.
 */
#include "CategoryPairingsPage.h"
#include "FlatButton.h"
#include "IngredientDetails.h"
#include "IngredientDialogFixture.h"
#include "IngredientLookupFields.h"
#include "frmAddCategory.h"

#include <Database.h>
#include <Ingredient.h>
#include <Namespace.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

namespace {

// The category dialog through the library's Dialog, as the host opens it for "FormAddCategory".
class CategoryDialog : public IngredientDialogTest
{
protected:
    // The mode has to be set before opening, as the inherited show takes just the form name and
    // the callback. Mode 0 gives the "Add Category" window and mode 1 the "Edit Category" one. The
    // result is the cancelled flag, so a test that presses OK expects false.
    bool show(int mode, const std::function<void(frmAddCategory*)>& act)
    {
        dialog.setRecordMode(mode);
        return IngredientDialogTest::show<frmAddCategory>("AddCategory", act);
    }

    // Clearing first keeps the order fixed, with Category as item 1 and Type as item 2. The order
    // matters: the dialog refuses to open when the first item has the wrong name.
    void ask(const QString& name, const QVariant& type)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Category"), name);
        bag.Add(QStringLiteral("Type"), type);
    }

    // The kind is the data stored with the row, not the row's position, so the checks hold
    // whatever the order of the list.
    static qint32 chosenKind(frmAddCategory* window)
    {
        return window->typeList()->currentData().toInt();
    }
};

} // namespace

TEST_F(CategoryDialog, AddingReturnsTheNameAsTypedAndTheChosenKind)
{
    // Kind 11 is the one the list shows as "Meals".
    ask(QString(), 11);
    EXPECT_FALSE(show(0, [this](frmAddCategory* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Category"));
        EXPECT_EQ(window->typeList()->count(), 10);
        EXPECT_EQ(window->typeList()->currentText(), QStringLiteral("Meals"));
        EXPECT_TRUE(window->nameBox()->hasFocus());
        EXPECT_FALSE(window->okButton()->Enabled());
        // These three blanks stay in the box and become the start of the name returned below.
        QTest::keyClicks(window->nameBox(), QStringLiteral("   "));
        QTest::keyClick(window->nameBox(), Qt::Key_Return); // blank: nothing happens
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(messages.messages().isEmpty());
        QTest::keyClicks(window->nameBox(), QStringLiteral("Brunch "));
        // An ASSERT inside the callback leaves the callback alone; the rest of the test still
        // runs.
        ASSERT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddCategory.png"));
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Category"));
    // The name is not trimmed: three blanks from the first typing plus "Brunch " give "   Brunch
    // ".
    EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("   Brunch "));
    EXPECT_EQ(bag.Item(2).Name(), QStringLiteral("Type"));
    EXPECT_EQ(bag.Item(2).Value().toInt(), 11);
}

// Kinds the dialog does not offer (all kinds, techniques, menus) show as drinks.
TEST_F(CategoryDialog, AKindNotOfferedOrNoParametersPreselectDrinks)
{
    // The invalid QVariant stands for the round without parameters, where the bag is left empty.
    for (const QVariant& type : {QVariant(0), QVariant(10), QVariant(12), QVariant()}) {
        if (type.isValid())
            ask(QStringLiteral("Sours"), type);
        else
            bag.Clear();
        EXPECT_FALSE(show(0, [](frmAddCategory* window) {
            EXPECT_EQ(chosenKind(window), 1);
            // Set in every round because the last one passes no name, and a blank name keeps OK
            // disabled.
            window->nameBox()->setText(QStringLiteral("Sours"));
            window->okButton()->Click();
        })) << type.toInt();
        // Looked up by name: in the last round the bag was empty, so the dialog itself has added
        // the item.
        EXPECT_EQ(bag.Item(QStringLiteral("Type")).Value().toInt(), 1);
    }
}

TEST_F(CategoryDialog, ASystemCategoryKeepsItsKindWhenEdited)
{
    ask(QStringLiteral("Wine"), 9);
    // System comes third, behind the two items whose places are fixed.
    bag.Add(QStringLiteral("System"), true);
    EXPECT_FALSE(show(1, [](frmAddCategory* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Category"));
        EXPECT_EQ(window->okButton()->Caption(), QStringLiteral("OK"));
        // The kind is locked but still returned: 9 goes in and 9 is expected back.
        EXPECT_FALSE(window->typeList()->isEnabled());
        EXPECT_TRUE(window->nameBox()->hasFocus());
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Wine"));
        window->nameBox()->setText(QStringLiteral("Wines"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Category")).Value().toString(), QStringLiteral("Wines"));
    EXPECT_EQ(bag.Item(QStringLiteral("Type")).Value().toInt(), 9);
    // System is input alone and must be gone from the answer.
    EXPECT_FALSE(bag.contains(QStringLiteral("System")));
}

TEST_F(CategoryDialog, EscapeAndAWrongFirstParameterCancel)
{
    ask(QStringLiteral("Kept"), 2);
    // Escape answers true, and the name in the bag stays as the caller put it.
    EXPECT_TRUE(show(
        0, [](frmAddCategory* window) { QTest::keyClick(window->nameBox(), Qt::Key_Escape); }));
    EXPECT_EQ(bag.Item(1).Value().toString(), QStringLiteral("Kept"));
    bag.Clear();
    // The lower-case name is enough to be refused, so parameter names are compared with regard to
    // case.
    bag.Add(QStringLiteral("category"), QStringLiteral("Kept"));
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddCategory"), &bag)); // never shown
    EXPECT_EQ(bag.Count(), 1);
}

TEST_F(CategoryDialog, ThePairingPageListsAVarietalOnceAndReturnsNothingOfIt)
{
    // A name is given so that OK can be pressed after coming back from the second page.
    ask(QStringLiteral("Red meat"), 9);
    EXPECT_FALSE(show(0, [](frmAddCategory* window) {
        CategoryPairingsPage* page = window->pairingsPage();
        // One label serves as heading for both pages, so its text shows which page is open.
        const auto* title = window->findChild<QLabel*>(QStringLiteral("lblTitle"));
        ASSERT_NE(title, nullptr);
        window->nextButton()->Click();
        EXPECT_TRUE(page->isVisible());
        // The page's own heading, not the alternative dialog's wording behind the shared ids.
        EXPECT_EQ(title->text(), QStringLiteral("Wine Pairings"));
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lblVarietal"))->text(),
                  QStringLiteral("Varietal"));
        EXPECT_TRUE(window->previousButton()->Enabled());
        EXPECT_FALSE(window->nextButton()->Enabled());
        EXPECT_TRUE(page->varietalList()->hasFocus());
        EXPECT_FALSE(page->addButton()->Enabled());
        // The two varietals are added by hand with ids 4 and 5, so the test needs none from the
        // database.
        page->varietalList()->addItem(QStringLiteral("Merlot"), 4);
        page->varietalList()->addItem(QStringLiteral("Syrah"), 5);
        // Row 0 is added twice and row 1 once: three clicks, but two pairings, as the repeated one
        // is dropped. The choice is emptied after a click even when nothing new was added.
        for (int pick : {0, 0, 1}) {
            page->varietalList()->setCurrentIndex(pick);
            page->addButton()->Click();
            EXPECT_EQ(page->varietalList()->currentIndex(), -1);
        }
        EXPECT_EQ(page->pairings()->count(), 2);
        savePicture(*window, QStringLiteral("frmAddCategory-pairings.png"));
        page->pairings()->item(0)->setSelected(true);
        page->removeButton()->Click();
        EXPECT_EQ(page->pairings()->count(), 1);
        page->removeAllButton()->Click();
        EXPECT_EQ(page->pairings()->count(), 0);
        EXPECT_FALSE(page->removeAllButton()->Enabled());
        window->previousButton()->Click();
        EXPECT_TRUE(window->nameBox()->hasFocus());
        EXPECT_EQ(title->text(), QStringLiteral("Category"));
        window->okButton()->Click();
    }));
    // The visit to the pairing page adds no item: Category and Type are all that comes back.
    EXPECT_EQ(bag.Count(), 2);
}

// The ingredient editor names an unknown category in the real dialog and saves what it returns.
TEST_F(CategoryDialog, TheIngredientEditorAddsACategoryThroughTheDialog)
{
    std::unique_ptr<TW3Lib::Ingredient> ingredient = storedIngredient(QStringLiteral("Rye"));
    IngredientDetails* panel = makePanel();
    // Plays the host: the panel asks for a form by signal, and the answer goes back through the
    // cancel pointer before the signal returns. The panel is also the context object, so the
    // connection ends with it.
    QObject::connect(panel, &Panels::PanelControl::Form, panel,
                     [this](const QString& name, Parameters* asked, bool* cancel, QVariant* mode) {
                         ASSERT_EQ(name, QStringLiteral("FormAddCategory"));
                         dialog.setRecordMode(mode->toInt());
                         *cancel = dialog.Show(QStringLiteral("AddCategory"), asked);
                     });
    IngredientPanelTest::show(*panel, *ingredient);
    QComboBox* categories = panel->form().cboCategories;
    // Drops the chosen row first, so that the text typed next belongs to no existing category.
    categories->setCurrentIndex(-1);
    categories->setEditText(QStringLiteral("Sprouted grains"));
    // Must be set up before validateCategory, which opens the dialog and does not return until it
    // is closed.
    whenShownActive<frmAddCategory>([](frmAddCategory* window) {
        EXPECT_EQ(window->nameBox()->text(), QStringLiteral("Sprouted grains"));
        EXPECT_EQ(window->typeList()->currentText(), QStringLiteral("Ingredients"));
        // The typed keys go behind the name handed over, giving "Sprouted grains mix".
        QTest::keyClicks(window->nameBox(), QStringLiteral(" mix"));
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
    });
    ASSERT_TRUE(panel->lookupFields().validateCategory());
    // Searched under the name as changed in the dialog, not the one typed in the panel.
    const qint32 made = idOf("categories", QStringLiteral("Sprouted grains mix"));
    EXPECT_EQ(categories->currentData().toInt(), made);
    // Kind 2 is the "Ingredients" entry preselected above.
    EXPECT_EQ(scalar(application().Session()->Database(),
                     QStringLiteral("SELECT type FROM categories WHERE id = ?"), {made})
                  .toInt(),
              2);
}
