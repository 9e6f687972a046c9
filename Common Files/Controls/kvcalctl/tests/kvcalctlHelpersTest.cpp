/*
 * Checks the small helpers for colours, rounding and the pointer's place. Colours are plain
 * numbers or refer to an entry of the system palette, and -1 stands for no colour.
 */
#include "kvcalctlHelpers.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

TEST(kvcalctlHelpers, ColoursTranslateToRgbWithSystemColoursFromThePalette)
{
    EXPECT_EQ(kvcalctl::TranslateColor(0x80E4FB), 0x80E4FB);
    EXPECT_EQ(kvcalctl::TranslateColor(-1), -1);
    const QColor window = QApplication::palette().color(QPalette::Base);
    // Red is the lowest byte and blue the highest, the reverse of the usual RRGGBB, which is why
    // 255 paints as red.
    const qint32 rgb = window.red() | window.green() << 8 | window.blue() << 16;
    EXPECT_EQ(kvcalctl::TranslateColor(0x80000005), rgb);
    EXPECT_NE(kvcalctl::TranslateColor(0x80000007), -1); // menu text
    EXPECT_EQ(kvcalctl::PaintColor(255), QColor(255, 0, 0));
    EXPECT_FALSE(kvcalctl::PaintColor(-1).isValid());
}

TEST(kvcalctlHelpers, NearestRoundsHalvesToEven)
{
    // Exact halves go to the even neighbour, also below zero: 200.5 gives 200 but 3.5 gives 4.
    EXPECT_EQ(kvcalctl::Nearest(200.5), 200);
    EXPECT_EQ(kvcalctl::Nearest(3.5), 4);
    EXPECT_EQ(kvcalctl::Nearest(12.5), 12);
    EXPECT_EQ(kvcalctl::Nearest(-2.5), -2);
}

TEST(kvcalctlHelpers, ThePointerIsInsideOnlyOffTheEdges)
{
    QWidget widget;
    widget.resize(50, 40);
    widget.show();
    const auto pointAt = [&](int x, int y) {
        QCursor::setPos(widget.mapToGlobal(QPoint(x, y)));
        return kvcalctl::IsPointerInside(&widget);
    };
    EXPECT_TRUE(pointAt(25, 20));
    // Row and column 0 already count as outside, as do 50 and 40, the first ones past the widget.
    EXPECT_FALSE(pointAt(0, 20));
    EXPECT_FALSE(pointAt(25, 0));
    EXPECT_FALSE(pointAt(50, 20));
    EXPECT_FALSE(pointAt(25, 40));
    EXPECT_FALSE(kvcalctl::IsPointerInside(nullptr));
}
