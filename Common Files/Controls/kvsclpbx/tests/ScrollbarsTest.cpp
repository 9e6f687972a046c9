/*
 * Checks clsScrollbars on real scroll areas, both by its properties and by actions and events
 * given to the widgets. Those reach the object as messages from the subclassing service, so the
 * tests cover the whole way from a wheel turn or a bar press to Value and the signals. The fixture
 * gives both bars a page of 50 and Max 1000, which makes positions from 0 to 1001 possible.
 */
#include "clsScrollbars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A window that leaves the wheel to its scroll-bar object, as the scroll box does.
class Window : public QAbstractScrollArea
{
protected:
    // The base class would pass the wheel on to its scroll bar, and the position would move twice.
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

class ScrollbarsTest : public ::testing::Test
{
protected:
    ScrollbarsTest()
    {
        // Has to come before Create, which reads the number of lines when it attaches.
        QApplication::setWheelScrollLines(3);
        area.resize(200, 200);
        area.show();
        bars.Create(&area);
        for (int bar = 0; bar < 2; ++bar) {
            bars.setLargeChange(bar, 50);
            bars.setMax(bar, 1000);
            bars.setVisible(bar, true);
        }
    }

    void wheel(int distance)
    {
        const QPointF inside(20, 20);
        QWheelEvent event(inside, area.viewport()->mapToGlobal(inside), QPoint(),
                          QPoint(0, distance), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(area.viewport(), &event);
    }

    Window area;
    clsScrollbars bars;
};

TEST_F(ScrollbarsTest, MaxIsTheRangeLessThePageAndThePositionReachesOneBeyond)
{
    clsScrollbars fresh;
    QAbstractScrollArea other;
    fresh.Create(&other);
    fresh.setLargeChange(0, 50);
    fresh.setMax(0, 100);
    EXPECT_EQ(fresh.Max(0), 100);
    EXPECT_EQ(fresh.LargeChange(0), 50);
    // The stored maximum is 100 + 50 = 150, and 150 - 49 = 101.
    EXPECT_EQ(other.horizontalScrollBar()->maximum(), 101);
    EXPECT_EQ(other.horizontalScrollBar()->pageStep(), 50);
    fresh.setValue(0, 500);
    EXPECT_EQ(fresh.Value(0), 101);

    fresh.setLargeChange(0, 20); // Max keeps its value
    EXPECT_EQ(fresh.Max(0), 100);
    fresh.setMin(0, 10);
    EXPECT_EQ(fresh.Min(0), 10);
    EXPECT_EQ(fresh.Max(0), 100);
}

TEST_F(ScrollbarsTest, ValueReportsAChangeOnlyWhenItMoves)
{
    QSignalSpy changes(&bars, &clsScrollbars::Change);
    // The bar already stands at 0.
    bars.setValue(1, 0);
    EXPECT_EQ(changes.size(), 0);
    bars.setValue(1, 30);
    ASSERT_EQ(changes.size(), 1);
    bars.setValue(1, 30);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ScrollbarsTest, LineAndPageStepsFromTheBarItself)
{
    bars.setSmallChange(1, 8);
    bars.setValue(1, bars.Max(1) - 3);
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // 997 + 8 is cut to 1000; the widget's own range would have let it go to 1001.
    EXPECT_EQ(bars.Value(1), bars.Max(1)); // not beyond Max
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bars.Value(1), bars.Max(1) - 50);
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(bars.Value(1), 0);
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bars.Value(1), 0);
}

TEST_F(ScrollbarsTest, WheelMovesByWholeNotchesTimesLinesTimesSmallChange)
{
    bars.setSmallChange(1, 8);
    bars.setValue(1, 100);
    struct Case
    {
        int distance;
        int expected;
    };
    // Each distance starts from the position before it: 100 + 24 = 124, back to 100, nothing for
    // half a notch, then 20 * 3 * 8 = 480 on top gives 580.
    const Case cases[] = {{-120, 124}, {120, 100}, {-60, 100}, {-20 * 120, 580}};
    for (const Case& step : cases) {
        wheel(step.distance);
        EXPECT_EQ(bars.Value(1), step.expected) << step.distance;
    }

    // The handler may move the other bar, or nothing.
    QObject::connect(&bars, &clsScrollbars::MouseWheel, [](qint32* bar, qint32* amount) {
        *bar = 0;
        *amount *= 2;
    });
    wheel(-120);
    // The 24 of one notch is doubled and goes to the horizontal bar, which starts at 0; the
    // vertical one keeps 580.
    EXPECT_EQ(bars.Value(0), 48);
    EXPECT_EQ(bars.Value(1), 580);
}

TEST_F(ScrollbarsTest, ClicksOnTheBarsNameTheBarAndTheButton)
{
    QList<QPair<qint32, qint32>> clicks;
    QObject::connect(&bars, &clsScrollbars::ScrollClick, [&](qint32* bar, qint32* button) {
        clicks.append({*bar, *button});
    });
    auto press = [](QScrollBar* bar, Qt::MouseButton button) {
        const QPointF point(5, 5);
        QMouseEvent event(QEvent::MouseButtonPress, point, bar->mapToGlobal(point), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
        // Lets go of the bar again, so that it is not left pressed when the next one is tried.
        QMouseEvent release(QEvent::MouseButtonRelease, point, bar->mapToGlobal(point), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    };
    press(area.verticalScrollBar(), Qt::LeftButton);
    press(area.horizontalScrollBar(), Qt::RightButton);
    EXPECT_EQ(clicks, (QList<QPair<qint32, qint32>>{{1, 1}, {0, 2}}));
}

TEST_F(ScrollbarsTest, NoFlatStylesAndStatesAsLastWritten)
{
    clsScrollbars fresh;
    EXPECT_FALSE(fresh.CanBeFlat());
    fresh.setStyle(2);
    // Any style but 0 is refused while CanBeFlat is false.
    EXPECT_EQ(fresh.Style(), 0);
    EXPECT_FALSE(fresh.Enabled(0));
    fresh.setEnabled(0, true);
    EXPECT_TRUE(fresh.Enabled(0));
    EXPECT_EQ(fresh.Orientation(), 2);
}

} // namespace
