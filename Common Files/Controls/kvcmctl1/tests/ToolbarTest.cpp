/*
 * Covers the toolbar from its layout file to its painted pixels. The file tests compare exact
 * bytes and then feed good and faulty XML to ReadXML. The ToolbarWidget fixture shows a real
 * window with three tabs, sends it mouse input, and collects the click signals as text in events,
 * so that both their order and their number can be compared. Hover and hit tests depend on the
 * system pointer, so the helpers move the cursor before they send an event.
 */
#include "Toolbar.h"

#include "TestSupport.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Flattens the tabs into one list, each tab's key followed by the keys of its items, so one
// comparison checks both order and nesting.
QStringList keysOf(const ToolbarTabs& tabs)
{
    QStringList keys;
    for (ToolbarTab* tab : tabs) {
        keys << tab->Key();
        for (ToolbarItem* item : tab->Items())
            keys << item->Key();
    }
    return keys;
}

} // namespace

TEST(ToolbarLayoutFile, AnEmptyToolbarWritesItsPropertiesAndAnEmptyTabList)
{
    TestSupport::TempFolder folder;
    Toolbar toolbar;
    const QString path = folder.file(QStringLiteral("toolbar.xml"));
    ASSERT_TRUE(toolbar.WriteXML(path));
    // Lines end in CR LF and the tabs element is written even when empty. ReadXML refuses a file
    // without that element, so it must not be left out. ShowCursor is written as -1 for true and 0
    // for false.
    EXPECT_EQ(readFile(path), QByteArray("<?xml version='1.0'?>\r\n<toolbar>\r\n<properties>\r\n"
                                         "<backcolor>13543060</backcolor>\r\n"
                                         "<defaultforecolor>16643048</defaultforecolor>\r\n"
                                         "<showcursor>-1</showcursor>\r\n</properties>\r\n"
                                         "<tabs>\r\n</tabs>\r\n</toolbar>\r\n"));
}

TEST(ToolbarLayoutFile, IsWrittenExactlyAndReadBackTheSame)
{
    TestSupport::TempFolder folder;
    Toolbar toolbar;
    toolbar.setShowCursor(false);
    toolbar.setBackColor(11913133);
    ToolbarTab* home =
        toolbar.Tabs().Add(QStringLiteral("Cook's & <Home>"), QStringLiteral("tabHome"));
    home->Items().Add(QStringLiteral("Start"), itmStandard, QStringLiteral("itmHome"));
    home->Items().Add(QStringLiteral("More"), itmDropDown, QStringLiteral("itmMore"));
    toolbar.Tabs().Add(QStringLiteral("Empty"), QStringLiteral("tabEmpty"));

    const QString path = folder.file(QStringLiteral("toolbar_pt.xml"));
    ASSERT_TRUE(toolbar.WriteXML(path));
    // Attribute values stand in single quotes, so an apostrophe must be escaped along with & and
    // <, while > is written as it is. The tabs carry the toolbar's default fore colour, 16643048,
    // but the items have their own, 16777215. Disabled colours are written as signed numbers, so
    // reading must accept a minus sign.
    const QByteArray expected =
        "<?xml version='1.0'?>\r\n<toolbar>\r\n<properties>\r\n"
        "<backcolor>11913133</backcolor>\r\n<defaultforecolor>16643048</defaultforecolor>\r\n"
        "<showcursor>0</showcursor>\r\n</properties>\r\n<tabs>\r\n"
        "<tab key='tabHome' caption='Cook&apos;s &amp; &lt;Home>' forecolor='16643048' "
        "forecolorover='8380415' disabledcolor='-2147483636'>\r\n"
        "<item key='itmHome' caption='Start' itemstyle='0' forecolor='16777215' "
        "forecolorover='8380415' disabledcolor='-2147483636'></item>\r\n"
        "<item key='itmMore' caption='More' itemstyle='1' forecolor='16777215' "
        "forecolorover='8380415' disabledcolor='-2147483636'></item>\r\n"
        "</tab>\r\n"
        "<tab key='tabEmpty' caption='Empty' forecolor='16643048' forecolorover='8380415' "
        "disabledcolor='-2147483636'>\r\n</tab>\r\n"
        "</tabs>\r\n</toolbar>\r\n";
    EXPECT_EQ(readFile(path), expected);

    Toolbar copy;
    ASSERT_TRUE(copy.ReadXML(path));
    EXPECT_FALSE(copy.ShowCursor());
    EXPECT_EQ(copy.BackColor(), 11913133u);
    EXPECT_EQ(copy.Tabs().Item(1)->Caption(), QStringLiteral("Cook's & <Home>"));
    const QString again = folder.file(QStringLiteral("again.xml"));
    ASSERT_TRUE(copy.WriteXML(again));
    // Writing the copy again also checks the values not compared one by one above, such as item
    // styles and the colours of tabs and items.
    EXPECT_EQ(readFile(again), expected);

    // A second read stops at the first tab, whose key is taken, and keeps the first copy.
    EXPECT_FALSE(copy.ReadXML(path));
    EXPECT_EQ(keysOf(copy.Tabs()), QStringList({"tabHome", "itmHome", "itmMore", "tabEmpty"}));
}

