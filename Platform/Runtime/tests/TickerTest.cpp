/*
 * Checks when ticks arrive and when they stop: at creation, after an interval of zero, and after
 * deletion. The waits run the event loop, without which no timer fires.
 */
#include "Ticker.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(Ticker, RaisesThatTimeWhileIntervalIsPositive)
{
    Ticker ticker;
    QSignalSpy ticks(&ticker, &Ticker::ThatTime);
    EXPECT_FALSE(ticks.wait(50)); // created stopped
    ticker.setInterval(10);
    EXPECT_TRUE(ticks.wait(1000));
    ticker.setInterval(0);
    ticks.clear();
    EXPECT_FALSE(ticks.wait(50));
    EXPECT_EQ(ticker.Interval(), 0);
}

TEST(Ticker, ZeroStopsItFromInsideTheHandlerAndReleasingStopsIt)
{
    IntervalTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &Ticker::ThatTime, [&]() {
        ++ticks;
        ticker.setInterval(0);
    });
    ticker.setInterval(5);
    // Connected after the handler, which has therefore already stopped the ticker when the spy
    // records the first tick; that signal still reaches it.
    QSignalSpy spy(&ticker, &Ticker::ThatTime);
    EXPECT_TRUE(spy.wait(1000));
    EXPECT_FALSE(spy.wait(60));
    EXPECT_EQ(ticks, 1);

    // Released while running: nothing more arrives.
    auto* released = new Ticker;
    int afterRelease = 0;
    QObject::connect(released, &Ticker::ThatTime, [&]() { ++afterRelease; });
    released->setInterval(5);
    delete released;
    // While a ticker of the same interval ticks three times, the released one stays silent.
    Ticker witness;
    QSignalSpy witnessTicks(&witness, &Ticker::ThatTime);
    witness.setInterval(5);
    // Waiting for ticks of a live timer, rather than a fixed time, proves that the loop had
    // chances to deliver a stray one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return witnessTicks.count() >= 3; }, 5000));
    EXPECT_EQ(afterRelease, 0);
}
