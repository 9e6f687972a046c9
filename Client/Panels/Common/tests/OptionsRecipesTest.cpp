/*
 * Runs the recipe settings dialog from opening to OK or Cancel and compares its controls with the
 * stored options on both sides. Each test first stores what it needs, then passes open() a
 * callback that checks and operates the visible window, and finally reads the options back. The
 * callback must close the dialog itself, since open() returns only then. Names and links use the
 * same list page, each with its own box, grid and remembered row. The last tests follow the
 * coefficient checks, the order in which OK stores things, and the help and focus of the tabs.
 */
#include "FindPanelsPage.h"
#include "FlatButton.h"
#include "NameListPage.h"
#include "OptionsDialogFixture.h"
#include "TabControl.h"
#include "TabControlTab.h"
#include "TabControlTabs.h"
#include "frmOptionsRecipes.h"
#include "vbalGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

// Passed to every user-property and user-link call here, so that what is stored and what is read
// back belong together.
constexpr int kRecipes = 3;

struct Recipes : OptionsDialogTest
{
    // Shows the dialog; `act` runs on it once it is up. True when it ended cancelled.
    bool open(const std::function<void(frmOptionsRecipes*)>& act)
    {
        // The template argument says which window type the callback waits for; the text is the
        // form name the dialog is opened by.
        return show<frmOptionsRecipes>("OptionsRecipes", act);
    }

    // Sample settings other than the defaults.
    void storeSamples()
    {
        // Every value differs from the default the first test finds, such as 40 for 50 and -4 for
        // -5. A setting that was not loaded would therefore be noticed.
        options().setUserProperties(kRecipes, "Source;Author;Serving Tip");
        options().setUserLinks(kRecipes, "Video");
        options().setCaptureNew(false);
        options().setCaptureNewAs(3);
        options().setCaptureCase(false);
        options().setCaptureCaseType(2);
        options().setCaptureLive(true);
        options().setPointsCoefficient(1, 40);
        options().setPointsCoefficient(2, 8);
        options().setPointsCoefficient(3, -4);
        // Panels are numbered from 1 here but from 0 in the dialog's list, so panel 5 is list item
        // 4.
        options().setFindRecipesPanel(5, false);
    }
};

void typeName(NameListPage* page, const QString& name)
{
    // Puts the text in as a whole, so it replaces what is there, and the button then takes the
    // usual path for adding or rewriting a row.
    page->nameBox()->setText(name);
    page->addButton()->Click();
}

void selectTab(frmOptionsRecipes* window, const char* key)
{
    // IndexOf counts from 1 and the tab bar from 0, hence the 1 taken off. Going by key keeps the
    // tests independent of the order of the tabs.
    window->tabs()->tabBar()->setCurrentIndex(
        window->tabs()->Tabs()->IndexOf(window->tabs()->Tabs()->Item(QString::fromLatin1(key))) -
        1);
}

} // namespace

TEST_F(Recipes, withNothingStoredShowsTheDefaults)
{
    EXPECT_TRUE(open([](frmOptionsRecipes* window) {
        EXPECT_EQ(window->propertiesPage()->rowCount(), 0);
        EXPECT_EQ(window->linksPage()->rowCount(), 0);
        EXPECT_TRUE(window->createBox()->isChecked());
        EXPECT_TRUE(window->saveOption(1)->isChecked());
        EXPECT_TRUE(window->caseBox()->isChecked());
        // The options are addressed by the number that is stored: caseOption(4) is checked because
        // the default case type is 4.
        EXPECT_TRUE(window->caseOption(4)->isChecked());
        EXPECT_TRUE(window->caseOption(4)->isEnabled());
        EXPECT_FALSE(window->liveBox()->isChecked());
        EXPECT_EQ(window->coefficientBox(1)->text(), "50");
        EXPECT_EQ(window->coefficientBox(2)->text(), "12");
        EXPECT_EQ(window->coefficientBox(3)->text(), "-5");
        QListWidget* list = window->panelsPage()->panelList();
        ASSERT_EQ(list->count(), 9);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->item(i)->checkState(), Qt::Checked) << i;
        EXPECT_EQ(window->tabs()->Tabs()->Count(), 5);
        // With an empty name box there is nothing to add.
        EXPECT_FALSE(window->propertiesPage()->addButton()->Enabled());
        window->cancelButton()->Click();
    }));
}

