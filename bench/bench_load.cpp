// The converter window's load after the splash tick: open the database with its key, fill
// the three lists, read the defaults and refresh the summary panel.

#include "converter/frmquantix.h"
#include "converter/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString programFolder(QTemporaryDir& dir) {
    for (const char* name : {"conversions.mdb", "quantix.ini"})
        QFile::copy(QDir(QStringLiteral(QUANTIX_PROGRAM_DIR)).filePath(QLatin1String(name)),
                    dir.filePath(QLatin1String(name)));
    return dir.path();
}

void BM_ConverterWindowLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = programFolder(dir);
    for (auto _ : state) {
        qx::converter::frmQuantix window(folder);
        window.Form_Load();
        benchmark::DoNotOptimize(window.dbcInputUnits);
    }
}
BENCHMARK(BM_ConverterWindowLoad)->Unit(benchmark::kMillisecond);

// As the program runs it: the start-up check has opened the database (and derived the key)
// before the splash, and hands its connection to the window's load.
void BM_ConverterWindowLoadAfterCheck(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = programFolder(dir);
    for (auto _ : state) {
        state.PauseTiming();
        auto check = qx::converter::checkDatabase(folder);
        state.ResumeTiming();
        qx::converter::frmQuantix window(folder, std::move(check.connection));
        window.Form_Load();
        benchmark::DoNotOptimize(window.dbcInputUnits);
    }
}
BENCHMARK(BM_ConverterWindowLoadAfterCheck)->Unit(benchmark::kMillisecond);

// The window's controls alone, without the load, to tell the two apart.
void BM_ConverterWindowControls(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = programFolder(dir);
    for (auto _ : state) {
        qx::converter::frmQuantix window(folder);
        benchmark::DoNotOptimize(window.dbcInputUnits);
    }
}
BENCHMARK(BM_ConverterWindowControls)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
