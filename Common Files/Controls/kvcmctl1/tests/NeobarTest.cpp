/*
 * Tests the item bar Neobar through its public calls and Qt mouse events. Plain tests cover item
 * keys, the XML layout and the property bag, while the NeobarWidget fixture shows a 300 by 60 bar
 * for hit-testing, hovering and painting. The click tests add items, attach an EventLog, click at
 * computed points and compare the ordered log. Item fonts are read after a layout step such as
 * Refresh, because the expected positions are worked out from them.
 */
#include "Neobar.h"

#include "TestSupport.h"
#include "vbalImageList.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Records every item event of a bar as "Event:key:part".
struct EventLog
{
    // The lambdas hold this log's address, and the connections have no context object, so they
    // last as long as the bar. The log has to stay where it was built while the bar can raise item
    // events.
    explicit EventLog(Neobar& bar)
    {
        const auto record = [this](const char* name) {
            return [this, name](int* part, NeobarItem* item) {
                // The part is read through its pointer while the signal runs; the tests expect 1
                // for the caption, 2 for the icon and 3 for the arrow.
                entries << QStringLiteral("%1:%2:%3").arg(name, item->Key()).arg(*part);
            };
        };
        QObject::connect(&bar, &Neobar::ItemOver, record("Over"));
        QObject::connect(&bar, &Neobar::ItemClick, record("Click"));
        QObject::connect(&bar, &Neobar::ItemRightClick, record("Right"));
    }
    QStringList entries;
};

} // namespace