TEST_F(Recipes, loadsAndStoresEverySettingInARoundTrip)
{
    storeSamples();
    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        EXPECT_EQ(window->propertiesPage()->names(),
                  QStringList({"Source", "Author", "Serving Tip"}));
        EXPECT_EQ(window->linksPage()->names(), QStringList({"Video"}));
        EXPECT_FALSE(window->createBox()->isChecked());
        EXPECT_TRUE(window->saveOption(3)->isChecked());
        EXPECT_FALSE(window->caseOption(2)->isEnabled()) << "change case is unticked";
        // The stored case type is still loaded and marked although the group is disabled, so it is
        // not lost while the box is unticked.
        EXPECT_TRUE(window->caseOption(2)->isChecked());
        EXPECT_TRUE(window->liveBox()->isChecked());
        EXPECT_EQ(window->coefficientBox(3)->text(), "-4");
        EXPECT_EQ(window->panelsPage()->panelList()->item(4)->checkState(), Qt::Unchecked);

        typeName(window->linksPage(), "Shop");
        window->createBox()->click();
        window->saveOption(2)->click();
        // Ticking the box enables the case options at once; the next click on one of them relies
        // on it.
        window->caseBox()->click();
        EXPECT_TRUE(window->caseOption(0)->isEnabled());
        window->caseOption(0)->click();
        window->liveBox()->click();
        window->coefficientBox(1)->setText("35");
        // Items 0 and 4 are panels 1 and 5, the numbers read back after OK.
        window->panelsPage()->panelList()->item(0)->setCheckState(Qt::Unchecked);
        window->panelsPage()->panelList()->item(4)->setCheckState(Qt::Checked);
        window->okButton()->Click();
    }));
    // Not edited in the dialog, so it must come back exactly as stored. The links gain the new
    // name after a semicolon.
    EXPECT_EQ(options().UserProperties(kRecipes), "Source;Author;Serving Tip");
    EXPECT_EQ(options().UserLinks(kRecipes), "Video;Shop");
    EXPECT_TRUE(options().CaptureNew());
    EXPECT_EQ(options().CaptureNewAs(), 2);
    EXPECT_TRUE(options().CaptureCase());
    EXPECT_EQ(options().CaptureCaseType(), 0);
    EXPECT_FALSE(options().CaptureLive());
    EXPECT_EQ(options().PointsCoefficient(1), 35);
    EXPECT_EQ(options().PointsCoefficient(3), -4);
    EXPECT_FALSE(options().FindRecipesPanel(1));
    EXPECT_TRUE(options().FindRecipesPanel(5));
    EXPECT_TRUE(options().FindRecipesPanel(9));
}

TEST_F(Recipes, cancelStoresNothing)
{
    storeSamples();
    EXPECT_TRUE(open([](frmOptionsRecipes* window) {
        typeName(window->propertiesPage(), "Origin");
        window->liveBox()->click();
        window->coefficientBox(2)->setText("9");
        // Escape counts as Cancel, and none of the three edits on different tabs may reach the
        // options.
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(options().UserProperties(kRecipes), "Source;Author;Serving Tip");
    EXPECT_TRUE(options().CaptureLive());
    EXPECT_EQ(options().PointsCoefficient(2), 8);
}

TEST_F(Recipes, emptyListsKeepTheStoredNamesUnlessTheOtherListHasRows)
{
    options().setUserProperties(kRecipes, "Source");
    options().setUserLinks(kRecipes, "Video");
    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        // With both lists empty OK writes neither, so the old names survive.
        window->propertiesPage()->removeAllButton()->Click();
        window->linksPage()->removeAllButton()->Click();
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().UserProperties(kRecipes), "Source");
    EXPECT_EQ(options().UserLinks(kRecipes), "Video");

    // This time the links keep their row, so both lists are written, and the emptied properties
    // are stored as an empty text.
    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        window->propertiesPage()->removeAllButton()->Click();
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().UserProperties(kRecipes), "");
    EXPECT_EQ(options().UserLinks(kRecipes), "Video");
}

TEST_F(Recipes, addRewritesTheSameNameOrTheRememberedRowAndAppendsOtherwise)
{
    options().setUserProperties(kRecipes, "Source;Author;Tip");
    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        NameListPage* page = window->propertiesPage();
        typeName(page, "Author"); // exactly the same: rewritten in place
        typeName(page, "author"); // other letter case: a new row
        EXPECT_EQ(page->names(), QStringList({"Source", "Author", "Tip", "author"}));

        // A click copies the row's name to the box and remembers the row number as text, here "2".
        clickRow(page->grid(), 2);
        EXPECT_EQ(page->nameBox()->text(), "Author");
        EXPECT_EQ(page->rememberedRow(), "2");
        EXPECT_TRUE(page->nameBox()->hasFocus());
        // No row is called Writer, so the name alone would append. The remembered row 2 makes it
        // overwrite Author instead.
        page->nameBox()->setText("Writer");
        QTest::keyClick(page->nameBox(), Qt::Key_Return); // Enter adds, it does not confirm
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(page->names(), QStringList({"Source", "Writer", "Tip", "author"}));
        EXPECT_TRUE(page->nameBox()->text().isEmpty());
        // Forgotten after use; otherwise the next name added would overwrite the same row again.
        EXPECT_TRUE(page->rememberedRow().isEmpty());

        // After a removal each row remembers the row it shows.
        clickRow(page->grid(), 1);
        page->removeButton()->Click();
        // With Source gone the rows are Writer, Tip and author, so row 2 now means Tip. A number
        // kept from before the removal would have pointed at the wrong name.
        clickRow(page->grid(), 2);
        EXPECT_EQ(page->nameBox()->text(), "Tip");
        page->nameBox()->setText("Hint");
        page->addButton()->Click();
        EXPECT_EQ(page->names(), QStringList({"Writer", "Hint", "author"}));

        // A row remembered before Remove all names no row any more: the name is added.
        clickRow(page->grid(), 3);
        page->removeAllButton()->Click();
        EXPECT_EQ(page->nameBox()->text(), "author");
        // The box still holds "author" from row 3, which is gone. Add therefore appends it as the
        // only row.
        page->addButton()->Click();
        EXPECT_EQ(page->names(), QStringList({"author"}));
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().UserProperties(kRecipes), "author");
}

