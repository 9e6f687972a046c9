/*
 * Catches Qt's log messages to check what the guards return and the exact trace they leave:
 * nothing for work that succeeds, one line for each throw.
 */
#include "Swallowed.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Global because a Qt message handler is a plain function and cannot capture.
QStringList traced;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    traced << message;
}

} // namespace

TEST(Swallowed, GuardsRunTheWorkAndTraceWhatTheyPassOver)
{
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    int ran = 0;
    EXPECT_TRUE(Platform::guardCommand("count", "nothing can fail", [&] { ++ran; }));
    EXPECT_FALSE(Platform::guardLoadStep("read the version", "no version means no update",
                                         [] { throw std::runtime_error("no such table"); }));
    // An int is no std::exception, so this takes the catch-all branch.
    EXPECT_FALSE(Platform::guardCommand("beep", "a beep is not needed", [] { throw 7; }));
    // Restored before the checks, since a failing ASSERT leaves the test at once.
    qInstallMessageHandler(previous);

    EXPECT_EQ(ran, 1);
    ASSERT_EQ(traced.size(), 2);
    EXPECT_EQ(traced[0], "load step \"read the version\" passed over: no such table (no version "
                         "means no update)");
    EXPECT_TRUE(traced[1].startsWith("command \"beep\" passed over: unknown error"));
}
