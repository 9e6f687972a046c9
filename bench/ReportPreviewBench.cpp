// The report preview of a 500-page report: its document (40 lines of text a page) loaded into
// the viewer and its first page drawn, as the preview shows it after a print to the screen;
// then every page shown in turn from the pages held, without reading the file again. The
// target of the first is under 1 s (median of five runs).
#include "PageItem.h"
#include "ReportPage.h"
#include "ReportPages.h"
#include "ReportViewer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 500;
constexpr int kLinesPerPage = 40;

QString writeDocument(const QTemporaryDir& folder)
{
    QList<Reports::ReportPage> pages;
    for (int page = 0; page < kPages; ++page) {
        Reports::ReportPage shown(QSize(12240, 15840));
        for (int line = 0; line < kLinesPerPage; ++line) {
            Reports::PageItem item;
            item.rect = QRect(1080, 1080 + line * 320, 6000, 280);
            item.text = QStringLiteral("Plan %1 of page %2").arg(line).arg(page + 1);
            item.band = page * kLinesPerPage + line;
            shown.items().append(item);
        }
        pages.append(shown);
    }
    Reports::ReportPages document;
    document.setPages(pages);
    const QString path = folder.filePath(QStringLiteral("report.rdf"));
    document.Save(path);
    return path;
}

void FirstPageShown(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = writeDocument(folder);
    for (auto _ : state) {
        Reports::ReportViewer viewer;
        viewer.resize(760, 560);
        viewer.pages()->Load(path);
        viewer.pages()->Commit();
        viewer.setCurrentPage(1);
        const QPixmap picture = viewer.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    state.counters["pages"] = kPages;
}

void EveryPageShown(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = writeDocument(folder);
    Reports::ReportViewer viewer;
    viewer.resize(760, 560);
    viewer.pages()->Load(path);
    viewer.pages()->Commit();
    for (auto _ : state) {
        for (int page = 1; page <= kPages; ++page) {
            viewer.setCurrentPage(page);
            const QPixmap picture = viewer.grab();
            benchmark::DoNotOptimize(picture.cacheKey());
        }
    }
    state.counters["pages"] = kPages;
}

BENCHMARK(FirstPageShown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(EveryPageShown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