TEST(ToolbarLayoutFile, ReadsAttributesByPositionAndStopsAtTheFirstFault)
{
    TestSupport::TempFolder folder;
    TestSupport::MessageRecorder messages;
    const QString path = folder.file(QStringLiteral("toolbar.xml"));
    // The property elements have made-up names on purpose: they are taken in the order back
    // colour, default fore colour, show cursor. The last one also accepts the word False.
    const QByteArray head = "<?xml version='1.0'?>\n<toolbar><properties><a>5</a><b>6</b>"
                            "<c>False</c></properties>";

    Toolbar toolbar;
    writeFile(path, head + "<tabs/></toolbar>");
    EXPECT_TRUE(toolbar.ReadXML(path));
    EXPECT_EQ(toolbar.BackColor(), 5u);
    EXPECT_EQ(toolbar.DefaultForeColor(), 6u);
    EXPECT_FALSE(toolbar.ShowCursor());
    EXPECT_EQ(toolbar.Tabs().Count(), 0);

    // Names play no part: the caption written first is taken as the key.
    writeFile(path, head + "<tabs><tab caption='Home' key='k' f='1' o='2' d='3'>"
                           "<item key='i1' caption='One' itemstyle='0' f='1' o='2' d='3'/>"
                           "<item key='i2' caption='Two' itemstyle='0' f='1' o='2'/>"
                           "<item key='i3' caption='Three' itemstyle='0' f='1' o='2' d='3'/>"
                           "</tab></tabs></toolbar>");
    // Item i2 lacks its fifth attribute, so reading stops there. It is already in the list by
    // then, and what was read before the fault stays: i1 and i2 are present, i3 is never reached.
    EXPECT_FALSE(toolbar.ReadXML(path));
    EXPECT_EQ(keysOf(toolbar.Tabs()), QStringList({"Home", "i1", "i2"}));
    EXPECT_EQ(toolbar.Tabs().Item(1)->Caption(), QStringLiteral("k"));
    EXPECT_EQ(toolbar.Tabs().Item(1)->DisabledColor(), 3u);

    // Each of these is well-formed XML with a wrong layout: no XML declaration, a comment between
    // declaration and root, no tabs element, and a colour that is not a number.
    const QByteArray failures[] = {
        "<toolbar><properties><a>5</a><b>6</b><c>0</c></properties><tabs/></toolbar>",
        "<?xml version='1.0'?><!-- x --><toolbar><properties><a>5</a><b>6</b><c>0</c>"
        "</properties><tabs/></toolbar>",
        head + "</toolbar>",
        head + "<tabs><tab key='a' caption='b' f='x' o='2' d='3'/></tabs></toolbar>",
    };
    for (const QByteArray& content : failures) {
        // A new toolbar for each case, so that a key left by an earlier read cannot be what makes
        // this one fail.
        Toolbar fresh;
        writeFile(path, content);
        EXPECT_FALSE(fresh.ReadXML(path)) << content.constData();
    }
    // A wrong layout is reported by the return value alone; only XML that cannot be parsed brings
    // up a message, as the last case shows.
    EXPECT_TRUE(messages.messages().isEmpty());

    Toolbar fresh;
    EXPECT_FALSE(fresh.ReadXML(folder.file(QStringLiteral("none.xml"))));
    // A failed open leaves the toolbar without even an empty tab list.
    EXPECT_FALSE(fresh.hasTabs());
    writeFile(path, "<?xml version='1.0'?>\n<toolbar>\n<tabs>\n</toolbar>\n");
    EXPECT_FALSE(fresh.ReadXML(path));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.endsWith(QStringLiteral("Line:  4")));
}