TEST(NeobarItems, GeneratesKeysAndRefusesClashes)
{
    NeobarItems items;
    items.Add(QStringLiteral("a"), 0);
    NeobarItem* second = items.Add(QStringLiteral("b"), 0);
    items.Add(QStringLiteral("c"), 0);
    EXPECT_EQ(second->Key(), QStringLiteral("itm2"));
    EXPECT_EQ(items.Item(3)->Key(), QStringLiteral("itm3"));
    EXPECT_EQ(items.Item(QStringLiteral("ITM2")), second);
    EXPECT_EQ(items.Item(QStringLiteral("none")), nullptr);
    EXPECT_EQ(items.Item(4), nullptr);
    EXPECT_EQ(second->IconIndex(), -1);
    EXPECT_EQ(second->Top(), 35);
    EXPECT_EQ(second->Clone(), nullptr);

    // Generated keys come from the count, not from a running number. Removing the first of three
    // items leaves a count of 2, so the next key would be 2 + 1, "itm3", which is still taken.
    items.Remove(QStringLiteral("itm1"));
    items.Remove(QStringLiteral("missing")); // ignored
    EXPECT_EQ(items.Count(), 2);
    // "itm3" again: taken, so nothing is added.
    EXPECT_EQ(items.Add(QStringLiteral("d"), 0), nullptr);
    // A given key clashes without regard to case. A place to insert before that does not exist,
    // position 9 of 2 or the key "no", refuses the item too and leaves the count at 2.
    EXPECT_EQ(items.Add(QStringLiteral("e"), 0, -1, QStringLiteral("ITM2")), nullptr);
    EXPECT_EQ(items.Add(QStringLiteral("f"), 0, -1, QStringLiteral("x"), 9), nullptr);
    EXPECT_EQ(items.Add(QStringLiteral("g"), 0, -1, QStringLiteral("x"), QStringLiteral("no")),
              nullptr);
    EXPECT_EQ(items.Count(), 2);

    // Position 1 puts the item before the present first one. That moves itm2 from place 1 to 2,
    // yet its key still finds the same object.
    NeobarItem* first = items.Add(QStringLiteral("h"), 0, 4, QStringLiteral("first"), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(items.Item(1), first);
    EXPECT_EQ(items.Item(QStringLiteral("itm2")), second);
    QStringList order;
    for (NeobarItem* item : items)
        order << item->Key();
    EXPECT_EQ(order, QStringList({"first", "itm2", "itm3"}));
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
}

TEST(NeobarLayoutFile, IsWrittenExactlyAndReadBackTheSame)
{
    TestSupport::TempFolder folder;
    Neobar bar;
    // Bit 31 is set, so the file shows this colour as a signed 32-bit number: -2147483648 + 15 =
    // -2147483633. Reading has to give the unsigned value back.
    bar.setBackColor(0x8000000F);
    bar.setBackStyle(Neobar::SmoothAll);
    bar.setDrawBorderRectangle(false);
    bar.setCenterIcon(false);
    NeobarItem* item =
        bar.Items().Add(QStringLiteral("Tom's <b> & co"), 12, 3, QStringLiteral("itmGo"));
    item->setEnabled(false);
    item->setTag(QStringLiteral("t'ag"));
    item->setItemStyle(itmDropDown);
    item->setAlignStyle(itmRight);
    bar.Items().Add(QString(), 80)->setItemStyle(itmSeparator);

    const QString path = folder.file(QStringLiteral("neobar.xml"));
    ASSERT_TRUE(bar.WriteXML(path));
    // The comparison is byte for byte, so CRLF line ends, element order and escaping are part of
    // the format. Booleans are 0 and -1 among the properties but False and True on an item. The
    // greater-than sign is left unescaped.
    const QByteArray expected =
        "<?xml version='1.0'?>\r\n<neobar>\r\n<properties>\r\n"
        "<backcolor>-2147483633</backcolor>\r\n<bordercolor>5921114</bordercolor>\r\n"
        "<drawborderrectangle>0</drawborderrectangle>\r\n"
        "<drawfocusrectangle>-1</drawfocusrectangle>\r\n<backstyle>4</backstyle>\r\n"
        "<centericon>0</centericon>\r\n<ownerdraw>0</ownerdraw>\r\n"
        "<showcursor>-1</showcursor>\r\n</properties>\r\n<items>\r\n"
        "<item key='itmGo' caption='Tom&apos;s &lt;b> &amp; co' top='35' left='12' "
        "itemalign='1' itemstyle='1' hitresult='2' hitstyle='7' forecolor='16777215' "
        "forecolorover='8118271' disabledcolor='11907765' iconindex='3' enabled='False' "
        "tag='t&apos;ag'></item>\r\n"
        "<item key='itm2' caption='' top='35' left='80' itemalign='0' itemstyle='2' "
        "hitresult='2' hitstyle='7' forecolor='16777215' forecolorover='8118271' "
        "disabledcolor='11907765' iconindex='-1' enabled='True' tag=''></item>\r\n"
        "</items>\r\n</neobar>\r\n";
    EXPECT_EQ(readFile(path), expected);

    Neobar copy;
    ASSERT_TRUE(copy.ReadXML(path));
    EXPECT_EQ(copy.BackColor(), 0x8000000Fu);
    EXPECT_EQ(copy.backStyle(), int(Neobar::SmoothAll));
    EXPECT_FALSE(copy.DrawBorderRectangle());
    ASSERT_EQ(copy.Items().Count(), 2);
    EXPECT_EQ(copy.Items().Item(1)->Caption(), QStringLiteral("Tom's <b> & co"));
    EXPECT_FALSE(copy.Items().Item(QStringLiteral("itmgo"))->Enabled());
    // Writing the copy again checks values not compared above, such as the tag, the alignment and
    // the icon index.
    const QString again = folder.file(QStringLiteral("again.xml"));
    ASSERT_TRUE(copy.WriteXML(again));
    EXPECT_EQ(readFile(again), expected);

    EXPECT_FALSE(bar.WriteXML(folder.file(QStringLiteral("missing/neobar.xml"))));
}

TEST(NeobarLayoutFile, ReadsByPositionAndStopsAtTheFirstFault)
{
    TestSupport::TempFolder folder;
    TestSupport::MessageRecorder messages;
    const QString path = folder.file(QStringLiteral("neobar.xml"));
    // Eight values in the order WriteXML uses, under other element names. The fifth is the back
    // style, where 9 ends up as SolidFull; the eighth is ShowCursor. Flags appear as True, -1 and
    // 0.
    const QByteArray properties = "<?xml version='1.0'?><neobar><properties>"
                                  "<a>255</a><b>0</b><c>True</c><d>0</d><e>9</e><f>-1</f>"
                                  "<g>0</g><h>0</h></properties>";

    Neobar bar;
    bar.Items().Add(QStringLiteral("one"), 0);
    bar.Items().Add(QStringLiteral("two"), 0);
    // Names play no part; a duplicate key is skipped, an empty one generated from the count.
    writeFile(path, properties + "<items><item key='itm1' caption='dup' left='0' iconindex='0' "
                                 "top='1' itemalign='0' itemstyle='0' hitresult='2' hitstyle='7' "
                                 "forecolor='1' forecolorover='2' disabledcolor='3' "
                                 "enabled='false' tag=''/>"
                                 "<item key='' caption='new' left='5' iconindex='0' top='1' "
                                 "itemalign='0' itemstyle='0' hitresult='2' hitstyle='7' "
                                 "forecolor='1' forecolorover='2' disabledcolor='3' "
                                 "enabled='-1'/></items></neobar>");
    // A fault does not undo what was read before it: the properties stay set, and the new item
    // stays in the bar although its missing tag ends the read. Its key is itm3 because the skipped
    // duplicate left the count at 2.
    EXPECT_FALSE(bar.ReadXML(path)); // the second item has no tag
    EXPECT_EQ(bar.BackColor(), 255u);
    EXPECT_EQ(bar.backStyle(), int(Neobar::SolidFull));
    EXPECT_FALSE(bar.ShowCursor());
    ASSERT_EQ(bar.Items().Count(), 3);
    EXPECT_EQ(bar.Items().Item(1)->Caption(), QStringLiteral("one"));
    EXPECT_EQ(bar.Items().Item(3)->Key(), QStringLiteral("itm3"));
    EXPECT_TRUE(bar.Items().Item(3)->Enabled());
    // The item attributes stand in another order than in WriteXML's output, with disabledcolor
    // twelfth instead of eleventh. The value 3 still arrives, since item attributes go by name,
    // unlike the properties.
    EXPECT_EQ(bar.Items().Item(3)->DisabledColor(), 3u);

    struct Case
    {
        const char* name;
        QByteArray content;
    };
    // These files are well-formed XML of the wrong shape. Nodes are taken by place, so a missing
    // declaration or an extra comment shifts them, and seven properties leave the eighth place
    // empty. ReadXML returns false for them without a message; messages are for XML that does not
    // parse.
    const Case failures[] = {
        {"no declaration", "<neobar><properties/><items/></neobar>"},
        {"comment before properties",
         "<?xml version='1.0'?><neobar><!-- x --><properties/><items/></neobar>"},
        {"seven properties", "<?xml version='1.0'?><neobar><properties><a>1</a><b>1</b><c>1</c>"
                             "<d>1</d><e>1</e><f>1</f><g>1</g></properties><items/></neobar>"},
        {"not a number", "<?xml version='1.0'?><neobar><properties><a>red</a></properties>"
                         "<items/></neobar>"},
        {"no items", properties + "</neobar>"},
    };
    for (const Case& failure : failures) {
        Neobar fresh;
        writeFile(path, failure.content);
        EXPECT_FALSE(fresh.ReadXML(path)) << failure.name;
        EXPECT_EQ(fresh.Items().Count(), 0) << failure.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty());

    Neobar fresh;
    EXPECT_FALSE(fresh.ReadXML(folder.file(QStringLiteral("none.xml"))));
    EXPECT_TRUE(messages.messages().isEmpty());
    writeFile(path, "<?xml version='1.0'?>\n<neobar>\n<properties></neobar>");
    EXPECT_FALSE(fresh.ReadXML(path));
    ASSERT_EQ(messages.messages().size(), 1);
    const auto& message = messages.messages().first();
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("File:  ") + path + "\r\nError: "));
    EXPECT_TRUE(message.text.endsWith(QStringLiteral("\r\nLine:  3")));
    EXPECT_EQ(message.icon, Platform::MessageRequest::Icon::Warning);
    // A crafted, endlessly nested layout is refused with the same message, not read to the end
    // of the stack.
    writeFile(path, "<?xml version='1.0'?>\n<neobar>" + QByteArray("<items>").repeated(300000));
    EXPECT_FALSE(fresh.ReadXML(path));
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("nested")));
    // The bar keeps working after a failed read.
    fresh.Items().Add(QStringLiteral("still"), 0);
    fresh.Refresh();
    EXPECT_EQ(fresh.Items().Count(), 1);
}