TEST_F(Recipes, removeTakesEverySelectedRowAndTheButtonsFollowTheState)
{
    options().setUserLinks(kRecipes, "A;B;C;D");
    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        NameListPage* page = window->linksPage();
        selectTab(window, "itmLinks");
        EXPECT_EQ(window->helpContextId(), 1238);
        EXPECT_TRUE(page->nameBox()->hasFocus());
        EXPECT_FALSE(page->removeButton()->Enabled());
        EXPECT_TRUE(page->removeAllButton()->Enabled());
        // Blanks alone count as no name and leave Add disabled.
        page->nameBox()->setText("   ");
        EXPECT_FALSE(page->addButton()->Enabled());
        clickRow(page->grid(), 2);
        // The control key adds D to the selected B. The box shows the row clicked last, while
        // removal takes both and leaves A and C.
        clickRow(page->grid(), 4, Qt::ControlModifier);
        EXPECT_EQ(page->nameBox()->text(), "D") << "the link box, from the links grid";
        EXPECT_TRUE(page->removeButton()->Enabled());
        page->removeButton()->Click();
        EXPECT_EQ(page->names(), QStringList({"A", "C"}));
        // Removal leaves nothing selected, so Remove is disabled and the box is empty again.
        EXPECT_FALSE(page->removeButton()->Enabled());
        EXPECT_TRUE(page->nameBox()->text().isEmpty());
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().UserLinks(kRecipes), "A;C");
}

TEST_F(Recipes, namesAreStoredTrimmedAsAWholeAndSplitAtSemicolons)
{
    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        NameListPage* page = window->propertiesPage();
        // The grid keeps the blanks as typed. On OK the names are joined with semicolons and only
        // the ends of the whole text are trimmed: the blanks before Source and after Tip go, the
        // one after Source stays.
        typeName(page, "  Source ");
        typeName(page, "Wine; Beer");
        typeName(page, " Tip  ");
        EXPECT_EQ(page->names(), QStringList({"  Source ", "Wine; Beer", " Tip  "}));
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().UserProperties(kRecipes), "Source ;Wine; Beer; Tip");
    EXPECT_TRUE(open([](frmOptionsRecipes* window) {
        // Splitting happens at every semicolon, so "Wine; Beer" comes back as two rows, and the
        // blanks inside the stored text come back with the names.
        EXPECT_EQ(window->propertiesPage()->names(),
                  QStringList({"Source ", "Wine", " Beer", " Tip"}));
        window->cancelButton()->Click();
    }));
}

