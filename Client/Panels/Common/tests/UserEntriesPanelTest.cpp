/*
 * Drives the links panel and the dialogs that fill its entries through real clicks and key
 * presses, then checks the grid, the recipe's link collection and the bag that carries the
 * answers. The fixture builds a recipe with three links and answers the panel's Form signal
 * itself, so no dialog opens when a test calls New() or Edit(). A test calls refresh() before it
 * touches the grid, because that call hands the recipe to the panel. Tests of the dialogs skip the
 * panel and work on the fixture's bag or on dialog.Show() directly.
 */
#include "Dialog.h"
#include "GridRows.h"
#include "LibraryPanelFixture.h"
#include "LinksPanel.h"
#include "PropertiesPanel.h"
#include "frmAddLink.h"
#include "frmAddProperty.h"

#include <Application.h>
#include <FlatButton.h>
#include <Link.h>
#include <Links.h>
#include <Options.h>
#include <Recipe.h>
#include <vbalGrid.h>

#include <DesktopRecorder.h>
#include <TestSupport.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A recipe stored with three links, on the links panel as the recipe editor opens it.
class LinksPanelTest : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    LinksPanelTest() : LibraryPanelTest(QSize(677, 477)) {}

    // Leaves the panel visible but without a recipe: each test sets its options or saves the
    // recipe first and then calls refresh().
    void SetUp() override
    {
        // The base class goes first, since the recipe below is created through application().
        LibraryPanelTest::SetUp();
        recipe.reset(
            qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
        recipe->setName(QStringLiteral("Scones"));
        for (const char* name : {"One", "Two", "Three"})
            recipe->UserLinks()->Add(QLatin1String(name),
                                     QStringLiteral("https://example.org/") + QLatin1String(name));
        panel = makePanel<Links>("pnlCommon_Links");
        // Host and panel must both be shown: a child widget counts as visible only when its
        // parents are, and a test checks isVisible() on the cell editor.
        m_host.show();
        panel->show();
        // Plays the part of the dialog. The flag is read when the signal arrives, so a test can
        // still set answer to false after SetUp(). On cancel the parameters stay untouched; on
        // confirm they are emptied and refilled with a name, an address and blank notes.
        QObject::connect(panel, &Links::Form, panel,
                         [this](const QString&, Parameters* parameters, bool* cancel, QVariant*) {
                             *cancel = !answer;
                             if (answer) {
                                 parameters->Clear();
                                 parameters->Add(QStringLiteral("Name"), QStringLiteral("Edited"));
                                 parameters->Add(QStringLiteral("Value"),
                                                 QStringLiteral("https://example.org/edited"));
                                 parameters->Add(QStringLiteral("Notes"), QString());
                             }
                         });
    }

    void refresh()
    {
        Parameters* bag = new Parameters(panel);
        // The variant carries a plain QObject pointer and takes no ownership; the recipe still
        // belongs to the fixture.
        bag->Add(QStringLiteral("Object"), QVariant::fromValue<QObject*>(recipe.get()));
        bag->Add(QStringLiteral("Caller"), 3);
        bag->Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_RecipeDetails"));
        panel->Refresh(bag);
    }
    QStringList names() const { return GridRows::columnTexts(panel->grid(), 1); }
    // Rows count from 1, as in the grid. The row is selected and then also clicked, so the panel
    // receives the same mouse event as from a user.
    void choose(int row)
    {
        panel->grid()->setSelectedRow(row);
        int left = 0, top = 0, width = 0, height = 0;
        panel->grid()->CellBoundary(row, 1, left, top, width, height);
        // The click lands 5 pixels inside the left edge of column 1 and halfway down the row: a
        // cell at left 0 and top 20 that is 16 high is hit at (5, 28).
        QTest::mouseClick(panel->grid()->viewport(), Qt::LeftButton, {},
                          QPoint(left + 5, top + height / 2));
    }

    TW3Lib::Options& options() { return *application().Options(); }

    std::unique_ptr<TW3Lib::Recipe> recipe;
    Links* panel = nullptr;
    // What the Form handler answers: true confirms with the edited values, false cancels.
    bool answer = true;
};

} // namespace

// Of the four offered names one new row remains: "Two" and "two" match a stored link whatever
// their case, and the second "Video" repeats the first.
TEST_F(LinksPanelTest, offeredNamesComeOnceAsRowsOfTheirOwn)
{
    options().setUserLinks(3, QStringLiteral("Video;Two;Video;two"));
    refresh();
    // The second refresh shows that offered rows are built afresh and do not pile up.
    refresh();
    EXPECT_EQ(names(), (QStringList{"One", "Two", "Three", "Video"}));
    EXPECT_EQ(panel->title(), QStringLiteral("Links of Scones"));
    // Nothing has been chosen since the refresh, so there is no entry to edit, while the stored
    // links can still be removed together.
    EXPECT_FALSE(panel->button("cmdEdit")->Enabled());
    EXPECT_TRUE(panel->button("cmdRemoveAll")->Enabled());
}

