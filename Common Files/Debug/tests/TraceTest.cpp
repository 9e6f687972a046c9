#include "Trace.h"
#include "DebugOptions.h"
#include "Registry.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using kverrdbg::DebugOptions;
using kverrdbg::Trace;

namespace {

QString readLog(const Trace& trace)
{
    QFile log(trace.logPath());
    log.open(QIODevice::ReadOnly);
    return QString::fromUtf8(log.readAll());
}

} // namespace

TEST(Trace, KeepsAtMostCachePlusOneLinesButLogsEveryLine)
{
    TestSupport::TempRegistry hives;
    Trace trace;
    EXPECT_EQ(trace.Count(), 1); // the start line
    EXPECT_TRUE(trace.item(1).endsWith(QStringLiteral(" --- LOG STARTED ---")));
    for (int i = 2; i <= 51; ++i)
        trace.Push(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(trace.Count(), 51);
    trace.Push(QStringLiteral("line 52"));
    EXPECT_EQ(trace.Count(), 1);
    EXPECT_EQ(trace.item(1), QStringLiteral("line 52"));
    EXPECT_EQ(trace.item(2), QString());
    EXPECT_EQ(readLog(trace).count(QStringLiteral("\r\n")), 52);

    // A cache text that does not start with a number counts as 0.
    Platform::Registry::write(Platform::Registry::LocalMachine,
                              DebugOptions::instance().settingsKey() + QStringLiteral("\\Options"),
                              QStringLiteral("Cache"), QStringLiteral("many"));
    trace.Push(QStringLiteral("a"));
    trace.Push(QStringLiteral("b"));
    EXPECT_EQ(trace.Count(), 1);
}

TEST(Trace, ShowHandsTheLinesToTheReportWindowAndClears)
{
    TestSupport::TempRegistry hives;
    QStringList shown;
    const auto previous =
        Trace::setReportWindow([&](const QString& text, qint64) { shown.append(text); });
    {
        Trace trace;
        trace.Clear();
        trace.Show(); // nothing kept: no window
        EXPECT_TRUE(shown.isEmpty());
        trace.Push(QStringLiteral("one"));
        trace.Push(QStringLiteral("two"));
        trace.Pop();
        trace.Pop();
        trace.Pop(); // on an empty list: nothing
        trace.Push(QStringLiteral("three"));
        trace.Show();
        EXPECT_EQ(shown, QStringList{QStringLiteral("three\r\n")});
        EXPECT_EQ(trace.Count(), 0);
    }
    Trace::setReportWindow(previous);
}

TEST(Trace, EachTraceStartsANewLogThatEndsWithTheEndLine)
{
    TestSupport::TempRegistry hives;
    QString path;
    {
        Trace first;
        first.Push(QStringLiteral("first"));
        path = first.logPath();
    }
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().trimmed().endsWith("--- LOG ENDED ---"));
    log.close();
    Trace second;
    EXPECT_FALSE(readLog(second).contains(QStringLiteral("first")));
}
