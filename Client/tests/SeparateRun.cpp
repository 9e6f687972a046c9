/*
 * Runs this same test executable again as a child process, narrowed by a filter to the named test,
 * and turns its result into a gtest assertion. The child gets a copy of the current environment,
 * changed before it starts. Exit state and printed summary must both speak for success, and either
 * way the assertion carries the child's output.
 */
#include "SeparateRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Three minutes.
constexpr int kRunMilliseconds = 180000;

} // namespace

::testing::AssertionResult SeparateRun::test(const QString& name,
                                             const QMap<QString, QString>& variables)
{
    // A copy, so the changes reach the child alone; a variable of the same name is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    // The one test runs whichever shard of the program asked for it.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    // A shard index left in place could make the child skip its one test.
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    QProcess run;
    run.setProcessEnvironment(environment);
    // Failure text written to either stream ends up in the one output.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=") + name});
    // Also false when the process could not be started.
    if (!run.waitForFinished(kRunMilliseconds))
        return ::testing::AssertionFailure() << name.toStdString() << " did not end:\n"
                                             << run.readAll().toStdString();
    const QByteArray output = run.readAll();
    // A filter may name several tests; at least one ran and every one passed.
    static const QRegularExpression passed(
        QStringLiteral("\\[  PASSED  \\] [1-9][0-9]* tests?\\."));
    // The exit code alone is not enough: gtest also ends with 0 when a filter matches nothing, but
    // then prints "0 tests", which the pattern refuses.
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0 ||
        !passed.match(QString::fromUtf8(output)).hasMatch())
        return ::testing::AssertionFailure() << output.toStdString();
    return ::testing::AssertionSuccess() << output.toStdString();
}