// A stored link that is removed stays in the collection until the recipe is saved: the rows
// after it still reach their own links.
TEST_F(LinksPanelTest, rowsKeepTheirLinksAfterARemoval)
{
    recipe->setRecipeType(2); // a simple recipe needs no ingredient lines
    // Takes the lowest category id in the database, so the recipe refers to a category that
    // exists.
    recipe->setCategoryID(
        scalar(database(), QStringLiteral("SELECT MIN(id) FROM categories")).toInt());
    // The links must be stored before the removal, or the test would not reach the case of a
    // removed link that keeps its place in the collection. Save() answers 0 on success.
    ASSERT_EQ(recipe->Save(), 0);
    refresh();
    choose(1);
    panel->Remove();
    EXPECT_EQ(names(), (QStringList{"Two", "Three"}));
    // Grid row and collection index now differ: "One" is hidden but still item 1, so row 2 shows
    // item 3, "Three". Taking the row number as the index would edit "Two".
    choose(2);
    ASSERT_TRUE(panel->currentEntry());
    EXPECT_EQ(panel->currentEntry()->property("Name").toString(), QStringLiteral("Three"));
    panel->Edit();
    EXPECT_EQ(names(), (QStringList{"Two", "Edited"}));
    EXPECT_EQ(recipe->UserLinks()->Item(3)->property("Name").toString(), QStringLiteral("Edited"));
    refresh(); // the removed link does not show again
    EXPECT_EQ(names(), (QStringList{"Two", "Edited"}));
}

TEST_F(LinksPanelTest, theInPlaceEditorStoresOnEnterAndMovesOn)
{
    refresh();
    int left = 0, top = 0, width = 0, height = 0;
    // Column 2 holds the address; a click there opens the editor inside the cell, unlike the
    // clicks of choose(), which go to column 1.
    panel->grid()->CellBoundary(3, 2, left, top, width, height);
    QTest::mouseClick(panel->grid()->viewport(), Qt::LeftButton, {},
                      QPoint(left + 5, top + height / 2));
    ASSERT_TRUE(panel->cellEditor()->isVisible());
    // The blanks around the path are there to be trimmed before the value is stored.
    panel->cellEditor()->setText(QStringLiteral("  /tmp/menu.pdf  "));
    QTest::keyClick(panel->cellEditor(), Qt::Key_Return);
    EXPECT_EQ(recipe->UserLinks()->Item(3)->property("Value").toString(),
              QStringLiteral("/tmp/menu.pdf"));
    EXPECT_EQ(panel->grid()->SelectedRow(), 1); // after the last row, the first
    // The editor has moved to row 1 by now, so the cleared text is meant for "One", whose address
    // must survive.
    panel->cellEditor()->clear();
    QTest::keyClick(panel->cellEditor(), Qt::Key_Return); // empty: the value stays
    EXPECT_EQ(recipe->UserLinks()->Item(1)->property("Value").toString(),
              QStringLiteral("https://example.org/One"));
}

// A failed or cancelled dialog changes nothing.
TEST_F(LinksPanelTest, aCancelledDialogAddsNothing)
{
    refresh();
    // Set after SetUp(), yet it takes effect, because the handler reads the flag on each call.
    answer = false;
    panel->New();
    EXPECT_EQ(names().size(), 3);
    EXPECT_EQ(recipe->UserLinks()->Count(), 3);
}

TEST_F(LinksPanelTest, theLinkDialogKeepsTheValueTypedBeforeEnter)
{
    bag.Clear();
    // The dialog is worked from inside the callback; show() then returns whether it was cancelled,
    // and the bag holds what it handed back.
    const bool cancelled = show<frmAddLink>("AddLink", 0, [](frmAddLink* window) {
        EXPECT_FALSE(window->okButton()->Enabled());
        window->nameBox()->setFocus();
        QTest::keyClicks(window->nameBox(), QStringLiteral("  Menu card "));
        window->valueBox()->setFocus();
        QTest::keyClicks(window->valueBox(), QStringLiteral("/home/cook/menu.pdf"));
        EXPECT_FALSE(window->okButton()->Enabled()); // a path counts once it is kept
        window->nameBox()->setFocus();
        EXPECT_TRUE(window->okButton()->Enabled());
        window->valueBox()->setFocus(); // the whole value again, all of it selected
        // Moving to the end drops the selection, so the "x" is appended. Typed over the selected
        // text it would replace the whole path.
        QTest::keyClick(window->valueBox(), Qt::Key_End);
        QTest::keyClicks(window->valueBox(), QStringLiteral("x"));
        TestSupport::savePicture(*window, QStringLiteral("link_dialog.png"));
        // Enter is pressed while the value box still has the focus, so the last "x" has to be
        // taken over without a change of focus.
        QTest::keyClick(window->valueBox(), Qt::Key_Return);
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Name")).toString(), QStringLiteral("Menu card"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Value")).toString(),
              QStringLiteral("/home/cook/menu.pdfx"));
}