// Holds a shown toolbar with an enabled, a drop-down and a disabled item on the first tab, one
// item on the second and none on the third. Home and Start are selected from the beginning because
// they were added first.
class ToolbarWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 47 is the height of the background picture, so it is drawn unstretched.
        toolbar.resize(500, 47);
        home = toolbar.Tabs().Add(QStringLiteral("Home"), QStringLiteral("tabHome"));
        recipes = toolbar.Tabs().Add(QStringLiteral("Recipes"), QStringLiteral("tabRecipes"));
        toolbar.Tabs().Add(QStringLiteral("Empty"), QStringLiteral("tabEmpty"));
        start = home->Items().Add(QStringLiteral("Start"), itmStandard, QStringLiteral("itmHome"));
        web = home->Items().Add(QStringLiteral("Web"), itmStandard, QStringLiteral("itmWeb"));
        more = home->Items().Add(QStringLiteral("More"), itmDropDown, QStringLiteral("itmMore"));
        off = home->Items().Add(QStringLiteral("Off"), itmStandard, QStringLiteral("itmOff"));
        off->setEnabled(false);
        list = recipes->Items().Add(QStringLiteral("List"), itmStandard,
                                    QStringLiteral("pnlRecipes.RecipeList"));
        toolbar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));

        // The signals are connected after the tabs are built and the window is shown, so events
        // starts empty in each test.
        QObject::connect(&toolbar, &Toolbar::TabClick,
                         [this](ToolbarTab* tab) { events << "TabClick:" + tab->Key(); });
        QObject::connect(&toolbar, &Toolbar::TabRightClick,
                         [this](ToolbarTab* tab) { events << "TabRight:" + tab->Key(); });
        QObject::connect(&toolbar, &Toolbar::ItemClick, [this](ToolbarItem* item, ToolbarTab* tab) {
            events << "ItemClick:" + item->Key() + "@" + tab->Key();
        });
        QObject::connect(&toolbar, &Toolbar::ItemRightClick,
                         [this](ToolbarItem* item) { events << "ItemRight:" + item->Key(); });
    }

    // Hit tests read the pointer itself, so it is put where the click lands.
    void click(const ToolbarEntry* entry, Qt::MouseButton button = Qt::LeftButton)
    {
        // Two pixels inside the corner, so the point is within the entry whatever the caption's
        // width.
        clickAt(entry->bounds().topLeft() + QPoint(2, 2), button);
    }
    void clickAt(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QCursor::setPos(toolbar.mapToGlobal(point));
        QTest::mouseClick(&toolbar, button, {}, point);
    }
    void moveTo(const ToolbarEntry* entry)
    {
        const QPoint point = entry->bounds().topLeft() + QPoint(2, 2);
        QCursor::setPos(toolbar.mapToGlobal(point));
        // The event alone would not do: the cursor has to be at the same place, since the toolbar
        // asks for the pointer's position.
        QTest::mouseMove(&toolbar, point);
    }

    Toolbar toolbar;
    ToolbarTab* home = nullptr;
    ToolbarTab* recipes = nullptr;
    ToolbarItem* start = nullptr;
    ToolbarItem* web = nullptr;
    ToolbarItem* more = nullptr;
    ToolbarItem* off = nullptr;
    ToolbarItem* list = nullptr;
    QStringList events;
};

