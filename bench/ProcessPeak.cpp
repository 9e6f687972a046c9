/*
 * Measures the peak memory of a whole process by way of a child: peakOfChild runs the same
 * executable with other arguments, reportPeak in that child prints a marked line in KiB, and the
 * parent finds the line and converts it to megabytes. Both ends share kPeakLine and the unit, so a
 * change to either has to reach writer and reader together.
 */
#include "ProcessPeak.h"

#include "PairedRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Bench {

namespace {

const char kPeakLine[] = "@peak-kib ";

} // namespace

double ownPeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives the figure in kB after blanks that atol skips: 20480 becomes 20.0.
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::atol(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

void reportPeak()
{
    std::printf("%s%.0f\n", kPeakLine, ownPeakMegabytes() * 1024.0);
    std::fflush(stdout);
}

double peakOfChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        fail("the measuring child " + arguments.join(QLatin1Char(' ')).toStdString() + " failed");
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The last match counts, so output the child printed earlier is passed over.
    const int found = output.lastIndexOf(QLatin1String(kPeakLine));
    if (found < 0)
        fail("the measuring child " + arguments.join(QLatin1Char(' ')).toStdString() +
             " reported no peak");
    // sizeof includes the terminating null, hence the - 1 to land on the first digit.
    return output.mid(found + static_cast<int>(sizeof kPeakLine) - 1)
               .section(QLatin1Char('\n'), 0, 0)
               .toDouble() /
           1024.0;
}

} // namespace Bench
