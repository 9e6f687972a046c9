/*
 * Checks the range, the stored properties and the drawing of a pie-shaped progress widget, the
 * drawing by single pixels of a grabbed picture.
 */
#include "ProgressPie.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ProgressPie, StartsWithTheLoadDefaultsAndWrapsAboveMax)
{
    ProgressPie pie;
    EXPECT_FLOAT_EQ(pie.Min(), 1.0f);
    EXPECT_FLOAT_EQ(pie.Max(), 100.0f);
    EXPECT_FLOAT_EQ(pie.Value(), 1.0f);
    kvcmctl1::PropertyBag bag;
    pie.WriteProperties(bag);
    EXPECT_TRUE(bag.values().isEmpty());

    pie.setValue(100.0f);
    EXPECT_FLOAT_EQ(pie.Value(), 100.0f);
    pie.setValue(101.0f);
    EXPECT_FLOAT_EQ(pie.Value(), 1.0f);
    // The lower end does not wrap: a value below Min is kept as it is.
    pie.setValue(-5.0f);
    EXPECT_FLOAT_EQ(pie.Value(), -5.0f);
}

TEST(ProgressPie, ReportsAndStoresMinAndMax)
{
    ProgressPie pie;
    QSignalSpy changed(&pie, &ProgressPie::propertyChanged);
    pie.setMin(0.5f);
    pie.setMax(10.0f);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Min"));
    kvcmctl1::PropertyBag stored;
    pie.WriteProperties(stored);
    EXPECT_EQ(stored.values().size(), 2);

    ProgressPie loaded;
    loaded.ReadProperties(stored);
    EXPECT_FLOAT_EQ(loaded.Min(), 0.5f);
    // The value itself is not stored; after loading it starts at the loaded Min.
    EXPECT_FLOAT_EQ(loaded.Value(), 0.5f);
    EXPECT_FLOAT_EQ(loaded.Max(), 10.0f);
}

TEST(ProgressPie, DrawsAnOutlineOnTheWindowColour)
{
    ProgressPie pie;
    pie.resize(101, 61);
    pie.setValue(0.0f); // equal radials: the whole ellipse
    const QImage picture = pie.grab().toImage();
    const QColor background = pie.palette().color(QPalette::Base);
    const QColor pen = pie.palette().color(QPalette::WindowText);
    EXPECT_EQ(picture.pixelColor(0, 0), background);
    EXPECT_EQ(picture.pixelColor(30, 30), background); // outline only, no fill
    EXPECT_EQ(picture.pixelColor(0, 30), pen);
    EXPECT_EQ(picture.pixelColor(50, 0), pen);

    // A quarter turn leaves the quarter between twelve and three o'clock open.
    pie.setValue(float(M_PI / 2 / 0.125));
    // One unit of the value is 0.125 radians, so the 12.57 set above is a quarter turn.
    const QImage quarter = pie.grab().toImage();
    // Both points lie at 45 degrees on the ellipse around (50, 30) with radii 50 and 30: 50 + 35.4
    // and 30 - 21.2 give (85, 9), and the opposite point is (15, 51).
    EXPECT_EQ(quarter.pixelColor(85, 9), background);
    EXPECT_EQ(quarter.pixelColor(15, 51), pen);
}