TEST_F(ToolbarWidget, ReleasesFollowTheSelectionRules)
{
    click(start); // already selected: nothing
    click(web);
    click(web);
    // Three clicks give one signal: a left click on the selected item is silent, both for Start
    // and for the second click on Web.
    EXPECT_EQ(events, QStringList({"ItemClick:itmWeb@tabHome"}));
    EXPECT_TRUE(web->Font().bold());
    EXPECT_FALSE(start->isSelected());

    events.clear();
    // A point near the right edge, past the last caption. Unlike a click on the selected item
    // itself, this does repeat its signal.
    clickAt(QPoint(490, 40)); // beside every item: the current item again
    click(home);              // the selected tab: the current item again
    click(off);               // disabled: as beside the items
    EXPECT_EQ(events, QStringList({"ItemClick:itmWeb@tabHome", "ItemClick:itmWeb@tabHome",
                                   "ItemClick:itmWeb@tabHome"}));

    events.clear();
    click(more); // a drop-down item is clicked but never keeps the selection
    EXPECT_EQ(events, QStringList({"ItemClick:itmMore@tabHome"}));
    EXPECT_EQ(toolbar.SelectedItem(), web);

    events.clear();
    click(web, Qt::RightButton);
    // The right button reports ItemRight first and then ItemClick, even though Web is already
    // selected.
    EXPECT_EQ(events, QStringList({"ItemRight:itmWeb", "ItemClick:itmWeb@tabHome"}));

    events.clear();
    click(recipes);
    click(toolbar.Tabs().Item(QStringLiteral("tabEmpty")));
    click(home, Qt::RightButton);
    // Choosing a tab also clicks its first item, if it has one: Recipes gives two signals, Empty
    // only one. A right click on a tab reports it without selecting it, so Empty stays selected.
    EXPECT_EQ(events,
              QStringList({"TabClick:tabRecipes", "ItemClick:pnlRecipes.RecipeList@tabRecipes",
                           "TabClick:tabEmpty", "TabRight:tabHome"}));
    EXPECT_EQ(toolbar.SelectedTab()->Key(), QStringLiteral("tabEmpty"));
}

TEST_F(ToolbarWidget, HoverFollowsThePointerAndTheTickClearsIt)
{
    QStringList over;
    QObject::connect(&toolbar, &Toolbar::ItemOver,
                     [&over](ToolbarItem* item) { over << item->Key(); });
    QObject::connect(&toolbar, &Toolbar::TabOver, [&over](ToolbarTab* tab) { over << tab->Key(); });
    moveTo(web);
    EXPECT_TRUE(web->isHot());
    // Over a tab the item's highlight stays as it was.
    moveTo(recipes);
    EXPECT_TRUE(web->isHot());
    EXPECT_TRUE(recipes->isHot());
    moveTo(off);
    // The disabled item raises no signal, but moving onto it does end the highlight on Web.
    EXPECT_EQ(over, QStringList({"itmWeb", "tabRecipes"}));
    EXPECT_FALSE(web->isHot());

    moveTo(start);
    ASSERT_TRUE(start->isHot());
    // Only the cursor moves here and the test sends no mouse event, so the highlight has to be
    // cleared by the toolbar's own periodic check, for which half a second is allowed.
    QCursor::setPos(toolbar.mapToGlobal(QPoint(-40, -40)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !start->isHot(); }, 500));
}

