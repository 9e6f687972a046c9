// Makes the databases the benchmarks read into the folder named on the command line, once:
// scripts/bench.sh runs it before the benchmarks, which find the folder in
// PANTRIO_BENCH_FIXTURES.
#include "Fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: BenchFixtures <folder>\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    if (!Bench::Fixtures::make(application.arguments().at(1), Bench::Fixtures::sizes()))
        return 1;
    std::printf("Fixtures made in %.1f s.\n", timer.elapsed() / 1000.0);
    return 0;
}