// Shows a bar of 300 by 60 pixels for the tests that need a visible window; their expected points
// are worked out from that size. If the window does not appear, the ASSERT in SetUp makes
// GoogleTest skip the test body.
class NeobarWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar.resize(300, 60);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    // A point inside an item's caption: its text starts at the item's left and top.
    static QPoint inCaption(int left, int top) { return {left + 2, top + 2}; }
    // Gives the bar one icon, 16 pixels of red.
    void useRedIcon()
    {
        icons.setImageWidth(16);
        icons.setImageHeight(16);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        icons.AddPixmap(red);
        bar.setImageList(QVariant::fromValue<QObject*>(&icons));
    }

    // Declared before the bar and so destroyed after it, because useRedIcon gives the bar a
    // pointer to this list.
    vbalImageList icons;
    Neobar bar;
};

TEST_F(NeobarWidget, HitsCaptionsFromEitherEdgeAndEveryOverlappingItem)
{
    // For a right-aligned item the left value counts from the right edge: 300 - 40 starts the
    // caption at x = 260. The clicks at 260 and 259 test both sides of that edge.
    NeobarItem* right = bar.Items().Add(QStringLiteral("Go"), 40, -1, QStringLiteral("right"));
    right->setAlignStyle(itmRight);
    right->setTop(10);
    // Two captions one pixel apart share the point (103, 12), so one mouse action there has to
    // reach both, in the order they were added.
    bar.Items().Add(QStringLiteral("Overlap"), 100, -1, QStringLiteral("a"))->setTop(10);
    bar.Items().Add(QStringLiteral("Overlap"), 101, -1, QStringLiteral("b"))->setTop(10);
    NeobarItem* off = bar.Items().Add(QStringLiteral("Off"), 160, -1, QStringLiteral("off"));
    off->setTop(10);
    off->setEnabled(false);
    bar.Items().Add(QString(), 200, -1, QStringLiteral("sep"))->setItemStyle(itmSeparator);
    EventLog log(bar);
    QList<qint16> buttons;
    QObject::connect(&bar, &Neobar::MouseUp, [&buttons](qint16 button, qint16 shift, float, float) {
        buttons << button << shift;
    });

    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(260, 12));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(259, 12));
    EXPECT_EQ(log.entries, QStringList({"Click:right:1"}));

    log.entries.clear();
    QTest::mouseMove(&bar, inCaption(101, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, inCaption(101, 10));
    QTest::mouseClick(&bar, Qt::RightButton, {}, inCaption(101, 10));
    EXPECT_EQ(log.entries, QStringList({"Over:a:1", "Over:b:1", "Click:a:1", "Click:b:1",
                                        "Right:a:1", "Right:b:1"}));
    // No item lies at (5, 5), yet MouseUp is raised, with 2 for the right button and 1 for Shift.
    // Without a mouse move the highlight of the item hovered before stays.
    QTest::mouseClick(&bar, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_EQ(buttons.mid(buttons.size() - 2), QList<qint16>({2, 1}));
    EXPECT_TRUE(bar.Items().Item(QStringLiteral("a"))->isHovered());

    log.entries.clear();
    // A disabled item and a separator raise no item events, but moving onto the disabled one still
    // ends the hovering of the item left behind.
    QTest::mouseMove(&bar, inCaption(160, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, inCaption(160, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(200, 30));
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_FALSE(bar.Items().Item(QStringLiteral("a"))->isHovered());
}

TEST_F(NeobarWidget, HitsIconsAndArrowsOnlyWithAnIcon)
{
    useRedIcon();
    EXPECT_EQ(bar.iconSize(), 16);
    bar.setDrawBorderRectangle(false);

    NeobarItem* menu = bar.Items().Add(QStringLiteral("Wide caption"), 10, 0, QStringLiteral("m"));
    menu->setTop(30);
    menu->setItemStyle(itmDropDown);
    NeobarItem* plain =
        bar.Items().Add(QStringLiteral("Wide caption"), 150, -1, QStringLiteral("p"));
    plain->setTop(30);
    plain->setItemStyle(itmDropDown);
    EventLog log(bar);
    bar.Refresh(); // lays the items out, giving them the default font

    // The icon sits centred above the caption, its bottom on the caption's top.
    const int captionWidth = QFontMetrics(*menu->Font()).horizontalAdvance(menu->Caption());
    // nearbyint rounds halves to even in the default mode, and the expected layout does the same.
    // A caption 71 pixels wide gives 35.5 + 10 - 8 = 37.5, rounded to 38; one of 73 gives 38.5,
    // also 38.
    const int iconLeft = int(std::nearbyint(captionWidth / 2.0 + 10 - 8));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(iconLeft + 1, 30 - 2));
    // The arrow: 5 to 10 pixels right of the icon, from half-way down it (13 + 8.5 to even).
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(iconLeft + 16 + 6, 23));
    // Above a caption without an icon there is nothing to hit, even in the drop-down style, so the
    // log stays at two entries.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(150 + 10, 30 - 2));
    EXPECT_EQ(log.entries, QStringList({"Click:m:2", "Click:m:3"}));

    bar.Refresh();
    const QImage picture = bar.grab().toImage();
    EXPECT_EQ(picture.pixelColor(iconLeft + 4, 30 - 10), QColor(Qt::red));
}

TEST_F(NeobarWidget, TheHoverTickClearsTheHighlightOnceThePointerHasLeft)
{
    NeobarItem* item = bar.Items().Add(QStringLiteral("Home"), 20, -1, QStringLiteral("home"));
    item->setTop(10);
    // The real pointer is placed as well as the move event sent, so that a tick coming before the
    // check finds it still over the item.
    QCursor::setPos(bar.mapToGlobal(inCaption(20, 10)));
    QTest::mouseMove(&bar, inCaption(20, 10));
    ASSERT_TRUE(item->isHovered());
    QCursor::setPos(bar.mapToGlobal(QPoint(-50, -50)));
    // The test sends no further mouse event; the wait runs the event loop, and with it the tick,
    // for at most 500 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item->isHovered(); }, 500));
}

TEST_F(NeobarWidget, PaintsTheTintedTemplateAndKeepsThePictureWhileRedrawIsOff)
{
    bar.setDrawBorderRectangle(false);
    bar.setBackStyle(Neobar::SolidFull);
    bar.setBackColor(0x0000FF); // red in the low byte
    EXPECT_EQ(bar.grab().toImage().pixelColor(150, 30), QColor(255, 0, 0));

    bar.setBackStyle(Neobar::SmoothAll);
    // The template's top-left pixel takes the colour itself.
    EXPECT_EQ(bar.grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));

    bar.setDrawBorderRectangle(true);
    const QImage bordered = bar.grab().toImage();
    // The default border colour, 5921114 in the layout file, is 0x5A595A: 90, 89 and 90 from the
    // low byte up.
    EXPECT_EQ(bordered.pixelColor(0, 30), QColor(90, 89, 90));

    // While redraw is off the setters keep their new values, but even Refresh leaves the last
    // picture in place. Switching it on again paints with those values without another Refresh,
    // hence the green border.
    bar.setRedraw(false);
    bar.setBorderColor(0x00FF00);
    bar.setBackStyle(Neobar::SolidFull);
    bar.Refresh();
    EXPECT_EQ(bar.grab().toImage(), bordered);
    bar.setRedraw(true);
    EXPECT_EQ(bar.grab().toImage().pixelColor(0, 30), QColor(0, 255, 0));

    // The host paints over every drawing pass while OwnerDraw is on.
    QObject::connect(&bar, &Neobar::OwnerDraw,
                     [](QPainter* painter) { painter->fillRect(40, 20, 5, 5, Qt::blue); });
    bar.setOwnerDraw(true);
    EXPECT_EQ(bar.grab().toImage().pixelColor(42, 22), QColor(Qt::blue));
}