TEST_F(ToolbarWidget, SelectionsByProgramCompareKeysExactly)
{
    // Searches the items of other tabs too and selects the tab that holds the match.
    toolbar.SelectItem(QStringLiteral("pnlRecipes.RecipeList"));
    EXPECT_EQ(toolbar.SelectedTab(), recipes);
    EXPECT_EQ(toolbar.SelectedItem(), list);
    EXPECT_FALSE(start->isSelected());

    // A key that matches nothing clears the selection instead of keeping the old one. Case counts
    // here, unlike in the lists' Item lookup.
    toolbar.SelectItem(QStringLiteral("ITMWEB"));
    EXPECT_EQ(toolbar.SelectedTab(), nullptr);
    EXPECT_FALSE(list->isSelected());

    toolbar.SelectTab(QStringLiteral("tabHome"), QStringLiteral("itmWeb"));
    EXPECT_EQ(toolbar.SelectedTab(), home);
    EXPECT_EQ(toolbar.SelectedItem(), web);
    toolbar.SelectTab(QStringLiteral("tabNone"));
    EXPECT_EQ(toolbar.SelectedTab(), nullptr);

    toolbar.SelectTab(QStringLiteral("tabHome"), QStringLiteral("itmWeb"));
    toolbar.ClearSelection();
    EXPECT_EQ(toolbar.SelectedTab(), nullptr);
    EXPECT_FALSE(web->isSelected());
    // Selecting by program raises none of the click signals, so a caller that needs the reaction
    // must trigger it itself.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ToolbarWidget, PaintsTheTintedBackgroundAndHoldsThePictureWithoutRedraw)
{
    // The background's top-left grey takes BackColor itself (red 148, green 166, blue 206).
    const QImage picture = toolbar.grab().toImage();
    // Red is in the lowest byte: 148 + 166 * 256 + 206 * 65536 = 13543060, the default back colour
    // that the empty layout file shows.
    EXPECT_EQ(picture.pixelColor(499, 0), QColor(148, 166, 206));
    // The selected tab has a picture of its own behind it, from 12 pixels left of its caption.
    EXPECT_NE(picture.pixelColor(499, 12), picture.pixelColor(home->bounds().left() - 12, 12));
    // Column 499 is plain background; the unselected tab must look the same just left of its
    // caption.
    EXPECT_EQ(picture.pixelColor(499, 12), picture.pixelColor(recipes->bounds().left() - 4, 12));

    // While redraw is off, changes are stored but the held picture stays. Switching it on again
    // draws them without a further call, which the red corner below proves.
    toolbar.setRedraw(false);
    toolbar.setBackColor(0x0000FF);
    toolbar.Clear();
    toolbar.Refresh();
    EXPECT_EQ(toolbar.grab().toImage(), picture);
    toolbar.setRedraw(true);
    EXPECT_EQ(toolbar.grab().toImage().pixelColor(499, 0), QColor(255, 0, 0));

    kvcmctl1::PropertyBag bag;
    toolbar.WriteProperties(bag);
    // Only the property that differs from its default reaches the bag.
    EXPECT_EQ(bag.values().keys(), QStringList({"BackColor"}));
}

TEST(Toolbar, WithoutTabsOnlyTheBackgroundIsDrawnAndNothingIsClicked)
{
    Toolbar toolbar;
    toolbar.resize(200, 94); // twice the background's height: stretched
    toolbar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));
    int clicks = 0;
    QObject::connect(&toolbar, &Toolbar::TabClick, [&clicks] { ++clicks; });
    QObject::connect(&toolbar, &Toolbar::ItemClick, [&clicks] { ++clicks; });
    QCursor::setPos(toolbar.mapToGlobal(QPoint(20, 10)));
    QTest::mouseClick(&toolbar, Qt::LeftButton, {}, QPoint(20, 10));
    // The first call to Tabs creates the list, so the two clicks cover both states: no list at all
    // and a list with nothing in it.
    toolbar.Tabs(); // an empty list
    QTest::mouseClick(&toolbar, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 0);

    // Row 23 of the background is the dividing line; stretched twice it lies at rows 46-47.
    const QImage tall = toolbar.grab().toImage();
    EXPECT_EQ(tall.pixelColor(100, 47), tall.pixelColor(100, 46));
    // Row 44 comes from source row 22, just above the line, so it must differ.
    EXPECT_NE(tall.pixelColor(100, 47), tall.pixelColor(100, 44));
    toolbar.resize(200, 30); // lower: the top rows, cut
    const QImage low = toolbar.grab().toImage();
    // A toolbar lower than the picture is cut, not squeezed, so row 23 is still source row 23.
    EXPECT_EQ(low.pixelColor(100, 23), tall.pixelColor(100, 46));
}