TEST_F(LinksPanelTest, thePropertyDialogNeedsANameAndHandsBackBothTrimmed)
{
    bag.Clear();
    bag.Add(QStringLiteral("Name"), QStringLiteral("Oven"));
    bag.Add(QStringLiteral("Value"), QStringLiteral("fan"));
    bool cancelled = show<frmAddProperty>("AddProperty", 1, [](frmAddProperty* window) {
        EXPECT_TRUE(window->okButton()->Enabled());
        window->valueBox()->setPlainText(QString(300, QLatin1Char('x')));
        // Text beyond 255 characters is cut as it is set, so 300 become 255 and the same length
        // comes back in the bag.
        EXPECT_EQ(window->valueBox()->toPlainText().size(), 255);
        // A name made of blanks counts as missing and turns OK off again.
        window->nameBox()->setText(QStringLiteral("   "));
        EXPECT_FALSE(window->okButton()->Enabled());
        window->nameBox()->setText(QStringLiteral(" Oven "));
        window->okButton()->Click();
    });
    EXPECT_FALSE(cancelled);
    // Still two entries: the results replace the given "Name" and "Value" and are not added beside
    // them.
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Name")).toString(), QStringLiteral("Oven"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Value")).toString().size(), 255);
}

// Links travel in imported recipes: Open hands the desktop web and mail addresses, a file only
// after the cook agreed, and never a file that would run (which it says) or an address of
// another scheme.
TEST_F(LinksPanelTest, openHandsTheDesktopOnlyAddressesAndDocuments)
{
    TestSupport::TempFolder folder;
    // The file closes when the lambda returns, so its content is on disk before a case opens it.
    // The folder lives until the test ends and keeps the paths valid.
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder.file(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString launcher =
        write("cook.desktop", "[Desktop Entry]\nType=Application\nExec=rm -rf ~\n");
    const QString notes = write("notes.txt", "Bake at 200 degrees.\n");
    // The recorder takes these schemes and lists what was opened, so no real program starts.
    // "httpx" is left out here, and its case expects neither a message nor an opened address.
    TestSupport::DesktopRecorder desktop({QStringLiteral("http"), QStringLiteral("https"),
                                          QStringLiteral("mailto"), QStringLiteral("file")});
    const struct
    {
        QString value;
        int messages; // the question before a file, the refusal of one that would run
        // An empty address means that nothing may reach the desktop.
        QUrl opened;
    } cases[] = {
        {QStringLiteral("https://example.org/scones"), 0, QUrl("https://example.org/scones")},
        {QStringLiteral("mailto:ann@example.org"), 0, QUrl("mailto:ann@example.org")},
        {QStringLiteral("httpx://example.org/run"), 0, QUrl()},
        {launcher, 2, QUrl()},
        {notes, 1, QUrl::fromLocalFile(notes)},
    };
    for (const auto& test : cases) {
        recipe->UserLinks()->Add(QStringLiteral("Entry"), test.value);
        refresh();
        // The link just added sits in the last row, so the row count is also its row number.
        choose(panel->grid()->Rows());
        // Both records are emptied once the row is chosen, so the counts below belong to Open()
        // alone.
        messages.clear();
        desktop.opened.clear();
        panel->Open();
        EXPECT_EQ(messages.messages().size(), test.messages) << test.value.toStdString();
        EXPECT_EQ(desktop.opened, test.opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{test.opened})
            << test.value.toStdString();
    }
}

// A dialog that fails before it shows (here: no bag to fill) answers "cancelled", so that its
// caller never takes an unchanged bag as confirmed.
TEST_F(LinksPanelTest, aDialogThatCannotStartAnswersCancelled)
{
    // Three forms in two modes make six calls, each without a bag; true is the answer for
    // "cancelled".
    for (const char* form : {"AddLink", "AddProperty", "AddMember"})
        for (const int mode : {0, 1}) {
            dialog.setRecordMode(mode);
            EXPECT_TRUE(dialog.Show(QLatin1String(form), nullptr)) << form << " " << mode;
        }
}
