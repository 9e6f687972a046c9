/*
 * Checks an object that takes over the scroll bars of a scroll area and reports their movement
 * through signals. A shared fixture attaches it to a window, gives the vertical bar a range and
 * steps, and records the positions reported as Change and as Scroll in two lists. The tests then
 * move the bar by code, by slider actions, by dragging and by wheel events, and compare the lists
 * with the bar's value.
 */
#include "Scrollbars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The window is declared before the bars, so it is destroyed after them and outlives the object
// attached to it.
struct ScrolledWindow
{
    QAbstractScrollArea window;
    Scrollbars bars;
    QList<qint32> changes;
    QList<qint32> scrolls;

    ScrolledWindow()
    {
        window.resize(200, 300);
        bars.Create(&window);
        // The signals carry only which bar moved, so the handlers read the position back from the
        // object, which must already hold the new value.
        QObject::connect(&bars, &Scrollbars::Change,
                         [this](qint32& bar) { changes.append(bars.Value(bar)); });
        QObject::connect(&bars, &Scrollbars::Scroll,
                         [this](qint32& bar) { scrolls.append(bars.Value(bar)); });
        bars.setMax(Scrollbars::Vertical, 500);
        bars.setLargeChange(Scrollbars::Vertical, 100);
        bars.setSmallChange(Scrollbars::Vertical, 8);
        // Anything reported while setting up is dropped, so each test starts with an empty list.
        changes.clear();
    }

    // The delta is in eighths of a degree, 120 for a usual notch, and positive turns away from the
    // user. The event goes to the viewport, where a scroll area gets its wheel input.
    void turnWheel(int delta)
    {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.viewport(), &event);
    }
};

} // namespace

TEST(Scrollbars, ValueIsClampedAndReportedOnlyWhenItChanges)
{
    ScrolledWindow scrolled;
    Scrollbars& bars = scrolled.bars;
    EXPECT_EQ(bars.Max(Scrollbars::Vertical), 500);
    bars.setValue(Scrollbars::Vertical, 0);
    EXPECT_TRUE(scrolled.changes.isEmpty());
    bars.setValue(Scrollbars::Vertical, 800);
    EXPECT_EQ(bars.Value(Scrollbars::Vertical), 500);
    // 900 is cut to 500, where the bar already stands, so no second report follows.
    bars.setValue(Scrollbars::Vertical, 900);
    EXPECT_EQ(scrolled.changes, QList<qint32>{500});
    // A new page leaves the last position where it was.
    bars.setLargeChange(Scrollbars::Vertical, 200);
    EXPECT_EQ(bars.Max(Scrollbars::Vertical), 500);
    bars.setValue(Scrollbars::Vertical, 100);
    EXPECT_EQ(scrolled.changes, (QList<qint32>{500, 100}));
    EXPECT_TRUE(scrolled.scrolls.isEmpty());
}

TEST(Scrollbars, ArrowsStepAndTheThumbScrollsWithoutChange)
{
    ScrolledWindow scrolled;
    QScrollBar* bar = scrolled.window.verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(scrolled.changes, QList<qint32>{8});
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(scrolled.changes, (QList<qint32>{8, 500}));
    // While the slider is held down each new position is reported as Scroll. Letting go adds no
    // Change, so a host that follows the position has to listen to both signals.
    bar->setSliderDown(true);
    bar->setSliderPosition(200);
    bar->setSliderPosition(250);
    bar->setSliderDown(false);
    EXPECT_EQ(scrolled.scrolls, (QList<qint32>{200, 250}));
    EXPECT_EQ(scrolled.changes, (QList<qint32>{8, 500}));
}

TEST(Scrollbars, TheWheelScrollsByLinesAndAHandlerMayCancel)
{
    ScrolledWindow scrolled;
    Scrollbars& bars = scrolled.bars;
    bars.setValue(Scrollbars::Vertical, 100);
    // The number of lines is read from the object rather than assumed; with 3 lines a notch is 3 *
    // 8 = 24, and the bar goes from 100 to 76.
    const qint32 step = bars.WheelLines() * 8;
    QList<qint32> amounts;
    bool cancel = false;
    QObject::connect(&bars, &Scrollbars::MouseWheel, [&](qint32& bar, qint32& amount) {
        EXPECT_EQ(bar, Scrollbars::Vertical);
        amounts.append(amount);
        if (cancel)
            amount = 0;
    });
    scrolled.turnWheel(120); // one notch away from the user: up
    EXPECT_EQ(bars.Value(Scrollbars::Vertical), 100 - step);
    // Half a notch gives an amount of 0: the handler is still called, but the bar stays.
    scrolled.turnWheel(60);
    EXPECT_EQ(bars.Value(Scrollbars::Vertical), 100 - step);
    cancel = true;
    // Two notches down would add 2 * step. The handler notes that amount and then sets it to 0
    // through the reference, so the bar does not move.
    scrolled.turnWheel(-240);
    EXPECT_EQ(bars.Value(Scrollbars::Vertical), 100 - step);
    EXPECT_EQ(amounts, (QList<qint32>{-step, 0, 2 * step}));
}

TEST(Scrollbars, VisibilityAndClicksOnTheBars)
{
    ScrolledWindow scrolled;
    Scrollbars& bars = scrolled.bars;
    bars.setVisible(Scrollbars::Vertical, true);
    EXPECT_TRUE(bars.Visible(Scrollbars::Vertical));
    EXPECT_EQ(scrolled.window.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    bars.setVisible(Scrollbars::Vertical, false);
    EXPECT_EQ(scrolled.window.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 0 leaves only the horizontal bar on and replaces what was set for each bar before; 1 below
    // brings back the vertical one.
    bars.setOrientation(0);
    EXPECT_EQ(scrolled.window.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(scrolled.window.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    bars.setOrientation(1);
    scrolled.window.show();
    QList<qint32> clicks;
    QObject::connect(&bars, &Scrollbars::ScrollClick,
                     [&](qint32& bar, qint32& button) { clicks << bar << button; });
    QTest::mouseClick(scrolled.window.verticalScrollBar(), Qt::RightButton);
    // A whole click, press and release, gives a single report, with 2 for the right button.
    EXPECT_EQ(clicks, (QList<qint32>{Scrollbars::Vertical, 2}));
}
