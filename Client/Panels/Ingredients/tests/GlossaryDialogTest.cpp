/*
 * Drives the two steps of the glossary dialog, the choice between browsing and searching by words
 * and then the tree of results, against a small glossary made for each test. The fixture puts that
 * glossary in place before the application reads its paths, then runs each callback on the open
 * window. Finish puts the chosen entry's id in the bag and gives false, while a cancelled dialog
 * gives true and leaves the bag alone. Cancel and the close box act differently while a search is
 * still running, which the last test covers.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "LibraryContext.h"
#include "Parameters.h"
#include "basIngredients.h"
#include "frmSelectGlossaryIngredient.h"

#include <Database.h>
#include <ModalDialogs.h>
#include <Registry.h>
#include <TestSupport.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

// Category ids shared by the glossary rows and the categories table; they also form the keys of
// the category nodes, such as "G901".
constexpr qint32 kSpirits = 901;
constexpr qint32 kWines = 902;

// The glossary entry dialog through the library's Dialog, on a copy of the shipped glossary
// with four entries: two spirits, a wine and one without a category.
class GlossaryDialog : public IngredientPanelTest
{
protected:
    // The order matters: the glossary is copied, filled and closed, its path is written to the
    // registry, and then setEdition reads that path. Writing the path after setEdition would leave
    // the application on the earlier one.
    void SetUp() override
    {
        const QString copy = QDir(m_session.dataFolder()).filePath(QStringLiteral("GlossUS.abz"));
        ASSERT_TRUE(QFile::copy(TestSupport::pristineFile(QStringLiteral("GlossUS.abz")), copy));
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // refuses the INSERT below.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The block ends this connection before the application gets to use the same file.
            KvADO::Database glossary;
            glossary.setServerDB(copy);
            ASSERT_TRUE(glossary.OpenDatabase());
            ASSERT_TRUE(glossary.ExecuteSQL(
                QStringLiteral("INSERT INTO glossary_ingredients (id, cat_id, ing_desc) VALUES "
                               "(11, ?, 'Vodka'), (12, ?, 'Gin'), (13, ?, 'Port'), "
                               "(14, 0, 'Bitters')"),
                {kSpirits, kSpirits, kWines}));
            glossary.CloseDatabase();
        }
        Platform::Registry::write(Platform::Registry::LocalMachine,
                                  QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database"),
                                  QStringLiteral("GLS_PATH"), copy);
        application().setEdition(4); // reads the paths again
        IngredientPanelTest::SetUp();
        // The glossary rows carry just a category id; the names shown in the tree come from these
        // rows. Bitters has id 0, which matches neither of them.
        execute(QStringLiteral("INSERT INTO categories (id, name, type) VALUES (?, 'Spirits', "
                               "2), (?, 'Wines', 2)"),
                {kSpirits, kWines});
        makePanel(); // binds the library's resource files as the host does
        dialog.setServer(&application());
        bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    }

    // The callback is registered first because Show does not return until the dialog is done.
    bool show(const std::function<void(frmSelectGlossaryIngredient*)>& act)
    {
        whenShownActive(act);
        return dialog.Show(QStringLiteral("SelectGlossaryIngredient"), &bag);
    }

    // A missing node gives "(none)", so a wrong key fails the comparison instead of dereferencing
    // null.
    static QString textOf(frmSelectGlossaryIngredient* window, const char* key)
    {
        QTreeWidgetItem* node = window->node(QLatin1String(key));
        return node ? node->text(0) : QStringLiteral("(none)");
    }

    pnlIngredients::Dialog dialog;
    // Kept across several calls of show in one test, so values left by one run are still there in
    // the next.
    Parameters bag;
};

} // namespace

TEST_F(GlossaryDialog, BrowsingListsEveryEntryUnderItsCategoryAndFinishReturnsItsId)
{
    // The dialog switches the library's help file while it is open and must put this one back.
    const QString helpFile = basIngredients::Library().helpFile;
    EXPECT_FALSE(show([&](frmSelectGlossaryIngredient* window) {
        EXPECT_EQ(basIngredients::Library().helpFile, QStringLiteral("Wizard_Glosslink_US.chm"));
        EXPECT_TRUE(window->searchOption()->isChecked());
        // Searching by words is the initial choice, and without any words there is nothing to go
        // on with.
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Next)->Enabled());
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Back)->Enabled());
        window->browseOption()->click();
        ASSERT_TRUE(window->button(frmSelectGlossaryIngredient::Next)->Enabled());
        window->button(frmSelectGlossaryIngredient::Next)->Click();
        ASSERT_EQ(window->currentStep(), 2);
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Next)->Enabled());
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Finish)->Enabled());
        // The number in an entry's key is its place in the order of insertion, category nodes
        // included, not its glossary id. G901 is the first node, Gin I2, Vodka I3, G902 the
        // fourth, Port I5, _TEMP the sixth and Bitters I7. Within Spirits, Gin comes before Vodka
        // although its id is higher.
        EXPECT_EQ(textOf(window, "G901"), QStringLiteral("Spirits (2)"));
        EXPECT_EQ(textOf(window, "I2"), QStringLiteral("Gin"));
        EXPECT_EQ(textOf(window, "I3"), QStringLiteral("Vodka"));
        EXPECT_EQ(textOf(window, "G902"), QStringLiteral("Wines (1)"));
        EXPECT_EQ(textOf(window, "I5"), QStringLiteral("Port"));
        EXPECT_TRUE(textOf(window, "_TEMP").endsWith(QStringLiteral(" (1)")));
        EXPECT_EQ(textOf(window, "I7"), QStringLiteral("Bitters"));
        EXPECT_TRUE(window->node(QStringLiteral("G901"))->font(0).bold());
        EXPECT_TRUE(window->node(QStringLiteral("G901"))->isExpanded());

        // A category node neither finishes nor enables Finish.
        QTreeWidget* tree = window->tree();
        tree->setCurrentItem(window->node(QStringLiteral("G902")));
        // The signal is emitted by hand to stand for a double click on the category.
        emit tree->itemDoubleClicked(window->node(QStringLiteral("G902")), 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Finish)->Enabled());
        tree->setCurrentItem(window->node(QStringLiteral("I3")));
        EXPECT_TRUE(window->button(frmSelectGlossaryIngredient::Finish)->Enabled());
        savePicture(*window, QStringLiteral("frmSelectGlossaryIngredient.png"));
        window->button(frmSelectGlossaryIngredient::Finish)->Click();
    }));
    // The result replaces what the caller passed in: "Caller" is gone.
    ASSERT_EQ(bag.Count(), 1);
    // I3 is Vodka, stored with id 11.
    EXPECT_EQ(bag.Item("GlossaryID").Value().toInt(), 11);
    EXPECT_EQ(basIngredients::Library().helpFile, helpFile);
}

TEST_F(GlossaryDialog, TheWordsOfTheCriteriaAreSearchedAsABoundValue)
{
    // Pasted into the SQL text, the quote would end the literal and OR 1=1 would match all four
    // entries. Bound as a value it is plain text that no entry contains, so the tree stays empty.
    bag.Add(QStringLiteral("Criteria"), QStringLiteral("in' OR 1=1 --"));
    EXPECT_TRUE(show([](frmSelectGlossaryIngredient* window) {
        EXPECT_EQ(window->wordsBox()->text(), QStringLiteral("in' OR 1=1 --"));
        savePicture(*window, QStringLiteral("frmSelectGlossaryIngredient-words.png"));
        EXPECT_TRUE(window->button(frmSelectGlossaryIngredient::Next)->Enabled());
        window->button(frmSelectGlossaryIngredient::Next)->Click();
        EXPECT_EQ(window->tree()->topLevelItemCount(), 0); // no name holds those words
        window->button(frmSelectGlossaryIngredient::Back)->Click();
        // Spaces alone do not count as words.
        window->wordsBox()->setText(QStringLiteral("   "));
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Next)->Enabled());
        window->wordsBox()->setText(QStringLiteral("in"));
        // Return in the box does the work of Next. Of the four names just Gin contains "in", so
        // one category node is left with I2 below it; the key numbers start afresh with the new
        // search.
        QTest::keyClick(window->wordsBox(), Qt::Key_Return);
        ASSERT_EQ(window->currentStep(), 2);
        ASSERT_EQ(window->tree()->topLevelItemCount(), 1);
        EXPECT_EQ(textOf(window, "I2"), QStringLiteral("Gin"));
        // Finish before any choice is off; Cancel on the results ends the dialog.
        EXPECT_FALSE(window->button(frmSelectGlossaryIngredient::Finish)->Enabled());
        window->button(frmSelectGlossaryIngredient::Cancel)->Click();
    }));
    EXPECT_EQ(bag.Count(), 2); // the caller's own values
}

TEST_F(GlossaryDialog, CancelDuringTheSearchShowsWhatWasFoundAndTheCloseBoxWaitsForIt)
{
    EXPECT_FALSE(show([](frmSelectGlossaryIngredient* window) {
        window->browseOption()->click();
        // The slot has to disconnect itself, but its connection is known only once connect has
        // returned, hence the shared holder. Without the disconnect a later insertion could click
        // Cancel again.
        auto stop = std::make_shared<QMetaObject::Connection>();
        *stop = QObject::connect(
            window->tree()->model(), &QAbstractItemModel::rowsInserted, window, [window, stop] {
                if (window->node(QStringLiteral("I2"))) {
                    QObject::disconnect(*stop);
                    window->button(frmSelectGlossaryIngredient::Cancel)->Click();
                }
            });
        // The search runs inside this click and inserts its rows meanwhile, so the slot above
        // interrupts it and the checks below see the finished state.
        window->button(frmSelectGlossaryIngredient::Next)->Click();
        EXPECT_TRUE(window->isVisible());
        // Cancel ended the search but not the dialog. Gin was already listed; Bitters, the last
        // entry in a full run, was never reached, and the partial list can still be chosen from.
        EXPECT_EQ(window->currentStep(), 2);
        EXPECT_NE(window->node(QStringLiteral("I2")), nullptr);
        EXPECT_EQ(window->node(QStringLiteral("I7")), nullptr);
        window->tree()->setCurrentItem(window->node(QStringLiteral("I2")));
        window->button(frmSelectGlossaryIngredient::Finish)->Click();
    }));
    EXPECT_EQ(bag.Item("GlossaryID").Value().toInt(), 12);

    // The second run uses the same bag, which now holds GlossaryID 12 from the first.
    EXPECT_TRUE(show([](frmSelectGlossaryIngredient* window) {
        window->browseOption()->click();
        QObject::connect(window->tree()->model(), &QAbstractItemModel::rowsInserted, window,
                         [window] {
                             // Closing in mid-search is put off: the window is still searching
                             // right after close(), and the dialog ends as cancelled once Next's
                             // click has run its search to the end.
                             window->close();
                             EXPECT_TRUE(window->searching()); // it goes once the search ended
                         });
        window->button(frmSelectGlossaryIngredient::Next)->Click();
        EXPECT_FALSE(window->searching());
    }));
    // Still Gin's id from the first run, since the cancelled run wrote nothing.
    EXPECT_EQ(bag.Item("GlossaryID").Value().toInt(), 12);
}