TEST(Neobar, SavesOnlyWhatDiffersFromItsDefaults)
{
    Neobar bar;
    EXPECT_TRUE(bar.ShowCursor());
    kvcmctl1::PropertyBag bag;
    bar.WriteProperties(bag);
    EXPECT_TRUE(bag.values().isEmpty());
    bar.setBackStyle(Neobar::LeftRight);
    bar.setShowCursor(false);
    bar.WriteProperties(bag);
    EXPECT_EQ(bag.values().keys(), QStringList({"BackStyle", "ShowCursor"}));

    Neobar loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.backStyle(), int(Neobar::LeftRight));
    EXPECT_FALSE(loaded.ShowCursor());
}

TEST_F(NeobarWidget, CentresIconsOfEmptyCaptionsAndItemsBelowTheBar)
{
    useRedIcon();
    // An empty caption has no size of its own, so "Temp" is measured for it, and the icon is
    // centred in the space from its usual top to the bottom of that text.
    NeobarItem* icon = bar.Items().Add(QString(), 10, 0, QStringLiteral("icon"));
    icon->setTop(30);
    NeobarItem* low = bar.Items().Add(QStringLiteral("Low"), 100, -1, QStringLiteral("low"));
    low->setTop(200);
    EventLog log(bar);
    bar.Refresh();
    const QFontMetrics metrics(*icon->Font());
    const int textHeight = metrics.height();
    // Centred over the caption measured on "Temp".
    const int x =
        int(std::nearbyint(metrics.horizontalAdvance(QStringLiteral("Temp")) / 2.0 + 10 - 8)) + 1;

    // Measured on "Temp": the icon moves down by half the text height plus one, to even.
    const int above = 30 - 16 - 1;
    // With a text height of 16 the space runs from 13 to 46, with its middle at 29.5. Minus half
    // the icon and plus one gives 22.5, rounded to 22. A click on that row hits, and one on the
    // row above misses.
    const int centredTop = int(std::nearbyint((30 + textHeight - above) / 2.0 + above - 8 + 1));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(x, centredTop));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(x, centredTop - 1));
    bar.setCenterIcon(false);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(x, above));

    // A top of 200 lies below the 60-pixel bar, so the item is centred in the bar's height
    // instead: with a text height of 16, (60 - 16) / 2 = 22, and a click on row 21 misses.
    const int lowTop = int(std::nearbyint((60 - textHeight) / 2.0));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(101, lowTop));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(101, lowTop - 1));
    EXPECT_EQ(log.entries, QStringList({"Click:icon:2", "Click:icon:2", "Click:low:1"}));
}

