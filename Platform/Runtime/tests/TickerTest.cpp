#include "Ticker.h"

#include <QSignalSpy>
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