TEST_F(Recipes, coefficientBoxesTakeDigitsOnlyAndZeroHoldsOk)
{
    bool stayed = false;
    EXPECT_TRUE(open([&](frmOptionsRecipes* window) {
        selectTab(window, "itmPoints");
        EXPECT_EQ(window->helpContextId(), 1236);
        QLineEdit* fiber = window->coefficientBox(3);
        EXPECT_TRUE(fiber->hasFocus() || window->coefficientBox(1)->hasFocus());
        // The box holds -5 and the cursor is at its end. Of the four keys only the 7 is taken,
        // which gives -57.
        QTest::keyClicks(fiber, "-.,7");
        EXPECT_EQ(fiber->text(), "-57") << "minus and separators cannot be typed";
        QLineEdit* fat = window->coefficientBox(2);
        fat->setFocus();
        fat->clear();
        window->coefficientBox(1)->setFocus();
        // The focus comes back through the event loop, not within setFocus, so the test has to
        // wait for it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return fat->hasFocus(); })); // a box holding nothing cannot be left
        // The fat box is still empty here. Cancel may take the focus all the same, or the dialog
        // could not be left with the mouse.
        window->cancelButton()->setFocus();
        QCoreApplication::processEvents(); // a refocus would be queued
        EXPECT_TRUE(window->cancelButton()->hasFocus()) << "except for Cancel";
        fat->setFocus();
        // Neither OK nor Return closes the dialog while a coefficient is empty; `stayed` records
        // that before Cancel ends it.
        window->okButton()->Click();
        QTest::keyClick(fat, Qt::Key_Return);
        stayed = window->isVisible();
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(stayed);
    // Cancelled, so both coefficients are still the defaults despite the cleared box and the -57.
    EXPECT_EQ(options().PointsCoefficient(2), 12);
    EXPECT_EQ(options().PointsCoefficient(3), -5);

    EXPECT_FALSE(open([](frmOptionsRecipes* window) {
        // Zero is held back like an empty box. After 45 is put in, the same dialog can be
        // confirmed.
        window->coefficientBox(1)->setText("0");
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        window->coefficientBox(1)->setText("45");
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().PointsCoefficient(1), 45);
    EXPECT_EQ(options().PointsCoefficient(3), -5) << "stored again unchanged";
}

TEST_F(Recipes, aPastedTextThatIsNoNumberEndsOkAfterTheEarlierSteps)
{
    EXPECT_TRUE(open([](frmOptionsRecipes* window) {
        typeName(window->propertiesPage(), "Source");
        window->liveBox()->click();
        // setText goes past the key filter, as pasting can, so a text that is not a number reaches
        // OK.
        window->coefficientBox(2)->setText("9 grams");
        window->panelsPage()->panelList()->item(0)->setCheckState(Qt::Unchecked);
        // Stores step by step: names and the live setting are written before the coefficients
        // fail. The dialog then ends as cancelled, hence the true from open(), but what was
        // already written stays.
        window->okButton()->Click();
    }));
    EXPECT_EQ(options().UserProperties(kRecipes), "Source");
    EXPECT_TRUE(options().CaptureLive());
    // The text could not be converted, so the default is still in place.
    EXPECT_EQ(options().PointsCoefficient(2), 12);
    EXPECT_TRUE(options().FindRecipesPanel(1)) << "the find panels come after the failure";
}

TEST_F(Recipes, eachPageSetsItsHelpAndFocusAndThePictures)
{
    storeSamples();
    open([](frmOptionsRecipes* window) {
        // Adds a row so that the picture of the properties page shows more than the samples.
        typeName(window->propertiesPage(), "Wine Pairing");
        // Pairs each tab key with the help number and the widget that must hold the focus once the
        // tab is chosen. The widgets are taken from the open window, so the table has to be built
        // inside the callback.
        const struct
        {
            const char* key;
            int help;
            QWidget* focus;
        } pages[] = {{"itmCapture", 1235, window->createBox()},
                     {"itmPoints", 1236, window->coefficientBox(1)},
                     {"itmPanels", 1310, window->panelsPage()->panelList()},
                     {"itmProperties", 1237, window->propertiesPage()->nameBox()}};
        for (const auto& page : pages) {
            selectTab(window, page.key);
            EXPECT_EQ(window->helpContextId(), page.help) << page.key;
            // Compares the focus of the whole application, so it fails too when another window is
            // active.
            EXPECT_EQ(QApplication::focusWidget(), page.focus) << page.key;
            // The key goes into the file name, giving one picture per tab.
            savePicture(window, QStringLiteral("frmOptionsRecipes_%1").arg(page.key));
        }
        window->cancelButton()->Click();
    });
}