TEST_F(NeobarWidget, AnItemsAreaCoversItsCaptionIconAndArrowFromEitherEdge)
{
    useRedIcon();
    // A caption narrower than the icon, so the arrow reaches furthest right.
    NeobarItem* menu = bar.Items().Add(QStringLiteral("M"), 10, 0, QStringLiteral("menu"));
    menu->setTop(30);
    menu->setItemStyle(itmDropDown);
    NeobarItem* go = bar.Items().Add(QStringLiteral("Go"), 40, -1, QStringLiteral("go"));
    go->setAlignStyle(itmRight);
    go->setTop(30);
    NeobarItem* line = bar.Items().Add(QString(), 200, -1, QStringLiteral("line"));
    line->setItemStyle(itmSeparator);
    EventLog log(bar);

    // Every point the item answers to lies in its area: the icon above the caption, the
    // arrow beside the icon.
    const QRect area = bar.itemArea(*menu);
    const QFontMetrics metrics(*menu->Font());
    EXPECT_EQ(area.bottom(), 30 + metrics.height() - 1);
    // The arrow from half-way down the icon (13 + 8.5 to even).
    const QPoint arrow(area.right() - 1, 23);
    // The icon is wider than the caption and centred over it, so it sets the area's left edge.
    // With a wide caption this point would miss the icon.
    const QPoint icon(area.left() + 1, area.top() + 1);
    for (const QPoint& point : {icon, arrow}) {
        ASSERT_TRUE(area.contains(point));
        QTest::mouseClick(&bar, Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(log.entries, QStringList({"Click:menu:2", "Click:menu:3"}));

    EXPECT_EQ(bar.itemArea(*go).left(), 300 - 40);
    bar.resize(400, 60);
    EXPECT_EQ(bar.itemArea(*go).left(), 400 - 40) << "counted from the right edge as it moves";
    // A separator's area is one pixel wide and leaves two pixels free above and below: 60 - 2 - 2
    // = 56.
    EXPECT_EQ(bar.itemArea(*line), QRect(200, 2, 1, 56));
}
