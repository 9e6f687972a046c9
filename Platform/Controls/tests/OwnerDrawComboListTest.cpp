#include "OwnerDrawComboList.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool shows(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(OwnerDrawComboList, EntriesKeepTheirColourAsValue)
{
    OwnerDrawComboList list;
    list.resize(160, 24);
    QSignalSpy clicks(&list, &OwnerDrawComboList::Click);
    list.Clear();
    list.AddItem(QStringLiteral("Light Yellow"), -1, 0, -1, 8447227, 8447227);
    list.AddItem(QStringLiteral("Red"), -1, 0, -1, 0x0000FF, 0x0000FF);
    list.AddItem(QStringLiteral("First"), -1, 0, 0, -1, 7); // inserted at the top, no swatch
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.ItemData(0), 7);
    EXPECT_EQ(list.ItemData(1), 8447227);
    EXPECT_EQ(list.ItemData(-1), 0);
    EXPECT_EQ(list.ItemData(3), 0);
    // Filling the list selects nothing and raises nothing.
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks.size(), 0);

    list.setListIndex(2);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(clicks.size(), 1);
    list.setListIndex(9);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks.size(), 2);

    // The closed box shows the chosen entry's swatch.
    list.setListIndex(2);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_TRUE(shows(list.grab().toImage(), QColor(Qt::red)));
}

TEST(OwnerDrawComboList, KeysChangeTheSelectionAndTheExtendedArrowOpensTheList)
{
    OwnerDrawComboList list;
    list.AddItem(QStringLiteral("A"), -1, 0, -1, 0xFF0000, 1);
    list.AddItem(QStringLiteral("B"), -1, 0, -1, 0x00FF00, 2);
    list.setListIndex(0);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &OwnerDrawComboList::Click);

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks.size(), 1);

    list.setExtendedUI(true);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.ListIndex(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 0); // opened the list instead
    EXPECT_TRUE(list.view()->isVisible());
    list.hidePopup();
}
