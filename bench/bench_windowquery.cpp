// The converter window started with a query (quantix --window-query): reading the query
// against the units (the catalogue read from the start-up check's connection, before the
// splash is shown), and making its choices in the loaded window after the splash's tick
// (the class, both units, the number, Convert), until the window is painted.

#include "app/windowquery.h"
#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"

#include <QApplication>

namespace {

using qx::converter::frmQuantix;

void BM_ReadWindowQuery(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    auto check = qx::converter::checkDatabase(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::app::windowChoice(*check.connection, u"5 ft in m"_qs));
}
BENCHMARK(BM_ReadWindowQuery)->Unit(benchmark::kMillisecond);

void BM_MakeWindowChoice(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    auto check = qx::converter::checkDatabase(folder);
    const auto choice = qx::app::windowChoice(*check.connection, u"5 ft in m"_qs);
    auto* window = new frmQuantix(folder, std::move(check.connection));
    window->show();
    QApplication::processEvents();
    for (auto _ : state) {
        qx::app::makeChoice(*window, *choice);
        window->repaint();
        state.PauseTiming();
        window->cmdClear_Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    delete window;
    QApplication::processEvents();
}
BENCHMARK(BM_MakeWindowChoice)->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
